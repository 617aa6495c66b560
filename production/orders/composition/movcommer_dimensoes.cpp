// The quantity of a general line from its dimensions ("Calcular Quantidade").
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "foundation/texto/numeros.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "production/orders/composition/composicao.h"
#include "production/orders/composition/gravacao.h"
#include "production/orders/composition/movcommer.h"
#include "production/orders/composition/painel_edicao.h"

namespace {
enum ColunaDimensao { dQua, dLar, dAlt, dDes };

QString CelulaDimensao(const QTableWidget* g, int l, int c) { return g->item(l, c) ? g->item(l, c)->text() : QString(); }
}  // namespace

void TMovComMer::PrepararDimensoes() {
  auto* g = findChild<QTableWidget*>("gCal");
  PrepararGrade(g, {"Qtde", "Largura", "Altura", "Descrição"}, {dQua, dLar, dAlt});
  connect(findChild<QPushButton*>("bInsCal"), &QPushButton::clicked, g, [g] { AcrescentarLinha(g, 0, {}); });
  connect(findChild<QPushButton*>("bExcCal"), &QPushButton::clicked, g, [g] {
    if (g->currentRow() >= 0) g->removeRow(g->currentRow());
  });
  LigarBotoesPainel(findChild<QPushButton*>("bConCal"), findChild<QPushButton*>("bCanCal"));
  connect(findChild<QPushButton*>("bCalCom"), &QPushButton::clicked, this, [this] { CalcularQuantidade(); });
}

void TMovComMer::CalcularQuantidade() {
  PainelEdicao& p = *painelCom;
  // A line being inserted is saved first; the dimensions belong to it.
  if (p.Inserindo()) {
    if (!p.confirmar(true)) return;
    for (int l = 0; l < p.grade->rowCount(); ++l)
      if (ChaveLinha(p.grade, l) == ultimaLinhaGravada_) p.grade->setCurrentCell(l, 0);
    p.Abrir(false);
  }
  const int linha = p.ChaveAtual();
  if (!linha) return;
  auto* g = findChild<QTableWidget*>("gCal");
  g->setRowCount(0);
  for (const composicao::Dimensao& d : composicao::LerDimensoes(linha))
    AcrescentarLinha(g, 0, {d.qua.Formatar(4, false), d.lar.Formatar(4, false), d.alt.Formatar(4, false), d.des});
  if (ExibirPainelModal(findChild<QWidget*>("pCalQua"), QStringLiteral("Calcular Quantidade"),
                        QStringLiteral("fCalQua")) != mrOk)
    return;
  std::vector<composicao::Dimensao> dimensoes;
  for (int l = 0; l < g->rowCount(); ++l)
    dimensoes.push_back({ConverterMoeda(CelulaDimensao(g, l, dQua)), ConverterMoeda(CelulaDimensao(g, l, dLar)),
                         ConverterMoeda(CelulaDimensao(g, l, dAlt)), CelulaDimensao(g, l, dDes)});
  composicao::GravarDimensoes(linha, dimensoes);
  CampoTexto(*this, "eQuaCom")->setText(composicao::QuantidadeDasDimensoes(dimensoes).Formatar(2, false));
  p.bCon->click();
}
