#include "production/orders/pesagem.h"

namespace {
constexpr QChar kStx = QChar(2);
constexpr QChar kCr = QChar(13);
constexpr QChar kMarcaPeso = u'`';
constexpr int kJanela = 40;
constexpr int kDigitos = 7;
}  // namespace

Decimal PesoDoQuadro(const QString& recebido) {
  QString janela = recebido.size() > kJanela ? recebido.mid(recebido.size() - 1 - kJanela, kJanela) : recebido;
  const int cr = janela.lastIndexOf(kCr);
  if (cr >= 0) janela.truncate(cr);
  const int stx = janela.indexOf(kStx);
  if (stx < 0) return Decimal();
  const int marca = janela.indexOf(kMarcaPeso, stx + 1);
  if (marca < 0) return Decimal();
  bool numero = false;
  const qint64 centesimos = janela.mid(marca + 1, kDigitos).toLongLong(&numero);
  if (!numero) return Decimal();
  return Decimal::DeBruto(centesimos * (Decimal::Escala / 100));
}
