#pragma once
// The page pictures of a preview run: the current page is drawn through one
// painter (its address does not change from page to page) and each finished
// page is kept as a QPicture, so that the preview can show it and a test can
// read what was drawn.
#include <QFont>
#include <QPainter>
#include <QPicture>
#include <QSize>
#include <vector>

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
  const std::vector<QPicture>& Paginas() const { return paginas_; }

private:
  void Comecar();

  std::vector<QPicture> paginas_;
  QPicture atual_;
  QPainter pintor_;
  QSize tamanho_;
  QFont fonte_;
};
