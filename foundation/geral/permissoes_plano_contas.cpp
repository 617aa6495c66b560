// The logged-in user's rights on chart-of-accounts entries.
#include <QHash>
#include <QStringList>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"

namespace {

// The user's rows by the dotted code of their entry: true when permitted.
// Several rows on one entry permit it when any of them does.
QHash<QString, bool> DireitosDoUsuario(const QString& codUsuario, bool& temLinhas) {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select p.codseq, u.lib from usuplacon u left join placon p on p.cod = u.codplacon")
        << QStringLiteral("where u.codusu = :codusu");
  q.SetParam(QStringLiteral("codusu"), codUsuario);
  q.Open();
  temLinhas = !q.IsEmpty();
  QHash<QString, bool> direitos;
  for (q.First(); !q.Eof(); q.Next()) {
    TField* codseq = q.FieldByName(QStringLiteral("codseq"));
    if (codseq->IsNull()) continue;   // a row on an entry that no longer exists
    const bool permitido = q.FieldByName(QStringLiteral("lib"))->AsInteger() == 1;
    direitos[codseq->AsString()] = direitos.value(codseq->AsString()) || permitido;
  }
  return direitos;
}

// The entry nearest to the code on its chain (the code, then each parent:
// the code cut before its last ".") that has a row decides.
bool CodigoPermitido(QString codigo, const QHash<QString, bool>& direitos) {
  while (!codigo.isEmpty()) {
    const auto linha = direitos.constFind(codigo);
    if (linha != direitos.cend()) return *linha;
    const int ponto = codigo.lastIndexOf(QLatin1Char('.'));
    codigo = ponto < 0 ? QString() : codigo.left(ponto);
  }
  return false;
}

}  // namespace

bool PermitidoPlanoContas(const QString& codigos, bool& restrito, bool exibirMensagem) {
  if (Pg.gCodUsuario.isEmpty() || !ExisteTabela(QStringLiteral("usuplacon")) || !ExisteTabela(QStringLiteral("placon")))
    return true;
  bool temLinhas = false;
  const QHash<QString, bool> direitos = DireitosDoUsuario(Pg.gCodUsuario, temLinhas);
  if (!temLinhas) return true;
  restrito = true;
  bool todos = true;
  for (const QString& item : codigos.split(QLatin1Char(','))) {
    const QString codigo = item.trimmed();
    if (codigo.isEmpty() || CodigoPermitido(codigo, direitos)) continue;
    todos = false;
    if (exibirMensagem)
      ExibirMensagem(QStringLiteral("Plano de contas ") + codigo + QStringLiteral(" não permitido"),
                     QStringLiteral("Rever as permissões do usuario"), 4, 1);
  }
  return todos;
}
