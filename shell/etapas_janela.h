#pragma once
// The shell's parts of the main window: its forms (the login, the user
// register) and the start-up hooks of the menu, the report plug-ins, the
// timers, the run values, the start panel and the home panels, installed in
// the order they chain.  main() calls it once, before the main window.
void InstalarPartesJanelaPrincipal();
