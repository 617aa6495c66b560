#include "foundation/db/vetor_pg.h"

QString VetorPg(const QStringList& numeros) { return u'{' + numeros.join(u',') + u'}'; }

QString VetorPg(const QList<int>& numeros) {
  QStringList t;
  for (int n : numeros) t << QString::number(n);
  return VetorPg(t);
}

QString VetorInteirosDigitados(const QString& texto) {
  QStringList numeros;
  for (const QString& parte : texto.split(u',', Qt::SkipEmptyParts)) {
    bool ok = false;
    const long long n = parte.trimmed().toLongLong(&ok);
    if (ok) numeros << QString::number(n);
  }
  return VetorPg(numeros);
}

QString VetorTextosPg(const std::vector<std::optional<QString>>& textos) {
  QStringList l;
  for (const std::optional<QString>& v : textos) {
    if (!v) {
      l << QStringLiteral("NULL");
      continue;
    }
    QString t = *v;
    t.replace(u'\\', QLatin1String("\\\\"));
    t.replace(u'"', QLatin1String("\\\""));
    l << u'"' + t + u'"';
  }
  return VetorPg(l);
}
