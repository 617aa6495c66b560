#pragma once
// The product label form, reached by its registered name "tRelEtiMer":
// callers hand it their label lines (tab-separated, as the label form
// reads them), ticked; it sums the label quantities and is shown modally,
// then freed.
#include <QStringList>

// The label form exists in this program.
bool EtiquetasMercadoriasDisponiveis();

// Shows the label form with the lines; false when it does not exist.
bool MostrarEtiquetasMercadorias(const QStringList& linhas);

// The same with employee lines, the form in its employee kind.
bool MostrarEtiquetasFuncionarios(const QStringList& linhas);

// One label printed without showing the form: its layouts and the chosen
// one, the line ticked, printing from the first position ("Iniciar");
// false when the form does not exist.
bool ImprimirEtiquetaAvulsa(const QStringList& tipos, int escolhido, const QString& linha);
