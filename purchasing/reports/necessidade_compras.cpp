#include "purchasing/reports/necessidade_compras.h"

#include <cmath>

#include <QFile>

#include "foundation/db/dataset.h"
#include "foundation/ini/caminho.h"
#include "foundation/sessao/sessao.h"

bool SelecionadoNecessidade(const SaldoNecessidade& s, EstoqueNecessidade escolha) {
  if (!s.Considerado()) return false;
  switch (escolha) {
    case EstoqueNecessidade::Ambos:
      return true;
    case EstoqueNecessidade::Suficiente:
      return s.Saldo() >= Decimal();
    case EstoqueNecessidade::Insuficiente:
      return s.Saldo() < Decimal();
  }
  return false;
}

QHash<int, Decimal> AbertosPorProduto(TDataSet& q) {
  QHash<int, Decimal> abertos;
  for (q.First(); !q.Eof(); q.Next())
    abertos.insert(q.FieldByName(QStringLiteral("codmer"))->AsInteger(),
                   q.FieldByName(QStringLiteral("quaped"))->AsCurrency() -
                       q.FieldByName(QStringLiteral("quaent"))->AsCurrency());
  return abertos;
}

QString SqlOrdensAbertasNecessidade() {
  return QStringLiteral(
      "select codmer, sum(quaped) quaped, sum(quaent) quaent from iteordcom\n"
      "where (quaped > quaent or quaent is null) and (iteordcom.ordenc = 0 or iteordcom.ordenc is null)\n"
      "group by codmer order by codmer");
}

namespace {
QString ReservaAbertaNecessidade(bool comEncerramento) {
  return comEncerramento ? QStringLiteral(" and (iteresmer.resenc = 0 or iteresmer.resenc is null)") : QString();
}
}  // namespace

QString SqlReservasAbertasNecessidade(bool comEncerramento) {
  return QStringLiteral("select codmer, sum(quaped) quaped, sum(quaent) quaent from iteresmer\n"
                        "where (quaped > quaent or quaent is null)") +
         ReservaAbertaNecessidade(comEncerramento) + QStringLiteral("\ngroup by codmer order by codmer");
}

QString SqlOrdensDetalheNecessidade() {
  return QStringLiteral(
      "select iteordcom.codmer, ordcom.cod, ordcom.dat, quaped, quaent from ordcom\n"
      "join iteordcom on iteordcom.codordcom = ordcom.cod\n"
      "where (quaped > quaent or quaent is null) and (iteordcom.ordenc = 0 or iteordcom.ordenc is null)\n"
      "order by iteordcom.codmer, ordcom.dat, ordcom.cod");
}

QString SqlReservasDetalheNecessidade(bool comEncerramento) {
  return QStringLiteral(
             "select iteresmer.codmer, resmer.cod, resmer.dat, resmer.codpedpro, quaped, quaent from resmer\n"
             "join iteresmer on iteresmer.codresmer = resmer.cod\n"
             "where (quaped > quaent or quaent is null)") +
         ReservaAbertaNecessidade(comEncerramento) +
         QStringLiteral("\norder by iteresmer.codmer, resmer.dat, resmer.cod");
}

QString SqlComprasDetalheNecessidade() {
  return QStringLiteral(
      "select pedent.cod, forneced.fan, pedent.dat, pedent.numped, pedent.numnot, sum(itepeden.qua) as qua,\n"
      "  itepeden.val as valuni, sum(itepeden.qua * itepeden.val) as val, itepeden.cod as coditepedent\n"
      "from itepeden\n"
      "left join pedent on pedent.cod = itepeden.codped\n"
      "left join forneced on forneced.cod = pedent.codfor\n"
      "where itepeden.codmer = :codmer\n"
      "group by pedent.cod, forneced.fan, pedent.dat, pedent.numped, pedent.numnot, itepeden.cod, itepeden.val\n"
      "order by pedent.dat desc\n"
      "limit 10");
}

int LadoFotoNecessidade(double escala) {
  constexpr int kImagem = 105;
  // Lowered from 500/105 in steps of 0.01 until the box is at most 100
  // pixels: 0.9519, a box of 100 pixels on the screen.
  double s = 500.0 / kImagem;
  while (kImagem * s > 100) s -= 0.01;
  return static_cast<int>(std::lround(kImagem * s * escala));
}

DetalhesNecessidade DetalhesPorProduto(TDataSet& q) {
  DetalhesNecessidade detalhes;
  TField* pedpro = q.FindField(QStringLiteral("codpedpro"));
  for (q.First(); !q.Eof(); q.Next()) {
    DetalheNecessidade d;
    d.cod = q.FieldByName(QStringLiteral("cod"))->AsInteger();
    d.dat = q.FieldByName(QStringLiteral("dat"))->AsDate();
    d.codpedpro = pedpro ? pedpro->AsInteger() : 0;
    d.aberto = q.FieldByName(QStringLiteral("quaped"))->AsCurrency() - q.FieldByName(QStringLiteral("quaent"))->AsCurrency();
    detalhes[q.FieldByName(QStringLiteral("codmer"))->AsInteger()].append(d);
  }
  return detalhes;
}

QString ArquivoFotoNecessidade(const QString& referencia) {
  const QString nome = referencia.trimmed();
  if (nome.isEmpty() || nome.contains(u'/') || nome.contains(u'\\') || nome == QLatin1String("..") ||
      nome == QLatin1String("."))
    return {};
  const QString arquivo = ResolverCaminho(PastaImagens + QStringLiteral("/") + nome + QStringLiteral("_a.jpg"));
  return QFile::exists(arquivo) ? arquivo : QString();
}
