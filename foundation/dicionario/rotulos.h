#pragma once
class TDataSet;

// Gives the fields of a table their captions from the data dictionary
// (\ini\tabelas.ini, section "<table>.displaylabel", one key per field).  A
// field whose label was set at design time (other than its own name) keeps it.
void CarregarRotulosCampos(TDataSet* tabela);
