#include "masterdata/products/miniaturas_fotos.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>

#include "foundation/sessao/sessao.h"
#include "masterdata/products/fotos_produto.h"

namespace {
// The mouse on a thumbnail, told to the caller's handlers.
class EventosMiniatura : public QObject {
public:
  EventosMiniatura(QLabel& rotulo, QMenu* popup, EventosMiniaturas eventos)
      : QObject(&rotulo), rotulo_(rotulo), popup_(popup), eventos_(std::move(eventos)) {}

protected:
  bool eventFilter(QObject* alvo, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        if (eventos_.pressionar) eventos_.pressionar(rotulo_);
        break;
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && eventos_.clique) eventos_.clique(rotulo_);
        break;
      case QEvent::MouseButtonDblClick:
        if (eventos_.duploClique) eventos_.duploClique(rotulo_);
        return true;
      case QEvent::ContextMenu:
        if (popup_) popup_->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
        return true;
      default:
        break;
    }
    return QObject::eventFilter(alvo, e);
  }

private:
  QLabel& rotulo_;
  QMenu* popup_;
  EventosMiniaturas eventos_;
};
}  // namespace

int CarregarMiniaturasFotos(QWidget& painel, QMenu* popup, const QString& referencia, const EventosMiniaturas& eventos) {
  for (QLabel* antiga : painel.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) delete antiga;
  QDir().mkpath(PastaImagens);
  const QDir pasta(PastaImagens);
  const QStringList arquivos = FotosProduto(PastaImagens, referencia);
  const std::vector<QPoint> posicoes = PosicoesMiniaturas(painel.width(), static_cast<int>(arquivos.size()));
  int ultima = -1, altura = 0;
  QStringList danificadas;
  for (int n = 0; n < arquivos.size(); ++n) {
    const QString arquivo = pasta.filePath(arquivos[n]);
    QPixmap foto;
    if (!foto.load(arquivo, "jpeg")) {
      if (GuardarFotoDanificada(arquivo)) danificadas << arquivo;
      continue;
    }
    auto* miniatura = new QLabel(&painel);
    miniatura->setObjectName(QStringLiteral("Imagem%1").arg(n));
    miniatura->setGeometry(posicoes[n].x(), posicoes[n].y(), 128, 96);
    miniatura->setScaledContents(true);
    miniatura->setPixmap(foto);
    miniatura->setToolTip(arquivo);
    miniatura->installEventFilter(new EventosMiniatura(*miniatura, popup, eventos));
    miniatura->show();
    ultima = n;
    altura = posicoes[n].y() + 96 + 10;
  }
  painel.setMinimumHeight(altura);
  if (eventos.danificada)
    for (const QString& arquivo : danificadas) eventos.danificada(arquivo);
  return ultima;
}

int NumeroMiniatura(const QString& nome) {
  return nome.startsWith(QLatin1String("Imagem")) ? nome.mid(6).toInt() : 0;
}

QString ArquivoMiniatura(const QWidget& painel, int numero) {
  const auto* miniatura = painel.findChild<QLabel*>(QStringLiteral("Imagem%1").arg(numero));
  return miniatura ? miniatura->toolTip() : QString();
}
