#include "sales/reports/commissions/lista_maoobra.h"

#include <QStringList>
#include <algorithm>
#include <QVariantList>

#include "business/sql_meu.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"

namespace {
const QString kArquivoPreSer = QStringLiteral("\\ini\\PreSer.cfg");
const QString kSecaoPreSer = QStringLiteral("Parametros");

// The item, its sale and employee of every labour line; a line whose item
// or sale is gone keeps its place with an empty sale.
QString ConsultaMaoObra(bool placa) {
  return QStringLiteral(
             "select maoobr.cod, coalesce(maoobr.codmaoobr, 0), vendedor.ven, coalesce(vendedor.codfor, 0), "
             "coalesce(pedsai.cod, 0), %1, mercador.mer, maoobr.com, trim(coalesce(maoobr.forcom, '')), "
             "itepedsa.quaven, itepedsa.valven, desips.des, coalesce(maoobr.codpag, 0) from maoobr "
             "left join vendedor on vendedor.cod = maoobr.codmaoobr "
             "left join itepedsa on itepedsa.cod = maoobr.coditepedsai "
             "left join pedsai on pedsai.cod = itepedsa.codped "
             "left join mercador on mercador.cod = itepedsa.codmer "
             "left join desips on desips.coditepedsai = itepedsa.cod ")
      .arg(placa ? QStringLiteral("trim(coalesce(pedsai.plavei, ''))") : QStringLiteral("''"));
}

// Every value typed is bound, never spliced.
QString CondicoesMaoObra(const FiltroMaoObra& f, QVariantList& valores) {
  valores = {f.inicio, f.fim};
  QStringList c{QStringLiteral("(pedsai.cod is null or pedsai.dat between $1 and $2)")};
  if (f.situacao == SituacaoMaoObra::Paga) c << QStringLiteral("coalesce(maoobr.codpag, 0) > 0");
  if (f.situacao == SituacaoMaoObra::APagar) c << QStringLiteral("coalesce(maoobr.codpag, 0) < 1");
  if (f.funcionario) {
    valores << f.funcionario;
    c << QStringLiteral("maoobr.codmaoobr = $%1").arg(valores.size());
  }
  if (f.pagar) {
    valores << f.pagar;
    c << QStringLiteral("maoobr.codpag = $%1").arg(valores.size());
  }
  return QStringLiteral("where ") + c.join(QStringLiteral(" and "));
}
}  // namespace

QString UnidadeValorMaoObra() {
  TPerfil ini(ResolverCaminho(kArquivoPreSer));
  const QString chave = QStringLiteral("UnidadeValor");
  if (!ini.ValueExists(kSecaoPreSer, chave)) {
    ini.IniciarLote();
    ini.WriteString(kSecaoPreSer, chave, QStringLiteral("1"));
    ini.WriteString(QStringLiteral("Descricoes"), chave,
                    QStringLiteral("Unidade de Valor|Informe 1 para calcular comissao em percentual, 2 para valor direto"));
    ini.ConcluirLote();
  }
  return ini.ReadString(kSecaoPreSer, chave).trimmed();
}

Decimal PorComissao(const LinhaMaoObra& l, const QString& unidadeValor) {
  if (l.ForCom == QLatin1String("2")) return (l.QuaVen * l.Com).Arredondar(4);
  if (!l.ForCom.isEmpty() && l.ForCom != QLatin1String("0") && l.ForCom != QLatin1String("1")) return Decimal();
  if (unidadeValor == QLatin1String("1")) return (l.QuaVen * l.ValVen * l.Com / Decimal(100)).Arredondar(4);
  return (l.QuaVen * l.Com).Arredondar(4);
}

bool VendaTemPlacaMaoObra() {
  return ExecutarMeu(QStringLiteral("select 1 from information_schema.columns where table_schema = current_schema() "
                                    "and table_name = 'pedsai' and column_name = 'plavei'"))
             .Linhas() > 0;
}

QList<LinhaMaoObra> ListarMaoObra(const FiltroMaoObra& f) {
  QVariantList valores;
  const QString where = CondicoesMaoObra(f, valores);
  const ResultadoPg r = ExecutarMeu(
      ConsultaMaoObra(VendaTemPlacaMaoObra()) + where + QStringLiteral(" order by vendedor.ven, maoobr.cod"), valores);
  QList<LinhaMaoObra> linhas;
  for (int i = 0; i < r.Linhas(); ++i) {
    LinhaMaoObra l;
    l.CodMaoObr = InteiroEm(r, i, 0);
    l.CodVen = InteiroEm(r, i, 1);
    l.Ven = TextoEm(r, i, 2);
    l.CodFor = InteiroEm(r, i, 3);
    l.CodPedSai = InteiroEm(r, i, 4);
    l.PlaVei = TextoEm(r, i, 5);
    l.Mer = TextoEm(r, i, 6);
    l.Com = DecimalEm(r, i, 7);
    l.ForCom = TextoEm(r, i, 8);
    l.QuaVen = DecimalEm(r, i, 9);
    l.ValVen = DecimalEm(r, i, 10);
    l.desIte = TextoEm(r, i, 11);
    l.CodPag = InteiroEm(r, i, 12);
    linhas << l;
  }
  return linhas;
}

bool ExcluirMaoObraSemVenda(int codMaoObr) {
  return ExecutarMeu(QStringLiteral("delete from maoobr m where m.cod = $1 and not exists (select 1 from itepedsa i "
                                    "join pedsai p on p.cod = i.codped where i.cod = m.coditepedsai)"),
                     {codMaoObr})
             .Afetadas() > 0;
}

QList<TotalMaoObra> TotaisMaoObra(const QList<LinhaMaoObra>& linhas) {
  QList<TotalMaoObra> totais;
  for (const LinhaMaoObra& l : linhas) {
    auto t = std::find_if(totais.begin(), totais.end(), [&](const TotalMaoObra& x) { return x.CodVen == l.CodVen; });
    if (t == totais.end()) {
      totais << TotalMaoObra{l.CodVen, l.Ven, {}};
      t = totais.end() - 1;
    }
    t->total += l.ValCom;
  }
  for (TotalMaoObra& t : totais) t.total = t.total.Arredondar(2);
  return totais;
}
