// The product register's prices: the sale value from the cost, the tab
// "Tabela de Preço" with the price-table form's grid, its "Inserir", the
// printed price list of the register's list and the wait for the cost
// recompute on closing.
#include <QEventLoop>
#include <QLayout>
#include <QTabWidget>
#include <QTimer>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/cadmer_apoio.h"
#include "masterdata/prices/cadtabpre.h"
#include "masterdata/prices/movatuval.h"
#include "masterdata/prices/preco.h"
#include "masterdata/prices/tabela_preco.h"
#include "masterdata/products/movinspadmer.h"

using namespace cadmer_apoio;

void tcadMer::CalcularValVen() {
  if (!p->Editando()) return;
  if (!VerificarPermissao(QStringLiteral("CalValVenAut"), vMerIns)) return;
  const std::optional<Decimal> valor = ValorVendaPeloCusto(p->FieldByName(QStringLiteral("ValCus"))->AsCurrency(),
                                                          p->FieldByName(QStringLiteral("MarLuc"))->AsCurrency(),
                                                          vLucSobValVen);
  if (!valor) {
    AvisarMargemTabelaIncorreta();
    return;
  }
  p->FieldByName(QStringLiteral("ValVen"))->SetAsCurrency(*valor);
}

// The tab "Tabela de Preço": the reference's rows of every active table, in
// the price-table form's own grid.
void tcadMer::MostrarTabelasPreco() {
  const bool mostrar = TabelasPrecos1->isChecked();
  if (!mostrar) {
    pc->removeTab(pc->indexOf(tsTabPre));
    pc->setVisible(pc->count() > 0);
    return;
  }
  if (!tabelaPreco_) {
    auto* tab = new TcadTabPre(nullptr);
    tab->vUmaTab = 0;
    tab->vUmaRef = 1;
    tsTabPre->layout()->addWidget(tab->DBGrid2);
    tabelaPreco_ = tab;
  }
  pc->addTab(tsTabPre, QStringLiteral("Tabela de Preço"));
  pc->setVisible(true);
  auto* tab = static_cast<TcadTabPre*>(tabelaPreco_);
  tab->vCodBar = referenciaGravada_;
  tab->dspDataChange(nullptr);
}

void tcadMer::InserirTabelaPrecoClick() {
  if (referenciaGravada_.isEmpty()) return;
  TmovInsPadMer escolha(this);
  escolha.tabela = QStringLiteral("TabPre");
  escolha.campo = QStringLiteral("TabPre");
  escolha.SetCaption(QStringLiteral("Tabelas de Preços"));
  if (escolha.ShowModal() != mrOk) return;
  {
    TransacaoGuarda transacao;
    for (const QString& codigo : escolha.CodigosMarcados())
      AdicionarReferenciaTabela(codigo.trimmed().toInt(), referenciaGravada_);
    transacao.Confirmar();
  }
  if (tabelaPreco_) static_cast<TcadTabPre*>(tabelaPreco_)->dspDataChange(nullptr);
}

// "Tabela de Preço" of the menu Relatórios: the listed products (but those
// marked "não imprimir na tabela") printed by the price-table form.
void tcadMer::ImprimirTabelaPrecoClick() {
  if (p->Editando()) p->Post();
  Consulta produtos;
  produtos.SQL << QStringLiteral(
                      "select m.*, ma.mar, pm.padmer as pad, s.secmer, t.ord from (select * from mercador where ") +
                      CondicaoLista() +
                      QStringLiteral(") m left join marca ma on ma.cod = m.codmar left join padmer pm on pm.cod = m.codpad "
                                     "left join secmer s on s.cod = m.codsecmer left join tamanho t on t.tam = m.codtam "
                                     "where coalesce(m.naoimptab, 0) <> 1 order by m.codbar, m.codpad, t.ord");
  produtos.Open();
  TcadTabPre tabela(nullptr);
  tabela.ReceberProdutos(produtos, {{QStringLiteral("codmer"), QStringLiteral("cod")},
                                    {QStringLiteral("CodGra"), QStringLiteral("gra")}});
  tabela.ImprimirTabela();
}

// The recompute runs while a notice says so; the wait lets the window's
// events through and checks every 300 ms.
void tcadMer::AguardarRecalculoCusto() {
  AtivarRecalculoCusto(true);
  if (RecalculoCustoOcupado()) {
    ExibirMensagem(QStringLiteral("Aguarde"),
                   QStringLiteral("O sistema está corrigindo os valores de custo dos produtos alterados"), 4, 0);
    QEventLoop espera;
    QTimer conferir;
    conferir.setInterval(300);
    QObject::connect(&conferir, &QTimer::timeout, &espera, [&espera] {
      if (!RecalculoCustoOcupado()) espera.quit();
    });
    conferir.start();
    espera.exec();
    FecharMensagem();
  }
  AtivarRecalculoCusto(false);
}
