#include "invoicing/imports/vinculo_produto_xml.h"

#include <QVariant>

#include "business/sql_meu.h"
#include "foundation/db/resultado.h"

namespace {
QString CstDoVinculo(const ResultadoPg& r, int coluna) { return r.Nulo(0, coluna) ? QString() : TextoEm(r, 0, coluna); }

QVariant CstParaGravar(const QString& texto) {
  bool ok = false;
  const int v = texto.trimmed().toInt(&ok);
  return ok ? QVariant(v) : QVariant();
}
}  // namespace

VinculoProdutoXml LerVinculoProdutoXml(int codFor, const QString& ref) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codmer, codsittriicm, codsittriipi, codsittripiscof from merfor "
                     "where codfor = $1 and ref = $2 order by cod limit 1"),
      {codFor, ref});
  VinculoProdutoXml v;
  if (r.Linhas() == 0) return v;
  v.existe = true;
  v.codMer = r.Nulo(0, 0) ? 0 : InteiroEm(r, 0, 0);
  v.cstIcm = CstDoVinculo(r, 1);
  v.cstIpi = CstDoVinculo(r, 2);
  v.cstPisCof = CstDoVinculo(r, 3);
  return v;
}

QString ReferenciaProdutoVinculo(int codMer) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(codbar, '') from mercador where cod = $1"), {codMer});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0).trimmed() : QString();
}

int ProdutoDaReferenciaVinculo(const QString& codBar) {
  const ResultadoPg produto =
      ExecutarMeu(QStringLiteral("select cod from mercador where trim(codbar) = $1 order by cod limit 1"),
                  {codBar.section(u',', 0, 0).trimmed()});
  return produto.Linhas() > 0 ? InteiroEm(produto, 0, 0) : 0;
}

bool GravarVinculoProdutoXml(int codFor, const QString& ref, const QString& codBar, const QString& cstIcm,
                             const QString& cstIpi, const QString& cstPisCof) {
  const int produto = ProdutoDaReferenciaVinculo(codBar);
  if (produto == 0) return false;
  const QVariantList valores{codFor, ref, produto, CstParaGravar(cstIcm), CstParaGravar(cstIpi),
                             CstParaGravar(cstPisCof)};
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("update merfor set codmer = $3, codsittriicm = $4, codsittriipi = $5, codsittripiscof = $6 "
                     "where codfor = $1 and ref = $2"),
      valores);
  if (r.Afetadas() == 0)
    ExecutarMeu(QStringLiteral("insert into merfor (codfor, ref, codmer, codsittriicm, codsittriipi, codsittripiscof) "
                               "values ($1, $2, $3, $4, $5, $6)"),
                valores);
  return true;
}
