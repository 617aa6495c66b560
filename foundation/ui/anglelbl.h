#pragma once
// A label whose caption is drawn turned by Angle degrees (counter-clockwise),
// used by the label printing.  The horizontal alignment and the vertical
// layout (AlignTop/AlignVCenter/AlignBottom) place the turned text inside
// the label.  Created without automatic sizing, in Arial.
#include <QLabel>

class TAngleLabel : public QLabel {
  Q_OBJECT
public:
  explicit TAngleLabel(QWidget* pai = nullptr);

  QString Caption() const { return text(); }
  void SetCaption(const QString& c) { setText(c); }
  // 0 to 359; any other value becomes 0.
  int Angle() const { return angle_; }
  void SetAngle(int a);
  // Not transparent: the label's colour fills it first.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool t);

  // Where the turned text of size texto starts (its top-left corner before
  // turning) inside a label of size area, for the alignment's horizontal
  // part and its vertical part (the layout).
  static QPoint PontoInicial(int angle, Qt::Alignment alinhamento, QSize texto, QSize area);

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  int angle_ = 0;
  bool transparent_ = false;
};
