#include "shell/teclas_globais.h"

#include <QLineEdit>

#include "foundation/db/conexao.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/pesquisar_tabela.h"
#include "foundation/ui/calc.h"
#include "foundation/ui/calen.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "shell/estado_janela.h"
#include "shell/movsql.h"

namespace {
bool CadastroProdutoAberto() {
  for (TForm* f : FormulariosDaAplicacao())
    if (f->Name().compare(QLatin1String("cadMer"), Qt::CaseInsensitive) == 0 && f->isVisible()) return true;
  return false;
}

void ListaDeMercadorias() {
  if (EstadoJanela().ChamouLista || !Conexao || CadastroProdutoAberto() || !ExisteTabela(QStringLiteral("mercador")))
    return;
  QLineEdit eCodMer;
  eCodMer.setObjectName(QStringLiteral("eCodMer"));
  PesquisarTabela(&eCodMer);
}

// The same window as the menu's "Executar SQL".
void ConsoleSql() {
  if (FormularioRegistrado(QStringLiteral("tMovSql"))) ExecutarSQL1Click();
}

void ConsultaMercadorias() {
  if (!FormularioRegistrado(QStringLiteral("TmovConMer"))) return;
  TForm* f = CriarFormulario(QStringLiteral("TmovConMer"));
  if (!f) return;
  f->ShowModal();
  delete f;
}
}  // namespace

bool TratarTeclaGlobal(int tecla, Qt::KeyboardModifiers modificadores) {
  const bool ctrl = modificadores & Qt::ControlModifier;
  switch (tecla) {
    case Qt::Key_F10:
      if (ctrl) {
        ConsultaMercadorias();
        return false;
      }
      ListaDeMercadorias();
      return true;
    case Qt::Key_F12:
      if (ctrl)
        ConsoleSql();
      else
        AbrirCalendario(QStringLiteral("@"));
      return false;
    case Qt::Key_F11:
      AbrirCalculadora(QStringLiteral("@"));
      return false;
    default:
      return false;
  }
}
