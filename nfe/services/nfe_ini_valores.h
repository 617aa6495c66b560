#pragma once
// The value forms of the document INI and the two section helpers that the
// import and the export of a document are written with.  Reading: the
// first key of a list that is present gives the value, also when empty
// (integers alone pass an empty or unreadable value on to the next key);
// numbers take "." and "," as the decimal separator and no thousands
// separator; dates are the short date dd/mm/yyyy with an optional time.
// Writing: numbers in general form with the session's decimal separator,
// dates as dd/mm/yyyy, sections and keys in first-written order.
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/decimal.h"

class TIniTexto;

using ChavesIniNFe = std::initializer_list<const char*>;

// ---- value forms ----
// An empty or unreadable text (a thousands separator included) gives padrao.
double LerNumeroIniNFe(const QString& texto, double padrao = 0);
// The same, stored with four decimal places (rounded to the nearest).
Decimal LerDecimalIniNFe(const QString& texto, Decimal padrao = {});
// Decimal digits with an optional sign; anything else raises EConvertError.
int LerInteiroEstritoIniNFe(const QString& texto);
// Up to 15 significant digits, no trailing zeros, the session's separator.
QString NumeroIniNFe(double valor);
QString NumeroIniNFe(Decimal valor);
// dd/mm/yyyy; the zero date is its calendar day 30/12/1899.
QString DataIniNFe(const QDateTime& valor);
// The date, a blank and hh:mm:ss; the time is left out at midnight.
QString DataHoraIniNFe(const QDateTime& valor);

// A numbered section: the name followed by each number in three digits.
QString SecaoNumeradaIniNFe(const QString& nome, std::initializer_list<int> numeros);
// The largest member number the format carries.
inline constexpr int kMaximoMembrosIniNFe = 999;

// ---- reading one section ----
class SecaoIniLeitura {
public:
  SecaoIniLeitura(const TIniTexto& ini, QString nome) : ini_(ini), nome_(std::move(nome)) {}
  // The first name when such a section exists, else the alternative.
  static SecaoIniLeitura Escolher(const TIniTexto& ini, const QString& nome, const QString& alternativa);
  // A numbered section, by the same rule when alternativa is not null.
  static SecaoIniLeitura Numerada(const TIniTexto& ini, const char* nome, const char* alternativa,
                                  std::initializer_list<int> numeros);

  const QString& Nome() const { return nome_; }
  bool Existe() const;
  // The value of the first key present; nullopt when none is.
  std::optional<QString> Primeira(ChavesIniNFe chaves) const;
  QString Texto(ChavesIniNFe chaves, const QString& padrao = {}) const;
  // The first non-empty value among the keys; nullopt when none has one.
  std::optional<QString> NaoVazio(ChavesIniNFe chaves) const;
  int Inteiro(ChavesIniNFe chaves, int padrao = 0) const;
  // Missing or no integer: the import fails (EConvertError).
  int InteiroEstrito(ChavesIniNFe chaves) const;
  Decimal Numero(ChavesIniNFe chaves, Decimal padrao = {}) const;
  double NumeroDouble(ChavesIniNFe chaves, double padrao = 0) const;
  // A text that is no short date raises EConvertError.
  QDateTime Data(ChavesIniNFe chaves) const;
  // The enumeration's conversion on the first present value (else padrao);
  // ok tells whether the text was a code.
  template <class E>
  E Codigo(ChavesIniNFe chaves, E (*converter)(bool&, QStringView), const QString& padrao,
           bool* ok = nullptr) const {
    bool lido = false;
    const E valor = converter(lido, Texto(chaves, padrao));
    if (ok) *ok = lido;
    return valor;
  }
  // The presence test, passed when one of the keys (tried in turn) is
  // there with a value other than "FIM"; missing, empty and "FIM" count as
  // absent.
  bool Passa(ChavesIniNFe chaves) const;

private:
  const TIniTexto& ini_;
  QString nome_;
};

// Reads members 001, 002, ... of a group while continua passes on the
// member's section (secao(n) names it), one call of ler per member.
template <class Secao, class Continua, class Ler>
void LerMembrosIniNFe(Secao secao, Continua continua, Ler ler) {
  for (int n = 1; n <= kMaximoMembrosIniNFe; ++n) {
    const SecaoIniLeitura s = secao(n);
    if (!continua(s)) return;
    ler(s, n);
  }
}

// ---- the text being written ----
class IniSaidaNFe {
public:
  // Creates the section on its first key; a key written again keeps its
  // place and takes the new value.
  void Escrever(const QString& secao, const QString& chave, const QString& valor);
  // Lines "[name]" and "key=value" ending in CR LF, no blank line.
  QString Texto() const;

private:
  struct Secao {
    QString nome;
    std::vector<std::pair<QString, QString>> chaves;
  };
  std::vector<Secao> secoes_;
};

class SecaoIniEscrita {
public:
  SecaoIniEscrita(IniSaidaNFe& ini, QString nome) : ini_(ini), nome_(std::move(nome)) {}
  void Texto(const char* chave, const QString& valor) { ini_.Escrever(nome_, QString::fromLatin1(chave), valor); }
  void Inteiro(const char* chave, qint64 valor) { Texto(chave, QString::number(valor)); }
  void Numero(const char* chave, Decimal valor) { Texto(chave, NumeroIniNFe(valor)); }
  void Numero(const char* chave, double valor) { Texto(chave, NumeroIniNFe(valor)); }
  void Data(const char* chave, const QDateTime& valor) { Texto(chave, DataIniNFe(valor)); }
  void DataHora(const char* chave, const QDateTime& valor) { Texto(chave, DataHoraIniNFe(valor)); }

private:
  IniSaidaNFe& ini_;
  QString nome_;
};
