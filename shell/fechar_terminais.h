#pragma once
// The order that closes every terminal for maintenance: the empty file
// \ini\FECHAR.TXT in the program folder.  The terminal that wrote it keeps
// running (and removes the file when it leaves); every other terminal that
// finds it tells the user and stops in order.  The main window's tick looks
// for the file at every second.
class QMainWindow;
class QWidget;

// "Fechar Todos Terminais": marks this terminal as the one that ordered the
// close and (re)creates the file empty.  A file that cannot be created
// raises tMeuErro with the system's reason.
void FecharTodosTerminais1Click();
// "&Sair" of the ordering terminal: removes the file (and the mark).
void RemoverOrdemFechamento();

// The check of the other terminals: when this terminal did not order the
// close and the file exists, stops the message hook and the timers, shows
// "Sistema em Manutenção" (closing by itself after 10 seconds) and stops the
// program in order (parar: FinalizarOperacoes).  True when it did.
bool PedFecTodTer(QMainWindow& janela, void (*parar)(QWidget*) = nullptr);
