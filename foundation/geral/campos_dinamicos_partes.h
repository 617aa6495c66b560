#pragma once
// Internal pieces of the dynamic fields: the type table, the row grid of
// labels and editors, one dynamic field and the related lookup fields.
#include <QString>
#include <utility>
#include <vector>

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
// start at x = 134 (further right when a caption needs more room).
struct GradeCampos {
  TForm& form;
  QWidget& container;
  int base;
  int linhas;            // fields made so far
  std::vector<std::pair<QWidget*, QWidget*>> feitos = {};   // caption and editor of each row made
};
// Captions wider than the label column push the column's editors right by
// the difference, so that no caption starts before the container's edge.
void AlargarColunaRotulos(GradeCampos& g);
int LinhaBase(TForm& form);
// The caption label "l"+nome on the row, focus control = editor.
void CriarRotulo(GradeCampos& g, const QString& nome, const QString& legenda, QWidget* editor, int top);
// The editor of a type on the row (width by type); the caller binds it.
QWidget* CriarEditor(GradeCampos& g, const QString& nome, const TiposCampo& t, const QString& displayText);

void CriarCampoDinamico(GradeCampos& g, TDataSource& fonte, const LeituraDicionario& dic, const QString& tabela,
                        const QString& campo);
// Whether the relation links this field of the table (its value names
// "." + the field after its "=").
bool RelacionaCampo(const Relacionamento& r, const QString& campo);
// The lookup fields of a relation on the data set, "FieldLookup_" + campo +
// "_" + each display field (text and whole-number ones only), captioned by
// the related table's labels and filled from a query of it owned by the
// form.  Fields the data set already has are not made again.
struct BuscaRelacionada {
  TField* campo;
  TiposCampo tipo;
  QString nome;          // campo + "_" + the display field: the name of its editor
};
std::vector<BuscaRelacionada> CriarBuscasRelacionadas(TForm& form, TDataSet& ds, const LeituraDicionario& dic,
                                                      const Relacionamento& r, const QString& campo);
// The lookup fields, each with a read-only editor and its caption on a row.
void CriarCamposRelacionados(GradeCampos& g, TDataSource& fonte, const LeituraDicionario& dic,
                             const Relacionamento& r, const QString& campo);
