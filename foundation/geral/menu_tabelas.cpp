#include "foundation/geral/menu_tabelas.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "foundation/geral/abrir_tabela_generica.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/menu.h"

namespace {
struct DestinoMenu {
  QMenu* menu = nullptr;
  int posicao = -1;   // -1: append
};

bool LerIndice(const QString& item, int& indice) {
  bool ok = false;
  indice = item.trimmed().toInt(&ok);
  return ok;
}

// The sub-menu shown by entry i of a bar or menu; nullptr when there is none.
QMenu* SubmenuNaPosicao(const QObject* menu, int i) {
  const QList<QAction*> entradas = EntradasDoMenu(menu);
  if (i < 0 || i >= entradas.size()) return nullptr;
  return entradas[i]->menu();
}

// Where the entry of a path goes; menu null when the path leads nowhere.
DestinoMenu LocalizarDestino(QMenuBar& barra, QWidget& janela, const QString& caminho) {
  // One "," appended, as the path is read: "3" -> "3," gives a last item
  // that is empty, so a path of one item appends.
  QStringList itens = (caminho + u',').split(u',');
  itens.removeLast();
  DestinoMenu d;
  int indice = 0;
  const bool porIndice = LerIndice(itens.first(), indice);
  d.menu = porIndice ? SubmenuNaPosicao(&barra, indice)
                     : janela.findChild<QMenu*>(itens.first().trimmed());
  if (itens.size() == 1) return d;
  for (int i = 1; d.menu && i < itens.size() - 1; ++i)
    d.menu = LerIndice(itens[i], indice) ? SubmenuNaPosicao(d.menu, indice) : nullptr;
  int posicao = 0;
  if (porIndice && LerIndice(itens.last(), posicao) && d.menu && posicao >= 0 &&
      posicao < EntradasDoMenu(d.menu).size())
    d.posicao = posicao;
  return d;
}
}  // namespace

std::vector<TabelaDoMenu> TabelasDoMenu() {
  std::vector<TabelaDoMenu> tabelas;
  TIni ini(QStringLiteral("\\ini\\tabelas.ini"));
  for (const QString& linha : ini.ReadSection(QStringLiteral("tabelas"), true)) {
    const int igual = linha.indexOf(u'=');
    if (igual <= 0) continue;
    const QString valor = linha.mid(igual + 1);
    const int barra = valor.indexOf(u'|');
    if (barra < 0) continue;
    tabelas.push_back({linha.left(igual), valor.left(barra), valor.mid(barra + 1)});
  }
  return tabelas;
}

void CriarMenuTabelas(QMenuBar& menu, QWidget& janelaPrincipal) {
  for (const TabelaDoMenu& t : TabelasDoMenu()) {
    const DestinoMenu d = LocalizarDestino(menu, janelaPrincipal, t.caminho);
    if (!d.menu) continue;
    QAction* item = CriarItem(d.menu, QStringLiteral("mi") + t.tabela, t.legenda, d.posicao);
    QPointer<QAction> ref(item);
    AoClicar(item, [ref] {
      if (ref) AbrirTabelaGenerica(ref);
    });
  }
}
