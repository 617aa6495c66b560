// Copying a product and its composition tree into a production request.
#include <QSet>

#include "business/gbd.h"
#include "business/producao.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/texto/separadores.h"

namespace {
// A number in the workstation's decimal format, as the manager reads it.
QString NumeroPedidoGbd(const Decimal& valor) {
  return valor.TextoSimples().replace(u'.', SeparadorDecimalAtual());
}

QString InserirItemProducaoGbd(int codPedPro, int codMer, const Decimal& quantidade, const Decimal& custo) {
  const RespostaGBD r =
      ExecutarComandoGBD(QStringLiteral("InserirItemProducao"),
                         {QString::number(codPedPro), QString::number(codMer), NumeroPedidoGbd(quantidade),
                          NumeroPedidoGbd(custo)});
  return r.ok ? QString() : r.mensagem;
}

// The component's cost: the calculated cost for the section types that
// are made here (0, 6 and 10), the cost otherwise; NULL without the
// component or its section.
const char* const CustoComponenteSql =
    "(select case when secmer.tip in (0, 6, 10) then mercador.valcuscal else mercador.valcus end"
    " from mercador join secmer on secmer.cod = mercador.codsecmer where mercador.cod = commer.codmersla)";

// The lines of codMer under the request row `pai`, each followed by its
// own composition one level deeper; a component already above it in the
// tree is copied without its composition.
void CopiarComposicaoProducao(int codMer, int pai, int nivel, QSet<int>& caminho) {
  caminho.insert(codMer);
  const ResultadoPg linhas = ExecutarMeu(
      QStringLiteral("insert into commerpr (codmermas, codmersla, quapre, codetapromer, niv, valcuscal)"
                     " select $1, commer.codmersla, commer.qua, commer.codetapromer, $2, ") +
          QLatin1String(CustoComponenteSql) +
          QStringLiteral(" from commer where commer.codmermas = $3 order by commer.cod returning cod, codmersla"),
      {pai, nivel, codMer});
  for (int i = 0; i < linhas.Linhas(); ++i) {
    const int componente = InteiroEm(linhas, i, 1);
    if (componente > 0 && !caminho.contains(componente))
      CopiarComposicaoProducao(componente, InteiroEm(linhas, i, 0), nivel + 1, caminho);
  }
  caminho.remove(codMer);
}

void InserirItemProducaoLocal(int codPedPro, int codMer, const Decimal& quantidade, const Decimal& custo) {
  TransacaoGuarda transacao;
  const ResultadoPg topo = ExecutarMeu(
      QStringLiteral("insert into commerpr (niv, codmermas, codmersla, quaprepro, valcuscal)"
                     " values (-1, $1, $2, $3, $4) returning cod"),
      {codPedPro, codMer, quantidade.TextoSimples(), custo.TextoSimples()});
  QSet<int> caminho;
  CopiarComposicaoProducao(codMer, InteiroEm(topo, 0, 0), 0, caminho);
  transacao.Confirmar();
}
}  // namespace

QString InserirItemProducao(int CodPedPro, int CodMer, const Decimal& Quantidade, const Decimal& Custo) {
  try {
    if (UsarGBD) return InserirItemProducaoGbd(CodPedPro, CodMer, Quantidade, Custo);
    InserirItemProducaoLocal(CodPedPro, CodMer, Quantidade, Custo);
    return QString();
  } catch (const std::exception& e) {
    return TextoDaFalha(e);
  }
}
