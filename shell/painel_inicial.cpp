#include "shell/painel_inicial.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>

#include "foundation/ini/caminho.h"
#include "shell/atalhos.h"
#include "shell/etapas_inicio.h"
#include "ui_painel_inicial.h"

namespace {
constexpr int LarguraMenu = 146;
constexpr int AlturaTopo = 65;
constexpr int AlturaBase = 60;

// Panel2 follows the size of the MDI area; its parts follow Panel2.
class Disposicao : public QObject {
public:
  Disposicao(QWidget& area, QWidget& painel) : QObject(&painel), area_(area), painel_(painel) {
    area.installEventFilter(this);
    painel.installEventFilter(this);
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Resize) return false;
    if (o == &area_) painel_.setGeometry(area_.rect());
    else Dispor();
    return false;
  }

private:
  void Dispor() {
    const int h = painel_.height();
    painel_.findChild<QLabel*>(QStringLiteral("iMenCor"))->setGeometry(painel_.rect());
    auto* pMen = painel_.findChild<QWidget*>(QStringLiteral("pMen"));
    pMen->setGeometry(0, 0, LarguraMenu, h);
    pMen->findChild<QLabel*>(QStringLiteral("iMenTop"))->setGeometry(0, 0, LarguraMenu, AlturaTopo);
    pMen->findChild<QLabel*>(QStringLiteral("iMenMei"))
        ->setGeometry(0, AlturaTopo, LarguraMenu, qMax(0, h - AlturaTopo - AlturaBase));
    pMen->findChild<QLabel*>(QStringLiteral("iMenBas"))->setGeometry(0, qMax(0, h - AlturaBase), LarguraMenu, AlturaBase);
  }

  QWidget& area_;
  QWidget& painel_;
};

// The MDI area as a screen reader reaches it: its windows, then the start
// panel that lies behind them (the area's own interface lists its windows
// only, so the panels of the start screen, and the focus that lands in them,
// would be announced to nobody).
class AreaComPainelAcessivel : public QAccessibleWidget {
public:
  explicit AreaComPainelAcessivel(QMdiArea* area) : QAccessibleWidget(area, QAccessible::LayeredPane) {}

  int childCount() const override { return static_cast<int>(Filhos().size()); }
  QAccessibleInterface* child(int indice) const override {
    const QList<QWidget*> filhos = Filhos();
    return indice >= 0 && indice < filhos.size() ? QAccessible::queryAccessibleInterface(filhos.at(indice)) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* filho) const override {
    return filho ? static_cast<int>(Filhos().indexOf(qobject_cast<QWidget*>(filho->object()))) : -1;
  }

private:
  QList<QWidget*> Filhos() const {
    auto* area = static_cast<QMdiArea*>(widget());
    QList<QWidget*> filhos;
    for (QMdiSubWindow* s : area->subWindowList()) filhos << s;
    if (QWidget* painel = area->viewport()->findChild<QWidget*>(QStringLiteral("Panel2"), Qt::FindDirectChildrenOnly);
        painel && !painel->isHidden())
      filhos << painel;
    return filhos;
  }
};

QAccessibleInterface* FabricaAreaComPainel(const QString&, QObject* objeto) {
  auto* area = qobject_cast<QMdiArea*>(objeto);
  if (!area || !area->viewport()->findChild<QWidget*>(QStringLiteral("Panel2"), Qt::FindDirectChildrenOnly))
    return nullptr;
  return new AreaComPainelAcessivel(area);
}

QMdiArea* Area(QMainWindow& janela) { return qobject_cast<QMdiArea*>(janela.centralWidget()); }
}  // namespace

QWidget* PainelInicial(QMainWindow& janela) { return janela.findChild<QWidget*>(QStringLiteral("Panel2")); }

TAtalhos* AtalhosDe(QMainWindow& janela) { return janela.findChild<TAtalhos*>(QString(), Qt::FindDirectChildrenOnly); }

QWidget* CriarPainelInicial(QMainWindow& janela) {
  if (QWidget* existente = PainelInicial(janela)) return existente;
  QMdiArea* area = Area(janela);
  QWidget* pai = area ? area->viewport() : janela.centralWidget();
  auto* painel = new QWidget(pai);
  Ui::TelaInicial ui;
  ui.setupUi(painel);
  painel->setAccessibleName(QStringLiteral("Tela inicial"));
  static const bool fabrica = (QAccessible::installFactory(FabricaAreaComPainel), true);
  (void)fabrica;
  // The pictures let the clicks through to the shortcuts.
  for (QLabel* figura : {ui.iMenCor, ui.iMenTop, ui.iMenMei, ui.iMenBas})
    figura->setAttribute(Qt::WA_TransparentForMouseEvents);
  QWidget* pMen = ui.pMen;
  new Disposicao(*pai, *painel);
  painel->setGeometry(pai->rect());
  painel->lower();   // behind the child windows
  painel->show();
  new TAtalhos(janela, *pMen);
  return painel;
}

void CarregarFigurasMenu(QMainWindow& janela) {
  QWidget* painel = PainelInicial(janela);
  if (!painel) return;
  const QString topo = ResolverCaminho(QStringLiteral("\\menutopo.bmp"));
  const bool proprias = QFileInfo::exists(topo);
  const QPixmap fundo = painel->findChild<QLabel*>(QStringLiteral("iMenCor"))->pixmap();
  const struct {
    const char* nome;
    const char* arquivo;
  } figuras[] = {{"iMenTop", "\\menutopo.bmp"}, {"iMenBas", "\\menubase.bmp"}, {"iMenMei", "\\menumeio.bmp"}};
  for (const auto& f : figuras) {
    auto* rotulo = painel->findChild<QLabel*>(QLatin1String(f.nome));
    rotulo->setPixmap(proprias ? QPixmap(ResolverCaminho(QLatin1String(f.arquivo))) : fundo);
  }
}

void InstalarEtapasPainelInicial() {
  EtapasInicio& e = EtapasInicioAtuais();
  Encadear(e.FigurasMenu, CarregarFigurasMenu);
  const auto desenhar = [](QMainWindow& janela) {
    if (TAtalhos* a = AtalhosDe(janela)) a->CriarAtalhos();
  };
  Encadear(e.TelasIniciais, desenhar);
  Encadear(e.AposLogin, desenhar);
  Encadear(e.AposLogoff, desenhar);
}
