#include "inventory/reservations/cadresmer.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/separadores.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/editbarr.h"
#include "inventory/reservations/envio_requisicao.h"
#include "inventory/reservations/reserva.h"
#include "sales/documents/itens_documento.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/order/itementry/movinspro.h"
#include "ui_cadresmer.h"

namespace {

// Grid columns shown: width in "M" widths of the grid's font.
struct LarguraReserva {
  int coluna, largura;
};
const LarguraReserva kLargurasReserva[] = {{3, 13}, {4, 35}, {5, 2}, {6, 12}, {15, 3}, {16, 3}, {17, 20}, {21, 12}};
constexpr int kMenorFonteReserva = 7;

}  // namespace

const MembroDocumento& MembroReserva() {
  static const MembroDocumento m = [] {
    MembroDocumento d{QStringLiteral("tcadResMer"), QStringLiteral("cadResMer"), QStringLiteral("Reserva de Mercadoria"),
                      QStringLiteral("CadResMer"), QStringLiteral("ResMer"), QStringLiteral("resmer"),
                      QStringLiteral("iteresmer"), QStringLiteral("codresmer"), QStringLiteral("quaped"),
                      QStringLiteral("quaent"), QString(), 22, QStringLiteral("Qtd Pendente"), QStringLiteral("Qtd Pedida"),
                      QString(), QStringLiteral("\\ini\\ImpResMer.ini"), nullptr,
                      {"Cod", "Dat", "CodCat", "CodPedPro", "CodOpePro", "CodCenCus", "CodPlaCon", "TemReqMat"}};
    // Reservations carry no values, costs, accessories nor sellers.
    d.LinhasAcessorio = false;
    d.CustoItem.clear();
    d.ValorItem.clear();
    d.Encerrado = QStringLiteral("resenc");
    d.LargurasSalvas = false;
    d.SecaoErroTransacao = QStringLiteral("Erro Reserva em Transacao");
    d.DireitosConcedidos = {QStringLiteral("VisPedOutVen"), QStringLiteral("AltDat")};
    d.DireitosNegados = {QStringLiteral("VisValTot")};
    return d;
  }();
  return m;
}

tcadResMer::tcadResMer(QWidget* dono) : TcadDocumento(MembroReserva(), dono) {
  vLatLei = LatenciaLeitorConfigurada();
  pInfPag->setVisible(false);
  MontarCabecalho();
  CriarComandos();
  AjustarGrade();
  pEnvReqMat = new PainelEnvioRequisicao(this);
  pEnvReqMat->setObjectName(QStringLiteral("pEnvReqMat"));
  // The item panel's caption heads its buttons.
  if (auto* botoes = findChild<QFrame*>(QStringLiteral("qt_botoesItens"))) {
    auto* titulo = new QLabel(QStringLiteral("Produtos da Reserva de Mercadoria"), botoes);
    titulo->setObjectName(QStringLiteral("lProResMer"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    if (auto* linha = qobject_cast<QBoxLayout*>(botoes->layout())) linha->insertWidget(0, titulo);
  }
  // Entering the item grid while a new reservation is typed stores it and
  // goes on to its items.
  SeguirFoco([this](QWidget*, QWidget* agora) {
    if (agora == sgIte && p->Active() && p->State() == TDataSetState::dsInsert)
      QTimer::singleShot(0, this, [this] { BitBtn1Click(); });
  });
  connect(dsp, &TDataSource::campoMudou, this, [this](TField* campo) {
    if (campo) MostrarNomesCabecalho();
  });
  const auto depoisDeGravar = p->AfterPost;
  p->AfterPost = [this, depoisDeGravar](TDataSet& d) {
    if (depoisDeGravar) depoisDeGravar(d);
    RestaurarSomenteLeitura();
    imagem_.Registrar(*p, Membro.TabelaLog, QStringLiteral("Valor Anterior = "));
  };
  p->AfterCancel = [this](TDataSet&) {
    RestaurarSomenteLeitura();
    imagem_.Esquecer();
    CodPedAtu = 0;
    dspDataChange();
  };
  CodPedAtu = 0;
  dspDataChange();
}

tcadResMer::~tcadResMer() = default;

// The reservation's own header controls join the template's panel; the
// customer, seller, commission, value and remark have no place here.
void tcadResMer::MontarCabecalho() {
  for (QWidget* w : std::initializer_list<QWidget*>{eCodCli, eCli, eCodVen, eVen, DBEdit3, eObs, lPorCom})
    w->setVisible(false);
  for (const char* nome : {"lCodCli", "lCodVen", "lObs", "lPorDes", "ePorDes"})
    if (auto* w = findChild<QWidget*>(QLatin1String(nome))) w->setVisible(false);
  lCat->setText(QStringLiteral("Categ.:"));
  lCat->move(10, 36);
  eCodCat->setGeometry(125, 36, 60, 22);
  eCat->setGeometry(189, 36, 250, 22);
  eDat->setInputMask(QStringLiteral("99/99/9999;_"));
  QFrame molde;
  Ui::cabecalhoResMer ui;
  ui.setupUi(&molde);
  eCodPedPro = ui.eCodPedPro, eCodOpePro = ui.eCodOpePro, eCodCenCus = ui.eCodCenCus, eCodPlaCon = ui.eCodPlaCon;
  eOpePro = ui.eOpePro, eCenCus = ui.eCenCus, ePlaCon = ui.ePlaCon, lReq = ui.lReq;
  for (QWidget* w : molde.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    const QRect onde = w->geometry();
    const bool visivel = !w->isHidden();
    w->setParent(pDad);
    w->setGeometry(onde);
    w->setVisible(visivel);
  }
  for (QLabel* l : {ui.lCodPedPro, ui.lCodOpePro, ui.lCodCenCus, ui.lCodPlaCon})
    l->setBuddy(findChild<QWidget*>(l->property("FocusControl").toString()));
  for (TDBEdit* e : {eCodPedPro, eCodOpePro, eCodCenCus, eCodPlaCon}) {
    e->SetDataField(e->property("DataField").toString());
    e->SetDataSource(dsp);
  }
  for (TDBEdit* e : findChildren<TDBEdit*>()) somenteLeitura_.insert(e, e->ReadOnly());
}

void tcadResMer::CriarComandos() {
  Pedido1->setText(QStringLiteral("Reserva"));
  GerarRequisicao1 = Movimento1->addAction(QStringLiteral("Gerar Requisição"));
  GerarRequisicao1->setObjectName(QStringLiteral("GerarRequisicao1"));
  ConcluirReserva1 = Movimento1->addAction(QStringLiteral("Concluir Reserva"));
  ConcluirReserva1->setObjectName(QStringLiteral("ConcluirReserva1"));
  connect(GerarRequisicao1, &QAction::triggered, this, [this] { GerarRequisicaoClick(); });
  connect(ConcluirReserva1, &QAction::triggered, this, [this] { ConcluirReservaClick(); });
  bRequisicao = new QPushButton(QStringLiteral("Requisição"), tbPri);
  bRequisicao->setObjectName(QStringLiteral("bRequisicao"));
  bRequisicao->setAutoDefault(false);
  bRequisicao->setToolTip(QStringLiteral("Gerar Requisição"));
  if (auto* barra = qobject_cast<QBoxLayout*>(tbPri->layout())) barra->insertWidget(1, bRequisicao);
  connect(bRequisicao, &QPushButton::clicked, this, [this] { GerarRequisicaoClick(); });
}

// Widths in "M" widths plus 7 pixels; the font takes the largest size at
// which the shown columns fit the grid's width, never below 7 points.
void tcadResMer::AjustarGrade() {
  const bool descricaoLonga = TamanhoCampoTabela(QStringLiteral("mercador"), QStringLiteral("mer")) > 30;
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  for (QTableWidget* g : {sgIte, sgTot}) {
    for (int c = 7; c <= 14; ++c) g->setColumnHidden(c, true);
    g->setColumnHidden(15, !empresa.CadMer_Tamanho);
    g->setColumnHidden(16, !empresa.CadMer_Padrao);
    g->setColumnHidden(17, !empresa.CadMer_Padrao);
  }
  const auto larguraTotal = [&](const QFont& fonte) {
    const int m = QFontMetrics(fonte).horizontalAdvance(QLatin1Char('M'));
    int total = 0;
    for (const LarguraReserva& c : kLargurasReserva) {
      if (sgIte->isColumnHidden(c.coluna)) continue;
      const int largura = (c.coluna == 4 && descricaoLonga ? 65 : c.largura) * m + 7;
      total += largura;
      sgIte->setColumnWidth(c.coluna, largura);
      sgTot->setColumnWidth(c.coluna, largura);
    }
    return total;
  };
  const int disponivel = sgIte->viewport()->width();
  QFont fonte = sgIte->font();
  while (larguraTotal(fonte) <= disponivel) {
    QFont maior = fonte;
    maior.setPointSize(fonte.pointSize() + 1);
    if (larguraTotal(maior) > disponivel) break;
    fonte = maior;
  }
  while (fonte.pointSize() > kMenorFonteReserva && larguraTotal(fonte) > disponivel)
    fonte.setPointSize(fonte.pointSize() - 1);
  larguraTotal(fonte);
  sgIte->setFont(fonte);
  sgTot->setFont(fonte);
}

void tcadResMer::FormShow() {
  TcadDocumento::FormShow();
  AjustarGrade();
}

void tcadResMer::MostrarNomesCabecalho() {
  if (!eOpePro) return;   // still being built
  lReq->setVisible(NomeDoCodigo("Cod", QStringLiteral("resmer"), QStringLiteral("temreqmat")) == QLatin1String("1"));
  eOpePro->setText(NomeDoCodigo("CodOpePro", QStringLiteral("opepro"), QStringLiteral("opepro")));
  eCenCus->setText(NomeDoCodigo("CodCenCus", QStringLiteral("cencus"), QStringLiteral("cencus")));
  ePlaCon->setText(NomeDoCodigo("CodPlaCon", QStringLiteral("placon"), QStringLiteral("placon")));
}

// Header rules.

// The flags live on the controls' field links, which the edits follow as
// the data set changes state.
void tcadResMer::RestaurarSomenteLeitura() {
  for (auto i = somenteLeitura_.cbegin(); i != somenteLeitura_.cend(); ++i) i.key()->SetReadOnly(i.value());
}

// Concluded: it has items and none of them still has a quantity pending
// (every one delivered or closed).
bool tcadResMer::ReservaConcluida() const {
  const int cod = CodigoAtual();
  return cod && ExecutarMeu(QStringLiteral("select 1 from iteresmer where codresmer = $1 having count(*) > 0 and "
                                           "bool_and(coalesce(resenc, 0) = 1 or coalesce(quaent, 0) >= "
                                           "coalesce(quaped, 0))"),
                            {cod})
                           .Linhas() > 0;
}

void tcadResMer::RegrasCabecalho() {
  RestaurarSomenteLeitura();
  if (!ReservaConcluida()) return;
  const QStringList livres = CamposLivresConcluido(QStringLiteral("ResMer.Campos"));
  for (auto i = somenteLeitura_.cbegin(); i != somenteLeitura_.cend(); ++i)
    if (!livres.contains(i.key()->DataField(), Qt::CaseInsensitive)) i.key()->SetReadOnly(true);
}

void tcadResMer::pBeforeEdit() {
  RegrasCabecalho();
  imagem_.Guardar(*p);
}

bool tcadResMer::PodeMudarItens() {
  RegrasCabecalho();
  return true;
}

void tcadResMer::pBeforeInsert() {
  imagem_.Esquecer();
  TcadDocumento::pBeforeInsert();
}

void tcadResMer::pAfterInsert() {
  p->FieldByName(QStringLiteral("Dat"))->SetAsDate(Relogio::Hoje());
  if (CategoriaAtual != 0) p->FieldByName(QStringLiteral("CodCat"))->SetAsInteger(CategoriaAtual);
  CodPedAtu = -1;
  dspDataChange();
}

void tcadResMer::pBeforeDelete() {
  RestaurarSomenteLeitura();
  const int cod = CodigoAtual();
  EncerrarExclusaoDoServico(cod && ExcluirReserva(cod), [this] {
    p->Refresh();
    Recarregar();
  });
}

void tcadResMer::Recarregar(int linha) {
  vAtuSgIte = true;
  CodPedAtu = 0;
  dspDataChange();
  if (linha >= 0 && sgIte->rowCount() > 0) sgIte->setCurrentCell(std::min(linha, sgIte->rowCount() - 1), 3);
  SomarItems();
}

// Items.

void tcadResMer::PrepararDialogoReserva(TmovInsPro& d) const {
  for (QWidget* w : std::initializer_list<QWidget*>{d.pValVen, d.ePorCom, d.lPorCom, d.eValCus, d.lValCus, d.pNumLot})
    w->setVisible(false);
  d.NumTab = NumTab;
  d.ForQua = vForQua;
  d.eCodMer->Latencia = vLatLei;
}

void tcadResMer::BitBtn1Click() {
  if (!p->Active() || !PodeMudarItens()) return;
  if (p->Editando()) p->Post();
  const int cod = CodigoAtual();
  if (!cod) return;
  sgIte->setFocus();
  NumTab = QString::number(TabelaPrecoPadrao);
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  PrepararDialogoReserva(*d);
  d->TipMov = QStringLiteral("CadResMer");
  const bool somar = VerificarPermissao(QStringLiteral("SomQuaRefRep"), QStringLiteral("CadPed"));
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    d->mDesIte->clear();
    if (d->ShowModal() != mrOk) break;
    std::vector<ItemReserva> itens;
    for (const ItemDocumento& i : ItensDoDialogo(*d)) itens.push_back({i.CodMer, i.Quantidade});
    if (itens.empty()) continue;
    // The index warning is told before the items' transaction opens.
    bool juntar = somar && d->mDesIte->toPlainText().isEmpty();
    if (juntar && !TemIndiceDocumentoMercadoria(Membro)) {
      ExibirMensagem(QStringLiteral("Atenção!"),
                     QStringLiteral("Está habilitado para somar itens repetidos, porém foi detectado que o índice "
                                    "CodPedCodMer está faltando no banco de dados. Atualize novamente o sistema."),
                     4, 1);
      juntar = false;
    }
    if (AdicionarItensReserva(cod, itens, juntar)) Recarregar();
    const int linha = LinhaDoProduto(itens.back().codMer);
    if (linha >= 0) sgIte->setCurrentCell(linha, 3);
  }
  delete d.data();
  SomarItems();
}

int tcadResMer::LinhaDoProduto(int codMer) const {
  for (int l = sgIte->rowCount() - 1; l >= 0; --l)
    if (Celula(sgIte, l, 2).toInt() == codMer) return l;
  return -1;
}

void tcadResMer::SpeedButton3Click() {
  if (!p->Active() || !PodeMudarItens()) return;
  const int linha = sgIte->currentRow();
  if (sgIte->rowCount() == 0 || linha < 0) return;
  const int codItem = Celula(sgIte, linha, 0).toInt();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(quaped, 0) from iteresmer where cod = $1 and codresmer = $2"),
      {codItem, CodigoAtual()});
  if (r.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos"), 1, 1);
    return;
  }
  NumTab = QString::number(TabelaPrecoPadrao);
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  PrepararDialogoReserva(*d);
  d->vMudValUni = false;
  d->TipMov = QStringLiteral("CadReqMat");
  d->Alterando = true;
  d->eQua->setText(FormatarValorItem(vForQua, DecimalEm(r, 0, 0)).remove(SeparadorMilharAtual()).trimmed());
  // The reference first: it lays out the dialog's grid the colour and size then choose in.
  d->eCodMer->setText(Celula(sgIte, linha, 3));
  d->eCodPad->setText(Celula(sgIte, linha, 16));
  d->eTam->setText(Celula(sgIte, linha, 15));
  if (d->ShowModal() == mrOk) {
    const std::vector<ItemDocumento> itens = ItensDoDialogo(*d);
    if (!itens.empty() && AlterarItemReserva(CodigoAtual(), codItem, itens.back().CodMer, itens.back().Quantidade))
      Recarregar(linha);
  }
  delete d.data();
  SomarItems();
}

void tcadResMer::SpeedButton1Click() {
  if (!p->Active() || !PodeMudarItens()) return;
  if (ExibirMensagem(QStringLiteral("Excluindo Item"), QStringLiteral("Deseja excluir o item selecionado?"), 2, 3) != 1)
    return;
  const int linha = sgIte->currentRow();
  if (sgIte->rowCount() == 0 || linha < 0) return;
  if (ExcluirItemReserva(CodigoAtual(), Celula(sgIte, linha, 0).toInt())) Recarregar(linha);
  SomarItems();
}
