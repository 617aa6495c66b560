#include "production/orders/demand/geracao_producao.h"

#include "business/composicao_carregada.h"
#include "business/envio_producao.h"
#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/grade_celulas.h"
#include "business/producao.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {

// One order as its dialog was answered, with the variants that join it.
struct OrdemPlanejada {
  RespostaOrdemProducao resposta;
  bool numeroProposto = false;   // the proposal was kept: confirm it under the lock
  std::vector<const LinhaDemanda*> linhas;
};

QVariant NuloSeZeroGeracao(int v) { return v > 0 ? QVariant(v) : QVariant(); }

bool AgruparPorReferencia() {
  const tRegCliCad& inst = RegCli.Cadastro[EmpresaAtual];
  return inst.CadMer_Padrao || inst.CadMer_Tamanho;
}

// Asks every order before anything is written.  A cancelled variant opens
// no order: the next variant of its reference asks again.
std::vector<OrdemPlanejada> Planejar(const std::vector<LinhaDemanda>& grade, const PerguntaOrdemProducao& perguntar) {
  const bool agrupar = AgruparPorReferencia();
  const int primeiroNumero = ProximoNumeroProducao();
  std::vector<OrdemPlanejada> ordens;
  QString tabela;
  bool aberta = false;
  for (const LinhaDemanda& l : grade) {
    if (l.Pro <= Decimal()) continue;
    if (aberta && agrupar && l.CodBar == ordens.back().linhas.front()->CodBar) {
      ordens.back().linhas.push_back(&l);
      continue;
    }
    const auto [operacao, celula] = PrimeiraOperacaoProducao(l.CodMer, l.CodBar);
    const int proposto = primeiroNumero + static_cast<int>(ordens.size());
    PropostaOrdemProducao p{Relogio::Hoje(), operacao, celula, proposto, tabela, &l};
    std::optional<RespostaOrdemProducao> r = perguntar(p);
    aberta = r.has_value();
    if (!aberta) continue;
    tabela = r->Tabela;
    ordens.push_back({*r, r->CodPedPro == proposto, {&l}});
  }
  return ordens;
}

int TipoOperacao(int codOpePro) {
  if (codOpePro <= 0) return 0;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(tip, 0) from opepro where cod = $1"), {codOpePro});
  return r.Linhas() ? InteiroEm(r, 0, 0) : 0;
}

QVariant PrecoCelula(const QString& tabela, int codMer) {
  bool inteiro = false;
  const int codTabPre = tabela.trimmed().toInt(&inteiro);
  if (!inteiro) return {};
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select valven from itetabpr where codtabpre = $1 and codmer = $2"), {codTabPre, codMer});
  return r.Linhas() ? QVariant::fromValue(DecimalEm(r, 0, 0)) : QVariant();
}

// A material taken out for one variant of an order.
struct MaterialOrdem {
  int CodMer = 0;
  Decimal Qua;
};

// The materials of one order: out of both stocks and onto its requisition
// in three statements, one for each table; when that fails (a stock row the
// database refuses), line by line, so only the failing lines are left out
// and reported.
class BaixaMateriaisOrdem {
public:
  BaixaMateriaisOrdem(int codReqMat, const std::vector<MaterialOrdem>& materiais, QStringList& falhas)
      : codReqMat_(codReqMat), materiais_(materiais), falhas_(falhas) {}

  void Executar() {
    if (materiais_.empty()) return;
    if (!EmConjunto()) LinhaALinha();
  }

private:
  bool EmConjunto() {
    QStringList codigos, quantidades;
    for (const MaterialOrdem& m : materiais_) {
      codigos << QString::number(m.CodMer);
      quantidades << m.Qua.TextoSimples();
    }
    const QString cods = VetorPg(codigos), quas = VetorPg(quantidades);
    try {
      PontoSalvamento ponto;
      ExecutarMeu(QStringLiteral("insert into iteest (codest, codmer, estest, estatu)"
                                 " select distinct $1::integer, m, 0, 0 from unnest($2::integer[]) m"
                                 " where not exists (select 1 from iteest where codest = $1::integer and codmer = m)"
                                 " on conflict do nothing"),
                  {CodEstoqueAtual, cods});
      ExecutarMeu(QStringLiteral("update iteest set estest = coalesce(estest, 0) - s.q, estatu = coalesce(estatu, 0) - s.q"
                                 " from (select m, sum(q) q from unnest($2::integer[], $3::numeric[]) t(m, q) group by m) s"
                                 " where iteest.codest = $1::integer and iteest.codmer = s.m"),
                  {CodEstoqueAtual, cods, quas});
      ExecutarMeu(QStringLiteral("insert into itereqma (codreqmat, codmer, qua) select $1::integer, m, q"
                                 " from unnest($2::integer[], $3::numeric[]) with ordinality t(m, q, n) order by n"),
                  {codReqMat_, cods, quas});
      ponto.Confirmar();
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  void LinhaALinha() {
    for (const MaterialOrdem& m : materiais_) {
      if (!BaixarEstoqueItem(QString::number(m.CodMer), true, m.Qua, true, true)) {
        falhas_ << UltimaMensagemErro;
        continue;
      }
      ExecutarMeu(QStringLiteral("insert into itereqma (codreqmat, codmer, qua) values ($1, $2, $3)"),
                  {codReqMat_, m.CodMer, QVariant::fromValue(m.Qua)});
    }
  }

  int codReqMat_;
  const std::vector<MaterialOrdem>& materiais_;
  QStringList& falhas_;
};

std::vector<int> ProdutosDasOrdens(const std::vector<OrdemPlanejada>& ordens) {
  std::vector<int> produtos;
  for (const OrdemPlanejada& o : ordens)
    for (const LinhaDemanda* l : o.linhas) produtos.push_back(l->CodMer);
  return produtos;
}

// The quantity a composition line takes, as its listing shows it (five
// places) and the requisition keeps it.
Decimal QuantidadeMaterial(double quantidade) {
  return Decimal::DeDouble(QString::asprintf("%.5f", quantidade).toDouble());
}

class GravacaoOrdens {
public:
  GravacaoOrdens(ResultadoGeracao& resultado, const std::vector<OrdemPlanejada>& ordens)
      : resultado_(resultado), composicao_(ProdutosDasOrdens(ordens)) {}

  // The stock rows of the materials every order takes, before the first
  // order takes any.
  void BloquearMateriais(const std::vector<OrdemPlanejada>& ordens) const {
    std::vector<MaterialOrdem> materiais;
    for (const OrdemPlanejada& o : ordens)
      for (const LinhaDemanda* l : o.linhas) ListarMateriais(*l, materiais);
    QList<int> produtos;
    for (const MaterialOrdem& m : materiais) produtos << m.CodMer;
    BloquearLinhasEstoquePossiveis(produtos);
  }

  void Gravar(const OrdemPlanejada& o) {
    const RespostaOrdemProducao& r = o.resposta;
    const int numero = o.numeroProposto ? ConfirmarNumeroProducao(r.CodPedPro) : r.CodPedPro;
    const LinhaDemanda& primeira = *o.linhas.front();
    const int codTra = InteiroEm(
        ExecutarMeu(QStringLiteral("insert into transfer (dat, sta, codpedpro, codetades, codceldes, sitdes, codpedsai)"
                                   " values ($1, 0, $2, $3, $4, $5, $6) returning cod"),
                    {r.Dat.isValid() ? QVariant(r.Dat) : QVariant(), numero, NuloSeZeroGeracao(r.CodEtaDes),
                     NuloSeZeroGeracao(r.CodCelDes), TipoOperacao(r.CodEtaDes), NuloSeZeroGeracao(primeira.CodPedSai)}),
        0, 0);
    resultado_.Ordens.push_back({true, codTra, numero, primeira.CodBar, primeira.Mer});
    bool temComposicao = false;
    std::vector<MaterialOrdem> materiais;
    for (const LinhaDemanda* l : o.linhas) {
      ExecutarMeu(QStringLiteral("insert into itetra (codtra, codmer, qua, val) values ($1, $2, $3, $4)"),
                  {codTra, l->CodMer, QVariant::fromValue(l->Pro), PrecoCelula(r.Tabela, l->CodMer)});
      temComposicao |= ListarMateriais(*l, materiais);
    }
    if (!temComposicao) return;
    const int codReqMat = InteiroEm(ExecutarMeu(QStringLiteral("insert into reqmat (dat, entsai, pen, codpedpro)"
                                                               " values ($1, 'S', 1, $2) returning cod"),
                                                {Relogio::Hoje(), numero}),
                                    0, 0);
    BaixaMateriaisOrdem(codReqMat, materiais, resultado_.FalhasEstoque).Executar();
  }

private:
  // The composition for the whole pieces to make; false when the variant
  // lists no line at all.
  bool ListarMateriais(const LinhaDemanda& l, std::vector<MaterialOrdem>& materiais) const {
    const std::vector<LinhaComposicaoListada> linhas =
        composicao_.Listar(l.CodMer, 0, true, false, PecasInteiras(l.Pro).ParaDouble());
    for (const LinhaComposicaoListada& c : linhas)
      if (c.Componente > 0) materiais.push_back({c.Componente, QuantidadeMaterial(c.Quantidade)});
    return !linhas.empty();
  }

  ResultadoGeracao& resultado_;
  ComposicaoCarregada composicao_;
};
}  // namespace

std::pair<int, int> PrimeiraOperacaoProducao(int codMer, const QString& referencia) {
  for (int produto : {codMer, RetornaMercadoriaFichaTecnica(referencia)}) {
    if (produto <= 0) continue;
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select opeprome.codopepro, coalesce(opeprome.codcencus, 0) from opeprome"
                       " join opepro on opepro.cod = opeprome.codopepro"
                       " where opepro.tip = 0 and opeprome.codmerpro = $1 order by opepro.ord, opeprome.cod limit 1"),
        {produto});
    if (r.Linhas()) return {InteiroEm(r, 0, 0), InteiroEm(r, 0, 1)};
  }
  return {0, 0};
}

ResultadoGeracao GerarOrdensProducao(const std::vector<LinhaDemanda>& grade, const PerguntaOrdemProducao& perguntar) {
  ResultadoGeracao resultado;
  try {
    const std::vector<OrdemPlanejada> ordens = Planejar(grade, perguntar);
    if (ordens.empty()) return resultado;
    TransacaoGuarda transacao;
    GravacaoOrdens gravacao(resultado, ordens);
    gravacao.BloquearMateriais(ordens);
    for (const OrdemPlanejada& o : ordens) gravacao.Gravar(o);
    transacao.Confirmar();
    resultado.Gravado = true;
  } catch (const std::exception& e) {
    resultado.Erro = TextoDaFalha(e);
    resultado.Ordens.clear();
    resultado.FalhasEstoque.clear();
    resultado.Gravado = false;
  }
  return resultado;
}
