// "Movimento > Gerar Reserva": the materials of an order's operation
// reserved from the compositions.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "business/producao.h"
#include "business/sql_meu.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "production/orders/composition/movcommer.h"
#include "production/orders/composition/painel_edicao.h"

void TMovComMer::PrepararReserva() {
  LigarBotoesPainel(findChild<QPushButton*>("bConRes"), findChild<QPushButton*>("bCanRes"));
  auto* acao = findChild<QAction*>("GerarReserva1");
  addAction(acao);
  connect(acao, &QAction::triggered, this, [this] { GerarReserva(); });
}

void TMovComMer::GerarReserva() {
  QLineEdit* operacao = CampoTexto(*this, "eOpeRes");
  QLineEdit* ordem = CampoTexto(*this, "eOPRes");
  operacao->clear();
  ordem->clear();
  if (ExibirPainelModal(findChild<QWidget*>("pGerRes"), QStringLiteral("Gerando Reserva"), QStringLiteral("fGerRes")) !=
      mrOk)
    return;
  const QString titulo = QStringLiteral("Erro ao gerar Reserva");
  const int codOpe = ConverterInteiro(operacao->text());
  if (!codOpe || !ExecutarMeu(QStringLiteral("select 1 from opepro where cod = $1"), {codOpe}).Linhas()) {
    ExibirMensagem(titulo, QStringLiteral("Operação inválida"), 1, 1);
    return;
  }
  const int codPedPro = ConverterInteiro(ordem->text());
  const ResultadoPg itens = ExecutarMeu(
      QStringLiteral("select 1 from itetra i join transfer t on t.cod = i.codtra join mercador m on m.cod = i.codmer"
                     " where t.codpedpro = $1 and m.codbar = $2 limit 1"),
      {codPedPro, eCodBar->text()});
  if (!codPedPro || !itens.Linhas()) {
    ExibirMensagem(titulo, QStringLiteral("Não foi encontrada a OP ou essa OP não contem o produto selecionado"), 1, 1);
    return;
  }
  std::vector<MaterialReserva> materiais;
  ReservarMateriaisProducao(codPedPro, codOpe, materiais);
}
