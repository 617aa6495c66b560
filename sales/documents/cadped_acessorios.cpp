// The customer order's accessories of a line: the accessory chooser,
// reached by its registered name, and the chosen items written as lines
// linked to the main line.
#include <QTableWidget>

#include "foundation/db/dataset.h"
#include "sales/documents/acessorios_documento.h"
#include "sales/documents/cadped.h"
#include "sales/documents/escolha_acessorios.h"
#include "sales/documents/escolha_acessorios_grade.h"

void tcadPed::AcessriosdaMercadoria1Click() {
  const int linha = sgIte->currentRow();
  const int codDoc = CodigoAtual();
  if (!codDoc || linha < 0 || !sgIte->item(linha, 0)) return;
  const int codItem = sgIte->item(linha, 0)->text().toInt();
  EscolhaAcessoriosAberta aberta = EscolherAcessoriosDaLinha(*sgIte, linha, PorRea);
  if (!aberta.escolha) return;
  const QString nomes = aberta.escolha->DescricaoEscolhida();
  const std::vector<AcessorioEscolhido> itens = aberta.escolha->Escolhidos();
  aberta.formulario.reset();
  if (!GravarAcessoriosDocumento(Membro, codDoc, codItem, nomes, itens)) return;
  p->Refresh();
  vAtuSgIte = true;
  dspDataChange();
  const int nova = LinhaDoItem(codItem);
  if (nova >= 0) sgIte->setCurrentCell(nova, 3);
}
