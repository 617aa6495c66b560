#include "finance/collection/movcherec.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <exception>

#include "foundation/db/dataset.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_movcherec.h"

namespace {

// The history column holds 15 characters; a longer text is cut to them.
constexpr int kTamanhoHistoricoCheRec = 15;
const QString kOrdemCheRec = QStringLiteral("CodBan;Age;NumCon;ch");

// The fields the register keeps read-only and this dialog writes.
class CamposGravaveisCheRec {
public:
  explicit CamposGravaveisCheRec(TDataSet& t)
      : vlr_(t.FieldByName(QStringLiteral("vlr"))), con_(t.FieldByName(QStringLiteral("Con"))),
        vlrAntes_(vlr_->ReadOnly), conAntes_(con_->ReadOnly) {
    vlr_->ReadOnly = con_->ReadOnly = false;
  }
  ~CamposGravaveisCheRec() {
    vlr_->ReadOnly = vlrAntes_;
    con_->ReadOnly = conAntes_;
  }
  CamposGravaveisCheRec(const CamposGravaveisCheRec&) = delete;
  CamposGravaveisCheRec& operator=(const CamposGravaveisCheRec&) = delete;

private:
  TField *vlr_, *con_;
  bool vlrAntes_, conAntes_;
};

}  // namespace

tMovCheRec::tMovCheRec(QWidget* dono) : TForm(dono) {
  Ui::tMovCheRec ui;
  ui.setupUi(this);
  eCodBan = ui.eCodBan;
  eBan = ui.eBan;
  eAGe = ui.eAGe;
  eCon = ui.eCon;
  eChe = ui.eChe;
  eEmi = ui.eEmi;
  eVal = ui.eVal;
  eDatEmi = ui.eDatEmi;
  eDatPre = ui.eDatPre;
  eDatLan = ui.eDatLan;
  eHis = ui.eHis;
  eCodCat = ui.eCodCat;
  eCat = ui.eCat;
  bCon = ui.bCon;
  bFec = ui.bFec;
  KeyPreview = true;
  for (QLineEdit* e : {eDatEmi, eDatPre, eDatLan}) {
    e->setInputMask(QStringLiteral("99/99/0099;_"));
    e->installEventFilter(this);
  }
  connect(eDatEmi, &QLineEdit::textChanged, eDatPre, [this] { eDatPre->setText(eDatEmi->text()); });
  connect(eVal, &QLineEdit::editingFinished, this,
          [this] { eVal->setText(FormatoF2(static_cast<long double>(ConverterMoeda(eVal->text()).ParaDouble()))); });
  connect(eCodBan, &QLineEdit::textChanged, this, [this] {
    PreencherPorCodigo(QStringLiteral("banco"), {QStringLiteral("cod")}, {eBan}, {QStringLiteral("ban")},
                       {eCodBan->text().trimmed()});
  });
  connect(eCodCat, &QLineEdit::textChanged, this, [this] {
    PreencherPorCodigo(QStringLiteral("categori"), {QStringLiteral("cod")}, {eCat}, {QStringLiteral("cat")},
                       {eCodCat->text().trimmed()});
  });
  connect(bCon, &QPushButton::clicked, this, [this] { Confirmar(); });
  connect(bFec, &QPushButton::clicked, this, [this] { Close(); });
  OnShow = [this](TForm&) {
    const QString hoje = Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy"));
    for (QLineEdit* e : {eDatEmi, eDatPre, eDatLan}) e->setText(hoje);
    eCodCat->setText(CodCatFiltro);
  };
  OnKeyDown = [](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    if (tecla == Qt::Key_Escape) {
      tecla = 0;
      f.Close();
      return;
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
  OnKeyPress = [](TForm& f, QChar& c) {
    if (c == QChar(0x1b)) {
      c = QChar();
      return;
    }
    AnularEnter(f, c);
  };
}

// Entering a date puts the caret at its start.
bool tMovCheRec::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn)
    if (auto* e = qobject_cast<QLineEdit*>(objeto))
      QTimer::singleShot(0, e, [e] { e->setCursorPosition(0); });
  return TForm::eventFilter(objeto, evento);
}

bool tMovCheRec::ChequeExiste() {
  return pCheRec->Locate(kOrdemCheRec, {eCodBan->text().trimmed().toInt(), eAGe->text().trimmed(),
                                        eCon->text().trimmed(), eChe->text().trimmed()});
}

bool tMovCheRec::InserirCheque() {
  TDataSet& t = *pCheRec;
  const auto campo = [&t](const char* nome) { return t.FieldByName(QLatin1String(nome)); };
  CamposGravaveisCheRec gravaveis(t);
  try {
    t.Append();
    campo("Emi")->SetAsString(eEmi->text());
    campo("CodBan")->SetAsString(eCodBan->text().trimmed());
    campo("age")->SetAsString(eAGe->text().trimmed());
    campo("NumCon")->SetAsString(eCon->text().trimmed());
    campo("ch")->SetAsString(eChe->text().trimmed());
    campo("vlr")->SetAsCurrency(ConverterMoeda(eVal->text()));
    campo("DatEmi")->SetAsString(eDatEmi->text());
    campo("DatPre")->SetAsString(eDatPre->text());
    campo("DatLan")->SetAsString(eDatLan->text());
    campo("His")->SetAsString(eHis->text().left(kTamanhoHistoricoCheRec));
    campo("CodCat")->SetAsString(eCodCat->text().trimmed());
    campo("con")->SetAsInteger(0);
    t.Post();
    return true;
  } catch (const std::exception&) {
    t.Cancel();
    ExibirMensagem(QStringLiteral("Erro ao Inserir"), QStringLiteral("Verifique os dados"), 4, 1);
    return false;
  }
}

void tMovCheRec::ProporProximoCheque() {
  if (pCheRec->IsEmpty()) return;
  const long long atual = pCheRec->FieldByName(QStringLiteral("ch"))->AsString().trimmed().toLongLong();
  eChe->setText(QString::number(atual + 1).rightJustified(6, u'0'));
}

void tMovCheRec::Confirmar() {
  if (!pCheRec) return;
  const QString ordemAnterior = pCheRec->IndexFieldNames();
  pCheRec->SetIndexFieldNames(kOrdemCheRec);
  if (ChequeExiste()) {
    ExibirMensagem(QStringLiteral("Erro ao Inserir"), QStringLiteral("Cheque já existe"), 4, 1);
  } else {
    InserirCheque();
    ProporProximoCheque();
  }
  eEmi->setFocus();
  pCheRec->SetIndexFieldNames(ordemAnterior);
}
