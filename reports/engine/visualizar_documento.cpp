// The preview of a document that draws itself: its pages are drawn on an
// output over the preview's page pictures and shown like a report's.
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QSpinBox>
#include <cmath>

#include "reports/engine/paginas.h"
#include "reports/engine/rsof1.h"
#include "reports/engine/saidas.h"

namespace {

// The preview's pages as a drawn output.  A page break ends the page's
// picture and begins the next one with the painter as it was (pen, brush,
// font, and the state the document's drawing saved, so that its restore
// stays balanced), as a printer's new page keeps them.
class SaidaVisualizacaoDocumento : public SaidaGrafica {
public:
  SaidaVisualizacaoDocumento(PaginasRel& paginas, int dpi, QSizeF papelMm)
      : paginas_(paginas), dpi_(dpi), papel_(papelMm) {}
  QPainter& Pintor() override { return paginas_.Pintor(); }
  void NovaPagina() override {
    QPainter& antes = paginas_.Pintor();
    const QPen caneta = antes.pen();
    const QBrush pincel = antes.brush();
    const QFont fonte = antes.font();
    antes.restore();
    paginas_.Guardar();
    QPainter& depois = paginas_.Pintor();
    depois.save();
    depois.setPen(caneta);
    depois.setBrush(pincel);
    depois.setFont(fonte);
  }
  void Terminar() override { paginas_.Concluir(); }
  void Abortar() override { paginas_.Limpar(); }
  int ResolucaoX() const override { return dpi_; }
  int ResolucaoY() const override { return dpi_; }
  QSizeF PapelMm() const override { return papel_; }

private:
  PaginasRel& paginas_;
  int dpi_;
  QSizeF papel_;
};

// The paper of the request as drawn on: width and height in mm, turned
// for landscape.
QSizeF PapelOrientadoDocumento(const PedidoSaidaGrafica& papel) {
  const QSizeF retrato(papel.larguraDecimos / 10.0, papel.alturaDecimos / 10.0);
  return papel.paisagem ? retrato.transposed() : retrato;
}

}  // namespace

void tRelSof1::VisualizarDocumento(const PedidoSaidaGrafica& papel,
                                   const std::function<void(SaidaGrafica&)>& desenhar) {
  ModoTexto = false;
  ciVisualizar = true;
  DefinicaoVideo = 3.73f;
  const int dpi = static_cast<int>(std::lround(DefinicaoVideo * 25.4));
  const QSizeF mm = PapelOrientadoDocumento(papel);
  larguraPagina_ = static_cast<int>(std::lround(mm.width() * dpi / 25.4));
  alturaPagina_ = static_cast<int>(std::lround(mm.height() * dpi / 25.4));
  paginas_->Limpar();
  paginas_->Iniciar(QSize(larguraPagina_, alturaPagina_), QFont());
  SaidaVisualizacaoDocumento saida(*paginas_, dpi, mm);
  try {
    desenhar(saida);
  } catch (...) {
    saida.Abortar();
    throw;
  }
  saida.Terminar();
  DesenharRegua();
  MostrarPaginas();
  UpDown1->setValue(1);
}
