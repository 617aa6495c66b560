#pragma once
// The tenant and guarantor rows of the rental contract form: 30-pixel
// panels 650 wide named by kind and row number ("pLoc_n2" with
// "eCodCli_n2", "eCli_n2", "ePorCli_n2", "bInsLoc_n2", "bExcLoc_n2";
// "pFia_n2" with "eCodCli_n2Fia", "eCli_n2Fia", "bInsFia_n2",
// "bExcFia_n2").  Row 1 is never removed; the first tenant is the customer
// the form was opened for, with the whole share and no remove button.
#include "realestate/common/linhas_painel.h"

class LinhasContratoLocacao : public LinhasPainel {
  Q_OBJECT
public:
  enum class Tipo { Locatario, Fiador };
  LinhasContratoLocacao(QScrollArea* lista, Tipo tipo);

  static constexpr int kAltura = 30;
  static constexpr int kLargura = 650;

  QLineEdit* Codigo(QWidget* linha) const;
  QLineEdit* Porcentagem(QWidget* linha) const { return Campo(linha, QStringLiteral("ePorCli")); }  // tenants only

signals:
  void CodigoEntrou(QLineEdit* codigo);          // the code edit took the focus

protected:
  void MontarLinha(QWidget* painel, int numero) override;
  bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
  // What follows a name in row numero's edits ("_n2", "_n2Fia").
  QString SufixoCampo(int numero) const;

  Tipo tipo_;
};
