#include "reports/engine/paginas.h"

#include <algorithm>

void PaginaRel::Desenhar(QPainter& p) const {
  p.save();
  int estado = -1;
  for (const Item& item : itens_) {
    switch (item.tipo) {
      case Item::Figura:
        // A picture plays over the state it was begun in, as the page's
        // first one does: the texts' state is dropped first.
        if (item.indice > 0) {
          p.restore();
          p.save();
          estado = -1;
        }
        p.drawPicture(0, 0, figuras_[static_cast<size_t>(item.indice)]);
        break;
      case Item::Faixa:
        p.fillRect(item.faixa, item.cor);
        break;
      case Item::Texto:
        if (item.indice != estado) {
          estado = item.indice;
          const Estado& e = estados_[static_cast<size_t>(estado)];
          p.setFont(e.fonte);
          p.setPen(e.caneta);
          p.setBackgroundMode(e.modoFundo);
          p.setBackground(e.fundo);
        }
        p.drawText(item.ponto, item.texto);
        break;
    }
  }
  p.restore();
}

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
  atual_ = PaginaRel();
  AbrirFigura();
  pintor_.fillRect(QRect(QPoint(0, 0), tamanho_), Qt::white);
  pintor_.setFont(fonte_);
  pintor_.setBrush(Qt::NoBrush);
  pintor_.setPen(Qt::black);
}

void PaginasRel::AbrirFigura() {
  figura_ = QPicture();
  pintor_.begin(&figura_);
  tamanhoVazio_ = static_cast<int>(figura_.size());
}

void PaginasRel::GuardarFigura() {
  pintor_.end();
  if (static_cast<int>(figura_.size()) <= tamanhoVazio_ && !atual_.itens_.empty()) return;
  figura_.setBoundingRect(QRect(QPoint(0, 0), tamanho_));
  atual_.itens_.push_back({PaginaRel::Item::Figura, static_cast<int>(atual_.figuras_.size()), {}, {}, {}, {}});
  atual_.figuras_.push_back(figura_);
}

void PaginasRel::FecharFigura() {
  if (static_cast<int>(figura_.size()) <= tamanhoVazio_) return;
  const QFont fonte = pintor_.font();
  const QPen caneta = pintor_.pen();
  const QBrush pincel = pintor_.brush(), fundo = pintor_.background();
  const Qt::BGMode modo = pintor_.backgroundMode();
  const QPainter::RenderHints dicas = pintor_.renderHints();
  GuardarFigura();
  AbrirFigura();
  pintor_.setFont(fonte);
  pintor_.setPen(caneta);
  pintor_.setBrush(pincel);
  pintor_.setBackground(fundo);
  pintor_.setBackgroundMode(modo);
  pintor_.setRenderHints(dicas);
}

bool PaginasRel::Gravavel(QPainter& p) const {
  return &p == &pintor_ && pintor_.isActive() && !pintor_.hasClipping() && pintor_.transform().isIdentity() &&
         pintor_.opacity() == 1.0 && pintor_.compositionMode() == QPainter::CompositionMode_SourceOver;
}

bool PaginasRel::GravarTexto(QPainter& p, const QPointF& onde, const QString& texto) {
  if (!Gravavel(p)) return false;
  if (texto.isEmpty() || pintor_.pen().style() == Qt::NoPen) return true;   // drawText draws nothing either
  FecharFigura();
  if (atual_.estados_.empty() || !atual_.estados_.back().Igual(pintor_))
    atual_.estados_.push_back({pintor_.font(), pintor_.pen(), pintor_.backgroundMode(), pintor_.background()});
  if (atual_.itens_.empty()) atual_.itens_.reserve(itensPorPagina_);
  atual_.itens_.push_back(
      {PaginaRel::Item::Texto, static_cast<int>(atual_.estados_.size()) - 1, onde, {}, {}, texto});
  figurasEmDia_ = false;
  return true;
}

bool PaginasRel::GravarFaixa(QPainter& p, const QRect& faixa, const QColor& cor) {
  if (!Gravavel(p)) return false;
  FecharFigura();
  atual_.itens_.push_back({PaginaRel::Item::Faixa, 0, {}, faixa, cor, {}});
  figurasEmDia_ = false;
  return true;
}

void PaginasRel::Guardar() {
  if (!pintor_.isActive()) return;
  fonte_ = pintor_.font();
  Concluir();
  Comecar();
}

void PaginasRel::Concluir() {
  if (!pintor_.isActive()) return;
  GuardarFigura();
  atual_.tamanho_ = tamanho_;
  itensPorPagina_ = std::max(itensPorPagina_, atual_.itens_.size());
  paginas_.push_back(std::move(atual_));
  atual_ = PaginaRel();
  figurasEmDia_ = false;
}

void PaginasRel::Limpar() {
  if (pintor_.isActive()) pintor_.end();
  paginas_.clear();
  atual_ = PaginaRel();
  figurasPaginas_.clear();
  figurasEmDia_ = true;
}

const std::vector<QPicture>& PaginasRel::Paginas() const {
  if (figurasEmDia_) return figurasPaginas_;
  figurasPaginas_.clear();
  figurasPaginas_.reserve(paginas_.size());
  for (const PaginaRel& pagina : paginas_) {
    if (pagina.SoFigura()) {
      figurasPaginas_.push_back(pagina.PrimeiraFigura());
      continue;
    }
    QPicture figura;
    QPainter p(&figura);
    pagina.Desenhar(p);
    p.end();
    figura.setBoundingRect(QRect(QPoint(0, 0), pagina.tamanho_));
    figurasPaginas_.push_back(figura);
  }
  figurasEmDia_ = true;
  return figurasPaginas_;
}
