#include "invoicing/imports/larguras_tabela.h"

#include "foundation/db/catalogo.h"
#include "foundation/db/conexao.h"

namespace {
// character(n) and character varying(n) keep n + 4 in their type modifier.
constexpr unsigned kOidCharacterLargura = 1042;
constexpr unsigned kOidVarcharLargura = 1043;
}  // namespace

LargurasTabela::LargurasTabela(const QString& tabela) {
  const auto info = LerTabela(*Conexao, tabela.toLower());
  if (!info) return;
  for (const ColunaCatalogo& c : info->colunas)
    if ((c.tipo == kOidCharacterLargura || c.tipo == kOidVarcharLargura) && c.typmod > 4)
      larguras_.insert(c.nome.toLower(), c.typmod - 4);
}

QString LargurasTabela::Cortar(const QString& coluna, const QString& texto) const {
  const int largura = larguras_.value(coluna.toLower(), 0);
  return largura > 0 ? texto.left(largura) : texto;
}
