#include "finance/treasury/reports/rconcor.h"

#include <QPushButton>
#include <QLineEdit>
#include <memory>

#include "business/sql_meu.h"
#include "finance/treasury/relcc.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/ui/order.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "ui_rconcor.h"

namespace {
constexpr int kLarguraConCor = 132;
constexpr int kColunaValorConCor = 107;

// "%15n" of money: rounded once to cents, then written with the session's
// separators.
QString ValorConCor(const Decimal& v) { return FormatoN(v.Arredondar(2).ParaDouble(), 15); }

// The whole numbers of a comma list; text that is not one is dropped.
QList<int> InteirosConCor(const QString& lista) {
  QList<int> codigos;
  for (const QString& item : lista.split(u',')) {
    bool ok = false;
    const int c = item.trimmed().toInt(&ok);
    if (ok) codigos << c;
  }
  return codigos;
}

// The totals; $1 the companies (none: all), then the dates each one reads.
const char* const kTotalReceitas =
    "select coalesce(sum(vlrpag), 0) + coalesce(sum(vlrdif), 0) from parrec "
    "left join receber on receber.cod = parrec.codrec "
    "where (cardinality($1::int[]) = 0 or receber.codcat = any($1::int[])) "
    "and parrec.datpag >= $2 and parrec.datpag <= $3";
const char* const kTotalDespesas =
    "select coalesce(sum(vlrpag), 0) + coalesce(sum(vlrdif), 0) from parpag "
    "left join pagar on pagar.cod = parpag.codpag "
    "where (cardinality($1::int[]) = 0 or pagar.codcat = any($1::int[])) "
    "and parpag.datpag >= $2 and parpag.datpag <= $3";
const char* const kTotalCheques =
    "select coalesce(sum(vlr), 0) from (select distinct chrec.* from chrec "
    "left join chdevrec on chrec.cod = chdevrec.codchrec "
    "left join chxrec on chrec.cod = chxrec.codchrec "
    "left join parrec on parrec.cod = chxrec.codparrec "
    "left join receber on receber.cod = parrec.codrec "
    "where (cardinality($1::int[]) = 0 or receber.codcat = any($1::int[])) "
    "and chrec.datemi <= $2 and (chrec.datcon > $2 or chrec.datcon is null or chrec.con <> 1) "
    "and chrec.codban < 999 and (chdevrec.datdev > $2 or chdevrec.datdev is null)) c";
const char* const kCobrancaRetida =
    "select coalesce(sum(chrec.vlr), 0) from chrec "
    "left join chrecdep on chrecdep.codchrec = chrec.cod "
    "left join lancc on lancc.cod = chrecdep.codlancc "
    "where chrec.datpre <= $2 and chrec.datcon > $2 and chrec.codban > 1000 "
    "and (cardinality($1::int[]) = 0 or chrec.codcat = any($1::int[]))";
const char* const kChequesEmitidos =
    "select coalesce(sum(chemi.vlr), 0) from chemi "
    "left join cc on cc.cod = chemi.codcc "
    "where (cardinality($1::int[]) = 0 or cc.codcat = any($1::int[])) "
    "and chemi.datemi <= $2 and (chemi.datcon > $2 or chemi.datcon is null)";
}  // namespace

TRelConCor::TRelConCor(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this);
  Ui::TRelConCor ui;
  ui.setupUi(this);
  eCodCat = ui.eCodCat, eCodBan = ui.eCodBan, eDatSal = ui.eDatSal, lbOrd = ui.lbOrd;
  bConsultar = ui.bConsultar;
  eCodCat->SetCampoSql(QStringLiteral("Cc.Codcat"));
  eCodBan->SetCampoSql(QStringLiteral("Cc.Codban"));
  sql = QStringLiteral(
      "select Cc.Cod, Cc.Codban, Banco.Ban, Cc.Age, Cc.Cc, Cc.Codcat, Categori.Cat, Cc.Obs, Cc.Sal, "
      "sum(Lancc.Vlr) Saldo\n"
      "from CC\n"
      "left join Banco on Banco.cod = Cc.codban\n"
      "left join Categori on Cc.codcat = Categori.cod\n"
      "left join Lancc on Cc.Cod = Lancc.Codcc\n"
      "/*w*/\n"
      "group by Cc.Cod, Cc.Codban, Banco.Ban, Cc.Age, Cc.Cc, Cc.Codcat, Categori.Cat, Cc.Obs, Cc.Sal\n"
      "/*o*/");
  connect(bConsultar, &QPushButton::clicked, this, [this] { ConsultarClick(); });
  PrepararFormulario(*this);
}

QDate TRelConCor::DataSaldo() const {
  return eDatSal->DataSql().isEmpty() ? Relogio::Hoje() : ConverterData(eDatSal->DataInicials());
}

// The companies of the totals: the ones typed, or else the ones the user
// may move (none listed: every company).
QList<int> TRelConCor::CategoriasTotais() const {
  const QList<int> digitadas = InteirosConCor(eCodCat->Text());
  return digitadas.isEmpty() ? InteirosConCor(CategoriasPermitidas) : digitadas;
}

QStringList TRelConCor::Condicoes() const {
  QStringList c{QStringLiteral("and (Cc.Ativo=1 or Cc.ativo is null)")};
  if (eCodCat->IsValid())
    c << eCodCat->Where();
  else if (UsaImobiliaria && !CategoriasPermitidas.isEmpty())
    c << QStringLiteral("AND cc.codcat = any('") + VetorPg(InteirosConCor(CategoriasPermitidas)) +
             QStringLiteral("'::int[])");
  if (eCodBan->IsValid()) c << eCodBan->Where();
  if (eDatSal->IsValid()) c << QStringLiteral("and Lancc.Datlan <= ") + eDatSal->DataSql();
  return c;
}

// The statement computes each balance, invisibly, for the accounts the
// user may move: the others print "Sem Acesso".
void TRelConCor::CalcularSaldos() {
  strSalCon.clear();
  auto extrato = std::make_unique<TRelCc>();
  const QString data = DataSaldo().toString(QStringLiteral("dd/MM/yyyy"));
  extrato->eDatIni->setText(data);
  extrato->eDatFin->setText(data);
  extrato->gVisRel = false;
  for (q->First(); !q->Eof(); q->Next()) {
    const int conta = q->FieldByName(QStringLiteral("cod"))->AsInteger();
    if (!VerificarPermissao(QStringLiteral("Mov-%1").arg(conta), QStringLiteral("CadCc"))) continue;
    extrato->eCodCc->setText(QString::number(conta));
    extrato->button10Click();
    strSalCon.insert(conta, extrato->gSalConCor);
  }
}

void TRelConCor::ConsultarClick() {
  if (UsaImobiliaria && !VerificarCategoriaPermitida(eCodCat->Text(), CategoriasPermitidas, false)) return;
  AbrirConsultaRelatorio(q, MontarSqlRelatorio(sql, Condicoes(), lbOrd->OrdemSql()));
  CalcularSaldos();
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\RelConCor.ini"), [this] { ImprimeSof(); });
  strSalCon.clear();
}

Decimal TRelConCor::Total(const char* texto, const QVariantList& datas) const {
  return DecimalEm(ExecutarMeu(QString::fromLatin1(texto), QVariantList{VetorPg(CategoriasTotais())} + datas), 0, 0);
}

void TRelConCor::Cabecalho() {
  QStringList filtros;
  if (!eCodCat->Descricao().isEmpty()) filtros << QStringLiteral("Categoria: ") + eCodCat->Descricao();
  if (!eCodBan->Descricao().isEmpty()) filtros << QStringLiteral("Banco: ") + eCodBan->Descricao();
  filtros << QStringLiteral("Saldo até: ") + (eDatSal->DataSql().isEmpty()
                                                  ? Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy"))
                                                  : eDatSal->Descricao());
  ImprimirCabecalhoRelatorio(*relatorio_, windowTitle(), kLarguraConCor, filtros,
                             {{1, QStringLiteral("Codigo")},
                              {8, QStringLiteral("Banco")},
                              {37, QStringLiteral("Agencia")},
                              {47, QStringLiteral("Conta")},
                              {62, QStringLiteral("Categoria")},
                              {82, QStringLiteral("Obs")},
                              {107, QStringLiteral("Saldo")}});
}

// A total two lines below the previous text; answers its line.
int TRelConCor::ImprimirTotal(int linha, const QString& rotulo, const Decimal& valor) {
  linha += 2;
  relatorio_->ImprimeTexto(1, linha, rotulo);
  relatorio_->ImprimeTexto(kColunaValorConCor, linha, ValorConCor(valor));
  return linha;
}

void TRelConCor::ImprimirContas() {
  tRelSof1& r = *relatorio_;
  r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 2, QStringLiteral("Contas correntes:"));
  auto texto = [this](const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsString().trimmed(); };
  Decimal total;
  ImprimirLinhasRelatorio(r, *q, [&] {
    const int conta = q->FieldByName(QStringLiteral("cod"))->AsInteger();
    const int linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, QString::asprintf("%6d", conta));
    r.ImprimeTexto(8, linha, QString::asprintf("%3d", q->FieldByName(QStringLiteral("codban"))->AsInteger()));
    r.ImprimeTexto(12, linha, texto("ban"));
    r.ImprimeTexto(37, linha, texto("age").left(8));
    r.ImprimeTexto(47, linha, texto("cc").left(10));
    r.ImprimeTexto(62, linha, texto("cat").left(10));
    r.ImprimeTexto(82, linha, texto("obs").left(15));
    if (strSalCon.contains(conta)) {
      r.ImprimeTexto(kColunaValorConCor, linha, ValorConCor(strSalCon.value(conta)));
      total += strSalCon.value(conta).Arredondar(2);
    } else {
      r.ImprimeTexto(125, linha, QStringLiteral("Sem Acesso"));
    }
  }, [this] { Cabecalho(); });
  ImprimirTotal(r.texto.LinhaAtualTexto, QStringLiteral("Total Geral:"), total);
}

void TRelConCor::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kLarguraConCor, q);
  Cabecalho();
  const QDate dia = DataSaldo();
  const QDate inicioMes(dia.year(), dia.month(), 1);
  int linha = ImprimirTotal(r.texto.LinhaAtualTexto, QStringLiteral("Total Receitas:"),
                            Total(kTotalReceitas, {inicioMes, dia}));
  ImprimirTotal(linha, QStringLiteral("Total Despesas:"), Total(kTotalDespesas, {inicioMes, dia}));
  ImprimirContas();
  linha = ImprimirTotal(r.texto.LinhaAtualTexto, QStringLiteral("Total Cheques:"), Total(kTotalCheques, {dia}));
  linha = ImprimirTotal(linha, QStringLiteral("Cobrança retida:"), Total(kCobrancaRetida, {inicioMes}));
  ImprimirTotal(linha, QStringLiteral("ChEmitidos pendentes:"), Total(kChequesEmitidos, {dia}));
  r.finalizar(true);
}
