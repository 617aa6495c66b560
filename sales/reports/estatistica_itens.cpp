#include "sales/reports/estatistica_itens.h"

#include <QHash>
#include <algorithm>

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

// The periods as a relation numbered from 0 joined by the item's date, and
// the where clause of the span they cover: one read serves every period,
// and an item of two overlapping intervals counts in both.
QString JuncaoPeriodosEstatistica(const std::vector<PeriodoEstatistica>& ps, const QString& dat, CondicoesRelatorio& c) {
  QStringList inicios, fins;
  QDate primeiro = ps.front().inicio, ultimo = ps.front().fim;
  for (const PeriodoEstatistica& p : ps) {
    inicios << p.inicio.toString(Qt::ISODate);
    fins << p.fim.toString(Qt::ISODate);
    primeiro = std::min(primeiro, p.inicio);
    ultimo = std::max(ultimo, p.fim);
  }
  return QStringLiteral("join unnest(%1::date[], %2::date[]) with ordinality periodo(inicio, fim, n) "
                        "on %3 between periodo.inicio and periodo.fim\nwhere %3 between %4 and %5\n")
      .arg(c.Textos(inicios), c.Textos(fins), dat, c.Valor(primeiro), c.Valor(ultimo));
}

// The items sold in the periods, one row per item and period with what the
// folding needs.
QString BaseVendasEstatistica(const FiltrosEstatistica& f, const std::vector<PeriodoEstatistica>& ps,
                              CondicoesRelatorio& c) {
  const QString dat = f.dataFaturamento ? QStringLiteral("pedsai.datprefat") : QStringLiteral("pedsai.dat");
  QString sql = QStringLiteral(
                    "select periodo.n::integer - 1 periodo, itepedsa.cod ordem, coalesce(itepedsa.codmer, 0) codmer, %1, "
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
  sql += JuncaoPeriodosEstatistica(ps, dat, c);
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

// The items taken back by the exchanges of the periods, values negated.
QString BaseTrocasEstatistica(const FiltrosEstatistica& f, const std::vector<PeriodoEstatistica>& ps,
                              CondicoesRelatorio& c) {
  QString sql = QStringLiteral(
                    "select periodo.n::integer - 1 periodo, itetrode.cod ordem, coalesce(itetrode.codmer, 0) codmer, %1, "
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
  sql += JuncaoPeriodosEstatistica(ps, QStringLiteral("trodev.dat"), c);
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

std::optional<Decimal> OpcionalEstatistica(const TField* f) {
  if (f->IsNull()) return std::nullopt;
  return f->AsCurrency();
}

TField* CampoEstatistica(Consulta& q, const char* nome) { return q.FieldByName(QLatin1String(nome)); }

// The load of the row's period; a number out of range is a fault of the
// statement, not of the data.
CargaEstatistica& CargaDaLinhaEstatistica(std::vector<CargaEstatistica>& cargas, const TField* periodo) {
  return cargas.at(static_cast<std::size_t>(periodo->AsInteger()));
}

// Folds one source's rows by period and key into each period's rows; a key
// met again in a period adds to its row and a later last item with a cost
// replaces the mark-up's.
void DobrarLinhasEstatistica(const QString& base, const CondicoesRelatorio& c, std::vector<CargaEstatistica>& cargas,
                             std::vector<QHash<QString, std::size_t>>& indices) {
  Consulta q;
  AbrirEstatistica(q,
                   QStringLiteral(
                       "select periodo, chave, (array_agg(descricao order by codmer, ordem))[1] descricao, sum(q) qua, "
                       "round(sum(abs(q) * valcus) filter (where valcus <> 0), 4) cus, "
                       "round(sum(f * q * valven) filter (where valven <> 0), 4) ven, "
                       "(array_agg(valven order by codmer desc, ordem desc) filter (where valcus <> 0))[1] ultven, "
                       "(array_agg(valcus order by codmer desc, ordem desc) filter (where valcus <> 0))[1] ultcus\n"
                       "from (%1) b group by periodo, chave order by periodo, min(codmer), min(ordem)")
                       .arg(base),
                   c);
  const TField *periodo = CampoEstatistica(q, "periodo"), *chave = CampoEstatistica(q, "chave"),
               *descricao = CampoEstatistica(q, "descricao"), *qua = CampoEstatistica(q, "qua"),
               *cus = CampoEstatistica(q, "cus"), *ven = CampoEstatistica(q, "ven"),
               *ultven = CampoEstatistica(q, "ultven"), *ultcus = CampoEstatistica(q, "ultcus");
  for (q.First(); !q.Eof(); q.Next()) {
    const std::size_t p = static_cast<std::size_t>(periodo->AsInteger());
    CargaEstatistica& carga = cargas.at(p);
    QHash<QString, std::size_t>& indice = indices.at(p);
    const QString k = chave->AsString();
    auto pos = indice.constFind(k);
    if (pos == indice.constEnd()) {
      pos = indice.insert(k, carga.linhas.size());
      carga.linhas.push_back({k, descricao->AsString(), {}, {}, {}, {}, {}});
    }
    ValoresEstatistica& v = carga.linhas[*pos];
    v.quantidade += qua->AsCurrency();
    for (auto [destino, campo] : {std::pair{&v.custo, cus}, std::pair{&v.venda, ven}})
      if (auto valor = OpcionalEstatistica(campo)) *destino = destino->value_or(Decimal()) + *valor;
    if (auto custo = OpcionalEstatistica(ultcus)) {
      v.ultimoCusto = custo;
      v.ultimoPreco = OpcionalEstatistica(ultven);
    }
  }
}

void DobrarCategoriasEstatistica(const QString& base, const CondicoesRelatorio& c,
                                 std::vector<CargaEstatistica>& cargas) {
  Consulta q;
  AbrirEstatistica(q,
                   QStringLiteral("select periodo, coalesce(codcat, 0) codcat, sum(q) qua, round(sum(q * valven * f), 4) val "
                                  "from (%1) b group by 1, 2 order by 1, min(codmer), min(ordem)")
                       .arg(base),
                   c);
  const TField *periodo = CampoEstatistica(q, "periodo"), *codcat = CampoEstatistica(q, "codcat"),
               *qua = CampoEstatistica(q, "qua"), *val = CampoEstatistica(q, "val");
  for (q.First(); !q.Eof(); q.Next()) {
    auto& categorias = CargaDaLinhaEstatistica(cargas, periodo).categorias;
    const int cod = codcat->AsInteger();
    auto it = std::find_if(categorias.begin(), categorias.end(),
                           [cod](const TotalCategoriaEstatistica& t) { return t.codCat == cod; });
    if (it == categorias.end()) it = categorias.insert(categorias.end(), {cod, {}, {}});
    it->quantidade += qua->AsCurrency();
    it->valor += val->AsCurrency();
  }
}

void DobrarTamanhosEstatistica(const QString& base, const CondicoesRelatorio& c, std::vector<CargaEstatistica>& cargas) {
  Consulta q;
  AbrirEstatistica(
      q, QStringLiteral("select periodo, codtam, sum(q) qua from (%1) b where codtam <> '' group by 1, 2").arg(base), c);
  const TField *periodo = CampoEstatistica(q, "periodo"), *codtam = CampoEstatistica(q, "codtam"),
               *qua = CampoEstatistica(q, "qua");
  for (q.First(); !q.Eof(); q.Next())
    CargaDaLinhaEstatistica(cargas, periodo).tamanhos[codtam->AsString()] += qua->AsCurrency();
}

void TrocasSemVendaEstatistica(const QString& base, const CondicoesRelatorio& c, std::vector<CargaEstatistica>& cargas) {
  Consulta q;
  AbrirEstatistica(q,
                   QStringLiteral("select periodo, codtrodev, sum(quaven * valven) val from (%1) b where codpedsai = 0 "
                                  "group by 1, 2 order by 1, min(ordem)")
                       .arg(base),
                   c);
  const TField *periodo = CampoEstatistica(q, "periodo"), *codtrodev = CampoEstatistica(q, "codtrodev"),
               *val = CampoEstatistica(q, "val");
  for (q.First(); !q.Eof(); q.Next())
    CargaDaLinhaEstatistica(cargas, periodo).trocasSemVenda.push_back({codtrodev->AsInteger(), val->AsCurrency()});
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

std::vector<CargaEstatistica> CarregarPeriodosEstatistica(const FiltrosEstatistica& filtros,
                                                         const std::vector<PeriodoEstatistica>& periodos) {
  std::vector<CargaEstatistica> cargas(periodos.size());
  if (periodos.empty()) return cargas;
  std::vector<QHash<QString, std::size_t>> indices(periodos.size());
  CondicoesRelatorio cv;
  const QString vendas = BaseVendasEstatistica(filtros, periodos, cv);
  CondicoesRelatorio ct;
  const QString trocas = BaseTrocasEstatistica(filtros, periodos, ct);
  DobrarLinhasEstatistica(vendas, cv, cargas, indices);
  DobrarLinhasEstatistica(trocas, ct, cargas, indices);
  DobrarCategoriasEstatistica(vendas, cv, cargas);
  DobrarCategoriasEstatistica(trocas, ct, cargas);
  DobrarTamanhosEstatistica(vendas, cv, cargas);
  DobrarTamanhosEstatistica(trocas, ct, cargas);
  TrocasSemVendaEstatistica(trocas, ct, cargas);
  return cargas;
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
  const QString base = BaseVendasEstatistica(filtros, {periodo}, c);
  const QString sql = QStringLiteral(
                          "select b.codped, b.dat, b.valcus, b.valven, b.quaven, case when b.valven > 0 and b.valbru > 0 "
                          "then round(b.quaven * b.valven * (b.valliq / b.valbru), 4) end valliqite, b.valliq, b.valbru, "
                          "b.codcli, b.fan, b.fatconuni, b.valdestro, b.codtrodevped codtrodev, b.codbar, b.mer\n"
                          "from (%1) b where b.codbar = %2 order by b.codmer, b.ordem")
                          .arg(base, c.Valor(chave));
  q->Close();
  AbrirConsultaRelatorio(q, sql, c.Parametros());
}
