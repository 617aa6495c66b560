#include "finance/receivables/grade_recebimento.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QSet>
#include <QStringList>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "business/configuracao.h"
#include "business/grade_celulas.h"
#include "business/quadro.h"
#include "business/juros.h"
#include "business/sql_meu.h"
#include "foundation/datas/diasuteis.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"

namespace {

bool DiferencaPositivaGradeRec(const ParcelaGradeRec& p) {
  return p.vlrDif > Decimal() || p.valDifParPar > Decimal();
}

bool NumeroSimplesGradeRec(const QString& t) {
  const QString s = t.trimmed();
  return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

// Lateness in working days, six without counting past six calendar days.
int AtrasoGradeRec(const QDate& inicio, const QDate& pagamento) {
  if (inicio.daysTo(pagamento) > 6) return 6;
  return ContarDiasUteis(inicio.addDays(-1), pagamento);
}


std::optional<ParcelaGradeRec> LerParcelaGradeRec(long long cod) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(codrec, 0), coalesce(codparori, 0), numpar, datven, datpag, "
                     "coalesce(vlrpag, 0), coalesce(vlrdif, 0), coalesce(valdifparpar, 0) from parrec where cod = $1"),
      {cod});
  if (r.Linhas() == 0) return std::nullopt;
  ParcelaGradeRec p;
  p.cod = TextoEm(r, 0, 0).toLongLong();
  p.codRec = TextoEm(r, 0, 1).toLongLong();
  p.codParOri = TextoEm(r, 0, 2).toLongLong();
  p.numPar = TextoEm(r, 0, 3);
  p.datVen = QDate::fromString(TextoEm(r, 0, 4), Qt::ISODate);
  p.datPag = QDate::fromString(TextoEm(r, 0, 5), Qt::ISODate);
  p.vlrPag = DecimalEm(r, 0, 6);
  p.vlrDif = DecimalEm(r, 0, 7);
  p.valDifParPar = DecimalEm(r, 0, 8);
  return p;
}

Decimal TaxaCobradorGradeRec(long long cod) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(sum(valcob), 0) from cobparrec where codparrec = $1"), {cod});
  return DecimalEm(r, 0, 0);
}

QString ClienteGradeRec(long long codRec) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select c.raz from receber r join cliente c on c.cod = r.codcli where r.cod = $1"), {codRec});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0) : QStringLiteral("Não encontrado");
}

void AcrescentarLinhaGradeRec(QTableWidget* g, const ParcelaGradeRec& p, Decimal encargo, Decimal taxaCobrador) {
  const int i = g->rowCount();
  g->setRowCount(i + 1);
  const QString total = FormatoValorRec(p.vlrPag + encargo + taxaCobrador, 10);
  const QStringList celulas = {QString::number(p.cod), QString::number(p.codRec), p.numPar.trimmed(),
                               p.datVen.toString(QStringLiteral("dd/MM/yyyy")), FormatoValorRec(p.vlrPag, 10),
                               FormatoValorRec(encargo + taxaCobrador, 8), total, total, QString(), QString()};
  for (int c = 0; c < celulas.size(); ++c) {
    auto* item = new QTableWidgetItem(celulas[c]);
    if (c != 5 && c != 7 && c != 9) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    g->setItem(i, c, item);
  }
}

}  // namespace

OrigemEncargoRec OrigemEncargoAssistente(const ParcelaGradeRec& p, const BuscaParcelaRec& busca) {
  OrigemEncargoRec o;
  o.inicio = p.datVen;
  const std::optional<ParcelaGradeRec> origem = p.codParOri ? busca(p.codParOri) : std::nullopt;
  if (origem && origem->vlrDif > Decimal()) {
    o.resto = true;
    o.inicio = origem->datPag;
  }
  return o;
}

OrigemEncargoRec OrigemEncargoTelaUnica(const ParcelaGradeRec& p, const BuscaParcelaRec& busca) {
  OrigemEncargoRec o;
  o.inicio = p.datVen;
  const std::optional<ParcelaGradeRec> origem = p.codParOri ? busca(p.codParOri) : std::nullopt;
  if (!origem) return o;
  bool resto = DiferencaPositivaGradeRec(*origem);
  Decimal soma;
  if (!resto) {
    // Up the chain to its first instalment: every one but the first counts.
    QSet<long long> vistas = {p.cod, origem->cod};
    ParcelaGradeRec atual = *origem;
    while (atual.codParOri && !vistas.contains(atual.codParOri)) {
      const std::optional<ParcelaGradeRec> acima = busca(atual.codParOri);
      if (!acima) break;
      soma += atual.vlrPag;
      resto = resto || DiferencaPositivaGradeRec(atual);
      vistas.insert(acima->cod);
      atual = *acima;
    }
    if (!NumeroSimplesGradeRec(p.numPar) || soma != Decimal()) {
      soma += p.vlrPag;
      if (atual.datPag.isValid() && atual.datVen.isValid() && atual.datPag > atual.datVen) soma += atual.vlrPag;
    }
  }
  if (resto) {
    o.resto = true;
    if (origem->datPag.isValid()) o.inicio = std::min(p.datVen, origem->datPag);
  } else if (soma > Decimal()) {
    o.baseMulta = soma;
  }
  return o;
}

Decimal DescontoAntecipacao(Decimal valor, const QDate& pagamento, const QDate& vencimento, double taxa) {
  const double dias = static_cast<double>(pagamento.daysTo(vencimento));
  const double meses = std::floor(dias / 30.4375);
  const double n = meses >= 1 ? meses : dias / 30.0;
  const double v = valor.ParaDouble();
  return (Decimal::DeDouble(v / std::pow(1 + taxa, n)) - valor).Arredondar(2);
}

Decimal CalcularEncargoAssistente(const ParcelaGradeRec& p, const OrigemEncargoRec& o, const QDate& pagamento,
                                  SerieCorrecaoRec& serie) {
  const Decimal multa = o.resto ? Decimal() : TaxaMultaConfigurada();
  const Decimal igpm = CalcularCorrecaoIGPM(30, p.datVen, pagamento, p.vlrPag);
  const Decimal juros =
      CalcularJuros(DiasCarencia[0], o.inicio, pagamento, p.vlrPag, TaxaJuroMesConfigurada(), multa, Decimal());
  if (!serie.ligada && AtrasoGradeRec(o.inicio, pagamento) > 1 &&
      pagamento > o.inicio.addMonths(DiasCarenciaCorrecao))
    serie.ligada = true;
  const Decimal inpc = serie.ligada ? CalcularCorrecaoINPC(DiasCarenciaCorrecao, p.datVen, pagamento, p.vlrPag) : Decimal();
  return juros + igpm + inpc;
}

Decimal CalcularEncargoTelaUnica(const ParcelaGradeRec& p, const OrigemEncargoRec& o, const QDate& pagamento,
                                 double taxaDesconto) {
  const Decimal igpm = CalcularCorrecaoIGPM(30, p.datVen, pagamento, p.vlrPag);
  if (p.datVen > pagamento && taxaDesconto != 0)
    return DescontoAntecipacao(p.vlrPag, pagamento, p.datVen, taxaDesconto) + igpm;
  const Decimal multa = o.resto ? Decimal() : TaxaMultaConfigurada();
  const Decimal juros =
      CalcularJuros(DiasCarencia[0], o.inicio, pagamento, p.vlrPag, TaxaJuroMesConfigurada(), multa, o.baseMulta);
  return juros + igpm + CalcularCorrecaoINPC(DiasCarenciaCorrecao, p.datVen, pagamento, p.vlrPag);
}

QDate VencimentoMinimoRec() { return QDate(1954, 10, 3); }

void PrepararGradeValoresRec(QTableWidget* g) {
  g->setColumnCount(10);
  g->setRowCount(0);
  g->setHorizontalHeaderLabels({QString(), QStringLiteral("Conta"), QStringLiteral("NºParc"),
                                QStringLiteral("Vencimento"), QStringLiteral("VlrInicial"), QStringLiteral("Jur/Desc"),
                                QStringLiteral("  VlrTotal"), QStringLiteral("   VlrPago"), QStringLiteral("  VlrDif"),
                                QStringLiteral("DataNovaPe")});
  const int m = QFontMetrics(g->font()).horizontalAdvance(u'm');
  const int letras[] = {0, 5, 6, 10, 10, 8, 10, 10, 8, 10};
  for (int c = 1; c < 10; ++c) g->setColumnWidth(c, letras[c] * m + 4);
  g->setColumnHidden(0, true);
  g->verticalHeader()->hide();
}

ResultadoGradeRec MontarGradeValoresRec(QTableWidget* g, const QString& contas, const QDate& pagamento,
                                        VarianteGradeRec variante, double taxaDesconto) {
  ResultadoGradeRec res;
  g->setRowCount(0);
  const bool telaUnica = variante == VarianteGradeRec::TelaUnica;
  const QStringList codigos = contas.section(u'\t', 0, 0).split(u'|', Qt::SkipEmptyParts);
  if (telaUnica) {
    if (codigos.isEmpty()) return res;
    CorrecaoIniciada = false;
  }
  SerieCorrecaoRec serie;
  const BuscaParcelaRec busca = LerParcelaGradeRec;
  for (const QString& codigo : codigos) {
    const std::optional<ParcelaGradeRec> p = LerParcelaGradeRec(codigo.trimmed().toLongLong());
    if (!p) {
      ExibirMensagem(QStringLiteral("Base de Dados Danificada"), QStringLiteral("Favor Reindexar"), 1, 1);
      throw tMeuErroMeu(QStringLiteral("SemMensagem"));
    }
    if (telaUnica && (!p->datVen.isValid() || p->datVen < VencimentoMinimoRec())) {
      ExibirMensagem(QStringLiteral("Data de Vencimento errada"), QStringLiteral("Favor verificar a data de vencimento"),
                     1, 1);
      res.erroVencimento = true;
      return res;
    }
    Decimal encargo = telaUnica
                          ? CalcularEncargoTelaUnica(*p, OrigemEncargoTelaUnica(*p, busca), pagamento, taxaDesconto)
                          : CalcularEncargoAssistente(*p, OrigemEncargoAssistente(*p, busca), pagamento, serie);
    res.travarJuro = p->vlrDif != Decimal();
    if (res.travarJuro) encargo = p->vlrDif;
    encargo = ArredondarValor(encargo);
    res.vlr += p->vlrPag;
    res.vlrTotJur += encargo;
    const Decimal taxa = telaUnica && OpcoesReceber.SomarTaxaCobrador ? TaxaCobradorGradeRec(p->cod) : Decimal();
    AcrescentarLinhaGradeRec(g, *p, encargo, taxa);
  }
  res.totalCobrado = res.vlr + res.vlrTotJur;
  if (g->rowCount() > 0) res.cliente = ClienteGradeRec(Celula(g, 0, 1).toLongLong());
  return res;
}

void EditarGradeValoresRec(QTableWidget* g, int linha, int coluna) {
  if (linha < 0 || linha >= g->rowCount()) return;
  if (coluna == 9) {
    const QString t = Celula(g, linha, 9);
    if (std::none_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }) && !t.isEmpty())
      DefinirCelula(g, linha, 9, QString());
  } else if (coluna == 5) {
    const QString total =
        FormatoValorRec(ConverterMoeda(Celula(g, linha, 4)) + ConverterMoeda(Celula(g, linha, 5)), 10);
    DefinirCelula(g, linha, 6, total);
    DefinirCelula(g, linha, 7, total);
  } else if (coluna == 7) {
    DefinirCelula(g, linha, 8,
                  FormatoValorRec(ConverterMoeda(Celula(g, linha, 7)) - ConverterMoeda(Celula(g, linha, 6)), 8));
  }
}

TotaisGradeRec SomarGradeValoresRec(const QTableWidget* g) {
  TotaisGradeRec t;
  for (int i = 0; i < g->rowCount(); ++i) {
    t.total += ConverterMoeda(Celula(g, i, 4)) + ConverterMoeda(Celula(g, i, 5));
    t.recebido += ConverterMoeda(Celula(g, i, 7));
  }
  return t;
}

QString FormatoValorRec(Decimal v, int largura) { return FormatoN(static_cast<long double>(v.ParaDouble()), largura); }
