// A report plug-in library for the tests of the plug-in menu.  It tells the
// test what happened to it through dynamic properties of the application
// object, which the program and the library share:
//   "PluginTesteCarregadas"  the files of every copy that was loaded
//   "PluginTesteRelatorios"  calls of Relatorios
//   "PluginTesteAplicacao"   the report got the program's application object
//   "PluginTesteSetOld"      calls of SetOldApplication
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <dlfcn.h>

namespace {
void (*avisarFechou)() = nullptr;

void Contar(const char* nome) { qApp->setProperty(nome, qApp->property(nome).toInt() + 1); }

class FormularioVendas : public QWidget {
public:
  FormularioVendas() {
    setObjectName(QStringLiteral("fRelVendas"));
    setWindowTitle(QStringLiteral("Vendas do Mês"));
  }

protected:
  void closeEvent(QCloseEvent* e) override {
    if (avisarFechou) avisarFechou();
    QWidget::closeEvent(e);
  }
};

// Each copy of the file records itself when it is loaded.
[[maybe_unused]] const bool registrada = [] {
  Dl_info info{};
  if (qApp && dladdr(&avisarFechou, &info) && info.dli_fname) {
    QStringList carregadas = qApp->property("PluginTesteCarregadas").toStringList();
    carregadas << QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
    qApp->setProperty("PluginTesteCarregadas", carregadas);
  }
  return true;
}();
}  // namespace

extern "C" {
__attribute__((visibility("default"))) const char16_t* Relatorios() {
  Contar("PluginTesteRelatorios");
  return u"RelVendas=Vendas do Mês\r\n\r\nRelLinha=-\nsem igual\nRelEstoque=Estoque Mínimo\r\n";
}

__attribute__((visibility("default"))) QWidget* RelVendas(QApplication* app, void (*fechou)()) {
  qApp->setProperty("PluginTesteAplicacao", app == qApp);
  avisarFechou = fechou;
  return new FormularioVendas;
}

__attribute__((visibility("default"))) void SetOldApplication() { Contar("PluginTesteSetOld"); }
}
