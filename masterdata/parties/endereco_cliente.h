#pragma once
// The customer's street line: the split of an address typed in one text
// (street, number and complement) and the line built back from the three.
#include <QString>

struct EnderecoDividido {
  QString log;      // the street, without the number
  QString num;
  QString comLog;   // the complement
};

// "AV BRASIL, 100 - SALA 2" gives "AV BRASIL", "100", "SALA 2"; with "S/N"
// the street is the text before it (as it stands, its blank included) and
// the number "S/N".
EnderecoDividido DividirEndereco(const QString& endereco);

// log, then ", " + num when there is a number, then " - " + comLog when
// there is a complement.
QString MontarRua(const QString& log, const QString& num, const QString& comLog);

// What is wrong with a street and a number typed apart: a comma in the
// street ("Endereço inválido") or " - " in the number ("Número inválido").
enum class FalhaEndereco { Nenhuma, VirgulaNaRua, HifenNoNumero };
FalhaEndereco ConferirEndereco(const QString& log, const QString& num);
