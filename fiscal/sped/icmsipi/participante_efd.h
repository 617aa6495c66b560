#pragma once
// The address a participant's 0150 declares, in both bookkeeping files.
// A note keeps its party's street line as the registers build it
// ("Rua A, 100 - Sala 2": street, number, complement); a supplier's number
// typed apart in its register ("Número:") is not in that line, so a line
// without a number takes the register's.
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class EscritorSped;

struct EnderecoParticipanteEfd {
  QString end, num, complemento;
};

// The street line split as the registers join it; numeroCadastro when the
// line carries no number.  A "number" longer than the layout's ten
// characters is no house number: the line stays whole in END.
EnderecoParticipanteEfd EnderecoParticipanteDe(const QString& rua, const QString& numeroCadastro);

// The numbers typed in the registers of the notes' parties: clifor "F" is a
// supplier (`forneced`), "C" a customer (`cliente`); a note that says
// neither names no register.  Asked for first, then read in one statement
// per register; a register without the column gives none.
class NumerosCadastroEfd {
public:
  void Pedir(const QString& clifor, int cod);
  void Ler();
  QString Numero(const QString& clifor, int cod) const;

private:
  // By clifor: code, number.
  QHash<QString, QHash<int, QString>> numeros_;
};

// A file's participants gathered in the order they are found, then written
// as 0150 lines once their registers' numbers are read.
class Participantes0150Efd {
public:
  // campos: the fields after REG, with END, NUM and COMPL (the 9th to 11th)
  // left for the address of rua.
  void Incluir(QStringList campos, const QString& rua, const QString& clifor, int cod);
  void Escrever(EscritorSped& arquivo);

private:
  struct Participante {
    QStringList campos;
    QString rua, clifor;
    int cod = 0;
  };
  std::vector<Participante> participantes_;
  NumerosCadastroEfd numeros_;
};
