#pragma once
// User 5 logged in over the permission catalogue the start-up seeds, granted
// every key but the denied ones, with access control on, as a shop's clerk
// works; SairDoUsuarioRestrito puts the session back for the next test.
#include <QStringList>

#include "foundation/db/conexao.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"

inline void EntrarComoUsuarioRestrito(TConexao& conexao, const QStringList& negados) {
  SemearCatalogoPermissoes(LinhasPermissao());
  conexao.ExecSQL(QStringLiteral("delete from acesso where codusu = 5"));
  conexao.ExecSQL(QStringLiteral("insert into acesso (codusu, codcad, lib) select 5, cod, 1 from cadastro"));
  for (const QString& chave : negados)
    conexao.ExecSQL(QStringLiteral("update acesso set lib = 0 where codusu = 5 and codcad in "
                                   "(select cod from cadastro where lower(cad) = lower($1))"),
                    {chave});
  Pg.gCodUsuario = QStringLiteral("5");
  ControlarAcesso = true;
  LiberarConsultasPermissao();   // the catalogue is read again
}

inline void SairDoUsuarioRestrito() {
  ControlarAcesso = false;
  LiberarConsultasPermissao();
}
