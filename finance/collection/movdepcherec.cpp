#include "finance/collection/movdepcherec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "business/sql_meu.h"
#include "finance/collection/deposito_cheques.h"
#include "finance/collection/lista_deposito_cheques.h"
#include "foundation/componente.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/db/campos_lista.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/erros.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid_new.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "ui_movdepcherec.h"
#include "business/quadro.h"
#include "foundation/ui/teclas_formulario.h"

namespace {

const CampoLista kCamposDeposito[] = {
    {"Sel", TFieldType::ftBoolean, 0, " "},        {"cod", TFieldType::ftInteger, 0, ""},
    {"ch", TFieldType::ftString, 20, "Cheque"},    {"pre", TFieldType::ftDate, 0, "Data Pre"},
    {"vlr", TFieldType::ftNumeric, 0, "Valor"},    {"age", TFieldType::ftString, 10, ""},
    {"NumCon", TFieldType::ftString, 20, ""},      {"emi", TFieldType::ftString, 60, "Emitente"},
    {"ban", TFieldType::ftString, 40, "Banco"},    {"con", TFieldType::ftString, 10, "Situação"},
};

const QString kFormatoDataDep = QStringLiteral("dd/MM/yyyy");

QDate DataDoTextoDep(const QString& texto) {
  QDate d;
  return ValidarData(texto) && LerData(texto, d) ? d : QDate();
}

void RecusaDeposito(const QString& titulo, const QString& texto) { ExibirMensagem(titulo, texto, 1, 1); }

long long NumeroCheque(const QString& texto) { return texto.trimmed().toLongLong(); }

Decimal DecimalDaLista(const QVariant& v) {
  if (v.isNull()) return {};
  if (auto d = Decimal::LerSimples(v.toString())) return *d;
  return Decimal::Ler(v.toString()).value_or(Decimal());
}

}  // namespace

tmovDepCheRec::tmovDepCheRec(QWidget* dono) : TForm(dono) {
  Ui::tmovDepCheRec ui;
  ui.setupUi(this);
  eCodBan = ui.eCodBan;
  eBan = ui.eBan;
  eCodCcFil = ui.eCodCcFil;
  eEncChe = ui.eEncChe;
  eQua = ui.eQua;
  eVlrSel = ui.eVlrSel;
  eVlrTri = ui.eVlrTri;
  eTax = ui.eTax;
  eVlrTriCal = ui.eVlrTriCal;
  eCodCc = ui.eCodCc;
  eDadCc = ui.eDadCc;
  eDat = ui.eDat;
  eHis = ui.eHis;
  cbTip = ui.cbTip;
  cbDatDep = ui.cbDatDep;
  cbVlrDep = ui.cbVlrDep;
  efPre = ui.efPre;
  efLot = ui.efLot;
  cbDev = ui.cbDev;
  lbTitLis = ui.lbTitLis;
  gbDep = ui.gbDep;
  bFil = ui.bFil;
  bNov = ui.bNov;
  bCon = ui.bCon;
  bImp = ui.bImp;
  bEst = ui.bEst;
  bEfe = ui.bEfe;
  gLis = ui.gLis;
  cbTip->setCurrentIndex(2);
  // The filter is kept per user.
  for (QObject* c : std::initializer_list<QObject*>{eCodBan, eCodCcFil, cbTip, efPre, efLot}) ::SetTag(c, 1);

  cLis = new TabelaMemoria(this);
  cLis->setObjectName(QStringLiteral("cLis"));
  AdicionarCamposLista(*cLis, kCamposDeposito);
  cLis->Open();
  cLis->FieldByName(QStringLiteral("vlr"))->DisplayFormat = QStringLiteral("#,##0.00");
  cLis->FieldByName(QStringLiteral("pre"))->DisplayFormat = QStringLiteral("dd/mm/yyyy");
  // A deposit being consulted is changed only by reversing it.
  cLis->BeforeEdit = [this](TDataSet&) {
    if (!consultando_) return;
    ExibirMensagem(QStringLiteral("Não pode alterar quando consultando"),
                   QStringLiteral("Favor clicar em Estornar ou pedir novo depósito"), 1, 1);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  };
  dsLis = new TDataSource(this);
  dsLis->SetDataSet(cLis);
  gLis->SetDataSource(dsLis);
  gLis->SeteQuaRegSel(eQua);
  gLis->SeteValRegSelVal(eVlrSel);
  gLis->SetValRegSelCam(QStringLiteral("vlr"));

  PrepararFormulario(*this);
  const bool imobiliario = RegCli.Cadastro[EmpresaAtual].Imobiliario();
  efLot->setVisible(imobiliario);
  // Its caption stands beside it, not inside: hidden with it.
  if (efLot->Rotulo()) efLot->Rotulo()->setVisible(imobiliario);
  if (!imobiliario) efLot->Clear();
  eDat->setText(Relogio::Hoje().toString(kFormatoDataDep));

  connect(bFil, &QPushButton::clicked, this, [this] { Listar(); });
  connect(bNov, &QPushButton::clicked, this, [this] { ModoNovo(); });
  connect(bCon, &QPushButton::clicked, this, [this] { ModoConsulta(); });
  connect(bEfe, &QPushButton::clicked, this, [this] { Efetuar(); });
  connect(bEst, &QPushButton::clicked, this, [this] { Estornar(); });
  connect(bImp, &QPushButton::clicked, this, [this] { Imprimir(); });
  connect(eCodCc, &QLineEdit::textChanged, this, [this] { ContaMudou(); });
  connect(eDat, &QLineEdit::textChanged, this, [this] {
    if (!consultando_) return;
    cLis->Esvaziar();
    MontarValoresDepositados();
  });
  connect(cbDatDep, &QComboBox::activated, this, [this](int i) { eDat->setText(cbDatDep->itemText(i)); });
  connect(cbVlrDep, &QComboBox::activated, this, [this](int i) { MostrarDeposito(i); });
  connect(eTax, &QLineEdit::textChanged, this, [this] { CalcularEncargo(); });
  for (QLineEdit* e : {eEncChe, eHis}) {
    e->installEventFilter(this);
    DeixarTeclaAoControle(e, Qt::Key_Return);
  }
  OnClose = [](TForm& f, TCloseAction& acao) { SalvarEstadoFormulario(f, acao); };
  consultando_ = true;
  ModoNovo();
}

bool tmovDepCheRec::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && (objeto == eEncChe || objeto == eHis)) {
      EncontrarCheque(static_cast<QLineEdit*>(objeto));
      return true;
    }
  }
  return TForm::eventFilter(objeto, evento);
}

void tmovDepCheRec::PreencherLista(const QString& sql, const QVariantList& valores, bool marcados) {
  cLis->Esvaziar();
  const ResultadoPg r = ExecutarMeu(sql, valores);
  const bool consultando = consultando_;
  consultando_ = false;   // filling is no change by the user
  int quantos = 0;
  Decimal soma;
  for (int i = 0; i < r.Linhas(); ++i) {
    cLis->Append();
    const auto campo = [this](const char* n) { return cLis->FieldByName(QLatin1String(n)); };
    campo("Sel")->SetAsBoolean(marcados);
    campo("cod")->SetAsInteger(InteiroEm(r, i, 0));
    campo("ch")->SetAsString(TextoEm(r, i, 1).trimmed());
    campo("age")->SetAsString(TextoEm(r, i, 2).trimmed());
    campo("NumCon")->SetAsString(TextoEm(r, i, 3).trimmed());
    campo("emi")->SetAsString(TextoEm(r, i, 4).trimmed());
    const QDate pre = QDate::fromString(TextoEm(r, i, 5), Qt::ISODate);
    if (pre.isValid()) campo("pre")->SetAsDate(pre);
    campo("vlr")->SetAsCurrency(DecimalEm(r, i, 6));
    campo("ban")->SetAsString(TextoEm(r, i, 7).trimmed());
    campo("con")->SetAsString(!r.Nulo(i, 8) && InteiroEm(r, i, 8) == -1 ? QStringLiteral("Devolvido") : QString());
    cLis->Post();
    if (marcados) {
      ++quantos;
      soma += DecimalEm(r, i, 6);
    }
  }
  consultando_ = consultando;
  cLis->First();
  gLis->SetQuaRegSel(quantos);
  gLis->SetValRegSelVal(soma);
  CalcularEncargo();
}

void tmovDepCheRec::Listar() {
  FiltroDeposito f;
  f.banco = eCodBan->text().trimmed().toInt();
  f.conta = eCodCcFil->text().trimmed().toInt();
  f.tipo = static_cast<TipoChequeDeposito>(cbTip->currentIndex());
  f.preDe = DataDoTextoDep(efPre->DatIni()->text());
  f.preAte = DataDoTextoDep(efPre->DatFin()->text());
  f.devolvidos = cbDev->isChecked();
  f.imobiliario = RegCli.Cadastro[EmpresaAtual].Imobiliario();
  if (f.imobiliario)
    for (const QString& l : efLot->EditCodigo()->text().split(u',', Qt::SkipEmptyParts))
      if (const int lote = l.trimmed().toInt()) f.loteamentos << lote;
  QVariantList valores;
  const QString sql = ConsultaChequesADepositar(f, valores);
  PreencherLista(sql, valores, false);
}

void tmovDepCheRec::ModoNovo() {
  if (!consultando_) return;
  consultando_ = false;
  gbDep->setTitle(QStringLiteral("NOVO depósito"));
  lbTitLis->setText(QStringLiteral("Cheques a Depositar"));
  bEfe->setEnabled(true);
  bEst->setEnabled(false);
  eHis->show();
  for (QWidget* w : {static_cast<QWidget*>(cbVlrDep), findChild<QWidget*>(QStringLiteral("lVlrDep")), static_cast<QWidget*>(cbDatDep)})
    w->hide();
  bNov->setChecked(true);
  bCon->setChecked(false);
  Listar();
}

void tmovDepCheRec::ModoConsulta() {
  if (consultando_) {
    bCon->setChecked(true);
    return;
  }
  consultando_ = true;
  gbDep->setTitle(QStringLiteral("CONSULTAR depósito"));
  lbTitLis->clear();
  bEfe->setEnabled(false);
  // Enabled once a pending deposit is shown.
  bEst->setEnabled(false);
  eHis->hide();
  for (QWidget* w : {static_cast<QWidget*>(cbVlrDep), findChild<QWidget*>(QStringLiteral("lVlrDep")), static_cast<QWidget*>(cbDatDep)})
    w->show();
  bNov->setChecked(false);
  bCon->setChecked(true);
  cLis->Esvaziar();
  gLis->SetQuaRegSel(0);
  gLis->SetValRegSelVal(Decimal());
  MontarDatasDeposito();
  MontarValoresDepositados();
}

int tmovDepCheRec::ContaValida() const {
  bool ok = false;
  const int conta = eCodCc->text().trimmed().toInt(&ok);
  if (!ok) return 0;
  return ExecutarMeu(QStringLiteral("select 1 from cc where cod = $1 and (ativo = 1 or ativo is null)"), {conta}).Linhas() > 0
             ? conta
             : 0;
}

void tmovDepCheRec::ContaMudou() {
  if (consultando_) cLis->Esvaziar();
  const int conta = ContaValida();
  const ResultadoPg r =
      conta ? ExecutarMeu(QStringLiteral("select trim(cc.age), trim(cc.cc), trim(cc.ccdig), trim(banco.ban) from cc "
                                         "left join banco on banco.cod = cc.codban where cc.cod = $1"),
                          {conta})
            : ResultadoPg();
  eDadCc->setText(r.Linhas() > 0 ? TextoEm(r, 0, 0) + QStringLiteral(" - ") + TextoEm(r, 0, 1) + u'-' + TextoEm(r, 0, 2) +
                                       QStringLiteral("  ") + TextoEm(r, 0, 3)
                                 : QString());
  MontarDatasDeposito();
  if (consultando_) MontarValoresDepositados();
}

// The days the account has deposits of cheques, each once, in order.
void tmovDepCheRec::MontarDatasDeposito() {
  cbDatDep->clear();
  const int conta = ContaValida();
  if (!conta) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select distinct lancc.datlan from lancc join chrecdep on chrecdep.codlancc = lancc.cod "
                     "where lancc.codtipcc = 4 and lancc.codcc = $1 order by lancc.datlan"),
      {conta});
  for (int i = 0; i < r.Linhas(); ++i)
    cbDatDep->addItem(QDate::fromString(TextoEm(r, i, 0), Qt::ISODate).toString(kFormatoDataDep));
}

void tmovDepCheRec::MontarValoresDepositados() {
  cbVlrDep->clear();
  bEst->setEnabled(false);
  lancamentoConsultado_ = 0;
  const int conta = ContaValida();
  const QDate data = DataDoTextoDep(eDat->text());
  if (!conta || !data.isValid()) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, vlr, coalesce(tem, 0) from lancc where codcc = $1 and datlan = $2 and codtipcc = 4 order by cod"),
      {conta, data});
  for (int i = 0; i < r.Linhas(); ++i)
    cbVlrDep->addItem(FormatoN(static_cast<long double>(DecimalEm(r, i, 1).ParaDouble()), 11) + QStringLiteral("  |") +
                      TextoEm(r, i, 0) + u'|' + TextoEm(r, i, 2));
  cbVlrDep->setCurrentIndex(-1);
}

void tmovDepCheRec::MostrarDeposito(int indice) {
  const QStringList partes = cbVlrDep->itemText(indice).split(u'|');
  if (partes.size() < 3) return;
  lancamentoConsultado_ = partes[1].trimmed().toInt();
  QVariantList valores;
  const QString sql = ConsultaChequesDoDeposito(lancamentoConsultado_, eCodCcFil->text().trimmed().toInt(), valores);
  PreencherLista(sql, valores, true);
  const bool pendente = partes[2].trimmed() == QLatin1String("1");
  bEst->setEnabled(pendente);
  lbTitLis->setText(pendente ? QStringLiteral("Depósito Pendente - pode alterar") : QString());
}

QList<int> tmovDepCheRec::Selecionados() const {
  QList<int> cheques;
  const TField* sel = cLis->FieldByName(QStringLiteral("Sel"));
  const TField* cod = cLis->FieldByName(QStringLiteral("cod"));
  for (int i = 1; i <= cLis->RecordCount(); ++i)
    if (cLis->ValorNaLinha(i, sel).toBool()) cheques << cLis->ValorNaLinha(i, cod).toInt();
  return cheques;
}

void tmovDepCheRec::MarcarCheques(const QList<int>& cheques) {
  const TField* cod = cLis->FieldByName(QStringLiteral("cod"));
  for (int i = 1; i <= cLis->RecordCount(); ++i)
    if (cheques.contains(cLis->ValorNaLinha(i, cod).toInt())) {
      cLis->SetRecNo(i);
      gLis->Marcar(1);
    }
  cLis->First();
  Decimal soma;
  const TField* vlr = cLis->FieldByName(QStringLiteral("vlr"));
  const TField* sel = cLis->FieldByName(QStringLiteral("Sel"));
  for (int i = 1; i <= cLis->RecordCount(); ++i)
    if (cLis->ValorNaLinha(i, sel).toBool()) soma += DecimalDaLista(cLis->ValorNaLinha(i, vlr));
  gLis->SetQuaRegSel(Selecionados().size());
  gLis->SetValRegSelVal(soma);
}

void tmovDepCheRec::Efetuar() {
  if (consultando_ || cLis->IsEmpty()) return;
  const QString cancelado = QStringLiteral("Depósito Cancelado");
  const int conta = ContaValida();
  const QDate data = DataDoTextoDep(eDat->text());
  if (!conta) return RecusaDeposito(cancelado, QStringLiteral("Conta Corrente inválida"));
  if (!data.isValid()) return RecusaDeposito(cancelado, QStringLiteral("Data inválida"));
  const QList<int> cheques = Selecionados();
  if (cheques.isEmpty() || gLis->ValRegSelVal() == Decimal())
    return RecusaDeposito(cancelado, QStringLiteral("Não foi selecionado nenhum cheque"));
  const bool confirmou = ExibirMensagem(QStringLiteral("Depósito"), QStringLiteral("Confirma Depósito"), 2, 2) == 1;
  eCodCc->setFocus();
  if (!confirmou) return RecusaDeposito(cancelado, QStringLiteral("Depósito não efetuado"));
  ResultadoDeposito r = ResultadoDeposito::Feito;
  try {
    r = DepositarCheques({conta, data, eHis->text(), cheques});
  } catch (const std::exception& e) {
    return RecusaDeposito(cancelado, QStringLiteral("Mensagem:|") + TextoDaFalha(e));
  }
  if (r == ResultadoDeposito::ContaInvalida) return RecusaDeposito(cancelado, QStringLiteral("Conta Corrente inválida"));
  if (r == ResultadoDeposito::ChequeIndisponivel)
    RecusaDeposito(QStringLiteral("Arquivo danificado"), QStringLiteral("Favor reindexar os arquivos"));
  else
    ExibirMensagem(QStringLiteral("Depósito"), QStringLiteral("Depósito efetuado"), 4, 1);
  Listar();
}

void tmovDepCheRec::Estornar() {
  if (!consultando_ || !lancamentoConsultado_) return;
  const QString cancelada = QStringLiteral("Alteração Cancelada");
  if (!ContaValida()) return RecusaDeposito(cancelada, QStringLiteral("Conta Corrente inválida"));
  if (!DataDoTextoDep(eDat->text()).isValid()) return RecusaDeposito(cancelada, QStringLiteral("Data inválida"));
  if (ExibirMensagem(QStringLiteral("Alterar Depósito"), QStringLiteral("Confirma Alteração"), 2, 2) != 1)
    return RecusaDeposito(QStringLiteral("Depósito Cancelado"), QStringLiteral("Depósito não efetuado"));
  QList<int> cheques;
  ResultadoDeposito r = ResultadoDeposito::Feito;
  try {
    r = EstornarDepositoCheques(lancamentoConsultado_, &cheques);
  } catch (const std::exception& e) {
    return RecusaDeposito(cancelada, QStringLiteral("Mensagem:|") + TextoDaFalha(e));
  }
  switch (r) {
    case ResultadoDeposito::Feito:
      break;
    case ResultadoDeposito::DepositoConciliado:
      return RecusaDeposito(cancelada, QStringLiteral("O depósito já foi conciliado"));
    case ResultadoDeposito::BloqueioLiberado:
      return RecusaDeposito(cancelada, QStringLiteral("O bloqueio deste depósito já foi liberado ou conciliado"));
    default:
      return RecusaDeposito(QStringLiteral("Arquivo danificado"), QStringLiteral("Favor reindexar os arquivos"));
  }
  // Ready for a corrected deposit: the same cheques selected again.
  ModoNovo();
  MarcarCheques(cheques);
  ExibirMensagem(QStringLiteral("Estorno"), QStringLiteral("Depósito estornado"), 4, 1);
}

// Only moves the cursor; the user selects the row.
void tmovDepCheRec::EncontrarCheque(QLineEdit* campo) {
  const QString texto = campo->text().trimmed();
  if (texto.isEmpty()) return;
  campo->selectAll();
  campo->setFocus();
  const TField* ch = cLis->FieldByName(QStringLiteral("ch"));
  QList<int> achados;
  for (int i = 1; i <= cLis->RecordCount(); ++i) {
    const QString numero = cLis->ValorNaLinha(i, ch).toString().trimmed();
    if (numero == texto || (NumeroCheque(numero) != 0 && NumeroCheque(numero) == NumeroCheque(texto))) achados << i;
  }
  if (achados.isEmpty()) {
    ExibirMensagem(QStringLiteral("Cheque não encontrado"), QStringLiteral("O cheque informado não foi encontrado na listagem"), 1,
                   1);
    return;
  }
  if (achados.size() > 1)
    ExibirMensagem(QStringLiteral("Cheque repetido"),
                   QStringLiteral("Existem 2 ou mais cheques com o mesmo número, favor procurar na listagem o cheque desejado e "
                                  "selecioná-lo manualmente"),
                   1, 1);
  cLis->SetRecNo(achados.first());
}

void tmovDepCheRec::CalcularEncargo() {
  const Decimal taxa = eTax->text().trimmed().isEmpty() ? Decimal() : ConverterMoeda(eTax->text());
  QList<ChequeADescontar> cheques;
  const TField* sel = cLis->FieldByName(QStringLiteral("Sel"));
  const TField* vlr = cLis->FieldByName(QStringLiteral("vlr"));
  const TField* pre = cLis->FieldByName(QStringLiteral("pre"));
  for (int i = 1; i <= cLis->RecordCount(); ++i)
    if (cLis->ValorNaLinha(i, sel).toBool())
      cheques << ChequeADescontar{DecimalDaLista(cLis->ValorNaLinha(i, vlr)), cLis->ValorNaLinha(i, pre).toDate()};
  const Decimal encargo = EncargoDescontoCheques(cheques, taxa, Relogio::Hoje());
  eVlrTriCal->setText(FormatoN(static_cast<long double>(encargo.ParaDouble()), 13));
}

void tmovDepCheRec::Imprimir() {
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\ChePedSai.ini"), [this] { ImprimirLista(); });
}

void tmovDepCheRec::CabecalhoImpressao() {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 59, 74);
  r.ImprimeTexto(1, ++linha, QString(80, u'-'));
  const QStringList conta = eDadCc->text().split(QStringLiteral("  ")).first().split(QStringLiteral(" - "));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Conta.........: ") + conta.value(0) + QStringLiteral(" - ") + conta.value(1));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Data Depósito.: ") + eDat->text());
  r.ImprimeTexto(1, ++linha, QString(80, u'='));
  ++linha;
  r.ImprimeTexto(1, linha, QStringLiteral("Cheque"));
  r.ImprimeTexto(10, linha, QStringLiteral("Pré-Datado"));
  r.ImprimeTexto(22, linha, QStringLiteral("     Valor"));
  r.ImprimeTexto(34, linha, QStringLiteral("Emitente"));
  r.ImprimeTexto(65, linha, QStringLiteral("Banco"));
  r.ImprimeTexto(1, ++linha, QString(80, u'-'));
}

void tmovDepCheRec::ImprimirLista() {
  if (!relatorio_) return;
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 12, 80, cLis);
  CabecalhoImpressao();
  const auto campo = [this](const char* n) { return cLis->FieldByName(QLatin1String(n)); };
  for (int i = 1; i <= cLis->RecordCount(); ++i) {
    if (!cLis->ValorNaLinha(i, campo("Sel")).toBool()) continue;
    const int linha = r.texto.LinhaAtualTexto + 1;
    const auto valor = [&](const char* n) { return cLis->ValorNaLinha(i, campo(n)); };
    r.ImprimeTexto(1, linha, QString::number(NumeroCheque(valor("ch").toString())).rightJustified(6));
    r.ImprimeTexto(10, linha, valor("pre").toDate().toString(kFormatoDataDep));
    r.ImprimeTexto(22, linha, DecimalDaLista(valor("vlr")).Formatar(2, false).rightJustified(10));
    r.ImprimeTexto(34, linha, valor("emi").toString().left(30));
    r.ImprimeTexto(65, linha, valor("ban").toString().left(12));
    if (r.texto.EjetarPagina) {
      r.EjectTexto();
      CabecalhoImpressao();
    }
  }
  const int linha = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, linha, QString(80, u'='));
  r.ImprimeTexto(1, linha + 1, QStringLiteral("Valor Total Dep..:") + eVlrSel->text());
  r.ImprimeTexto(1, linha + 2, QStringLiteral("Quantidade Cheq..:         ") + eQua->text());
  r.finalizar(true);
}
