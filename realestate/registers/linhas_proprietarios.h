#pragma once
// The rows typed in the owner and canvasser forms: 33-pixel rows named by
// kind and row number ("pFor_n1" with "eCodFor_n1", "eFor_n1", "ePor_n1",
// "eSocConPar_n1", "bInsPro_n1", "bExcPro_n1").  A typed code shows its
// name; any row may be removed, but the last row left is emptied instead,
// so that the list always keeps a row to type in.
#include <QString>
#include <QStringList>

#include "realestate/common/linhas_painel.h"

class LinhasProprietarios : public LinhasPainel {
public:
  // tipo: "For" (suppliers, with the partnership code) or "Cli" (customers);
  // tabela: where the code's short name ("fan") is looked up.
  LinhasProprietarios(QScrollArea* lista, const QString& tipo, const QString& tabela, bool comSociedade);

  static constexpr int kAltura = 33;

  QLineEdit* Codigo(QWidget* linha) const { return Campo(linha, QStringLiteral("eCod") + tipo_); }
  QLineEdit* Porcentagem(QWidget* linha) const { return Campo(linha, QStringLiteral("ePor")); }
  QStringList Codigos() const { return Textos(QStringLiteral("eCod") + tipo_); }

private:
  QString tipo_;
};
