#include "fiscal/sped/icmsipi/documento_efd_icmipi.h"

#include "fiscal/sped/formato_sped.h"
#include "fiscal/sped/icmsipi/chave_nfe_efd.h"
#include "fiscal/sped/icmsipi/estado_efd_icmipi.h"
#include "fiscal/sped/icmsipi/linhas_blococ_icmipi.h"

QString CodigoParticipanteEfd(const QString& cgc, int codCli) {
  QString codigo = cgc;
  codigo.remove(u'-').remove(u'/').remove(u'.');
  codigo = codigo.trimmed();
  return codigo.isEmpty() ? QStringLiteral("EX") + QString::number(codCli) : codigo;
}

QString ChaveDocumentoEfd(const EstadoEfdIcmIpi& e, const DocumentoEfdC& d, int modelo) {
  if (d.chaveAcesso.size() == 44) return d.chaveAcesso;
  const bool propria = d.proTer == QStringLiteral("P");
  QString emitente = propria ? e.cnpjEmpresa : CodigoSped(d.cgc);
  emitente = emitente.rightJustified(14, u'0');
  int codigo = d.codNumChaAce.toInt();
  if (codigo <= 0) codigo = d.numero;
  // An NF-e of series 900 and above was sent in contingency (type 3).
  const int tipoEmissao = (modelo == 55 && d.serie >= 900) ? 3 : 1;
  QString chave;
  GerarChaveNFe(chave, propria ? e.ufEmpresa : d.uf, emitente, d.emissao, d.numero, d.serie, modelo, codigo,
                tipoEmissao);
  return chave;
}

QString CstItemEfd(const ItemEfdC& i) {
  if (!i.cst) return QString();
  if (*i.cst > 99) return QString::number(*i.cst);
  return QString::number(i.origem.value_or(0)) + QStringLiteral("%1").arg(*i.cst, 2, 10, QLatin1Char('0'));
}

Decimal BaseReduzidaEfd(const Decimal& base, const Decimal& percentual) {
  return base * (percentual / Decimal(100));
}
