// The sales order form's accessories of an item: the accessory chooser,
// reached by its registered name, offers the product's accessory groups;
// the chosen ones join the item on the item road in one transaction.
#include <QAction>
#include <QTableWidget>
#include <memory>

#include "business/quadro.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "sales/order/acessorios_venda.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/escolha_acessorios.h"

void tcadPedSai::CriarComandoAcessorios() {
  if (!AcessoriosMercadoria1) return;
  AcessoriosMercadoria1->setText(QStringLiteral("Acessórios do Produto"));
  AcessoriosMercadoria1->setEnabled(true);
  AcessoriosMercadoria1->setVisible(FormularioRegistrado(QLatin1String(ClasseEscolhaAcessorios)));
  AoClicar(AcessoriosMercadoria1, [this] { AcessriosdaMercadoria1Click(); });
}

void tcadPedSai::AcessriosdaMercadoria1Click() {
  if (!p->Active() || p->IsEmpty() || !FormularioRegistrado(QLatin1String(ClasseEscolhaAcessorios))) return;
  const int linha = sgIte->currentRow();
  if (linha < 0 || linha >= sgIte->rowCount()) return;
  if (p->FieldByName(QStringLiteral("bai"))->AsInteger() == 1) {
    ExibirMensagem(QStringLiteral("Não pode Alterar Acessórios"), QStringLiteral("Venda já baixada"), 1, 1);
    return;
  }
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseEscolhaAcessorios)));
  auto* escolha = dynamic_cast<EscolhaAcessorios*>(f.get());
  if (!escolha) return;
  const auto celula = [&](int c) {
    const QTableWidgetItem* i = sgIte->item(linha, c);
    return i ? i->text() : QString();
  };
  const QString nome = celula(4).section(u'\r', 0, 0).section(u'\n', 0, 0);
  escolha->Preparar(celula(2).trimmed().toInt(), QStringLiteral("Mercadoria: ") + celula(3) + QStringLiteral(" - ") + nome,
                    celula(7), PorRea);
  if (!escolha->ListarAcessorios() || !escolha->MostrarModal()) return;
  AcessoriosItemVenda a;
  a.codItem = celula(0).trimmed().toInt();
  a.valor = escolha->ValorEscolhido();
  a.descricao = escolha->DescricaoEscolhida();
  a.itens = escolha->Escolhidos();
  f.reset();
  if (!GravarAcessoriosItemVenda(a))
    ExibirMensagem(QStringLiteral("Não pode Alterar Acessórios"), UltimaMensagemErro, 1, 1);
  p->Refresh();
  CodPedAtu = 0;
  dspDataChange();
  SelecionarItem(a.codItem);
}
