// The sales order form's accessories of an item: the accessory chooser,
// reached by its registered name, offers the product's accessory groups;
// the chosen ones join the item on the item road in one transaction.
#include <QAction>
#include <QTableWidget>

#include "business/quadro.h"
#include "foundation/db/dataset.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "sales/order/acessorios_venda.h"
#include "sales/order/cadpedsai.h"
#include "sales/documents/escolha_acessorios.h"
#include "sales/documents/escolha_acessorios_grade.h"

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
  EscolhaAcessoriosAberta aberta = EscolherAcessoriosDaLinha(*sgIte, linha, PorRea);
  if (!aberta.escolha) return;
  const EscolhaAcessorios* escolha = aberta.escolha;
  AcessoriosItemVenda a;
  a.codItem = sgIte->item(linha, 0) ? sgIte->item(linha, 0)->text().trimmed().toInt() : 0;
  a.valor = escolha->ValorEscolhido();
  a.descricao = escolha->DescricaoEscolhida();
  a.itens = escolha->Escolhidos();
  aberta.formulario.reset();
  if (!GravarAcessoriosItemVenda(a))
    ExibirMensagem(QStringLiteral("Não pode Alterar Acessórios"), UltimaMensagemErro, 1, 1);
  p->Refresh();
  CodPedAtu = 0;
  dspDataChange();
  SelecionarItem(a.codItem);
}
