// The band surface, the toolbar, the mouse on bands and objects, the band
// pop-up menu and the band splitters.
#include "reports/engine/designer.h"

#include <QApplication>
#include <algorithm>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>

#include "reports/engine/designer_propriedades.h"
#include "reports/engine/objetos.h"
#include "reports/engine/rsof1.h"

namespace {

constexpr int kAlturaLegendaProjeto = 16;
constexpr int kAlturaDivisorProjeto = 4;
constexpr int kMinimoFaixaProjeto = 10;
constexpr int kLinhaTextoProjeto = 18;   // one text line, in design pixels

QString NomeLegendaProjeto(const TFaixa* f) { return QStringLiteral("qt_legenda_") + f->objectName(); }
QString NomeDivisorProjeto(const TFaixa* f) { return QStringLiteral("qt_divisor_") + f->objectName(); }

QPushButton* BotaoProjeto(QWidget* pai, QLayout* disposicao, const char* nome, const QString& legenda) {
  auto* b = new QPushButton(legenda, pai);
  b->setObjectName(QLatin1String(nome));
  b->setFocusPolicy(Qt::NoFocus);
  disposicao->addWidget(b);
  return b;
}

bool CodigoBarrasValidoProjeto(const QString& dados) {
  static const QRegularExpression ean(QStringLiteral("^\\d{12,13}$"));
  return ean.match(dados).hasMatch();
}

}  // namespace

// The splitter under a band: dragging it changes the band's height.
class DivisorFaixa : public QFrame {
public:
  DivisorFaixa(ProjetistaLayout& p, TFaixa* faixa, QWidget* area) : QFrame(area), p_(p), faixa_(faixa) {
    setObjectName(NomeDivisorProjeto(faixa));
    setFrameShape(QFrame::HLine);
    setCursor(Qt::SizeVerCursor);
  }

protected:
  void mousePressEvent(QMouseEvent* e) override {
    inicio_ = e->globalPosition().toPoint().y();
    altura_ = faixa_ ? faixa_->Altura() : 0;
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (faixa_) p_.RedimensionarFaixa(faixa_, altura_ + e->globalPosition().toPoint().y() - inicio_);
  }

private:
  ProjetistaLayout& p_;
  QPointer<TFaixa> faixa_;
  int inicio_ = 0, altura_ = 0;
};

ProjetistaLayout::ProjetistaLayout(tRelSof1& rel) : QObject(&rel), rel_(rel) {
  MontarBarra();
  MontarMenus();
  Superficie = new QScrollArea(&rel_);
  Superficie->setObjectName(QStringLiteral("ScrollProjeto"));
  Superficie->setWidget(rel_.AreaProjeto());
  Superficie->hide();
  if (auto* d = qobject_cast<QBoxLayout*>(rel_.layout())) {
    d->insertWidget(0, PainelProjeto);
    d->insertWidget(1, Superficie, 1);
  }
  propriedades_ = new JanelaPropriedades(*this, rel_);
}

ProjetistaLayout::~ProjetistaLayout() = default;

void ProjetistaLayout::MontarBarra() {
  PainelProjeto = new QFrame(&rel_);
  PainelProjeto->setObjectName(QStringLiteral("PainelProjeto"));
  auto* d = new QHBoxLayout(PainelProjeto);
  d->setContentsMargins(2, 2, 2, 2);
  bVisualizar = BotaoProjeto(PainelProjeto, d, "bVisualizar", QStringLiteral("&Visualizar"));
  bSalvar = BotaoProjeto(PainelProjeto, d, "bSalvar", QStringLiteral("&Salvar"));
  bDuplicar = BotaoProjeto(PainelProjeto, d, "bDuplicar", QStringLiteral("&Duplicar"));
  bExcluir = BotaoProjeto(PainelProjeto, d, "bExcluir", QStringLiteral("E&xcluir"));
  bNovo = BotaoProjeto(PainelProjeto, d, "bNovo", QStringLiteral("&Novo"));
  eComando = new QLineEdit(PainelProjeto);
  eComando->setObjectName(QStringLiteral("eComando"));
  d->addWidget(eComando, 1);
  bPropriedades = BotaoProjeto(PainelProjeto, d, "bPropriedades", QStringLiteral("..."));
  PainelProjeto->hide();

  connect(bVisualizar, &QPushButton::clicked, this, [this] { rel_.VisClick(); });
  connect(bSalvar, &QPushButton::clicked, this, [this] { rel_.SalvarLayout(); });
  connect(bDuplicar, &QPushButton::clicked, this, [this] { Duplicar(); });
  connect(bExcluir, &QPushButton::clicked, this, [this] { Excluir(); });
  connect(bNovo, &QPushButton::clicked, this,
          [this] { MenuNovo->popup(bNovo->mapToGlobal(QPoint(0, bNovo->height()))); });
  connect(eComando, &QLineEdit::textEdited, this, [this](const QString& t) { ComandoEditado(t); });
  connect(bPropriedades, &QPushButton::clicked, this, [this] { propriedades_->Mostrar(); });
}

void ProjetistaLayout::MontarMenus() {
  MenuNovo = new QMenu(PainelProjeto);
  MenuNovo->setObjectName(QStringLiteral("MenuNovo"));
  const std::pair<QString, Tipo> tipos[] = {{QStringLiteral("Texto"), Tipo::Texto},
                                            {QStringLiteral("Imagem"), Tipo::Imagem},
                                            {QStringLiteral("Linha"), Tipo::Linha},
                                            {QStringLiteral("Código Barras"), Tipo::CodigoBarras}};
  for (const auto& [legenda, tipo] : tipos) MenuNovo->addAction(legenda, this, [this, t = tipo] { Inserir(t); });

  MenuFaixa = new QMenu(&rel_);
  MenuFaixa->setObjectName(QStringLiteral("PopupMenu1"));
  const struct {
    const char* legenda;
    int dx, dy;
    bool linha;
  } direcoes[] = {{"Mover para baixo", 0, 1, true},
                  {"Mover para cima", 0, -1, true},
                  {"Mover para esquerda", -1, 0, false},
                  {"Mover para direita", 1, 0, false}};
  for (const auto& d : direcoes) {
    QMenu* sub = MenuFaixa->addMenu(QString::fromUtf8(d.legenda));
    for (int passo : {1, 5, 10, 50, 100})
      sub->addAction(QString::number(passo), this, [this, d, passo] { MoverObjetos(d.dx * passo, d.dy * passo); });
    if (d.linha)
      sub->addAction(QStringLiteral("Linha"), this,
                     [this, d] { MoverObjetos(d.dx * kLinhaTextoProjeto, d.dy * kLinhaTextoProjeto); });
  }
}

void ProjetistaLayout::Abrir() {
  Organizar();
  for (TFaixa* f : rel_.Faixas()) {
    f->installEventFilter(this);
    for (QWidget* o : f->Objetos()) Adotar(o);
  }
  rel_.AreaProjeto()->show();
  PainelProjeto->show();
  Superficie->show();
}

void ProjetistaLayout::Adotar(QWidget* objeto) { objeto->installEventFilter(this); }

void ProjetistaLayout::Organizar() {
  QWidget* area = rel_.AreaProjeto();
  int y = 0, largura = 0;
  for (TFaixa* f : rel_.Faixas()) {
    auto* legenda = area->findChild<QLabel*>(NomeLegendaProjeto(f), Qt::FindDirectChildrenOnly);
    if (!legenda) {
      legenda = new QLabel(f->Caption, area);
      legenda->setObjectName(NomeLegendaProjeto(f));
    }
    auto* divisor = area->findChild<DivisorFaixa*>(NomeDivisorProjeto(f), Qt::FindDirectChildrenOnly);
    if (!divisor) divisor = new DivisorFaixa(*this, f, area);
    legenda->setGeometry(0, y, f->Largura(), kAlturaLegendaProjeto);
    y += kAlturaLegendaProjeto;
    f->move(0, y);
    y += f->Altura();
    divisor->setGeometry(0, y, f->Largura(), kAlturaDivisorProjeto);
    y += kAlturaDivisorProjeto;
    largura = std::max(largura, f->Largura());
    for (QWidget* w : {static_cast<QWidget*>(legenda), static_cast<QWidget*>(f), static_cast<QWidget*>(divisor)})
      w->show();
  }
  area->resize(std::max(largura, area->width()), std::max(y, 10));
}

void ProjetistaLayout::RedimensionarFaixa(TFaixa* faixa, int altura) {
  altura = std::max(altura, kMinimoFaixaProjeto);
  if (ModoTexto())
    while (altura % kLinhaTextoProjeto != 0) ++altura;
  faixa->SetAltura(altura);
  Organizar();
}

bool ProjetistaLayout::ModoTexto() const {
  const ConfiguracaoRel c = LerConfiguracaoRel(rel_.Layout());
  return c.Matricial || c.Arquivo;
}

// ------------------------------------------------------------------ mouse

bool ProjetistaLayout::eventFilter(QObject* objeto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(objeto);
  auto* faixa = qobject_cast<TFaixa*>(objeto);
  const QEvent::Type t = evento->type();
  if (!w || (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease &&
             t != QEvent::MouseButtonDblClick))
    return QObject::eventFilter(objeto, evento);
  auto* m = static_cast<QMouseEvent*>(evento);
  const QPoint global = m->globalPosition().toPoint();
  if (faixa) {
    if (t == QEvent::MouseButtonPress) PressionarFaixa(faixa, m->position().toPoint(), global, m->button() == Qt::RightButton);
    return t == QEvent::MouseButtonPress;
  }
  switch (t) {
    case QEvent::MouseButtonPress:
      if (m->button() == Qt::LeftButton) Pressionar(w, global);
      break;
    case QEvent::MouseMove:
      if (arrastando_ && w == selecionado_) Arrastar(global, m->modifiers() & Qt::ShiftModifier);
      break;
    case QEvent::MouseButtonRelease: arrastando_ = false; break;
    default: DuploClique(w); break;
  }
  return true;
}

void ProjetistaLayout::Pressionar(QWidget* objeto, QPoint global) {
  inicioCursor_ = global;
  inicioObjeto_ = objeto->pos();
  arrastando_ = true;
  Selecionar(objeto);
}

void ProjetistaLayout::Selecionar(QWidget* objeto) {
  selecionado_ = objeto;
  if (auto* l = qobject_cast<tLabelSof*>(objeto)) eComando->setText(l->Comando());
  else if (auto* c = qobject_cast<TCodigoBarrasSof*>(objeto)) eComando->setText(c->Data);
  else eComando->clear();
  propriedades_->MostrarPainelDe(objeto);
}

// The cursor is raised pixel by pixel until the object stands on the grid:
// text lines (18) and character columns in a text layout, steps of 18 (1
// with Shift) from where the drag started in a graphic one.
void ProjetistaLayout::Arrastar(QPoint cursor, bool shift) {
  QWidget* o = selecionado_;
  auto* faixa = qobject_cast<TFaixa*>(o->parentWidget());
  if (!faixa) return;
  if (ModoTexto()) {
    const auto* l = qobject_cast<tLabelSof*>(o);
    const int coluna = l ? std::max(1, QFontMetrics(l->font()).horizontalAdvance(QLatin1Char('M'))) : kLinhaTextoProjeto;
    while ((inicioObjeto_.y() + cursor.y() - inicioCursor_.y()) % kLinhaTextoProjeto != 0) cursor.ry()++;
    while ((inicioObjeto_.x() + cursor.x() - inicioCursor_.x()) % coluna != 0) cursor.rx()++;
  } else {
    const int passo = shift ? 1 : kLinhaTextoProjeto;
    while ((cursor.y() - inicioCursor_.y()) % passo != 0) cursor.ry()++;
    while ((cursor.x() - inicioCursor_.x()) % passo != 0) cursor.rx()++;
  }
  int topo = inicioObjeto_.y() + cursor.y() - inicioCursor_.y();
  int esquerda = inicioObjeto_.x() + cursor.x() - inicioCursor_.x();
  if (esquerda < 0) esquerda = 0;
  if (esquerda + 15 >= faixa->Largura()) esquerda = faixa->Largura() - 15;
  o->move(esquerda, topo);
  TrocarDeFaixa(topo);
  if (o->parentWidget() != faixa) {
    // A new band: the drag goes on from here.
    inicioCursor_ = cursor;
    inicioObjeto_ = o->pos();
  }
  propriedades_->MostrarPainelDe(o);
}

void ProjetistaLayout::TrocarDeFaixa(int& topo) {
  QWidget* o = selecionado_;
  auto* faixa = qobject_cast<TFaixa*>(o->parentWidget());
  const std::vector<TFaixa*> faixas = rel_.Faixas();
  const auto i = std::find(faixas.begin(), faixas.end(), faixa) - faixas.begin();
  TFaixa* destino = nullptr;
  if (topo > faixa->Altura()) {
    if (i + 1 < static_cast<long>(faixas.size())) {
      destino = faixas[i + 1];
      topo = 0;
    } else {
      topo = faixa->Altura() - 5;
    }
  } else if (topo < 0) {
    if (i > 0) {
      destino = faixas[i - 1];
      topo = destino->Altura() - 20;
    } else {
      topo = 0;
    }
  }
  if (destino) {
    o->setParent(destino);
    o->show();
  }
  o->move(o->x(), topo);
}

void ProjetistaLayout::PressionarFaixa(TFaixa* faixa, QPoint local, QPoint global, bool direito) {
  faixaClicada_ = faixa;
  pontoClicado_ = local;
  if (direito) {
    MenuFaixa->popup(global);
    return;
  }
  if (!inserindo_) return;
  inserindo_ = false;
  CriarObjeto(pendente_, faixa, local);
}

void ProjetistaLayout::MoverObjetos(int dx, int dy) {
  if (!faixaClicada_) return;
  for (QWidget* o : faixaClicada_->Objetos()) {
    const bool alcancado = dy != 0 ? o->y() >= pontoClicado_.y() : o->x() >= pontoClicado_.x();
    if (alcancado) o->move(o->x() + dx, o->y() + dy);
  }
}

void ProjetistaLayout::ComandoEditado(const QString& texto) {
  if (auto* l = qobject_cast<tLabelSof*>(selecionado_.data())) l->SetComando(texto);
  else if (auto* c = qobject_cast<TCodigoBarrasSof*>(selecionado_.data()); c && CodigoBarrasValidoProjeto(texto))
    c->SetData(texto);
}

// ------------------------------------------------------------------ engine

ProjetistaLayout* tRelSof1::Projetista() {
  if (!projetista_) projetista_ = new ProjetistaLayout(*this);
  return projetista_;
}

void tRelSof1::AbrirProjeto() { Projetista()->Abrir(); }
