#pragma once
// What a person does to a window, through Qt's own events: a click on a
// button or into a control, text typed with key presses, a key where the
// focus is.  Whatever the program hooks on those events (key handlers,
// focus changes, edits) runs as it runs for the user; a control the user
// cannot reach (hidden, disabled) fails the test instead of being worked
// from behind.
#include <QStringList>
#include <Qt>

class QAbstractButton;
class QAbstractItemModel;
class QAbstractItemView;
class QComboBox;
class QModelIndex;
class QString;
class QTabWidget;
class QWidget;
class TDataSet;
class tNavigatorNew;

namespace usuario {

// The window of w made the active one, as the user's click on it does.
void Ativar(QWidget& w);
// The focus widget of the active window (nullptr and a failure when none).
QWidget* Foco();

// A mouse click on the button.
void Pressionar(QAbstractButton* botao);
// The list opened with a click and its item clicked.
void EscolherItem(QComboBox* lista, const QString& item);
// The visible button of janela whose caption is legenda ("&" ignored).
void PressionarBotao(QWidget& janela, const QString& legenda);
// The window closed by its frame's close button; the modal result it
// ended with (a form's, else 0).
int Fechar(QWidget& janela);
// The navigator's button by its name ("fInsert", "fPost", "fCancel"...).
void PressionarNavegador(tNavigatorNew& nav, const char* botao);
// The page of the tab control whose caption is legenda, clicked on its tab.
void EscolherPagina(QTabWidget& paginas, const QString& legenda);
// A click on the row of a list, table or tree (scrolled to it first).
void ClicarLinha(QAbstractItemView& vista, const QModelIndex& indice);
// What a person reads over a grid: its column titles, in the model's order.
QStringList TitulosDasColunas(const QAbstractItemModel& modelo);

// A click into the control, everything in it selected (Ctrl+A) and texto
// typed over it.
void Digitar(QWidget* controle, const QString& texto);
// texto typed where the focus is; msPorTecla, when given, is the pause
// after each key (where the program tells a person's typing from a
// barcode reader's by its pace).
void DigitarNoFoco(const QString& texto, int msPorTecla = 0);
// The pace of a person at the keyboard, well above any reader's.
constexpr int RitmoPessoa = 200;
// A click on the cell of a grid, texto typed (the first key opens its
// editor), Enter.
void DigitarNaCelula(QAbstractItemView& vista, const QModelIndex& celula, const QString& texto);
// One key where the focus is.
void TeclaNoFoco(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);

// The visible data-aware control of janela bound to the field campo (of
// conjunto, when given); nullptr and a failure when there is none.
QWidget* ControleDoCampo(QWidget& janela, const QString& campo, const TDataSet* conjunto = nullptr);
// The control a visible label of janela names (its buddy), by the label's
// caption ("&" ignored); nullptr and a failure when there is none.
QWidget* ControleDoRotulo(QWidget& janela, const QString& legenda);
// Typed into that control.
void DigitarNoRotulo(QWidget& janela, const QString& legenda, const QString& texto);
// The option opcao of the visible group of options titled grupo, clicked.
void EscolherOpcao(QWidget& janela, const QString& grupo, const QString& opcao);
// Typed into the control bound to the field.
void DigitarNoCampo(QWidget& janela, const QString& campo, const QString& texto, const TDataSet* conjunto = nullptr);

}  // namespace usuario
