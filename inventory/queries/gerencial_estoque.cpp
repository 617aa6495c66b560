#include "inventory/queries/gerencial_estoque.h"

#include <QVariantList>

#include "business/sql_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/sessao/sessao.h"

namespace {

// "and <column> = any($n)" for each filter given; the values join valores.
QString CondicoesGerencial(const FiltroGerencialEstoque& f, QVariantList& valores) {
  QString sql;
  if (!f.referencias.trimmed().isEmpty()) {
    std::vector<std::optional<QString>> refs;
    for (const QString& r : f.referencias.split(u',', Qt::SkipEmptyParts)) refs.push_back(r.trimmed());
    valores << VetorTextosPg(refs);
    sql += QStringLiteral(" and m.codbar = any($%1::text[])").arg(valores.size());
  }
  const std::pair<const QString*, const char*> codigos[] = {{&f.secoes, "codsecmer"},   {&f.subSecoes, "codsubsecmer"},
                                                            {&f.marcas, "codmar"},      {&f.generos, "codgenmer"},
                                                            {&f.estacoes, "codestmer"}};
  for (const auto& [texto, coluna] : codigos) {
    if (texto->trimmed().isEmpty()) continue;
    valores << VetorInteirosDigitados(*texto);
    sql += QStringLiteral(" and m.%1 = any($%2::integer[])").arg(QLatin1String(coluna)).arg(valores.size());
  }
  return sql;
}

void Fase(const ProgressoGerencial& p, const QString& legenda, int linhas) {
  if (p.fase) p.fase(legenda, linhas);
}
void Passo(const ProgressoGerencial& p) {
  if (p.passo) p.passo();
}

// One branch's figures per product: its stock at its own location and only
// that company's sales.
void LerFilial(const FiltroGerencialEstoque& filtro, int codFil, std::map<int, DadosFilialGerencial>& saida,
               const ProgressoGerencial& progresso) {
  QVariantList valores{codFil};
  const QString condicoes = CondicoesGerencial(filtro, valores);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select m.cod, e.estest, "
                     "(select max(p.dat) from itepedsa i join pedsai p on p.cod = i.codped "
                     "where i.codmer = m.cod and p.codcat = $1), "
                     "(select sum(i.quaven) from itepedsa i join pedsai p on p.cod = i.codped "
                     "where i.codmer = m.cod and p.codcat = $1) "
                     "from mercador m join iteest e on e.codmer = m.cod and e.codest = $1 where true") +
          condicoes + QStringLiteral(" order by m.cod"),
      valores);
  Fase(progresso, QStringLiteral("Analisando as vendas da empresa ") + QString::number(codFil), r.Linhas());
  for (int l = 0; l < r.Linhas(); ++l) {
    DadosFilialGerencial& d = saida[InteiroEm(r, l, 0)];
    d.estEst = DecimalEm(r, l, 1);
    d.datVen = QDate::fromString(TextoEm(r, l, 2), Qt::ISODate);
    d.quaVen = DecimalEm(r, l, 3);
    Passo(progresso);
  }
}

}  // namespace

std::vector<FilialGerencial> FiliaisGerencial() {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, cat, dirfil from categori where coalesce(trim(dirfil), '') <> '' and cod <> $1 "
                     "order by cod"),
      {CategoriaAtual});
  std::vector<FilialGerencial> filiais;
  for (int l = 0; l < r.Linhas(); ++l) filiais.push_back({InteiroEm(r, l, 0), TextoEm(r, l, 1), TextoEm(r, l, 2)});
  return filiais;
}

std::map<int, LinhaGerencial> AnalisarEstoqueGerencial(const FiltroGerencialEstoque& filtro,
                                                      const QString& naoVendeDesde,
                                                      const std::vector<FilialGerencial>& filiais,
                                                      const ProgressoGerencial& progresso) {
  QVariantList valores{CodEstoqueAtual, filtro.tabela};
  const QString condicoes = CondicoesGerencial(filtro, valores);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select m.cod, m.codbar, m.codtam, m.codmar, marca.mar, m.mer, e.estest, "
                     "(select max(p.dat) from itepedsa i join pedsai p on p.cod = i.codped where i.codmer = m.cod), "
                     "case when $2 = 0 then m.valven else t.valven end, m.valcus "
                     "from mercador m join iteest e on e.codmer = m.cod and e.codest = $1 "
                     "left join itetabpr t on t.codmer = m.cod and t.codtabpre = $2 "
                     "left join marca on marca.cod = m.codmar where e.estest > 0") +
          condicoes + QStringLiteral(" order by m.cod"),
      valores);
  Fase(progresso, QStringLiteral("Analisando estoque"), r.Linhas());
  std::map<int, std::map<int, DadosFilialGerencial>> porFilial;
  for (const FilialGerencial& f : filiais) LerFilial(filtro, f.cod, porFilial[f.cod], progresso);

  Fase(progresso, QStringLiteral("Gerando informações gerenciais"), r.Linhas());
  std::map<int, LinhaGerencial> linhas;
  QDate limite;
  bool limiteLido = false;
  for (int l = 0; l < r.Linhas(); ++l) {
    Passo(progresso);
    const QString dat = TextoEm(r, l, 7);
    if (!dat.isEmpty()) {
      if (!limiteLido) limite = ConverterData(naoVendeDesde), limiteLido = true;
      if (QDate::fromString(dat, Qt::ISODate) >= limite) continue;
    }
    LinhaGerencial& g = linhas[InteiroEm(r, l, 0)];
    g.codMer = InteiroEm(r, l, 0), g.codBar = TextoEm(r, l, 1), g.codTam = TextoEm(r, l, 2);
    g.codMar = InteiroEm(r, l, 3), g.mar = TextoEm(r, l, 4), g.mer = TextoEm(r, l, 5);
    g.estEst = DecimalEm(r, l, 6), g.valVen = DecimalEm(r, l, 8), g.valCus = DecimalEm(r, l, 9);
    g.valVenTot = g.estEst * g.valVen, g.valCusTot = g.estEst * g.valCus;
    for (auto& [codFil, dados] : porFilial) {
      const auto achou = dados.find(g.codMer);
      if (achou != dados.end()) g.filiais[codFil] = achou->second;
    }
  }
  return linhas;
}
