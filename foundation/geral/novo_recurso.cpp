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

namespace {
void BlocoTexto(QWidget* painel, const QString& texto, int topo, int altura) {
  auto* m = new QPlainTextEdit(texto, painel);
  m->setReadOnly(true);
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPixelSize(16);
  m->setFont(f);
  m->setGeometry(16, topo, 297, altura);
}

// The standard notice: the feature's text, where to read more, thanks, OK.
std::unique_ptr<QWidget> PainelPadrao(const QString& texto) {
  auto painel = std::make_unique<QFrame>();
  painel->resize(321, 313);
  BlocoTexto(painel.get(), texto, 8, 128);
  BlocoTexto(painel.get(), QStringLiteral("Para maiores informações pressione F1 para ler o Help."), 143, 49);
  BlocoTexto(painel.get(),
        QStringLiteral("Como sempre a Zelkor melhora o sistema para atender suas necessidades. Obrigado"), 194, 73);
  auto* ok = new QPushButton(QStringLiteral("OK"), painel.get());
  ok->setObjectName(QStringLiteral("bOk"));
  ok->setGeometry(120, 270, 75, 25);
  QObject::connect(ok, &QPushButton::clicked, ok, [ok] {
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
  dialogo->ShowModal();
  FecharPainelDialogo(dialogo, pai, painel);
}
