#include "production/planning/relflupro.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "production/planning/fluxo_producao.h"
#include "ui_relflupro.h"

namespace {
// Column widths in widths of "M" (plus 4 pixels): hidden, reference, goods, code, colour.
constexpr int kLargurasFluxo[kColunasFixasFluxo] = {0, 10, 20, 3, 15};
const char* const kTitulosFluxo[kColunasFixasFluxo] = {"", "Referência", "Mercadoria", "Cód", "Padrão"};
}  // namespace

trelFluPro::trelFluPro(QWidget* dono) : TForm(dono) {
  Ui::trelFluPro ui;
  ui.setupUi(this);
  eNumCor = ui.eNumCor, eCodMer = ui.eCodMer, Button1 = ui.Button1, bImp = ui.bImp, sgTem = ui.sgTem;
  MarcarCaixaDeReferencia(eCodMer);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  PrepararFormulario(*this);
  const QFontMetrics medida = sgTem->fontMetrics();
  sgTem->verticalHeader()->setVisible(false);
  sgTem->verticalHeader()->setDefaultSectionSize(medida.height() + 4);
  PrepararGrade({});
  const int m = medida.horizontalAdvance(QLatin1Char('M'));
  for (int c = 1; c < kColunasFixasFluxo; ++c) sgTem->setColumnWidth(c, kLargurasFluxo[c] * m + 4);
  sgTem->setColumnHidden(0, true);
}

// The fixed titles, then one column per size.  No column without a size
// is kept, even hidden: it would be published with its number as title.
void trelFluPro::PrepararGrade(const QStringList& tamanhos) {
  sgTem->setRowCount(0);
  sgTem->setColumnCount(kColunasFixasFluxo + int(tamanhos.size()));
  QStringList titulos;
  for (const char* t : kTitulosFluxo) titulos << QString::fromUtf8(t);
  sgTem->setHorizontalHeaderLabels(titulos + tamanhos);
}

void trelFluPro::Button1Click() {
  FiltroFluxoProducao filtro;
  filtro.referencia = eCodMer->text().trimmed();
  if (!eNumCor->text().trimmed().isEmpty()) {
    bool numero = false;
    const int ordem = eNumCor->text().trimmed().toInt(&numero);
    if (!numero) {
      ExibirMensagem(QStringLiteral("Nº Corte Inválido"),
                     QStringLiteral("O Nº Corte deve ser um número, favor rever o valor digitado"), 3, 1);
      return;
    }
    filtro.ordem = ordem;
  }
  const FluxoProducao fluxo = MontarFluxoProducao(filtro);
  PrepararGrade(fluxo.tamanhos);
  sgTem->setRowCount(fluxo.linhas.size());
  for (int l = 0; l < fluxo.linhas.size(); ++l)
    for (int c = 0; c < fluxo.linhas[l].size(); ++c) {
      auto* item = new QTableWidgetItem(fluxo.linhas[l][c]);
      if (c >= kColunasFixasFluxo) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      sgTem->setItem(l, c, item);
    }
}

void trelFluPro::bImpClick() {
  ExibirMensagem(QStringLiteral("Impressao de Fluxo de Produção"), QStringLiteral("Recurso em fase de desenvolvimento"), 4, 1);
}
