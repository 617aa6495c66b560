#pragma once
// The end of the desktop session (log-off or shut-down): the database work
// in progress is finished or rolled back (FinalizarOperacoes) before the
// session manager ends the program.
class QMainWindow;

void InstalarFimDeSessao(QMainWindow& janela);
