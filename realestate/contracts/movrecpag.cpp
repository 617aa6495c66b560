#include "realestate/contracts/movrecpag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <memory>

#include "business/estorno_pagamento.h"
#include "business/estorno_recebimento.h"
#include "business/pagar_contas.h"
#include "business/receber_contas.h"
#include "business/recebimento.h"
#include "business/recibos.h"
#include "business/sql_meu.h"
#include "finance/receivables/eventos_financeiros.h"
#include "finance/receivables/movinsevefin.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/ordem_colunas.h"
#include "realestate/contracts/grade_marcada.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_movrecpag.h"

namespace {

constexpr int kLocacaoMovimento = 4;

QString DataMovimentoTexto(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QStringList TextosLado(const LadoParcela& l) {
  if (l.cod == 0) return QStringList(9, QString());
  return {QString::number(l.cod),       l.numPar,
          DataMovimentoTexto(l.datVen), TextoValorGrade(l.vlrPar),
          TextoValorGrade(l.vlrDif),    TextoValorGrade(l.vlrPag),
          DataMovimentoTexto(l.datPag), l.paga ? QStringLiteral("Sim") : QStringLiteral("Não"),
          l.obs};
}

}  // namespace

TmovRecPag::TmovRecPag(QWidget* dono) : TForm(dono) {
  Ui::TmovRecPag ui;
  ui.setupUi(this);
  cbTipBus = ui.cbTipBus, eCod = ui.eCod, eDes = ui.eDes, cbLisTod = ui.cbLisTod, bLoc = ui.bLoc;
  eTotGer = ui.eTotGer, eTotSel = ui.eTotSel, eTotRep = ui.eTotRep, eTotSelRep = ui.eTotSelRep;
  DBGrid4 = ui.DBGrid4, dgParRec = ui.dgParRec, DBGParPag = ui.DBGParPag, gEveRec = ui.gEveRec, gEvePag = ui.gEvePag;
  bRec = ui.bRec, bRep = ui.bRep, bRecRec = ui.bRecRec, bRecPag = ui.bRecPag, bBol = ui.bBol, bEst = ui.bEst;
  bInsEveRec = ui.bInsEveRec, bExcEveRec = ui.bExcEveRec, bInsEvePag = ui.bInsEvePag, bExcEvePag = ui.bExcEvePag;
  rbEstRec = ui.rbEstRec, rbEstPag = ui.rbEstPag;

  tMovEveFinRec = PrepararEventos(QStringLiteral("tMovEveFinRec"), 5);
  tMovEveFinPag = PrepararEventos(QStringLiteral("tMovEveFinPag"), 6);
  for (auto [grade, eventos] : {std::pair{gEveRec, tMovEveFinRec}, std::pair{gEvePag, tMovEveFinPag}}) {
    auto* fonte = new TDataSource(this);
    fonte->SetDataSet(eventos);
    grade->SetDataSource(fonte);
  }
  DBGrid4->setColumnCount(6);
  DBGrid4->setHorizontalHeaderLabels({QStringLiteral("Contrato"), QStringLiteral("Documento"),
                                      QStringLiteral("Fornecedor"), QStringLiteral("Imóvel"), QStringLiteral("Cliente"),
                                      QStringLiteral("Fiador")});
  DBGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DBGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
  const QStringList lado = {QStringLiteral("Código"),      QStringLiteral("Parcela"),   QStringLiteral("Vencimento"),
                            QStringLiteral("Valor"),       QStringLiteral("Diferença"), QStringLiteral("Vlr Recebido"),
                            QStringLiteral("Recebimento"), QStringLiteral("Paga"),      QStringLiteral("Obs")};
  PrepararGradeMarcada(dgParRec, lado, [this](int linha) { InverterSelecao(linha); });
  QStringList repasse = lado;
  repasse[5] = QStringLiteral("Vlr Pago");
  repasse[6] = QStringLiteral("Pagamento");
  PrepararGradeMarcada(DBGParPag, repasse.mid(0, 8), [this](int linha) { InverterSelecao(linha); });

  connect(eCod, &QLineEdit::returnPressed, this, [this] { Buscar(); });
  connect(bLoc, &QPushButton::clicked, this, [this] { Buscar(); });
  connect(cbTipBus, &QComboBox::currentIndexChanged, this, [this] {
    if (!eCod->text().trimmed().isEmpty()) Buscar();
  });
  connect(DBGrid4, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior) {
    if (linha != anterior) PreencherDataSet();
  });
  // The two lists are one: the row of one is the row of the other.
  for (QTableWidget* g : {dgParRec, DBGParPag})
    connect(g, &QTableWidget::currentCellChanged, this, [this, g](int linha, int coluna, int anterior) {
      QTableWidget* outra = g == dgParRec ? DBGParPag : dgParRec;
      if (linha >= 0 && outra->currentRow() != linha) outra->setCurrentCell(linha, qMax(coluna, 0));
      if (linha != anterior) MostrarEventos();
    });
  connect(bRec, &QPushButton::clicked, this, [this] { ReceberClick(); });
  connect(bRep, &QPushButton::clicked, this, [this] { RepassarClick(); });
  connect(bRecRec, &QPushButton::clicked, this, [this] { ReciboClick(true); });
  connect(bRecPag, &QPushButton::clicked, this, [this] { ReciboClick(false); });
  connect(bBol, &QPushButton::clicked, this, [this] { BoletoClick(); });
  connect(bEst, &QPushButton::clicked, this, [this] { EstornarClick(); });
  connect(bInsEveRec, &QPushButton::clicked, this, [this] { InserirEventoClick(true); });
  connect(bInsEvePag, &QPushButton::clicked, this, [this] { InserirEventoClick(false); });
  connect(bExcEveRec, &QPushButton::clicked, this, [this] { ExcluirEventoClick(true); });
  connect(bExcEvePag, &QPushButton::clicked, this, [this] { ExcluirEventoClick(false); });
  // The code's keys are its own (Enter searches, F3 opens the look-up of
  // the kind chosen, a letter is typed); elsewhere the keys work as on every
  // form.
  KeyPreview = true;
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    if (ControleAtivo(f) != eCod) TratarTeclasFormulario(f, tecla, estado);
  };
  OnKeyPress = [this](TForm& f, QChar& tecla) {
    if (ControleAtivo(f) != eCod) AnularEnter(f, tecla);
  };
  eCod->installEventFilter(this);
  eDes->installEventFilter(this);
  DeixarTeclaAoControle(eDes, Qt::Key_F3);
  OnShow = [this](TForm&) {
    const int tipo = cbTipBus->findText(TipPesq);
    if (tipo >= 0) {
      const QSignalBlocker calado(cbTipBus);
      cbTipBus->setCurrentIndex(tipo);
    }
    if (!eCod->text().trimmed().isEmpty()) Buscar();
  };
  PrepararFormulario(*this);
  setWindowState(windowState() | Qt::WindowMaximized);
}

// The events of one side of the current instalment, their kind named.  An
// event of a paid instalment is not changed; an event changed makes the
// instalment's value the sum of its events.
Consulta* TmovRecPag::PrepararEventos(const QString& nome, int tipMov) {
  auto* q = new Consulta(this);
  q->setObjectName(nome);
  q->SQL = {QStringLiteral("select cod, codmov, tipmov, codevefin, valeve, moteve from movevefin "
                           "where codmov = :parcela and tipmov = %1 order by cod")
                .arg(tipMov)};
  q->AdicionarCampoCalculado(QStringLiteral("eve"), TFieldType::ftString, 40);
  q->OnCalcFields = [](TDataSet& ds) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select trim(eve) from evefin where cod = $1"),
                                      {ds.FieldByName(QStringLiteral("codevefin"))->AsInteger()});
    ds.FieldByName(QStringLiteral("eve"))->SetAsString(r.Linhas() ? TextoEm(r, 0, 0) : QString());
  };
  // The event's name, a calculated field, sits beside its code.
  const QStringList visiveis = {QStringLiteral("codevefin"), QStringLiteral("eve"), QStringLiteral("valeve"),
                                QStringLiteral("moteve")};
  OrdenarColunasConjunto(*q, visiveis);
  q->AfterOpen = [visiveis](TDataSet& ds) {
    const QStringList titulos = {QStringLiteral("Evento"), QStringLiteral("Nome do Evento"), QStringLiteral("Valor"),
                                 QStringLiteral("Motivo")};
    for (const auto& f : ds.Fields()) {
      const int i = visiveis.indexOf(f->FieldName().toLower());
      f->Visible = i >= 0;
      f->ReadOnly = i < 2;
      if (i >= 0) f->DisplayLabel = titulos.at(i);
      if (i == 2) f->DisplayFormat = QStringLiteral("#,##0.00");
    }
  };
  const auto recusarSePaga = [tipMov](TDataSet& ds) {
    if (!ParcelaPagaMovimento(tipMov, ds.FieldByName(QStringLiteral("codmov"))->AsInteger())) return;
    ExibirMensagem(QStringLiteral("Não pode alterar"), QStringLiteral("Conta já paga"), 4, 1);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  };
  q->BeforeEdit = recusarSePaga;
  q->BeforePost = recusarSePaga;
  q->BeforeDelete = recusarSePaga;
  q->AfterPost = [this, tipMov](TDataSet& ds) {
    if (Corrige) return;
    const long long parcela = ds.FieldByName(QStringLiteral("codmov"))->AsInteger();
    RecalcularValorParcela(tipMov, parcela);
    // The list is read again once the post has ended.
    QMetaObject::invokeMethod(
        this, [this, parcela] {
          PreencherDataSet();
          MostrarParcelas(parcela);
        },
        Qt::QueuedConnection);
  };
  return q;
}

// F3 on the code: the lookup of the kind chosen, on a code field of its
// own name, whose answer becomes the code searched.
bool TmovRecPag::eventFilter(QObject* alvo, QEvent* e) {
  if ((alvo == eCod || alvo == eDes) && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3) {
    static const char* const nomes[] = {"eCodDesImo", "eCodCli", "eCodFor"};
    QLineEdit auxiliar(this);
    auxiliar.setObjectName(QLatin1String(nomes[qBound(0, cbTipBus->currentIndex(), 2)]));
    auxiliar.hide();
    AbrirAuxiliarCampo(&auxiliar);
    if (VerificarInteiro(auxiliar.text().trimmed())) {
      eCod->setText(auxiliar.text().trimmed());
      Buscar();
    }
    return true;
  }
  return TForm::eventFilter(alvo, e);
}

void TmovRecPag::Buscar() {
  const QString texto = eCod->text().trimmed();
  if (!VerificarInteiro(texto)) {
    ExibirMensagem(QStringLiteral("Necessário Informar algum Código"),
                   QStringLiteral("Código Imóvel - Código Cliente - Código Fornecedor"), 1, 1);
    eCod->setFocus();
    return;
  }
  const int codigo = ConverterInteiro(texto);
  const auto tipo = static_cast<BuscaMovimento>(qBound(0, cbTipBus->currentIndex(), 2));
  static const char* const nomes[] = {"select trim(desimo) from imovel where cod = $1",
                                      "select trim(fan) from cliente where cod = $1",
                                      "select trim(fan) from forneced where cod = $1"};
  const ResultadoPg r = ExecutarMeu(QLatin1String(nomes[int(tipo)]), {codigo});
  eDes->setText(r.Linhas() ? TextoEm(r, 0, 0) : QStringLiteral("não encontrado"));
  contratos_ = BuscarContratosMovimento(tipo, codigo, cbLisTod->isChecked());
  const QSignalBlocker calado(DBGrid4);
  DBGrid4->setRowCount(0);
  for (const ContratoMovimento& c : contratos_) {
    const int linha = DBGrid4->rowCount();
    DBGrid4->insertRow(linha);
    const QStringList textos = {QString::number(c.cod), TextoTipoContrato(c.tipCon), c.fanFor, c.desImo, c.fanCli,
                                c.fanFia};
    for (int i = 0; i < textos.size(); ++i) DBGrid4->setItem(linha, i, new QTableWidgetItem(textos.at(i)));
  }
  if (DBGrid4->rowCount()) DBGrid4->setCurrentCell(0, 0);
  PreencherDataSet();
  dgParRec->setFocus();
}

const ContratoMovimento* TmovRecPag::ContratoAtual() const {
  const int linha = DBGrid4->currentRow();
  return linha >= 0 && linha < contratos_.size() ? &contratos_.at(linha) : nullptr;
}

const ParcelaMovimento* TmovRecPag::ParcelaAtual() const {
  const int linha = dgParRec->currentRow();
  return linha >= 0 && linha < movimento_.parcelas.size() ? &movimento_.parcelas.at(linha) : nullptr;
}

// The list of the current contract row; a rental's open instalments
// without events are offered their automatic events (from the second fill
// on), after which the list is read again.
void TmovRecPag::PreencherDataSet() {
  const ContratoMovimento* c = ContratoAtual();
  movimento_ = c ? LerMovimentoContrato(c->cod, c->codFor, Relogio::Hoje()) : MovimentoContrato{};
  if (c && c->tipCon == kLocacaoMovimento && eventosAbertos_) {
    bool gravou = false;
    for (const ParcelaMovimento& p : movimento_.parcelas)
      if (!p.rec.paga) gravou |= ValidarEventos(p, true);
    for (const ParcelaMovimento& p : movimento_.parcelas)
      if (p.pag.cod && !p.pag.paga) gravou |= ValidarEventos(p, false);
    if (gravou) movimento_ = LerMovimentoContrato(c->cod, c->codFor, Relogio::Hoje());
  }
  eventosAbertos_ = true;
  Corrige = false;
  MostrarParcelas(0);
}

void TmovRecPag::MostrarParcelas(long long voltarPara) {
  selRec_ = selRep_ = Decimal();
  eTotSel->clear();
  eTotSelRep->clear();
  const QSignalBlocker calado1(dgParRec), calado2(DBGParPag);
  dgParRec->setRowCount(0);
  DBGParPag->setRowCount(0);
  int atual = -1;
  for (int i = 0; i < movimento_.parcelas.size(); ++i) {
    const ParcelaMovimento& p = movimento_.parcelas.at(i);
    AdicionarLinhaMarcada(dgParRec, TextosLado(p.rec), {4, 5, 6});
    AdicionarLinhaMarcada(DBGParPag, TextosLado(p.pag).mid(0, 8), {4, 5, 6});
    if (voltarPara ? (p.rec.cod == voltarPara || p.pag.cod == voltarPara) : (atual < 0 && !p.rec.paga)) atual = i;
  }
  if (atual < 0 && dgParRec->rowCount()) atual = 0;
  if (atual >= 0) {
    dgParRec->setCurrentCell(atual, 1);
    DBGParPag->setCurrentCell(atual, 1);
  }
  eTotGer->setText(FormatoN(movimento_.totRec.ParaDouble()));
  eTotRep->setText(FormatoN(movimento_.totRep.ParaDouble()));
  MostrarEventos();
}

// The events of the current instalment; a paid side's events are read-only.
void TmovRecPag::MostrarEventos() {
  const ParcelaMovimento* p = ParcelaAtual();
  for (auto [eventos, cod] : {std::pair{tMovEveFinRec, p ? p->rec.cod : 0}, std::pair{tMovEveFinPag, p ? p->pag.cod : 0}}) {
    eventos->Close();
    eventos->SetParam(QStringLiteral("parcela"), cod);
    eventos->Open();
  }
  const bool recAberta = p && !p->rec.paga, pagAberta = p && p->pag.cod && !p->pag.paga;
  gEveRec->SetReadOnly(!recAberta);
  gEvePag->SetReadOnly(!pagAberta);
  bInsEveRec->setEnabled(recAberta);
  bExcEveRec->setEnabled(recAberta);
  bInsEvePag->setEnabled(pagAberta);
  bExcEvePag->setEnabled(pagAberta);
}

bool TmovRecPag::ValidarEventos(const ParcelaMovimento& p, bool ProRec) {
  const ContratoMovimento* c = ContratoAtual();
  const long long cod = ProRec ? p.rec.cod : p.pag.cod;
  if (!c || ParcelaTemEvento(ProRec ? 5 : 6, cod)) return false;
  const QString pergunta = ProRec
      ? QStringLiteral("Deseja que o sistema insira o evento de Aluguél Automático")
      : QStringLiteral("Deseja que o sistema insira o evento de Aluguél e taxa de Administração Automático");
  if (ExibirMensagem(QStringLiteral("Parcela Sem Evento"), pergunta, 2, 2) != 1) return false;
  Corrige = true;
  const EventosRepasse e = ProRec ? EventosRepasse{p.rec.vlrPar, Decimal()}
                                  : CalcularEventosRepasse(c->taxAdm, p.rec.vlrPar, p.pag.vlrPar);
  return GravarEventosAutomaticos(ProRec ? 5 : 6, cod, e);
}

void TmovRecPag::SomarSelecao(const ParcelaMovimento& p, int sinal) {
  if (!p.rec.paga) selRec_ += p.rec.vlrPag * Decimal(sinal);
  if (p.pag.cod && !p.pag.paga) selRep_ += p.pag.vlrPag * Decimal(sinal);
  eTotSel->setText(FormatoN(selRec_.ParaDouble(), 10));
  eTotSelRep->setText(FormatoN(selRep_.ParaDouble(), 10));
}

void TmovRecPag::InverterSelecao(int linha) {
  ParcelaMovimento& p = movimento_.parcelas[linha];
  p.sel = !p.sel;
  MarcarLinhaGrade(dgParRec, linha, p.sel);
  MarcarLinhaGrade(DBGParPag, linha, p.sel);
  SomarSelecao(p, p.sel ? 1 : -1);
}

// The ticked instalments of a side ("cod|cod|"), the open ones only when
// abertas; none ticked: the current one.
QString TmovRecPag::CodigosSelecionados(bool receber, bool abertas) const {
  QString codigos;
  const auto incluir = [&](const ParcelaMovimento& p) {
    const LadoParcela& l = receber ? p.rec : p.pag;
    if (l.cod && !(abertas && l.paga)) codigos += QString::number(l.cod) + u'|';
  };
  for (const ParcelaMovimento& p : movimento_.parcelas)
    if (p.sel) incluir(p);
  if (codigos.isEmpty() && ParcelaAtual() && std::none_of(movimento_.parcelas.cbegin(), movimento_.parcelas.cend(),
                                                          [](const ParcelaMovimento& p) { return p.sel; }))
    incluir(*ParcelaAtual());
  return codigos;
}

void TmovRecPag::ReceberClick() {
  if (!VerificarPermissao(QStringLiteral("pag"), QStringLiteral("cadrec"), QStringLiteral("Não pode receber"))) return;
  if (movimento_.parcelas.isEmpty()) return;
  const bool algum = std::any_of(movimento_.parcelas.cbegin(), movimento_.parcelas.cend(),
                                 [](const ParcelaMovimento& p) { return p.sel; });
  if (!algum && ParcelaAtual() && ParcelaAtual()->rec.paga) {
    ExibirMensagem(QStringLiteral("Erro ao Receber"), QStringLiteral("Selecione uma Conta não Recebida"), 1, 1);
    return;
  }
  const QString contas = CodigosSelecionados(true, true);
  if (contas.isEmpty()) {
    ExibirMensagem(QStringLiteral("Não é possível receber"), QStringLiteral("Não existem itens selecionados"), 4, 1);
  } else if (ReceberParcelas(contas, false) &&
             VerificarPermissao(QStringLiteral("AoBaiImp"), QStringLiteral("CadRec"), QString())) {
    GerarTextoReciboReceber(contas);
  }
  PreencherDataSet();
}

void TmovRecPag::RepassarClick() {
  if (!VerificarPermissao(QStringLiteral("pag"), QStringLiteral("cadpag"), QStringLiteral("Não pode pagar"))) return;
  if (movimento_.parcelas.isEmpty()) return;
  const bool algum = std::any_of(movimento_.parcelas.cbegin(), movimento_.parcelas.cend(),
                                 [](const ParcelaMovimento& p) { return p.sel; });
  if (!algum && ParcelaAtual() && ParcelaAtual()->pag.paga) {
    ExibirMensagem(QStringLiteral("Erro ao Pagar"), QStringLiteral("Selecione uma Conta não Paga"), 1, 1);
    return;
  }
  const QString contas = CodigosSelecionados(false, true);
  if (!contas.isEmpty() && PagarContas(contas) &&
      VerificarPermissao(QStringLiteral("AoBaiImp"), QStringLiteral("CadRec"), QString()))
    GerarTextoReciboPagar(contas);
  PreencherDataSet();
}

void TmovRecPag::ReciboClick(bool receber) {
  const QString contas = CodigosSelecionados(receber, false);
  if (contas.isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao Imprimir"), QStringLiteral("Não existe contas selecionadas"), 1, 1);
    return;
  }
  ReciboBoletoSimples = false;
  if (receber) {
    ImprimirReciboDireto = false;
    GerarTextoReciboReceber(contas);
  } else {
    GerarTextoReciboPagar(contas);
  }
}

void TmovRecPag::BoletoClick() {
  const QString contas = CodigosSelecionados(true, true);
  if (contas.isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao Imprimir Boleto"),
                   QStringLiteral("A conta selecionada já está recebida, não é possível imprimir boleto dessa conta"), 1,
                   1);
    return;
  }
  std::unique_ptr<TForm> boletos(CriarFormulario(QStringLiteral("trelImpBol")));
  if (!boletos) return;
  boletos->setProperty("pCodParRec", contas);
  boletos->ShowModal();
}

void TmovRecPag::EstornarClick() {
  const ParcelaMovimento* p = ParcelaAtual();
  if (!p) return;
  const bool receber = rbEstRec->isChecked();
  if (!VerificarPermissao(QStringLiteral("Est"), receber ? QStringLiteral("CadRec") : QStringLiteral("CadPag"),
                          QStringLiteral("Não pode estornar")))
    return;
  const LadoParcela lado = receber ? p->rec : p->pag;
  if (lado.cod == 0) return;
  const bool estornou = receber ? EstornarParcelaRecebida(lado.cod) : EstornarPagamento(lado.cod);
  if (!estornou) return;
  RegistrarLogOperacao(receber ? QStringLiteral("Receber") : QStringLiteral("Pagar"), QString::number(lado.cod),
                       QStringLiteral("Estornar"), {}, {}, {});
  CorrigirPlanoContasParcela(lado.codDoc, receber ? 3 : 2);
  PreencherDataSet();
  MostrarParcelas(lado.cod);
}

void TmovRecPag::InserirEventoClick(bool receber) {
  const ParcelaMovimento* p = ParcelaAtual();
  const ContratoMovimento* c = ContratoAtual();
  if (!p || !c) return;
  const LadoParcela lado = receber ? p->rec : p->pag;
  if (lado.cod == 0 || lado.paga) {
    ExibirMensagem(QStringLiteral("Parcela já Baixada"), QStringLiteral("Por Favor Selecione outra Parcela"), 1, 1);
    return;
  }
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select praadi::text from contrato where cod = $1"), {c->cod});
  std::unique_ptr<TForm> dialogo(CriarFormulario(QStringLiteral("TmovInsEveFin")));
  auto* eventos = qobject_cast<TmovInsEveFin*>(dialogo.get());
  if (!eventos) return;
  eventos->DurCon = r.Linhas() ? TextoEm(r, 0, 0) : QString();
  if (eventos->ShowModal() != mrOk) return;
  EventoFinanceiro e = eventos->EventoDigitado();
  dialogo.reset();
  e.CodMov = c->cod;
  e.CodRec = p->rec.codDoc;
  e.CodCli = c->codCli;
  e.CodFor = c->codFor;
  e.NumPar = lado.numPar;
  e.CodImo = QString::number(c->codImo);
  e.Origens = {kOrigemRepasseLocacao};
  if (InserirEventoFinanceiro(e) && !Corrige) AjustarParcelasAoEvento(p->rec.codDoc, c->cod, lado.numPar, e.Parcelas);
  PreencherDataSet();
  MostrarParcelas(lado.cod);
}

void TmovRecPag::ExcluirEventoClick(bool receber) {
  Consulta* eventos = receber ? tMovEveFinRec : tMovEveFinPag;
  const ParcelaMovimento* p = ParcelaAtual();
  if (!p || !eventos->Active() || eventos->RecordCount() == 0) return;
  const long long voltar = receber ? p->rec.cod : p->pag.cod;
  if (!ExcluirEventoParcela(eventos->FieldByName(QStringLiteral("cod"))->AsInteger())) {
    ExibirMensagem(QStringLiteral("Não pode alterar"), QStringLiteral("Conta já paga"), 4, 1);
    return;
  }
  PreencherDataSet();
  MostrarParcelas(voltar);
}
