// The quote's commands of "Movimento" and "Exibir": the order and the sale
// made from it, its values from cost, its profitability at current cost and
// the accessories of an item.
#include <QAction>
#include <QPointer>
#include <QTableWidget>
#include <memory>

#include "business/limites.h"
#include "business/producao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "sales/documents/cadorc.h"
#include "sales/documents/gervalven.h"
#include "sales/documents/orcamento_geracao.h"
#include "sales/documents/escolha_acessorios.h"

namespace {

// A second order or sale from the same quote: refused, or asked with
// GerDuaVen.  True when the generation goes on.
struct SegundaGeracaoOrc {
  const char* tituloPergunta;
  const char* pergunta;
  const char* tituloRecusa;
  const char* recusa;
};

bool PermiteSegundaGeracaoOrc(const SegundaGeracaoOrc& s) {
  if (VerificarPermissao(QStringLiteral("GerDuaVen"), QStringLiteral("cadOrc")))
    return ExibirMensagem(QString::fromUtf8(s.tituloPergunta), QString::fromUtf8(s.pergunta), 2, 3) == 1;
  ExibirMensagem(QString::fromUtf8(s.tituloRecusa), QString::fromUtf8(s.recusa), 1, 1);
  return false;
}

void AbrirNoCodigoOrc(const char* classe, int codigo) {
  if (!codigo || !FormularioRegistrado(QLatin1String(classe))) return;
  if (TForm* f = CriarFormulario(QLatin1String(classe))) {
    f->setProperty("AbrirNoCodigo", QString::number(codigo));
    f->ShowModal();
    delete f;
  }
}

QString CelulaOrc(const QTableWidget* g, int l, int c) {
  const QTableWidgetItem* i = g->item(l, c);
  return i ? i->text() : QString();
}

}  // namespace

void tcadOrc::GerarPedido1Click() {
  if (!CodigoAtual()) return;
  if (!Direito("GerPed")) {
    ExibirMensagem(QStringLiteral("Não pode gerar pedido"),
                   QStringLiteral("Você não tem permissão para gerar pedido através de orçamentos."), 1, 1);
    return;
  }
  if (Marcado("TemPed") &&
      !PermiteSegundaGeracaoOrc({"Orçamento já virou pedido", "Esse orçamento já tem pedido gerado, deseja gerar outro pedido?",
                                 "Não pode gerar pedido", "Esse orçamento já tem pedido gerado"}))
    return;
  const bool segunda = Marcado("TemPed");
  if (p->Editando()) p->Post();
  const int codPed = GerarPedidoOrcamento(CodigoAtual(), segunda);
  AbrirNoCodigoOrc("tcadPed", codPed);
  Recarregar();
}

void tcadOrc::GerarVenda1Click() {
  if (!CodigoAtual()) return;
  if (!Direito("GerVen")) {
    ExibirMensagem(QStringLiteral("Não pode gerar venda"),
                   QStringLiteral("Você não tem permissão para gerar venda através de orçamentos."), 1, 1);
    return;
  }
  if (Marcado("TemVen") &&
      !PermiteSegundaGeracaoOrc({"Orçamento já virou venda", "Esse orçamento já tem venda gerada, deseja gerar outra venda?",
                                 "Não pode gerar venda", "Esse orçamento já tem venda gerada"}))
    return;
  const bool segunda = Marcado("TemVen");
  if (p->Editando()) p->Post();
  const TField* cliente = p->FindField(QStringLiteral("CodCli"));
  if (AvisarClienteDevedor(QStringLiteral("CadOrc"), cliente && !cliente->IsNull() ? cliente->AsInteger() : 0)) return;
  const int codVenda = GerarVendaOrcamento(CodigoAtual(), segunda);
  AbrirNoCodigoOrc("tcadPedSai", codVenda);
  Recarregar();
}

void tcadOrc::Gerar1Click() {
  if (!CodigoAtual()) return;
  if (!VerificarPermissao(QStringLiteral("GerValVen"), Membro.Area, QStringLiteral("Não pode Gerar Valor de Venda"))) return;
  QPointer<tmovGerValVen> d;
  if (!CriarFormulario(d)) return;
  if (d->ShowModal() != mrOk) {
    delete d;
    return;
  }
  const bool produto = d->dsMer->Enabled() && d->tMer->Active() && !d->tMer->IsEmpty();
  const int codMer = produto ? d->tMer->FieldByName(QStringLiteral("cod"))->AsInteger() : 0;
  const QString percentual = d->ePorLuc->text();
  delete d;
  if (p->Editando()) p->Post();
  GerarValorVendaOrcamento(CodigoAtual(), codMer, percentual);
  Recarregar();
}

void tcadOrc::LucratividadedoPedidobaseadonocustoatual1Click() {
  if (!CodigoAtual()) return;
  MostrarCustoPedido(QStringLiteral("iteorc"), QStringLiteral("mercador"), QStringLiteral("Qua"), CodigoAtual(),
                     ValorLiquidoDocumento(), QStringLiteral("codorc"), true);
}

// The accessory chooser is reached by its registered name; while none is
// registered the command does nothing.
void tcadOrc::AcessoriosdaMercadoria1Click() {
  const int linha = sgIte->currentRow();
  if (!CodigoAtual() || linha < 0 || linha >= sgIte->rowCount()) return;
  if (!FormularioRegistrado(QLatin1String(ClasseEscolhaAcessorios))) return;
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseEscolhaAcessorios)));
  auto* escolha = dynamic_cast<EscolhaAcessorios*>(f.get());
  if (!escolha) return;
  const QString nome = CelulaOrc(sgIte, linha, 4).section(u'\r', 0, 0);
  escolha->Preparar(CelulaOrc(sgIte, linha, 2).trimmed().toInt(),
                    QStringLiteral("Mercadoria: ") + CelulaOrc(sgIte, linha, 3) + QStringLiteral(" - ") + nome,
                    CelulaOrc(sgIte, linha, 7), Decimal());
  if (!escolha->ListarAcessorios() || !escolha->MostrarModal()) return;
  const int codItem = CelulaOrc(sgIte, linha, 0).trimmed().toInt();
  const Decimal valor = escolha->ValorEscolhido();
  const QString descricao = escolha->DescricaoEscolhida();
  f.reset();
  if (p->Editando()) p->Post();
  GravarAcessoriosOrcamento(CodigoAtual(), codItem, valor, descricao);
  p->Refresh();
  vAtuSgIte = true;
  dspDataChange();
  sgIte->setCurrentCell(std::max(0, LinhaDoItem(codItem)), 3);
}
