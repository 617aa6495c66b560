#pragma once
// The private parts of TFinGer, shared by the files that implement it.
#include <QString>

#include "foundation/geral/fin_ger.h"

class QLabel;

// One field of the grid, as find.ini or the dictionary gives it.
struct TFinGer::CampoDaGrade {
  QString nome;                 // the data set's field
  QString tabela;               // its table in the dictionary
  QString largura;              // characters, as written; empty: not given
  QString rotulo;
  QString formato;              // display format of numbers, edit mask of texts
  bool oculto = false;          // width 0, ativo, a hidden extra or a detail
  bool extra = false;           // from the caller's filter entry table.campos
  QLabel* detalhe = nullptr;    // its value in the details panel
};

// One search order: its caption and up to three items table.field (";").
struct TFinGer::Ordem {
  QString rotulo;
  QString espec;
};

namespace fin_ger {
inline const QString ArquivoConfig = QStringLiteral("\\ini\\config.ini");
}  // namespace fin_ger
