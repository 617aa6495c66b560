#pragma once
// The tenant and guarantor rows of the rental contract form: 30-pixel
// panels stacked at the top of a scrolling list and named by kind and row
// number ("pLoc_n2" with "eCodCli_n2", "eCli_n2", "ePorCli_n2",
// "bInsLoc_n2", "bExcLoc_n2"; "pFia_n2" with "eCodCli_n2Fia", "eCli_n2Fia",
// "bInsFia_n2", "bExcFia_n2").  The row counter never goes back, so a
// removed row's number is not given again; row 1 is never removed.
#include <QList>
#include <QObject>
#include <QString>

class QLineEdit;
class QScrollArea;
class QWidget;

class LinhasContratoLocacao : public QObject {
  Q_OBJECT
public:
  enum class Tipo { Locatario, Fiador };
  LinhasContratoLocacao(QScrollArea* lista, Tipo tipo);

  static constexpr int kAltura = 30;
  static constexpr int kLargura = 650;

  QWidget* Inserir();
  void Remover(int numero);
  const QList<QWidget*>& Linhas() const { return linhas_; }
  int Numero(QWidget* linha) const;
  QLineEdit* Codigo(QWidget* linha) const;
  QLineEdit* Porcentagem(QWidget* linha) const;  // tenants only

signals:
  void CodigoEntrou(QLineEdit* codigo);          // the code edit took the focus

protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
  QString Sufixo(int numero) const;
  void Reposicionar();

  QScrollArea* lista_;
  QWidget* conteudo_;
  Tipo tipo_;
  int contador_ = 0;
  QList<QWidget*> linhas_;
};
