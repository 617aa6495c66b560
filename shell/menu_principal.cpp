#include "shell/menu_principal.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStringList>

#include "foundation/geral/menu_tabelas.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/formato_ini.h"
#include "foundation/ui/menu.h"
#include "shell/etapas_inicio.h"
#include "shell/menu_principal_acoes.h"
#include "shell/menu_principal_itens.h"

namespace {
const char* const PropItem = "ItemMenu";         // index of the row in the table
const char* const PropSemForm = "OcultoSemForm"; // hidden by the filter, not by anyone else

const ItemMenuPrincipal* ItemDe(const QObject* componente) {
  const QVariant v = componente->property(PropItem);
  if (!v.isValid()) return nullptr;
  const auto itens = ItensMenuPrincipal();
  const int i = v.toInt();
  return i >= 0 && i < static_cast<int>(itens.size()) ? &itens[i] : nullptr;
}


class Construtor {
public:
  Construtor(QMainWindow& janela, QMenuBar& barra) : janela_(janela), barra_(barra) {}

  void Adicionar(int indice, const ItemMenuPrincipal& item) {
    const QStringList niveis = QString::fromUtf8(item.caminho).split(QLatin1Char('|'));
    QWidget* pai = &barra_;
    QString caminho;
    for (int n = 0; n + 1 < niveis.size(); ++n) {
      caminho += (n ? QStringLiteral("|") : QString()) + niveis[n];
      pai = Submenu(pai, caminho, niveis[n], QString());
    }
    caminho += (niveis.size() > 1 ? QStringLiteral("|") : QString()) + niveis.last();
    QObject* componente;
    if (item.como == Abertura::Separador) {
      componente = CriarSeparador(pai);
      if (*item.nome) componente->setObjectName(Usar(QString::fromUtf8(item.nome)));
    } else if (item.como == Abertura::Submenu) {
      componente = Submenu(pai, caminho, niveis.last(), NomeDoItem(item, niveis.last()));
    } else {
      QAction* acao = CriarItem(pai, NomeDoItem(item, niveis.last()), niveis.last());
      if (*item.atalho) acao->setShortcut(QKeySequence(QString::fromUtf8(item.atalho)));
      QMainWindow* janela = &janela_;
      AoClicar(acao, [&item, acao, janela] { ExecutarItemMenu(item, *acao, *janela); });
      componente = acao;
    }
    componente->setProperty(PropItem, indice);
    if (item.como != Abertura::Separador) componentes_.insert(caminho, componente);
    QAction* acao = AcaoDoItem(componente);
    if (item.marcas & Oculto) acao->setVisible(false);
    if (item.marcas & Desabilitado) acao->setEnabled(false);
  }

  void AplicarDicas() {
    for (const auto& d : DicasMenuPrincipal())
      if (QObject* c = componentes_.value(QString::fromUtf8(d.caminho))) DefinirDica(c, QString::fromUtf8(d.dica));
  }

private:
  // The submenu at that caption path, created on first use.
  QMenu* Submenu(QWidget* pai, const QString& caminho, const QString& legenda, const QString& nome) {
    if (QMenu* m = submenus_.value(caminho)) {
      // A row naming a submenu that an earlier row's path already made.
      if (!nome.isEmpty()) m->setObjectName(Usar(nome));
      return m;
    }
    QMenu* m = CriarSubmenu(pai, nome.isEmpty() ? NomeDaLegenda(legenda) : nome, legenda);
    QObject::connect(m, &QMenu::aboutToShow, &barra_, [barra = &barra_] { FiltrarItensSemFormulario(*barra); });
    submenus_.insert(caminho, m);
    componentes_.insert(caminho, m);
    return m;
  }

  // The caption's plain letters and digits and the first free number, as
  // a component named after its caption.
  QString NomeDaLegenda(const QString& legenda) {
    QString base;
    for (const QChar c : legenda.normalized(QString::NormalizationForm_D))
      if (c.isLetterOrNumber() && c.unicode() < 128) base += c;
    int n = 1;
    while (usados_.contains(base + QString::number(n))) ++n;
    return Usar(base + QString::number(n));
  }
  QString Usar(const QString& nome) {
    usados_.insert(nome);
    return nome;
  }
  QString NomeDoItem(const ItemMenuPrincipal& item, const QString& legenda) {
    return *item.nome ? Usar(QString::fromUtf8(item.nome)) : NomeDaLegenda(legenda);
  }

  QMainWindow& janela_;
  QMenuBar& barra_;
  QHash<QString, QMenu*> submenus_;
  QHash<QString, QObject*> componentes_;
  QSet<QString> usados_;
};

bool TemEntradaVisivel(const QMenu& menu) {
  for (QAction* a : menu.actions())
    if (!a->isSeparator() && a->isVisible()) return true;
  return false;
}

// Visible unless the filter hid it; the filter's own mark is undone when
// what hid it is gone.
void Decidir(QObject& componente, bool disponivel) {
  QAction* acao = AcaoDoItem(&componente);
  if (!acao) return;
  const bool marcado = componente.property(PropSemForm).toBool();
  if (!disponivel && acao->isVisible()) {
    acao->setVisible(false);
    componente.setProperty(PropSemForm, true);
  } else if (disponivel && marcado) {
    acao->setVisible(true);
    componente.setProperty(PropSemForm, false);
  }
}

// Depth first, so a submenu is judged after its entries.
void Filtrar(QWidget& menu) {
  for (QAction* entrada : EntradasDoMenu(&menu)) {
    if (QMenu* sub = entrada->menu()) {
      Filtrar(*sub);
      const ItemMenuPrincipal* item = ItemDe(sub);
      const bool proprio = !item || ItemDisponivel(*item);
      Decidir(*sub, proprio && TemEntradaVisivel(*sub));
    } else if (const ItemMenuPrincipal* item = ItemDe(entrada)) {
      Decidir(*entrada, ItemDisponivel(*item));
    }
  }
}

void AplicarLista(QWidget& menu, const QString& caminhoPai, const QSet<QString>& lista) {
  for (QAction* entrada : EntradasDoMenu(&menu)) {
    if (entrada->isSeparator()) continue;
    const QString caminho =
        (caminhoPai.isEmpty() ? QString() : caminhoPai + QLatin1Char('|')) + SemAcelerador(entrada->text());
    const bool listado = lista.contains(caminho.toLower());
    entrada->setVisible(listado);
    entrada->setEnabled(listado);
    QObject* componente = entrada->menu() ? static_cast<QObject*>(entrada->menu()) : entrada;
    componente->setProperty(PropSemForm, false);
    if (QMenu* sub = entrada->menu()) AplicarLista(*sub, caminho, lista);
  }
}
}  // namespace

QMenuBar* CriarMenuPrincipal(QMainWindow& janela) {
  auto* barra = new QMenuBar(&janela);
  barra->setObjectName(QStringLiteral("MainMenu1"));
  janela.setMenuBar(barra);
  Construtor construtor(janela, *barra);
  const auto itens = ItensMenuPrincipal();
  for (int i = 0; i < static_cast<int>(itens.size()); ++i) construtor.Adicionar(i, itens[i]);
  construtor.AplicarDicas();
  FiltrarItensSemFormulario(*barra);
  return barra;
}

QMenuBar* BarraMenuPrincipal(QMainWindow& janela) {
  return janela.findChild<QMenuBar*>(QStringLiteral("MainMenu1"), Qt::FindDirectChildrenOnly);
}

QAction* AcaoDaLinha(QMainWindow& janela, const ItemMenuPrincipal& item) {
  const int indice = static_cast<int>(&item - ItensMenuPrincipal().data());
  for (QAction* a : janela.findChildren<QAction*>()) {
    const QVariant v = a->property(PropItem);
    if (v.isValid() && v.toInt() == indice) return a;
  }
  return nullptr;
}

void FiltrarItensSemFormulario(QMenuBar& menu) { Filtrar(menu); }

void DefinirItemVisivel(QObject& componente, bool visivel) {
  if (QAction* acao = AcaoDoItem(&componente)) acao->setVisible(visivel);
  componente.setProperty(PropSemForm, false);
}

void OcultarMenus(QMenuBar& menu) {
  // A file of the installation, written as the INI files are (Windows-1252
  // without a byte-order mark).
  QByteArray bytes;
  if (LerArquivoIni(ResolverCaminho(QStringLiteral("\\ini\\Vcl.Menus.ini")), bytes) == LeituraIni::Lido) {
    QSet<QString> lista;
    for (const QString& linha : DecodificarIni(bytes).linhas) lista.insert(linha.toLower());
    AplicarLista(menu, QString(), lista);
  }
  // Also without the file: the module table shown before may have shown an
  // item whose form does not exist.
  FiltrarItensSemFormulario(menu);
}

void InstalarEtapasMenuPrincipal() {
  auto& etapas = EtapasInicioAtuais();
  Encadear(etapas.MenuTabelas, [](QMainWindow& janela) {
    if (QMenuBar* barra = BarraMenuPrincipal(janela)) CriarMenuTabelas(*barra, janela);
  });
  Encadear(etapas.OcultarMenus, [](QMainWindow& janela) {
    if (QMenuBar* barra = BarraMenuPrincipal(janela)) OcultarMenus(*barra);
  });
}
