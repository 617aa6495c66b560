// "Imprimir > Imprimir Ordem de Produção" and "Imprimir > Controle de
// Expedição" of the production order form.
#include <QAction>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "production/orders/comandos_producao.h"
#include "production/orders/demand/comandos_geracao.h"
#include "production/orders/plano_producao.h"
#include "reports/engine/rsof1.h"

namespace {

void ImprimirOrdemProducaoComando(ContextoGeracao& c) {
  CorrigirLayoutPlanoProducao();
  if (!c.Produtos) {
    ExibirMensagem(QStringLiteral("Não pode imprimir"),
                   QStringLiteral("É necessário que clique no botão Estoque antes de imprimir as ordens de produção."), 1, 1);
    return;
  }
  if (c.Produtos->empty()) {
    ExibirMensagem(QStringLiteral("Não pode imprimir"),
                   QStringLiteral("É necessário que clique no botão Estoque e que haja dados a serem impressos na grade "
                                  "de produtos."),
                   1, 1);
    return;
  }
  DadosPlanoProducao d;
  d.Produtos = c.Produtos;
  d.Conjuntos = c.Conjuntos;
  d.DatIni = c.Inicio, d.DatFin = c.Fim;
  d.Vendedor = c.Ven;
  d.Cores = RegCli.Cadastro[EmpresaAtual].CadMer_Padrao;
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->Arquivo = PastaSistema + QStringLiteral("\\ini\\ImpOrdTr.ini");
  m->Carregar();
  m->Proc = [m, d] { ImprimirPlanoProducao(*m, d, true); };
  m->Proc();
  m->ShowModal();
}

void ControleExpedicaoComando(ContextoGeracao& c) {
  const bool destacado = c.Documentos && c.DocumentoAtual >= 0 && c.DocumentoAtual < int(c.Documentos->size());
  const int venda = destacado ? VendaDoDocumentoPlano(c.Origem, (*c.Documentos)[size_t(c.DocumentoAtual)].Cod) : 0;
  if (venda <= 0) {
    ExibirMensagem(QStringLiteral("Não pode imprimir!"),
                   QStringLiteral("É necessário selecionar um pedido ou uma venda antes de imprimir."), 1, 1);
    return;
  }
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("tcadPedSai")));
  if (!f) return;
  auto* vendas = f->findChild<TDataSet*>(QStringLiteral("p"));
  auto* controle = f->findChild<QAction*>(QStringLiteral("ControleExpedio1"));
  if (vendas && controle && vendas->Active() && vendas->Locate(QStringLiteral("cod"), venda)) controle->trigger();
}

}  // namespace

void RegistrarComandosPlanoProducao() {
  RegistrarComandoGeracao(ComandoGeracao::ImprimirOrdemProducao, &ImprimirOrdemProducaoComando);
  RegistrarComandoGeracao(ComandoGeracao::ControleExpedicao, &ControleExpedicaoComando);
}
