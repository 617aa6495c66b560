#pragma once
// The pieces of the standard menu (menu_padrao.h), one file each.
#include <QString>

class QMenu;
class QMenuBar;
class QWidget;
class TForm;
class TIni;

struct MenuPadrao {
  TForm& form;
  QMenuBar* barra;
  QString tabela;
  const TIni& dicionario;
};

// The form's submenu of that name, created at the position when missing.
QMenu* SubmenuPadrao(MenuPadrao& m, const QString& nome, const QString& legenda, int posicao);
void MontarCadastro(MenuPadrao& m);
void MontarLocalizar(MenuPadrao& m);
void MontarOrdem(MenuPadrao& m);
void MontarRelatorios(MenuPadrao& m);
void MontarFechar(MenuPadrao& m);
// A field's caption from the dictionary ("<table>.displaylabel"), or the default.
QString LegendaCampo(const TIni& dicionario, const QString& tabela, const QString& campo, const QString& padrao);
// The caption a user knows a field of tabela by in the form: the
// dictionary's, else (a field of the form's own table) the caption beside
// the form's box of it, else padrao.
QString LegendaCampoDoFormulario(const MenuPadrao& m, const QString& tabela, const QString& campo,
                                 const QString& padrao);
// What a key of the form's table's ".indices" (fields joined by ",", ";" or
// "_") reads as: its own caption when the dictionary gives one, else its
// fields' captions joined by ", ", each once.
QString LegendaChave(const MenuPadrao& m, const QString& chave);
