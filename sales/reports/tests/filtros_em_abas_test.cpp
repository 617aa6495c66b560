// test-label: db
// Report windows whose filters sit on tabs: each filter narrows the list
// whichever tab shows when the button is pressed.  One table over the
// windows: the filter, the tab showing, the rows listed.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>

#include "foundation/geral/edit_find.h"
#include "foundation/ui/radiogroup.h"
#include "sales/reports/relclina.h"
#include "sales/reports/relpedsai.h"
#include "sales/reports/tests/banco_relatorios_venda.h"
#include "testsupport/formulario_na_area.h"

namespace {

// The sales fixture with the production module and its two columns: sale
// 101 done, 102 to be delivered; customer 2 brought by guide 1 "Rui".
class FiltrosEmAbasTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    Preparar(
        "alter table pedsai add column if not exists procon smallint, add column if not exists parent smallint;"
        "update pedsai set procon = (cod = 101)::int, parent = (cod = 102)::int;"
        "update cliente set codgui = 1 where cod = 2");
    (*modulos)->Producao = true;
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelCliIna.ini"));
    MudarDireito(QStringLiteral("RelCliIna"), 1);
  }

  // "Relatório de Vendas": the sale codes listed by "Consultar" (the one on
  // the tab showing).
  QStringList Vendas(const std::function<void(tRelPedSai&)>& filtro, int aba) {
    QStringList vendas;
    NoRelPedSai([&](tRelPedSai& f) {
      filtro(f);
      f.PageControl2->setCurrentIndex(aba);
      f.cbOrd->setCurrentIndex(1);
      (aba == 0 ? f.Button1 : f.Button4)->click();
      for (int l = 1; l + 1 < f.sg->rowCount(); ++l) vendas << f.sg->item(l, 3)->text().trimmed();
    });
    return vendas;
  }
  // "Clientes por Movimentação", history ignored: the customer codes
  // printed by "Consultar".
  QStringList Clientes(const std::function<void(TRelCliIna&)>& filtro, int aba) {
    QByteArray texto;
    AbrirPeloMenuPrincipal({"Comercial", "Relatórios", "Clientes por Movimentação"}, [&](QMdiArea& area) {
      TRelCliIna* f = FormularioNaArea<TRelCliIna>(area);
      ASSERT_NE(f, nullptr);
      f->pcHis->setCurrentIndex(2);
      filtro(*f);
      f->pcFil->setCurrentIndex(aba);
      texto = TextoImpressoTeste(dialogos, gravadas, [f] { f->bCon->click(); });
    });
    static const QRegularExpression linha(QStringLiteral("^ {0,5}(\\d+) \\S"));
    QStringList clientes;
    for (const QByteArray& l : texto.split('\n'))
      if (const auto m = linha.match(QString::fromUtf8(l)); m.hasMatch()) clientes << m.captured(1);
    return clientes;
  }
};

TEST_F(FiltrosEmAbasTeste, CadaFiltroValeDeQualquerAba) {
  const auto producao = [](tRelPedSai& f) { f.rgPro->SetItemIndex(1); };
  const auto entrega = [](tRelPedSai& f) { f.rgParEnt->SetItemIndex(1); };
  const auto pendentesSemEntrega = [](tRelPedSai& f) {
    f.rgPro->SetItemIndex(0);
    f.rgParEnt->SetItemIndex(0);
  };
  const auto guia = [](TRelCliIna& f) { f.eCodGui->SetText(QStringLiteral("1")); };
  const auto outroEstado = [](TRelCliIna& f) { f.eEst->setText(QStringLiteral("SP")); };
  const struct {
    const char* filtro;  // window: filter
    int aba;             // the tab showing when the button is pressed
    std::function<QStringList()> listar;
    QStringList esperadas;
  } casos[] = {
      {"Vendas: Produção Concluída", 0, [&] { return Vendas(producao, 0); }, {"101"}},
      {"Vendas: Produção Concluída", 1, [&] { return Vendas(producao, 1); }, {"101"}},
      {"Vendas: Para Entregar Sim", 0, [&] { return Vendas(entrega, 0); }, {"102"}},
      {"Vendas: Para Entregar Sim", 1, [&] { return Vendas(entrega, 1); }, {"102"}},
      {"Vendas: Pendente e Não", 0, [&] { return Vendas(pendentesSemEntrega, 0); }, {"103", "104"}},
      {"Clientes: Guia", 0, [&] { return Clientes(guia, 0); }, {"2"}},
      {"Clientes: Guia", 1, [&] { return Clientes(guia, 1); }, {"2"}},
      {"Clientes: Guia", 2, [&] { return Clientes(guia, 2); }, {"2"}},
      {"Clientes: Estado", 1, [&] { return Clientes(outroEstado, 1); }, {}},
      {"Clientes: Estado", 2, [&] { return Clientes(outroEstado, 2); }, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1, aba %2").arg(QString::fromUtf8(c.filtro)).arg(c.aba).toStdString());
    EXPECT_EQ(c.listar(), c.esperadas);
  }
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
