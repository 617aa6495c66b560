#pragma once
// The database chooser TfAbr: shown by the start-up when "bd.lst" exists in
// the starting folder.  Its modal result is mrOk when a base was opened
// (it is then the current folder and PastaSistema), mrCancel for "fechar"
// (the program ends).
#include <QString>

#include "foundation/ui/form.h"

class QListWidget;
class QPushButton;
class QLineEdit;
class QTabWidget;

class TfAbr : public TForm {
  Q_OBJECT
public:
  // pasta: the starting folder (holds bd.lst).
  explicit TfAbr(QWidget* dono = nullptr, const QString& pasta = {});

  QTabWidget* pc;
  QListWidget* lbRec;   // "Bases Recentes"
  QListWidget* lb;      // "Todas as Bases"
  QPushButton* bAtualizar;
  QPushButton* bFechar;
  QPushButton* bExplorar;
  QLineEdit* eDirIni;

  void lbDblClick(QListWidget* lista);
  void ExplorarClick();
  void AtualizarClick();
  QString BaseSelecionada() const;   // the selected base of the active page

private:
  void Listar();
  void LerPosicoes();
  void GravarPosicoes();
  QString pasta_;
  QString pastaBases_;
};

// When pasta holds "bd.lst": shows the chooser; false when the person chose
// to end the program.  Without "bd.lst": true at once.
bool EscolherBanco(const QString& pasta);
