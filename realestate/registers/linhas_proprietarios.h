#pragma once
// The rows typed in the owner and canvasser forms: one 33-pixel panel per
// row stacked in a scrolling list, named by kind and row number ("pFor_n1"
// with "eCodFor_n1", "eFor_n1", "ePor_n1", "eSocConPar_n1", "bInsPro_n1",
// "bExcPro_n1"), so that a row's controls are found by name.  A typed code
// shows its name; the row's insert button adds an empty row at the end and
// its remove button takes the row away (the last row left is emptied
// instead, so that the list always keeps a row to type in).
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QLineEdit;
class QScrollArea;
class QWidget;

class LinhasProprietarios : public QObject {
  Q_OBJECT
public:
  // tipo: "For" (suppliers, with the partnership code) or "Cli" (customers);
  // tabela: where the code's short name ("fan") is looked up.
  LinhasProprietarios(QScrollArea* lista, const QString& tipo, const QString& tabela, bool comSociedade);

  static constexpr int kAltura = 33;

  QWidget* Inserir();
  void Remover(QWidget* linha);
  // The rows in their order on the screen.
  const QList<QWidget*>& Linhas() const { return linhas_; }
  // A control of a row by its kind ("eCod" + tipo, "ePor", "eSocConPar" ...).
  QLineEdit* Campo(QWidget* linha, const QString& tipo) const;
  QLineEdit* Codigo(QWidget* linha) const { return Campo(linha, QStringLiteral("eCod") + tipo_); }
  QLineEdit* Porcentagem(QWidget* linha) const { return Campo(linha, QStringLiteral("ePor")); }
  QStringList Codigos() const;

private:
  void Reposicionar();
  void BuscarNome(QLineEdit* codigo);

  QScrollArea* lista_;
  QWidget* conteudo_;
  QString tipo_, tabela_;
  bool comSociedade_;
  int contador_ = 0;
  QList<QWidget*> linhas_;
};
