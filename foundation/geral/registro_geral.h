#pragma once
// The forms of the shared layer that the main menu opens by class name:
// the generic register (tcadGen) and the user-defined fields (TmovCriCam,
// key "movCriCam").  main() calls this once before the main window opens.
void RegistrarFormulariosGeral();

// "Alterar Layout": switches the layout editing of record forms on or off.
void AlternarEditandoLayout();
