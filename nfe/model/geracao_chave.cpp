#include "nfe/model/geracao_chave.h"

#include "foundation/documentos/chave_nfe.h"
#include "nfe/model/codigo_numerico.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/model/rotinas_texto.h"

namespace {
QString CampoDaChave(qint64 valor, int largura) {
  if (valor < 0) throw EVAZaDFeException(QStringLiteral("Campo da chave de acesso negativo: %1").arg(valor));
  return PreencherEsquerda(QString::number(valor), largura, u'0');
}

QString AnoMesDaChave(const QDateTime& dataEmissao) {
  const QDate data = dataEmissao.isValid() ? dataEmissao.date() : QDate(1899, 12, 30);
  return data.toString(u"yyMM");
}
}  // namespace

QString GerarChaveAcesso(int uf, const QString& cnpjCpf, int serie, const QDateTime& dataEmissao, qint64 numero,
                         int tipoEmissao, int codigo, int modelo) {
  if ((codigo > 0 && !ValidarCodigoNumerico(codigo, numero)) || codigo < -1)
    throw EVAZaDFeException(QStringLiteral("Código Numérico inválido, Chave não Gerada"));
  if (codigo == 0 || codigo == -1) codigo = GerarCodigoNumerico(numero);
  const QString chave43 = CampoDaChave(uf, 2) + AnoMesDaChave(dataEmissao) +
                          PreencherEsquerda(ExtrairDigitos(cnpjCpf), 14, u'0') + CampoDaChave(modelo, 2) +
                          CampoDaChave(serie, 3) + CampoDaChave(numero, 9) + CampoDaChave(tipoEmissao, 1) +
                          CampoDaChave(codigo, 8);
  return chave43 + QString::number(DigitoModulo11Chave(chave43));
}

QString FormatarChaveAcesso(const QString& chave) {
  const QString digitos = ExtrairDigitos(chave);
  QString r;
  for (qsizetype i = 0; i < digitos.size(); i += 4) {
    if (i > 0) r += u' ';
    r += digitos.mid(i, 4);
  }
  return r;
}

QString FormatarNumeroDocumentoFiscal(const QString& numero) {
  const QString n = PreencherEsquerda(numero.trimmed(), 9, u'0');
  return n.mid(0, 3) + u'.' + n.mid(3, 3) + u'.' + n.mid(6, 3);
}
