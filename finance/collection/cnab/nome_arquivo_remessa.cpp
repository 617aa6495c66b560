#include "finance/collection/cnab/nome_arquivo_remessa.h"

namespace {

bool PorDia748(const QString& padrao, const QString& car) {
  if (car == QLatin1String("01") || car == QLatin1String("11")) return true;
  return padrao == QLatin1String("240") ? car == QLatin1String("14") : car == QLatin1String("15");
}

QString MesArquivo748(int mes) {
  static const char* meses[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "O", "N", "D"};
  return QString::fromLatin1(meses[mes - 1]);
}

}  // namespace

QString NomeArquivoRemessa(const QString& banco, const QString& padrao, const QString& carteira,
                           const QString& conta, bool correspondente, const QString& sequencia, const QDate& hoje,
                           const std::function<bool(const QString&)>& existe) {
  const int codigo = banco.trimmed().toInt();
  if (codigo == 748 && PorDia748(padrao.trimmed(), carteira.trimmed())) {
    const QString base = conta.trimmed() + MesArquivo748(hoje.month()) + hoje.toString(QStringLiteral("dd"));
    if (!existe(base + QStringLiteral(".crm"))) return base + QStringLiteral(".crm");
    for (const char* d : {"2", "3", "4", "5", "6", "7", "8", "9", "0"}) {
      const QString nome = base + QStringLiteral(".rm") + QLatin1String(d);
      if (!existe(nome)) return nome;
    }
    return QString();
  }
  if (codigo == 756 && padrao.trimmed() == QLatin1String("240") && correspondente) {
    const QString base = QStringLiteral("CBR") + hoje.toString(QStringLiteral("yyyyMMdd"));
    for (int n = 1; n <= 99; ++n) {
      const QString nome = base + QString::number(n).rightJustified(2, u'0') + QStringLiteral(".REM");
      if (!existe(nome)) return nome;
    }
    return QString();
  }
  return QStringLiteral("Nrv") + sequencia + QStringLiteral(".rem");
}
