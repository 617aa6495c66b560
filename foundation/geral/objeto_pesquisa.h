#pragma once
// What a lookup needs to know of the control that asked for it (the field,
// its value and data set) and how it finds the table from the field alone,
// through the data dictionary.
#include <QString>

class LeituraDicionario;
class QWidget;
class TDataSet;

// The field that asked for a lookup.
struct tObjeto {
  QString NomeCampo;         // upper case
  QString Tabela;            // empty until found
  QString Conteudo;          // the field's current value
  QString ForestKey;         // the related table's key, when found through a link
  QString CampoDaCaixa;      // the field of the table the box takes, when not its key
  TDataSet* DataSet = nullptr;
};

// The field described by the kind of control:
//   - an edit whose hint begins with "@": the hint (upper-cased, without "@"
//     and its last character) is table.field; "COD" names the table's own
//     code, any other field is looked up in the table's links;
//   - a data-aware edit: its field, text and data set;
//   - a data grid: the selected column's field, its text and the grid's data set;
//   - the code edit of a search field (tEditFind): its CampoChave and Tabela,
//     the box taking that field;
//   - a plain edit (numeric and barcode edits included): the name from its
//     second character (eCodCli gives CODCLI) and its text; a text that
//     begins with "#" names the table by the edit's name and the field by
//     the text (insert mode).
// A field name holding "_N" is cut before it (CODCLI_N2 gives CODCLI).
// A control carrying PropriedadeTabelaPesquisa (pesquisar_tabela.h) names
// its table whatever its kind.  A box that takes another field of the table
// than its key (a product's reference) names it in the property
// PropriedadeCampoDaCaixa.
tObjeto DescreverControle(QWidget* controle, const LeituraDicionario& dicionario);
inline constexpr char PropriedadeCampoDaCaixa[] = "CampoDaCaixa";
// The box takes a product's reference (`mercador.codbar`): the products'
// lookup opened from it answers the reference, not the internal code.
void MarcarCaixaDeReferencia(QWidget* caixa);
// The box takes an account of the chart by its dotted code
// (`placon.codseq`, "2.1.01"), not by its internal code.
void MarcarCaixaDeContaDoPlano(QWidget* caixa);

// Finds the table of a field described without one: through the links of
// its data set's table, else the first table whose second field is the
// field from its fourth character (CODCLI: CLI), else the first link of any
// table that points at table.field.  A table without fields in the
// dictionary shows "Arquivo Tabelas.ini incompleto" and the search goes on.
void EncontrarTabela(tObjeto& objeto, const LeituraDicionario& dicionario);
