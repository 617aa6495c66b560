#include "sales/reports/relitevenven.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "reports/engine/relatorio_padrao.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "ui_relitevenven.h"

namespace {

// The item grid's columns: heading and width in "M"s (0: the narrow first
// column); the last three carry the keys the listing reads, hidden.
struct ColunaIteVenVen {
  const char* titulo;
  int largura;
};
const ColunaIteVenVen kColunasIteVenVen[] = {
    {"", 0},           {"Vendedor", 8},    {"Mercadoria", 30}, {"Tam", 4},        {"CorPadrão", 9},
    {"Qtde Vend", 7},  {" Vlr Unit", 13},  {" % Dif", 6},      {" Vlr Dif", 13},  {"Vlr Total", 13},
    {"Dt Venda", 8},   {"Cliente", 30},    {"CódPed", 0},      {"", 0},           {"", 0},
};
constexpr int kPrimeiraOcultaIteVenVen = 12;

// Whether the user may move exactly one of the companies.
bool UmaEmpresaIteVenVen() {
  Consulta t;
  t.SetConnection(Conexao);
  t.SQL << QStringLiteral("select cod from categori order by cod");
  t.Open();
  int permitidas = 0;
  for (t.First(); !t.Eof(); t.Next())
    if (VerificarPermissao(QStringLiteral("Mov-") + t.FieldByName(QStringLiteral("cod"))->AsString().trimmed(),
                           QStringLiteral("CadCat")))
      ++permitidas;
  return permitidas == 1;
}

void TitularIteVenVen(QTableWidget* grade, const QStringList& titulos, const QList<int>& larguras) {
  grade->clear();
  grade->setRowCount(0);
  grade->setColumnCount(int(titulos.size()));
  grade->setHorizontalHeaderLabels(titulos);
  grade->verticalHeader()->hide();
  for (int c = 0; c < larguras.size(); ++c) grade->setColumnWidth(c, larguras[c]);
}

}  // namespace

trelIteVenVen::trelIteVenVen(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this, QStringLiteral("q"));
  Ui::trelIteVenVen ui;
  ui.setupUi(this);
  eCodCat = ui.eCodCat, eDatVen = ui.eDatVen, eCodMer = ui.eCodMer, eCodVen = ui.eCodVen;
  Button1 = ui.Button1, bImp = ui.bImp, sg = ui.sg, sgSom = ui.sgSom;
  // A sale of gross 0 has no share to spread: its items keep their value.
  sql = QStringLiteral(
      "select \n"
      "PedSai.cod,\n"
      "mercador.mer,\n"
      "mercador.codbar,\n"
      "mercador.codtam,\n"
      "padMer.padMer,\n"
      "cliente.fan,\n"
      "vendedor.ven,\n"
      "vendedor.cod codven,\n"
      "PedSai.dat,\n"
      "PedSai.ValLiq,\n"
      "PedSai.ValBru,\n"
      "PedSai.ValDesTro,\n"
      "ItePedSa.quaVen,\n"
      "ItePedSa.ValVen,\n"
      "(ItePedSa.quaVen*ItePedSa.ValVen*\n"
      "(case when coalesce(PedSai.ValBru, 0) = 0 then 1\n"
      " else ((PedSai.ValLiq-PedSai.ValBru)/PedSai.ValBru)+1 end)) ValTot\n"
      "\n"
      "from PedSai\n"
      "left join ItePedSa on PedSai.cod   = ItePedSa.codPed\n"
      "left join Mercador on Mercador.cod = ItePedSa.codMer\n"
      "left join cliente  on cliente.cod  = PedSai.codcli\n"
      "left join vendedor on vendedor.cod = PedSai.codven\n"
      "left join PadMer   on PadMer.cod   = Mercador.codpad\n"
      // The conditions, then the order, go last.
      "/*w*/\n"
      "/*o*/");
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  PrepararFormulario(*this);
  if (CategoriaAtual != 0) {
    eCodCat->setEnabled(!UmaEmpresaIteVenVen());
    eCodCat->SetText(QString::number(CategoriaAtual));
  }
  PrepararGrades();
}

void trelIteVenVen::PrepararGrades() {
  const int m = sg->fontMetrics().horizontalAdvance(u'M');
  QStringList titulos;
  QList<int> larguras;
  for (const ColunaIteVenVen& c : kColunasIteVenVen) {
    titulos << QString::fromUtf8(c.titulo);
    larguras << (c.largura == 0 ? 3 : c.largura * m + 6);
  }
  TitularIteVenVen(sg, titulos, larguras);
  for (int c = kPrimeiraOcultaIteVenVen; c < sg->columnCount(); ++c) sg->setColumnHidden(c, true);
  const int mSom = sgSom->fontMetrics().horizontalAdvance(u'M');
  TitularIteVenVen(sgSom, {QString(), QStringLiteral("Vendedor"), QStringLiteral("Total Vendas"), QStringLiteral(" Qtde")},
                   {3, sgSom->fontMetrics().horizontalAdvance(QStringLiteral("Vendedor") + QString(10, u' ')) + 4,
                    13 * mSom + 6, 7 * mSom + 6});
}

void trelIteVenVen::Button1Click() {
  const bool data = eDatVen->IsValid();
  const bool produto = eCodMer->IsValid();
  const bool vendedor = eCodVen->IsValid();
  if (!produto && VerificarAcesso(QStringLiteral("relIteVenVen.ProObr"), false)) {
    ExibirMensagem(QStringLiteral("Não pode consultar"),
                   QStringLiteral("É obrigatório informar uma mercadoria no intervalo e você deixou vazio."), 1, 1);
    return;
  }
  // Without a period the query would have no limit to its date.
  if (!data) {
    ExibirMensagem(QStringLiteral("Não pode consultar"), QStringLiteral("É obrigatório informar a data da venda."), 1,
                   1);
    return;
  }
  const bool categoria = eCodCat->IsValid();
  PrepararGrades();
  CondicoesRelatorio c;
  c.Periodo(QStringLiteral("pedsai.dat"), QDate::fromString(eDatVen->DataInicials(), QStringLiteral("dd/MM/yyyy")),
            QDate::fromString(eDatVen->DataFinals(), QStringLiteral("dd/MM/yyyy")));
  if (vendedor) c.Codigos(eCodVen, QStringLiteral("vendedor.cod"));
  if (produto) c.Condicao(QStringLiteral("and mercador.codbar = ") + c.Valor(eCodMer->Text().trimmed()));
  if (categoria) c.Codigos(eCodCat, QStringLiteral("PedSai.CodCat"));
  // Rows of one seller name stay in sale and item order.
  AbrirConsultaQuadro(q, sql, c,
                      QStringLiteral("order by vendedor.ven, vendedor.cod, PedSai.cod, ItePedSa.cod"));
  for (q->First(); !q->Eof(); q->Next()) AcrescentarLinha();
}

void trelIteVenVen::AcrescentarLinha() {
  const auto campo = [this](const char* nome) { return q->FieldByName(QLatin1String(nome)); };
  const Decimal liq = campo("valliq")->AsCurrency(), bru = campo("valbru")->AsCurrency();
  const Decimal tro = campo("valdestro")->AsCurrency();
  const Decimal dif = liq + tro - bru, base = bru - tro;
  const Decimal baseAbs = base < Decimal() ? -base : base;
  const Decimal quantidade = campo("quaven")->AsCurrency(), total = campo("valtot")->AsCurrency();
  const QString percentual =
      base == Decimal() ? QStringLiteral("   0") : FormatarValorItem(QStringLiteral("%6n"), dif / baseAbs * Decimal(100));
  const QString vendedor = campo("ven")->AsString();
  const QString textos[] = {QString(),
                            vendedor,
                            campo("mer")->AsString(),
                            campo("codtam")->AsString(),
                            campo("padmer")->AsString(),
                            FormatarValorItem(QStringLiteral("%7n"), quantidade),
                            FormatarValorItem(QStringLiteral("%13n"), campo("valven")->AsCurrency()),
                            percentual,
                            FormatarValorItem(QStringLiteral("%13n"), dif),
                            FormatarValorItem(QStringLiteral("%13n"), total),
                            campo("dat")->AsDate().toString(QStringLiteral("dd/MM/yy")),
                            campo("fan")->AsString(),
                            campo("cod")->AsString(),
                            campo("codven")->AsString(),
                            campo("codbar")->AsString()};
  const int linha = sg->rowCount();
  sg->insertRow(linha);
  for (int c = 0; c < int(std::size(textos)); ++c) {
    auto* item = new QTableWidgetItem(textos[c]);
    if (c >= 5 && c <= 9) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sg->setItem(linha, c, item);
  }
  SomarVendedor(vendedor, total, quantidade);
}

void trelIteVenVen::SomarVendedor(const QString& vendedor, const Decimal& total, const Decimal& quantidade) {
  for (int l = 0; l < sgSom->rowCount(); ++l) {
    if (Celula(sgSom, l, 1) != vendedor) continue;
    sgSom->item(l, 2)->setText(
        FormatarValorItem(QStringLiteral("%13n"), ConverterMoeda(Celula(sgSom, l, 2)) + total));
    sgSom->item(l, 3)->setText(
        FormatarValorItem(QStringLiteral("%7n"), ConverterMoeda(Celula(sgSom, l, 3)) + quantidade));
    return;
  }
  const int linha = sgSom->rowCount();
  sgSom->insertRow(linha);
  const QString textos[] = {QString(), vendedor, FormatarValorItem(QStringLiteral("%13n"), total),
                            FormatarValorItem(QStringLiteral("%7n"), quantidade)};
  for (int c = 0; c < 4; ++c) {
    auto* item = new QTableWidgetItem(textos[c]);
    if (c >= 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sgSom->setItem(linha, c, item);
  }
}

QString trelIteVenVen::Celula(const QTableWidget* grade, int linha, int coluna) const {
  const QTableWidgetItem* item = grade->item(linha, coluna);
  return item ? item->text() : QString();
}

void trelIteVenVen::bImpClick() {
  if (sg->rowCount() == 0 || Celula(sg, 0, 2).isEmpty()) {
    ExibirMensagem(QStringLiteral("Não há dados para imprimir"),
                   QStringLiteral("Clique em consultar primeiro ou certifique-se de que os filtros estão corretos."), 1,
                   1);
    return;
  }
  ExecutarImpressaoQuadro(*this, relatorio_, [this] { ImprimeSof(); });
}
