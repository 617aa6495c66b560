// The reports saved with the report wizard, as entries of the form's
// `relatorios` menu, and the advanced report command.
#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <memory>
#include <stdexcept>

#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/formulario_cadastro.h"
#include "foundation/geral/menu_padrao.h"
#include "foundation/geral/menu_padrao_partes.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/assistente_relatorios.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"

namespace {
const QString kAssistente = QStringLiteral("TAssRel");

QString ArquivoRelatorios(const TForm& form) { return form.Name() + QStringLiteral(".rel"); }

// The table the reports read: the one behind `p` (a query: after its first
// "from"); empty when none reads as a plain table name.
QString TabelaRelatorio(const TForm& form) {
  static const QRegularExpression nome(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  const QString tabela = RetornaNomeTabela(DataSetPrincipal(form));
  return nome.match(tabela).hasMatch() ? tabela : QString();
}

// The wizard is there only when its form class is registered; without a
// table it has nothing to report on.
void AjustarDisponibilidade(QAction* a, const TForm& form) {
  a->setVisible(FormularioRegistrado(kAssistente));
  a->setEnabled(!TabelaRelatorio(form).isEmpty());
}

// Runs fn on a wizard created for the call and frees it.
template <class F>
void ComAssistente(F&& fn) {
  std::unique_ptr<TForm> form(CriarFormulario(kAssistente));
  auto* assistente = dynamic_cast<AssistenteRelatorios*>(form.get());
  if (!assistente) throw std::logic_error("TAssRel não é um assistente de relatórios");
  fn(*assistente);
}

void ExecutarRelatorio(QAction* entrada) {
  TForm* form = FormularioDe(entrada);
  if (!form) return;
  const QString tabela = TabelaRelatorio(*form);
  if (tabela.isEmpty()) return;
  ComAssistente([&](AssistenteRelatorios& a) {
    a.Imprimir(PastaSistema, ArquivoRelatorios(*form), PosicaoNoMenu(entrada), tabela, form->Caption());
  });
}
}  // namespace

// One entry per report section (a name without "."), in file order, before
// the menu's designed entries.
void MontarRelatorios(MenuPadrao& m) {
  auto* relatorios = Componente<QMenu>(&m.form, QStringLiteral("relatorios"));
  if (!relatorios) return;
  const TIni rel(QStringLiteral("\\ini\\") + ArquivoRelatorios(m.form));
  int n = 0;
  for (const QString& secao : rel.ReadSections()) {
    if (secao.contains(u'.')) continue;
    QAction* a = CriarItem(relatorios, QStringLiteral("a%1").arg(n), secao, n);
    ++n;
    DefinirDica(a, rel.ReadString(secao, QStringLiteral("comentario")));
    AoClicar(a, [a] { ExecutarRelatorio(a); });
    AjustarDisponibilidade(a, m.form);
  }
}

void LigarRelatorioAvancado(TForm& form, QAction* avancado) {
  SubstituirClique(avancado, [f = &form] { ExecutarRelatorioAvancado(*f); });
  AjustarDisponibilidade(avancado, form);
}

void ExecutarRelatorioAvancado(TForm& form) {
  const QString tabela = TabelaRelatorio(form);
  if (tabela.isEmpty()) return;
  ComAssistente([&](AssistenteRelatorios& a) {
    a.Abrir(PastaSistema, ArquivoRelatorios(form), tabela, form.Caption());
  });
}
