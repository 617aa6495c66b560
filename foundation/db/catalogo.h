#pragma once
// What the server's catalogue says about a table: its columns (type,
// NOT NULL, default, serial or identity), its primary key and its indexes.
#include <QString>
#include <optional>
#include <vector>

#include "foundation/db/dataset.h"

class TConexao;

struct ColunaCatalogo {
  QString nome;
  int numero = 0;           // attnum
  unsigned tipo = 0;        // type oid
  int typmod = -1;
  bool naoNulo = false;
  bool temDefault = false;
  bool autoInc = false;     // default nextval(...) or identity
};

struct InfoTabela {
  unsigned oid = 0;
  QString nome;                         // as in the catalogue (lower case)
  std::vector<ColunaCatalogo> colunas;  // in column order
  std::vector<int> chave;               // indexes into colunas, primary key order
  const ColunaCatalogo* PorNumero(int attnum) const;
};

// The table or view of that name (already lower-cased) visible in the
// search path; nullopt when there is none.  Both are read once per
// connection and kept until the schema may have changed (cache_catalogo.h).
std::optional<InfoTabela> LerTabela(TConexao& c, const QString& nome);
std::optional<InfoTabela> LerTabelaPorOid(TConexao& c, unsigned oid);
// Read again from the server (another workstation changed the table).
std::optional<InfoTabela> RelerTabela(TConexao& c, const QString& nome);
std::optional<InfoTabela> RelerTabelaPorOid(TConexao& c, unsigned oid);
// Whether that table has that column (names already lower-cased): a column
// known is answered from the descriptions kept; one not known is asked of
// the server again, in case another workstation added it since.
bool TemColuna(TConexao& c, const QString& tabela, const QString& coluna);
// Its indexes, the primary key first, fields joined by ";".
std::vector<Tabela::IndexDef> LerIndices(TConexao& c, unsigned oid);
