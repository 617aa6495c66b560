#pragma once
// The implementation checklist docked in the main window's start panel.
class QWidget;

// When \ini\Etapas.ini exists and its "Concluido" (section "Geral", missing
// counts as "0") is "0": creates the checklist form TcadCliNov through
// CriarFormulario with ExibindoEtapas set (so it loads the stages), moves
// its panel pImaAux into painel at left 187 and top = screen height - the
// panel's height - 100, and shows it.  Nothing when the form class is not
// registered.
void ExibirEtapasImplantacao(QWidget* painel);
