#include "shell/primeiro_usuario.h"

#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"

namespace {
const QString ClasseCadastroUsuarios = QStringLiteral("TcadUsu");

bool HaUsuario() {
  Consulta q;
  q.SQL << QStringLiteral("select 1 from usuario limit 1");
  q.Open();
  return !q.Eof();
}

void AbrirCadastroUsuarios() {
  if (!FormularioRegistrado(ClasseCadastroUsuarios)) {
    ExibirMensagem(QStringLiteral("Cadastro de usuários indisponível"),
                   QStringLiteral("O cadastro de usuários não está disponível nesta versão do programa.|"
                                  "Não é possível cadastrar o supervisor."),
                   1, 1);
    return;
  }
  Pg.gAbrirInserir = true;
  struct Limpar {
    ~Limpar() { Pg.gAbrirInserir = false; }
  } limpar;
  std::unique_ptr<TForm> f(CriarFormulario(ClasseCadastroUsuarios));
  if (f) f->ShowModal();
}
}  // namespace

bool CadastrarPrimeiroUsuario() {
  if (!ExisteTabela(QStringLiteral("usuario"))) return false;
  if (HaUsuario()) return true;
  ExibirMensagem(QStringLiteral("Não existe usuário cadastrado"), QStringLiteral("Favor cadastrar o supervisor"), 4, 1);
  AbrirCadastroUsuarios();
  return HaUsuario();
}
