#pragma once
class TDataSet;
class TIni;

// Gives the fields of a data set their captions from the data dictionary
// (\ini\tabelas.ini, section "<table>.displaylabel", one key per field): a
// table's from its own section, a query's from the sections of the tables
// it reads ("from" and "join", the first that captions the field).  A field
// whose label was set at design time (other than its own name) keeps it.
void CarregarRotulosCampos(TDataSet* conjunto);
// The same with the dictionary already read.
void CarregarRotulosCampos(TDataSet* conjunto, const TIni& dicionario);
