#include "realestate/registers/cadimo_disposicao.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "foundation/ui/novolabe.h"

namespace {

constexpr int kTituloPainelImovel = 24;   // the panel's title above the fields
constexpr int kMargemImovel = 8;
constexpr int kEspacoColunasImovel = 16;
constexpr int kAlturaLinhaImovel = 32;

// One row of the register: its caption and the editors beside it.
struct LinhaImovel {
  tNovoLabel* rotulo = nullptr;
  std::vector<QWidget*> campos;   // left to right
  std::vector<int> larguras;      // their widths as the register made them
};

// A caption's row holds its editor and the fields shown beside it (such as
// a related name); the rows in the order the register made them.
std::vector<LinhaImovel> LinhasDoImovel(QWidget& conteudo) {
  const QList<QWidget*> filhos = conteudo.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  std::vector<LinhaImovel> linhas;
  for (QWidget* w : filhos)
    if (auto* r = qobject_cast<tNovoLabel*>(w); r && !r->isHidden() && r->FocusControl())
      linhas.push_back({r, {r->FocusControl()}, {}});
  std::sort(linhas.begin(), linhas.end(), [](const LinhaImovel& a, const LinhaImovel& b) {
    return a.campos.front()->y() < b.campos.front()->y();
  });
  for (QWidget* w : filhos) {
    if (w->isHidden() || qobject_cast<tNovoLabel*>(w)) continue;
    LinhaImovel* dona = nullptr;
    for (LinhaImovel& l : linhas) {
      if (std::find(l.campos.begin(), l.campos.end(), w) != l.campos.end()) {
        dona = nullptr;
        break;
      }
      if (std::abs(l.campos.front()->y() - w->y()) <= kAlturaLinhaImovel / 3) dona = &l;
    }
    if (dona) dona->campos.push_back(w);
  }
  for (LinhaImovel& l : linhas) {
    std::sort(l.campos.begin(), l.campos.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    for (QWidget* c : l.campos) l.larguras.push_back(c->width());
  }
  return linhas;
}

// The rows of one column from x, each caption ending at the column's
// widest one and the editors cut to the column's width.
void DisporColunaImovel(const std::vector<LinhaImovel>& linhas, size_t de, size_t ate, int x, int largura) {
  int rotulos = 0;
  for (size_t i = de; i < ate; ++i) rotulos = std::max(rotulos, linhas[i].rotulo->width());
  const int campos = x + rotulos + 3, fim = x + largura;
  for (size_t i = de; i < ate; ++i) {
    const int y = kMargemImovel + int(i - de) * kAlturaLinhaImovel;
    const LinhaImovel& l = linhas[i];
    l.rotulo->move(campos - 3 - l.rotulo->width(), y + 3);
    int esquerda = campos;
    for (size_t k = 0; k < l.campos.size(); ++k) {
      QWidget* c = l.campos[k];
      c->move(esquerda, y);
      c->resize(std::max(40, std::min(l.larguras[k], fim - esquerda)), c->height());
      esquerda = c->geometry().right() + 3;
    }
  }
}

// The rows read once, in the order the register made them; laid out
// again whenever the client area changes size.
class DisposicaoImovel : public QObject {
public:
  DisposicaoImovel(QWidget& area, QWidget& painel, QScrollArea& caixa)
      : QObject(&area), area_(area), painel_(painel), caixa_(caixa),
        linhas_(caixa.widget() ? LinhasDoImovel(*caixa.widget()) : std::vector<LinhaImovel>{}) {}

  void Dispor() {
    QWidget* conteudo = caixa_.widget();
    if (!conteudo || linhas_.empty()) return;
    const int barra = caixa_.verticalScrollBar()->sizeHint().width();
    const size_t metade = (linhas_.size() + 1) / 2;
    const int largura = std::max(600, area_.width() - painel_.x() - kMargemImovel);
    const int coluna = (largura - 2 * kMargemImovel - kEspacoColunasImovel - barra) / 2;
    DisporColunaImovel(linhas_, 0, metade, kMargemImovel, coluna);
    DisporColunaImovel(linhas_, metade, linhas_.size(), kMargemImovel + coluna + kEspacoColunasImovel, coluna);
    conteudo->resize(largura - barra, kMargemImovel * 2 + int(metade) * kAlturaLinhaImovel);
    const int altura =
        std::min(conteudo->height() + kTituloPainelImovel + 4, std::max(200, area_.height() - painel_.y()));
    painel_.resize(largura, altura);
    caixa_.setGeometry(0, kTituloPainelImovel, largura, altura - kTituloPainelImovel);
  }

  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (alvo == &area_ && e->type() == QEvent::Resize) Dispor();
    return QObject::eventFilter(alvo, e);
  }

private:
  QWidget& area_;
  QWidget& painel_;
  QScrollArea& caixa_;
  const std::vector<LinhaImovel> linhas_;
};

}  // namespace

void ManterCamposImovelDispostos(QWidget& area, QWidget& painel, QScrollArea& caixa) {
  auto* d = new DisposicaoImovel(area, painel, caixa);
  d->Dispor();
  area.installEventFilter(d);
}
