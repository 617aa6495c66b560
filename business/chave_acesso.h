#pragma once
// The 44-digit access keys of the NF-e (and NFC-e) and of the MDF-e, as the
// published layouts build them, and the status query of the NF-e service.
//
// NF-e key: state (2), year (2), month (2), issuer's CNPJ (14), model (2),
// series (3), number (9), emission type (1), numeric code (8), check digit.
// Documents issued before 01/04/2011 have no emission type and a numeric
// code of 9 digits.  MDF-e key: "MDFe" followed by the same 44 digits.
#include <QDate>
#include <QString>

#include "foundation/documentos/chave_nfe.h"   // CodigoUFIBGE

// Builds the key of an NF-e.  uf: the issuer's two-letter state; cnpj: any
// text (its non-digits are dropped).  The emission type is "1", or "3" for a
// series of 900 and above; a numeric code of 0 takes the number.  False,
// with the key empty, when a value does not fit its field (or is negative):
// a key longer than 44 digits is never built.
bool MontarChaveAcessoNFe(QString& chave, const QString& uf, int codigoNumerico, int modelo, int serie,
                          int numero, const QDate& emissao, const QString& cnpj);

// Builds the key of an MDF-e.  codigoUF: the numeric IBGE code; the CNPJ's
// digits are completed with zeros on the right to 14 and cut to 14, the
// other fields keep their rightmost digits.  codigoNumerico: a positive
// number as it is; 0 a random one (1 to 99999998); -1 the code derived from
// the number (CodigoNumericoPeloNumero); -2 zero.  False, with the key
// empty, for any other negative code.
bool MontarChaveAcessoMDFe(QString& chave, int codigoUF, int codigoNumerico, int modelo, int serie, int numero,
                           int tipoEmissao, const QDate& emissao, const QString& cnpj);

// The check digit of the first 43 characters of texto, which must all be
// digits; true when texto is exactly 43 characters long.  42 characters or
// fewer (or a non-digit among the 43): digit 0 and false.
bool DigitoChaveNFe(const QString& texto, int& digito);
// The same over the digits of texto (everything else dropped, so "MDFe" does
// not count); true when there are exactly 43.  Fewer: digit 0 and false.
bool DigitoChaveMDFe(const QString& texto, int& digito);

// The digits of texto, in their order.
QString ExtrairDigitos(const QString& texto);
// numero (its absolute value) as decimal digits, padded with zeros on the
// left to largura and keeping only the rightmost digits when longer.
QString PreencherZerosEsquerda(qint64 numero, int largura);
// The 8-digit numeric code derived from a document number: its digits written
// ten times in a row; nine times, the remainder by 11 of the first nine
// digits weighted 2 to 10 goes in front; the first eight characters.
int CodigoNumericoPeloNumero(qint64 numero);

// ---- Status of the NF-e service --------------------------------------------

// What the status service of the tax authority answered: cStat (107 = the
// service is in operation) and xMotivo.
struct StatusServicoNFe {
  int cStat = 0;
  QString xMotivo;
};

// What the status query needs of the fiscal-document component.  The NF-e
// services install one at start-up; until then the query answers nothing.
// Codes are passed as the callers give them: emission form "1".."9",
// environment "1" production or "2" homologation.  A failed call may raise;
// the query then goes on with an empty status.
class ServicoStatusNFe {
public:
  virtual ~ServicoStatusNFe() = default;
  virtual StatusServicoNFe Consultar(const QString& pastaSchemas, const QString& numeroSerie,
                                     const QString& formaEmissao, const QString& uf,
                                     const QString& ambiente) = 0;
};

// Installs s (not owned) and returns the previous one; nullptr: none.
ServicoStatusNFe* InstalarServicoStatusNFe(ServicoStatusNFe* s);
// A status service is installed: callers keep their status command hidden
// while there is none.
bool ServicoStatusNFeInstalado();

// Asks the status service whether the NF-e service is on line and tells the
// user.  An empty serial takes serial, emission form, state and environment
// from the current company's NF-e settings file (Pg.ArqNFe) and shows
// and writes nothing.  Otherwise: 107 shows "Sistema on-line"; any other
// code is written to \ini\tnfe.ini ([geral] codigo, msg) and shown with
// its reason.
// Without a status service installed it does nothing.
void ConsultarStatusServicoNFe(const QString& numeroSerie, const QString& formaEmissao, const QString& uf,
                               const QString& ambiente);
