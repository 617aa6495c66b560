#pragma once
// trelvisfot ("Visualizar Fotos"): the photos of a product's reference,
// opened by other forms on one picture.  The caller creates it, loads the
// big picture from a file (CarregarFoto), shows it modally and frees it.
// The reference is the file name up to its first "_"; its photos are the
// thumbnails below; "Anterior" and "Próxima" walk through them, a double
// click switches the big picture between the window's size and 820 x 680.
#include <QString>

#include "foundation/ui/form.h"

class QLabel;
class QPushButton;
class QWidget;

class trelvisfot : public TForm {
  Q_OBJECT
public:
  explicit trelvisfot(QWidget* dono = nullptr);

  QWidget *pFot, *pBot, *pMin;
  QLabel* iFot;
  QPushButton *bAnt, *bPro;
  int vTotFot = -1;
  int vNum = 0;

  // The big picture from the file, the file name as its hint.
  void CarregarFoto(const QString& arquivo);
  // Fits the big picture (820 x 680 by default) and the panel follows it.
  void AjustarFoto(int largura, int altura);
  void Passar(int passo);
  void DuploClique(const QString& nomeControle);

private:
  void MostrarMiniaturas();
  void AtualizarBotoes();
};
