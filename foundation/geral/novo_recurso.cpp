#include "foundation/geral/novo_recurso.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>
#include <utility>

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

// The notice of one feature on one form's activations, forgotten as the
// form is shown again.
class AvisoAoAtivar : public QObject {
public:
  AvisoAoAtivar(TForm& form, QString texto, QString chave)
      : QObject(&form), form_(form), texto_(std::move(texto)), chave_(std::move(chave)) {
    form.installEventFilter(this);
  }

  void Ativado() {
    if (avisado_ || PerguntaPorCima()) return;
    avisado_ = true;
    AvisarNovoRecurso(form_, texto_, chave_);
  }

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == &form_ && evento->type() == QEvent::Show && !evento->spontaneous()) avisado_ = false;
    return false;
  }

private:
  // Another modal window than the form's own is in front: a question waits.
  bool PerguntaPorCima() const {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != form_.window();
  }

  TForm& form_;
  const QString texto_, chave_;
  bool avisado_ = false;
};
}  // namespace

void AvisarNovoRecursoAoAtivar(TForm& form, const QString& texto, const QString& chaveRecurso) {
  auto* aviso = new AvisoAoAtivar(form, texto, chaveRecurso);
  form.OnActivate = [anterior = std::move(form.OnActivate), aviso](TForm& f) {
    if (anterior) anterior(f);
    aviso->Ativado();
  };
}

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
