#include "masterdata/products/mascara_referencia.h"

#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/relogio.h"

namespace {

QString PreencherZerosMascara(const QString& valor, int largura) {
  return valor.size() >= largura ? valor : QString(largura - valor.size(), u'0') + valor;
}

// The sequence part: what follows the prefix in the greatest reference.
QString SequenciaMascara(const QString& prefixo, int largura, const MaiorReferencia& maior) {
  const QString atual = maior ? maior(prefixo) : QString();
  bool numero = false;
  const int anterior = atual.mid(prefixo.size(), largura).trimmed().toInt(&numero);
  return QString::number((numero ? anterior : 0) + 1);
}

QString ParteMascara(QChar letra, int largura, const QString& prefixo, const CodigosMascara& c,
                     const MaiorReferencia& maior) {
  switch (letra.unicode()) {
    case 'M': return c.CodMar.trimmed();
    case 'S': return c.CodSecMer.trimmed();
    case 'U': return c.CodSubSecMer.trimmed();
    case 'C': return c.CodCol.trimmed();
    case 'E': return c.CodEst.trimmed();
    case 'A': return Relogio::Hoje().toString(QStringLiteral("yy"));
    case 'Q': return SequenciaMascara(prefixo, largura, maior);
    default: return QString();
  }
}

}  // namespace

QString MontarReferenciaMascara(const QString& mascara, const CodigosMascara& codigos, const MaiorReferencia& maior) {
  const QString m = mascara.trimmed().toUpper();
  QString referencia;
  for (qsizetype i = 0; i < m.size();) {
    qsizetype fim = i;
    while (fim < m.size() && m[fim] == m[i]) ++fim;
    const int largura = static_cast<int>(fim - i);
    referencia += PreencherZerosMascara(ParteMascara(m[i], largura, referencia, codigos, maior), largura);
    i = fim;
  }
  return referencia;
}

QString EscaparPadraoLike(const QString& texto) {
  QString r;
  for (QChar c : texto) {
    if (c == u'\\' || c == u'%' || c == u'_') r += u'\\';
    r += c;
  }
  return r;
}

QString MaiorReferenciaComPrefixo(const QString& prefixo) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select max(codbar) from mercador where codbar like $1"),
                                    {EscaparPadraoLike(prefixo) + u'%'});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString();
}

bool ReferenciaExiste(const QString& referencia) {
  return InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from mercador where codbar = $1"), {referencia}), 0, 0) >
         0;
}

QString ReferenciaPelaMascara(const CodigosMascara& codigos) {
  const QString mascara = LerTabelaConfig(QStringLiteral("MASCODBAR"), QString(), 24);
  if (mascara.trimmed().isEmpty()) return QString();
  const QString referencia = MontarReferenciaMascara(mascara, codigos, MaiorReferenciaComPrefixo);
  return ReferenciaExiste(referencia) ? QString() : referencia;
}
