#pragma once
// The note sequences and the numbering of own notes.
//
// Numbers of own notes run per origin "P", model, series and company
// (`CgcEmi`): one sequence across companies would leave holes in each
// issuer's series, which the authority requires voided.  The number is
// drawn and the note written in one transaction, under a transaction-level
// advisory lock on (company, model, series), so two workstations never draw
// one number.  The printed and last-note tests read the same sequence.
#include <QString>

class TConexao;

// One sequence of notes: an empty model or series adds no condition.
struct SequenciaNota {
  QString proTer = QStringLiteral("P");
  QString modelo;
  QString serie;
  QString cnpj;   // digits of the company's CNPJ (compared also when empty)
};

// The last note of a sequence by number.
struct UltimaNota {
  bool existe = false;
  int cod = 0;
  int imp = 0;
};

// Reads the last note of the sequence (raises when it cannot be read).
UltimaNota LerUltimaNota(const SequenciaNota& s, TConexao* conexao = nullptr);

// The last note of the sequence with the numbering's lock held until the
// caller's transaction ends (it must be open): no note is numbered in the
// sequence meanwhile, so "is it the last one" stays true while it deletes.
UltimaNota BloquearUltimaNota(const SequenciaNota& s, TConexao* conexao = nullptr);

// The next number of the sequence, with the sequence locked until the
// caller's transaction ends (it must be open: the number is written in
// it).  An empty sequence starts at primeiroNumero.
int NumerarNota(const SequenciaNota& s, int primeiroNumero = 1, TConexao* conexao = nullptr);

// The database indexes the form's reads need: the sequence order and every
// detail table's link column.  Once per run and database.
void GarantirIndicesNotaFiscal();
