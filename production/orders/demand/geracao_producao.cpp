#include "production/orders/demand/geracao_producao.h"

#include <QTableWidget>

#include "business/envio_producao.h"
#include "business/estoque.h"
#include "business/grade_celulas.h"
#include "business/producao.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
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

class GravacaoOrdens {
public:
  explicit GravacaoOrdens(ResultadoGeracao& resultado) : resultado_(resultado) {
    mercadorias_.SetConnection(Conexao);
    mercadorias_.SetTableName(QStringLiteral("mercador"));
    mercadorias_.Open();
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
    int codReqMat = 0;
    for (const LinhaDemanda* l : o.linhas) {
      ExecutarMeu(QStringLiteral("insert into itetra (codtra, codmer, qua, val) values ($1, $2, $3, $4)"),
                  {codTra, l->CodMer, QVariant::fromValue(l->Pro), PrecoCelula(r.Tabela, l->CodMer)});
      TirarMateriais(*l, numero, codReqMat);
    }
  }

private:
  // The composition for the whole pieces to make; each material out of
  // both stocks, and on the requisition only when that succeeded.
  void TirarMateriais(const LinhaDemanda& l, int numero, int& codReqMat) {
    grade_.setRowCount(0);
    grade_.setColumnCount(ColunaComposicao::Total + 1);
    ListarComposicaoMercadoria(l.CodMer, 0, &grade_, true, false, mercadorias_, PecasInteiras(l.Pro).ParaDouble());
    if (grade_.rowCount() > 0 && codReqMat == 0)
      codReqMat = InteiroEm(ExecutarMeu(QStringLiteral("insert into reqmat (dat, entsai, pen, codpedpro)"
                                                       " values ($1, 'S', 1, $2) returning cod"),
                                        {Relogio::Hoje(), numero}),
                            0, 0);
    for (int i = 0; i < grade_.rowCount(); ++i) {
      const int material = Celula(&grade_, i, ColunaComposicao::Componente).trimmed().toInt();
      if (material <= 0) continue;
      const Decimal qua = Decimal::DeDouble(Celula(&grade_, i, ColunaComposicao::Quantidade).trimmed().replace(u',', u'.').toDouble());
      if (!BaixarEstoqueItem(QString::number(material), true, qua, true, true)) {
        resultado_.FalhasEstoque << UltimaMensagemErro;
        continue;
      }
      ExecutarMeu(QStringLiteral("insert into itereqma (codreqmat, codmer, qua) values ($1, $2, $3)"),
                  {codReqMat, material, QVariant::fromValue(qua)});
    }
  }

  ResultadoGeracao& resultado_;
  Tabela mercadorias_;
  QTableWidget grade_;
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
    GravacaoOrdens gravacao(resultado);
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
