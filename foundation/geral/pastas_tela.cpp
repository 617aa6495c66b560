#include "foundation/geral/pastas_tela.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/componente.h"
#include "foundation/geral/edicao_layout.h"
#include "foundation/geral/telas.h"
#include "foundation/geral/telas_partes.h"
#include "foundation/ui/form.h"

namespace {
// The tab number a command entry stands for: its caption up to the first
// blank, without its first "&"; "99" is the last sheet.
int NumeroDaPasta(const QAction& entrada, const QTabWidget& paginas) {
  QString numero = entrada.text().section(QLatin1Char(' '), 0, 0);
  numero.remove(numero.indexOf(QLatin1Char('&')), numero.contains(QLatin1Char('&')) ? 1 : 0);
  if (numero == QLatin1String("99")) return paginas.count();
  return numero.toInt();
}

QList<QTabWidget*> PaginasComTag2(TForm& form) {
  QList<QTabWidget*> r;
  for (QTabWidget* p : form.findChildren<QTabWidget*>())
    if (Tag(p) == 2) r << p;
  return r;
}

void ExibirPasta(TForm& form, const QAction& entrada) {
  for (QTabWidget* p : PaginasComTag2(form)) p->setCurrentIndex(NumeroDaPasta(entrada, *p) - 1);
}

void MoverParaPasta(TForm& form, const QAction& entrada) {
  QWidget* controle = ControleArrastado();
  if (!controle) return;
  for (QTabWidget* p : PaginasComTag2(form)) {
    QWidget* folha = p->widget(NumeroDaPasta(entrada, *p) - 1);
    if (!folha) continue;
    auto* caixa = folha->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    QWidget* destino = caixa ? static_cast<QWidget*>(caixa) : folha;
    MudarPai(*controle, *destino);
    if (QWidget* rotulo = RotuloArrastado()) MudarPai(*rotulo, *destino);
  }
}

void Deslocar(const QAction& entrada) {
  QWidget* controle = ControleArrastado();
  if (!controle || !controle->parentWidget()) return;
  const int passo = Tag(&entrada);
  const int topo = controle->y();
  for (QWidget* w : controle->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->y() >= topo) w->move(w->x(), w->y() + passo);
}

QWidget* NovaFolha(QTabWidget& paginas, const QString& chave, const QString& legenda) {
  auto* folha = new QWidget;
  folha->setObjectName(QStringLiteral("pgDad") + chave);
  auto* layout = new QVBoxLayout(folha);
  layout->setContentsMargins(0, 0, 0, 0);
  paginas.addTab(folha, legenda);
  return folha;
}

void ColocarCaixa(QWidget& folha, QScrollArea* caixa, const QString& chave) {
  if (!caixa) {
    caixa = new QScrollArea;
    caixa->setObjectName(QStringLiteral("sb") + chave);
    caixa->setFrameShape(QFrame::NoFrame);
  }
  AreaFilhos(caixa);
  folha.layout()->addWidget(caixa);
}

void EntradasDeslocamento(QMenu& popup, const QString& nome, const QString& legenda, int sinal) {
  auto* sub = popup.addMenu(legenda);
  sub->setObjectName(nome);
  for (int passo : {1, 25, 32}) {
    QAction* a = sub->addAction(QString::number(passo));
    a->setObjectName(nome + QString::number(passo));
    SetTag(a, sinal * passo);
    QObject::connect(a, &QAction::triggered, a, [a] { Deslocar(*a); });
  }
}
}  // namespace

void CriarPastasTela(TForm& form, QTabWidget& pagina, QScrollArea* caixa, QMenu* popup, QMenu* exibir) {
  QStringList chaves = ChavesSecaoTela(form.objectName(), QStringLiteral(".Pastas"));
  if (!chaves.isEmpty()) chaves << QStringLiteral("99");
  int lugar = 1;
  for (int i = 0; i < chaves.size(); ++i) {
    const QString& chave = chaves[i];
    const QString legenda = chave == QLatin1String("99")
                                ? QStringLiteral("99 Novos Campos")
                                : chave + QLatin1Char(' ') + LerValorTela(form.objectName(), QStringLiteral(".Pastas"), chave);
    QWidget* folha = NovaFolha(pagina, chave, legenda);
    ColocarCaixa(*folha, i == 0 ? caixa : nullptr, chave);
    if (exibir) {
      if (i == 0) exibir->insertSeparator(exibir->actions().value(1));
      auto* mi = new QAction(legenda, exibir);
      mi->setObjectName(QStringLiteral("mi") + chave);
      mi->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
      exibir->insertAction(exibir->actions().value(++lugar), mi);
      QObject::connect(mi, &QAction::triggered, mi, [&form, mi] { ExibirPasta(form, *mi); });
    }
    if (popup) {
      QAction* pm = popup->addAction(legenda);
      pm->setObjectName(QStringLiteral("pm") + chave);
      QObject::connect(pm, &QAction::triggered, pm, [&form, pm] { MoverParaPasta(form, *pm); });
    }
  }
  if (!popup) return;
  EntradasDeslocamento(*popup, QStringLiteral("pmSobe"), QStringLiteral("Sobe"), -1);
  EntradasDeslocamento(*popup, QStringLiteral("pmDesce"), QStringLiteral("Desce"), 1);
}
