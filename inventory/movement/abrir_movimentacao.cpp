#include "inventory/movement/abrir_movimentacao.h"

#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "inventory/movement/relmovmer.h"
#include "shell/estoque_negativo.h"

void InstalarAberturaMovimentacao() {
  DefinirRelatorioMovimentacao([](const FiltroMovimentacao& filtro) {
    auto* form = qobject_cast<trelMovMer*>(CriarFormulario(QStringLiteral("trelMovMer")));
    if (!form) return;
    // Only the product and the period: the user's other saved filters
    // would hide the movement the offer is about.
    for (tEditFind* campo : {form->eCodCli, form->eCodSecMer, form->eCodSubSecMer, form->eCodMar, form->eCodCat,
                             form->eCodFor, form->eCodTabPre, form->eDat, form->eCodMer})
      campo->Clear();
    form->eCodMer->SetText(filtro.codBar.trimmed());
    const QString formato = QStringLiteral("dd/MM/yyyy");
    form->eDat->SetText(filtro.inicial.toString(formato) + QStringLiteral(" a ") + filtro.final.toString(formato));
    form->Show();
  });
}
