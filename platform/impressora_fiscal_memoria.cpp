// The simulated printer's copy of its detail memory: the coupons of a range
// of numbers or dates, taken from its journal.
#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include "foundation/ini/caminho.h"
#include "foundation/ini/cp1252.h"
#include "platform/impressora_fiscal.h"

namespace {
// A coupon of the journal: its number, its day and its lines.
struct CupomMemoria {
  int numero = 0;
  QDate data;
  QStringList linhas;
};

const QRegularExpression& CabecalhoCupomMemoria() {
  static const QRegularExpression r(QStringLiteral(R"(^=== CUPOM FISCAL (\d+) - (\d\d/\d\d/\d{4}) )"));
  return r;
}

// The lines that belong to the coupon above them: its items and payments,
// its end and its cancellation; any other "===" line starts something else.
bool ContinuaCupomMemoria(const QString& linha) {
  if (!linha.startsWith(QStringLiteral("==="))) return true;
  static const QRegularExpression fimOuCancelado(QStringLiteral(R"(^=== (FIM DO CUPOM|CUPOM \d+ CANCELADO) ===$)"));
  return fimOuCancelado.match(linha).hasMatch();
}

QList<CupomMemoria> CuponsDoDiario(const QString& texto) {
  QList<CupomMemoria> cupons;
  bool dentro = false;
  for (const QString& linha : texto.split(u'\n')) {
    const QRegularExpressionMatch m = CabecalhoCupomMemoria().match(linha);
    if (m.hasMatch()) {
      cupons.append({m.captured(1).toInt(), QDate::fromString(m.captured(2), QStringLiteral("dd/MM/yyyy")), {linha}});
      dentro = true;
    } else if (dentro && ContinuaCupomMemoria(linha)) {
      if (!linha.isEmpty()) cupons.last().linhas << linha;
    } else {
      dentro = false;
    }
  }
  return cupons;
}

bool InteiroMemoria(const QString& texto, int& valor) {
  bool ok = false;
  valor = texto.trimmed().toInt(&ok);
  return ok && valor >= 0;
}
}  // namespace

int ImpressoraFiscalSimulada::BaixarMemoria(const QString& arquivo, const QString& tipo, const QString& primeiro,
                                            const QString& ultimo, const QString&) {
  if (Estado() != QStringLiteral("Livre")) return 0;
  std::function<bool(const CupomMemoria&)> naFaixa;
  if (tipo == QStringLiteral("2")) {
    int de = 0, ate = 0;
    if (!InteiroMemoria(primeiro, de) || !InteiroMemoria(ultimo, ate) || de > ate) return 0;
    naFaixa = [de, ate](const CupomMemoria& c) { return c.numero >= de && c.numero <= ate; };
  } else if (tipo == QStringLiteral("1")) {
    const QDate de = QDate::fromString(primeiro.trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QDate ate = QDate::fromString(ultimo.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!de.isValid() || !ate.isValid() || de > ate) return 0;
    naFaixa = [de, ate](const CupomMemoria& c) { return c.data >= de && c.data <= ate; };
  } else {
    return 0;
  }
  QFile diario(ResolverCaminho(diario_));
  const QString texto = diario.open(QIODevice::ReadOnly) ? QString::fromUtf8(diario.readAll()) : QString();
  QString serie;
  NumeroSerie(serie);
  QString copia = QStringLiteral("MFD ") + serie + QStringLiteral("\r\n");
  for (const CupomMemoria& c : CuponsDoDiario(texto))
    if (naFaixa(c)) copia += c.linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  QSaveFile saida(ResolverCaminho(arquivo));
  if (!saida.open(QIODevice::WriteOnly)) return 0;
  saida.write(Cp1252::CodificarSubstituindo(copia));
  return saida.commit() ? 1 : 0;
}
