#include "production/orders/plano_producao.h"

#include <QHash>

#include "business/grade_tamanhos.h"
#include "business/sql_meu.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/grades.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"

namespace {

// The work grid's columns: those of a document's item grid, sizes from 30.
namespace ColunaPlano {
enum : int { Documento = 0, CodMer = 2, Referencia = 3, Nome = 4, Unidade = 5, Novas = 6, Total = 8, Tamanho = 15,
             CodPad = 16, Pad = 17, Fixas = 30 };
}

const QStringList kCamposLinhaPlano = {"codBar", "Mer", "Des", "Uni", "QuaVen", "ValVen", "ValTot", "PorCom",
                                      "ValCus", "ValTotCus", "PesLiq", "PesBru", "CodPad", "Pad", "tamanhos"};

CopiaGrade GradeTrabalhoPlano(const std::vector<LinhaDemanda>& produtos) {
  CopiaGrade g;
  g.titulos = QStringList(ColunaPlano::Fixas, QString());
  for (const LinhaDemanda& l : produtos) {
    QStringList linha(ColunaPlano::Fixas, QString());
    linha[ColunaPlano::Documento] = QString::number(l.CodPed);
    linha[ColunaPlano::CodMer] = QString::number(l.CodMer);
    linha[ColunaPlano::Referencia] = l.CodBar;
    linha[ColunaPlano::Nome] = l.Mer;
    linha[ColunaPlano::Unidade] = l.Uni;
    linha[ColunaPlano::Novas] = FormatarValorItem(QStringLiteral("%.4f"), l.Pro);
    linha[ColunaPlano::Tamanho] = l.CodTam;
    linha[ColunaPlano::CodPad] = l.CodPad;
    linha[ColunaPlano::Pad] = l.Pad;
    g.linhas.push_back(linha);
  }
  return g;
}

void OrdenarPorReferenciaPlano(CopiaGrade& g) {
  const std::vector<int> ordem = OrdemLinhasGrade(QList<QStringList>(g.linhas.begin(), g.linhas.end()),
                                                  {ColunaPlano::Referencia}, 0);
  std::vector<QStringList> ordenadas;
  for (int i : ordem) ordenadas.push_back(g.linhas[size_t(i)]);
  g.linhas = std::move(ordenadas);
}

// The quantity of each size of the reference, five positions each, blank
// below one piece; empty when the row has no piece in any of them.
QString QuantidadesPlano(const CopiaGrade& g, const QStringList& linha, const QStringList& tamanhos, bool& algum) {
  QString s;
  algum = false;
  for (const QString& tam : tamanhos) {
    Decimal q;
    for (int c = ColunaPlano::Fixas; c < g.titulos.size(); ++c)
      if (g.titulos[c].trimmed() == tam.trimmed()) q = ConverterMoeda(linha.value(c));
    if (q != Decimal()) algum = true;
    s += (q < Decimal(1) ? QString() : QString::number(qRound64(q.ParaDouble()))).rightJustified(5);
  }
  return s;
}

QStringList DividirNomePlano(const QString& nome) {
  const qsizetype quebra = nome.indexOf(u'\r');
  if (quebra < 0) return {nome, QString()};
  QString resto = nome.mid(quebra + 1);
  if (resto.startsWith(u'\n')) resto.remove(0, 1);
  return {nome.left(quebra), resto};
}

void ImprimirConjuntosPlano(tRelSof1& r, const CopiaGrade& conjuntos) {
  if (conjuntos.linhas.empty()) return;
  r.ImpArray({QStringLiteral("codBar")}, {QString(75, u'-')}, r.pNiv2);
  r.ImpArray({QStringLiteral("codBar")}, {QStringLiteral("Conjuntos")}, r.pNiv1);
  for (const QStringList& l : conjuntos.linhas) {
    QString tamanhos;
    bool algum = false;
    for (int c = ColunaConjunto::Fixas; c < conjuntos.titulos.size(); ++c) {
      const Decimal q = ConverterMoeda(l.value(c));
      if (q != Decimal()) algum = true;
      tamanhos += (q == Decimal() ? QString() : QString::number(qRound64(q.ParaDouble()))).rightJustified(5);
    }
    if (!algum && l.value(ColunaConjunto::Par).trimmed().isEmpty()) {
      r.ImpArray({QStringLiteral("Tamanhos")}, {QString()}, r.pNiv1);
      continue;
    }
    if (!algum) continue;
    r.ImpArray(kCamposLinhaPlano,
               {l.value(ColunaConjunto::Par), l.value(ColunaConjunto::Descricao), QString(), QString(),
                FormatarValorItem(QStringLiteral("%.3n"), ConverterMoeda(l.value(ColunaConjunto::Qua))),
                l.value(ColunaConjunto::CodPedSai).trimmed(), QString(), QString(), QString(), QString(), QString(),
                QString(), l.value(ColunaConjunto::CodPad), l.value(ColunaConjunto::Pad), tamanhos},
               r.pNiv1);
  }
}

}  // namespace

void CorrigirLayoutPlanoProducao() {
  TIni config(QStringLiteral("\\Ini\\Config.ini"));
  if (!config.ReadString(QStringLiteral("Correcoes5.0"), QStringLiteral("CorrigeImpOrdTr"), QString()).isEmpty()) return;
  TIni layout(QStringLiteral("\\ini\\ImpOrdTr.ini"));
  const QStringList secoes = layout.ReadSections();
  for (const QString& secao : secoes) {
    if (!secao.contains(QStringLiteral("LABEL"), Qt::CaseInsensitive)) continue;
    const QString legenda = layout.ReadString(secao, QStringLiteral("Caption"), QString(), QStringLiteral("ecNormal"));
    if (legenda.compare(QStringLiteral("<<TAMANHOS>>"), Qt::CaseInsensitive) != 0) continue;
    const QString pai = layout.ReadString(secao, QStringLiteral("Parent"), QString()).toUpper();
    if (pai == QLatin1String("PCABPAG"))
      layout.WriteString(secao, QStringLiteral("Parent"), QStringLiteral("pNiv1"));
    else if (pai == QLatin1String("PNIV1"))
      layout.WriteString(secao, QStringLiteral("Parent"), QStringLiteral("pNiv2"));
  }
  if (secoes.isEmpty()) return;
  config.WriteString(QStringLiteral("Correcoes5.0"), QStringLiteral("CorrigeImpOrdTr"),
                     Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
}

QStringList TamanhosReferenciaPlano(const QString& referencia) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select distinct mercador.codtam, tamanho.ord from mercador left join tamanho "
                     "on tamanho.tam = mercador.codtam where mercador.codbar = $1 order by tamanho.ord"),
      {referencia});
  QStringList tamanhos;
  for (int i = 0; i < r.Linhas(); ++i) tamanhos << TextoEm(r, i, 0).trimmed();
  return tamanhos;
}

void ImprimirPlanoProducao(tRelSof1& r, const DadosPlanoProducao& d, bool visualizar) {
  CopiaGrade g;
  GerarGradeTamanhos(GradeTrabalhoPlano(*d.Produtos), g, false, ColunaPlano::Referencia, ColunaPlano::CodPad,
                     ColunaPlano::Fixas, ColunaPlano::Tamanho, ColunaPlano::Novas, -1, -1, ColunaPlano::Total, -1);
  OrdenarPorReferenciaPlano(g);
  const auto data = [](const QDate& dia) { return dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
  r.ImprimeCabecalho(visualizar, {}, {"DatIni", "DatFin", "Vendedor", "Romaneio"},
                     {data(d.DatIni), data(d.DatFin), d.Vendedor, QString()});
  Decimal total;
  QString referenciaLida, referenciaImpressa;
  QStringList tamanhos;
  for (size_t i = 0; i < g.linhas.size(); ++i) {
    const QStringList& l = g.linhas[i];
    const QString referencia = l.value(ColunaPlano::Referencia);
    if (i == 0 || referencia != referenciaLida) tamanhos = TamanhosReferenciaPlano(referencia);
    referenciaLida = referencia;
    bool algum = false;
    const QString quantidades = QuantidadesPlano(g, l, tamanhos, algum);
    if (!algum) continue;
    total += ConverterMoeda(l.value(ColunaPlano::Novas));
    if (referencia != referenciaImpressa) {
      const QStringList nome = DividirNomePlano(l.value(ColunaPlano::Nome));
      QString cabecalho;
      for (const QString& t : tamanhos) cabecalho += t.rightJustified(5);
      r.ImpArray({"codBar", "Mer", "Des", "Uni", "QuaVen", "Tamanhos", "ValVen", "ValTot", "PorCom", "ValCus",
                  "ValTotCus", "PesLiq", "PesBru"},
                 {referencia, nome[0], nome[1], l.value(ColunaPlano::Unidade), l.value(ColunaPlano::Novas), cabecalho,
                  QString(), QString(), QString(), QString(), QString(), QString(), QString()},
                 r.pNiv1);
      referenciaImpressa = referencia;
    }
    r.ImpArray({"codpad", "pad", "tamanhos"}, {l.value(ColunaPlano::CodPad), l.value(ColunaPlano::Pad), quantidades},
               r.pNiv2);
    const bool outra = i + 1 < g.linhas.size() && g.linhas[i + 1].value(ColunaPlano::Referencia) != referencia;
    if (outra && d.Cores) {
      r.ImpArray({}, {}, r.pNiv1);
      r.ImpArray({}, {}, r.pNiv1);
    }
  }
  if (d.Conjuntos) ImprimirConjuntosPlano(r, *d.Conjuntos);
  r.ImpArray({}, {}, r.pNiv3);
  r.ImpArray({QStringLiteral("QuaTot")}, {FormatarValorItem(QStringLiteral("%n"), total)}, r.pFinRel);
  r.finalizar(true);
}

int VendaDoDocumentoPlano(OrigemDemanda origem, int documento) {
  if (documento <= 0 || origem == OrigemDemanda::Pedido) return 0;
  if (origem == OrigemDemanda::Venda) return documento;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(codpedsai, 0) from transfer where cod = $1"), {documento});
  return r.Linhas() ? InteiroEm(r, 0, 0) : 0;
}
