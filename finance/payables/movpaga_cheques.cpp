// The own cheques of the payment assistant: typed in memory, each new one
// proposed from the one before (same account, next number, a month later),
// a number already issued on the account refused.
#include <QAbstractItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "business/sql_meu.h"
#include "finance/payables/movpaga.h"
#include "foundation/datas/calendario.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/erros.h"
#include "foundation/mensagem.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"

namespace {

struct CampoChequeProprio {
  const char* nome;
  TFieldType tipo;
  int tamanho;
  const char* titulo;   // empty: hidden
};
const CampoChequeProprio kCamposChequeProprio[] = {
    {"CodCC", TFieldType::ftInteger, 0, "Cód. CC"},   {"Banco", TFieldType::ftString, 40, "Banco"},
    {"cc", TFieldType::ftString, 20, "Conta"},        {"ch", TFieldType::ftInteger, 0, "Cheque"},
    {"DatPre", TFieldType::ftDate, 0, "Pré-Datado"},  {"Vlr", TFieldType::ftNumeric, 0, "Valor"},
    {"his", TFieldType::ftString, 30, "Histórico"},   {"Nom", TFieldType::ftString, 60, ""},
    {"DatEmi", TFieldType::ftDate, 0, ""},            {"DatCon", TFieldType::ftDate, 0, ""},
    {"Con", TFieldType::ftInteger, 0, ""},            {"DatLan", TFieldType::ftDate, 0, ""},
};

Decimal DecimalDaLinha(const QVariant& v) {
  if (v.isNull()) return {};
  const QString t = v.toString();
  if (auto d = Decimal::LerSimples(t)) return *d;
  return Decimal::Ler(t).value_or(Decimal());
}

QDate DataPagamentoCheque(const QLineEdit* e) { return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy")); }

}  // namespace

void TmovPaga::PrepararChequesProprios() {
  tCheEmiTem = new TabelaMemoria(this);
  tCheEmiTem->setObjectName(QStringLiteral("tCheEmiTem"));
  for (const CampoChequeProprio& c : kCamposChequeProprio) {
    TField* f = tCheEmiTem->AdicionarCampo(QLatin1String(c.nome), c.tipo, c.tamanho);
    f->DisplayLabel = QString::fromUtf8(c.titulo);
    f->Visible = *c.titulo != 0;
  }
  tCheEmiTem->Open();
  tCheEmiTem->FieldByName(QStringLiteral("ch"))->DisplayFormat = QStringLiteral("000000");
  tCheEmiTem->FieldByName(QStringLiteral("DatPre"))->DisplayFormat = QStringLiteral("dd/mm/yyyy");
  tCheEmiTem->FieldByName(QStringLiteral("Vlr"))->DisplayFormat = QStringLiteral("0.00");
  for (const char* n : {"CodCC", "ch", "DatPre", "Vlr"}) tCheEmiTem->FieldByName(QLatin1String(n))->Required = true;
  dsCheEmi = new TDataSource(this);
  dsCheEmi->SetDataSet(tCheEmiTem);
  gCheEmi->SetDataSource(dsCheEmi);
  tCheEmiTem->FieldByName(QStringLiteral("CodCC"))->OnChange = [this](TField&) { ContaDoChequeMudou(); };
  tCheEmiTem->FieldByName(QStringLiteral("Vlr"))->OnChange = [this](TField&) { SomarChequesProprios(); };
  tCheEmiTem->BeforePost = [this](TDataSet&) { ConferirChequeProprio(); };
  for (auto* evento : {&tCheEmiTem->AfterPost, &tCheEmiTem->AfterDelete, &tCheEmiTem->AfterCancel, &tCheEmiTem->AfterScroll})
    *evento = [this](TDataSet&) { SomarChequesProprios(); };
  connect(bIncChe, &QPushButton::clicked, this, [this] { NovoCheque(); });
  connect(bExcChe, &QPushButton::clicked, this, [this] {
    if (tCheEmiTem->Editando()) tCheEmiTem->Cancel();
    if (!tCheEmiTem->IsEmpty()) tCheEmiTem->Delete();
  });
}

// The stored rows but the one being edited, plus the edited one.
void TmovPaga::SomarChequesProprios() {
  TDataSet& t = *tCheEmiTem;
  const TField* valor = t.FieldByName(QStringLiteral("Vlr"));
  const int atual = t.State() == TDataSetState::dsEdit ? t.RecNo() : 0;
  Decimal soma;
  for (int i = 1; i <= t.RecordCount(); ++i)
    if (i != atual) soma += DecimalDaLinha(t.ValorNaLinha(i, valor));
  if (t.Editando()) soma += valor->AsCurrency();
  vlrCheEmi = soma;
  eValCheEmi->setText(FormatoN(static_cast<long double>(soma.ParaDouble()), 13).trimmed());
  if (cheque->isChecked()) eValChe->setText(eValCheEmi->text());
}

void TmovPaga::NovoCheque() {
  TDataSet& t = *tCheEmiTem;
  t.CheckBrowseMode();
  const bool primeiro = t.IsEmpty();
  const int conta = primeiro ? 0 : t.FieldByName(QStringLiteral("CodCC"))->AsInteger();
  const int numero = primeiro ? 0 : t.FieldByName(QStringLiteral("ch"))->AsInteger();
  const QDate pre = primeiro ? QDate() : t.FieldByName(QStringLiteral("DatPre"))->AsDate();
  const QString historico = primeiro ? QString() : t.FieldByName(QStringLiteral("his"))->AsString();
  SomarChequesProprios();
  const QDate pagamento = DataPagamentoCheque(eDatPgto);
  t.Append();
  if (!primeiro) {
    t.FieldByName(QStringLiteral("CodCC"))->SetAsInteger(conta);
    t.FieldByName(QStringLiteral("ch"))->SetAsInteger(numero + 1);
    if (pre.isValid()) t.FieldByName(QStringLiteral("DatPre"))->SetAsDate(pre.addDays(DiasDoMes(0, pre)));
    t.FieldByName(QStringLiteral("his"))->SetAsString(historico);
  } else if (pagamento.isValid()) {
    t.FieldByName(QStringLiteral("DatPre"))->SetAsDate(pagamento);
  }
  if (pagamento.isValid()) t.FieldByName(QStringLiteral("DatLan"))->SetAsDate(pagamento);
  t.FieldByName(QStringLiteral("Vlr"))->SetAsCurrency(vlr - vlrCheEmi);
}

// The account's bank and number, and its next cheque number after the
// last one issued.
void TmovPaga::ContaDoChequeMudou() {
  TDataSet& t = *tCheEmiTem;
  const TField* conta = t.FieldByName(QStringLiteral("CodCC"));
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select trim(b.ban), trim(c.cc), (select nullif(regexp_replace(e.ch, '\\D', '', 'g'), '')::bigint "
                     "from chemi e where e.codcc = c.cod order by e.datemi desc nulls last, "
                     "nullif(regexp_replace(e.ch, '\\D', '', 'g'), '')::bigint desc nulls last limit 1) "
                     "from cc c left join banco b on b.cod = c.codban where c.cod = $1"),
      {conta->IsNull() ? QVariant() : QVariant(conta->AsInteger())});
  const bool achou = r.Linhas() > 0;
  t.FieldByName(QStringLiteral("Banco"))->SetAsString(achou ? TextoEm(r, 0, 0) : QString());
  t.FieldByName(QStringLiteral("cc"))->SetAsString(achou ? TextoEm(r, 0, 1) : QString());
  if (achou && !TextoEm(r, 0, 2).isEmpty()) t.FieldByName(QStringLiteral("ch"))->SetAsInteger(TextoEm(r, 0, 2).toInt() + 1);
}

// A cheque needs its account; a new one a number not issued on it, neither
// stored nor typed in this payment.
void TmovPaga::ConferirChequeProprio() {
  TDataSet& t = *tCheEmiTem;
  const TField* conta = t.FieldByName(QStringLiteral("CodCC"));
  const TField* numero = t.FieldByName(QStringLiteral("ch"));
  if (conta->IsNull()) {
    ExibirMensagem(QStringLiteral("Conta corrente em branco"), QStringLiteral("Favor informar a conta corrente"), 3, 1);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  const int atual = t.State() == TDataSetState::dsEdit ? t.RecNo() : 0;
  bool repetido = ExecutarMeu(QStringLiteral("select 1 from chemi where codcc = $1 and "
                                             "nullif(regexp_replace(ch, '\\D', '', 'g'), '')::bigint = $2"),
                              {conta->AsInteger(), numero->AsInteger()})
                      .Linhas() > 0;
  for (int i = 1; !repetido && i <= t.RecordCount(); ++i)
    repetido = i != atual && t.ValorNaLinha(i, conta).toInt() == conta->AsInteger() &&
               t.ValorNaLinha(i, numero).toInt() == numero->AsInteger();
  if (repetido && t.State() == TDataSetState::dsInsert) {
    ExibirMensagem(QStringLiteral("Cheque já emitido"),
                   QStringLiteral("O cheque ") + QString::number(numero->AsInteger()).rightJustified(6, u'0') +
                       QStringLiteral(" já foi emitido||Favor alterar ou excluir"),
                   3, 1);
    gCheEmi->setFocus();
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  t.FieldByName(QStringLiteral("Con"))->SetAsInteger(-1);
}

// Enter walks the columns the user types (the bank and the account number
// are shown, not typed; a date opens its editor at the start); after the
// last one it starts the next cheque while the cheques do not yet cover
// "Total:", else goes on.  F3 opens the aid of the current field.
void TmovPaga::TeclaChequesProprios(QWidget* foco, int tecla) {
  if (foco != gCheEmi && gCheEmi->viewport()->isAncestorOf(foco)) {
    QMetaObject::invokeMethod(gCheEmi, "commitData", Q_ARG(QWidget*, foco));   // what was typed reaches the field first
    QMetaObject::invokeMethod(gCheEmi, "closeEditor", Q_ARG(QWidget*, foco),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    gCheEmi->setFocus();
  }
  if (tecla == Qt::Key_F3) {
    AbrirAuxiliarCampo(gCheEmi);
    return;
  }
  static const QStringList kDigitadas = {QStringLiteral("CodCC"), QStringLiteral("ch"), QStringLiteral("DatPre"),
                                         QStringLiteral("Vlr"), QStringLiteral("his")};
  const TField* campo = gCheEmi->SelectedField();
  const int posicao = campo ? kDigitadas.indexOf(campo->FieldName()) : -1;
  if (posicao + 1 < kDigitadas.size()) {
    const QModelIndex indice = gCheEmi->model()->index(gCheEmi->currentIndex().row(), gCheEmi->ColunaDoCampo(kDigitadas[posicao + 1]));
    gCheEmi->setCurrentIndex(indice);
    if (kDigitadas[posicao + 1] == QLatin1String("DatPre")) {
      gCheEmi->edit(indice);
      for (auto* e : gCheEmi->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) {
          e->deselect();
          e->setCursorPosition(0);
        }
    }
    return;
  }
  tCheEmiTem->CheckBrowseMode();
  SomarChequesProprios();
  if (ConverterMoeda(eValCheEmi->text()) != ConverterMoeda(eValTot->text())) {
    NovoCheque();
    gCheEmi->setCurrentIndex(gCheEmi->model()->index(gCheEmi->currentIndex().row(), gCheEmi->ColunaDoCampo(kDigitadas[0])));
  } else {
    bPro->setFocus();
  }
}
