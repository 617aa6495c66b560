#pragma once
// Drawing slips in millimetres on any painter (printer, PDF, picture): the
// boxes with a small caption over their value, lines, texts, pictures.
// Positions are millimetres from the current origin (the band's top-left).
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;
class SaidaGrafica;

// One A4 job of slips (the printer, or the PDF file when given): desenhar
// fills it; what desenhar raises aborts the job, which prints nothing, and
// goes on to the caller.
void ImprimirPaginasBoleto(const QString& impressora, const QString& arquivoPdf, const QString& titulo,
                           const std::function<void(SaidaGrafica&)>& desenhar);

class DesenhoBoleto {
public:
  DesenhoBoleto(QPainter& pintor, double dpiX, double dpiY);

  QPainter& Pintor() { return p_; }
  void DefinirOrigem(double xMm, double yMm) { origem_ = QPointF(xMm, yMm); }
  QRectF Mm(double x, double y, double w, double h) const;

  void Linha(double x1, double y1, double x2, double y2, double espessura = 0.2);
  // A dashed cutting line across.
  void Picote(double x1, double x2, double y);
  void Texto(double x, double y, double w, double h, const QString& texto, double pontos, bool negrito = false,
             Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter);
  // A box: the caption in small type at the top, the value below it; a line
  // along the bottom and one on the left unless it is the first of its row.
  void Campo(double x, double y, double w, double h, const QString& legenda, const QString& valor,
             Qt::Alignment alinhamento = Qt::AlignLeft, bool negrito = false, bool linhaEsquerda = true);
  void Imagem(double x, double y, double w, double h, const QImage& imagem);
  // A picture file of the program folder ("\LogoBoleto.bmp"): drawn when it
  // exists; answers whether it did.
  bool ImagemArquivo(double x, double y, double w, double h, const QString& arquivo);

private:
  double X(double mm) const { return (origem_.x() + mm) * dpiX_ / 25.4; }
  double Y(double mm) const { return (origem_.y() + mm) * dpiY_ / 25.4; }
  QPainter& p_;
  double dpiX_, dpiY_;
  QPointF origem_;
};
