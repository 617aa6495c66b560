#pragma once
// The program update as the main window offers it: the start-up's periodic
// check for corrections, "Atualizar para Nova Versão", "Baixar Correções da
// Versão Atual" and the restart notice of the one-second timer
// VerificarMessagem.  The downloads run on the thread of atualizar.h.
class QMainWindow;
class QWidget;

// Starts the update thread for the running version and build, reporting in
// the window's footer label lRodape.
void IniciarAtualizacao(QMainWindow& janela, int passo, bool automatico);

// "Atualizar para Nova Versão" (its step is 1): a package downloaded today
// may be used for the restart, else the next version is downloaded.
void AtualizarVerso1Click(QMainWindow& janela);

// "Baixar Correções da Versão Atual": stores today in "ProCorAut" and
// downloads the corrections of the running version, asking nothing.
void CorreesdeVerso1Click(QMainWindow& janela);

// The restart notice (timer VerificarMessagem): when the user asked for an
// update and its restart is due.  With a package waiting, asks whether to
// restart; yes starts the unpacker on it (not awaited) and stops the
// program in order (parar: FinalizarOperacoes).
void mostrarMensagem(QMainWindow& janela, void (*parar)(QWidget*) = nullptr);

// Installs the periodic check on the start-up's maintenance
// (DefinirAtualizacaoPrograma).
void InstalarAtualizacaoPrograma();
