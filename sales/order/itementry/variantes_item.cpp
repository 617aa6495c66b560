#include "sales/order/itementry/variantes_item.h"

#include <QRegularExpression>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/identificador.h"
#include "foundation/geral/banco.h"

namespace {
const char* const kColunasVarianteItem =
    "cod, codbar, coalesce(codpad, ''), coalesce(codtam, ''), coalesce(gra::text, ''), coalesce(mer, ''), "
    "coalesce(uni, ''), coalesce(obsven, ''), coalesce(desfor, ''), coalesce(unicom, ''), coalesce(utides, 0), "
    "coalesce(codmar, 0), coalesce(fatconuni, 0)";

VarianteItem LerVarianteItem(const ResultadoPg& r, int l) {
  VarianteItem v;
  v.cod = InteiroEm(r, l, 0);
  v.codbar = TextoEm(r, l, 1);
  v.codpad = TextoEm(r, l, 2);
  v.codtam = TextoEm(r, l, 3);
  v.gra = TextoEm(r, l, 4);
  v.mer = TextoEm(r, l, 5);
  v.uni = TextoEm(r, l, 6);
  v.obsven = TextoEm(r, l, 7);
  v.desfor = TextoEm(r, l, 8);
  v.unicom = TextoEm(r, l, 9);
  v.utiDes = InteiroEm(r, l, 10) == 1;
  v.codmar = InteiroEm(r, l, 11);
  v.fatConUni = DecimalEm(r, l, 12);
  return v;
}

std::vector<VarianteItem> VariantesOnde(const QString& condicao, const QVariantList& valores,
                                        const QString& sufixo = QString()) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select ") + QLatin1String(kColunasVarianteItem) +
                                        QStringLiteral(" from mercador where ") + condicao + sufixo,
                                    valores);
  std::vector<VarianteItem> v;
  for (int l = 0; l < r.Linhas(); ++l) v.push_back(LerVarianteItem(r, l));
  return v;
}

std::optional<VarianteItem> PrimeiraOnde(const QString& condicao, const QVariantList& valores) {
  const auto v = VariantesOnde(condicao, valores, QStringLiteral(" order by codbar, codpad, codtam, cod limit 1"));
  if (v.empty()) return std::nullopt;
  return v.front();
}

// A price column name: ValVen or PorCom followed by a plain suffix.
std::optional<QString> ColunaPrecoItem(const QString& prefixo, const QString& numTab) {
  static const QRegularExpression simples(QStringLiteral("^[A-Za-z0-9_]*$"));
  if (!simples.match(numTab).hasMatch()) return std::nullopt;
  const QString nome = (prefixo + numTab).toLower();
  if (!ExisteColuna(QStringLiteral("mercador"), nome)) return std::nullopt;
  return Identificador(nome);
}

std::optional<int> CodigoTabelaPreco(const QString& numTab) {
  bool ok = false;
  const int cod = numTab.trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return cod;
}
}  // namespace

std::optional<VarianteItem> VariantePorCodigo(int cod) {
  return PrimeiraOnde(QStringLiteral("cod = $1"), {cod});
}

std::optional<VarianteItem> VariantePorCodigoBarrasExtra(const QString& codigo) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select codmer from mercodbar where codbar = $1 order by cod limit 1"), {codigo});
  if (r.Linhas() == 0) return std::nullopt;
  return VariantePorCodigo(InteiroEm(r, 0, 0));
}

std::optional<VarianteItem> VariantePorEan(const QString& codigo) {
  return PrimeiraOnde(QStringLiteral("codean = $1"), {codigo});
}

std::optional<VarianteItem> PrimeiraDaReferencia(const QString& referencia) {
  return PrimeiraOnde(QStringLiteral("codbar = $1"), {referencia});
}

std::vector<VarianteItem> VariantesDaReferencia(const QString& referencia) {
  return VariantesOnde(QStringLiteral("codbar = $1"), {referencia},
                       QStringLiteral(" order by codbar, coalesce(codpad, ''), coalesce(codtam, ''), cod"));
}

VariantesComPrimeira LerVariantesComPrimeira(const QString& referencia) {
  // The flag column marks the row the single look-up would return.
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select ") + QLatin1String(kColunasVarianteItem) +
          QStringLiteral(", (row_number() over (order by codbar, codpad, codtam, cod) = 1)::int from mercador "
                         "where codbar = $1 order by codbar, coalesce(codpad, ''), coalesce(codtam, ''), cod"),
      {referencia});
  VariantesComPrimeira v;
  v.referencia = referencia;
  for (int l = 0; l < r.Linhas(); ++l) {
    v.todas.push_back(LerVarianteItem(r, l));
    if (InteiroEm(r, l, 13) == 1) v.primeira = l;
  }
  return v;
}

std::optional<VarianteItem> VarianteDaReferencia(const QString& referencia, const QString& codPad,
                                                 const QString& codTam) {
  return PrimeiraOnde(
      QStringLiteral("codbar = $1 and coalesce(codpad, '') = $2 and coalesce(codtam, '') = $3"),
      {referencia, codPad.trimmed(), codTam.trimmed()});
}

std::map<QString, int> OrdemDosTamanhos(const QStringList& tamanhos) {
  std::map<QString, int> ordem;
  if (tamanhos.isEmpty()) return ordem;
  // Sizes never hold a tab: the list goes bound as one text.
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select tam, coalesce(ord, 0) from tamanho where tam = "
                                                   "any(string_to_array($1, chr(9)))"),
                                    {tamanhos.join(QLatin1Char('\t'))});
  for (int l = 0; l < r.Linhas(); ++l) ordem[TextoEm(r, l, 0)] = InteiroEm(r, l, 1);
  return ordem;
}

ColunasPrecoItem ColunasDePreco(const QString& numTab) {
  ColunasPrecoItem c;
  c.NumTab = numTab;
  c.ValVen = ColunaPrecoItem(QStringLiteral("valven"), numTab);
  if (c.ValVen) c.PorCom = ColunaPrecoItem(QStringLiteral("porcom"), numTab);
  if (c.ValVen) c.CampoValVen = (QStringLiteral("valven") + numTab).toLower();
  if (c.PorCom) c.CampoPorCom = (QStringLiteral("porcom") + numTab).toLower();
  return c;
}

std::optional<ProdutoPrecoItem> PrecoDaLinhaDoProduto(const TDataSet& mercador, int cod,
                                                      const ColunasPrecoItem& colunas) {
  if (!mercador.Active() || mercador.IsEmpty()) return std::nullopt;
  const TField* codigo = mercador.FindField(QStringLiteral("cod"));
  if (!codigo || codigo->AsInteger() != cod) return std::nullopt;
  const auto campo = [&mercador](const QString& nome) { return nome.isEmpty() ? nullptr : mercador.FindField(nome); };
  const TField* valCus = campo(QStringLiteral("valcus"));
  const TField* valCusCal = campo(QStringLiteral("valcuscal"));
  const TField* valVen = campo(colunas.CampoValVen);
  const TField* porCom = campo(colunas.CampoPorCom);
  // A column the row lacks: the product is read by its own query.
  if (!valCus || !valCusCal || (colunas.ValVen && !valVen) || (colunas.PorCom && !porCom)) return std::nullopt;
  ProdutoPrecoItem p;
  p.ValCus = valCus->AsCurrency();
  p.ValCusCal = valCusCal->AsCurrency();
  if (valVen) p.ValVenColuna = valVen->AsCurrency();
  if (porCom) p.PorComColuna = porCom->AsCurrency();
  return p;
}

ProdutoPrecoItem PrecoDoProduto(int cod, const ColunasPrecoItem& colunas) {
  ProdutoPrecoItem p;
  const std::optional<QString>& valVen = colunas.ValVen;
  const std::optional<QString>& porCom = colunas.PorCom;
  const QString sql = QStringLiteral("select coalesce(valcus, 0), coalesce(valcuscal, 0), ") +
                      (valVen ? QStringLiteral("coalesce(%1, 0)").arg(*valVen) : QStringLiteral("0")) +
                      QStringLiteral(", ") +
                      (porCom ? QStringLiteral("coalesce(%1, 0)").arg(*porCom) : QStringLiteral("0")) +
                      QStringLiteral(" from mercador where cod = $1");
  const ResultadoPg r = ExecutarMeu(sql, {cod});
  if (r.Linhas() == 0) return p;
  p.ValCus = DecimalEm(r, 0, 0);
  p.ValCusCal = DecimalEm(r, 0, 1);
  if (valVen) p.ValVenColuna = DecimalEm(r, 0, 2);
  p.PorComColuna = DecimalEm(r, 0, 3);
  return p;
}

bool TabelaPrecoExiste(const QString& numTab) {
  const std::optional<int> cod = CodigoTabelaPreco(numTab);
  return cod && ExecutarMeu(QStringLiteral("select 1 from tabpre where cod = $1"), {*cod}).Linhas() > 0;
}

std::optional<LinhaTabelaPrecoItem> LinhaTabelaPrecoDe(const QString& numTab, int codMer) {
  const std::optional<int> cod = CodigoTabelaPreco(numTab);
  if (!cod) return std::nullopt;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(valven, 0), coalesce(valpro, 0), porcom from "
                                                   "itetabpr where codtabpre = $1 and codmer = $2"),
                                    {*cod, codMer});
  if (r.Linhas() == 0) return std::nullopt;
  LinhaTabelaPrecoItem l;
  l.ValVen = DecimalEm(r, 0, 0);
  l.ValPro = DecimalEm(r, 0, 1);
  if (!r.Nulo(0, 2)) l.PorCom = DecimalEm(r, 0, 2);
  return l;
}

std::optional<Decimal> PrecoPorQuantidadeVendida(const QString& referencia, const Decimal& quantidade) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(valven, 0) from preporquaven where codbar = $1 "
                                                   "and quaven = $2::numeric order by cod limit 1"),
                                    {referencia, quantidade.TextoSimples()});
  if (r.Linhas() == 0) return std::nullopt;
  return DecimalEm(r, 0, 0);
}

std::vector<Decimal> PrecosTabelasUmACinco(int codMer) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(valven, 0) from itetabpr where codmer = $1 and "
                                                   "codtabpre between 1 and 5 order by codtabpre"),
                                    {codMer});
  std::vector<Decimal> v;
  for (int l = 0; l < r.Linhas(); ++l) v.push_back(DecimalEm(r, l, 0));
  return v;
}

QString NomeDaCor(const QString& codPad) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(padmer, '') from padmer where cod = $1"),
                                    {codPad.trimmed()});
  return r.Linhas() ? TextoEm(r, 0, 0) : QString();
}

QString NomeDaMarca(int codMar) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(mar, '') from marca where cod = $1"), {codMar});
  return r.Linhas() ? TextoEm(r, 0, 0) : QString();
}

std::optional<int> QuantidadeConjunto(int codPedSai, int codMer1, int codMer2) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(qua, 0)::numeric from conpedsa where codpedsai = $1 and ((codmer1 = $2 and "
                     "codmer2 = $3) or (codmer1 = $3 and codmer2 = $2)) order by (codmer1 = $2) desc limit 1"),
      {codPedSai, codMer1, codMer2});
  if (r.Linhas() == 0) return std::nullopt;
  return static_cast<int>(DecimalEm(r, 0, 0).Truncar(0).ParaDouble());
}
