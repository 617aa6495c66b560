// The user register's import of another user's rights and shortcuts.
#include <QFrame>

#include "foundation/geral/edit_find.h"
#include "foundation/mensagem.h"
#include "foundation/texto/texto.h"
#include "foundation/ui/paineis.h"
#include "shell/cadusu.h"
#include "shell/cadusu_direitos.h"

void TcadUsu::Importar1Click() { ImportarPermissoes(true, false); }

// The user whose rights are taken, asked in the panel's dialog until an
// existing code is given; 0 when cancelled.
int TcadUsu::EscolherUsuarioOrigem(bool novoUsuario) {
  for (;;) {
    eUsuImp->SetText(QString());
    const int resultado =
        ExibirPainelModal(pImp, QStringLiteral("Importar permissões do usuário"), QStringLiteral("fImpUsu"));
    if (resultado != mrOk) {
      if (novoUsuario)
        ExibirMensagem(QStringLiteral("Novo Usuário Cadastrado"),
                       QStringLiteral("O Usuário foi cadastrado com sucesso, porém está sem permissões. ||Vá em "
                                      "MOVIMENTO>IMPORTAR para importar as permissões de um usuário já existente"),
                       4, 1);
      return 0;
    }
    const int origem = ConverterInteiro(eUsuImp->Text().trimmed());
    if (origem > 0 && UsuarioExiste(origem)) return origem;
    ExibirMensagem(QStringLiteral("Não foi possível importar as permissões"),
                   QStringLiteral("Usuário informado não existe"), 4, 1);
  }
}

void TcadUsu::ImportarPermissoes(bool perguntar, bool novoUsuario) {
  const int destino = UsuarioAtual();
  if (destino == 0) return;
  const int origem = EscolherUsuarioOrigem(novoUsuario);
  if (origem == 0) return;
  if (!perguntar || ExibirMensagem(QStringLiteral("Importando permissões..."),
                                   QStringLiteral("Tem certeza de que deseja importar as permissões?"), 2, 3) == 1)
    ImportarDireitos(origem, destino);
  if (ExibirMensagem(QStringLiteral("Importando usuário"), QStringLiteral("Deseja importar os atalhos?"), 2, 2) == 1)
    ImportarAtalhos(origem, destino);
  PreencherDireitos();
}
