#include "masterdata/prices/movaltvalven.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "foundation/mensagem.h"
#include "masterdata/prices/valores_peso.h"
#include "ui_movaltvalven.h"

TmovAltValVen::TmovAltValVen(QWidget* dono) : TForm(dono) {
  Ui::TmovAltValVen ui;
  ui.setupUi(this);
  eSec = ui.eSec, eSubSec = ui.eSubSec, eIndVen = ui.eIndVen, eIndCus = ui.eIndCus, bExe = ui.bExe;
  // The indexes take only digits and the comma.
  for (QLineEdit* e : {eIndVen, eIndCus})
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), e));
  connect(bExe, &QPushButton::clicked, this, [this] { bExeClick(); });
}

void TmovAltValVen::bExeClick() {
  const auto venda = Decimal::Ler(eIndVen->text().trimmed());
  const auto custo = Decimal::Ler(eIndCus->text().trimmed());
  if (!venda || !custo) {
    ExibirMensagem(QStringLiteral("Índice Iválido"),
                   !venda ? QStringLiteral("Não foi informado o índice de venda")
                          : QStringLiteral("Não foi informado o índice de custo"),
                   1, 1);
    return;
  }
  IndicesValoresPeso indices;
  indices.venda = *venda;
  indices.custo = *custo;
  indices.secoes = CodigosListaValoresPeso(eSec->text());
  indices.subsecoes = CodigosListaValoresPeso(eSubSec->text());
  if (AlterarValoresPorPeso(indices) < 0) return;   // told; nothing written
  ExibirMensagem(QStringLiteral("Operção Concluída!"), QStringLiteral("Os cadastros foram alterados com sucesso"), 4, 1);
}
