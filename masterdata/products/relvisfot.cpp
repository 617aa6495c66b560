#include "masterdata/products/relvisfot.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "foundation/ui/imagens.h"
#include "masterdata/products/miniaturas_fotos.h"
#include "ui_relvisfot.h"

namespace {
// A double click on the big picture.
class DuploCliqueRelVisFot : public QObject {
public:
  explicit DuploCliqueRelVisFot(trelvisfot& form) : QObject(&form), form_(form) {}
  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonDblClick) {
      form_.DuploClique(alvo->objectName());
      return true;
    }
    return QObject::eventFilter(alvo, e);
  }

private:
  trelvisfot& form_;
};
}  // namespace

trelvisfot::trelvisfot(QWidget* dono) : TForm(dono) {
  Ui::trelvisfot ui;
  ui.setupUi(this);
  pFot = ui.pFot;
  pBot = ui.pBot;
  pMin = ui.pMin;
  iFot = ui.iFot;
  bAnt = ui.bAnt;
  bPro = ui.bPro;
  setWindowState(windowState() | Qt::WindowMaximized);
  iFot->installEventFilter(new DuploCliqueRelVisFot(*this));
  connect(bAnt, &QPushButton::clicked, this, [this] { Passar(-1); });
  connect(bPro, &QPushButton::clicked, this, [this] { Passar(1); });
  OnShow = [this](TForm&) {
    MostrarMiniaturas();
    AjustarFoto(820, 680);
    AtualizarBotoes();
  };
}

void trelvisfot::CarregarFoto(const QString& arquivo) {
  QPixmap foto;
  foto.load(arquivo);
  iFot->setPixmap(foto);
  iFot->resize(foto.size());
  iFot->setToolTip(arquivo);
}

void trelvisfot::AjustarFoto(int largura, int altura) {
  if (const QPixmap foto = iFot->pixmap(); !foto.isNull()) iFot->resize(foto.size());
  AjustarImagem(*iFot, altura, largura, false);
  pBot->move(pBot->x(), iFot->y() + iFot->height() + 4);
  pFot->resize(iFot->width() + 2 * iFot->x() + 15, iFot->height() + iFot->y() + pBot->height() + 15);
  if (QWidget* conteudo = pFot->parentWidget()) conteudo->resize(pFot->size());
}

// A damaged photo is only backed up here: the viewer deletes nothing.
void trelvisfot::MostrarMiniaturas() {
  const QString referencia = QFileInfo(iFot->toolTip()).fileName().section(u'_', 0, 0);
  EventosMiniaturas eventos;
  eventos.duploClique = [this](QLabel& m) { DuploClique(m.objectName()); };
  vTotFot = CarregarMiniaturasFotos(*pMin, nullptr, referencia, eventos);
}

void trelvisfot::DuploClique(const QString& nomeControle) {
  vNum = NumeroMiniatura(nomeControle);
  if (nomeControle.startsWith(QLatin1String("Imagem"))) CarregarFoto(ArquivoMiniatura(*pMin, vNum));
  if (iFot->height() <= 680)
    AjustarFoto(width() - 16, height() - 34);
  else
    AjustarFoto(820, 680);
  AtualizarBotoes();
}

void trelvisfot::Passar(int passo) {
  vNum += passo;
  const QString arquivo = ArquivoMiniatura(*pMin, vNum);
  if (!arquivo.isEmpty()) {
    CarregarFoto(arquivo);
    AjustarFoto(820, 680);
  }
  AtualizarBotoes();
}

void trelvisfot::AtualizarBotoes() {
  bAnt->setEnabled(vNum != 0);
  bPro->setEnabled(vNum < vTotFot);
}
