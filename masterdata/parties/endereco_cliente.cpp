#include "masterdata/parties/endereco_cliente.h"

namespace {
QString SemPrimeiraVirgula(QString texto) {
  const int i = texto.indexOf(u',');
  if (i >= 0) texto.remove(i, 1);
  return texto;
}

// The first "- ", else the first ", ", else the first blank: position and
// length; -1 when the rest has none.
std::pair<int, int> SeparadorDoResto(const QString& resto) {
  for (const QString& sep : {QStringLiteral("- "), QStringLiteral(", "), QStringLiteral(" ")}) {
    const int i = resto.indexOf(sep);
    if (i >= 0) return {i, static_cast<int>(sep.size())};
  }
  return {-1, 0};
}
}  // namespace

EnderecoDividido DividirEndereco(const QString& endereco) {
  const int semNumero = endereco.toUpper().indexOf(QStringLiteral("S/N"));
  int corte;
  QString resto;
  if (semNumero >= 0) {
    corte = semNumero;
    resto = endereco.mid(semNumero).trimmed();
  } else {
    const int virgula = endereco.indexOf(u',');
    corte = virgula >= 0 ? virgula : endereco.size();
    resto = endereco.mid(corte + 1).trimmed();
  }
  EnderecoDividido d;
  d.log = SemPrimeiraVirgula(endereco.left(corte));
  if (semNumero >= 0) {
    d.num = SemPrimeiraVirgula(resto.left(4).trimmed());
    d.comLog = SemPrimeiraVirgula(resto.mid(3).trimmed());
  } else {
    const auto [pos, tamanho] = SeparadorDoResto(resto);
    if (pos < 0) {
      d.num = SemPrimeiraVirgula(resto.trimmed());
    } else {
      d.num = SemPrimeiraVirgula(resto.left(pos).trimmed());
      d.comLog = SemPrimeiraVirgula(resto.mid(pos + tamanho).trimmed());
    }
  }
  if (d.comLog.startsWith(u'-')) d.comLog.remove(0, 1);
  if (d.comLog.startsWith(u' ')) d.comLog.remove(0, 1);
  return d;
}

QString MontarRua(const QString& log, const QString& num, const QString& comLog) {
  QString rua = log;
  if (!num.isEmpty()) rua += QStringLiteral(", ") + num;
  if (!comLog.isEmpty()) rua += QStringLiteral(" - ") + comLog;
  return rua;
}

FalhaEndereco ConferirEndereco(const QString& log, const QString& num) {
  if (log.isEmpty()) return FalhaEndereco::Nenhuma;
  if (log.contains(u',')) return FalhaEndereco::VirgulaNaRua;
  if (num.contains(QStringLiteral(" - "))) return FalhaEndereco::HifenNoNumero;
  return FalhaEndereco::Nenhuma;
}
