#include "foundation/geral/novo_recurso.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "foundation/geral/formulario_cadastro.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "ui_novo_recurso.h"

namespace {
// The standard notice: the feature's text, where to read more, thanks, OK.
std::unique_ptr<QWidget> PainelPadrao(const QString& texto) {
  auto painel = std::make_unique<QFrame>();
  Ui::AvisoNovoRecurso ui;
  ui.setupUi(painel.get());
  ui.qt_texto->setPlainText(texto);
  // The notice's letters have a size in pixels, which a form description
  // cannot give.
  QFont letra(QStringLiteral("MS Sans Serif"));
  letra.setPixelSize(16);
  for (QPlainTextEdit* m : {ui.qt_texto, ui.qt_ajuda, ui.qt_agradecimento}) m->setFont(letra);
  QObject::connect(ui.bOk, &QPushButton::clicked, ui.bOk, [ok = ui.bOk] {
    if (TForm* dialogo = FormularioDe(ok)) dialogo->SetModalResult(mrOk);
  });
  return painel;
}
}  // namespace

void AvisarNovoRecurso(TForm& form, const QString& texto, const QString& chaveRecurso, QWidget* painel) {
  const QString secao = form.Name() + u'.' + chaveRecurso + u'.' + Pg.gCodUsuario;
  const QString chave = QStringLiteral("NovoRecurso");
  const int vezes = ConverterInteiro(LerValorIni(kArquivoConfig, secao, chave, QStringLiteral("0"))) + 1;
  GravarValorIni(kArquivoConfig, secao, chave, QString::number(vezes));
  if (vezes >= 5) return;
  std::unique_ptr<QWidget> proprio;
  if (!painel) {
    proprio = PainelPadrao(texto);
    painel = proprio.get();
  }
  QWidget* pai = painel->parentWidget();
  TForm* dialogo = AbrirPainelDialogo(&form, painel, QStringLiteral(" Novo Recurso"));
  // The notice opens on its "OK", as every other box does on its button.
  if (proprio)
    if (auto* ok = painel->findChild<QPushButton*>(QStringLiteral("bOk"))) {
      ok->setDefault(true);
      ok->setFocus();
    }
  dialogo->ShowModal();
  FecharPainelDialogo(dialogo, pai, painel);
}
