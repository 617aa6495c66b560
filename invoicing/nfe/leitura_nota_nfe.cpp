// One statement per detail kind, keyed by the note.
#include "invoicing/nfe/leitura_nota_nfe.h"

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "invoicing/nfe/leitura_nota_nfe_itens.h"
#include "invoicing/nfe/nota_entrada_nfe.h"

namespace {

QDate DataLeituraNota(const ResultadoPg& r, int l, int col) {
  return QDate::fromString(TextoEm(r, l, col).left(10), Qt::ISODate);
}

void CabecalhoLeituraNota(const ResultadoPg& r, NotaEntradaNFe& n) {
  int k = 0;
  auto texto = [&r, &k] { return TextoEm(r, 0, k++); };
  auto inteiro = [&r, &k] { return InteiroEm(r, 0, k++); };
  auto valor = [&r, &k] { return DecimalEm(r, 0, k++); };
  auto data = [&r, &k] { return DataLeituraNota(r, 0, k++); };
  n.cod = inteiro(), n.natOpe = texto(), n.codNumChaAce = texto(), n.ser = texto(), n.horSai = texto();
  n.fin = texto(), n.cfop = texto(), n.cliFor = texto(), n.razSoc = texto(), n.cgc = texto(), n.insEst = texto();
  n.rua = texto(), n.bai = texto(), n.cep = texto(), n.cid = texto(), n.uf = texto(), n.fon = texto();
  n.datEmi = data(), n.datSai = data(), n.ent = inteiro(), n.sitNfe = inteiro(), n.codCli = inteiro();
  n.codPai = texto(), n.pai = texto();
  n.valBru = valor(), n.valLiq = valor(), n.valDes = valor(), n.valFre = valor(), n.valSeg = valor();
  n.valOut = valor(), n.sitFre = texto(), n.tra = texto(), n.cgcTra = texto(), n.insEstTra = texto();
  n.endTra = texto(), n.cidTra = texto(), n.ufTra = texto(), n.pla = texto(), n.ufPla = texto();
  n.ufEmb = texto(), n.locEmb = texto(), n.obs = texto();
}

const char* const SqlCabecalhoLeituraNota =
    "select cod, natope, codnumchaace, ser, horsai, fin, cfop, clifor, razsoc, cgc, insest, rua, bai, cep, cid, "
    "uf, fon, datemi, datsai, ent, sitnfe, codcli, codpai, pai, valbru, valliq, valdes, valfre, valseg, valout, "
    "sitfre, tra, cgctra, insesttra, endtra, cidtra, uftra, pla, ufpla, ufemb, locemb, obs from notfis where c = $1";

void ResumoLeituraNota(NotaEntradaNFe& n, const QString& sqlResumo) {
  Consulta q;
  q.SQL = sqlResumo.split(u'\n');
  q.SetParam(QStringLiteral("c"), n.c);
  q.Open();
  for (q.First(); !q.Eof(); q.Next())
    n.resumoImpostos.push_back({q.FieldByName(QStringLiteral("imp"))->AsString().trimmed(),
                                q.FieldByName(QStringLiteral("codsittri"))->AsString().trimmed(),
                                q.FieldByName(QStringLiteral("bascal"))->AsCurrency(),
                                q.FieldByName(QStringLiteral("valimp"))->AsCurrency()});
}

void ParcelasVolumesLeituraNota(NotaEntradaNFe& n) {
  const ResultadoPg p = ExecutarMeu(
      QStringLiteral("select num, dat, val from parnotfi where cnotfis = $1 order by cod"), {n.c});
  for (int l = 0; l < p.Linhas(); ++l) n.parcelas.push_back({TextoEm(p, l, 0), DataLeituraNota(p, l, 1), DecimalEm(p, l, 2)});
  const ResultadoPg v = ExecutarMeu(
      QStringLiteral("select qua, esp, mar, num, pesbru, pesliq from volnotfi where codnotfis = $1 order by cod"), {n.c});
  for (int l = 0; l < v.Linhas(); ++l)
    n.volumes.push_back({InteiroEm(v, l, 0), TextoEm(v, l, 1), TextoEm(v, l, 2), TextoEm(v, l, 3), DecimalEm(v, l, 4),
                         DecimalEm(v, l, 5)});
}

void ReferenciasLeituraNota(NotaEntradaNFe& n) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select chaace, coduf, cgc, mod, ser, datemi, codnotfis from notfisref where cnotfis = $1 "
                     "order by cod"),
      {n.c});
  for (int l = 0; l < r.Linhas(); ++l)
    n.referencias.push_back({TextoEm(r, l, 0), TextoEm(r, l, 1), TextoEm(r, l, 2), TextoEm(r, l, 3), TextoEm(r, l, 4),
                             DataLeituraNota(r, l, 5), InteiroEm(r, l, 6)});
  const ResultadoPg p = ExecutarMeu(
      QStringLiteral("select uf, cgc, insest, mod, ser, datemi, numnot from dadprorur where cnotfis = $1 "
                     "order by cod limit 1"),
      {n.c});
  if (p.Linhas() > 0)
    n.produtor = ProdutorNotaNFe{TextoEm(p, 0, 0), TextoEm(p, 0, 1), TextoEm(p, 0, 2), TextoEm(p, 0, 3),
                                 TextoEm(p, 0, 4), DataLeituraNota(p, 0, 5), InteiroEm(p, 0, 6)};
}

void CfopLeituraNota(NotaEntradaNFe& n) {
  const ResultadoPg m = ExecutarMeu(
      QStringLiteral("select distinct cfo.men from itenotfi join cfo on cfo.cfo = itenotfi.cfo "
                     "where itenotfi.cnotfis = $1 and coalesce(trim(cfo.men), '') <> '' order by 1"),
      {n.c});
  for (int l = 0; l < m.Linhas(); ++l) n.mensagensCfop << TextoEm(m, l, 0);
  if (!ExisteColuna(QStringLiteral("cfo"), QStringLiteral("finnotfis"))) return;
  const ResultadoPg f = ExecutarMeu(QStringLiteral("select finnotfis from cfo where cfo = $1"), {n.cfop});
  if (f.Linhas() > 0) n.finNotFisCfop = InteiroEm(f, 0, 0);
}

// The party is a registered rural producer.
void ProdutorRuralLeituraNota(NotaEntradaNFe& n) {
  const QString tabela = n.cliFor == QStringLiteral("C") ? QStringLiteral("cliente") : QStringLiteral("forneced");
  if (!ExisteColuna(tabela, QStringLiteral("insprorur"))) return;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select insprorur from %1 where cod = $1").arg(tabela), {n.codCli});
  n.produtorRural = r.Linhas() > 0 && !TextoEm(r, 0, 0).trimmed().isEmpty();
}

}  // namespace

std::optional<NotaEntradaNFe> LerNotaNFe(int c, const QString& sqlResumo) {
  const ResultadoPg r = ExecutarMeu(QString::fromLatin1(SqlCabecalhoLeituraNota), {c});
  if (r.Linhas() == 0) return std::nullopt;
  NotaEntradaNFe n;
  n.c = c;
  CabecalhoLeituraNota(r, n);
  LerItensNotaNFe(n);
  ResumoLeituraNota(n, sqlResumo);
  ParcelasVolumesLeituraNota(n);
  ReferenciasLeituraNota(n);
  CfopLeituraNota(n);
  ProdutorRuralLeituraNota(n);
  return n;
}
