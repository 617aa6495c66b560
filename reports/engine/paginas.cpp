#include "reports/engine/paginas.h"

PaginasRel::PaginasRel() = default;

PaginasRel::~PaginasRel() {
  if (pintor_.isActive()) pintor_.end();
}

void PaginasRel::Iniciar(QSize tamanho, const QFont& fonte) {
  if (pintor_.isActive()) pintor_.end();
  tamanho_ = tamanho;
  fonte_ = fonte;
  Comecar();
}

void PaginasRel::Comecar() {
  atual_ = QPicture();
  pintor_.begin(&atual_);
  pintor_.fillRect(QRect(QPoint(0, 0), tamanho_), Qt::white);
  pintor_.setFont(fonte_);
  pintor_.setBrush(Qt::NoBrush);
  pintor_.setPen(Qt::black);
}

void PaginasRel::Guardar() {
  if (!pintor_.isActive()) return;
  fonte_ = pintor_.font();
  Concluir();
  Comecar();
}

void PaginasRel::Concluir() {
  if (!pintor_.isActive()) return;
  pintor_.end();
  atual_.setBoundingRect(QRect(QPoint(0, 0), tamanho_));
  paginas_.push_back(atual_);
}

void PaginasRel::Limpar() {
  if (pintor_.isActive()) pintor_.end();
  paginas_.clear();
}
