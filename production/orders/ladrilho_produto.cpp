#include "production/orders/ladrilho_produto.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace {
constexpr int kMargemFoto = 10;
}

LadrilhoProduto::LadrilhoProduto(QWidget* pai, int codigo, const QString& descricao, const QString& foto,
                                 std::function<void(int)> aoClicar)
    : QFrame(pai), codigo_(codigo), aoClicar_(std::move(aoClicar)) {
  setObjectName(QStringLiteral("pPro") + QString::number(codigo));
  setFixedSize(kLado, kLado);
  setFrameShape(QFrame::Box);
  setCursor(Qt::PointingHandCursor);
  if (!foto.isEmpty()) {
    auto* imagem = new QLabel(this);
    imagem->setObjectName(QStringLiteral("iPro") + QString::number(codigo));
    imagem->setGeometry(kMargemFoto, kMargemFoto, kLado - 2 * kMargemFoto, kLado - 2 * kMargemFoto);
    imagem->setScaledContents(true);
    imagem->setPixmap(QPixmap(foto));
    imagem->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  auto* nome = new QLabel(descricao, this);
  nome->setObjectName(QStringLiteral("lPro") + QString::number(codigo));
  QFont fonte = nome->font();
  fonte.setPointSize(10);
  fonte.setBold(true);
  nome->setFont(fonte);
  nome->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  nome->setWordWrap(true);
  nome->setGeometry(2, 2, kLado - 4, kLado - 4);
  nome->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LadrilhoProduto::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && aoClicar_) {
    // The handler may clear the tiles, this one included.
    const auto acao = aoClicar_;
    const int codigo = codigo_;
    acao(codigo);
    return;
  }
  QFrame::mouseReleaseEvent(e);
}

int DisporLadrilhos(const QList<LadrilhoProduto*>& ladrilhos, int largura) {
  int x = 0, y = 0;
  for (LadrilhoProduto* l : ladrilhos) {
    if (x > 0 && x + LadrilhoProduto::kCelula > largura) {
      x = 0;
      y += LadrilhoProduto::kCelula;
    }
    l->move(x, y);
    l->show();
    x += LadrilhoProduto::kCelula;
  }
  return ladrilhos.isEmpty() ? 0 : y + LadrilhoProduto::kCelula;
}
