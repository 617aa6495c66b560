#include "inventory/queries/relatorio_produtos.h"

#include <QFileInfo>
#include <QVariantList>
#include <algorithm>
#include <map>

#include "business/grade_tamanhos.h"
#include "business/secoes.h"
#include "business/sql_meu.h"
#include "foundation/arquivos/pastas.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/producao_instalada.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "inventory/movement/movimentacao.h"
#include "sales/documents/motor_consignado.h"

struct RelatorioProdutos::Produto {
  int cod = 0, codSecMer = 0, codSubSecMer = 0;
  QString codBar, mer, codPad, codTam, desFor;
  Decimal estMin, estLocal, estFis, estCat, valCus, valCusFis, valUltComFis, valVen;
  bool temValTab = false;
  Decimal valTab;
};

namespace {

// Parameters numbered as they are added.
struct ParametrosRelMer {
  QVariantList valores;
  QString Novo(const QVariant& v) {
    valores << v;
    return QStringLiteral("$%1").arg(valores.size());
  }
};

QList<int> CodigosDaLista(const ListaSecoes& lista) {
  QList<int> codigos;
  for (int c : lista)
    if (c >= 0) codigos << c;
  return codigos;
}

const ListaSecoes& SecoesDoTipoProduto(TipoProdutoRelMer tipo) {
  return tipo == TipoProdutoRelMer::Acabado ? SecoesProdutoAcabado : SecoesMateriaPrima;
}

QStringList ReferenciasDigitadas(const QString& texto) {
  QStringList referencias;
  for (const QString& r : texto.split(u',', Qt::SkipEmptyParts))
    if (!r.trimmed().isEmpty()) referencias << r.trimmed();
  return referencias;
}

// The conditions of the typed lists, each bound as one array.
QStringList CondicoesListas(const FiltrosRelMer& f, ParametrosRelMer& p) {
  QStringList w;
  const auto lista = [&](const QString& texto, const char* coluna) {
    if (texto.trimmed().isEmpty()) return;
    w << QStringLiteral("and mercador.%1 = any(%2::integer[])")
             .arg(QLatin1String(coluna), p.Novo(VetorInteirosDigitados(texto)));
  };
  lista(f.secoes, "codsecmer");
  lista(f.subSecoes, "codsubsecmer");
  if (!f.referencias.trimmed().isEmpty())
    w << QStringLiteral("and mercador.codbar = any(%1::text[])").arg(p.Novo(VetorTextosPg([&] {
           std::vector<std::optional<QString>> v;
           for (const QString& r : ReferenciasDigitadas(f.referencias)) v.emplace_back(r);
           return v;
         }())));
  lista(f.marcas, "codmar");
  if (ExisteColuna(QStringLiteral("mercador"), QStringLiteral("codgenmer"))) lista(f.generos, "codgenmer");
  if (ExisteColuna(QStringLiteral("mercador"), QStringLiteral("codestmer"))) lista(f.estacoes, "codestmer");
  if (ExisteColuna(QStringLiteral("mercador"), QStringLiteral("codcolmer"))) lista(f.colecoes, "codcolmer");
  return w;
}

QStringList CondicoesSelecao(const FiltrosRelMer& f, ParametrosRelMer& p, QString& juncoes) {
  QStringList w = CondicoesListas(f, p);
  if (f.tipoProduto != TipoProdutoRelMer::Ambos && f.secoes.trimmed().isEmpty())
    w << QStringLiteral("and mercador.codsecmer = any(%1::integer[])")
             .arg(p.Novo(VetorPg(CodigosDaLista(SecoesDoTipoProduto(f.tipoProduto)))));
  w << QStringLiteral("and ((mercador.ativo=1) or (mercador.ativo is null))");
  if (f.itensPromocionais) {
    w << QStringLiteral("and tabpre.cod = %1").arg(p.Novo(f.tabelaPromocional));
    w << QStringLiteral("and itetabpr.valpro>0");
    juncoes = QStringLiteral(" left join itetabpr on itetabpr.codmer = mercador.cod "
                             "left join tabpre on tabpre.cod=itetabpr.codtabpre ");
  }
  if (f.site) {
    if (f.visSit) w << QStringLiteral("and mercador.VisSit=1");
    if (f.naoVisSit) w << QStringLiteral("and (mercador.VisSit=0 or mercador.VisSit is null)");
    if (f.emDes) w << QStringLiteral("and mercador.Des=1");
  }
  return w;
}

// The fiscal figures only where the schema has them.
QString ColunaOuZero(const char* coluna) {
  return ExisteColuna(QStringLiteral("mercador"), QLatin1String(coluna))
             ? QStringLiteral("mercador.%1").arg(QLatin1String(coluna))
             : QStringLiteral("null::numeric");
}

QString SqlProdutos(const FiltrosRelMer& f, const FigurasRelMer& g, ParametrosRelMer& p) {
  QString juncoes;
  QStringList w = CondicoesSelecao(f, p, juncoes);
  if (!w.isEmpty()) w.first().remove(0, 4);
  const QString local = p.Novo(CodEstoqueAtual);
  const QString categorias = p.Novo(VetorPg(QList<int>(g.codCategorias.begin(), g.codCategorias.end())));
  const QString tabela = p.Novo(f.tabela);
  // The figures come joined from per-product aggregates, never as a
  // subquery per row: the stock and price tables carry no index.
  return QStringLiteral(
             "select mercador.cod, mercador.codbar, mercador.mer, mercador.valcus, mercador.valven, mercador.codpad, "
             "mercador.codtam, mercador.codsecmer, mercador.codsubsecmer, mercador.estmin, mercador.desfor, "
             "mercador.estfis, %1 as valcusfis, %2 as valultcomfis, loc.estest as estloc, cat.estest as estcat, "
             "tab.valven as valtab, tab.codmer is not null as temvaltab "
             "from mercador %6 "
             "left join (select distinct on (codmer) codmer, estest from iteest where codest = %3 "
             "order by codmer, cod) loc on loc.codmer = mercador.cod "
             "left join (select codmer, sum(estest) as estest from iteest where codest = any(%4::integer[]) "
             "group by codmer) cat on cat.codmer = mercador.cod "
             "left join (select distinct on (codmer) codmer, valven from itetabpr where codtabpre = %5 "
             "order by codmer) tab on tab.codmer = mercador.cod "
             "%7 order by mercador.codbar")
      .arg(ColunaOuZero("valcusfis"), ColunaOuZero("valultcomfis"), local, categorias, tabela, juncoes,
           w.isEmpty() ? QString() : QStringLiteral("where ") + w.join(u' '));
}

// The net movement of every product from the day after dia to today.
std::map<int, Decimal> MovimentoDepois(const QDate& dia, const QString& referencias) {
  FiltroMovimento filtro;
  filtro.referencias = ReferenciasDigitadas(referencias);
  filtro.inicial = dia.addDays(1), filtro.final = Relogio::Hoje();
  std::map<int, Decimal> saldo;
  if (filtro.inicial > filtro.final) return saldo;
  for (const LinhaMovimentacao& l : CalcularMovimentacao(filtro).resumo) saldo[l.codmer] += l.Liquido();
  return saldo;
}

// The latest cost of every product on or before dia.
std::map<int, Decimal> CustoNaData(const QDate& dia) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select distinct on (codmer) codmer, valcus from hisvalcusmer "
                                                   "where datalt <= $1 order by codmer, datalt desc"),
                                    {dia});
  std::map<int, Decimal> custo;
  for (int l = 0; l < r.Linhas(); ++l) custo[InteiroEm(r, l, 0)] = DecimalEm(r, l, 1);
  return custo;
}

// Pending consignments with customers, per product.
std::map<int, Decimal> Consignados(const FigurasRelMer& g, const QString& referencias) {
  MotorConsignado motor;
  QStringList categorias;
  for (int c : g.codCategorias) categorias << QString::number(c);
  motor.eCodCat = categorias.join(u',');
  motor.VenCon = true;
  if (!referencias.trimmed().isEmpty()) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from mercador where codbar = any($1::text[])"),
                                      {VetorTextosPg([&] {
                                        std::vector<std::optional<QString>> v;
                                        for (const QString& ref : ReferenciasDigitadas(referencias)) v.emplace_back(ref);
                                        return v;
                                      }())});
    for (int l = 0; l < r.Linhas(); ++l) motor.vCodMerCon += u',' + TextoEm(r, l, 0);
  }
  motor.eCodCli.clear();
  motor.Consultar();
  std::map<int, Decimal> quantidade;
  for (const ProdutoConsignado& p : motor.cIteCon) quantidade[p.codmer] += p.QuaVen();
  return quantidade;
}

bool FotoExiste(const QString& referencia) {
  return QFileInfo::exists(ResolverCaminho(PastaImagens + QStringLiteral("\\") + referencia + QStringLiteral("_a.jpg")));
}

}  // namespace

QString ChaveOrdemRelMer(int codSecMer, int codSubSecMer, bool exiSec, bool exiSubSec) {
  const auto cinco = [](bool mostrar, int codigo) {
    return mostrar ? QString::number(codigo).rightJustified(5, u'0', true) : QStringLiteral("00000");
  };
  return cinco(exiSec, codSecMer) + cinco(exiSubSec, codSubSecMer);
}

int LarguraReferenciaRelMer() {
  const int declarada = TamanhoCampoTabela(QStringLiteral("mercador"), QStringLiteral("codbar"));
  if (declarada > 0) return declarada;
  return InteiroEm(ExecutarMeu(QStringLiteral("select character_maximum_length from information_schema.columns "
                                              "where table_schema = current_schema() and table_name = 'mercador' "
                                              "and column_name = 'codbar'")),
                   0, 0);
}

bool SecoesDoTipo(const QString& secoes, TipoProdutoRelMer tipo) {
  if (tipo == TipoProdutoRelMer::Ambos || secoes.trimmed().isEmpty()) return true;
  const QList<int> doTipo = CodigosDaLista(SecoesDoTipoProduto(tipo));
  for (const QString& parte : secoes.split(u',')) {
    bool ok = false;
    const int codigo = parte.trimmed().toInt(&ok);
    if (!ok || !doTipo.contains(codigo)) return false;
  }
  return true;
}

int QuantidadeProduzindo(const std::vector<TransferenciaProducao>& linhas) {
  int total = 0;
  for (std::size_t i = 0; i < linhas.size();) {
    const int pedido = linhas[i].pedido;
    long long iniciado = 0, finalizado = 0;
    for (; i < linhas.size() && linhas[i].pedido == pedido; ++i) {
      const long long inteiro = static_cast<long long>(linhas[i].qua.ParaDouble());
      (linhas[i].situacao == 0 ? iniciado : finalizado) += inteiro;
    }
    if (iniciado >= finalizado) total += int(iniciado - finalizado);
  }
  return total;
}

std::vector<RelatorioProdutos::Produto> RelatorioProdutos::LerProdutos() const {
  ParametrosRelMer p;
  const ResultadoPg r = ExecutarMeu(SqlProdutos(filtros, figuras, p), p.valores);
  std::vector<Produto> produtos(r.Linhas());
  // The sizes of a reference repeat its reference and description, and
  // colours and sizes are few.
  TextosRepetidosEm codBar, mer, codPad, codTam, desFor;
  for (int l = 0; l < r.Linhas(); ++l) {
    Produto& m = produtos[l];
    m.cod = InteiroEm(r, l, 0), m.codBar = codBar(r, l, 1).trimmed(), m.mer = mer(r, l, 2).trimmed();
    m.valCus = DecimalEm(r, l, 3), m.valVen = DecimalEm(r, l, 4);
    m.codPad = codPad(r, l, 5).trimmed(), m.codTam = codTam(r, l, 6).trimmed();
    m.codSecMer = InteiroEm(r, l, 7), m.codSubSecMer = InteiroEm(r, l, 8), m.estMin = DecimalEm(r, l, 9);
    m.desFor = desFor(r, l, 10), m.estFis = DecimalEm(r, l, 11), m.valCusFis = DecimalEm(r, l, 12);
    m.valUltComFis = DecimalEm(r, l, 13), m.estLocal = DecimalEm(r, l, 14), m.estCat = DecimalEm(r, l, 15);
    m.valTab = DecimalEm(r, l, 16), m.temValTab = r.Bytes(l, 17) == "t";
  }
  return produtos;
}

bool RelatorioProdutos::SelecionarProdutos() {
  std::vector<Produto> lidos = LerProdutos();
  if (lidos.empty()) return false;
  PreencherLinhas(std::move(lidos));
  return true;
}

namespace {

// The section keys of a run, made once for each section and sub-section.
struct ChavesSecaoRelMer {
  bool exiSec, exiSubSec;
  std::map<std::pair<int, int>, QString> feitas;
  QString operator()(int sec, int sub) {
    const auto achada = feitas.find({sec, sub});
    if (achada != feitas.end()) return achada->second;
    return feitas.emplace(std::pair{sec, sub}, ChaveOrdemRelMer(sec, sub, exiSec, exiSubSec)).first->second;
  }
};

}  // namespace

void RelatorioProdutos::PreencherLinhas(std::vector<Produto>&& lidos) {
  const FigurasRelMer& g = figuras;
  const bool fiscal = g.estFis || g.estFis2;
  const std::map<int, Decimal> consignado =
      g.consignado == ConsignadoRelMer::Ignorar ? std::map<int, Decimal>{} : Consignados(g, filtros.referencias);
  const bool periodo = g.periodo.isValid();
  const std::map<int, Decimal> movimento = periodo ? MovimentoDepois(g.periodo, filtros.referencias) : std::map<int, Decimal>{};
  const std::map<int, Decimal> custoNaData = periodo ? CustoNaData(g.periodo) : std::map<int, Decimal>{};
  const auto valor = [](const std::map<int, Decimal>& m, int cod) {
    const auto i = m.find(cod);
    return i == m.end() ? Decimal() : i->second;
  };
  ChavesSecaoRelMer chaves{g.exiSec, g.exiSubSec, {}};
  produtos.clear();
  produtos.reserve(lidos.size());
  for (Produto& m : lidos) {
    if (filtros.site && filtros.semFot && FotoExiste(m.codBar)) continue;
    const Decimal c = valor(consignado, m.cod);
    Decimal s;
    if (g.categorias) {
      s = m.estCat;
    } else {
      const Decimal mult = g.mulGra ? MultiplicadorGramas(m.desFor) : Decimal(1);
      s = (fiscal ? m.estFis : m.estLocal) * mult;
    }
    if (g.consignado == ConsignadoRelMer::Somar) s += c;
    if (g.consignado == ConsignadoRelMer::Apenas) s = c;
    std::optional<Decimal> custo;
    if (periodo) {
      if (custoNaData.count(m.cod)) custo = custoNaData.at(m.cod);
      s -= valor(movimento, m.cod);
    }
    if (!custo) custo = g.estFis ? m.valCusFis : g.estFis2 ? m.valUltComFis : m.valCus;
    if (g.abaixoMinimo && m.estMin < s) continue;
    ProdutoRelMer& p = produtos.emplace_back();
    p.cod = m.cod, p.chave = chaves(m.codSecMer, m.codSubSecMer);
    p.referencia = std::move(m.codBar), p.descricao = std::move(m.mer);
    p.cor = std::move(m.codPad), p.tamanho = std::move(m.codTam);
    p.estoque = s, p.custo = *custo;
    if (!filtros.tabela) p.venda = m.valVen;
    else if (m.temValTab) p.venda = m.valTab;
  }
}

void RelatorioProdutos::TotalProduzindo() {
  std::map<int, std::vector<TransferenciaProducao>> transferencias;
  if (ProducaoInstalada()) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral(
        "select itetra.codmer, transfer.codpedpro, transfer.sitdes, sum(itetra.qua) as qua from itetra, transfer "
        "where transfer.cod = itetra.codtra and transfer.sitdes in (0, 2) "
        "group by itetra.codmer, transfer.codpedpro, transfer.sitdes "
        "order by itetra.codmer, transfer.codpedpro, transfer.sitdes"));
    for (int l = 0; l < r.Linhas(); ++l)
      transferencias[InteiroEm(r, l, 0)].push_back({InteiroEm(r, l, 1), InteiroEm(r, l, 2), DecimalEm(r, l, 3)});
  }
  for (ProdutoRelMer& p : produtos) {
    const auto t = transferencias.find(p.cod);
    p.estoque = Decimal(t == transferencias.end() ? 0 : QuantidadeProduzindo(t->second));
  }
}

void RelatorioProdutos::GerarImpressao() {
  // The key joins the reference when the print goes by reference, so the
  // rows group by section first.
  grade = GerarGradeRelMer(produtos, !figuras.ordemDescricao);
  OrdenarGradeRelMer(grade, figuras.ordemDescricao);
}

void RelatorioProdutos::FiltrarSituacao() {
  const FigurasRelMer& g = figuras;
  if (g.positivos && g.negativos && g.zerados) return;
  const bool tamanhos = RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho;
  std::erase_if(grade.linhas, [&](const LinhaImpressaoRelMer& linha) {
    bool positivo = false, negativo = false;
    Decimal soma;
    for (const std::optional<Decimal>& tamanho : linha.tamanhos) {
      if (!tamanho) continue;
      const Decimal v = tamanhos ? *tamanho : linha.estoque;
      positivo = positivo || v > Decimal(), negativo = negativo || v < Decimal();
      soma += v < Decimal() ? -v : v;
    }
    return !((positivo && g.positivos) || (negativo && g.negativos) || (soma == Decimal() && g.zerados));
  });
}

bool RelatorioProdutos::Consultar() {
  if (!SelecionarProdutos()) return false;
  if (figuras.producao) TotalProduzindo();
  GerarImpressao();
  FiltrarSituacao();
  return true;
}
