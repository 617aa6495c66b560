// Barcode, typeable line and bar pattern of bank slips.
#include "finance/collection/boleto/codigo_barra.h"

#include "finance/collection/boleto/digitos.h"
#include "finance/collection/boleto/titulo.h"
#include "foundation/erros.h"

namespace {

const QDate& DataBaseFatorBoleto() {
  static const QDate base(1997, 10, 7);
  return base;
}

constexpr qint64 kCicloFatorBoleto = 9000;

// The value in cents, ten digits (more when the amount is too large).
QString ValorCentavosBoleto(const Decimal& valor) {
  const qint64 centavos = valor.Arredondar(2).Bruto() / (Decimal::Escala / 100);
  return QStringLiteral("%1").arg(centavos, 10, 10, QLatin1Char('0'));
}

QString CampoLinhaBoleto(const QString& digitos) {
  const QString campo = digitos + Modulo10(digitos);
  return campo.left(5) + "." + campo.mid(5);
}

}  // namespace

QString FatorVencimento(const QDate& vencimento) {
  qint64 dias = DataBaseFatorBoleto().daysTo(vencimento);
  if (dias >= 10000) dias = (dias - 1000) % kCicloFatorBoleto + 1000;
  return ZerosEsquerda(QString::number(dias), 4);
}

QDate DataDoFatorVencimento(const QString& fator, const QDate& referencia) {
  bool ok = fator.size() == 4;
  for (QChar c : fator) ok = ok && c.isDigit() && c.unicode() < 128;
  const int f = ok ? fator.toInt() : 0;
  if (f == 0 || !referencia.isValid()) return {};
  QDate melhor = DataBaseFatorBoleto().addDays(f);
  if (f < 1000) return melhor;   // only the first cycle has factors below 1000
  for (qint64 dias = f + kCicloFatorBoleto;; dias += kCicloFatorBoleto) {
    const QDate d = DataBaseFatorBoleto().addDays(dias);
    if (std::abs(d.daysTo(referencia)) >= std::abs(melhor.daysTo(referencia))) break;
    melhor = d;
  }
  return melhor;
}

QString PadraoBarras(const QString& digitos) {
  static const char* const padroes[] = {"00110", "10001", "01001", "11000", "00101",
                                        "10100", "01100", "00011", "10010", "01010"};
  QString t = digitos;
  for (QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return QStringLiteral("Erro");
  if (t.size() % 2 != 0) t.prepend(QLatin1Char('0'));
  QString r = QStringLiteral("0000");
  for (int i = 0; i < t.size(); i += 2) {
    const char* barras = padroes[t.at(i).unicode() - '0'];
    const char* espacos = padroes[t.at(i + 1).unicode() - '0'];
    for (int j = 0; j < 5; ++j) {
      r += QLatin1Char(barras[j]);
      r += QLatin1Char(espacos[j]);
    }
  }
  return r + QStringLiteral("100");
}

QString TgbCobCodBar::LinhaDigitavel() const {
  const QString& c = Codigo;
  return CampoLinhaBoleto(c.mid(0, 4) + c.mid(19, 5)) + " " + CampoLinhaBoleto(c.mid(24, 10)) + " " +
         CampoLinhaBoleto(c.mid(34, 10)) + " " + c.mid(4, 1) + " " + c.mid(5, 14);
}

QString TgbCobCodBar::Padrao() const { return PadraoBarras(Codigo); }

QString MontarCodigoBarra(const TgbTitulo& titulo) {
  const QString s = ZerosEsquerda(titulo.CodigoBanco(), 3) + "9" + FatorVencimento(titulo.DataVencimento) +
                    ValorCentavosBoleto(titulo.ValorDocumento) + CampoLivre(titulo);
  QString geral = Modulo11(s, 9, false, QStringLiteral("0"), titulo.Modulo11PesosDecrescentes);
  if (geral == QLatin1String("0")) geral = QStringLiteral("1");
  const QString codigo = s.left(4) + geral + s.mid(4);
  if (codigo.size() != 44)
    throw tMeuErro(QStringLiteral("Linha Digitável Incorreta, Verifique os dados da conta pois a linha digitável "
                                  "com tamanho Incorreto"));
  return codigo;
}

TgbCobCodBar TgbTitulo::CodigoBarra() const { return TgbCobCodBar(MontarCodigoBarra(*this)); }
