#pragma once
// The IBGE code of a note's city, which the NF-e needs: the code kept in
// the city register when it is valid for the city's state, else the state's
// city file under the program folder (MunIBGE\MunIBGE-UF<code>.txt), else
// the postal-code service ([Cep] Endereco and Chave of \ini\servicos.ini);
// a code found is stored in the register, so each city is looked up once.
#include <QString>

// The note's columns the lookup reads.
struct CidadeNotaIbge {
  QString mod;   // the note's model
  QString cid;
  QString uf;
  QString cep;
};

// Accented letters of Portuguese written without their accents.
QString NormalizarAcentos(const QString& texto);

// The code on the first line of the state's city file whose name, without
// accents and in upper case, is the city's whole name treated the same way;
// empty when no line is, or the file is missing.
QString BuscarCodigoIbgeArquivo(const QString& cidade, const QString& uf);

// The code; 0 for a consumer note without a city and for a city abroad
// ("EX").  Raises EVAZaNFeException when the city is not registered or its
// code can be found nowhere.
int CodigoCidadeIbge(const CidadeNotaIbge& nota);
