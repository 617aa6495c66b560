#pragma once
// The release queue TmovLib ("Liberar Usuários"), shown modally from the
// main menu ("Visualizar Requisições").
//
// The tree tv has one branch per right of the area "CadPedSai" that asks
// for a supervisor's release; choosing one checks that right for the
// logged-in user ("Não tem Permissão") and, when granted, lists the
// branch's pending requests in flb (shell/requisicoes_liberacao.h).
// Choosing a request shows it in Memo1; "Liberar" answers it.  The list
// shows the folder as it was when the branch was chosen.
#include <QString>

#include "foundation/ui/form.h"

class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TmovLib : public TForm {
  Q_OBJECT
public:
  explicit TmovLib(QWidget* dono = nullptr);

  QTreeWidget* tv;
  QListWidget* flb;
  QPlainTextEdit* Memo1;
  QPushButton* Button1;   // "Liberar"

  void tvClick(QTreeWidgetItem* item);
  void flbClick();
  void Button1Click();
  // The folder flb lists (empty before a permitted branch was chosen).
  QString Pasta() const { return pasta_; }

private:
  QString ArquivoEscolhido() const;
  QString pasta_;
};
