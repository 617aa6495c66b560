#include "business/transferencia_requisicao.h"

namespace {

const QLatin1String kLinhaTransferencia("transferenciafabricaloja");

QString ValorTransferencia(const ParesTransferencia& campos, const char* nome) {
  for (const auto& [n, v] : campos)
    if (n.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return v;
  return {};
}

// A number as the sending workstation writes it ("1.234,5": thousands separators allowed).
Decimal NumeroTransferencia(const QString& texto) { return Decimal::Ler(texto.trimmed()).value_or(Decimal()); }

}  // namespace

QString EscreverLinhaTransferencia(const QString& nome, const ParesTransferencia& pares) {
  QString linha = nome + u'=';
  for (const auto& [n, v] : pares) {
    QString valor = v;
    valor.replace(QStringLiteral("\r\n"), QString(QChar(1))).replace(u'\n', QChar(1)).replace(u'\t', u' ');
    linha += n + u'=' + valor + u'\t';
  }
  return linha;
}

QList<LinhaTransferenciaCompra> LerTransferenciaCompra(const QString& texto) {
  QList<LinhaTransferenciaCompra> linhas;
  for (QString linha : texto.split(QLatin1Char('\n'))) {
    if (linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
    const qsizetype igual = linha.indexOf(QLatin1Char('='));
    if (igual < 0) continue;
    if (linha.left(igual).trimmed().compare(kLinhaTransferencia, Qt::CaseInsensitive) != 0) continue;
    QString carga = linha.mid(igual + 1);
    carga.replace(QChar(1), QStringLiteral("\r\n"));
    ParesTransferencia campos;
    for (const QString& campo : carga.split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
      const qsizetype i = campo.indexOf(QLatin1Char('='));
      if (i > 0) campos.append({campo.left(i).trimmed(), campo.mid(i + 1)});
    }
    const QString qua = ValorTransferencia(campos, "qua"), val = ValorTransferencia(campos, "val");
    linhas.append({ValorTransferencia(campos, "Codmer").trimmed(), ValorTransferencia(campos, "CodReqMat").trimmed(),
                   NumeroTransferencia(qua), NumeroTransferencia(val), qua.trimmed(), val.trimmed()});
  }
  return linhas;
}
