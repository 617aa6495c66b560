#pragma once
// TcadCliNov: the implementation checklist.  Its panel pImaAux is docked in
// the main window's start panel at start-up (ExibirEtapasImplantacao) while
// \ini\Etapas.ini is open ("Concluido" 0): the picture \Etapas.bmp, the
// title "Etapas de Implantação:", the stages of section "Etapa" (key order,
// "1" ticked, "0" open, anything else ticked) and the buttons "Inserir",
// "Excluir" and "Concluir Implantação" (shown when every stage is ticked).
//
// Ticking a stage asks for a note and mails \ini\EtapaConcluida.ini
// ("Etapa" = stage + ": " + note, "cgc") to the maker's support address
// through the maker's relay account (\ini\servicos.ini); finishing mails
// \ini\ImplantacaoConcluida.ini, hides the panel and writes "Concluido" 1.
// A failed e-mail reaches the error translation; the tick stays written.
#include <QString>

#include "foundation/ui/form.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class TcadCliNov : public TForm {
  Q_OBJECT
public:
  explicit TcadCliNov(QWidget* dono = nullptr);

  QWidget* pImaAux;
  QLabel* iEtapas;
  QLabel* lEtapas;
  QListWidget* clEtapas;
  QPushButton* bInserir;
  QPushButton* bExcluir;
  QPushButton* bConcluir;

  void bInserirClick();
  void bExcluirClick();
  void clEtapasClickCheck(QListWidgetItem* item);
  void bConcluirClick();

private:
  void CarregarEtapas();
  void TestarConclusao();
  bool carregando_ = false;
};

// The start-up step: the checklist docked into the start panel.
void InstalarEtapaImplantacao();
