#include "finance/collection/cnab/campos_comuns_remessa.h"

#include "foundation/texto/numeros.h"

QString DigitoSomaAgenciaContaRemessa(const RemessaContexto& c) {
  return FormatarCampoRemessa(QString::number(ConverterInteiro(c.AgeDig) + ConverterInteiro(c.CcDig)), 1,
                              CampoNumber);
}

QString ZerosAEsquerdaRemessa(const QString& valor, int largura) {
  const QString v = valor.trimmed();
  return v.size() >= largura ? v : QString(largura - v.size(), u'0') + v;
}

ValorRemessa JuroMesRemessa(const RemessaContexto& c, const TituloRemessa& t) {
  if (!t.Cobranca.TaxMenJur.isEmpty()) return t.Cobranca.TaxMenJur;
  return c.PercentualJuroMes;
}

QString EnderecoPagadorRemessa(const RemessaContexto& c, const TituloRemessa& t) {
  const bool imovel = c.Imobiliaria;
  return FormatarCampoRemessa(imovel ? t.Imovel.Rua : t.Rua, 40, CampoText) +
         FormatarCampoRemessa(imovel ? t.Imovel.Com : t.Bai, 15, CampoText) +
         FormatarCampoRemessa(imovel ? t.Imovel.Cep : t.Cep, 8, CampoText) +
         FormatarCampoRemessa(imovel ? t.Imovel.Cid : t.Cid, 15, CampoText) +
         FormatarCampoRemessa(imovel ? t.Imovel.Uf : t.Uf, 2, CampoText);
}

QString CodigoEmissaoBoleto756(const RemessaContexto& c, const TituloRemessa& t) {
  const QString& emissao = t.Cobranca.EmiBlo.isEmpty() ? c.Carteira.EmiBlo : t.Cobranca.EmiBlo;
  return emissao == QLatin1String("Banco emite") ? QStringLiteral("1") : QStringLiteral("2");
}
