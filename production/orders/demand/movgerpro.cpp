#include "production/orders/demand/movgerpro.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>

#include "business/quadro.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/contador.h"
#include "foundation/ui/digitacao.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/teclas_formulario.h"
#include "production/orders/demand/grade_produtos.h"
#include "production/orders/demand/lista_documentos.h"
#include "ui_movgerpro.h"

namespace {
const QString FormatoDataGerPro = QStringLiteral("dd/MM/yyyy");

QDate DataDigitada(const QLineEdit* e) { return QDate::fromString(e->text().trimmed(), FormatoDataGerPro); }
}  // namespace

TmovGerPro::TmovGerPro(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  Ui::TmovGerPro ui;
  ui.setupUi(this);
  rgPedVen = ui.rgPedVen;
  eDatIni = ui.eDatIni, eDatFin = ui.eDatFin, eCodVen = ui.eCodVen, eVen = ui.eVen, eCodMer = ui.eCodMer;
  MarcarCaixaDeReferencia(eCodMer);
  eMer = ui.eMer, eSel = ui.eSel, eCodCenCus = ui.eCodCenCus;
  cbPedAbe = ui.cbPedAbe, cbExiNecPro = ui.cbExiNecPro;
  bApl = ui.bApl, bEst = ui.bEst, bKan = ui.bKan, bGerPro = ui.bGerPro, bEstMP = ui.bEstMP;
  bGerReqCom = ui.bGerReqCom, bMarTod = ui.bMarTod, bDesTod = ui.bDesTod, bInvSel = ui.bInvSel;
  lbDoc = ui.lbDoc, Splitter1 = ui.Splitter1, pc = ui.pc, tPro = ui.tPro, tIns = ui.tIns, tTraGer = ui.tTraGer;
  ImprimirOrdemProducao1 = ui.ImprimirOrdemProducao1, ControleExpedicao1 = ui.ControleExpedicao1;
  NecessidadeMP1 = ui.NecessidadeMP1, Fechar1 = ui.Fechar1;
  pOrdPro = ui.pOrdPro, eDatOrd = ui.eDatOrd, eCodCelDes = ui.eCodCelDes, eCelDes = ui.eCelDes;
  eCodEtaDes = ui.eCodEtaDes, eEtaDes = ui.eEtaDes, eCodTabPre = ui.eCodTabPre, eTabPre = ui.eTabPre;
  eCodPedPro = ui.eCodPedPro, bOkOrd = ui.bOkOrd, bCanOrd = ui.bCanOrd;
  VigiarDigitacao(*pOrdPro);   // the order dialog: typed boxes, used only by its OK
  pTraGer = ui.pTraGer, bMarTraGer = ui.bMarTraGer, bDesTraGer = ui.bDesTraGer, bOkTraGer = ui.bOkTraGer;
  bCanTraGer = ui.bCanTraGer;

  rgPedVen->SetItems({QStringLiteral("Pedido"), QStringLiteral("Venda"), QStringLiteral("Transferência")});
  rgPedVen->SetItemIndex(static_cast<int>(OrigemDemanda::Venda));
  documentos_ = new ModeloDocumentosDemanda(this);
  lbDoc->setModel(documentos_);
  pCabDoc = ui.pCabDoc;
  delegadoDocumentos_ = new DelegadoDocumentosDemanda(lbDoc);
  lbDoc->setItemDelegate(delegadoDocumentos_);
  DisporCabecalhoDocumentos(pCabDoc, delegadoDocumentos_->Posicoes());
  PrepararGradeProdutos(tPro);
  tIns->horizontalHeader()->setSectionsMovable(true);
  tTraGer->setColumnCount(5);
  tTraGer->setHorizontalHeaderLabels(
      {QStringLiteral("Imprimir"), QStringLiteral("Cód.Transf."), QStringLiteral("OP"), QStringLiteral("Referência"), QStringLiteral("Produto")});
  tTraGer->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LigarBotoesPainel(bOkOrd, bCanOrd, [this] { return ConferirEtapaOrdem(); });
  LigarBotoesPainel(bOkTraGer, bCanTraGer);
  LigarComponentes();
  setWindowState(Qt::WindowMaximized);

  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    Teclas(tecla, estado);
    if (tecla) TratarTeclasFormulario(f, tecla, estado);
  };
  OnClose = [this](TForm& f, TCloseAction& acao) {
    SalvarEstadoFormulario(f, acao);
    try {
      SalvarDisposicao();
    } catch (const std::exception& e) {
      ExibirMensagem(QStringLiteral("Erro ao gravar a disposição da tela"), TextoDaFalha(e), 1, 1);
    }
  };
  PrepararFormulario(*this);
  RestaurarDisposicao();
  MostrarComandos();
  pc->setCurrentIndex(0);
}

void TmovGerPro::LigarComponentes() {
  connect(bApl, &QPushButton::clicked, this, [this] { Aplicar(); });
  connect(bEst, &QPushButton::clicked, this, [this] { Estoque(); });
  connect(bKan, &QPushButton::clicked, this, [this] { Kanban(); });
  connect(bGerPro, &QPushButton::clicked, this, [this] { GerarProducao(); });
  connect(bMarTod, &QPushButton::clicked, this, [this] { documentos_->Marcar(true); });
  connect(bDesTod, &QPushButton::clicked, this, [this] { documentos_->Marcar(false); });
  connect(bInvSel, &QPushButton::clicked, this, [this] { documentos_->Inverter(); });
  connect(eCodVen, &QLineEdit::textChanged, this, [this] { MudouVendedor(); });
  connect(eCodMer, &QLineEdit::textChanged, this,
          [this] { BuscarDescricaoCodigo(QStringLiteral("mercador"), QStringLiteral("codbar"), eCodMer, QStringLiteral("mer")); });
  connect(tPro, &QTableWidget::cellChanged, this, [this](int l, int c) { NovasDigitadas(l, c); });
  AoClicar(Fechar1, [this] { Close(); });
  connect(bEstMP, &QPushButton::clicked, this, [this] { ExecutarComando(ComandoGeracao::EstoqueMP); });
  connect(bGerReqCom, &QPushButton::clicked, this, [this] { ExecutarComando(ComandoGeracao::GerarReqCompra); });
  connect(NecessidadeMP1, &QAction::triggered, this, [this] { ExecutarComando(ComandoGeracao::ImprimirNecessidadeMP); });
  connect(ImprimirOrdemProducao1, &QAction::triggered, this,
          [this] { ExecutarComando(ComandoGeracao::ImprimirOrdemProducao); });
  connect(ControleExpedicao1, &QAction::triggered, this, [this] { ExecutarComando(ComandoGeracao::ControleExpedicao); });
  for (QLineEdit* e : {eCodCelDes, eCodEtaDes, eCodTabPre})
    connect(e, &QLineEdit::textChanged, this, [this] { BuscarNomesOrdem(); });
  for (const auto& [botao, marcar] : {std::pair{bMarTraGer, true}, std::pair{bDesTraGer, false}})
    connect(botao, &QPushButton::clicked, this, [this, marcar] {
      for (int l = 0; l < tTraGer->rowCount(); ++l)
        if (QTableWidgetItem* i = tTraGer->item(l, 0)) i->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
    });
}

// A command shows only while its procedure is registered.
void TmovGerPro::MostrarComandos() {
  const auto tem = [](ComandoGeracao c) { return ComandoGeracaoRegistrado(c) != nullptr; };
  bEstMP->setVisible(tem(ComandoGeracao::EstoqueMP));
  bGerReqCom->setVisible(tem(ComandoGeracao::GerarReqCompra));
  NecessidadeMP1->setVisible(tem(ComandoGeracao::ImprimirNecessidadeMP));
  ImprimirOrdemProducao1->setVisible(tem(ComandoGeracao::ImprimirOrdemProducao));
  ControleExpedicao1->setVisible(tem(ComandoGeracao::ControleExpedicao));
  const bool imprimir = NecessidadeMP1->isVisible() || ImprimirOrdemProducao1->isVisible() || ControleExpedicao1->isVisible();
  findChild<QMenu*>(QStringLiteral("Imprimir1"))->menuAction()->setVisible(imprimir);
  pc->setTabVisible(pc->indexOf(findChild<QWidget*>(QStringLiteral("tsIns"))), tem(ComandoGeracao::EstoqueMP));
}

void TmovGerPro::ExecutarComando(ComandoGeracao comando) {
  ProcedimentoGeracao procedimento = ComandoGeracaoRegistrado(comando);
  if (!procedimento) return;
  QString centroCusto = eCodCenCus->text();
  ContextoGeracao c;
  c.Formulario = this;
  c.Origem = Origem();
  c.Inicio = DataDigitada(eDatIni);
  c.Fim = DataDigitada(eDatFin);
  bool numero = false;
  const int codVen = eCodVen->text().trimmed().toInt(&numero);
  if (numero) c.CodVen = codVen;
  c.Ven = eVen->text();
  c.Referencia = eCodMer->text();
  c.Selecao = eSel->text();
  c.PedidosEmAberto = cbPedAbe->isChecked();
  c.ExibirNecessidade = cbExiNecPro->isChecked();
  c.Documentos = &documentos_->Documentos();
  c.DocumentoAtual = lbDoc->currentIndex().isValid() ? lbDoc->currentIndex().row() : -1;
  c.Produtos = produtos_ ? &*produtos_ : nullptr;
  c.Conjuntos = &conjuntos_;
  c.Materiais = tIns;
  c.MostrarMateriais = [this] { pc->setCurrentWidget(findChild<QWidget*>(QStringLiteral("tsIns"))); };
  c.CentroCusto = &centroCusto;
  procedimento(c);
  eCodCenCus->setText(centroCusto);
  ColunasMateriaisRestauradas();
}

void TmovGerPro::Teclas(int& tecla, Qt::KeyboardModifiers) {
  if (!TeclaEnter(tecla)) return;
  QWidget* foco = QApplication::focusWidget();
  if (foco == eCodMer) {
    tecla = 0;
    AcrescentarSelecao();
  } else if (foco == lbDoc) {
    tecla = 0;
    Estoque();
  }
}

void TmovGerPro::MudouVendedor() {
  BuscarDescricaoCodigo(QStringLiteral("vendedor"), QStringLiteral("cod"), eCodVen, QStringLiteral("ven"));
  documentos_->Definir({});
}

void TmovGerPro::AcrescentarSelecao() {
  const QString referencia = eCodMer->text().trimmed();
  if (!referencia.isEmpty()) eSel->setText(eSel->text() + u',' + referencia);
  eCodMer->clear();
  eCodMer->setFocus();
}

OrigemDemanda TmovGerPro::Origem() const {
  const int i = rgPedVen->ItemIndex();
  return i == 0 ? OrigemDemanda::Pedido : i == 2 ? OrigemDemanda::Transferencia : OrigemDemanda::Venda;
}

const std::vector<DocumentoDemanda>& TmovGerPro::Documentos() const { return documentos_->Documentos(); }

void TmovGerPro::EsvaziarGrades() {
  produtos_.reset();
  conjuntos_ = {};
  MostrarGradeProdutos(tPro, {}, false);
  tIns->setRowCount(0);
}

void TmovGerPro::Aplicar() {
  EsvaziarGrades();
  bool numero = false;
  const int codVen = eCodVen->text().trimmed().toInt(&numero);
  std::vector<DocumentoDemanda> lidos = ListarDocumentosDemanda(
      Origem(), DataDigitada(eDatIni), DataDigitada(eDatFin), numero ? std::optional<int>(codVen) : std::nullopt);
  // The list is filled hidden, under the progress of the documents.
  lbDoc->hide();
  {
    tContador contador(this);
    contador.SetCaption1(QStringLiteral("Calculando..."));
    contador.SetMaxValue(static_cast<int>(lidos.size()));
    contador.show();
    for (int i = 0; i < static_cast<int>(lidos.size()); ++i) contador.SetProgress(i + 1);
    documentos_->Definir(std::move(lidos));
  }
  // Every seller, number and customer shown whole under its title.
  delegadoDocumentos_->Dispor(Documentos());
  DisporCabecalhoDocumentos(pCabDoc, delegadoDocumentos_->Posicoes());
  lbDoc->show();
  lbDoc->setFocus();
  if (documentos_->rowCount() > 0) lbDoc->setCurrentIndex(documentos_->index(0));
}

void TmovGerPro::Estoque() {
  if (Documentos().empty()) {
    ExibirMensagem(QStringLiteral("Não pode executar"),
                   QStringLiteral("Não foi clicado no botão Aplicar ou não há dados no intervalo selecionado."), 1, 1);
    return;
  }
  std::vector<LinhaDemanda> grade = MontarGradeDemanda(Origem(), Documentos(), eSel->text());
  const bool negativo = PassarEstoqueDemanda(grade, cbExiNecPro->isChecked(), Origem() == OrigemDemanda::Venda);
  if (cbExiNecPro->isChecked() && negativo)
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Você marcou a opção para exibir necessidade. Porém, "
                                  "Existe um ou mais produtos com estoque negativo. Dessa forma, a análise da "
                                  "necessidade de  produção não ficará correta, pois o estoque negativo afetará o "
                                  "saldo atual. Favor providenciar a correção do estoque."),
                   4, 1);
  conjuntos_ = MontarGradeConjuntos(Origem(), Documentos(), eSel->text());
  produtos_ = std::move(grade);
  MostrarProdutos(false);
}

void TmovGerPro::Kanban() {
  std::vector<LinhaDemanda> grade = ListarKanban();
  PassarEstoqueDemanda(grade, cbExiNecPro->isChecked());
  conjuntos_ = {};
  produtos_ = std::move(grade);
  MostrarProdutos(true);
}

void TmovGerPro::MostrarProdutos(bool kanban) {
  kanban_ = kanban;
  MostrarGradeProdutos(tPro, *produtos_, kanban);
  pc->setCurrentIndex(0);
}

void TmovGerPro::NovasDigitadas(int linha, int coluna) {
  if (coluna != ColunaProduto::Pro || !produtos_ || linha < 0 || linha >= static_cast<int>(produtos_->size())) return;
  QTableWidgetItem* item = tPro->item(linha, coluna);
  if (!item) return;
  LinhaDemanda& l = (*produtos_)[static_cast<std::size_t>(linha)];
  l.Pro = ConverterMoeda(item->text());
  const bool sinal = tPro->blockSignals(true);
  item->setText(TextoQuantidadeProduto(l.Pro));
  tPro->blockSignals(sinal);
}
