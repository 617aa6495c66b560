#pragma once
// The keys of the rights catalogue that rows of a few tables bring with
// them: each bank account (`Cc`) its movement and slip-printing rights,
// each company (`Categori`) the right to move it, granted to every user,
// each cost centre (`CenCus`) its own.  The start-up seeds them for every
// row; a row that any window stores gets them in the transaction that
// stores it, so the record can be used at once, without a start.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// A field of the row, its text trimmed.
using CampoDoRegistro = std::function<QString(const char* campo)>;

struct ChaveDeRegistro {
  const char* tabela;          // the source table, lower case
  const char* prefixo;         // the key is the prefix and the row's `cod`
  const char* area;
  int padrao;
  bool concederATodos;         // every user without a grant row for the key gets one with the default
  QString (*legenda)(const CampoDoRegistro& campo);
  const char* detalheTabela;   // the start-up splash's detail while the table is read
  const char* detalheChave;    // ... and before each key (nullptr: none)
};

// The source tables, each once, in the definitions' order.
QStringList TabelasComChaves();
// The definitions of the table (plain name, any case); empty when none.
std::vector<const ChaveDeRegistro*> ChavesDaTabela(const QString& tabela);

// The key of the row for the definition.
QString ChaveDoRegistro(const ChaveDeRegistro& definicao, const CampoDoRegistro& campo);

// Every key the stored row of tabela (found by its `cod`) brings, inserted
// when missing (without regard to case), with its grants; the session's
// rights are read again and, for a company, the logged-in user's list of
// permitted companies takes it.  Joins the transaction that is open.
void GarantirChavesDoRegistro(const QString& tabela, const QString& cod);

// Makes every post of those tables write their keys (escrita_derivada.h).
void InstalarChavesDeRegistro();
