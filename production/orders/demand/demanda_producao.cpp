#include "production/orders/demand/demanda_producao.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <algorithm>
#include <cstdlib>

#include "business/grade_tamanhos.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/sessao/sessao.h"

namespace {
constexpr int LarguraVendedor = 12;
constexpr int LarguraFantasia = 45;

QDate DataEm(const ResultadoPg& r, int linha, int coluna) {
  return QDate::fromString(TextoEm(r, linha, coluna).left(10), Qt::ISODate);
}

// The header table, its joins and the seller/expected-date columns of a mode.
struct ConsultaOrigem {
  const char* cabecalho;
  const char* juncoes;
  const char* vendedor;   // table alias holding CodVen and DatPreFat
};

ConsultaOrigem ConsultaDaOrigem(OrigemDemanda origem) {
  switch (origem) {
    case OrigemDemanda::Pedido: return {"ped", " left join cliente on pedsa.codcli = cliente.cod", "pedsa"};
    case OrigemDemanda::Transferencia:
      return {"transfer",
              " left join pedsai on pedsa.codpedsai = pedsai.cod left join cliente on pedsai.codcli = cliente.cod",
              "pedsai"};
    case OrigemDemanda::Venda: break;
  }
  return {"pedsai", " left join cliente on pedsa.codcli = cliente.cod", "pedsa"};
}

// The items of the documents, in the documents' order: item code, document,
// product, pieces asked for, observation, and the product's data.
QString ConsultaItens(OrigemDemanda origem) {
  QString itens;
  switch (origem) {
    case OrigemDemanda::Pedido:
      itens = QStringLiteral("select ite.cod, ite.codped doc, ite.codmer, coalesce(ite.quaped, 0) - coalesce(ite.quaent, 0)"
                             " qua, ite.obs, ite.codped pedsai from iteped ite");
      break;
    case OrigemDemanda::Transferencia:
      itens = QStringLiteral("select ite.cod, ite.codtra doc, ite.codmer, coalesce(ite.qua, 0) qua, ''::text obs,"
                             " coalesce(t.codpedsai, 0) pedsai from itetra ite join transfer t on t.cod = ite.codtra");
      break;
    case OrigemDemanda::Venda:
      itens = QStringLiteral("select ite.cod, ite.codped doc, ite.codmer, coalesce(ite.quaven, 0) qua, ''::text obs,"
                             " ite.codped pedsai from itepedsa ite");
      break;
  }
  return QStringLiteral("select i.cod, i.doc, i.codmer, i.qua, i.obs, m.codbar, m.mer, m.uni, m.codtam, m.codpad,"
                        " p.padmer, i.pedsai from (") +
         itens +
         QStringLiteral(") i join unnest($1::integer[]) with ordinality d(cod, ord) on d.cod = i.doc"
                        " left join mercador m on m.cod = i.codmer left join padmer p on p.cod = m.codpad"
                        " order by d.ord, i.cod");
}

void OrdenarPorReferencia(std::vector<LinhaDemanda>& grade) {
  std::stable_sort(grade.begin(), grade.end(), [](const LinhaDemanda& a, const LinhaDemanda& b) {
    return a.CodBar != b.CodBar ? a.CodBar < b.CodBar : a.CodPad < b.CodPad;
  });
}

QHash<int, Decimal> EstoquesEstimados(const QList<int>& codigos) {
  QHash<int, Decimal> estoques;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codmer, estest from iteest where codest = $1 and codmer = any($2::integer[])"),
      {CodEstoqueAtual, VetorPg(codigos)});
  for (int i = 0; i < r.Linhas(); ++i) estoques.insert(InteiroEm(r, i, 0), DecimalEm(r, i, 1));
  return estoques;
}

// The pieces in production per product: one statement per batch of codes,
// each order's started less finished pieces added up.
QHash<int, Decimal> PecasEmProducao(const QList<int>& codigos) {
  QHash<int, Decimal> producao;
  for (qsizetype inicio = 0; inicio < codigos.size(); inicio += LoteCodigosDemanda) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select itetra.codmer, transfer.codpedpro,"
                       " coalesce(sum(itetra.qua) filter (where transfer.sitdes = 0), 0),"
                       " coalesce(sum(itetra.qua) filter (where transfer.sitdes = 2), 0)"
                       " from itetra join transfer on transfer.cod = itetra.codtra"
                       " where transfer.sitdes in (0, 2) and itetra.codmer = any($1::integer[])"
                       " group by itetra.codmer, transfer.codpedpro"),
        {VetorPg(codigos.mid(inicio, LoteCodigosDemanda))});
    for (int i = 0; i < r.Linhas(); ++i)
      producao[InteiroEm(r, i, 0)] += ContribuicaoProducao(DecimalEm(r, i, 2), DecimalEm(r, i, 3));
  }
  return producao;
}
const QString TituloTotalConjuntos = QStringLiteral("Total...........................................");

// One line per set, before the pivot: pair, colour, order, description,
// size and quantity at their columns.
CopiaGrade ConjuntosLidos(const QList<int>& pedidos, const QString& selecao) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select c.codpedsai, coalesce(c.qua, 0), m1.codbar, m2.codbar, m2.cod is not null,"
                     " m1.codtam, m1.codpad, p1.padmer, m2.codtam, m2.codpad, p2.padmer, cliente.fan"
                     " from conpedsa c join unnest($1::integer[]) with ordinality d(cod, ord) on d.cod = c.codpedsai"
                     " left join mercador m1 on m1.cod = c.codmer1 left join padmer p1 on p1.cod = m1.codpad"
                     " left join mercador m2 on m2.cod = c.codmer2 left join padmer p2 on p2.cod = m2.codpad"
                     " left join pedsai on pedsai.cod = c.codpedsai left join cliente on cliente.cod = pedsai.codcli"
                     " order by d.ord, c.codmer1, c.codmer2"),
      {VetorPg(pedidos)});
  CopiaGrade lidos;
  lidos.titulos = QStringList(ColunaConjunto::Fixas);
  for (int i = 0; i < r.Linhas(); ++i) {
    const QString ref1 = TextoEm(r, i, 2), ref2 = TextoEm(r, i, 3);
    if (!selecao.trimmed().isEmpty() && !ReferenciaSelecionada(selecao, ref1) && !ReferenciaSelecionada(selecao, ref2))
      continue;
    const int de = TextoEm(r, i, 4) == QLatin1String("t") ? 8 : 5;   // the second product's, when found
    const int pedido = InteiroEm(r, i, 0);
    QStringList linha(ColunaConjunto::Fixas);
    linha[ColunaConjunto::Par] = ref1 <= ref2 ? ref1 + u'-' + ref2 : ref2 + u'-' + ref1;
    linha[ColunaConjunto::CodPad] = TextoEm(r, i, de + 1);
    linha[ColunaConjunto::Pad] = TextoEm(r, i, de + 2);
    linha[ColunaConjunto::CodPedSai] = QString::asprintf("%6d", pedido);
    linha[ColunaConjunto::Descricao] = QStringLiteral("Pedido:%1 %2").arg(pedido).arg(TextoEm(r, i, 11).trimmed());
    linha[ColunaConjunto::Tam] = TextoEm(r, i, de);
    linha[ColunaConjunto::Qua] = QString::asprintf("%6d", int(PecasInteiras(DecimalEm(r, i, 1)).Bruto() / Decimal::Escala));
    linha[ColunaConjunto::Chave] = linha[ColunaConjunto::CodPad] + u'|' + linha[ColunaConjunto::CodPedSai];
    lidos.linhas.push_back(linha);
  }
  return lidos;
}

// After each run of one pair: its total per size and an empty row.
void TotalizarPares(CopiaGrade& grade) {
  std::vector<QStringList> linhas;
  const int colunas = int(grade.titulos.size());
  for (std::size_t i = 0; i < grade.linhas.size(); ++i) {
    linhas.push_back(grade.linhas[i]);
    const QString par = grade.linhas[i][ColunaConjunto::Par];
    if (i + 1 < grade.linhas.size() && grade.linhas[i + 1][ColunaConjunto::Par] == par) continue;
    QStringList total(colunas), vazia(colunas);
    total[ColunaConjunto::Par] = TituloTotalConjuntos;
    for (int c = ColunaConjunto::Fixas; c < colunas; ++c) {
      long long soma = 0;
      bool algum = false;
      for (std::size_t j = i + 1; j-- > 0 && grade.linhas[j][ColunaConjunto::Par] == par;) {
        const QString celula = grade.linhas[j][c].trimmed();
        if (celula.isEmpty()) continue;
        algum = true;
        soma += celula.toLongLong();
      }
      if (algum) total[c] = QString::asprintf("%5lld", soma);
    }
    linhas.push_back(total);
    linhas.push_back(vazia);
  }
  grade.linhas = std::move(linhas);
}
}  // namespace

Decimal PecasInteiras(const Decimal& quantidade) {
  const std::int64_t bruto = quantidade.Bruto();
  const std::int64_t absoluto = std::llabs(bruto);
  std::int64_t inteiro = absoluto / Decimal::Escala;
  const std::int64_t resto = absoluto % Decimal::Escala;
  if (resto * 2 > Decimal::Escala || (resto * 2 == Decimal::Escala && inteiro % 2 == 1)) ++inteiro;
  return Decimal::DeBruto((bruto < 0 ? -inteiro : inteiro) * Decimal::Escala);
}

Decimal ContribuicaoProducao(const Decimal& iniciadas, const Decimal& finalizadas) {
  const Decimal s0 = PecasInteiras(iniciadas), s2 = PecasInteiras(finalizadas);
  return s2 <= s0 ? s0 - s2 : Decimal();
}

Decimal NecessidadeProducao(const Decimal& pedido, const Decimal& saldo) {
  const Decimal falta = pedido - saldo;
  return falta > Decimal() ? falta : Decimal();
}

bool ReferenciaSelecionada(const QString& selecao, const QString& referencia) {
  const QStringList partes = selecao.split(u',', Qt::SkipEmptyParts);
  bool vazia = true;
  for (const QString& p : partes) {
    const QString ref = p.trimmed();
    if (ref.isEmpty()) continue;
    vazia = false;
    if (ref == referencia.trimmed()) return true;
  }
  return vazia;
}

QString TextoVendedorDemanda(const DocumentoDemanda& d) {
  const QString texto = d.VendedorEncontrado
                            ? QStringLiteral("%1-%2").arg(d.CodVen, 2, 10, QLatin1Char('0')).arg(d.Ven.trimmed())
                            : QStringLiteral("00-NãoEncontrado");
  return texto.left(LarguraVendedor);
}

std::vector<DocumentoDemanda> ListarDocumentosDemanda(OrigemDemanda origem, const QDate& inicio, const QDate& fim,
                                                      std::optional<int> codVen) {
  const ConsultaOrigem c = ConsultaDaOrigem(origem);
  const QString v = QLatin1String(c.vendedor);
  QString sql = QStringLiteral("select pedsa.cod, %1.codven, vendedor.cod is not null, vendedor.ven, cliente.fan,"
                               " pedsa.dat, %1.datprefat from %2 pedsa")
                    .arg(v, QLatin1String(c.cabecalho)) +
                QLatin1String(c.juncoes) +
                QStringLiteral(" left join vendedor on vendedor.cod = %1.codven"
                               " where ($1::date is null or pedsa.dat >= $1) and ($2::date is null or pedsa.dat <= $2)"
                               " and ($3::integer is null or %1.codven = $3)"
                               " order by %1.codven, pedsa.dat, pedsa.cod")
                    .arg(v);
  const ResultadoPg r = ExecutarMeu(sql, {inicio.isValid() ? QVariant(inicio) : QVariant(),
                                          fim.isValid() ? QVariant(fim) : QVariant(),
                                          codVen ? QVariant(*codVen) : QVariant()});
  std::vector<DocumentoDemanda> docs;
  for (int i = 0; i < r.Linhas(); ++i)
    docs.push_back({InteiroEm(r, i, 0), InteiroEm(r, i, 1), TextoEm(r, i, 2) == QLatin1String("t"), TextoEm(r, i, 3),
                    TextoEm(r, i, 4).left(LarguraFantasia), DataEm(r, i, 5), DataEm(r, i, 6), true});
  return docs;
}

std::vector<LinhaDemanda> MontarGradeDemanda(OrigemDemanda origem, const std::vector<DocumentoDemanda>& documentos,
                                             const QString& selecao) {
  QList<int> marcados;
  for (const DocumentoDemanda& d : documentos)
    if (d.Sel) marcados << d.Cod;
  std::vector<LinhaDemanda> grade;
  if (marcados.isEmpty()) return grade;
  const ResultadoPg r = ExecutarMeu(ConsultaItens(origem), {VetorPg(marcados)});
  QHash<int, size_t> posicao;
  for (int i = 0; i < r.Linhas(); ++i) {
    const QString codBar = TextoEm(r, i, 5);
    if (!ReferenciaSelecionada(selecao, codBar)) continue;
    const Decimal pedido = DecimalEm(r, i, 3);
    // A customer order's item with less than a piece left is delivered.
    if (origem == OrigemDemanda::Pedido && pedido < Decimal(1)) continue;
    const Decimal qua = PecasInteiras(pedido);
    const int codMer = InteiroEm(r, i, 2);
    auto it = posicao.find(codMer);
    if (it == posicao.end()) {
      it = posicao.insert(codMer, grade.size());
      grade.emplace_back();
    }
    LinhaDemanda& l = grade[*it];
    l.QuaVen += qua;
    l.Pro = l.QuaVen;
    l.Cod = QStringLiteral("%1").arg(InteiroEm(r, i, 0), 10, 10, QLatin1Char('0'));
    l.CodPed = InteiroEm(r, i, 1);
    l.CodPedSai = InteiroEm(r, i, 11);
    l.CodMer = codMer;
    l.CodBar = codBar;
    l.Mer = TextoEm(r, i, 6);
    if (origem == OrigemDemanda::Pedido) l.Mer += u'\n' + TextoEm(r, i, 4);
    l.Uni = TextoEm(r, i, 7);
    l.CodTam = TextoEm(r, i, 8);
    l.CodPad = TextoEm(r, i, 9);
    l.Pad = TextoEm(r, i, 10);
  }
  OrdenarPorReferencia(grade);
  return grade;
}

std::vector<LinhaDemanda> ListarKanban() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral(
      "select m.cod, m.codbar, m.mer, m.uni, m.codtam, m.codpad, p.padmer, m.estmin, m.indkan from mercador m"
      " join secmer s on s.cod = m.codsecmer left join padmer p on p.cod = m.codpad"
      " where s.tip in (0, 6, 10) order by m.cod"));
  std::vector<LinhaDemanda> grade;
  for (int i = 0; i < r.Linhas(); ++i) {
    LinhaDemanda l;
    l.CodMer = InteiroEm(r, i, 0);
    l.CodBar = TextoEm(r, i, 1);
    l.Mer = TextoEm(r, i, 2);
    l.Uni = TextoEm(r, i, 3);
    l.CodTam = TextoEm(r, i, 4);
    l.CodPad = TextoEm(r, i, 5);
    l.Pad = TextoEm(r, i, 6);
    l.EstMin = DecimalEm(r, i, 7);
    l.IndKan = DecimalEm(r, i, 8);
    grade.push_back(l);
  }
  return grade;
}

bool PassarEstoqueDemanda(std::vector<LinhaDemanda>& grade, bool exibirNecessidade, bool estoqueJaBaixado) {
  if (grade.empty()) return false;
  QList<int> codigos;
  QSet<int> vistos;
  for (const LinhaDemanda& l : grade)
    if (!vistos.contains(l.CodMer)) {
      vistos.insert(l.CodMer);
      codigos << l.CodMer;
    }
  const QHash<int, Decimal> estoques = EstoquesEstimados(codigos);
  const QHash<int, Decimal> producao = PecasEmProducao(codigos);
  bool negativo = false;
  for (LinhaDemanda& l : grade) {
    l.EstEst = estoques.value(l.CodMer);
    // What the stock held before the listed sales took their pieces.
    const Decimal antesDasVendas = estoqueJaBaixado ? l.EstEst + l.QuaVen : l.EstEst;
    if (antesDasVendas < Decimal()) negativo = true;
    l.EstPro += producao.value(l.CodMer);
    l.EstSal = PecasInteiras(l.EstEst) + l.EstPro;
    if (!exibirNecessidade) continue;
    if (!estoqueJaBaixado) {
      l.Pro = NecessidadeProducao(l.QuaVen, l.EstSal);
      continue;
    }
    const Decimal falta = NecessidadeProducao(Decimal(), l.EstSal);
    l.Pro = falta < l.QuaVen ? falta : l.QuaVen;
  }
  return negativo;
}

CopiaGrade MontarGradeConjuntos(OrigemDemanda origem, const std::vector<DocumentoDemanda>& documentos,
                                const QString& selecao) {
  QList<int> pedidos;
  if (origem == OrigemDemanda::Venda)
    for (const DocumentoDemanda& d : documentos)
      if (d.Sel) pedidos << d.Cod;
  CopiaGrade grade;
  if (pedidos.isEmpty()) {
    grade.titulos = QStringList(ColunaConjunto::Fixas);
    return grade;
  }
  const CopiaGrade lidos = ConjuntosLidos(pedidos, selecao);
  GerarGradeTamanhos(lidos, grade, false, ColunaConjunto::Par, ColunaConjunto::Chave, ColunaConjunto::Fixas,
                     ColunaConjunto::Tam, ColunaConjunto::Qua, -1, -1, ColunaConjunto::Total, -1);
  for (QStringList& linha : grade.linhas) linha[ColunaConjunto::Tam].clear();
  std::stable_sort(grade.linhas.begin(), grade.linhas.end(), [](const QStringList& a, const QStringList& b) {
    return a[ColunaConjunto::Par] < b[ColunaConjunto::Par];
  });
  TotalizarPares(grade);
  return grade;
}
