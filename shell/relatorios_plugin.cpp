#include "shell/relatorios_plugin.h"

#include <QAction>
#include <QApplication>
#include <QLibrary>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <memory>

#include "foundation/geral/bibliotecas_relatorio.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "shell/etapas_inicio.h"
#include "shell/menu_principal.h"

namespace {
const QString ArquivoConfig = QStringLiteral("\\ini\\config.ini");
const QString SecaoPlugins = QStringLiteral("PluginsRelatorio");

using FuncaoRelatorios = const char16_t* (*)();
using FuncaoRelatorio = QWidget* (*)(QApplication*, void (*)());
using FuncaoLimpeza = void (*)();

// What the main window remembers of the open report.
class EstadoRelatorioPlugin : public QObject {
public:
  explicit EstadoRelatorioPlugin(QMainWindow& janela) : QObject(&janela) {
    setObjectName(QStringLiteral("RelatoriosPlugin"));
  }
  // Destroying a QLibrary leaves its library loaded: a form of it may
  // still be open.
  std::unique_ptr<QLibrary> biblioteca;
  QPointer<QWidget> formulario;
  FuncaoLimpeza SetOldApplication = nullptr;
};

EstadoRelatorioPlugin* EstadoDe(QMainWindow& janela) {
  return dynamic_cast<EstadoRelatorioPlugin*>(
      janela.findChild<QObject*>(QStringLiteral("RelatoriosPlugin"), Qt::FindDirectChildrenOnly));
}

EstadoRelatorioPlugin& EstadoCriado(QMainWindow& janela) {
  if (EstadoRelatorioPlugin* e = EstadoDe(janela)) return *e;
  return *new EstadoRelatorioPlugin(janela);
}

// The state whose report was opened last: the forget-procedure handed to
// the libraries has no argument to tell it.
QPointer<EstadoRelatorioPlugin>& Lembrado() {
  static QPointer<EstadoRelatorioPlugin> estado;
  return estado;
}

void EsquecerFormulario() {
  if (EstadoRelatorioPlugin* e = Lembrado()) e->formulario = nullptr;
}

QMenu* MenuDoItem(QMainWindow& janela, const QString& nomeItem) {
  QMenuBar* barra = BarraMenuPrincipal(janela);
  if (!barra || nomeItem.isEmpty()) return nullptr;
  return qobject_cast<QMenu*>(barra->findChild<QObject*>(nomeItem));
}

QStringList LinhasDosRelatorios(QLibrary& lib) {
  auto relatorios = reinterpret_cast<FuncaoRelatorios>(lib.resolve("Relatorios"));
  const char16_t* texto = relatorios ? relatorios() : nullptr;
  if (!texto) return {};
  static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
  return QString::fromUtf16(texto).split(quebra, Qt::SkipEmptyParts);
}

void AdicionarItem(QMainWindow& janela, QMenu& menu, const QString& linha, const QString& biblioteca) {
  const qsizetype igual = linha.indexOf(u'=');
  if (igual <= 0) return;   // no function to call
  const QString legenda = linha.mid(igual + 1);
  QAction* item = CriarItem(&menu, u'm' + linha.left(igual) + u'_' + biblioteca, legenda);
  if (legenda == QLatin1String("-")) {
    item->setSeparator(true);
    return;
  }
  QMainWindow* j = &janela;
  AoClicar(item, [j, item] { MenuRelatorioClick(*j, *item); });
}

void Mostrar(QWidget& formulario) {
  if (auto* f = qobject_cast<TForm*>(&formulario)) {
    f->Show();
  } else if (QMdiArea* area = AreaMdi()) {
    QMdiSubWindow* sub = area->addSubWindow(&formulario);
    formulario.show();
    sub->show();
    area->setActiveSubWindow(sub);
  } else {
    formulario.show();
  }
}

// Frees the form now, with its sub-window: its code lives in the library,
// which is about to go.
void Liberar(QPointer<QWidget> formulario) {
  QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(formulario->parentWidget());
  if (sub) sub->close();
  else formulario->close();
  if (sub) delete sub.data();
  if (formulario) delete formulario.data();
}

void CarregarConfiguradas(QMainWindow& janela) {
  TPerfil ini(ArquivoConfig);
  for (const QString& biblioteca : ini.ReadSection(SecaoPlugins))
    CarregarDll(janela, biblioteca, ini.ReadString(SecaoPlugins, biblioteca));
}
}  // namespace

void CarregarDll(QMainWindow& janela, const QString& biblioteca, const QString& nomeItem) {
  QMenu* menu = MenuDoItem(janela, nomeItem);
  if (!menu || !BibliotecaRelatorioPermitida(biblioteca)) return;
  std::unique_ptr<QLibrary> lib = CarregarBibliotecaRelatorio(biblioteca);
  if (!lib) return;
  const QStringList linhas = LinhasDosRelatorios(*lib);
  lib->unload();
  for (const QString& linha : linhas) AdicionarItem(janela, *menu, linha, biblioteca);
}

void MenuRelatorioClick(QMainWindow& janela, const QAction& item) {
  const std::optional<ItemRelatorioPlugin> lido = LerItemRelatorioPlugin(item.objectName());
  if (!lido) return;
  const QString biblioteca = lido->biblioteca;
  const QString funcao = lido->funcao;
  if (!BibliotecaRelatorioPermitida(biblioteca)) return;
  if (!VerificarAcesso(funcao.mid(3))) return;
  std::unique_ptr<QLibrary> lib = CarregarBibliotecaRelatorio(biblioteca);
  if (!lib) {
    ExibirMensagem(QStringLiteral("Erro ao Abrir Relatório"),
                   QStringLiteral("Arquivo ") + biblioteca + QStringLiteral(".dll não pôde ser acessado"), 1, 1);
    return;
  }
  auto abrir = reinterpret_cast<FuncaoRelatorio>(lib->resolve(funcao.toUtf8().constData()));
  if (!abrir) {
    lib->unload();   // nothing of it is in use
    return;
  }
  QWidget* formulario = abrir(qobject_cast<QApplication*>(QCoreApplication::instance()), &EsquecerFormulario);
  EstadoRelatorioPlugin& estado = EstadoCriado(janela);
  estado.SetOldApplication = reinterpret_cast<FuncaoLimpeza>(lib->resolve("SetOldApplication"));
  estado.biblioteca = std::move(lib);
  estado.formulario = formulario;
  Lembrado() = &estado;
  if (formulario) Mostrar(*formulario);
}

bool RelatorioPluginAberto(QMainWindow& janela) {
  EstadoRelatorioPlugin* e = EstadoDe(janela);
  return e && e->formulario;
}

bool FecharRelatorioPlugin(QMainWindow& janela) {
  EstadoRelatorioPlugin* e = EstadoDe(janela);
  if (!e || !e->formulario) return false;
  // Taken first: closing the form makes the library forget it.
  QPointer<QWidget> formulario = e->formulario;
  std::unique_ptr<QLibrary> lib = std::move(e->biblioteca);
  const FuncaoLimpeza limpeza = e->SetOldApplication;
  e->formulario = nullptr;
  e->SetOldApplication = nullptr;
  Liberar(formulario);
  if (lib) {
    if (limpeza) limpeza();
    lib->unload();
  }
  return true;
}

void InstalarEtapasRelatoriosPlugin() { Encadear(EtapasInicioAtuais().OcultarMenus, CarregarConfiguradas); }
