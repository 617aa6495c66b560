#pragma once
// The current company: choosing it (DefinirEmpresa, "Trocar de empresa")
// and the values that follow it (cash account, stock location, company
// label, the NF-e issuer file).  The values live in foundation/sessao.
#include <QString>

class QMainWindow;
class QWidget;

enum class ResultadoEmpresa {
  Escolhida,   // a company became current
  Mantida,     // nothing changed (no company granted, chooser cancelled)
  Recusada     // a company the user may not move was chosen: log the user off
};

// Chooses the company for Pg.gCodUsuario from its "CadCat.Mov-<cod>" grants:
// none -> message, unchanged; one -> that one; two or more -> the chooser
// panel pTroEmp (layout "ask at start-up" when aoEntrar, else the
// "Trocar de empresa" layout showing the current company).
ResultadoEmpresa DefinirEmpresa(bool aoEntrar);
// Makes cod current (cash account, stock location, label) and reads the
// issuer file; used by DefinirEmpresa.
void AplicarEmpresa(int cod);
// Reads Pg.ArqNFe = "\ini\NFe<CategoriaAtual>.ini" and its "Emitente" keys.
void LerEmitenteNFe();
// "cod-cat" of the current company (the main window's lFil); empty when
// Categori lacks it.
QString RotuloEmpresaAtual();
// Writes RotuloEmpresaAtual into the window's company label lFil: at the
// start-up, after every login and after "Trocar de empresa".  A company
// Categori lacks leaves it empty, never showing the one before.
void MostrarEmpresaAtual(QMainWindow& janela);
// The configured default company is -1 (config-table key "CodCatPad"): the
// company is chosen at every login.  False without the config table.
bool EmpresaEscolhidaAoEntrarConfigurada();
// The menu command "Trocar de empresa" (F8): needs the right "TroEmp".
ResultadoEmpresa TrocarEmpresa();
