#include "business/impostos_leituras.h"

#include "business/sql_meu.h"
#include "foundation/sessao/sessao.h"

QVariant TipoCliFatDaRegra(const QString& tipCliFat) {
  bool ok = false;
  const int cod = tipCliFat.trimmed().toInt(&ok);
  return ok ? QVariant(cod) : QVariant();
}

const std::vector<ImpostoCadastrado>& LeiturasImpostos::Impostos() {
  if (!impostos_) {
    impostos_.emplace();
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, imp, ope from imposto order by cod"));
    for (int i = 0; i < r.Linhas(); ++i)
      impostos_->push_back({InteiroEm(r, i, 0), TextoEm(r, i, 1).trimmed(), TextoEm(r, i, 2).trimmed()});
  }
  return *impostos_;
}

const CfopImpostos& LeiturasImpostos::Cfop(const QString& cfo) {
  auto it = cfops_.find(cfo);
  if (it != cfops_.end()) return it->second;
  CfopImpostos c;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select codtriicm, desipi, despis, descof from cfo where cfo = $1"), {cfo});
  if (r.Linhas() > 0) {
    if (!r.Nulo(0, 0)) c.codTriIcm = InteiroEm(r, 0, 0);
    c.desIpi = InteiroEm(r, 0, 1) == 1;
    c.desPis = InteiroEm(r, 0, 2) == 1;
    c.desCof = InteiroEm(r, 0, 3) == 1;
  }
  return cfops_.emplace(cfo, c).first->second;
}

bool LeiturasImpostos::IpiSomaBase(const QString& tipCliFat) {
  const QVariant tipo = TipoCliFatDaRegra(tipCliFat);
  if (tipo.isNull()) return false;
  auto it = tipos_.find(tipCliFat);
  if (it != tipos_.end()) return it->second;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select ipisombascal from tpclifat where cod = $1"), {tipo});
  return tipos_[tipCliFat] = r.Linhas() > 0 && InteiroEm(r, 0, 0) == 1;
}

bool LeiturasImpostos::ExistemRegras() {
  if (!existemRegras_) existemRegras_ = ExecutarMeu(QStringLiteral("select 1 from conimp limit 1")).Linhas() > 0;
  return *existemRegras_;
}

const std::vector<RegraImposto>& LeiturasImpostos::Regras(const QString& claFis, const QString& uf,
                                                          const QString& tipCliFat) {
  const auto chave = std::make_tuple(claFis, uf, tipCliFat);
  auto it = regras_.find(chave);
  if (it != regras_.end()) return it->second;
  std::vector<RegraImposto> lidas;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codcfo, coduf, codimp, ali, alides, pordif, porval, poriva, codtriicm from conimp "
                     "where coalesce(codclafis, '') = $1 and coduf in ($2, '99') "
                     "and codtipclifat is not distinct from $3::integer "
                     "order by codcfo, codimp, codclafis, coduf, codtipclifat, cod"),
      {claFis, uf, TipoCliFatDaRegra(tipCliFat)});
  for (int i = 0; i < r.Linhas(); ++i) {
    RegraImposto g{TextoEm(r, i, 0).trimmed(), TextoEm(r, i, 1).trimmed(), InteiroEm(r, i, 2),
                   DecimalEm(r, i, 3),         DecimalEm(r, i, 4),         DecimalEm(r, i, 5),
                   DecimalEm(r, i, 6),         DecimalEm(r, i, 7),         QVariant()};
    if (!r.Nulo(i, 8)) g.codTriIcm = InteiroEm(r, i, 8);
    lidas.push_back(g);
  }
  return regras_.emplace(chave, std::move(lidas)).first->second;
}

QString LeiturasImpostos::CfopDaCategoria(const QString& categoria, const QString& uf, const QString& claFis,
                                          const QString& tipCliFat) {
  const auto chave = std::make_tuple(categoria, uf, claFis, tipCliFat);
  auto it = categorias_.find(chave);
  if (it != categorias_.end()) return it->second;
  QString sql = QStringLiteral(
      "select distinct codcfo from conimp left join cfo on cfo.cfo = conimp.codcfo "
      "where coduf = $1 and codclafis = $2 and cfo.codcatcfo = $3 and codimp in ($4, $5)");
  QVariantList valores{uf, claFis, categoria.trimmed().toInt(), CodigoImpostoICMS, CodigoImpostoICMSSUB};
  if (!tipCliFat.trimmed().isEmpty()) {
    sql += QStringLiteral(" and codtipclifat = $6");
    valores << TipoCliFatDaRegra(tipCliFat);
  }
  // The order is the CFOP's, so the same rules always give the same CFOP.
  const ResultadoPg r = ExecutarMeu(sql + QStringLiteral(" order by codcfo limit 1"), valores);
  return categorias_[chave] = r.Linhas() > 0 ? TextoEm(r, 0, 0).trimmed() : QString();
}
