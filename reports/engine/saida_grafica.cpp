// Graphic jobs: Qt printing on a print queue, or a PDF file written by Qt.
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <utility>

#include "foundation/erros.h"
#include "reports/engine/saidas.h"

SaidaGrafica::~SaidaGrafica() = default;

namespace {

FabricaSaidaGrafica& fabricaGraficaInstalada() {
  static FabricaSaidaGrafica f;
  return f;
}

// The paper of a request: a named size where the code has one, else the
// given width and length.
QPageSize PapelDo(const PedidoSaidaGrafica& p) {
  switch (p.pageSize) {
    case 1: return QPageSize(QPageSize::Letter);
    case 5: return QPageSize(QPageSize::Legal);
    case 9: return QPageSize(QPageSize::A4);
    case 2:
      return QPageSize(QSizeF(215.9, 139.7), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    default:
      return QPageSize(QSizeF(p.larguraDecimos / 10.0, p.alturaDecimos / 10.0), QPageSize::Millimeter,
                       QString(), QPageSize::ExactMatch);
  }
}

QPageLayout::Orientation OrientacaoDo(const PedidoSaidaGrafica& p) {
  return p.paisagem ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QSizeF PapelOrientado(const QPageLayout& layout) {
  return layout.fullRectPoints().size() * (25.4 / 72.0);
}

class SaidaImpressora : public SaidaGrafica {
public:
  explicit SaidaImpressora(const PedidoSaidaGrafica& p) : impressora_(QPrinter::HighResolution) {
    if (!p.impressora.isEmpty()) impressora_.setPrinterName(p.impressora);
    if (!impressora_.isValid())
      throw tMeuErro(QStringLiteral("Não foi possível abrir a impressora %1").arg(p.impressora));
    if (p.aplicarPapel && p.larguraDecimos > 0) impressora_.setPageSize(PapelDo(p));
    impressora_.setPageOrientation(OrientacaoDo(p));
    impressora_.setDocName(p.titulo);
    if (!pintor_.begin(&impressora_))
      throw tMeuErro(QStringLiteral("Não foi possível imprimir na impressora %1").arg(p.impressora));
  }
  ~SaidaImpressora() override {
    if (pintor_.isActive()) Abortar();
  }
  QPainter& Pintor() override { return pintor_; }
  void NovaPagina() override { impressora_.newPage(); }
  void Terminar() override { pintor_.end(); }
  void Abortar() override {
    impressora_.abort();
    pintor_.end();
  }
  int ResolucaoX() const override { return impressora_.logicalDpiX(); }
  int ResolucaoY() const override { return impressora_.logicalDpiY(); }
  QSizeF PapelMm() const override { return PapelOrientado(impressora_.pageLayout()); }

private:
  QPrinter impressora_;
  QPainter pintor_;
};

// Written into a temporary file beside the target, renamed over it at the end.
class SaidaPdf : public SaidaGrafica {
public:
  explicit SaidaPdf(const PedidoSaidaGrafica& p) : arquivo_(p.arquivoPdf) {
    if (!arquivo_.open(QIODevice::WriteOnly))
      throw tMeuErro(QStringLiteral("Não foi possível criar o arquivo %1").arg(p.arquivoPdf));
    escritor_ = std::make_unique<QPdfWriter>(&arquivo_);
    escritor_->setResolution(p.resolucao > 0 ? p.resolucao : 1200);
    escritor_->setTitle(p.titulo);
    escritor_->setCreator(p.titulo);
    escritor_->setPageLayout(QPageLayout(PapelDo(p), OrientacaoDo(p), QMarginsF(0, 0, 0, 0)));
    if (!pintor_.begin(escritor_.get()))
      throw tMeuErro(QStringLiteral("Não foi possível criar o arquivo %1").arg(p.arquivoPdf));
  }
  ~SaidaPdf() override {
    if (pintor_.isActive()) Abortar();
  }
  QPainter& Pintor() override { return pintor_; }
  void NovaPagina() override { escritor_->newPage(); }
  void Terminar() override {
    if (!pintor_.isActive()) return;
    pintor_.end();
    if (!arquivo_.commit())
      throw EArquivo(QStringLiteral("Não foi possível gravar o arquivo %1").arg(arquivo_.fileName()),
                     arquivo_.fileName());
  }
  void Abortar() override {
    pintor_.end();
    arquivo_.cancelWriting();
    arquivo_.commit();
  }
  int ResolucaoX() const override { return escritor_->resolution(); }
  int ResolucaoY() const override { return escritor_->resolution(); }
  QSizeF PapelMm() const override { return PapelOrientado(escritor_->pageLayout()); }

private:
  QSaveFile arquivo_;
  std::unique_ptr<QPdfWriter> escritor_;
  QPainter pintor_;
};

}  // namespace

std::unique_ptr<SaidaGrafica> AbrirSaidaGraficaPadrao(const PedidoSaidaGrafica& pedido) {
  if (!pedido.arquivoPdf.isEmpty()) return std::make_unique<SaidaPdf>(pedido);
  return std::make_unique<SaidaImpressora>(pedido);
}

std::unique_ptr<SaidaGrafica> AbrirSaidaGrafica(const PedidoSaidaGrafica& pedido) {
  return fabricaGraficaInstalada() ? fabricaGraficaInstalada()(pedido) : AbrirSaidaGraficaPadrao(pedido);
}

FabricaSaidaGrafica InstalarFabricaSaidaGrafica(FabricaSaidaGrafica fabrica) {
  return std::exchange(fabricaGraficaInstalada(), std::move(fabrica));
}
