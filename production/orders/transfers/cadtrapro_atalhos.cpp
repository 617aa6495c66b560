// The tool bar's ways from a transfer to the order's tracking ("Sit. Ord.
// Prod") and to production per cost centre ("Prod. C. Custo"), opened as
// the main menu opens them.  A button shows only while its form exists in
// this program.
#include <QBoxLayout>
#include <QPushButton>

#include "foundation/ui/registro.h"
#include "production/orders/transfers/cadtrapro.h"
#include "shell/despachante.h"

namespace {
const QString kFormSituacaoOrdem = QStringLiteral("trelSitOrdPro");
const QString kFormProducaoCentro = QStringLiteral("tRelProCen");
}  // namespace

void tcadTraPro::MontarAtalhos() {
  const auto botao = [this](const char* nome, const QString& legenda, const QString& classe) {
    auto* b = new QPushButton(legenda, tbPri);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    if (auto* barra = qobject_cast<QBoxLayout*>(tbPri->layout())) barra->insertWidget(1, b);
    b->setVisible(FormularioRegistrado(classe));
    connect(b, &QPushButton::clicked, this, [classe] { abreForm(classe); });
    return b;
  };
  bProCenCus = botao("bProCenCus", QStringLiteral("Prod. C. Custo"), kFormProducaoCentro);
  bSitOrdPro = botao("bSitOrdPro", QStringLiteral("Sit. Ord. Prod"), kFormSituacaoOrdem);
}
