#pragma once
// The bands of a report and the objects placed on them.
//
// A band (TFaixa) is a panel of the engine's design area; its objects are
// its child widgets, printed in the order they were created (the layout
// file's order).  Positions and sizes are design pixels relative to the band
// (the widget geometry), so the designer moves the same objects the run
// prints.  Colours are kept as Windows colour numbers (0x00BBGGRR), as the
// layout files write them.
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QString>

class QColor;
class QFont;

// A Windows colour number as a colour; system colours (negative numbers) are
// black.
QColor CorDoWindows(int cor);
int CorParaWindows(const QColor& cor);

class TFaixa : public QFrame {
  Q_OBJECT
public:
  TFaixa(const QString& nome, const QString& legenda, QWidget* area);
  QString Caption;
  int Altura() const { return height(); }
  void SetAltura(int a);
  int Largura() const { return width(); }
  void SetLargura(int l);
  // The band's objects in printing order.
  QList<QWidget*> Objetos() const;
};

// A text of the layout: a fixed text or a field command ("<<expr|format>>").
class tLabelSof : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString Comando READ Comando WRITE SetComando)
public:
  explicit tLabelSof(QWidget* faixa);
  QString Comando() const { return fComando; }
  // Stores the command and shows it as the designer does: "<<@tabela.campo>>"
  // in teal as the field name, another command in green without its marks, a
  // fixed text in yellow; cut at "|" and fitted to the format's width.
  void SetComando(const QString& comando);

  // The font as the layout file keeps it.
  QString FonteNome;
  int FonteTamanho = 0;   // points; 0 leaves the default size
  int FonteCor = 0;       // Windows colour number
  bool Negrito = false;
  bool Italico = false;
  QFont Fonte() const;
  // Shows the font fields on the label (after changing them).
  void AplicarFonte();

private:
  QString fComando;
};

// A picture: a file stretched to the object's size, or the product picture
// of the row ("ImagemProduto").  Dica is the layout's Image value.
class TImagemSof : public QLabel {
  Q_OBJECT
public:
  explicit TImagemSof(QWidget* faixa);
  QString Dica;
  QImage Figura;   // the picture loaded, or the black placeholder
  bool DoArquivo = false;   // Figura came from the file
  // Loads the file named by Dica; a missing file gives a black square 100
  // pixels wide (shown only, never printed).
  void CarregarFigura();
};

// An EAN-13 barcode.
class TCodigoBarrasSof : public QWidget {
  Q_OBJECT
public:
  explicit TCodigoBarrasSof(QWidget* faixa);
  QString Data;
  double LarguraBarra = 1.0;   // design pixels per module
  void SetData(const QString& d);

protected:
  void paintEvent(QPaintEvent* e) override;
};

// A filled rectangle (a line is a rectangle one pixel thick).
class TShapeSof : public QWidget {
  Q_OBJECT
public:
  explicit TShapeSof(QWidget* faixa);
  int Cor = 0;   // Windows colour number: fill and border

protected:
  void paintEvent(QPaintEvent* e) override;
};
