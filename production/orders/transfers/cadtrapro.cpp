#include "production/orders/transfers/cadtrapro.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>

#include "business/etiquetas_mercadorias.h"
#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/caminho.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/separadores.h"
#include "foundation/ui/datasource.h"
#include "foundation/geral/exibicao_lista.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/editbarr.h"
#include "masterdata/products/relvisfot.h"
#include "production/orders/transfers/transferencias.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/order/itementry/movinspro.h"
#include "ui_cadtrapro.h"

namespace {

// Shown columns of the item and totals grids: width in "M" widths of the grid's font.
struct LarguraTransferencia {
  int coluna, largura;
};
const LarguraTransferencia kLargurasTransferencia[] = {{3, 13}, {4, 36}, {5, 3},  {6, 7},  {7, 9},  {8, 10},
                                                       {10, 9}, {11, 10}, {15, 3}, {16, 3}, {17, 20}};

const QString kArea = QStringLiteral("CadTraPro");

// The list grid's columns: the header's fields under their captions; the
// payment and older-model fields stay out of it.
struct ColunaLista {
  const char* campo;
  const char* titulo;
};
const ColunaLista kColunasLista[] = {
    {"Cod", "Código"},     {"Dat", "Data"},       {"CodEtaDes", "Operação"}, {"CodCelOri", "Origem"},
    {"CodPedPro", "Ordem de Produção"}, {"CodCelDes", "Destino"}, {"Sta", "Status"}, {"SitDes", "Tipo"},
    {"CodPedSai", "Pedido"}, {"PraTer", "Prazo"}, {"CodCat", "Cat."}, {"PriPro", "Pri."},
    {"NumPedCli", "Ped. Cliente"}, {"Obs", "Observação"}};

}  // namespace

const MembroDocumento& MembroTransferencia() {
  static const MembroDocumento m = [] {
    MembroDocumento d{QStringLiteral("tcadTraPro"), QStringLiteral("cadTraPro"), QStringLiteral("Transferência"), kArea,
                      QStringLiteral("TraPro"), QStringLiteral("transfer"), QStringLiteral("itetra"),
                      QStringLiteral("codtra"), QStringLiteral("qua"), QString(), QString(), 19,
                      QStringLiteral("Quant."), QString(), QString(), QStringLiteral("\\ini\\ImpTra.ini"), nullptr,
                      {"Cod", "SitDes", "CodPedPro", "Dat", "CodEtaDes", "CodCelDes", "Sta", "PraTer", "CodCat",
                       "NumPedCli", "CodPedSai", "Pag", "DatPag", "CodPag", "CodEtaOri", "CodCelOri", "SitOri",
                       "PriPro", "Obs"}};
    // Transfers carry no seller, plan, cost nor accessory lines; every
    // company's transfers are shown and their date may be typed.
    d.LinhasAcessorio = false;
    d.CustoItem.clear();
    d.LargurasSalvas = false;
    d.SecaoErroTransacao = QStringLiteral("Erro Transferencia em Transacao");
    d.DireitosConcedidos = {QStringLiteral("VisPedOutVen"), QStringLiteral("AltDat"), QStringLiteral("VisValTot")};
    d.FiltrarEmpresa = [] { return false; };
    return d;
  }();
  return m;
}

tcadTraPro::tcadTraPro(QWidget* dono) : TcadDocumento(MembroTransferencia(), dono) {
  vLatLei = LatenciaLeitorConfigurada();
  pInfPag->setVisible(false);
  MontarCabecalho();
  CriarComandos();
  AjustarGrade();
  LigarGravacao();
  MontarLista();
  MontarReserva();
  MontarDetalhes();
  MontarEnvio();
  MontarImpressao();
  MontarAtalhos();
  // The saved header layout, after every control has its designed place.
  LigarFechamento();
  LigarFoto();
  // Entering the item grid while a new transfer is typed stores it and goes
  // on to its items.
  SeguirFoco([this](QWidget*, QWidget* agora) {
    if (agora == sgIte && p->Active() && p->State() == TDataSetState::dsInsert)
      QTimer::singleShot(0, this, [this] { BitBtn1Click(); });
  });
  connect(dsp, &TDataSource::campoMudou, this, [this](TField* campo) {
    if (!campo) return;
    if (campo->FieldName().compare(QLatin1String("CodEtaDes"), Qt::CaseInsensitive) == 0) EscolherOperacao();
    MostrarNomesCabecalho();
  });
  // "Alterar" follows the data set's state: Ctrl+Enter only while it may run.
  Timer1->stop();
  connect(dsp, &TDataSource::estadoMudou, this, [this] { SeguirEstadoAlterar(); });
  SeguirEstadoAlterar();
  p->AfterCancel = [this](TDataSet&) {
    CodPedAtu = 0;
    dspDataChange();
  };
  CodPedAtu = 0;
  dspDataChange();
}

tcadTraPro::~tcadTraPro() = default;

// The transfer's own header controls join the template's panel; the
// customer, seller, commission and discount have no place here.
void tcadTraPro::MontarCabecalho() {
  for (QWidget* w : std::initializer_list<QWidget*>{eCodCli, eCli, eCodVen, eVen, DBEdit3, lPorCom})
    w->setVisible(false);
  for (const char* nome : {"lCodCli", "lCodVen", "lPorDes", "ePorDes"})
    if (auto* w = findChild<QWidget*>(QLatin1String(nome))) w->setVisible(false);
  lCat->setText(QStringLiteral("Cat.:"));
  lCat->setGeometry(10, 120, 94, 22);
  eCodCat->setGeometry(110, 120, 80, 22);
  eCat->setGeometry(194, 120, 220, 22);
  if (auto* l = findChild<QLabel*>(QStringLiteral("lObs"))) l->setGeometry(10, 148, 94, 22);
  eObs->setGeometry(110, 148, 665, 22);
  eDat->setInputMask(QStringLiteral("99/99/9999;_"));
  QFrame molde;
  Ui::cabecalhoTraPro ui;
  ui.setupUi(&molde);
  eCodEtaDes = ui.eCodEtaDes, eCodCelOri = ui.eCodCelOri, eCodPedPro = ui.eCodPedPro, eCodCelDes = ui.eCodCelDes;
  eCodPedSai = ui.eCodPedSai, ePraTer = ui.ePraTer, ePriPro = ui.ePriPro, eNumPedCli = ui.eNumPedCli;
  eEtaDes = ui.eEtaDes, eCelOri = ui.eCelOri, eCelDes = ui.eCelDes, eSta = ui.eSta, eSitDes = ui.eSitDes;
  for (QWidget* w : molde.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    const QRect onde = w->geometry();
    w->setParent(pDad);
    w->setGeometry(onde);
    w->setVisible(true);
  }
  for (QLabel* l : molde.findChildren<QLabel*>()) l->setBuddy(nullptr);
  for (QLabel* l : pDad->findChildren<QLabel*>())
    if (const QString foco = l->property("FocusControl").toString(); !foco.isEmpty() && !l->buddy())
      l->setBuddy(pDad->findChild<QWidget*>(foco));
  for (TDBEdit* e : {eCodEtaDes, eCodCelOri, eCodPedPro, eCodCelDes, eCodPedSai, ePraTer, ePriPro, eNumPedCli}) {
    e->SetDataField(e->property("DataField").toString());
    e->SetDataSource(dsp);
  }
  ePraTer->setInputMask(QStringLiteral("99/99/9999;_"));
}

// "Exibir > Lista": the transfers as a grid in place of the header panel.
void tcadTraPro::MontarLista() {
  DBGrid1 = new TDBGrid(this);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->SetReadOnly(true);
  for (const auto& f : p->Fields()) f->Visible = false;
  for (const ColunaLista& c : kColunasLista)
    if (TField* f = p->FindField(QString::fromLatin1(c.campo))) {
      f->Visible = true;
      f->DisplayLabel = QString::fromUtf8(c.titulo);
    }
  DBGrid1->SetDataSource(dsp);
  if (auto* caixa = qobject_cast<QBoxLayout*>(sbDad->parentWidget()->layout()))
    caixa->insertWidget(caixa->indexOf(sbDad) + 1, DBGrid1, 1);
  Lista1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  AoClicar(Lista1, [this] {
    // Qt has already flipped the check mark; the switch flips it itself.
    Lista1->setChecked(!Lista1->isChecked());
    AlternarExibicaoLista(false, Lista1, DBGrid1, sbDad);
  });
  AlternarExibicaoLista(true, Lista1, DBGrid1, sbDad);
}

// The current row's photo carries its file name as hint; a double click
// opens the product's photo viewer on it.
void tcadTraPro::LigarFoto() {
  connect(sgIte, &QTableWidget::currentCellChanged, this, [this](int linha) { Image1->setToolTip(ArquivoFoto(linha)); });
  Image1->installEventFilter(this);
}

QString tcadTraPro::ArquivoFoto(int linha) const {
  const QString ref = linha >= 0 ? Celula(sgIte, linha, 3).trimmed() : QString();
  if (ref.isEmpty()) return {};
  const QString arquivo = ResolverCaminho(PastaImagens + QStringLiteral("/") + ref + QStringLiteral("_a.jpg"));
  return QFile::exists(arquivo) ? arquivo : QString();
}

bool tcadTraPro::eventFilter(QObject* alvo, QEvent* evento) {
  if (alvo == Image1 && evento->type() == QEvent::MouseButtonDblClick) {
    const QString arquivo = ArquivoFoto(sgIte->currentRow());
    QPointer<trelvisfot> visor;
    if (!arquivo.isEmpty() && CriarFormulario(visor)) {
      visor->CarregarFoto(arquivo);
      visor->ShowModal();
      delete visor.data();
    }
    return true;
  }
  return TcadDocumento::eventFilter(alvo, evento);
}

void tcadTraPro::CriarComandos() {
  Pedido1->setText(QStringLiteral("Transferência"));
  ConcluirOrdem1 = Movimento1->addAction(QStringLiteral("Concluir Ordem de Produção"));
  ConcluirOrdem1->setObjectName(QStringLiteral("ConcluirOrdem1"));
  ConcluirOrdem1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  EstornarConclusao1 = Movimento1->addAction(QStringLiteral("Estornar Conclusão"));
  EstornarConclusao1->setObjectName(QStringLiteral("EstornarConclusao1"));
  AlterarValorTodos1 = Movimento1->addAction(QStringLiteral("Alterar Valor Unitário de Todos os Itens"));
  AlterarValorTodos1->setObjectName(QStringLiteral("AlterarValorTodos1"));
  AlterarValorTodos1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  for (QAction* a : {ConcluirOrdem1, AlterarValorTodos1}) a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addActions({ConcluirOrdem1, AlterarValorTodos1});
  // The goods labels only where the label form exists in this program.
  if (EtiquetasMercadoriasDisponiveis()) {
    auto* relatorios = findChild<QMenu*>(QStringLiteral("relatorios"));
    EtiquetaMercadoria1 = (relatorios ? relatorios : Imprimir1)->addAction(QStringLiteral("Etiqueta de Mercadoria"));
    EtiquetaMercadoria1->setObjectName(QStringLiteral("EtiquetadeMercadoria1"));
    connect(EtiquetaMercadoria1, &QAction::triggered, this, [this] {
      if (const int cod = CodigoAtual()) MostrarEtiquetasMercadorias(LinhasEtiquetaTransferencia(cod));
    });
  }
  connect(ConcluirOrdem1, &QAction::triggered, this, [this] { ConcluirOrdemClick(); });
  connect(EstornarConclusao1, &QAction::triggered, this, [this] { EstornarConclusaoClick(); });
  connect(AlterarValorTodos1, &QAction::triggered, this, [this] { AlterarValorTodosClick(); });
}

// Widths in "M" widths plus 4 pixels; value columns only with VisValIte,
// cost columns only with MudValCus of the sales area, size and colour by
// the company's switches.  A smaller font where costs or colours widen the grid.
void tcadTraPro::AjustarGrade() {
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  const bool valores = Direito("VisValIte");
  const bool custo = Direito("MudValCus", true);
  QFont fonte = sgIte->font();
  if (custo || empresa.CadMer_Padrao) {
    fonte.setPointSize(8);
    fonte.setBold(false);
  }
  const int m = QFontMetrics(fonte).horizontalAdvance(QLatin1Char('M'));
  for (QTableWidget* g : {sgIte, sgTot}) {
    g->setFont(fonte);
    g->verticalHeader()->setDefaultSectionSize(QFontMetrics(fonte).height() + 4);
    for (const LarguraTransferencia& c : kLargurasTransferencia) g->setColumnWidth(c.coluna, c.largura * m + 4);
    g->setColumnHidden(7, !valores);
    g->setColumnHidden(8, !valores);
    g->setColumnHidden(10, !custo);
    g->setColumnHidden(11, !custo);
    g->setColumnHidden(15, !empresa.CadMer_Tamanho);
    g->setColumnHidden(16, !empresa.CadMer_Padrao);
    g->setColumnHidden(17, !empresa.CadMer_Padrao);
  }
  sgTot->setFixedHeight(QFontMetrics(fonte).height() + 4 + 12);
}

// The post: the origin checked first; the proposed order number confirmed
// under the numbering lock in the transaction that writes the row.
void tcadTraPro::LigarGravacao() {
  p->BeforePost = [](TDataSet& ds) {
    const TField* sit = ds.FieldByName(QStringLiteral("SitDes"));
    const TField* ori = ds.FieldByName(QStringLiteral("CodCelOri"));
    const auto recusa = RecusaDaOrigem(sit->IsNull() ? std::nullopt : std::optional<int>(sit->AsInteger()),
                                       !ori->IsNull() && !ori->AsString().trimmed().isEmpty());
    if (recusa) throw RecusaNaTransacao(recusa->titulo, recusa->texto);
  };
  EscritaEmTransacao escrita;
  escrita.escrever = [this](TDataSet& ds) {
    if (ds.State() != TDataSetState::dsInsert) return;
    TField* numero = ds.FieldByName(QStringLiteral("CodPedPro"));
    if (numero->IsNull()) return;
    const int confirmado = NumeroOrdemConfirmado(numero->AsInteger(), numeroProposto_);
    if (confirmado != numero->AsInteger()) numero->SetAsInteger(confirmado);
  };
  GravarEmTransacao(*p, escrita);
}

void tcadTraPro::SeguirEstadoAlterar() {
  for (QAction* a : findChildren<QAction*>()) {
    if (a->objectName().compare(QLatin1String("Alterar1"), Qt::CaseInsensitive) != 0) continue;
    const bool livre = !p->Editando();
    a->setEnabled(livre);
    a->setShortcuts(livre ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}
                          : QList<QKeySequence>{});
  }
}

void tcadTraPro::EscolherOperacao() {
  if (!p->Editando()) return;
  const TField* operacao = p->FieldByName(QStringLiteral("CodEtaDes"));
  if (operacao->IsNull()) return;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select tip, codcencus from opepro where cod = $1"), {operacao->AsInteger()});
  if (r.Linhas() == 0) return;
  TField* sitDes = p->FieldByName(QStringLiteral("SitDes"));
  TField* celDes = p->FieldByName(QStringLiteral("CodCelDes"));
  if (TextoEm(r, 0, 0).isEmpty()) sitDes->Clear(); else sitDes->SetAsInteger(InteiroEm(r, 0, 0));
  if (TextoEm(r, 0, 1).isEmpty()) celDes->Clear(); else celDes->SetAsInteger(InteiroEm(r, 0, 1));
}

int tcadTraPro::CampoInteiro(const char* campo) const {
  const TField* f = p->FindField(QString::fromLatin1(campo));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

void tcadTraPro::MostrarNomesCabecalho() {
  if (!eEtaDes) return;   // still being built
  eEtaDes->setText(NomeDoCodigo("CodEtaDes", QStringLiteral("opepro"), QStringLiteral("opepro")));
  eCelOri->setText(NomeDoCodigo("CodCelOri", QStringLiteral("cencus"), QStringLiteral("cencus")));
  eCelDes->setText(NomeDoCodigo("CodCelDes", QStringLiteral("cencus"), QStringLiteral("cencus")));
  const auto valor = [this](const char* campo) {
    const TField* f = p->FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? std::optional<int>(f->AsInteger()) : std::nullopt;
  };
  eSta->setText(TextoStatusTransferencia(valor("Sta")));
  eSitDes->setText(TextoSituacaoDestino(valor("SitDes")));
}

void tcadTraPro::FormShow() {
  TcadDocumento::FormShow();
  MostrarNomesCabecalho();
}

// Header events.

void tcadTraPro::pBeforeInsert() {
  TcadDocumento::pBeforeInsert();
  numeroProposto_ = PropostaNumeroOrdem();
}

void tcadTraPro::pAfterInsert() {
  p->FieldByName(QStringLiteral("Sta"))->SetAsInteger(kStaAberta);
  p->FieldByName(QStringLiteral("Dat"))->SetAsDate(Relogio::Hoje());
  if (CategoriaAtual != 0) p->FieldByName(QStringLiteral("CodCat"))->SetAsInteger(CategoriaAtual);
  if (numeroProposto_) p->FieldByName(QStringLiteral("CodPedPro"))->SetAsInteger(*numeroProposto_);
  CodPedAtu = -1;
  dspDataChange();
  MostrarNomesCabecalho();
  eDat->setFocus();
}

void tcadTraPro::pBeforeEdit() {
  const int cod = CodigoAtual();
  if (cod && !PodeExecutar(cod, AcaoTransferencia::EditarCabecalho)) throw tMeuErro(QStringLiteral("SemMensagem"));
  TcadDocumento::pBeforeEdit();
}

void tcadTraPro::pBeforeDelete() {
  const int cod = CodigoAtual();
  EncerrarExclusaoDoServico(cod && ExcluirTransferenciaProducao(cod), [this] {
    p->Refresh();
    Recarregar();
  });
}

void tcadTraPro::Recarregar(int linha) {
  vAtuSgIte = true;
  CodPedAtu = 0;
  dspDataChange();
  if (linha >= 0 && sgIte->rowCount() > 0) sgIte->setCurrentCell(std::min(linha, sgIte->rowCount() - 1), 3);
  MostrarNomesCabecalho();
}

// Items.

void tcadTraPro::BitBtn1Click() {
  if (!p->Active()) return;
  if (p->Editando()) p->Post();
  const int cod = CodigoAtual();
  if (!cod || !PodeExecutar(cod, AcaoTransferencia::InserirItem)) return;
  sgIte->setFocus();
  NumTab.clear();
  PorRea = Decimal();
  if (Direito("SolNumTab") && SolTab() != 1) return;
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  PrepararDialogoItem(*d, false);
  for (QWidget* w : std::initializer_list<QWidget*>{d->ePorCom, d->lPorCom, d->eValCus, d->lValCus})
    w->setVisible(false);
  d->pNumLot->setVisible(Direito("VisNumLot"));
  d->pValVen->setVisible(Direito("VisValIte"));
  d->lVal->setText(QStringLiteral("Valor:"));
  d->TipMov = kArea;
  d->vCodOpePro = QString::number(CampoInteiro("CodEtaDes"));
  d->eCodMer->Latencia = vLatLei;
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    d->mDesIte->clear();
    d->NumTab = NumTab;
    d->PorRea = PorRea;
    if (d->ShowModal() != mrOk) break;
    const std::vector<ItemDocumento> lidos = ItensDoDialogo(*d);
    std::vector<int> produtos;
    for (const ItemDocumento& i : lidos) produtos.push_back(i.CodMer);
    const std::vector<int> fora = ForaDoCorte(cod, produtos);
    std::vector<QuantidadeTransferencia> itens;
    for (const ItemDocumento& i : lidos) {
      if (std::find(fora.begin(), fora.end(), i.CodMer) != fora.end()) {
        ExibirMensagem(QStringLiteral("Erro ao inserir mercadoria"), QStringLiteral("Mercadoria não consta no corte"), 1, 1);
        continue;
      }
      itens.push_back({i.CodMer, i.Quantidade});
    }
    if (itens.empty()) continue;
    const int ultimo = InserirItensTransferencia(cod, itens, ConverterMoeda(d->eVal->text()), d->mDesIte->toPlainText(),
                                                 d->eNumLot->text().trimmed());
    if (!ultimo) continue;
    Recarregar();
    if (const int linha = LinhaDoItem(ultimo); linha >= 0) sgIte->setCurrentCell(linha, 3);
  }
  delete d.data();
  SomarItems();
}

void tcadTraPro::SpeedButton3Click() {
  if (!p->Active()) return;
  const int cod = CodigoAtual();
  const int linha = sgIte->currentRow();
  if (!cod || !PodeExecutar(cod, AcaoTransferencia::AlterarItem) || sgIte->rowCount() == 0 || linha < 0) return;
  const int codItem = Celula(sgIte, linha, 0).toInt();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(qua, 0), coalesce(obs, '') from itetra where cod = $1 and codtra = $2"),
      {codItem, cod});
  if (r.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos"), 1, 1);
    return;
  }
  // The payment of the destination cell is told before the dialog opens, whose value it locks.
  const auto pagamento = PagamentoDaCelula(CampoInteiro("CodPedPro"), CampoInteiro("CodCelDes"));
  if (pagamento) ExibirMensagem(QStringLiteral("Atenção!"), TextoPagamentoAlteracaoItem(*pagamento), 3, 1);
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  PrepararDialogoItem(*d, true);
  d->TipMov = kArea;
  d->Alterando = true;
  d->vPag = pagamento.has_value();
  if (pagamento) d->vMudValUni = false;
  d->eCodMer->Latencia = vLatLei;
  d->eQua->setText(FormatarValorItem(vForQua, DecimalEm(r, 0, 0)).remove(SeparadorMilharAtual()).trimmed());
  // The reference first: it lays out the dialog's grid the colour and size then choose in.
  d->eCodMer->setText(Celula(sgIte, linha, 3));
  // Colour and size only where the company uses them: the dialog has no size grid otherwise.
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  if (empresa.CadMer_Padrao) d->eCodPad->setText(Celula(sgIte, linha, 16));
  if (empresa.CadMer_Tamanho) d->eTam->setText(Celula(sgIte, linha, 15));
  d->eVal->setText(Celula(sgIte, linha, 7).remove(SeparadorMilharAtual()).trimmed());
  d->mDesIte->setPlainText(TextoEm(r, 0, 1));
  if (d->ShowModal() == mrOk) {
    const Decimal qua = ConverterMoeda(d->eQua->text());
    const std::optional<Decimal> valor =
        pagamento ? std::nullopt : std::optional<Decimal>(ConverterMoeda(d->eVal->text()));
    if (AlterarItemTransferencia(cod, codItem, qua, d->mDesIte->toPlainText(), valor)) Recarregar(linha);
  }
  delete d.data();
  SomarItems();
}

void tcadTraPro::SpeedButton1Click() {
  if (!p->Active()) return;
  const int cod = CodigoAtual();
  const int linha = sgIte->currentRow();
  if (!cod || !PodeExecutar(cod, AcaoTransferencia::ExcluirItem) || sgIte->rowCount() == 0 || linha < 0) return;
  if (ExibirMensagem(QStringLiteral("Excluindo Item"), QStringLiteral("Deseja excluir o item selecionado?"), 2, 3) != 1)
    return;
  if (ExcluirItemTransferencia(cod, Celula(sgIte, linha, 0).toInt())) Recarregar(linha);
  SomarItems();
}

// The whole order.

void tcadTraPro::ConcluirOrdemClick() {
  const int ordem = CampoInteiro("CodPedPro");
  if (!CodigoAtual() || !ordem) return;
  if (ExibirMensagem(QStringLiteral("Concluindo Ordem de Produção"), QStringLiteral("Confirma conclusão"), 2, 3) != 1)
    return;
  ConcluirOrdemProducao(ordem);
  p->Refresh();
  Recarregar();
}

void tcadTraPro::EstornarConclusaoClick() {
  const int ordem = CampoInteiro("CodPedPro");
  if (!CodigoAtual() || !ordem) return;
  if (ExibirMensagem(QStringLiteral("Estornando conclusão da Ordem de Produção"), QStringLiteral("Confirma estorno"), 2,
                     3) != 1)
    return;
  EstornarConclusaoOrdem(ordem);
  p->Refresh();
  Recarregar();
}

void tcadTraPro::AlterarValorTodosClick() {
  const int cod = CodigoAtual();
  if (!cod) return;
  if (const auto pagamento = PagamentoDaCelula(CampoInteiro("CodPedPro"), CampoInteiro("CodCelDes"))) {
    ExibirMensagem(QStringLiteral("Atenção!"), TextoPagamentoValores(*pagamento), 3, 1);
    return;
  }
  if (!PodeExecutar(cod, AcaoTransferencia::AlterarValores)) return;
  int resposta = 0;
  QString texto;
  PerguntarValor(QStringLiteral("Novo Valor"), QStringLiteral("Valor"), QStringLiteral("0"), 2, resposta, texto);
  if (resposta != mrOk) return;
  const std::optional<Decimal> valor = LerValorUnitario(texto);
  if (!valor) {
    ExibirMensagem(QStringLiteral("Erro de Dados"), QStringLiteral("Valor inválido"), 1, 1);
    return;
  }
  if (AlterarValorTodosItens(cod, *valor)) Recarregar(sgIte->currentRow());
}
