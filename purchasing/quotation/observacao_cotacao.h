#pragma once
// The quotation's text panel: "Observação" of a purchase order or of a
// quotation above the ceiling, and "Observação para refazer a cotação";
// a text box confirmed or cancelled.
#include "foundation/ui/form.h"

class QPlainTextEdit;
class QPushButton;

class TMovCotObservacao : public TForm {
  Q_OBJECT
public:
  explicit TMovCotObservacao(const QString& titulo, QWidget* dono = nullptr);

  QPlainTextEdit* mObs;
  QPushButton *bConfirmar, *bCancelar;
};

// Shows the panel; true with the text when confirmed.
bool PerguntarObservacaoCotacao(const QString& titulo, QString& texto, QWidget* dono);
