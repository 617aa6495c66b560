#pragma once
// The address of a postal code, from the postal-code web service.
#include <QString>

class QObject;
class TDataSet;

// The text between "<" + tag + ">" and the next "</" (at most 20,000
// characters after the opening tag), trimmed; empty when the tag is absent.
QString LerTagXml(const QString& tag, const QString& texto);

// Fills the address of the data set's current row (in edit or insert) from
// its field Cep: empty does nothing; any length but 8 shows "CEP nulo ou
// inválido.".  The service (\ini\servicos.ini [Cep] Endereco + "/web_cep.php")
// gets a form POST with cep and formato=xml and 1,500 ms to answer; from its
// XML: Log (the street type, AVENIDA/TRAVESSA/RUA abbreviated AV/TV/R, and
// the street), Bai (the district), both without accents and upper-cased
// unless UsaImobiliaria, when not empty; CodCid, the `cidade` row of the
// city (upper-cased, without accents) and state.  A failure shows "Não foi
// possível encontrar o endereço" with the reason ("Site dos correios não
// respondeu" for a silent service); fields written before it stay.
// dono is kept for the callers' sake.
void ConsultarCep(QObject* dono, TDataSet& tabela);
