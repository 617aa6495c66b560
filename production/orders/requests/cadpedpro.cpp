#include "production/orders/requests/cadpedpro.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "business/secoes.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/digitacao.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "production/orders/requests/entrada_itens_producao.h"
#include "production/orders/requests/grade_pedido.h"
#include "production/orders/requests/impressao_pedido.h"
#include "production/orders/requests/impressao_transferencia.h"
#include "production/orders/requests/movbaiinspro.h"
#include "production/orders/requests/movcropedpro.h"
#include "production/orders/requests/pagina_grafico.h"
#include "production/orders/requests/pagina_transferencias.h"
#include "production/orders/requests/movinfpro.h"
#include "production/orders/requests/movinscom.h"
#include "production/orders/requests/pedido_producao.h"
#include "sales/order/itementry/movinspro.h"
#include "ui_cadpedpro.h"

TcadPedPro::TcadPedPro(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("PedPro"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::TcadPedPro ui;
  ui.setupUi(this);
  MainMenu1 = ui.MainMenu1, Lista1 = ui.Lista1, IniciarProducao1 = ui.IniciarProducao1;
  BaixarInsumos1 = ui.BaixarInsumos1, InformarProducao1 = ui.InformarProducao1;
  ConcluirProducao1 = ui.ConcluirProducao1, EstornarConcluirProducao1 = ui.EstornarConcluirProducao1;
  EstornarBaixaInsumo1 = ui.EstornarBaixaInsumo1, ImprimirPedido1 = ui.ImprimirPedido1;
  RelacaoCompras1 = ui.RelacaoCompras1, nav = ui.nav, pDad = ui.pDad, eCod = ui.eCod;
  eDatPedPro = ui.eDatPedPro, eObs = ui.eObs, eSit = ui.eSit, pcPedPro = ui.pcPedPro, tsMer = ui.tsMer;
  sg = ui.sg, bInsMer = ui.bInsMer, bInsCom = ui.bInsCom, bExc = ui.bExc, bPro = ui.bPro, DBGrid1 = ui.DBGrid1;
  DefinirCronograma1 = ui.DefinirCronograma1, Grafico1 = ui.Grafico1;
  tsTra = ui.tsTra, gTra = ui.gTra, bInsTra = ui.bInsTra, bAltTra = ui.bAltTra, bExcTra = ui.bExcTra;
  Button1 = ui.Button1, sgIteTra = ui.sgIteTra, sgTotTra = ui.sgTotTra, bInsIte = ui.bInsIte, bAltIte = ui.bAltIte;
  bExcIte = ui.bExcIte, pTra = ui.pTra, eDatTra = ui.eDatTra, eCodCelDes = ui.eCodCelDes, eCelDes = ui.eCelDes;
  eCodEtaDes = ui.eCodEtaDes, eEtaDes = ui.eEtaDes, bOkTra = ui.bOkTra, bCanTra = ui.bCanTra;
  VigiarDigitacao(*pTra);   // the transfer dialog: typed boxes, written only by its OK
  tsGra = ui.tsGra, pEta = ui.pEta, pEnv = ui.pEnv, pRec = ui.pRec;
  Fechar1 = MainMenu1->addAction(QStringLiteral("&Fechar"));
  Fechar1->setObjectName(QStringLiteral("Fechar1"));
  AoClicar(Fechar1, [this] { Close(); });
  PrepararGradePedido(sg);
  Transferencias = new PaginaTransferencias(*this);
  Grafico = new PaginaGrafico(*this);

  // The list shows the situation by its text.
  p->AdicionarCampoCalculado(QStringLiteral("DesSit"), TFieldType::ftString, 12);
  p->OnCalcFields = [](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("DesSit"))
        ->SetAsString(TextoSituacaoPedido(ds.FieldByName(QStringLiteral("Sit"))->AsInteger()));
  };
  p->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("Sit"))->Visible = false;
    ds.FieldByName(QStringLiteral("DesSit"))->DisplayLabel = QStringLiteral("Situação");
  };
  p->OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("Sit"))->SetAsInteger(SituacaoPedido::AIniciar);
    ds.FieldByName(QStringLiteral("DatPedPro"))->SetAsDate(Relogio::Hoje());
  };
  // A concluded request keeps its header.
  p->BeforeEdit = [](TDataSet& ds) {
    if (ds.FieldByName(QStringLiteral("Sit"))->AsInteger() != SituacaoPedido::Concluido) return;
    ExibirMensagem(QStringLiteral("Produção Concluída"), QStringLiteral("Não pode alterar"), 1, 1);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  };
  p->AfterScroll = [this](TDataSet&) { MostrarPedido(); };
  p->AfterPost = [this](TDataSet&) { MostrarPedido(); };
  p->AfterCancel = [this](TDataSet&) { MostrarPedido(); };

  connect(bInsMer, &QPushButton::clicked, this, [this] { bInsMerClick(); });
  connect(bInsCom, &QPushButton::clicked, this, [this] { bInsComClick(); });
  connect(bExc, &QPushButton::clicked, this, [this] { bExcClick(); });
  connect(bPro, &QPushButton::clicked, this, [this] { bProClick(); });
  AoClicar(InformarProducao1, [this] { bProClick(); });
  AoClicar(BaixarInsumos1, [this] { BaixarInsumosClick(); });
  AoClicar(EstornarBaixaInsumo1, [this] { EstornarBaixaClick(); });
  AoClicar(IniciarProducao1, [this] {
    if (CodigoAtual() && ::IniciarProducao(CodigoAtual())) Reler();
  });
  AoClicar(ConcluirProducao1, [this] {
    if (CodigoAtual() && ::ConcluirProducao(CodigoAtual())) Reler();
  });
  AoClicar(EstornarConcluirProducao1, [this] {
    if (CodigoAtual() && EstornarConclusaoProducao(CodigoAtual())) Reler();
  });
  AoClicar(ImprimirPedido1, [this] { ImprimirPedidoClick(); });
  AoClicar(RelacaoCompras1, [this] { RelacaoComprasClick(); });
  AoClicar(DefinirCronograma1, [this] { DefinirCronogramaClick(); });
  AoClicar(Grafico1, [this] { pcPedPro->setCurrentWidget(tsGra); });
  connect(pcPedPro, &QTabWidget::currentChanged, this, [this] {
    if (pcPedPro->currentWidget() == tsGra) Grafico->Mostrar(CodigoAtual());
  });
  // The item dialog and the inputs-to-buy form belong to other libraries.
  bInsMer->setEnabled(FormularioRegistrado(QStringLiteral("TmovInsPro")));
  bInsIte->setEnabled(bInsMer->isEnabled());
  // No alteration of transfer items exists.
  bAltIte->setEnabled(false);
  connect(Button1, &QPushButton::clicked, this, [this] {
    if (const int codTra = Transferencias->TransferenciaSelecionada()) ImprimirTransferencia(p, codTra, sgIteTra);
  });
  RelacaoCompras1->setVisible(FormularioRegistrado(QStringLiteral("tRelComIns")));

  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad, false);
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  MostrarPedido();
  // The request's grid has eleven columns: the window takes the whole area.
  setWindowState(windowState() | Qt::WindowMaximized);
}

int TcadPedPro::CodigoAtual() const {
  if (!p->Active() || p->State() == TDataSetState::dsInsert || p->IsEmpty()) return 0;
  return p->FieldByName(QStringLiteral("Cod"))->AsInteger();
}

int TcadPedPro::LinhaSelecionada() const {
  const int r = sg->currentRow();
  return r < 0 ? 0 : Celula(sg, r, ColunaPedido::Codigo).toInt();
}

void TcadPedPro::MostrarPedido() {
  const int sit = p->Active() && !p->IsEmpty() ? p->FieldByName(QStringLiteral("Sit"))->AsInteger() : 0;
  eSit->setText(p->Active() && !p->IsEmpty() ? TextoSituacaoPedido(sit) : QString());
  MontarGrade();
  Transferencias->Mostrar(CodigoAtual());
  // A request to start shows its products; a started one its transfers.
  if (pcPedPro->currentWidget() == tsGra)
    Grafico->Mostrar(CodigoAtual());
  else
    pcPedPro->setCurrentWidget(sit == SituacaoPedido::AIniciar ? tsMer : tsTra);
}

// The situation changed on the server: the row read again and shown.
void TcadPedPro::Reler() {
  p->Refresh();
  MostrarPedido();
}

void TcadPedPro::MontarGrade() {
  const std::vector<LinhaPedido> arvore = CodigoAtual() ? ArvorePedido(CodigoAtual()) : std::vector<LinhaPedido>();
  PreencherGradePedido(sg, arvore);
  for (const LinhaPedido& l : arvore)
    if (l.Produto() && l.tipSecao < 0) {
      ExibirMensagem(QStringLiteral("Erro ao localizar Seçao de Mercadoria"), TextoSecaoAusente(l.codMerSla), 1, 1);
      break;
    }
}

// A request still being inserted is posted first; false when none is shown.
bool TcadPedPro::PostarNovo() {
  if (p->Editando()) p->Post();
  return CodigoAtual() != 0;
}

void TcadPedPro::bInsMerClick() {
  if (!p->Active()) return;
  if (CodigoAtual() && !PedidoEditavel(CodigoAtual())) return;
  if (!PostarNovo()) return;
  const int pedido = CodigoAtual();
  RepetirEntradaItensProducao([&](TmovInsPro& d, const std::vector<VariantePedido>& variantes) {
    const Decimal custo = d.tMer && d.tMer->Active() && d.tMer->FindField(QStringLiteral("ValCusCal"))
                              ? Decimal::LerSimples(d.tMer->FieldByName(QStringLiteral("ValCusCal"))->AsString())
                                    .value_or(Decimal())
                              : Decimal();
    const QString erro = InserirMercadoriasPedido(pedido, variantes, custo);
    if (!erro.isEmpty()) ExibirMensagem(QStringLiteral("Erro ao Inserir"), erro, 1, 1);
    MontarGrade();
  });
  MontarGrade();
}

void TcadPedPro::bInsComClick() {
  if (!CodigoAtual() || !PedidoEditavel(CodigoAtual())) return;
  const int r = sg->currentRow();
  if (r < 0 || !TipoProduzido(Celula(sg, r, ColunaPedido::TipoSecao).toInt()) ||
      Celula(sg, r, ColunaPedido::TipoSecao).isEmpty()) {
    ExibirMensagem(QStringLiteral("Não pode inserir"), QStringLiteral("Selecione uma mercadoria produzida"), 1, 1);
    return;
  }
  QPointer<TmovInsCom> d;
  if (!CriarFormulario(d)) return;
  if (d->ShowModal() == mrOk && d->CodigoMercadoria() > 0)
    InserirComposicaoPedido(CodigoAtual(), LinhaSelecionada(), d->CodigoMercadoria(), d->Quantidade(), d->CodigoEtapa());
  delete d.data();
  MontarGrade();
}

void TcadPedPro::bExcClick() {
  if (!CodigoAtual() || !LinhaSelecionada()) return;
  ExcluirLinhaPedido(CodigoAtual(), LinhaSelecionada());
  MontarGrade();
}

void TcadPedPro::bProClick() {
  if (!LinhaSelecionada() || !PodeInformarProducao(LinhaSelecionada())) return;
  const int r = sg->currentRow();
  QPointer<TmovInfPro> d;
  if (!CriarFormulario(d)) return;
  d->Mostrar(Celula(sg, r, ColunaPedido::Referencia), Celula(sg, r, ColunaPedido::Nome),
             Celula(sg, r, ColunaPedido::PrevPro).trimmed(), Celula(sg, r, ColunaPedido::RealPro).trimmed());
  if (d->ShowModal() == mrOk) InformarProducao(LinhaSelecionada(), d->Prevista(), d->Real());
  delete d.data();
  MontarGrade();
}

void TcadPedPro::BaixarInsumosClick() {
  if (!CodigoAtual()) return;
  if (SituacaoDoPedido(CodigoAtual()) != SituacaoPedido::Iniciado) {
    ExibirMensagem(QStringLiteral("Não pode baixar"), QStringLiteral("Produção não iniciada"), 1, 1);
    return;
  }
  QPointer<TmovBaiInsPro> d;
  if (!CriarFormulario(d)) return;
  d->Preparar(CodigoAtual(), sg, [this] { MontarGrade(); });
  d->ShowModal();
  delete d.data();
  MontarGrade();
}

void TcadPedPro::EstornarBaixaClick() {
  if (!CodigoAtual() || !LinhaSelecionada()) return;
  EstornarBaixaInsumo(CodigoAtual(), LinhaSelecionada());
  MontarGrade();
}

void TcadPedPro::ImprimirPedidoClick() {
  if (!CodigoAtual()) return;
  ImprimirPedidoProducao(*sg, QStringLiteral("%1").arg(CodigoAtual(), 4, 10, QLatin1Char('0')));
}

void TcadPedPro::DefinirCronogramaClick() {
  if (!CodigoAtual()) return;
  QPointer<TmovCroPedPro> d;
  if (!CriarFormulario(d)) return;
  d->Preparar(CodigoAtual(), EtapasDaGrade(sg));
  d->ShowModal();
  delete d.data();
}

void TcadPedPro::RelacaoComprasClick() {
  if (!VerificarAcesso(QStringLiteral("RelComIns"))) return;
  if (TForm* f = CriarFormulario(QStringLiteral("tRelComIns"))) {
    f->ShowModal();
    delete f;
  }
}
