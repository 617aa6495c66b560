#include "shell/corretivas/declarar_campo.h"

#include <optional>

#include "foundation/db/catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/ini/perfil.h"
#include "shell/corretivas/contexto_corretivas.h"

namespace {
// The module part that declares the table; empty when none does.
QString ParteQueDeclara(const QString& tabela) {
  static const char* const partes[] = {"tabfin", "tabven", "tabnf", "tabpro", "tabaca", "tabhot", "tabimo"};
  for (const char* p : partes) {
    const QString nome = QString::fromLatin1(p);
    if (!TPerfil(QStringLiteral("\\ini\\") + nome + QStringLiteral(".ini"))
             .ReadString(QStringLiteral("tabelas"), tabela)
             .isEmpty())
      return nome;
  }
  return {};
}

QString TipoDicionario(const QString& tipo) {
  if (tipo.startsWith(QLatin1String("char"), Qt::CaseInsensitive) &&
      !tipo.startsWith(QLatin1String("character"), Qt::CaseInsensitive))
    return QStringLiteral("character") + tipo.mid(4);
  return tipo;
}

// An empty caption or description never erases the one the dictionary
// already has: the field would show its raw name.
void EscreverSeDado(EscritaIni& ini, const QString& secao, const QString& campo, const QString& valor) {
  if (valor.isEmpty() && !ini.Ler(secao, campo).isEmpty()) return;
  ini.Escrever(secao, campo, valor);
}

void EscreverCampoDeclarado(EscritaIni& ini, const QString& tabela, const QString& campo, const QString& rotulo,
                   const QString& descricao, const QString& tipo) {
  ini.Escrever(tabela + QStringLiteral(".Campos"), campo, tipo);
  EscreverSeDado(ini, tabela + QStringLiteral(".Displaylabel"), campo, rotulo);
  EscreverSeDado(ini, tabela + QStringLiteral(".Descricao"), campo, descricao);
}

// temColuna: whether the database table has the column; nullopt when the
// database has no such table.
void DeclararSeFaltar(std::optional<bool> temColuna, const QString& tabela, const QString& campo,
                      const QString& rotulo, const QString& descricao, const QString& tipo) {
  EscritaIni tabelas(QStringLiteral("\\ini\\tabelas.ini"));
  const bool declarada = !tabelas.Ler(QStringLiteral("tabelas"), tabela).isEmpty();
  if (!temColuna && !declarada) return;
  const bool temChave = !tabelas.Ler(tabela + QStringLiteral(".Campos"), campo).isEmpty();
  if (temColuna.value_or(false) && temChave) return;
  try {
    const QString t = TipoDicionario(tipo);
    EscreverCampoDeclarado(tabelas, tabela, campo, rotulo, descricao, t);
    if (tabelas.Mudou()) tabelas.Escrever(QStringLiteral("geral"), QStringLiteral("conferido"), QStringLiteral("0"));
    const QString parte = ParteQueDeclara(tabela);
    if (parte.isEmpty()) return;
    EscritaIni ini(QStringLiteral("\\ini\\") + parte + QStringLiteral(".ini"));
    EscreverCampoDeclarado(ini, tabela, campo, rotulo, descricao, t);
  } catch (const std::exception&) {
    // A dictionary that cannot be written now is written at a later start.
  }
}
}  // namespace

void DeclararCampo(const QString& tabela, const QString& campo, const QString& rotulo, const QString& descricao,
                   const QString& tipo) {
  const std::optional<InfoTabela> info = LerTabela(*Conexao, tabela.toLower());
  std::optional<bool> temColuna;
  if (info) {
    temColuna = false;
    for (const ColunaCatalogo& c : info->colunas)
      if (c.nome.compare(campo, Qt::CaseInsensitive) == 0) temColuna = true;
  }
  DeclararSeFaltar(temColuna, tabela, campo, rotulo, descricao, tipo);
}

void DeclararCampoCorretivo(ContextoCorretivas& c, const QString& tabela, const QString& campo,
                            const QString& rotulo, const QString& descricao, const QString& tipo) {
  std::optional<bool> temColuna;
  if (c.ExisteNoBanco(tabela)) temColuna = c.TemColuna(tabela, campo);
  DeclararSeFaltar(temColuna, tabela, campo, rotulo, descricao, tipo);
}
