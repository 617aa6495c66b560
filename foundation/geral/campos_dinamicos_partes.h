#pragma once
// Internal pieces of the dynamic fields: the type table, the row grid of
// labels and editors, one dynamic field and the related lookup fields.
#include <QString>

#include "foundation/db/dataset.h"

class LeituraDicionario;
class QWidget;
class TDataSource;
class TForm;
struct Relacionamento;

struct TiposCampo {
  TFieldType tipo;
  int size;
  QString palavra;       // the type word that matched ("char", "numeric"...); empty: none
};
TiposCampo TipoPorTexto(const QString& tipoTexto);

// Rows of 32 pixels from the base line; labels end at x = 131, editors
// start at x = 134.
struct GradeCampos {
  TForm& form;
  QWidget& container;
  int base;
  int linhas;            // fields made so far
};
int LinhaBase(TForm& form);
// The caption label "l"+nome on the row, focus control = editor.
void CriarRotulo(GradeCampos& g, const QString& nome, const QString& legenda, QWidget* editor, int top);
// The editor of a type on the row (width by type); the caller binds it.
QWidget* CriarEditor(GradeCampos& g, const QString& nome, const TiposCampo& t, const QString& displayText);

void CriarCampoDinamico(GradeCampos& g, TDataSource& fonte, const LeituraDicionario& dic, const QString& tabela,
                        const QString& campo);
void CriarCamposRelacionados(GradeCampos& g, TDataSource& fonte, const LeituraDicionario& dic,
                             const Relacionamento& r, const QString& campo);
