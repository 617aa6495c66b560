#pragma once
// The program's label: the captions of almost every form.  On top of a plain
// label it draws optional shadows (a white and a black copy of the text at
// given offsets), shifts the text by Topo/Esquerda, underlines the
// accelerator character, draws an optional rule along the bottom or the
// right edge, and spreads the characters by Fator.
//
// Its focus control is QLabel::buddy(): pressing the label focuses that
// control (a check box is toggled instead), Alt + the accelerator too.
// Hover effect (Ativo, only while the label's form is the active form): the
// mouse over the label makes the text bold (Ativo -1) or raises it with
// shadows of Ativo pixels; a 100 ms timer undoes it once the cursor has
// moved away from where it was last seen over the label.
#include <QFlags>
#include <QLabel>
#include <QPoint>
#include <functional>

class QTimer;

class tNovoLabel : public QLabel {
  Q_OBJECT
public:
  enum AlinhamentoVertical { avTop = 1, avCenter = 2, avBotton = 4 };
  Q_DECLARE_FLAGS(TAlignVertical, AlinhamentoVertical)

  explicit tNovoLabel(QWidget* pai = nullptr);

  QString Caption() const { return text(); }
  void SetCaption(const QString& c) { setText(c); }
  QWidget* FocusControl() const { return buddy(); }
  void SetFocusControl(QWidget* controle) { setBuddy(controle); }

  // Setting Fator also sets the width: the sum of each character's width
  // times Fator, each product rounded.
  float Fator() const { return fator_; }
  void SetFator(float f);
  // 0 to 359; any other value becomes 0.  Painting does not use it.
  int Angle() const { return angle_; }
  void SetAngle(int a);
  // Only avCenter changes the painting (the text centred vertically).
  TAlignVertical AlignVertical() const { return alignVertical_; }
  void SetAlignVertical(TAlignVertical a);

  int SombraHorizontal1() const { return sh1_; }   // offset of the white copy
  int SombraVertical1() const { return sv1_; }
  int SombraHorizontal2() const { return sh2_; }   // offset of the black copy
  int SombraVertical2() const { return sv2_; }
  void SetSombraHorizontal1(int v) { Mudar(sh1_, v); }
  void SetSombraVertical1(int v) { Mudar(sv1_, v); }
  void SetSombraHorizontal2(int v) { Mudar(sh2_, v); }
  void SetSombraVertical2(int v) { Mudar(sv2_, v); }
  int Topo() const { return topo_; }
  int Esquerda() const { return esquerda_; }
  void SetTopo(int v) { Mudar(topo_, v); }
  void SetEsquerda(int v) { Mudar(esquerda_, v); }
  // A rule at the bottom (SublinhadoPosicao 0) or at the right edge (1).
  bool Sublinhado() const { return sublinhado_; }
  void SetSublinhado(bool v) { Mudar(sublinhado_, v); }
  qint16 SublinhadoPosicao() const { return sublinhadoPosicao_; }
  void SetSublinhadoPosicao(qint16 v) { Mudar(sublinhadoPosicao_, v); }
  // 1: a raised one-pixel frame.
  int Bevel() const { return bevel_; }
  void SetBevel(int v) { Mudar(bevel_, v); }
  // Hover effect: 0 none, -1 bold, N shadows of N pixels.
  int Ativo() const { return ativo_; }
  void SetAtivo(int v) { ativo_ = v; }
  // Not transparent: the label's colour fills it first.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v) { Mudar(transparent_, v); }

  std::function<void()> onMouseDown2;
  std::function<void()> onMouseMove2;

protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

private:
  template <class T>
  void Mudar(T& campo, T valor) {
    if (campo == valor) return;
    campo = valor;
    update();
  }
  void Realcar();
  void VerificarCursor();
  void Desfazer();
  void CopiarDica();

  float fator_ = 0;
  int angle_ = 0;
  TAlignVertical alignVertical_ = avTop;
  int sh1_ = 0, sv1_ = 0, sh2_ = 0, sv2_ = 0;
  int topo_ = 0, esquerda_ = 0;
  bool sublinhado_ = false;
  qint16 sublinhadoPosicao_ = 0;
  int bevel_ = 0;
  int ativo_ = 0;
  bool transparent_ = false;
  QTimer* timer_;
  QPoint cursor_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(tNovoLabel::TAlignVertical)
