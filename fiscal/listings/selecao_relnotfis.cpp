#include "fiscal/listings/selecao_relnotfis.h"

#include "foundation/db/dataset.h"

namespace {
// A typed fragment found anywhere in the column, its "%", "_" and "\"
// taken literally.
QString PadraoLiteral(QString item) {
  item.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%"));
  item.replace(QLatin1Char('_'), QStringLiteral("\\_"));
  return QLatin1Char('%') + item + QLatin1Char('%');
}

struct Condicoes {
  QStringList linhas;
  QList<std::pair<QString, QVariant>> parametros;
  void Algum(const QString& coluna, const QStringList& padroes, const QString& prefixo) {
    if (padroes.isEmpty()) {
      linhas << QStringLiteral("and false");
      return;
    }
    QStringList ou;
    for (int k = 0; k < padroes.size(); ++k) {
      const QString nome = prefixo + QString::number(k);
      ou << coluna + QStringLiteral(" like :") + nome + QStringLiteral(" escape '\\'");
      parametros.append({nome, padroes[k]});
    }
    linhas << QStringLiteral("and (") + ou.join(QStringLiteral(" or ")) + QLatin1Char(')');
  }
};

QStringList CfopsDaCategoria(int categoria) {
  Consulta q;
  q.SQL << QStringLiteral("select cfo from cfo where codcatcfo = :codcatcfo order by cfo");
  q.SetParam(QStringLiteral("codcatcfo"), categoria);
  q.Open();
  QStringList cfops;
  for (; !q.Eof(); q.Next()) cfops << q.FieldByName(QStringLiteral("cfo"))->AsString().trimmed();
  return cfops;
}

Condicoes MontarCondicoes(const FiltroRelNotFis& f) {
  Condicoes c;
  if (f.inicio && f.fim) {
    c.linhas << QStringLiteral("and notfis.datemi between :datini and :datfin");
    c.parametros.append({QStringLiteral("datini"), *f.inicio});
    c.parametros.append({QStringLiteral("datfin"), *f.fim});
  }
  const bool ent = f.entrada || !f.saida, sai = f.saida || !f.entrada;
  if (ent && sai) c.linhas << QStringLiteral("and ((notfis.ent in (1,0)) or (notfis.ent is null))");
  else if (ent) c.linhas << QStringLiteral("and notfis.ent=1");
  else c.linhas << QStringLiteral("and ((notfis.ent=0) or (notfis.ent is null))");
  const bool aut = f.autorizadas || !f.canceladas, can = f.canceladas || !f.autorizadas;
  if (aut && !can)
    c.linhas << QStringLiteral("and ( ((notfis.can<>1) or (notfis.can is null)) and ((notfis.sitnfe<>5) or (notfis.sitnfe is null)) )");
  else if (can && !aut)
    c.linhas << QStringLiteral("and ( (notfis.can=1) or (notfis.sitnfe=5) )");
  QStringList cfops = f.cfops;
  if (cfops.isEmpty() && f.categoria) {
    cfops = CfopsDaCategoria(*f.categoria);
    if (cfops.isEmpty()) cfops << QString();   // no CFOP of the category: nothing matches
  }
  if (!cfops.isEmpty()) {
    QStringList padroes;
    for (const QString& cfo : cfops)
      if (!cfo.isEmpty()) padroes << PadraoLiteral(cfo);
    c.Algum(QStringLiteral("notfis.cfop"), padroes, QStringLiteral("cfo"));
  }
  if (!f.modelos.isEmpty()) {
    QStringList padroes;
    for (const QString& m : f.modelos) padroes << PadraoLiteral(m);
    c.Algum(QStringLiteral("notfis.mod"), padroes, QStringLiteral("mod"));
  }
  c.linhas << QStringLiteral("and notfis.cgcemi = :cgcemi");
  c.parametros.append({QStringLiteral("cgcemi"), f.cnpjEmitente});
  return c;
}

QString Onde(const Condicoes& c) {
  QString w = c.linhas.join(QLatin1Char('\n'));
  return QStringLiteral("where ") + w.mid(4);
}

void Vincular(Consulta& q, const Condicoes& c) {
  for (const auto& [nome, valor] : c.parametros) q.SetParam(nome, valor);
}
}  // namespace

QStringList ItensSeparados(const QString& texto) {
  QStringList itens;
  for (const QString& i : texto.split(QLatin1Char(',')))
    if (!i.trimmed().isEmpty()) itens << i.trimmed();
  return itens;
}

void AbrirNotasRelNotFis(Consulta& q, const FiltroRelNotFis& f) {
  const Condicoes c = MontarCondicoes(f);
  q.Close();
  q.SQL.clear();
  q.SQL << QStringLiteral("select notfis.c c, notfis.cod, notfis.cfop, notfis.ent, notfis.datemi, notfis.codcli, "
                          "notfis.razsoc, notfis.valbru, notfis.valliq, notfis.can, notfis.clifor, notfis.cgc, "
                          "notfis.mod, notfis.sitnfe from notfis")
        << Onde(c) << QStringLiteral("order by notfis.can, notfis.cod, notfis.c");
  Vincular(q, c);
  q.Open();
}

SomasRelNotFis LerSomasRelNotFis(const FiltroRelNotFis& f) {
  const Condicoes c = MontarCondicoes(f);
  const QString notas = QStringLiteral("(select notfis.c from notfis ") + Onde(c) + QLatin1Char(')');
  SomasRelNotFis s;
  Consulta imp;
  imp.SQL << QStringLiteral("select impnf.codimp, itenotfi.cnotfis, sum(impnf.valimp) valimp from impnf, itenotfi "
                            "where impnf.coditenotfis = itenotfi.cod and itenotfi.cnotfis in ") + notas +
                 QStringLiteral(" group by impnf.codimp, itenotfi.cnotfis");
  Vincular(imp, c);
  imp.Open();
  for (; !imp.Eof(); imp.Next())
    s.impostos[imp.FieldByName(QStringLiteral("cnotfis"))->AsInteger()][imp.FieldByName(QStringLiteral("codimp"))->AsInteger()] =
        imp.FieldByName(QStringLiteral("valimp"))->AsCurrency();
  Consulta qua;
  qua.SQL << QStringLiteral("select cnotfis, sum(qua) qua from itenotfi where cnotfis in ") + notas +
                 QStringLiteral(" group by cnotfis");
  Vincular(qua, c);
  qua.Open();
  for (; !qua.Eof(); qua.Next())
    s.quantidades[qua.FieldByName(QStringLiteral("cnotfis"))->AsInteger()] = qua.FieldByName(QStringLiteral("qua"))->AsCurrency();
  return s;
}
