#pragma once
// The rows of the NF-e TXT layouts, one table per layout version.
#include <QString>
#include <span>

// One template line: the group key the XML writer opens, the record code and
// the tag names of its fields separated by blanks (none for a record without
// fields).  The two fixed lines carry their whole text as the record.
struct LinhaTabelaLayoutTxt {
  const char* chave;
  const char* registro;
  const char* campos;
};

// The rows of a layout version ("1.10", "2.00", "3.10", "4.00", compared
// exactly) in layout order; empty for any other text.
std::span<const LinhaTabelaLayoutTxt> TabelaLayoutTxt(const QString& versao);
