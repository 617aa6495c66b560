#include "finance/receivables/movrecparbak.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "business/grade_celulas.h"
#include "finance/receivables/movrecpar_cheques.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "ui_movrecparbak.h"

namespace {

bool VazioBak(const QString& t) { return t.trimmed().isEmpty(); }

}  // namespace

TmovRecParBak::TmovRecParBak(QWidget* dono) : TmovRecParComum(dono) {
  Ui::TmovRecParBak ui;
  ui.setupUi(this);
  etapa3 = ui.etapa3;
  pCab = ui.pCab;
  pMei = ui.pMei;
  pFim = ui.pFim;
  Panel3 = ui.Panel3;
  eValRecDin = ui.eValRecDin;
  cbBloSalRec = ui.cbBloSalRec;
  lBan = ui.lBan;
  lCat = ui.lCat;
  lRaz = ui.lRaz;
  SpeedButton1 = ui.SpeedButton1;
  bInserir = ui.bInserir;
  SpeedButton2 = ui.SpeedButton2;
  bDes = ui.bDes;
  AssumirControlesComuns(ui);
  resize(etapa3->sizeHint().width() + 10, 620);
  etapa = 3;

  connect(eCodCC, &QLineEdit::textChanged, this, [this] { eCodCCChange(); });
  // Leaving the date rebuilds the grid only when the date changed: what was
  // typed in the grid stays otherwise.
  connect(eDatPgto, &QLineEdit::editingFinished, this, [this] {
    if (DataPagamento().isValid() && eDatPgto->text() != dataGrade_) CriaGrid();
  });
  connect(eValRecDin, &QLineEdit::editingFinished, this, [this] {
    if (TotalRegistro) TotalRegistro(eValRecDin->text());
  });
  LigarBotoesCheques(SpeedButton1, SpeedButton2);
  connect(bInserir, &QPushButton::clicked, this, [this] {
    if (TotalCheques() - ConverterMoeda(eTot->text()) >= Decimal::DeBruto(100))
      ExibirMensagem(QStringLiteral("Valor diferente"), QStringLiteral("Soma de cheques maior que o valor a receber"), 4, 1);
    ChequeEnterNoFim();
  });
  connect(bDes, &QPushButton::clicked, this, [this] { Descapitalizar(); });
  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] {
    if (vErr && Modal()) SetModalResult(mrCancel);
  });
  Timer1->start();

  OnShow = [this](TForm&) { Abrir(); };
  tabComoEnterNosCheques_ = true;
  InstalarTeclas();
  SeguirFoco([this](QWidget* antes, QWidget* depois) {
    const auto naGrade = [this](QWidget* w) { return w && (w == sgValPag || sgValPag->isAncestorOf(w)); };
    // Only a move to another control of this form: not a dialog opened
    // from the grid, nor the form closing.
    if (naGrade(antes) && depois && isAncestorOf(depois) && !naGrade(depois) && isVisible()) PerguntarTroco();
  });
  OnCloseQuery = [this](TForm&) { return ModalResult() != mrOk || Confirmar(); };
}

TmovRecParBak::~TmovRecParBak() = default;

void TmovRecParBak::Abrir() {
  const bool bloquear = VerificarPermissao(QStringLiteral("BloSalRec"), QStringLiteral("CadRec"));
  cbBloSalRec->setVisible(bloquear);
  cbBloSalRec->setEnabled(bloquear);
  bDes->setVisible(RegCli.Cadastro[EmpresaAtual].Loteamento);
  eDatPgto->setReadOnly(!VerificarPermissao(QStringLiteral("AltDatRec"), QStringLiteral("CadRec")));
  if (!VazioBak(eCodCC->text()) && !PodeMovimentarContaRec(eCodCC->text())) {
    ExibirMensagem(QStringLiteral("Você não tem permissão"),
                   QStringLiteral("Você não tem permissão para movimentar essa conta"), 1, 1);
    return;
  }
  CriaGrid();
  if (!vCliente.isEmpty()) DefinirCelula(sgChe, 0, 7, vCliente);
  const int ultima = sgChe->rowCount() - 1;
  if (GerarChequeAutomatico && ultima < sgValPag->rowCount()) DefinirCelula(sgChe, ultima, 6, Celula(sgValPag, ultima, 3));
  eDatPgto->setFocus();
}

void TmovRecParBak::CriaGrid() {
  dataGrade_ = eDatPgto->text();
  const ResultadoGradeRec r =
      MontarGradeValoresRec(sgValPag, Contas, DataPagamento(), VarianteGradeRec::TelaUnica, IndDes);
  vErr = r.erroVencimento;
  AplicarGrade(r);
}

void TmovRecParBak::AtualizarRodape() {
  const TotaisGradeRec t = SomarGradeValoresRec(sgValPag);
  eValRec->setText(FormatoValorRec(t.recebido, 10));
  eTot->setText(FormatoValorRec(t.total, 10));
  eTotOri->setText(FormatoValorRec(vlr, 10));
}

void TmovRecParBak::ChequesAlterados() {
  if (TotalRegistro) TotalRegistro(FormatoValorRec(ConverterMoeda(eValRecDin->text()) + TotalCheques(), 9));
}

void TmovRecParBak::eCodCCChange() {
  const ContaRecebimentoRec c = LerContaRecebimentoRec(eCodCC->text());
  lBan->setText(c.existe ? QStringList{c.codBan, c.ban, c.age, c.cc}.join(u' ') : QString());
  lCat->setText(c.existe ? c.codCat + u' ' + c.cat : QString());
  lRaz->setText(c.existe ? c.raz : QString());
}

void TmovRecParBak::Descapitalizar() {
  const int r = ExibirMensagem(QStringLiteral("Descapitalizar"),
                               QStringLiteral("Ao informar o percetual mensal de juros, aplicado ao valor do imóvel no "
                                              "contrato, o sistema descapitalizará as percelas em aberto e não vencidas"),
                               2, 2);
  if (r == 1) {
    int codigo = 0;
    QString valor;
    PerguntarValor(QStringLiteral("Percentual de juros"), QStringLiteral("%Juros/Mês:"), QString(), 2, codigo, valor);
    if (codigo == 1) IndDes = ConverterReal(valor) / 100;
  }
  CriaGrid();
}

void TmovRecParBak::sgCheSetEditText(int coluna, int linha) {
  const bool primeiroDeNovo = coluna == 0 && linha == 0 && !editandoGrade_ && !VazioBak(Celula(sgChe, 0, 1));
  TmovRecParComum::sgCheSetEditText(coluna, linha);
  if (primeiroDeNovo) PreencherPrimeiroCheque();
  if (coluna != 5 || editandoGrade_) return;
  const QString atual = Celula(sgChe, linha, 5);
  long double valor = 0;
  if (atual.trimmed().isEmpty() || !LerNumeroLongo(atual, valor)) return;
  const QString formatado = FormatoValorRec(ConverterMoeda(atual), 9);
  if (formatado == atual) return;
  editandoGrade_ = true;
  DefinirCelula(sgChe, linha, 5, formatado);
  editandoGrade_ = false;
}

// The first cheque's bank typed again: the cheque covers what the cash
// leaves, dated the payment day, in the customer's name.
void TmovRecParBak::PreencherPrimeiroCheque() {
  editandoGrade_ = true;
  DefinirCelula(sgChe, 0, 6, eDatPgto->text());
  DefinirCelula(sgChe, 0, 5, FormatoValorRec(VlrTotJur + vlr - ConverterMoeda(eValRecDin->text()), 9));
  DefinirCelula(sgChe, 0, 7, vCliente);
  editandoGrade_ = false;
  ChequesAlterados();
}

void TmovRecParBak::PerguntarTroco() {
  if (!Panel3->isVisible() || !sgValPag->isVisible()) return;
  const Decimal excesso = ConverterMoeda(eValRecDin->text()) + TotalCheques() - ConverterMoeda(eTot->text());
  if (excesso <= Decimal()) return;
  const int r = ExibirMensagem(QStringLiteral("Existe Troco de ") + FormatoValorRec(excesso, 0), QString(), 2, 2);
  if (r != 1) return;
  eValTro->setText(FormatoValorRec(excesso, 0));
  bConcluir->setFocus();
}

void TmovRecParBak::ChequeEnterNoFim() {
  if (VazioBak(Celula(sgChe, 0, 1))) {
    eValRec->setText(FormatoValorRec(ConverterMoeda(eValRecDin->text()), 10));
    FocarCelula(sgValPag, 0, 5);
    return;
  }
  ContextoChequesRec c;
  c.devido = ConverterMoeda(eTot->text()) - ConverterMoeda(eValRecDin->text());
  c.repetirPrimeiro = false;
  c.manterData = OpcoesReceber.ManterDataCheque;
  const FimChequesRec fim = CompletarChequesRec(sgChe, sgChe->currentRow(), c);
  ChequesAlterados();
  if (fim == FimChequesRec::NovaLinha)
    FocarCelula(sgChe, sgChe->rowCount() - 1, 0);
  else
    FocarCelula(sgValPag, 0, 5);
}

bool TmovRecParBak::TratarEnter(QWidget* o) {
  if (!o) return false;
  if (EnterNosCheques(o)) return true;
  QWidget* proximo = o == eDatPgto ? static_cast<QWidget*>(eCodCC)
                     : o == eCodCC ? static_cast<QWidget*>(eValRecDin)
                                   : nullptr;
  if (proximo) {
    proximo->setFocus();
    return true;
  }
  if (o == eValRecDin) {
    FocarCelula(sgChe, 0, 0);
    return true;
  }
  return false;
}

void TmovRecParBak::DistribuirDesconto(Decimal falta) {
  const int n = sgValPag->rowCount();
  if (n == 0) return;
  const Decimal parte = (falta / Decimal(n)).Truncar(2);
  for (int i = 0; i < n; ++i) {
    const Decimal desconto = i == n - 1 ? falta - parte * Decimal(n - 1) : parte;
    const Decimal encargo = ConverterMoeda(Celula(sgValPag, i, 5)) - desconto;
    const Decimal total = ConverterMoeda(Celula(sgValPag, i, 4)) + encargo;
    DefinirCelula(sgValPag, i, 5, FormatoValorRec(encargo, 8));
    DefinirCelula(sgValPag, i, 6, FormatoValorRec(total, 10));
    DefinirCelula(sgValPag, i, 7, FormatoValorRec(total, 10));
    DefinirCelula(sgValPag, i, 8, QString());
  }
  AtualizarRodape();
}

void TmovRecParBak::AcrescentarLinhaDinheiro(Decimal dinheiro) {
  int ultima = sgChe->rowCount() - 1;
  const QString codigo = QString::number(eCodCC->text().trimmed().toInt() + 1000);
  const QString cod = Celula(sgChe, ultima, 0).trimmed();
  const bool vazia = cod.isEmpty() && VazioBak(Celula(sgChe, ultima, 5));
  if (ultima < 0 || !(vazia || cod == codigo)) {
    ultima = sgChe->rowCount();
    sgChe->setRowCount(ultima + 1);
  }
  DefinirCelula(sgChe, ultima, 0, codigo);
  DefinirCelula(sgChe, ultima, 5, QStringLiteral("%1").arg(FormatoF2(dinheiro.ParaDouble()), 9));
  DefinirCelula(sgChe, ultima, 6, eDatPgto->text());
}

bool TmovRecParBak::Confirmar() {
  const ContaRecebimentoRec conta = LerContaRecebimentoRec(eCodCC->text());
  QString recusa = VazioBak(eCodCC->text()) ? QStringLiteral("Não foi informado nenhuma conta a ser movimentada")
                   : !conta.existe          ? QStringLiteral("Conta informada não existe")
                   : !conta.ativa           ? QStringLiteral("A conta escolhida está excluída.")
                                            : QString();
  if (!recusa.isEmpty()) {
    eCodCC->setFocus();
    return Recusar(recusa);
  }
  const Decimal dinheiro = ConverterMoeda(eValRecDin->text());
  const Decimal troco = ConverterMoeda(eValTro->text());
  Decimal cheques = TotalCheques() + dinheiro;
  Decimal somaDif;
  recusa = ConferirLinhasValores(somaDif);
  if (!recusa.isEmpty()) return Recusar(recusa);
  const int ultima = sgValPag->rowCount() - 1;
  if (ultima < 0) return Recusar(QStringLiteral("Conta não selecionada"));
  Decimal difInformadas;
  bool algumaDif = false;
  for (int i = 0; i <= ultima; ++i)
    if (!VazioBak(Celula(sgValPag, i, 8))) {
      difInformadas += ConverterMoeda(Celula(sgValPag, i, 8));
      algumaDif = true;
    }
  Decimal totalJuro = SomarGradeValoresRec(sgValPag).total;
  const bool ultimaQuitada = ConverterMoeda(Celula(sgValPag, ultima, 7)) == ConverterMoeda(Celula(sgValPag, ultima, 6));
  const bool ultimaComData = !VazioBak(Celula(sgValPag, ultima, 9));
  if (!((totalJuro <= cheques || (algumaDif && difInformadas != Decimal())) && (ultimaQuitada || ultimaComData))) {
    if (ExibirMensagem(QStringLiteral("É Recebimento Parcial?"), QStringLiteral("Valor Menor que o da Conta"), 4, 2) == 1) {
      Decimal antes;
      for (int i = 0; i < ultima; ++i) antes += ConverterMoeda(Celula(sgValPag, i, 6));
      const Decimal pago = cheques - antes;
      const Decimal dif = pago - ConverterMoeda(Celula(sgValPag, ultima, 6));
      DefinirCelula(sgValPag, ultima, 7, QStringLiteral("%1").arg(FormatoF2(pago.ParaDouble()), 8));
      DefinirCelula(sgValPag, ultima, 8, QStringLiteral("%1").arg(FormatoF2(dif.ParaDouble()), 8));
      AtualizarRodape();
      FocarCelula(sgValPag, ultima, 9);
      ExibirMensagem(QStringLiteral("Data de Vencimento da Nova pendencia"),
                     QStringLiteral("Informe o Vencimento da nova Data de Vencimento"), 4, 1);
      return false;
    }
    if (ExibirMensagem(QStringLiteral("É Desconto?"), QStringLiteral("Valor Menor que o da Conta"), 4, 2) != 1) return false;
    DistribuirDesconto(totalJuro + troco - cheques);
    totalJuro = SomarGradeValoresRec(sgValPag).total;
    difInformadas = Decimal();
    somaDif = Decimal();
  }
  const QString devido = FormatoF2((totalJuro + troco).ParaDouble());
  if (devido != FormatoF2((cheques - difInformadas).ParaDouble()))
    return Recusar(QStringLiteral("Valor informado (") +
                   FormatoF2((cheques + ConverterMoeda(Celula(sgValPag, ultima, 8))).ParaDouble()) +
                   QStringLiteral(") difere do valor recebido (") + devido + u')');
  if (!VazioBak(Celula(sgChe, sgChe->rowCount() - 1, 5))) {
    recusa = ConferirLinhasCheques(900, false, false, true);
    if (!recusa.isEmpty()) return Recusar(recusa);
  }
  recusa = ConferirLinhasValores(somaDif);
  if (!recusa.isEmpty()) return Recusar(recusa);
  if (somaDif > Decimal::DeBruto(10))
    return Recusar(QStringLiteral("O valor total (VlrOriginal + VlrJuro) não é igual ao valor pago"));
  if (sgChe->rowCount() >= 3) GravarGradeArquivo(sgChe, ArquivoChequesUsuarioRec());
  if (!VazioBak(eValRecDin->text())) AcrescentarLinhaDinheiro(dinheiro);
  return true;
}
