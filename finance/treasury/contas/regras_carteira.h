#pragma once
// The rules a collection wallet (`CarCobCc`) must meet before it is stored:
// each bank's lengths and prefixes of the wallet, assignor and next
// our-number, then digits only in the numeric fields, the acceptance flag
// and the write-off days.  Pure: the caller hands the bank of the account,
// the text of its "Banco:" field, the wallet's values and the current year.
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// A message of the message box: heading, text, picture (1 stop, 4 information).
struct MensagemCarteira {
  QString titulo;
  QString texto;
  int figura = 4;
};

// The wallet's fields in the grid's order, with their grid captions; those
// not tested for digits say so.
struct CampoCarteira {
  const char* campo;
  const char* titulo;
  bool somenteDigitos;
};
const std::vector<CampoCarteira>& CamposCarteira();

// The wallet's values by field name (any case), as stored (trailing blanks
// are not counted).
class ValoresCarteira {
public:
  void Definir(const QString& campo, const QString& valor) { valores_[campo.toLower()] = valor; }
  QString Valor(const char* campo) const;

private:
  QHash<QString, QString> valores_;
};

struct ConferenciaCarteira {
  std::optional<MensagemCarteira> aviso;    // shown, the wallet is stored anyway
  std::optional<MensagemCarteira> recusa;   // the first failure: the wallet is not stored
};

// A wallet number that is given but is not a number is refused for the
// banks whose rules read it as one.
// ano: the current year (four digits); its last two digits prefix the
// our-number where a bank asks for it.
ConferenciaCarteira ConferirCarteira(int codBan, const QString& textoBanco, const ValoresCarteira& carteira, int ano);

// The choices of "Emissão"; empty is allowed too.
bool EmissaoBoletoValida(const QString& valor);
extern const char* const kTituloEmissaoInvalida;
extern const char* const kTextoEmissaoInvalida;
