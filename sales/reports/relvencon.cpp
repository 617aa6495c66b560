#include "sales/reports/relvencon.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "business/configuracao.h"
#include "business/grade_celulas.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/tratarexcecao.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/relatorio_padrao.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/reports/frame/formulario_relatorio.h"
#include "sales/reports/frame/painel_status.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "sales/reports/frame/texto_quadro.h"
#include "sales/reports/itens_venda_relatorio.h"
#include "ui_relvencon.h"

namespace {
enum ColunaVenCon { kMarcaRVC, kCodVenRVC, kVenRVC, kVendaRVC, kDataRVC, kCodCliRVC, kClienteRVC, kLiquidoRVC,
                    kConvRVC, kTipoRVC, kColunasRVC };
constexpr int kColunasSomaRVC = 8;
constexpr int kPedidoRVC = 1;   // rgOrd: "Pedido"

QString ValorRVC(const char* formato, const Decimal& v) { return FormatarValorItem(QLatin1String(formato), v); }

void TitularRVC(QTableWidget* grade, const QStringList& titulos, const QList<int>& larguras) {
  grade->clear();
  grade->setColumnCount(int(titulos.size()));
  grade->setRowCount(1);
  grade->horizontalHeader()->hide();
  grade->verticalHeader()->hide();
  for (int c = 0; c < titulos.size(); ++c) {
    grade->setItem(0, c, new QTableWidgetItem(titulos[c]));
    grade->setColumnWidth(c, larguras[c]);
  }
}

void LinhaRVC(QTableWidget* grade, int linha, const QStringList& textos) {
  if (grade->rowCount() <= linha) grade->setRowCount(linha + 1);
  for (int c = 0; c < textos.size(); ++c) DefinirCelula(grade, linha, c, textos[c]);
}
}  // namespace

tRelVenCon::tRelVenCon(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this, QStringLiteral("q"));
  Ui::tRelVenCon ui;
  ui.setupUi(this);
  eDatIni = ui.eDatIni, eDatFin = ui.eDatFin, eCodCat = ui.eCodCat, eDesCat = ui.eDesCat;
  eCodVen = ui.eCodVen, eDesVen = ui.eDesVen, eCodCon = ui.eCodCon, eDesCon = ui.eDesCon;
  rgOrd = ui.rgOrd, cbTip = ui.cbTip, sg = ui.sg, sgSom = ui.sgSom;
  Button1 = ui.Button1, Button2 = ui.Button2, Button3 = ui.Button3, bImp = ui.bImp, BitBtn1 = ui.BitBtn1,
  BitBtn3 = ui.BitBtn3, lRod = ui.lRod, lDat = ui.lDat, lHor = ui.lHor;
  rgOrd->SetItems({QStringLiteral("Convênio"), QStringLiteral("Pedido")});
  rgOrd->SetItemIndex(0);
  // The installation's settings as they stand now (the branch of the
  // printout's header among them).  The application keeps its own title:
  // the program's name, with the branch the start-up gave it.
  CarregarConfiguracao();
  // A sale is credit when an instalment of its customer's receivable for it,
  // or without one a planned instalment, falls due after the sale's day.
  sql = QStringLiteral(
      "select\n"
      "PedSai.cod, PedSai.codcli, PedSai.codven, cliente.fan, vendedor.ven, PedSai.dat, PedSai.ValLiq,\n"
      "PedSai.ValBru, PedSai.codcon, coalesce(convenio.nom, '') con,\n"
      "case when exists(select 1 from receber r where r.codcli = PedSai.codcli and r.codped = PedSai.cod)\n"
      "  then exists(select 1 from receber r join parrec pr on pr.codrec = r.cod\n"
      "    where r.codcli = PedSai.codcli and r.codped = PedSai.cod and pr.datven > PedSai.dat)\n"
      "  else exists(select 1 from parped pp where pp.codped = PedSai.cod and pp.tip = 'V' and pp.dat > PedSai.dat)\n"
      "end prazo\n"
      "from PedSai\n"
      "left join cliente  on cliente.cod  = PedSai.codcli\n"
      "left join vendedor on vendedor.cod = PedSai.codven\n"
      "left join categori on categori.cod = pedsai.codcat\n"
      "left join convenio on convenio.cod = pedsai.codcon");
  PrepararFormulario(*this);
  itens = new ItensVendaRelatorio(this, sg, q, {true, false});
  LigarPainelStatus(*this, lRod, lDat, lHor);
  LigarQuadroRelatorio(*this, {sg, sgSom});
  DescreverCodigo(eCodCat, eDesCat, QStringLiteral("categori"), QStringLiteral("cat"));
  DescreverCodigo(eCodVen, eDesVen, QStringLiteral("vendedor"), QStringLiteral("ven"));
  DescreverCodigo(eCodCon, eDesCon, QStringLiteral("convenio"), QStringLiteral("nom"));
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { itens->Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { itens->Button3Click(); });
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { ConfigurarTextoQuadro(*this); });
  PrepararGrades();
  setWindowState(windowState() | Qt::WindowMaximized);
}

void tRelVenCon::DescreverCodigo(QLineEdit* codigo, QLineEdit* descricao, const QString& tabela,
                                 const QString& campo) {
  const auto mostrar = [=] {
    descricao->clear();
    const QString texto = codigo->text().trimmed();
    QStringList resultado;
    // An unknown code leaves the description empty; it still filters.
    if (texto.isEmpty() || BuscarRegistroPorChave(tabela, {QStringLiteral("cod")}, resultado, {campo}, {texto}) != 1)
      return;
    for (const QString& linha : resultado)
      if (linha.section(u'=', 0, 0).compare(campo, Qt::CaseInsensitive) == 0)
        descricao->setText(linha.section(u'=', 1));
  };
  connect(codigo, &QLineEdit::textChanged, descricao, mostrar);
  mostrar();
}

void tRelVenCon::PrepararGrades() {
  const int m = sg->fontMetrics().horizontalAdvance(u'M');
  const auto largura = [m](int ms) { return ms * m + 3; };
  TitularRVC(sg,
             {QString(), QStringLiteral("Cód"), QStringLiteral("Vendedor"), QStringLiteral("Pedido"),
              QStringLiteral("Data"), QStringLiteral("Cód"), QStringLiteral("Cliente"), QStringLiteral("  Vlr Liq"),
              QStringLiteral("Conv"), QStringLiteral("Tipo")},
             {13, largura(3), largura(20), largura(5), largura(10), largura(5), largura(30), largura(9), 64,
              largura(5)});
  const QFontMetrics f = sgSom->fontMetrics();
  const int mSom = f.horizontalAdvance(u'M');
  TitularRVC(sgSom,
             {QStringLiteral("Cód"), QStringLiteral("Convênio"), QStringLiteral(" TotVenda"),
              QStringLiteral("Nº Vendas"), QStringLiteral(" TotVista"), QStringLiteral(" Nº Vista"),
              QStringLiteral(" TotPrazo"), QStringLiteral(" Nº Prazo")},
             {3 * mSom + 3, f.horizontalAdvance(QStringLiteral("Convênio") + QString(10, u' ')) + 4,
              f.horizontalAdvance(QStringLiteral("00.000,00")) + 4, 9 * mSom + 3, 9 * mSom + 3, 9 * mSom + 3,
              9 * mSom + 3, 9 * mSom + 3});
  // The printout reads the headings of the first row; the screen shows words.
  const QStringList palavras = {QStringLiteral("Cód"),           QStringLiteral("Convênio"),
                                QStringLiteral("Total Vendas"),  QStringLiteral("Nº Vendas"),
                                QStringLiteral("Total à Vista"), QStringLiteral("Nº à Vista"),
                                QStringLiteral("Total a Prazo"), QStringLiteral("Nº a Prazo")};
  TitularGradeImpressa(sgSom, palavras);
  const QFontMetrics cabecalho = sgSom->horizontalHeader()->fontMetrics();
  for (int c = 0; c < palavras.size(); ++c)
    sgSom->setColumnWidth(c, qMax(sgSom->columnWidth(c), cabecalho.horizontalAdvance(palavras[c]) + 12));
  // The sales without agreement are totalled in this row, even when none comes.
  LinhaRVC(sgSom, 1, QStringList(kColunasSomaRVC));
  somas_ = {SomaConvenio{}};
}

void tRelVenCon::Button1Click() {
  try {
    Pesquisar();
  } catch (...) {
    // The period is required: an empty or invalid date stops the search
    // with the conversion's own message.
    TratarExcecao(std::current_exception());
  }
}

void tRelVenCon::Pesquisar() {
  PrepararGrades();
  const QDate inicio = ConverterData(eDatIni->text()), fim = ConverterData(eDatFin->text());
  CondicoesRelatorio c;
  c.Condicao(QStringLiteral("and pedsai.dat >= ") + c.Valor(inicio) + QStringLiteral(" and pedsai.dat <= ") +
             c.Valor(fim));
  const auto codigo = [&c](QLineEdit* e, const char* coluna) {
    if (e->text().trimmed().isEmpty()) return;
    c.Condicao(QStringLiteral("and ") + QLatin1String(coluna) + QStringLiteral(" = any(") +
               c.Inteiros(e->text().trimmed()) + u')');
  };
  codigo(eCodCat, "pedsai.codcat");
  codigo(eCodVen, "pedsai.codven");
  codigo(eCodCon, "pedsai.codcon");
  const bool porConvenio = rgOrd->ItemIndex() != kPedidoRVC;
  const bool tipo = cbTip->isChecked();
  // One block per agreement (the sales without one first, where their totals
  // row stands), cash before credit inside it when both are shown.
  QString ordem = QStringLiteral("order by pedsai.cod");
  if (porConvenio)
    ordem = tipo ? QStringLiteral("order by pedsai.codcon nulls first, prazo, pedsai.cod")
                 : QStringLiteral("order by pedsai.codcon nulls first, pedsai.cod");
  AbrirConsultaQuadro(q, sql, c, ordem);
  for (q->First(); !q->Eof(); q->Next()) {
    // Without "Exibir: Vista/Prazo" every sale counts as credit.
    const bool prazo = !tipo || q->FieldByName(QStringLiteral("prazo"))->AsBoolean();
    AcrescentarVenda(*q, prazo);
  }
  q->First();
  PreencherSomas();
  sg->setFocus();
  sgSom->setCurrentCell(sgSom->rowCount() - 1, 0);
}

void tRelVenCon::AcrescentarVenda(TDataSet& d, bool prazo) {
  const auto campo = [&d](const char* nome) { return d.FieldByName(QLatin1String(nome)); };
  const Decimal valor = campo("valliq")->AsCurrency();
  QString tipo;
  if (cbTip->isChecked()) tipo = prazo ? QStringLiteral("Prazo") : QStringLiteral("Vista");
  LinhaRVC(sg, sg->rowCount(),
           {QStringLiteral(">"), campo("codven")->AsString(), campo("ven")->AsString(), campo("cod")->AsString(),
            campo("dat")->AsDate().toString(QStringLiteral("dd/MM/yyyy")), campo("codcli")->AsString(),
            campo("fan")->AsString(), ValorRVC("%9.2f", valor), campo("codcon")->AsString(), tipo});
  Somar(campo("codcon")->AsString(), campo("con")->AsString().trimmed(), valor, prazo);
}

void tRelVenCon::Somar(const QString& cod, const QString& nome, const Decimal& valor, bool prazo) {
  // Agreements are totalled by name: two of one name share the row of the
  // first one met.
  SomaConvenio* soma = nullptr;
  for (SomaConvenio& s : somas_)
    if (s.nome == nome) soma = &s;
  if (!soma) {
    somas_.append(SomaConvenio{});
    soma = &somas_.last();
    soma->cod = cod;
    soma->nome = nome;
  }
  soma->total += valor;
  ++soma->vendas;
  (prazo ? soma->prazo : soma->vista) += valor;
  ++(prazo ? soma->nPrazo : soma->nVista);
}

void tRelVenCon::PreencherSomas() {
  Decimal total;
  int vendas = 0;
  for (int i = 0; i < somas_.size(); ++i) {
    const SomaConvenio& s = somas_[i];
    total += s.total;
    vendas += s.vendas;
    // The row of the sales without agreement stays empty when none came.
    if (s.vendas == 0) continue;
    LinhaRVC(sgSom, i + 1,
             {s.cod, s.nome, ValorRVC("%9n", s.total), QString::asprintf("%3d", s.vendas),
              ValorRVC("%9n", s.vista), QString::asprintf("%3d", s.nVista), ValorRVC("%9n", s.prazo),
              QString::asprintf("%3d", s.nPrazo)});
  }
  QStringList soma(kColunasSomaRVC);
  soma[0] = QStringLiteral("XXX");
  soma[1] = QStringLiteral("Soma");
  soma[2] = ValorRVC("%9n", total);
  soma[3] = QString::asprintf("%3d", vendas);
  LinhaRVC(sgSom, sgSom->rowCount(), soma);
}
