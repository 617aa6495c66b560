#include "shell/recalculo_valores.h"

#include <QListWidget>
#include <QPointer>

#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"

namespace {
const QString kClasse = QStringLiteral("TMovAtuVal");

QPointer<TForm>& Instancia() {
  static QPointer<TForm> form;
  return form;
}

bool Producao() { return RegCli.Cadastro[EmpresaAtual].Producao; }
}  // namespace

TForm* RecalculoValores() { return Instancia(); }

void CriarRecalculoValores() {
  if (!Producao() || Instancia() || !FormularioRegistrado(kClasse)) return;
  Instancia() = CriarFormulario(kClasse);
}

SituacaoRecalculo LerSituacaoRecalculo(const TForm& form) {
  const auto* lista = form.findChild<QListWidget*>(QStringLiteral("codMer"));
  if (!lista) throw tMeuErro(kClasse + QStringLiteral(" sem a lista codMer"));
  const QVariant liberado = form.property("liberado");
  if (!liberado.isValid()) throw tMeuErro(kClasse + QStringLiteral(" sem a propriedade liberado"));
  return {lista->count(), liberado.toBool()};
}

QString ContadorRecalculo(const TForm& form) {
  const int fila = LerSituacaoRecalculo(form).fila;
  return fila > 0 ? QStringLiteral("%1").arg(fila, 3, 10, QLatin1Char('0')) : QString();
}

bool RecalculoOcupado() {
  const TForm* form = Instancia();
  if (!Producao() || !form) return false;
  const SituacaoRecalculo s = LerSituacaoRecalculo(*form);
  return s.fila > 0 || !s.liberado;
}
