#pragma once
// The user's shortcut buttons on the main window's side panel (pMen): each
// runs a menu item by its component name.  They are kept per user in
// \ini\Atalhos.ini:
//   [atalhos.<user>]            one key per shortcut (its caption C, value
//                               empty), in display order
//   [atalhos.<user>.<C>]        Item = the menu item's component name,
//                               Caption = C
// C is the item's caption without "&".  The menu is whatever menu bar the
// main window holds when a shortcut is created or run.  The buttons and
// their labels carry the tag 10.
#include <QObject>

class QAbstractButton;
class QAction;
class QMainWindow;
class QMenuBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

class TAtalhos : public QObject {
  Q_OBJECT
public:
  // pMen: the panel that shows the buttons.  The hidden tree tvAta (made
  // here when the window has none) offers the menu when creating.
  TAtalhos(QMainWindow& janela, QWidget& pMen);

  // "Atalhos" > "Criar": the menu's visible and enabled items in the tree,
  // shown in a dialog; each click on an item creates its shortcut.
  void Inserir1Click();
  void tvAtaClick(QTreeWidgetItem* no);
  void CadastrarAtalho(QAction* item);
  // "Atalhos" > "Excluir": the next click on a shortcut deletes it.
  void ExcluirAtalhos1Click();
  void ExcluirAtalho(QAbstractButton* botao);
  // Draws the current user's shortcuts again (none without a user).
  void CriarAtalhos();
  void AtalhoClick(QAbstractButton* botao);
  // Runs every leaf of the menu whose component name is nome (any case).
  void ExecutarItemMenu(const QString& nome);

  QTreeWidget* tvAta() const { return tvAta_; }

private:
  QMenuBar* Menu() const;
  void DesenharAtalho(int posicao, const QString& chave, const QString& legenda);

  QMainWindow& janela_;
  QWidget& pMen_;
  QTreeWidget* tvAta_;
};
