#pragma once
// The small dialog panels of the nota fiscal form: a hidden frame with
// captioned edits and the buttons "&Confirmar" (result 1) and "Cancelar"
// (result 2), shown modally by the command that needs it.
#include <QString>
#include <initializer_list>

class QBoxLayout;
class QFrame;
class QWidget;

struct CampoPainelNota {
  const char* nome;
  const char* legenda;
  int largura;   // characters; 0 for any
};

QFrame* PainelNota(QWidget* dono, const char* nome, std::initializer_list<CampoPainelNota> campos);
// The two buttons of such a panel, in a row at the end of coluna.
void AdicionarBotoesPainelNota(QWidget* painel, QBoxLayout* coluna);
// The trimmed text of the panel's edit.
QString TextoPainelNota(QWidget* painel, const char* nome);
void MostrarNoPainelNota(QWidget* painel, const char* nome, const QString& texto);
