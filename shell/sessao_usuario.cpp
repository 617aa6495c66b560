// The session identity: set by a login, cleared by a log-off.
#include "shell/sessao_usuario.h"

#include "business/vendas_exportadas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/filtros.h"

namespace {

// The seller linked to the user; empty when there is none.
QString VendedorDoUsuario(const QString& cod) {
  if (!ExisteColuna(QStringLiteral("vendedor"), QStringLiteral("codusu"))) return {};
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select cod from vendedor where codusu = :codusu order by cod limit 1");
  q.SetParam(QStringLiteral("codusu"), cod.toLongLong());
  q.Open();
  return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("cod"))->AsString();
}

}  // namespace

QString CodigoDoLogin(const QString& login, QString* nome) {
  Consulta usuarios;
  usuarios.SetConnection(Conexao);
  usuarios.SQL << QStringLiteral("Select * from usuario") << QStringLiteral("where usuario.\"log\"= :entrada");
  usuarios.SetParam(QStringLiteral("entrada"), login);
  usuarios.Open();
  if (usuarios.IsEmpty()) return {};
  if (nome) *nome = usuarios.FieldByName(QStringLiteral("usu"))->AsString();
  return usuarios.FieldByName(QStringLiteral("cod"))->AsString();
}

void IniciarSessao(const QString& cod, const QString& nome) {
  Pg.gCodUsuario = cod;
  Pg.gUsuario = nome;
  // A user without a seller of his own must not keep the previous one's.
  Pg.gCodVendedor = VendedorDoUsuario(cod);
  if (Conexao) Conexao->DefinirNomeAplicacao(NomeDaSessao());
}

QString NomeDaSessao() {
  const QString computador = Pg.gNomeComputador.isEmpty() ? RetornaNomeComputador() : Pg.gNomeComputador;
  // The server keeps printable ASCII only in the name.
  return RemoverAcentos(computador + QStringLiteral(" - ") + Pg.gUsuario.trimmed());
}

void EncerrarSessao() {
  Pg.gCodUsuario.clear();
  Pg.gUsuario.clear();
  Pg.gCodVendedor.clear();
  CategoriaAtual = -1;
  ContaCaixaPadrao = 0;
  CodEstoqueAtual = 0;
  // Nobody is logged in: the list matches no company (empty would mean all).
  CategoriasPermitidas = QStringLiteral("-1");
  Pg.ArqNFe.clear();
  Pg.NFeUf.clear();
  Pg.NFeCnpj.clear();
  Pg.NFeRaz.clear();
  EsquecerVendasExportadasLiberadas();
}
