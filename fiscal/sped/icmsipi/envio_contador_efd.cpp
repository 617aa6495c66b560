#include "fiscal/sped/icmsipi/envio_contador_efd.h"

#include <QLineEdit>
#include <QTabWidget>
#include <memory>

#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"

namespace {
const char kFormularioEmail[] = "TformEnvEmailNFE";

void TextoEmail(TForm& f, const char* nome, const QString& valor) {
  if (auto* e = f.findChild<QLineEdit*>(QLatin1String(nome))) e->setText(valor);
}

// The accountant's address as the e-mail form keeps it for the user.
QString EmailContador() {
  const TIni config(QStringLiteral("\\ini\\config.ini"));
  return config.ReadString(QStringLiteral("formEnvEmailNFE.") + Pg.gCodUsuario, QStringLiteral("eEmaCon")).trimmed();
}
}  // namespace

bool EnvioContadorDisponivel() { return FormularioRegistrado(QLatin1String(kFormularioEmail)); }

void EnviarAoContador(const QString& arquivo, bool soAnexo) {
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(kFormularioEmail)));
  if (!f) return;
  TextoEmail(*f, "eNotFisNum", QString());
  TextoEmail(*f, "eMesAno", QString());
  TextoEmail(*f, "ediAnexo", arquivo);
  auto* paginas = f->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
  auto* anexos = f->findChild<QWidget*>(QStringLiteral("tsEnvAne"));
  if (paginas && anexos) paginas->setCurrentWidget(anexos);
  if (paginas && soAnexo)
    for (const char* nome : {"tsEnvSim", "tsEnvCon"})
      if (auto* pagina = f->findChild<QWidget*>(QLatin1String(nome))) paginas->setTabVisible(paginas->indexOf(pagina), false);
  if (f->metaObject()->indexOfMethod("PageControl1Change()") >= 0)
    QMetaObject::invokeMethod(f.get(), "PageControl1Change");
  // After the page's own handler, which puts the support address there.
  TextoEmail(*f, "eMail", EmailContador());
  f->ShowModal();
}
