// The product register's stock recount ("Manutenção > Estoque > Conferir",
// "Todos" and "Atual"), and the same recount that other forms run with no
// sender on a register created hidden: no question, warning or refusal
// message then.
#include <QAction>
#include <QLabel>

#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/cadmer_apoio.h"
#include "masterdata/products/conferencia_estoque.h"
#include "masterdata/products/progresso_cadmer.h"

namespace {

QString LinhaCorrecaoEstoque(const CorrecaoEstoque& c) {
  return c.referencia + QStringLiteral(": ") + FormatoN(static_cast<long double>(c.antigo.ParaDouble())) +
         u' ' + FormatoN(static_cast<long double>(c.novo.ParaDouble()));
}

// Every item table gets its index on CodMer; a table held by another
// workstation asks whether to try again.  False: the recount stops.
bool CriarIndicesConferencia(const ConferenciaEstoque& conferencia) {
  for (const ColunaProdutoEstoque& coluna : conferencia.ColunasSemIndice()) {
    for (;;) {
      try {
        CriarIndiceProdutoEstoque(coluna);
        break;
      } catch (const EDatabaseError&) {
        if (ExibirMensagem(QStringLiteral("Erro ao Conferir Estoque"),
                           QStringLiteral("ATENÇÃO:||Tem terminal com o sistema aberto.|Feche o sistema desse terminal|"
                                          "Tabela aberta: ") +
                               coluna.first + QStringLiteral("||Deseja Continuar"),
                           2, 2) != 1)
          return false;
      }
    }
  }
  return true;
}

}  // namespace

void tcadMer::Conferir1Click(QObject* Sender) {
  const bool atual = Sender && Sender == findChild<QAction*>(QStringLiteral("Atual1"));
  if (FilialRecebeDados()) {
    if (Sender)
      ExibirMensagem(QStringLiteral("Não pode conferir estoque"),
                     QStringLiteral("Essa filial recebe dados de outras filiais, não pode conferir"), 4, 1);
    return;
  }
  if (Sender) {
    if (!atual && ExibirMensagem(QStringLiteral("Conferir Estoque"),
                                 QStringLiteral("Conferir o estoque de todos os produtos?"), 2, 2) != 1)
      return;
    ExibirMensagem(QStringLiteral("ATENÇÃO"),
                   QStringLiteral("TODOS outros Terminais deverm sair do Sistema.|Pois pode ocasionar erro."), 4, 1);
  }
  OpcoesConferencia opcoes = OpcoesConferenciaAtual();
  opcoes.lote = vLoteConferir;
  if (atual) {
    opcoes.referencia = cadmer_apoio::TextoCampoCadMer(*p, "CodBar");
    if (opcoes.referencia.isEmpty()) return;
  }
  ConferenciaEstoque conferencia(opcoes);
  if (!CriarIndicesConferencia(conferencia)) return;
  conferencia.Preparar();

  JanelaProgressoCadMer janela(QStringLiteral("Calculando..."), vCancelar);
  janela.Maximo(conferencia.TotalVariantes());
  while (!conferencia.Terminou() && !vCancelar) {
    janela.referencia->setText(conferencia.ReferenciaAtual());
    for (const CorrecaoEstoque& c : conferencia.ProximoLote()) janela.Acrescentar(LinhaCorrecaoEstoque(c));
    janela.Avancar(conferencia.Visitadas());
  }
  UltimasCorrecoesEstoque = janela.Linhas();
  janela.close();
  if (p->Active()) p->Refresh();
}
