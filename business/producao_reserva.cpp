// Reserving the materials that one operation of a production order consumes.
#include <QTableWidget>
#include <map>
#include <utility>

#include "business/grade_celulas.h"
#include "business/producao.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "business/composicao_carregada.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"

namespace {
namespace Col = ColunaComposicao;

// The materials of the order's items still in the first stage, summed per
// operation and component (the map's order is the scratch set's order).
std::map<std::pair<int, int>, Decimal> SomarMateriaisReserva(int codPedPro) {
  const ResultadoPg itens = ExecutarMeu(
      QStringLiteral("select itetra.codmer, itetra.qua from itetra join transfer on transfer.cod = itetra.codtra"
                     " where transfer.sitdes = 0 and transfer.codpedpro = $1 order by itetra.cod"),
      {codPedPro});
  std::vector<int> produtos;
  for (int i = 0; i < itens.Linhas(); ++i) produtos.push_back(InteiroEm(itens, i, 0));
  const ComposicaoCarregada composicao(produtos);
  QTableWidget grade;
  std::map<std::pair<int, int>, Decimal> soma;
  for (int i = 0; i < itens.Linhas(); ++i) {
    const Decimal qua = DecimalEm(itens, i, 1);
    if (qua <= Decimal()) continue;
    grade.setRowCount(0);
    ListarComposicaoMercadoria(composicao, InteiroEm(itens, i, 0), 0, &grade, false, true,
                               qua.Arredondar(0).ParaDouble());
    for (int l = 0; l < grade.rowCount(); ++l) {
      const int componente = Celula(&grade, l, Col::Componente).toInt();
      if (componente <= 0) continue;
      const int operacao = Celula(&grade, l, Col::Operacao).trimmed().toInt();
      soma[{operacao, componente}] += Decimal::DeDouble(ConverterReal(Celula(&grade, l, Col::Quantidade)));
    }
  }
  return soma;
}

// The header and items of the operation's rows; false when none belongs
// to it.
bool GravarReservaOperacao(int codPedPro, int codOpePro, const std::vector<MaterialReserva>& materiais) {
  int codResMer = 0;
  for (const MaterialReserva& m : materiais) {
    if (m.codopepromer != codOpePro) continue;
    if (!codResMer)
      codResMer = InteiroEm(ExecutarMeu(QStringLiteral("insert into resmer (codpedpro, dat, codopepro, codcat)"
                                                       " values ($1, $2, $3, $4) returning cod"),
                                        {codPedPro, Relogio::Hoje(), codOpePro, CategoriaAtual}),
                            0, 0);
    ExecutarMeu(QStringLiteral("insert into iteresmer (codresmer, codmer, quaped, quaent) values ($1, $2, $3, 0)"),
                {codResMer, m.CodMer, QVariant::fromValue(m.Qua)});
  }
  return codResMer != 0;
}
}  // namespace

void ReservarMateriaisProducao(int CodPedPro, int CodOpePro, std::vector<MaterialReserva>& Materiais) {
  const ResultadoPg existente =
      ExecutarMeu(QStringLiteral("select cod from resmer where codpedpro = $1 and codopepro = $2 order by cod limit 1"),
                  {CodPedPro, CodOpePro});
  if (existente.Linhas()) {
    ExibirMensagem(QStringLiteral("Já Existe reserva para esta ordem de Produção"),
                   QStringLiteral("Reserva código = ") + TextoEm(existente, 0, 0), 4, 1);
    return;
  }
  bool gravou = false;
  try {
    TransacaoGuarda transacao;
    Materiais.clear();
    for (const auto& [chave, qua] : SomarMateriaisReserva(CodPedPro))
      Materiais.push_back({chave.second, qua, chave.first});
    gravou = GravarReservaOperacao(CodPedPro, CodOpePro, Materiais);
    transacao.Confirmar();
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"),
                   QStringLiteral("Não foi possível inserir.||Mensagem:|") + TextoDaFalha(e), 1, 1);
    return;
  }
  if (gravou)
    ExibirMensagem(QStringLiteral("Reserva cadastrada"),
                   QStringLiteral("Composição do produto lançanda na reserva de mercadorias"), 4, 1);
  else
    ExibirMensagem(QStringLiteral("Reserva não cadastrada"), QStringLiteral("Nenhum item pertence a operação selecionada "),
                   4, 1);
}
