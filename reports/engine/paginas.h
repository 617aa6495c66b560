#pragma once
// The pages of a preview run.  The current page is drawn through one painter
// (its address does not change from page to page) on a picture.  The text a
// text report writes, and the band that shades its even rows, are kept as
// text instead (GravarTexto, GravarFaixa): recording them in a picture
// shaped every line of every page, most of a long listing's time, while
// only the page on screen needs painting.  A page is painted when shown
// (PaginaRel::Desenhar); Paginas() gives each page as one picture, drawn
// with the very calls the run made, for a page image and for the tests that
// read what was drawn.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPicture>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

// What a page holds, in drawing order: pictures of what was drawn through
// the painter, texts and shading bands.
class PaginaRel {
public:
  // Paints the page on p at its origin.
  void Desenhar(QPainter& p) const;
  bool SoFigura() const { return itens_.size() == 1 && itens_[0].tipo == Item::Figura; }
  const QPicture& PrimeiraFigura() const { return figuras_.front(); }
  QSize Tamanho() const { return tamanho_; }

private:
  friend class PaginasRel;
  // The painter's state a text was written with.
  struct Estado {
    QFont fonte;
    QPen caneta;
    Qt::BGMode modoFundo = Qt::TransparentMode;
    QBrush fundo;
    // The painter draws in this state.
    bool Igual(const QPainter& p) const {
      const QFont& f = p.font();
      return modoFundo == p.backgroundMode() && caneta == p.pen() && fundo == p.background() && fonte == f &&
             fonte.letterSpacing() == f.letterSpacing() && fonte.letterSpacingType() == f.letterSpacingType();
    }
  };
  struct Item {
    enum Tipo { Figura, Texto, Faixa };
    Tipo tipo;
    int indice;        // Figura: into figuras_; Texto: into estados_; Faixa: unused
    QPointF ponto;     // Texto: the baseline's start
    QRect faixa;       // Faixa
    QColor cor;        // Faixa
    QString texto;     // Texto
  };
  std::vector<Item> itens_;
  std::vector<QPicture> figuras_;
  std::vector<Estado> estados_;
  QSize tamanho_;
};

class PaginasRel {
public:
  PaginasRel();
  ~PaginasRel();
  PaginasRel(const PaginasRel&) = delete;
  PaginasRel& operator=(const PaginasRel&) = delete;

  // Starts a white page of that size (design pixels), drawing with fonte
  // and a transparent brush.
  void Iniciar(QSize tamanho, const QFont& fonte);
  bool Aberta() const { return pintor_.isActive(); }
  QPainter& Pintor() { return pintor_; }
  // Keeps the current page and starts a new white one with the same font.
  void Guardar();
  // Keeps the current page; no page is open afterwards.
  void Concluir();
  // Frees every page kept.
  void Limpar();

  // What p.drawText(onde, texto) would draw, kept as text; false (nothing
  // kept) when p is not this run's page painter or draws transformed or
  // clipped, and the caller draws it itself.
  bool GravarTexto(QPainter& p, const QPointF& onde, const QString& texto);
  // What p.fillRect(faixa, cor) would draw, kept; false as GravarTexto.
  bool GravarFaixa(QPainter& p, const QRect& faixa, const QColor& cor);

  const std::vector<PaginaRel>& PaginasGuardadas() const { return paginas_; }
  QSize Tamanho() const { return tamanho_; }
  // Each page kept as one picture (made when first asked after a change).
  const std::vector<QPicture>& Paginas() const;

private:
  void Comecar();
  bool Gravavel(QPainter& p) const;
  // Ends the picture being drawn into the current page when anything was
  // drawn on it, and goes on drawing on a new one with the same state.
  void FecharFigura();
  void GuardarFigura();
  void AbrirFigura();

  std::vector<PaginaRel> paginas_;
  PaginaRel atual_;
  QPicture figura_;
  int tamanhoVazio_ = 0;   // the size of figura_ before anything is drawn on it
  QPainter pintor_;
  QSize tamanho_;
  QFont fonte_;
  size_t itensPorPagina_ = 0;   // the most a page has held: room made at once
  mutable std::vector<QPicture> figurasPaginas_;
  mutable bool figurasEmDia_ = true;
};
