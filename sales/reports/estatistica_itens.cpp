#include "sales/reports/estatistica_itens.h"

#include "foundation/datas/calendario.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/relatorio_padrao.h"
#include "sales/reports/frame/quadro_relatorio.h"

namespace {
// Month abbreviations fixed here: the locale's own carry a trailing point.
const char* const kMesesEstatistica[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                         "jul", "ago", "set", "out", "nov", "dez"};

QDate FimDoMesEstatistica(const QDate& d) { return d.addDays(DiasDoMes(0, d) - 1); }

QString RotuloEstatistica(AgrupamentoEstatistica a, const QDate& inicio) {
  if (a == AgrupamentoEstatistica::PorMes)
    return QStringLiteral("   %1/%2").arg(QLatin1String(kMesesEstatistica[inicio.month() - 1]),
                                          inicio.toString(QStringLiteral("yy")));
  if (a == AgrupamentoEstatistica::PorDia) return QStringLiteral("   ") + inicio.toString(QStringLiteral("dd/MM"));
  return {};
}

// The row key and description of an item's product (or its section).
QString ChaveEstatistica(const FiltrosEstatistica& f, CondicoesRelatorio& c) {
  const QString chave = f.secoes ? QStringLiteral("secmer.cod::text") : QStringLiteral("mercador.codbar");
  return QStringLiteral("left(coalesce(%1, ''), %2) chave, coalesce(%3, '') descricao")
      .arg(chave, c.Valor(f.digitos) + QStringLiteral("::integer"),
           f.secoes ? QStringLiteral("secmer.secmer") : QStringLiteral("mercador.mer"));
}

QString FatorEstatistica(const FiltrosEstatistica& f) {
  return f.fatorConversao ? QStringLiteral("case when coalesce(mercador.fatconuni, 0) <> 0 then mercador.fatconuni else 1 end")
                          : QStringLiteral("1");
}

void CodigosEstatistica(CondicoesRelatorio& c, const QString& coluna, const QString& lista) {
  if (!lista.trimmed().isEmpty())
    c.Condicao(QStringLiteral("and ") + coluna + QStringLiteral(" = any(") + c.Inteiros(lista) + u')');
}

void ReferenciasEstatistica(CondicoesRelatorio& c, const QString& produtos) {
  QStringList refs;
  for (const QString& r : produtos.split(u',', Qt::SkipEmptyParts))
    if (!r.trimmed().isEmpty()) refs << r.trimmed().toUpper();
  if (!refs.isEmpty())
    c.Condicao(QStringLiteral("and upper(mercador.codbar) = any(") + c.Textos(refs) + u')');
}

// The items sold in the period, one row each with what the folding needs.
QString BaseVendasEstatistica(const FiltrosEstatistica& f, const PeriodoEstatistica& p, CondicoesRelatorio& c) {
  const QString dat = f.dataFaturamento ? QStringLiteral("pedsai.datprefat") : QStringLiteral("pedsai.dat");
  QString sql = QStringLiteral(
                    "select itepedsa.cod ordem, coalesce(itepedsa.codmer, 0) codmer, %1, "
                    "coalesce(mercador.codtam, '') codtam, pedsai.codcat, coalesce(itepedsa.quaven, 0) quaven, "
                    "coalesce(itepedsa.quaven, 0) * %2 q, coalesce(itepedsa.valcus, 0) valcus, "
                    "coalesce(itepedsa.valven, 0) valven, case when coalesce(pedsai.valbru, 0) <> 0 then "
                    "(coalesce(pedsai.valdestro, 0) + coalesce(pedsai.valliq, 0)) / pedsai.valbru else 0 end f, "
                    "0 codtrodev, 1 codpedsai, itepedsa.codped, pedsai.dat, pedsai.valliq, pedsai.valbru, "
                    "pedsai.codcli, cliente.fan, mercador.fatconuni, pedsai.valdestro, pedsai.codtrodev codtrodevped, "
                    "coalesce(mercador.codbar, '') codbar, mercador.mer\n"
                    "from itepedsa\n"
                    "left join pedsai on pedsai.cod = itepedsa.codped\n"
                    "left join cliente on cliente.cod = pedsai.codcli\n"
                    "left join mercador on mercador.cod = itepedsa.codmer\n"
                    "left join secmer on secmer.cod = mercador.codsecmer\n")
                    .arg(ChaveEstatistica(f, c), FatorEstatistica(f));
  sql += QStringLiteral("where %1 between %2 and %3\n").arg(dat, c.Valor(p.inicio), c.Valor(p.fim));
  CodigosEstatistica(c, QStringLiteral("pedsai.codcat"), f.catVenda);
  CodigosEstatistica(c, QStringLiteral("cliente.codcat"), f.catCliente);
  CodigosEstatistica(c, QStringLiteral("mercador.codsecmer"), f.secao);
  CodigosEstatistica(c, QStringLiteral("mercador.codsubsecmer"), f.subSecao);
  ReferenciasEstatistica(c, f.produtos);
  CodigosEstatistica(c, QStringLiteral("mercador.codmar"), f.marca);
  CodigosEstatistica(c, QStringLiteral("pedsai.codcli"), f.cliente);
  CodigosEstatistica(c, QStringLiteral("pedsai.codven"), f.vendedor);
  if (f.apenasBaixados) c.Condicao(QStringLiteral("and pedsai.bai = 1"));
  if (f.temPlaca && !f.placa.trimmed().isEmpty())
    c.Condicao(QStringLiteral("and pedsai.plavei = ") + c.Valor(f.placa.trimmed()));
  c.ListaDigitada(QStringLiteral("pedsai.nummes"), f.comandas);
  if (f.generoEstacao) {
    CodigosEstatistica(c, QStringLiteral("mercador.codgenmer"), f.genero);
    CodigosEstatistica(c, QStringLiteral("mercador.codestmer"), f.estacao);
  }
  if (f.apenasPromocionais) c.Condicao(QStringLiteral("and itepedsa.valvenpro = 1"));
  return sql + c.Linhas().join(u'\n');
}

// The items taken back by the exchanges of the period, values negated.
QString BaseTrocasEstatistica(const FiltrosEstatistica& f, const PeriodoEstatistica& p, CondicoesRelatorio& c) {
  QString sql = QStringLiteral(
                    "select itetrode.cod ordem, coalesce(itetrode.codmer, 0) codmer, %1, "
                    "coalesce(mercador.codtam, '') codtam, trodev.codcat, -coalesce(itetrode.qua, 0) quaven, "
                    "-coalesce(itetrode.qua, 0) * %2 q, -coalesce(itetrode.valcus, 0) valcus, "
                    "-coalesce(itetrode.val, 0) valven, -1 f, itetrode.codtrodev, "
                    "coalesce(trodev.codpedsai, 0) codpedsai\n"
                    "from itetrode\n"
                    "left join trodev on trodev.cod = itetrode.codtrodev\n"
                    "left join mercador on mercador.cod = itetrode.codmer\n"
                    "left join pedsai on pedsai.cod = trodev.codpedsai\n"
                    "left join cliente on cliente.cod = trodev.codcli\n"
                    "left join secmer on secmer.cod = mercador.codsecmer\n")
                    .arg(ChaveEstatistica(f, c), FatorEstatistica(f));
  sql += QStringLiteral("where trodev.dat between %1 and %2\n").arg(c.Valor(p.inicio), c.Valor(p.fim));
  CodigosEstatistica(c, QStringLiteral("trodev.codcat"), f.catVenda);
  CodigosEstatistica(c, QStringLiteral("cliente.codcat"), f.catCliente);
  CodigosEstatistica(c, QStringLiteral("mercador.codsecmer"), f.secao);
  CodigosEstatistica(c, QStringLiteral("mercador.codsubsecmer"), f.subSecao);
  CodigosEstatistica(c, QStringLiteral("trodev.codcli"), f.cliente);
  CodigosEstatistica(c, QStringLiteral("pedsai.codven"), f.vendedor);
  ReferenciasEstatistica(c, f.produtos);
  CodigosEstatistica(c, QStringLiteral("mercador.codmar"), f.marca);
  return sql + c.Linhas().join(u'\n');
}

void AbrirEstatistica(Consulta& q, const QString& sql, const CondicoesRelatorio& c) {
  q.SetConnection(Conexao);
  AbrirConsultaRelatorio(&q, sql, c.Parametros());
}

std::optional<Decimal> OpcionalEstatistica(Consulta& q, const char* campo) {
  TField* f = q.FieldByName(QLatin1String(campo));
  if (f->IsNull()) return std::nullopt;
  return f->AsCurrency();
}

// Folds one source's rows by key into the period's rows; a key met again
// adds to its row and a later last item with a cost replaces the mark-up's.
void DobrarLinhasEstatistica(const QString& base, const CondicoesRelatorio& c, CargaEstatistica& carga) {
  Consulta q;
  AbrirEstatistica(q,
                   QStringLiteral(
                       "select chave, (array_agg(descricao order by codmer, ordem))[1] descricao, sum(q) qua, "
                       "round(sum(abs(q) * valcus) filter (where valcus <> 0), 4) cus, "
                       "round(sum(f * q * valven) filter (where valven <> 0), 4) ven, "
                       "(array_agg(valven order by codmer desc, ordem desc) filter (where valcus <> 0))[1] ultven, "
                       "(array_agg(valcus order by codmer desc, ordem desc) filter (where valcus <> 0))[1] ultcus\n"
                       "from (%1) b group by chave order by min(codmer), min(ordem)")
                       .arg(base),
                   c);
  for (q.First(); !q.Eof(); q.Next()) {
    const QString chave = q.FieldByName(QStringLiteral("chave"))->AsString();
    auto it = std::find_if(carga.linhas.begin(), carga.linhas.end(),
                           [&](const ValoresEstatistica& v) { return v.chave == chave; });
    if (it == carga.linhas.end()) {
      carga.linhas.push_back({chave, q.FieldByName(QStringLiteral("descricao"))->AsString(), {}, {}, {}, {}, {}});
      it = carga.linhas.end() - 1;
    }
    it->quantidade += q.FieldByName(QStringLiteral("qua"))->AsCurrency();
    for (auto [destino, campo] : {std::pair{&it->custo, "cus"}, std::pair{&it->venda, "ven"}})
      if (auto v = OpcionalEstatistica(q, campo)) *destino = destino->value_or(Decimal()) + *v;
    if (auto custo = OpcionalEstatistica(q, "ultcus")) {
      it->ultimoCusto = custo;
      it->ultimoPreco = OpcionalEstatistica(q, "ultven");
    }
  }
}

void DobrarCategoriasEstatistica(const QString& base, const CondicoesRelatorio& c, CargaEstatistica& carga) {
  Consulta q;
  AbrirEstatistica(q,
                   QStringLiteral("select coalesce(codcat, 0) codcat, sum(q) qua, round(sum(q * valven * f), 4) val "
                                  "from (%1) b group by 1 order by min(codmer), min(ordem)")
                       .arg(base),
                   c);
  for (q.First(); !q.Eof(); q.Next()) {
    const int cod = q.FieldByName(QStringLiteral("codcat"))->AsInteger();
    auto it = std::find_if(carga.categorias.begin(), carga.categorias.end(),
                           [cod](const TotalCategoriaEstatistica& t) { return t.codCat == cod; });
    if (it == carga.categorias.end()) it = carga.categorias.insert(carga.categorias.end(), {cod, {}, {}});
    it->quantidade += q.FieldByName(QStringLiteral("qua"))->AsCurrency();
    it->valor += q.FieldByName(QStringLiteral("val"))->AsCurrency();
  }
}

void DobrarTamanhosEstatistica(const QString& base, const CondicoesRelatorio& c, CargaEstatistica& carga) {
  Consulta q;
  AbrirEstatistica(q, QStringLiteral("select codtam, sum(q) qua from (%1) b where codtam <> '' group by 1").arg(base), c);
  for (q.First(); !q.Eof(); q.Next())
    carga.tamanhos[q.FieldByName(QStringLiteral("codtam"))->AsString()] +=
        q.FieldByName(QStringLiteral("qua"))->AsCurrency();
}

void TrocasSemVendaEstatistica(const QString& base, const CondicoesRelatorio& c, CargaEstatistica& carga) {
  Consulta q;
  AbrirEstatistica(q,
                   QStringLiteral("select codtrodev, sum(quaven * valven) val from (%1) b where codpedsai = 0 "
                                  "group by 1 order by min(ordem)")
                       .arg(base),
                   c);
  for (q.First(); !q.Eof(); q.Next())
    carga.trocasSemVenda.push_back({q.FieldByName(QStringLiteral("codtrodev"))->AsInteger(),
                                    q.FieldByName(QStringLiteral("val"))->AsCurrency()});
}
}  // namespace

std::vector<PeriodoEstatistica> PeriodosEstatistica(AgrupamentoEstatistica agrupamento, const QDate& inicio,
                                                    const QDate& fim, const QDate& inicio2, const QDate& fim2) {
  std::vector<PeriodoEstatistica> periodos;
  QDate ini = inicio, fimPeriodo = fim, fimFaixa = fim;
  if (agrupamento == AgrupamentoEstatistica::PorDia) fimPeriodo = ini;
  if (agrupamento == AgrupamentoEstatistica::PorMes) {
    ini = QDate(inicio.year(), inicio.month(), 1);
    fimPeriodo = FimDoMesEstatistica(ini);
    fimFaixa = FimDoMesEstatistica(QDate(fim.year(), fim.month(), 1));
  }
  do {
    periodos.push_back({ini, fimPeriodo, RotuloEstatistica(agrupamento, ini)});
    if (agrupamento == AgrupamentoEstatistica::PorMes) {
      ini = fimPeriodo.addDays(1);
      fimPeriodo = FimDoMesEstatistica(ini);
    } else if (agrupamento == AgrupamentoEstatistica::PorDia) {
      ini = fimPeriodo = fimPeriodo.addDays(1);
    } else if (inicio2.isValid() && inicio2 != ini) {
      ini = inicio2;
      fimFaixa = fimPeriodo = fim2;
    } else {
      ini = fimFaixa.addDays(1);
    }
  } while (ini.isValid() && fimFaixa.isValid() && ini <= fimFaixa);
  return periodos;
}

CargaEstatistica CarregarPeriodoEstatistica(const FiltrosEstatistica& filtros, const PeriodoEstatistica& periodo) {
  CargaEstatistica carga;
  CondicoesRelatorio cv;
  const QString vendas = BaseVendasEstatistica(filtros, periodo, cv);
  CondicoesRelatorio ct;
  const QString trocas = BaseTrocasEstatistica(filtros, periodo, ct);
  DobrarLinhasEstatistica(vendas, cv, carga);
  DobrarLinhasEstatistica(trocas, ct, carga);
  DobrarCategoriasEstatistica(vendas, cv, carga);
  DobrarCategoriasEstatistica(trocas, ct, carga);
  DobrarTamanhosEstatistica(vendas, cv, carga);
  DobrarTamanhosEstatistica(trocas, ct, carga);
  TrocasSemVendaEstatistica(trocas, ct, carga);
  return carga;
}

std::vector<EstoqueEstatistica> CarregarEstoqueEstatistica(bool secoes, const QString& locais) {
  CondicoesRelatorio c;
  const QString chave = secoes ? QStringLiteral("mercador.codsecmer::text") : QStringLiteral("mercador.codbar");
  QString sql = QStringLiteral(
                    "select %1 chave, coalesce(mercador.codtam, '') codtam, sum(iteest.estest) estest from mercador "
                    "join iteest on iteest.codmer = mercador.cod where %1 is not null\n")
                    .arg(chave);
  // With a current location the stock column is the given locations' stock.
  if (CodEstoqueAtual != 0) CodigosEstatistica(c, QStringLiteral("iteest.codest"), locais);
  sql += c.Linhas().join(u'\n') + QStringLiteral("\ngroup by 1, 2");
  Consulta q;
  AbrirEstatistica(q, sql, c);
  std::vector<EstoqueEstatistica> estoque;
  for (q.First(); !q.Eof(); q.Next())
    estoque.push_back({q.FieldByName(QStringLiteral("chave"))->AsString(),
                       q.FieldByName(QStringLiteral("codtam"))->AsString(),
                       q.FieldByName(QStringLiteral("estest"))->AsCurrency()});
  return estoque;
}

void AbrirVendasEstatistica(Consulta* q, const FiltrosEstatistica& filtros, const PeriodoEstatistica& periodo,
                            const QString& chave) {
  CondicoesRelatorio c;
  const QString base = BaseVendasEstatistica(filtros, periodo, c);
  const QString sql = QStringLiteral(
                          "select b.codped, b.dat, b.valcus, b.valven, b.quaven, case when b.valven > 0 and b.valbru > 0 "
                          "then round(b.quaven * b.valven * (b.valliq / b.valbru), 4) end valliqite, b.valliq, b.valbru, "
                          "b.codcli, b.fan, b.fatconuni, b.valdestro, b.codtrodevped codtrodev, b.codbar, b.mer\n"
                          "from (%1) b where b.codbar = %2 order by b.codmer, b.ordem")
                          .arg(base, c.Valor(chave));
  q->Close();
  AbrirConsultaRelatorio(q, sql, c.Parametros());
}
