#pragma once
// Installs what the program is made of (devices, services, the forms of
// every subsystem, the shell's start-up steps); once, before the main
// window is created.
void MontarPrograma();
