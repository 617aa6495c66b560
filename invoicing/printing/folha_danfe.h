#pragma once
// Drawing on a DANFE page in millimetres: labelled boxes, texts fitted to a
// width, lines.  Every coordinate of the layouts is a millimetre of paper,
// turned into the device's dots here; fonts are sized in points, which the
// device turns into dots itself.
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

class FolhaDanfe {
public:
  // dpiX/dpiY: the device's resolution.
  FolhaDanfe(QPainter& p, int dpiX, int dpiY);
  ~FolhaDanfe();
  FolhaDanfe(const FolhaDanfe&) = delete;
  FolhaDanfe& operator=(const FolhaDanfe&) = delete;

  QPainter& Pintor() { return p_; }
  // A font of the height in tenths of a millimetre.
  static QFont Fonte(int decimosMm, bool negrito = false);
  // A box with its caption in small letters at the top and the value
  // below (alinhamento: Qt::AlignLeft, AlignRight or AlignHCenter).
  void Caixa(const QRectF& r, const QString& rotulo, const QString& valor, int alinhamento = Qt::AlignLeft,
             int decimosValor = 24, bool negrito = false);
  // A text inside r, wrapped over lines when it does not fit.
  void Texto(const QRectF& r, const QString& texto, const QFont& fonte, int flags = Qt::AlignLeft | Qt::AlignTop);
  // Height (mm) the text takes wrapped in the width.
  double AlturaTexto(double largura, const QString& texto, const QFont& fonte) const;
  void Retangulo(const QRectF& r);
  void Linha(double x1, double y1, double x2, double y2);
  void Preencher(const QRectF& r, const QColor& cor);
  QRectF Dots(const QRectF& r) const { return {r.x() * kx_, r.y() * ky_, r.width() * kx_, r.height() * ky_}; }
  // A section title above a block ("DESTINATÁRIO / REMETENTE").
  void Titulo(double x, double y, const QString& texto);

private:
  QPainter& p_;
  double kx_, ky_;   // dots per millimetre
};

// "3519 0511 2223 ..." : the digits of an access key in groups of four.
QString ChaveEmGrupos(const QString& chave);
// CNPJ "11.222.333/0001-81" or CPF "123.456.789-09"; other texts as given.
QString FormatarCnpjCpf(const QString& numero);
