#pragma once
// What the database knows of each title of a bank return: the company's
// account of the file, and for every record the receivable instalment it
// belongs to (by slip number or instalment code), shown as one grid row with
// its status.  The only write is a slip number recovered from the slip
// change log for an instalment that has none.
#include <QDate>
#include <QString>
#include <vector>

#include "finance/collection/retorno/leitor_retorno.h"
#include "foundation/decimal.h"

// One row of the return grid.
struct LinhaRetorno {
  QString Sit;      // "O" in order, "E" needs attention, or empty
  QString DesSit;
  QString SerCodMov;
  QString Cli;
  QString NumPar;
  Decimal ValOri;
  Decimal ValPag;
  QDate DatVen;
  QDate DatRec;
  QDate DatLanCc;
  Decimal ValCus;
  QString NosNum;
  Decimal ValLiq;
  int CodParRec = 0;
  QString DesImo;
  QString Obs;
  Decimal ValBloPro;
  QString Cgc;
};

struct ContaRetorno {
  enum class Situacao { Encontrada, SemCedente, NaoEncontrada };
  Situacao situacao = Situacao::NaoEncontrada;
  int cod = 0;
  int codCat = 0;
};

// The account of cc by bank, agency and number; failing that, the account of
// the wallet whose assignor code is the file's.
ContaRetorno EncontrarConta(const CabecalhoRetorno& cabecalho);

struct OpcoesCasamentoRetorno {
  bool codigoPrimeiro = false;      // by instalment code before slip number
  bool numeroAlternativo = false;   // also the "90" form of a slip number
  bool soEmpresa = false;           // only receivables of the account's company
  int codCatConta = 0;
  bool imobiliario = false;         // the real-estate modules are in use
};

// The options of the installation and session.
OpcoesCasamentoRetorno OpcoesCasamentoAtuais(const ContaRetorno& conta);

// Every record as a grid row, matched; relerArquivo tells that a slip number
// was recovered and the file must be read again.
std::vector<LinhaRetorno> CasarRegistrosRetorno(const std::vector<RegistroRetorno>& registros,
                                                const OpcoesCasamentoRetorno& opcoes, bool& relerArquivo);

// A registered CPF or CNPJ as the return compares it: the digits and
// letters left after dots, hyphens and slashes, left-padded with "0" to 15.
QString CgcRetorno(const QString& cadastro);
