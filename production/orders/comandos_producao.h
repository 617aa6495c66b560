#pragma once
// The production order form's commands built here (the raw-material need,
// its print and purchase requisition; the production plan print and the
// dispatch control sheet), registered with the form's command registry.
#include <vector>

class QTableWidget;
struct LinhaNecessidadeMP;

void RegistrarComandosNecessidadePlano();
// The plan's two prints (comandos_plano_producao.cpp).
void RegistrarComandosPlanoProducao();

// The materials grid `tIns` as the commands fill and read it: one column
// per field, its field name kept in the title's data (Qt::UserRole); the
// figures shown with two decimals, kept whole in each cell's data.
void PreencherGradeMateriaisMP(QTableWidget* g, const std::vector<LinhaNecessidadeMP>& linhas);
// The rows back, with "Novas" and the note as the user left them; empty
// when the grid was never filled.
std::vector<LinhaNecessidadeMP> LerGradeMateriaisMP(const QTableWidget* g);
