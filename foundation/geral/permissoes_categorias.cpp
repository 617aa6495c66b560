// The companies (categories) a user may move.
#include <QSet>
#include <QStringList>
#include <algorithm>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"

QString CategoriasPermitidas;

namespace {

// Callers splice the list into "codcat in (...)" and read an empty list as
// "every company": a user restricted to none gets a code no company has.
const QString NenhumaCategoria = QStringLiteral("-1");
constexpr int TamanhoMaximoLista = 1000;

// The items of a comma list, trimmed, empty ones left out.
QStringList Itens(const QString& lista) {
  QStringList itens;
  for (const QString& item : lista.split(QLatin1Char(',')))
    if (!item.trimmed().isEmpty()) itens << item.trimmed();
  return itens;
}

// Appends whole codes only, so that a long list never ends in a cut code
// that would name another company.
QString ListaLimitada(const QStringList& codigos) {
  QString lista;
  for (const QString& codigo : codigos) {
    const int tamanho = lista.size() + (lista.isEmpty() ? 0 : 1) + codigo.size();
    if (tamanho > TamanhoMaximoLista) break;
    if (!lista.isEmpty()) lista += QLatin1Char(',');
    lista += codigo;
  }
  return lista;
}

}  // namespace

QString ListarCategoriasPermitidas(const QString& codUsuario) {
  if (!ExisteTabela(QStringLiteral("categori"))) return {};
  // Only an explicit grant permits a company; the key's default plays no part.
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select c.cod, exists (select 1 from cadastro k join acesso a on a.codcad = k.cod")
        << QStringLiteral("  where lower(k.cad) = lower('CadCat.Mov-' || c.cod)")
        << QStringLiteral("    and a.codusu = :codusu and a.lib = 1) as permitida")
        << QStringLiteral("from categori c order by c.cod");
  q.SetParam(QStringLiteral("codusu"), codUsuario);
  q.Open();
  QStringList permitidas;
  int total = 0;
  for (q.First(); !q.Eof(); q.Next(), ++total)
    if (q.FieldByName(QStringLiteral("permitida"))->AsBoolean())
      permitidas << q.FieldByName(QStringLiteral("cod"))->AsString();
  if (permitidas.size() == total) return {};
  if (permitidas.isEmpty()) return NenhumaCategoria;
  return ListaLimitada(permitidas);
}

void AcrescentarCategoriaPermitida(const QString& cod) {
  const QStringList lista = Itens(CategoriasPermitidas);
  if (lista.isEmpty() || cod.trimmed().isEmpty() || lista.contains(cod.trimmed())) return;
  CategoriasPermitidas = lista == QStringList{NenhumaCategoria} ? cod.trimmed() : ListaLimitada(lista + QStringList{cod.trimmed()});
}

bool VerificarCategoriaPermitida(const QString& categorias, const QString& permitidas, bool obrigatoria) {
  const QStringList pedidas = Itens(categorias);
  const QStringList lista = Itens(permitidas);
  if (lista.isEmpty() || (pedidas.isEmpty() && !obrigatoria)) return true;
  QString recusada;   // stays empty when nothing was given where a company is required
  if (!pedidas.isEmpty()) {
    const QSet<QString> conjunto(lista.cbegin(), lista.cend());
    auto fora = std::find_if(pedidas.cbegin(), pedidas.cend(), [&](const QString& c) { return !conjunto.contains(c); });
    if (fora == pedidas.cend()) return true;
    recusada = *fora;
  }
  ExibirMensagem(QStringLiteral("Categoria ") + recusada + QStringLiteral(" não permitida"),
                 QStringLiteral("Verificar permissões do usuário"), 4, 1);
  return false;
}
