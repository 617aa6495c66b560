// The customers' cheques a payment passes on: the cheques in the wallet or
// returned, chosen by number, by a cheque reader's line or by the automatic
// search; the returned cheques of the current cheque's customer beside them.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "finance/payables/movpaga.h"
#include "finance/payables/selecao_cheques.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/mensagem.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/colunas_grade.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"

namespace {

struct CampoChequeCliente {
  const char* nome;
  TFieldType tipo;
  int tamanho;
  const char* titulo;   // empty: hidden
};
const CampoChequeCliente kCamposChequeCliente[] = {
    {"Sel", TFieldType::ftBoolean, 0, "Sel"},   {"ch", TFieldType::ftString, 20, "Cheque"},
    {"DatPre", TFieldType::ftDate, 0, "Pré-Datado"}, {"vlr", TFieldType::ftNumeric, 0, "Valor"},
    {"CodCli", TFieldType::ftInteger, 0, ""},   {"Age", TFieldType::ftString, 10, ""},
    {"ban", TFieldType::ftInteger, 0, ""},      {"NumCon", TFieldType::ftString, 15, ""},
    {"cod", TFieldType::ftInteger, 0, ""},      {"emi", TFieldType::ftString, 60, ""},
};

const char* const kSqlChequesCarteira =
    "Select Max(Receber.Codcli) codcli, ChRec.cod, ChRec.CodBan, banco.ban, ChRec.Age, ChRec.NumCon, ChRec.Ch, "
    "ChRec.DatPre, ChRec.Con, chRec.Emi, chRec.Vlr from chRec "
    "left join ChxRec on ChxRec.codChRec = chRec.cod "
    "left join ParRec on ParRec.cod = chxRec.codparrec "
    "left join banco on banco.cod=chRec.codban "
    "left join receber on receber.cod = ParRec.codrec "
    "where (chRec.con=0 or chRec.con=-1) and chRec.codban<=900 "
    "group by ChRec.cod, ChRec.CodBan, banco.ban, ChRec.Age, ChRec.NumCon, ChRec.Ch, ChRec.DatPre, ChRec.Con, chRec.Emi, "
    "chRec.Vlr order by datpre, ch";

const char* const kSqlChequesDevolvidosCliente =
    "select Max(Receber.Codcli) codcli, Max(cliente.fan) fan, ChRec.CodBan, ChRec.Age, ChRec.NumCon, ChRec.Ch, ChRec.DatPre, "
    "ChRec.Con, chRec.Emi, chRec.Vlr from ChDevRec "
    "left join chRec on ChDevRec.codChRec = chRec.cod "
    "left join ParRec on ParRec.cod = chDevRec.codparrec "
    "left join receber on receber.cod = ParRec.codrec "
    "left join cliente on cliente.cod = Receber.codcli "
    "group by ChRec.CodBan, ChRec.Age, ChRec.NumCon, ChRec.Ch, ChRec.DatPre, ChRec.Con, chRec.Emi, chRec.Vlr "
    "Order by ChRec.Ch";

QString MoedaCheques(const Decimal& v) { return FormatoN(static_cast<long double>(v.ParaDouble()), 13).trimmed(); }

Decimal DecimalCheque(const QVariant& v) {
  if (v.isNull()) return {};
  if (auto d = Decimal::LerSimples(v.toString())) return *d;
  return Decimal::Ler(v.toString()).value_or(Decimal());
}

}  // namespace

void TmovPaga::PrepararChequesClientes() {
  cCheCli = new TabelaMemoria(this);
  cCheCli->setObjectName(QStringLiteral("cCheCli"));
  for (const CampoChequeCliente& c : kCamposChequeCliente) {
    TField* f = cCheCli->AdicionarCampo(QLatin1String(c.nome), c.tipo, c.tamanho);
    f->DisplayLabel = QString::fromUtf8(c.titulo);
    f->Visible = *c.titulo != 0;
  }
  cCheCli->Open();
  cCheCli->FieldByName(QStringLiteral("vlr"))->DisplayFormat = QStringLiteral("#,##0.00");
  dsCheCli = new TDataSource(this);
  dsCheCli->SetDataSet(cCheCli);
  gCheCli->SetDataSource(dsCheCli);
  gCheCli->SetReadOnly(true);
  cCheCli->AfterScroll = [this](TDataSet&) { MostrarDevolvidosCliente(); };

  qCheDev = new Consulta(this);
  qCheDev->setObjectName(QStringLiteral("qCheDev"));
  qCheDev->SQL = QStringList{QString::fromLatin1(kSqlChequesDevolvidosCliente)};
  // The customer is named above the grid.
  AjustarColunas(*qCheDev, {{QStringLiteral("codcli"), {}, 0, {}, true},
                            {QStringLiteral("fan"), {}, 0, {}, true},
                            {QStringLiteral("codban"), QStringLiteral("Banco")},
                            {QStringLiteral("age"), QStringLiteral("Agência")},
                            {QStringLiteral("numcon"), QStringLiteral("Conta")},
                            {QStringLiteral("ch"), QStringLiteral("Cheque")},
                            {QStringLiteral("datpre"), QStringLiteral("Pré-Datado"), 0, QStringLiteral("dd/mm/yyyy")},
                            {QStringLiteral("con"), QStringLiteral("Con")},
                            {QStringLiteral("emi"), QStringLiteral("Emitente")},
                            {QStringLiteral("vlr"), QStringLiteral("Vlr Cheque"), 0, QStringLiteral("#,##0.00")}});
  dsCheDev = new TDataSource(this);
  dsCheDev->SetDataSet(qCheDev);
  gCheDev->SetDataSource(dsCheDev);
  gCheDev->SetReadOnly(true);

  eNumChe->installEventFilter(this);
  connect(bSelAut, &QPushButton::clicked, this, [this] { SelecaoAutomatica(); });
}

// Read once per assistant: what is picked survives going back and forth.
void TmovPaga::MontarChequesClientes() {
  if (chequesClientesMontados_) return;
  chequesClientesMontados_ = true;
  Consulta carteira;
  carteira.SQL = QStringList{QString::fromLatin1(kSqlChequesCarteira)};
  carteira.Open();
  cCheCli->Esvaziar();
  cCheCli->CopiarRegistros(carteira, {{QStringLiteral("ban"), QStringLiteral("codban")}});
  qCheDev->Open();
  cCheCli->First();
  SomarChequesClientes();
  MostrarDevolvidosCliente();
}

void TmovPaga::SomarChequesClientes() {
  const TField* sel = cCheCli->FieldByName(QStringLiteral("Sel"));
  const TField* valor = cCheCli->FieldByName(QStringLiteral("vlr"));
  int quantos = 0;
  Decimal soma;
  for (int i = 1; i <= cCheCli->RecordCount(); ++i)
    if (cCheCli->ValorNaLinha(i, sel).toBool()) {
      ++quantos;
      soma += DecimalCheque(cCheCli->ValorNaLinha(i, valor));
    }
  eQuaChe->setText(QString::number(quantos));
  eVlrTotCheCli->setText(MoedaCheques(soma));
  eVlrFal->setText(MoedaCheques(ConverterMoeda(eValTot->text()) - soma));
  if (rbCheCli->isChecked()) eValChe->setText(eVlrTotCheCli->text());
}

void TmovPaga::MarcarChequeCliente(bool sel) {
  cCheCli->Edit();
  cCheCli->FieldByName(QStringLiteral("Sel"))->SetAsBoolean(sel);
  cCheCli->Post();
}

// A number toggles the first cheque with it; a 34-character reader line
// the cheque it names.  Nothing found, nothing toggled; the box is emptied.
void TmovPaga::AlternarChequeCliente() {
  const QString texto = eNumChe->text().trimmed();
  eNumChe->clear();
  if (texto.isEmpty()) return;
  ChequeCmc7 lido;
  const bool leitor = LerLinhaCmc7(texto, lido);
  const auto campo = [this](const char* n) { return cCheCli->FieldByName(QLatin1String(n)); };
  for (int i = 1; i <= cCheCli->RecordCount(); ++i) {
    const auto valor = [&](const char* n) { return cCheCli->ValorNaLinha(i, campo(n)).toString(); };
    const bool achou = leitor ? MesmoChequeCmc7(lido, {valor("ban"), valor("Age"), valor("ch"), valor("NumCon")})
                              : SemZerosEsquerda(valor("ch")) == SemZerosEsquerda(texto);
    if (!achou) continue;
    cCheCli->SetRecNo(i);
    MarcarChequeCliente(!campo("Sel")->AsBoolean());
    SomarChequesClientes();
    return;
  }
}

void TmovPaga::MostrarDevolvidosCliente() {
  if (!qCheDev->Active()) return;
  const TField* cliente = cCheCli->FieldByName(QStringLiteral("CodCli"));
  const bool tem = !cCheCli->IsEmpty() && !cliente->IsNull();
  qCheDev->SetFilter(QStringLiteral("codcli=") + (tem ? QString::number(cliente->AsInteger()) : QStringLiteral("-1")));
  qCheDev->SetFiltered(true);
  lbCliDev->setText(qCheDev->IsEmpty() ? QString() : qCheDev->FieldByName(QStringLiteral("fan"))->AsString());
}

void TmovPaga::SelecaoAutomatica() {
  if (!cCheCli->Active() || cCheCli->IsEmpty()) return;
  const QDate de = QDate::fromString(eDatPreIni->text(), QStringLiteral("dd/MM/yyyy"));
  const QDate ate = QDate::fromString(eDatPreFim->text(), QStringLiteral("dd/MM/yyyy"));
  cCheCli->CheckBrowseMode();
  cCheCli->SetIndexFieldNames(QStringLiteral("DatPre"));
  const int total = cCheCli->RecordCount();
  QList<ChequeSelecionavel> cheques;
  const TField* pre = cCheCli->FieldByName(QStringLiteral("DatPre"));
  const TField* valor = cCheCli->FieldByName(QStringLiteral("vlr"));
  for (int i = 1; i <= total; ++i)
    cheques.append({cCheCli->ValorNaLinha(i, pre).toDate(), DecimalCheque(cCheCli->ValorNaLinha(i, valor)), false});
  pbSelAut->setMaximum(total);
  pbSelAut->show();
  RetornosSelecao retornos;
  retornos.progresso = [this](int k) { pbSelAut->setValue(k); };
  retornos.continuar = [](Decimal falta) {
    return ExibirMensagemBotoes(
               QStringLiteral("Continuar Seleção Automática?"),
               QStringLiteral("Falta R$") + FormatoN(static_cast<long double>(falta.ParaDouble())).trimmed() +
                   QStringLiteral(" para pagar a(s) conta(s), o sistema pode continuar procurando melhores combinações, "
                                  "porém como tem muitos cheques vai demorar mais alguns segundos. O que deseja fazer?"),
               2, {1, 2}, {QStringLiteral("terminar, já está bom"), QStringLiteral("melhorar combinação")}) == 2;
  };
  SelecionarChequesAutomatico(cheques, ConverterMoeda(eValTot->text()), de, ate, retornos);
  cCheCli->DisableControls();
  for (int i = 1; i <= total; ++i) {
    cCheCli->SetRecNo(i);
    if (cCheCli->FieldByName(QStringLiteral("Sel"))->AsBoolean() != cheques[i - 1].sel) MarcarChequeCliente(cheques[i - 1].sel);
  }
  cCheCli->SetIndexFieldNames(QStringLiteral("Sel;DatPre"));
  cCheCli->Last();
  cCheCli->EnableControls();
  pbSelAut->hide();
  SomarChequesClientes();
}
