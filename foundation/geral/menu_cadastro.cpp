// "Cadastro": the navigation entries and "Fechar".
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <array>

#include "foundation/geral/menu_padrao_partes.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ui/aplicacao.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"

namespace {
struct Entrada {
  const char* nome;
  const char* legenda;
  bool separadorAntes;
  QList<QKeySequence> atalhos;
};

QList<QKeySequence> Atalho(QKeyCombination c) { return {QKeySequence(c)}; }
// Enter is two keys (the main one and the keypad's).
QList<QKeySequence> ComEnter(Qt::KeyboardModifiers mod) {
  return {QKeySequence(mod | Qt::Key_Return), QKeySequence(mod | Qt::Key_Enter)};
}

const std::array<Entrada, 7>& Entradas() {
  static const std::array<Entrada, 7> e{{
      {"Anterior1", "&Anterior", false, Atalho(Qt::CTRL | Qt::Key_Left)},
      {"PRXIMO1", "&Próximo", false, Atalho(Qt::CTRL | Qt::Key_Right)},
      {"Novo1", "&Novo", true, Atalho(Qt::CTRL | Qt::Key_Insert)},
      {"ALTERAR1", "&Alterar", false, ComEnter(Qt::ControlModifier | Qt::AltModifier)},
      {"CONFIRMAR1", "&Confirmar", false, ComEnter(Qt::ControlModifier | Qt::ShiftModifier)},
      {"EXCLUIR1", "E&xcluir", true, Atalho(Qt::CTRL | Qt::Key_Delete)},
      {"CANCELAR1", "Cancela&r", true, {}},
  }};
  return e;
}

// The navigation command: what the entry does follows from its name.
void Navegar(QAction* item) {
  TForm* form = FormularioDe(item);
  tNavigatorNew* nav = form ? Componente<tNavigatorNew>(form, QStringLiteral("nav")) : nullptr;
  if (!nav) return;
  const QString nome = item->objectName().toUpper();
  if (nome == QLatin1String("ANTERIOR1")) nav->Prior();
  else if (nome == QLatin1String("PRXIMO1")) nav->Next();
  else if (nome == QLatin1String("NOVO1")) nav->Insert();
  else if (nome == QLatin1String("EDITAR1") || nome == QLatin1String("ALTERAR1")) nav->Edit();
  else if (nome == QLatin1String("CONFIRMAR1")) nav->Post();
  else if (nome == QLatin1String("EXCLUIR1")) nav->Delete();
  else if (nome == QLatin1String("CANCELAR1")) nav->Cancel();
}

void Fechar(QAction* item) {
  if (TForm* form = FormularioDe(item)) form->Close();
}
}  // namespace

void MontarCadastro(MenuPadrao& m) {
  QMenu* cadastro = SubmenuPadrao(m, QStringLiteral("Cadastro1"), QStringLiteral("&Cadastro"), 0);
  for (const Entrada& e : Entradas()) {
    const QString nome = QString::fromLatin1(e.nome);
    auto* item = Componente<QAction>(&m.form, nome);
    if (!item) {
      if (e.separadorAntes) CriarSeparador(cadastro);
      item = CriarItem(cadastro, nome, QString::fromUtf8(e.legenda));
    }
    // The command ends here: a refusal of the record (a required field
    // left blank, a check of the register) is told by the framework's
    // handler whether the entry was chosen, its key pressed or the action
    // triggered by code.
    SubstituirClique(item, [item] { Aplicacao::ExecutarComando([item] { Navegar(item); }); });
    if (!e.atalhos.isEmpty()) item->setShortcuts(e.atalhos);
  }
}

void MontarFechar(MenuPadrao& m) {
  auto* fechar1 = Componente<QAction>(&m.form, QStringLiteral("Fechar1"));
  if (!fechar1) fechar1 = CriarItem(m.barra, QStringLiteral("Fechar1"), QStringLiteral("&Fechar"));
  if (!TemClique(fechar1)) AoClicar(fechar1, [fechar1] { Fechar(fechar1); });
  if (Componente(&m.form, QStringLiteral("Fechar2"))) return;
  QMenu* cadastro = SubmenuPadrao(m, QStringLiteral("Cadastro1"), QStringLiteral("&Cadastro"), 0);
  CriarSeparador(cadastro);
  QAction* fechar2 = CriarItem(cadastro, QStringLiteral("Fechar2"), QStringLiteral("&Fechar"));
  AoClicar(fechar2, [fechar2] { Fechar(fechar2); });
}
