#pragma once
// The condition dialog (form getCon): one page of options built from their
// descriptions in \ini\config.ini, stored back when it closes.
//
// The caller sets `section` and shows it modally.  The section holds the
// values (and "caption", the dialog's caption); section "Descricoes" holds,
// per option key, "caption|description|type": "b" a yes/no check box ("1"
// or "0"), "o" a choice among the captions of section <key>.opcoes (keys
// "0", "1", ... up to the first missing one; value the chosen index, -1 for
// none), anything else a text.  A key without a description shows nothing
// and keeps its value.  Closing stores every field under its key, whatever
// way the dialog was closed ("Fechar" or the window's own close), except by
// Escape after the person chose to drop what was typed (digitacao.h).  The
// dialog opens maximised (the room below the main menu).
#include <QString>

#include "foundation/ui/form.h"

class QFrame;
class QPlainTextEdit;
class QScrollArea;
class QWidget;
class TPerfil;

class tgetCon : public TForm {
  Q_OBJECT
public:
  explicit tgetCon(QWidget* dono = nullptr);

  QString arquivo;   // \ini\config.ini of the program folder
  QString section;   // the section to show, set before showing

  // The panel that holds the built fields (inside the scroll box pDad).
  QWidget* Campos() const { return campos_; }

private:
  void FormShow();
  void FormClose();
  void FormKeyDown(int& tecla, Qt::KeyboardModifiers mod);
  void MontarLinha(int linha, const QString& chave, const QString& descricao, const TPerfil& ini);

  QFrame* pDados;
  QScrollArea* pDad;
  QWidget* campos_;
  QPlainTextEdit* Memo1;
};
