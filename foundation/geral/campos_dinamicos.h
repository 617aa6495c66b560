#pragma once
// Fields and editors made at run time from the data dictionary
// (\ini\tabelas.ini): the table's ".campos" declared after the form was
// designed get a field, a caption ("l"+name, tNovoLabel) and an editor named
// as the field on the container, one 32-pixel row each; related lookup
// fields come from ".relacionamentos"; the saved layout (telas.h) is applied.
//
// In this data-set layer a data field IS a column of the open result: a
// "data" field is taken from the data set (and given the type's
// presentation); lookup and calculated fields are added as calculated
// fields.  "Missing from the data set" means: no data-aware control of the
// form shows that field of the data source.
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;
class TDataSet;
class TDataSource;
class TField;
class TForm;

enum class TFieldKind { fkData, fkLookup, fkCalculated };

// One field of the type text ("char(40)", "integer", "numeric(12,2)"...);
// nullptr when the type matches no known word or (data kind) the data set
// has no such column.
TField* CriarCampoPorTipo(TDataSet& ds, const QString& nome, const QString& tipo,
                          TFieldKind tipoCampo = TFieldKind::fkData);

// The dictionary table a data set stands for: a table's name upper-cased
// without ".DB"; a query's word after "from".
QString TabelaDoDataSet(const TDataSet& ds);

// The fields of the dictionary's ".obrigatorio" section of the data set's
// table (campos) made required while the installation's NotaFiscal switch
// is on: every post refuses them empty.
void AplicarObrigatorios(TDataSet& ds, const QStringList& campos);

// camposProprios: columns the form itself keeps (shown, hidden or computed
// by its own code); they are never made again as user fields.  On a
// container that already holds designed controls (not the generic
// register's sbDad2) the rows start below the lowest of them.
void CriarCamposDinamicos(TForm& form, TDataSource& fonte, QWidget& container, QMenu* popup,
                          const QStringList& camposProprios = {});

// One grid (tDbGridNew "gri"+table) and navigator ("nav"+table) per detail
// table of the form's ".layout.tabelas" section, linked to the master on cod.
void CriarGradesDetalhe(TForm& form, TDataSource& mestre, QWidget& caixa, QMenu* popup);
