#include "finance/treasury/contas/linha_conta.h"

#include "finance/collection/boleto/digitos.h"

namespace {
QString SoDigitosLinha(const QString& campo) {
  QString r;
  for (QChar c : campo)
    if (c != u'.' && c != u' ') r += c;
  return r;
}

// The field without its last digit, when that digit checks.
std::optional<QString> CampoConferido(const QString& campo, int tamanho) {
  const QString d = SoDigitosLinha(campo);
  if (d.size() != tamanho) return std::nullopt;
  for (QChar c : d)
    if (!c.isDigit()) return std::nullopt;
  const QString corpo = d.left(tamanho - 1);
  if (Modulo10(corpo) != d.right(1)) return std::nullopt;
  return corpo;
}

// L[a-b], 1-based and inclusive.
QString Trecho(const QString& l, int a, int b) { return l.mid(a - 1, b - a + 1); }

QString Banco(const QString& l) { return QString::number(Trecho(l, 1, 3).toInt()); }
}  // namespace

std::optional<QString> DigitosLinhaConta(const QString& campo1, const QString& campo2, const QString& campo3) {
  const auto c1 = CampoConferido(campo1, 10);
  const auto c2 = CampoConferido(campo2, 11);
  const auto c3 = CampoConferido(campo3, 11);
  if (!c1 || !c2 || !c3) return std::nullopt;
  return *c1 + *c2 + *c3;
}

bool LinhaContaConhecida(const QString& digitos) {
  static const QStringList bancos = {QStringLiteral("341"), QStringLiteral("356"), QStringLiteral("001"),
                                     QStringLiteral("237"), QStringLiteral("399"), QStringLiteral("756"),
                                     QStringLiteral("104")};
  return bancos.contains(digitos.left(3));
}

bool LinhaContaPerguntaNossoNumero(const QString& digitos) { return digitos.left(3) == QLatin1String("104"); }

CamposLinhaConta CamposDaLinhaConta(const QString& l, bool nossoNumero15) {
  const QString banco = l.left(3);
  auto t = [&l](int a, int b) { return Trecho(l, a, b); };
  CamposLinhaConta r;
  r.conta << qMakePair(QStringLiteral("CodBan"), Banco(l));
  if (banco == QLatin1String("341")) {
    r.conta << qMakePair(QStringLiteral("Age"), t(17, 20)) << qMakePair(QStringLiteral("cc"), t(21, 25))
            << qMakePair(QStringLiteral("CcDig"), t(26, 26));
    r.carteira << qMakePair(QStringLiteral("Car"), t(5, 7)) << qMakePair(QStringLiteral("ProNumBol"), t(8, 15))
               << qMakePair(QStringLiteral("Ced"), t(21, 25)) << qMakePair(QStringLiteral("DigCed"), t(26, 26));
  } else if (banco == QLatin1String("356")) {
    r.conta << qMakePair(QStringLiteral("Age"), t(5, 8)) << qMakePair(QStringLiteral("cc"), t(9, 15))
            << qMakePair(QStringLiteral("CcDig"), t(16, 16)) << qMakePair(QStringLiteral("Ced"), t(9, 15))
            << qMakePair(QStringLiteral("CedDig"), t(16, 16));
    r.carteira << qMakePair(QStringLiteral("ProNumBol"), t(23, 29));
  } else if (banco == QLatin1String("001")) {
    r.carteira << qMakePair(QStringLiteral("Ced"), t(11, 17)) << qMakePair(QStringLiteral("ProNumBol"), t(11, 27));
  } else if (banco == QLatin1String("237")) {
    r.conta << qMakePair(QStringLiteral("Age"), t(5, 8)) << qMakePair(QStringLiteral("cc"), t(24, 28))
            << qMakePair(QStringLiteral("Ced"), t(24, 28));
    r.carteira << qMakePair(QStringLiteral("Car"), t(9, 10)) << qMakePair(QStringLiteral("ProNumBol"), t(11, 21));
  } else if (banco == QLatin1String("399")) {
    r.conta << qMakePair(QStringLiteral("Age"), t(16, 19)) << qMakePair(QStringLiteral("cc"), t(20, 24))
            << qMakePair(QStringLiteral("Ced"), t(16, 26));
    r.carteira << qMakePair(QStringLiteral("Car"), t(27, 28)) << qMakePair(QStringLiteral("ProNumBol"), t(5, 15));
  } else if (banco == QLatin1String("756")) {
    r.conta << qMakePair(QStringLiteral("Age"), t(6, 9)) << qMakePair(QStringLiteral("Ced"), t(12, 18));
    r.carteira << qMakePair(QStringLiteral("Car"), QStringLiteral("1")) << qMakePair(QStringLiteral("ProNumBol"), t(19, 26));
  } else if (banco == QLatin1String("104")) {
    r.conta << qMakePair(QStringLiteral("Age"), t(11, 14)) << qMakePair(QStringLiteral("cc"), t(5, 8))
            << qMakePair(QStringLiteral("Ced"), t(14, 20) + t(5, 8));
    r.carteira << qMakePair(QStringLiteral("ProNumBol"), (nossoNumero15 ? QStringLiteral("80000") : QString()) + t(20, 29));
  }
  return r;
}
