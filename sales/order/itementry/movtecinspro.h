#pragma once
// "Escolha o Produto": the references of one product shortcut key, one
// numbered row each; typing the row's number chooses it.  The caller sets
// CodBar to the comma-separated references and reads the chosen one back
// from CodBar after OK (closing otherwise leaves it empty).
#include <QString>
#include <QStringList>

#include "foundation/ui/form.h"

class QTableWidget;

class TmovTecInsPro : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString CodBar MEMBER CodBar)
  Q_PROPERTY(QStringList strTecInsPro MEMBER strTecInsPro)

public:
  explicit TmovTecInsPro(QWidget* dono = nullptr);

  QString CodBar;
  QStringList strTecInsPro;
  QTableWidget* sgTecInsPro;

private:
  void Preencher();
  void Escolher(int linha);
};
