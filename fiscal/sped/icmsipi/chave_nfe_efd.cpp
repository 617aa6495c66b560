#include "fiscal/sped/icmsipi/chave_nfe_efd.h"

#include "foundation/documentos/chave_nfe.h"
#include "foundation/texto/filtros.h"

namespace {
QString ZerosChaveEfd(qint64 valor, int largura) {
  return QStringLiteral("%1").arg(valor, largura, 10, QLatin1Char('0'));
}

int DigitoChaveEfd(const QString& texto) {
  if (texto.size() < 43) return 0;
  const QString base = texto.left(43);
  for (QChar c : base)
    if (!DigitoAscii(c)) return 0;
  return DigitoModulo11Chave(base);
}
}  // namespace

bool GerarChaveNFe(QString& chave, const QString& uf, const QString& cnpj, const QDate& emissao, int numero,
                   int serie, int modelo, int codigoNumerico, int tipoEmissao) {
  chave.clear();
  if (!emissao.isValid() || numero < 0 || serie < 0 || modelo < 0 || codigoNumerico < 0 || tipoEmissao < 1 || tipoEmissao > 9)
    return false;
  QString t = ZerosChaveEfd(CodigoUFIBGE(uf), 2) + emissao.toString(QStringLiteral("yyMM")) +
              SomenteNumeros(cnpj) + ZerosChaveEfd(modelo, 2) + ZerosChaveEfd(serie, 3) + ZerosChaveEfd(numero, 9);
  if (emissao >= QDate(2011, 4, 1))
    t += QString::number(tipoEmissao) + ZerosChaveEfd(codigoNumerico, 8);
  else
    t += ZerosChaveEfd(codigoNumerico, 9);
  chave = t + QString::number(DigitoChaveEfd(t));
  return true;
}
