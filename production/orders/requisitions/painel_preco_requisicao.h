#pragma once
// The requisition form's small panels, shown modally: the price table to
// apply ("Tabela de Preço") and the output requisitions to import
// ("Importando Requisição de Materiais").
#include <QString>

// The table code and the percentage typed; false unless confirmed.
bool PedirTabelaPrecoRequisicao(QString& tabela, QString& percentual);

// The output requisition under the cursor when "Importar" was pressed; 0
// otherwise (cancelled, or nothing to import).
int EscolherSaidaRequisicao();
