// The CFOP and operation-category edits of the two import panels (the
// sale import "Inserir NF" `pFat` and the former system's `pImpSisDos`),
// the header's category, and the caret of the departure-date edits.  Each
// typed code shows its name beside it as it is typed.
#include <QBoxLayout>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QTimer>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/ui/dbedit.h"
#include "invoicing/form/cadnotfis.h"

namespace {
QLineEdit* EditImportacao(QWidget* pai, QFormLayout* linhas, const char* nome, const QString& legenda, int largura) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QLatin1String(nome));
  if (largura > 0) e->setMaxLength(largura);
  linhas->addRow(legenda, e);
  return e;
}

// Entering a departure-date edit: typing replaces the character at the caret.
class EntradaDataSaida : public QObject {
public:
  EntradaDataSaida(FormNotaFiscal& f) : QObject(&f), f_(f) {}
  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) QTimer::singleShot(0, &f_, [f = &f_] { f->eDatSaiEnter(); });
    return QObject::eventFilter(alvo, e);
  }

private:
  FormNotaFiscal& f_;
};

// The nature of a typed code: one character is an operation category, any
// other text a CFOP.
void NaturezaPorCodigo(QLineEdit* codigo, QLineEdit* natureza) {
  const QString texto = codigo->text().trimmed();
  if (texto.size() == 1)
    PreencherPorCodigo(QStringLiteral("catcfo"), {QStringLiteral("cod")}, {natureza}, {QStringLiteral("CatCfo")},
                       {texto});
  else
    PreencherPorCodigo(QStringLiteral("cfo"), {QStringLiteral("cfo")}, {natureza}, {QStringLiteral("DesNotFis")},
                       {texto});
}
}  // namespace

void FormNotaFiscal::CriarEditsImportacao() {
  auto* fat = new QFormLayout;
  eCodCfo = EditImportacao(pFat, fat, "eCodCfo", QStringLiteral("CFO:"), 0);
  pOpeImpVen = new QFrame(pFat);
  pOpeImpVen->setObjectName(QStringLiteral("pOpeImpVen"));
  auto* ope = new QHBoxLayout(pOpeImpVen);
  ope->setContentsMargins(0, 0, 0, 0);
  eCodCatCfo = new QLineEdit(pOpeImpVen);
  eCodCatCfo->setObjectName(QStringLiteral("eCodCatCfo"));
  eCatCfo = new QLineEdit(pOpeImpVen);
  eCatCfo->setObjectName(QStringLiteral("eCatCfo"));
  eCatCfo->setReadOnly(true);
  ope->addWidget(eCodCatCfo);
  ope->addWidget(eCatCfo);
  fat->addRow(QStringLiteral("Operação:"), pOpeImpVen);
  eNatOpe = EditImportacao(pFat, fat, "eNatOpe", QStringLiteral("Nat. Oper:"), 50);
  static_cast<QBoxLayout*>(pFat->layout())->addLayout(fat);
  pImpSisDos = new QFrame(this);
  pImpSisDos->setObjectName(QStringLiteral("pImpSisDos"));
  pImpSisDos->setVisible(false);
  auto* dos = new QFormLayout(pImpSisDos);
  eCodCfo2 = EditImportacao(pImpSisDos, dos, "eCodCfo2", QStringLiteral("CFO:"), 0);
  eNatOpe2 = EditImportacao(pImpSisDos, dos, "eNatOpe2", QStringLiteral("Nat. Oper:"), 50);
  eDatSai2 = EditImportacao(pImpSisDos, dos, "eDatSai2", QStringLiteral("Saída:"), 0);
  eDatSai2->setInputMask(QStringLiteral("99/99/9999"));
  // The former system's nature of the operation is kept in capitals.
  connect(eNatOpe2, &QLineEdit::textChanged, eNatOpe2, [e = eNatOpe2](const QString& texto) {
    if (texto == texto.toUpper()) return;
    const int cursor = e->cursorPosition();
    e->setText(texto.toUpper());
    e->setCursorPosition(cursor);
  });
  // The category's code with its name beside it, as in the sale import.
  auto* operacao = new QHBoxLayout;
  eCodCatCfo2 = new QLineEdit(pImpSisDos);
  eCodCatCfo2->setObjectName(QStringLiteral("eCodCatCfo2"));
  eCodCatCfo2->setMaxLength(2);
  Edit12 = new QLineEdit(pImpSisDos);
  Edit12->setObjectName(QStringLiteral("Edit12"));
  Edit12->setReadOnly(true);
  operacao->addWidget(eCodCatCfo2);
  operacao->addWidget(Edit12, 1);
  dos->addRow(QStringLiteral("Operação:"), operacao);
  connect(eCodCfo, &QLineEdit::textChanged, this, [this] { NaturezaPorCodigo(eCodCfo, eNatOpe); });
  connect(eCodCfo2, &QLineEdit::textChanged, this, [this] { NaturezaPorCodigo(eCodCfo2, eNatOpe2); });
  connect(eCodCatCfo, &QLineEdit::textChanged, this, [this] { eCodCatCfoChange(eCodCatCfo); });
  connect(eCodCatCfo2, &QLineEdit::textChanged, this, [this] { eCodCatCfoChange(eCodCatCfo2); });
  auto* entrada = new EntradaDataSaida(*this);
  for (QWidget* w : {static_cast<QWidget*>(findChild<TDBEdit*>(QStringLiteral("eDatSai"))),
                     static_cast<QWidget*>(eDatSai2)})
    if (w) w->installEventFilter(entrada);
}

// The category's name beside its code and as the nature of the operation;
// the former system's panel shows it in its neighbouring edit.
void FormNotaFiscal::eCodCatCfoChange(QLineEdit* codigo) {
  if (codigo == eCodCatCfo) {
    BuscarDescricaoCodigo(QStringLiteral("catcfo"), QStringLiteral("cod"), eCodCatCfo, QStringLiteral("catcfo"));
    eNatOpe->setText(eCatCfo->text());
    return;
  }
  PreencherPorCodigo(QStringLiteral("catcfo"), {QStringLiteral("cod")}, {Edit12}, {QStringLiteral("catcfo")},
                     {eCodCatCfo2->text().trimmed()});
  eNatOpe2->setText(Edit12->text());
}

// The note's category gives its nature of the operation.
void FormNotaFiscal::pCatCfoChange() {
  if (!p->Editando()) return;
  const QString codigo = p->FieldByName(QStringLiteral("CodCatCfo"))->AsString().trimmed();
  if (codigo.isEmpty()) return;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(catcfo, '') from catcfo where cod = $1"), {codigo.toInt()});
  const QString nome = r.Linhas() > 0 ? TextoEm(r, 0, 0).trimmed() : QString();
  TField* natureza = p->FieldByName(QStringLiteral("NatOpe"));
  if (!nome.isEmpty() && natureza->AsString() != nome) natureza->SetAsString(nome);
}

void FormNotaFiscal::eDatSaiEnter() {
  auto* e = findChild<TDBEdit*>(QStringLiteral("eDatSai"));
  if (e) e->setSelection(e->cursorPosition(), 1);
}
