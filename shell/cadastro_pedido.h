#pragma once
// The register a lookup asked the main window to open.
//
// "Cadastro"/"Inserir" of a lookup write the register's abbreviation into
// Pg.gAbrirQuem; the main window's one-second tick opens it once
// (Pg.gTentouAbrir) through the menu command that opens that register: the
// known abbreviations name a register form, anything else the table menu's
// entry "mi" + abbreviation when the main window has one ("CID" is
// "CIDADE").  The same table answers the lookup's question of which
// register (and so which permission key) stands behind a name.
#include <QString>
#include <functional>

class QAction;
class QMainWindow;

// The register form class of an abbreviation ("CLI" -> "tcadCliGen"),
// without regard to case; empty for one that is not in the table.
QString ClasseCadastroPedido(const QString& abreviacao);
// The table menu entry of an abbreviation in the main window, or nullptr.
QAction* EntradaTabelaPedida(QMainWindow& janela, const QString& abreviacao);

// How a register class opens.  The main menu installs its own command (which
// sets the fields its item sets); by default the dispatcher's abreForm.
using AbridorCadastro = std::function<void(const QString& classe)>;
AbridorCadastro DefinirAbridorCadastro(AbridorCadastro abridor);

// The tick's step: acts on Pg.gAbrirQuem once.
void AbrirCadastroPedido(QMainWindow& janela);
// Installs the lookup's answer (cadastro_pesquisa.h): the permission key of
// the register that opens for a name, empty when none is built.
void InstalarCadastroDaPesquisa(QMainWindow& janela);
