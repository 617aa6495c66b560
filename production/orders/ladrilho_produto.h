#pragma once
// A product as a picture tile to touch: 130 x 130 pixels, its photo
// stretched 10 pixels inside the edges, its description at the top (bold,
// size 10, centred, wrapped).  A click anywhere on it hands the product
// code to the handler.
#include <QFrame>
#include <functional>

class LadrilhoProduto : public QFrame {
  Q_OBJECT
public:
  static constexpr int kLado = 130;
  static constexpr int kCelula = 140;

  // foto: the picture file, or empty for none.
  LadrilhoProduto(QWidget* pai, int codigo, const QString& descricao, const QString& foto,
                  std::function<void(int)> aoClicar);
  int Codigo() const { return codigo_; }

protected:
  void mouseReleaseEvent(QMouseEvent* e) override;

private:
  int codigo_;
  std::function<void(int)> aoClicar_;
};

// Places the tiles row by row in cells of kCelula pixels from the top
// left, a new row when the next cell would pass the width; returns the
// height they take.
int DisporLadrilhos(const QList<LadrilhoProduto*>& ladrilhos, int largura);
