#pragma once
// What the record-form set-up and its commands find on a form: the main
// data set `p`, its data source `dsp`, the navigator `nav`, the form's
// table, and the form's per-user section of \ini\config.ini.
#include <QString>

class QObject;
class TDataSet;
class TDataSource;
class tNavigatorNew;

extern const QString kArquivoConfig;   // "\ini\config.ini"

// The form's name, "." and the user code (the form cadCli of user 1: "cadCli.1").
QString SecaoUsuario(const QObject& form);
TDataSource* FonteDados(const QObject& form);
// `p`; without it, the data set of `dsp`.
TDataSet* DataSetPrincipal(const QObject& form);
tNavigatorNew* Navegador(const QObject& form);
// The table of `dsp`'s data set (a query: the table after its first
// "from"); empty without one.
QString TabelaFormulario(const QObject& form);
// The field named by the first ";" item of a lookup's field text, after its
// "." when it has one ("cliente.nom;cod" gives "nom").
QString CampoDaBusca(const QString& campos);
