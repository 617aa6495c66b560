#pragma once
// The server's answer `Req.res` as the sale import reads it: one line per
// row, a key, "=", then items "name=value" separated by tabs.  Keys are
// upper-cased, items are looked up without regard to case (a missing one
// reads empty), and the character 1 inside a value is a line break (CR LF).
// Pure format code: no files, no database.
#include <QByteArray>
#include <QString>
#include <vector>

#include "business/intercambio_formato.h"

struct LinhaRespostaVenda {
  bool vazia = true;                  // nothing but blanks on the line
  QString chave;                      // upper-cased
  std::vector<ItemIntercambio> itens; // in line order, empty items skipped
  QString Valor(const QString& nome) const;
};

// The lines of the answer in their order (Windows-1252, CR LF or LF).
std::vector<LinhaRespostaVenda> LerRespostaVenda(const QByteArray& conteudo);
