#pragma once
// The report engine's forms that other parts open by class name: the
// print-template editor tGetConImp (the main menu's "Posições" items).
// main() calls this once before the main window opens.
void RegistrarFormulariosRelatorios();
