#include "finance/payables/movpaga.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>

#include "business/sql_meu.h"
#include "finance/receivables/celulas_recebimento.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_movpaga.h"

namespace {

const QString kFormatoDataMovPaga = QStringLiteral("dd/MM/yyyy");

enum EtapaPagamento { EtapaData = 0, EtapaForma = 1, EtapaConta = 2, EtapaCheques = 3, EtapaValores = 4 };

}  // namespace

TmovPaga::TmovPaga(QWidget* dono) : TForm(dono) {
  Ui::TmovPaga ui;
  ui.setupUi(this);
  pEtapas = ui.pEtapas;
  eDatPgto = ui.eDatPgto;
  cheque = ui.cheque;
  dinheiro = ui.dinheiro;
  CC = ui.CC;
  rbCheCli = ui.rbCheCli;
  rbConRec = ui.rbConRec;
  eCodCC = ui.eCodCC;
  lbBan = ui.lbBan;
  lbCC = ui.lbCC;
  lbCodCC = ui.lbCodCC;
  gCheEmi = ui.gCheEmi;
  eValCheEmi = ui.eValCheEmi;
  bIncChe = ui.bIncChe;
  bExcChe = ui.bExcChe;
  gCheCli = ui.gCheCli;
  gCheDev = ui.gCheDev;
  eNumChe = ui.eNumChe;
  eQuaChe = ui.eQuaChe;
  eVlrTotCheCli = ui.eVlrTotCheCli;
  eVlrFal = ui.eVlrFal;
  eDatPreIni = ui.eDatPreIni;
  eDatPreFim = ui.eDatPreFim;
  bSelAut = ui.bSelAut;
  pbSelAut = ui.pbSelAut;
  lbCliDev = ui.lbCliDev;
  sgValPag = ui.sgValPag;
  eValTot = ui.eValTot;
  eValPag = ui.eValPag;
  eValDif = ui.eValDif;
  eValChe = ui.eValChe;
  eDatnovovcto = ui.eDatnovovcto;
  bAnt = ui.bAnt;
  bPro = ui.bPro;
  bCon = ui.bCon;
  bCan = ui.bCan;
  KeyPreview = true;

  eDatPreIni->setText(QStringLiteral("01/01/2000"));
  eDatPreFim->setText(Relogio::Hoje().toString(kFormatoDataMovPaga));
  PrepararGradeValores();
  PrepararChequesProprios();
  PrepararChequesClientes();
  PrepararFormulario(*this);
  eDatPgto->setText(Relogio::Hoje().toString(kFormatoDataMovPaga));

  connect(bPro, &QPushButton::clicked, this, [this] { Proximo(); });
  connect(bAnt, &QPushButton::clicked, this, [this] { Anterior(); });
  connect(bCon, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(bCan, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  connect(eCodCC, &QLineEdit::textChanged, this, [this] { ProcurarConta(); });
  connect(eCodCC, &QLineEdit::editingFinished, this, [this] { ProcurarConta(); });
  for (QLineEdit* e : {eDatPgto, eCodCC}) e->installEventFilter(this);
  for (QRadioButton* r : {cheque, dinheiro, CC, rbCheCli}) r->installEventFilter(this);

  OnShow = [this](TForm&) {
    dinheiro->setEnabled(VerificarPermissao(QStringLiteral("ApeBai"), QStringLiteral("CadPag")));
    MostrarEtapa(EtapaData);
  };
  OnCloseQuery = [this](TForm&) { return PodeFechar(); };
  // The form's own keys come before the common handling, which would move
  // on with Enter; without it F3 and a look-up's letter still open the
  // field's aid (the payment date's calendar).
  auto teclasComuns = OnKeyDown;
  OnKeyDown = [this, teclasComuns](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    if (TeclaAssistente(focusWidget(), tecla, estado)) {
      tecla = 0;
      return;
    }
    if (teclasComuns) teclasComuns(f, tecla, estado);
    else AuxiliarCampoPorTecla(f, tecla, estado);
  };
  OnClose = [](TForm& f, TCloseAction& acao) { SalvarEstadoFormulario(f, acao); };
}

QString TmovPaga::VlrTexto() const { return vlr.Formatar(2, false); }
void TmovPaga::DefinirVlr(const QString& texto) { vlr = ConverterMoeda(texto); }

void TmovPaga::MostrarEtapa(int nova) {
  if (nova == EtapaForma && !MontarGradeValores()) return;
  if (nova == EtapaCheques) {
    const bool proprios = !rbCheCli->isChecked();
    findChild<QLabel*>(QStringLiteral("lbTitEta3"))
        ->setText(proprios ? QStringLiteral("Informe os cheques emitidos") : QStringLiteral("Informe os cheques de clientes"));
    findChild<QWidget*>(QStringLiteral("pCheEmi"))->setVisible(proprios);
    findChild<QWidget*>(QStringLiteral("pCheCli"))->setVisible(!proprios);
    if (proprios && tCheEmiTem->IsEmpty()) NovoCheque();
    if (!proprios) MontarChequesClientes();
  }
  etapa = nova;
  pEtapas->setCurrentIndex(nova);
  const bool comCheques = cheque->isChecked() || rbCheCli->isChecked();
  eValChe->setVisible(comCheques);
  findChild<QLabel*>(QStringLiteral("lValChe"))->setVisible(comCheques);
  bAnt->setEnabled(nova != EtapaData);
  bPro->setEnabled(nova != EtapaValores && (nova != EtapaConta || !lbCodCC->text().isEmpty()));
  bCon->setEnabled(nova == EtapaValores);
  if (nova == EtapaValores) SomarGradeValores();
}

void TmovPaga::Proximo() {
  switch (etapa) {
    case EtapaData:
      MostrarEtapa(EtapaForma);
      break;
    case EtapaForma:
      if (cheque->isChecked() || rbCheCli->isChecked()) MostrarEtapa(EtapaCheques);
      else if (dinheiro->isChecked()) MostrarEtapa(EtapaValores);
      else if (CC->isChecked()) MostrarEtapa(EtapaConta);
      break;
    case EtapaConta:
      if (PodeIrParaValores()) MostrarEtapa(EtapaValores);
      break;
    case EtapaCheques:
      MostrarEtapa(EtapaValores);
      break;
    default:
      break;
  }
}

int TmovPaga::EtapaAnterior() const {
  switch (etapa) {
    case EtapaForma:
      return EtapaData;
    case EtapaConta:
    case EtapaCheques:
      return EtapaForma;
    case EtapaValores:
      if (CC->isChecked()) return EtapaConta;
      if (cheque->isChecked() || rbCheCli->isChecked()) return EtapaCheques;
      return EtapaForma;
    default:
      return etapa;
  }
}

void TmovPaga::Anterior() { MostrarEtapa(EtapaAnterior()); }

// Paying from an account needs one that exists and the right to move it.
bool TmovPaga::PodeIrParaValores() {
  const QString conta = lbCodCC->text().trimmed();
  if (conta.isEmpty()) {
    ExibirMensagem(QStringLiteral("Aviso"), QStringLiteral("Conta Corrente NÃO é válida."), 3, 1);
    return false;
  }
  if (!VerificarPermissao(QStringLiteral("Mov-") + conta, QStringLiteral("CadCc"))) {
    ExibirMensagem(QStringLiteral("Aviso"), QStringLiteral("Você não tem permissão para movimentar essa conta"), 3, 1);
    return false;
  }
  return true;
}

void TmovPaga::ProcurarConta() {
  bool ok = false;
  const int conta = eCodCC->text().trimmed().toInt(&ok);
  const ResultadoPg r =
      ok ? ExecutarMeu(QStringLiteral("select c.cod, trim(b.ban), trim(c.cc) from cc c left join banco b on b.cod = c.codban "
                                      "where c.cod = $1"),
                       {conta})
         : ResultadoPg();
  const bool achou = ok && r.Linhas() > 0;
  lbCodCC->setText(achou ? TextoEm(r, 0, 0) : QString());
  lbBan->setText(achou ? TextoEm(r, 0, 1) : QString());
  lbCC->setText(achou ? TextoEm(r, 0, 2) : QString());
  if (etapa == EtapaConta) bPro->setEnabled(achou);
}

// Enter on a form choice, a valid date or a found account goes on; F3 on
// the account opens its lookup; the value grid, the own cheques' grid and
// the cheque box have their own keys.  True when the key was used.
bool TmovPaga::TeclaAssistente(QObject* alvo, int tecla, Qt::KeyboardModifiers estado) {
  const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
  QWidget* w = qobject_cast<QWidget*>(alvo);
  if (w && (w == sgValPag || sgValPag->isAncestorOf(w))) {
    if (enter || tecla == Qt::Key_F3) {
      TeclaGradeValores(tecla);
      return true;
    }
    if (!(estado & Qt::ShiftModifier) && SetaCelulaRec(sgValPag, w, tecla)) return true;
  }
  if (w && (w == gCheEmi || gCheEmi->isAncestorOf(w)) && (enter || tecla == Qt::Key_F3)) {
    TeclaChequesProprios(w, tecla);
    return true;
  }
  if (alvo == eCodCC && tecla == Qt::Key_F3) {
    AbrirAuxiliarCampo(eCodCC);
    return true;
  }
  if (alvo == eNumChe && enter) {
    AlternarChequeCliente();
    return true;
  }
  if (enter && (qobject_cast<QRadioButton*>(alvo) ||
                (alvo == eDatPgto && QDate::fromString(eDatPgto->text(), kFormatoDataMovPaga).isValid()) ||
                (alvo == eCodCC && !lbCodCC->text().isEmpty()))) {
    Proximo();
    return true;
  }
  return false;
}

bool TmovPaga::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if (TeclaAssistente(objeto, tecla->key(), tecla->modifiers())) return true;
  }
  return TForm::eventFilter(objeto, evento);
}
