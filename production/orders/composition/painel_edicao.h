#pragma once
// The inline editing panel every tab of the composition editor uses: a grid,
// the buttons "Inserir", "Alterar" and "Excluir", and a hidden panel whose
// heading takes the caption of the button that opened it; "Confirmar" reads
// that heading to decide between inserting and altering.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "production/orders/composition/gravacao.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

class PainelEdicao {
public:
  // The widgets of one tab, found by the tab's suffix ("Com": gCom, pCom,
  // bInsCom, bAltCom, bExcCom, bConCom, bCanCom).
  PainelEdicao(QWidget& form, const QString& sufixo);

  // limpar clears the fields, carregar fills them from the row under the
  // cursor, confirmar writes (true: done, the panel closes), excluir deletes
  // the row under the cursor after the confirmation.
  std::function<void()> limpar, carregar;
  std::function<bool(bool inserindo)> confirmar;
  std::function<void(int chave)> excluir;
  QWidget* focoInicial = nullptr;

  bool Inserindo() const;
  bool Aberto() const;
  void Abrir(bool inserir);
  void Fechar();
  // The key of the row under the cursor (stored in its first cell); 0 for none.
  int ChaveAtual() const;

  QTableWidget* grade;
  QGroupBox* painel;
  QPushButton *bIns, *bAlt, *bExc, *bCon, *bCan;

private:
  void Excluir();
};

// The row key kept by a grid's first cell.
void DefinirChaveLinha(QTableWidget* grade, int linha, int chave);
int ChaveLinha(const QTableWidget* grade, int linha);

// A grid's column titles; the columns listed in numericas are right-aligned.
void PrepararGrade(QTableWidget* grade, const QStringList& titulos, const QList<int>& numericas);
// Appends a row of cells, its key kept by the first cell.
void AcrescentarLinha(QTableWidget* grade, int chave, const QStringList& celulas);

// A text field of the form by name.
QLineEdit* CampoTexto(const QWidget& form, const QString& nome);

// Runs acao when F3 is pressed in controle; the key goes no further.  The
// composition editor does not preview its keys, so a look-up box of its
// pop-up panels watches for F3 itself.
void AoF3(QWidget* controle, std::function<void()> acao);

// A refusal of the writing told and its field focused (the field named by
// its kind and the tab's suffix); true when there was none.
bool AceitarGravacao(QWidget& form, const std::optional<composicao::Recusa>& recusa, const QString& sufixo);
