// The sales order form: the tax panel beside the item grid and the menu
// operations on a sale's values ("Impostos Suframa", "Gerar Valor Venda pelo
// Custo", "Lucratividade do Pedido").  The changes themselves are the shared
// procedures on a sale code; the form shows what they left.
#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/registro.h"
#include "sales/documents/acompanhamento_item.h"
#include "sales/documents/visultcom.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/impostos_venda.h"
#include "sales/order/lucratividade_venda.h"
#include "sales/order/suframa_venda.h"
#include "sales/order/valores_venda.h"
#include "sales/order/venda_guarda.h"

namespace {
QString CelulaImpostosVenda(const QTableWidget* g, int linha, int coluna) {
  const QTableWidgetItem* i = g->item(linha, coluna);
  return i ? i->text().trimmed() : QString();
}

bool NotaFiscalImpostosVenda() { return RegCli.Cadastro[EmpresaAtual].NotaFiscal; }
}  // namespace

void tcadPedSai::LigarOperacoesValores() {
  PrepararDesenho();
  CriarPainelImpostos();
  CriarPainelSuframa();
  AoClicar(ImpostosSuframa1, [this] { meImpSufClick(); });
  ImpostosSuframa1->setEnabled(true);
  // A user who watches the invoice requests does not change a sale's taxes.
  if (VerificarAcesso(QStringLiteral("MonReqFat"), false)) ImpostosSuframa1->setVisible(false);
  AoClicar(GerarValorVendaCusto1, [this] { GerValVenClick(); });
  GerarValorVendaCusto1->setEnabled(FormularioRegistrado(QStringLiteral("tmovGerValVen")));
  auto* lucratividade = new QMenu(this);
  lucratividade->setObjectName(QStringLiteral("mLucratividade"));
  CustoAtualdoProduto1 = lucratividade->addAction(QStringLiteral("Custo Atual do Produto"));
  CustoAtualdoProduto1->setObjectName(QStringLiteral("CustoAtualdoProduto1"));
  CustodoProdutodeQuandoVendeu1 = lucratividade->addAction(QStringLiteral("Custo do Produto de Quando Vendeu"));
  CustodoProdutodeQuandoVendeu1->setObjectName(QStringLiteral("CustodoProdutodeQuandoVendeu1"));
  AoClicar(CustoAtualdoProduto1, [this] { LucratividadeClick(CustoLucratividade::Atual); });
  AoClicar(CustodoProdutodeQuandoVendeu1, [this] { LucratividadeClick(CustoLucratividade::DeQuandoVendeu); });
  LucratividadePedido1->setMenu(lucratividade);
  LucratividadePedido1->setEnabled(FormularioRegistrado(QStringLiteral("TmovCusPro")));
}

void tcadPedSai::CriarPainelImpostos() {
  pImpVen = findChild<QWidget*>(QStringLiteral("pImpVen"));
  tImpVen = new Consulta(this);
  tImpVen->setObjectName(QStringLiteral("tImpVen"));
  tImpVen->setTag(1);   // opened for the selected item only, never by the form set-up
  tImpVen->SetConnection(Conexao);
  tImpVen->SQL << QStringLiteral(
      "select i.cod, i.coditepedsai, i.codimp, m.imp, i.codsittri, i.ali, i.bascal, i.porbascal, i.valimp "
      "from imppedsa i left join imposto m on m.cod = i.codimp where i.coditepedsai = :item order by i.codimp, i.cod");
  tImpVen->AfterOpen = [](TDataSet& d) {
    const std::pair<const char*, const char*> titulos[] = {{"codimp", "Cód"},    {"imp", "Imposto"},
                                                           {"codsittri", "Cst"}, {"ali", "Alíq."},
                                                           {"bascal", "Base"},   {"valimp", "Valor"}};
    // The base as a percentage of the item total is kept, not shown.
    for (const char* oculto : {"cod", "coditepedsai", "porbascal"}) d.FieldByName(QLatin1String(oculto))->Visible = false;
    for (const auto& [campo, titulo] : titulos) d.FieldByName(QLatin1String(campo))->DisplayLabel = QString::fromUtf8(titulo);
    d.FieldByName(QStringLiteral("codsittri"))->DisplayFormat = QStringLiteral("00");
    d.FieldByName(QStringLiteral("ali"))->DisplayFormat = QStringLiteral("0.00");
    for (const char* valor : {"bascal", "valimp"}) d.FieldByName(QLatin1String(valor))->DisplayFormat = QStringLiteral("00.00");
  };
  dsImpVen = new TDataSource(this);
  dsImpVen->setObjectName(QStringLiteral("dsImpVen"));
  dsImpVen->SetDataSet(tImpVen);
  dbgImpVen = new TDBGrid(pImpVen);
  dbgImpVen->setObjectName(QStringLiteral("dbgImpVen"));
  dbgImpVen->SetDataSource(dsImpVen);
  dbgImpVen->SetReadOnly(true);
  if (auto* caixa = qobject_cast<QBoxLayout*>(pImpVen->layout())) caixa->insertWidget(0, dbgImpVen, 1);
  // The item taxes exist only with the invoicing switch of the company.
  impostosItens_ = NotaFiscalImpostosVenda();
  for (QPushButton* b : {bInsImp, bAltImp, bExcImp}) b->setEnabled(impostosItens_);
  connect(bInsImp, &QPushButton::clicked, this, [this] { bInsImpIteClick(); });
  connect(bAltImp, &QPushButton::clicked, this, [this] { bAltImpIteClick(); });
  connect(bExcImp, &QPushButton::clicked, this, [this] { bExcImpIteClick(); });
  SeguirItemSelecionado([this](int) { AtualizarImpostosItem(); });
  codItemImpostos_ = -1;
  AtualizarImpostosItem();
}

void tcadPedSai::CriarPainelSuframa() {
  pImpSuf = new QWidget(this);
  pImpSuf->setObjectName(QStringLiteral("pImpSuf"));
  pImpSuf->resize(360, 260);
  pImpSuf->hide();
  tImpSuf = new TabelaMemoria(this);
  tImpSuf->setObjectName(QStringLiteral("tImpSuf"));
  PrepararGradeSuframa(*tImpSuf);
  auto* ds = new TDataSource(this);
  ds->setObjectName(QStringLiteral("dsImpSuf"));
  ds->SetDataSet(tImpSuf);
  dbgImpSuf = new TDBGrid(pImpSuf);
  dbgImpSuf->setObjectName(QStringLiteral("dbgImpSuf"));
  dbgImpSuf->SetDataSource(ds);
  bOkImpSuf = new QPushButton(QStringLiteral("&OK"), pImpSuf);
  bOkImpSuf->setObjectName(QStringLiteral("bOkImpSuf"));
  bCanImpSuf = new QPushButton(QStringLiteral("Cancelar"), pImpSuf);
  bCanImpSuf->setObjectName(QStringLiteral("bCanImpSuf"));
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(bOkImpSuf);
  botoes->addWidget(bCanImpSuf);
  auto* disposicao = new QVBoxLayout(pImpSuf);
  disposicao->addWidget(dbgImpSuf, 1);
  disposicao->addLayout(botoes);
  connect(bOkImpSuf, &QPushButton::clicked, this, [this] {
    tImpSuf->CheckBrowseMode();
    if (TForm* f = FormularioDe(bOkImpSuf)) FecharComResultado(*f, mrOk);
  });
  connect(bCanImpSuf, &QPushButton::clicked, this, [this] {
    if (TForm* f = FormularioDe(bCanImpSuf)) FecharComResultado(*f, mrCancel);
  });
}

void tcadPedSai::AtualizarImpostosItem() {
  if (!tImpVen || !impostosItens_ || !pImpVen || pImpVen->isHidden()) return;
  const int linha = sgIte->currentRow();
  const int item = linha >= 0 && linha < sgIte->rowCount() ? CelulaImpostosVenda(sgIte, linha, 0).toInt() : 0;
  if (item == codItemImpostos_ && tImpVen->Active()) return;
  codItemImpostos_ = item;
  tImpVen->Close();
  tImpVen->SetParam(QStringLiteral("item"), item);
  tImpVen->Open();
}

DadosFiscaisVenda tcadPedSai::DadosFiscaisDaVenda() const {
  DadosFiscaisVenda f;
  const TField* cli = p->FindField(QStringLiteral("codcli"));
  if (!cli || cli->IsNull()) return f;
  // The billing type is a column some customer tables have.
  const bool tipo = ExisteColuna(QStringLiteral("cliente"), QStringLiteral("codtipclifat"));
  const ResultadoPg r = ExecutarMeu(
      tipo ? QStringLiteral("select ci.uf, c.codtipclifat::text from cliente c left join cidade ci on ci.cod = c.codcid "
                            "where c.cod = $1")
           : QStringLiteral("select ci.uf, null::text from cliente c left join cidade ci on ci.cod = c.codcid "
                            "where c.cod = $1"),
      {cli->AsInteger()});
  if (r.Linhas() == 0) return f;
  f.Uf = TextoEm(r, 0, 0).trimmed();
  f.TipCliFat = TextoEm(r, 0, 1).trimmed();
  return f;
}

ItemVendaImposto tcadPedSai::ItemImpostoSelecionado() const {
  ItemVendaImposto item;
  const int linha = sgIte->currentRow();
  if (linha < 0 || linha >= sgIte->rowCount()) return item;
  const DadosFiscaisVenda f = DadosFiscaisDaVenda();
  item.CodVenda = CodPedAtu;
  item.CodItem = CelulaImpostosVenda(sgIte, linha, 0).toInt();
  item.CodMer = CelulaImpostosVenda(sgIte, linha, 2).toInt();
  item.Referencia = CelulaImpostosVenda(sgIte, linha, 3);
  item.Total = ConverterMoeda(CelulaImpostosVenda(sgIte, linha, 8));
  item.Uf = f.Uf;
  item.TipCliFat = f.TipCliFat;
  return item;
}

namespace {
// The header shows what a procedure wrote, unless the person is typing.
void ReexibirVendaImpostos(TDataSet& p) {
  if (!p.Editando()) p.Refresh();
}
}  // namespace

void tcadPedSai::bInsImpIteClick() {
  const ItemVendaImposto item = ItemImpostoSelecionado();
  if (item.CodItem == 0) return;
  InserirImpostosItemVendaDialogo(item);
  ReexibirVendaImpostos(*p);
  codItemImpostos_ = -1;
  AtualizarImpostosItem();
}

void tcadPedSai::bAltImpIteClick() {
  const ItemVendaImposto item = ItemImpostoSelecionado();
  if (item.CodItem == 0 || !tImpVen->Active() || tImpVen->IsEmpty()) return;
  AlterarImpostoItemVendaDialogo(item, tImpVen->FieldByName(QStringLiteral("cod"))->AsInteger());
  ReexibirVendaImpostos(*p);
  codItemImpostos_ = -1;
  AtualizarImpostosItem();
}

void tcadPedSai::bExcImpIteClick() {
  if (CodPedAtu == 0 || !tImpVen->Active() || tImpVen->IsEmpty()) return;
  ExcluirImpostoItemVendaDialogo(CodPedAtu, tImpVen->FieldByName(QStringLiteral("cod"))->AsInteger());
  ReexibirVendaImpostos(*p);
  codItemImpostos_ = -1;
  AtualizarImpostosItem();
}

void tcadPedSai::meImpSufClick() {
  if (CodPedAtu == 0 || !VendaAceitaAlteracao(CodPedAtu, QStringLiteral("Não pode Alterar"))) return;
  const bool gravadas = PreencherGradeSuframa(*tImpSuf, CodPedAtu);
  const bool ok = ExibirPainelModal(pImpSuf, QStringLiteral("Impostos Suframa"), QStringLiteral("fImpSuf")) == mrOk;
  if (ok) GravarSuframaVenda(CodPedAtu, LerGradeSuframa(*tImpSuf), gravadas);
  tImpSuf->Esvaziar();
  if (ok) RecarregarAposValores();
}

void tcadPedSai::GerValVenClick() {
  if (CodPedAtu == 0) return;
  if (GerarValorVendaPeloCustoMenu(CodPedAtu, DadosFiscaisDaVenda())) RecarregarAposValores();
}

void tcadPedSai::LucratividadeClick(CustoLucratividade custo) {
  if (CodPedAtu == 0) return;
  const bool porSecao = Variante().LucratividadePorSecao;
  if (porSecao && p->Editando()) p->Post();
  MostrarLucratividadeVenda(CodPedAtu, custo, porSecao);
  if (porSecao && custo == CustoLucratividade::DeQuandoVendeu) p->Refresh();
}

void tcadPedSai::RecarregarAposValores() {
  const int item = CodigoItemSelecionado().toInt();
  if (p->Editando()) p->Cancel();
  p->Refresh();
  CodPedAtu = p->IsEmpty() ? 0 : p->FieldByName(QStringLiteral("cod"))->AsInteger();
  RecarregarItens();
  conferencia_.MudouValorBruto();
  SomarItems();
  codItemImpostos_ = -1;
  if (item > 0) SelecionarItem(item);
  AtualizarImpostosItem();
  dspDataChange();
}

std::unique_ptr<AcompanhamentoItem> tcadPedSai::AbrirUltimasVendas(TForm& dialogoItem, const QString& area) {
  if (!VerificarPermissao(QStringLiteral("VisUltVen"), area.isEmpty() ? Variante().Area : area)) return nullptr;
  // The installation's counter customer 10 may do without the window.
  if (area.isEmpty() && Variante().OpcaoSemUltimasVendasCliente10 &&
      OpcaoInstalacaoVenda(Variante().OpcaoSemUltimasVendasCliente10)) {
    const TField* cli = p->FindField(QStringLiteral("codcli"));
    if ((NovaVendaPendente() ? vCodCli : cli ? cli->AsInteger() : 0) == 10) return nullptr;
  }
  // The customer typed in the new-sale panel, else the sale's.
  return std::make_unique<AcompanhamentoItem>(dialogoItem, AcompanhamentoItem::Tipo::Vendas, [this] {
    const TField* cli = p->FindField(QStringLiteral("codcli"));
    const int daVenda = cli ? cli->AsInteger() : 0;
    return vCodCli != 0 && vCodCli != daVenda ? vCodCli : daVenda;
  });
}
