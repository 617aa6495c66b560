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

ValorRemessa MovimentoRemessa(const TituloRemessa& t) {
  return t.Cobranca.CodMovRem.trimmed().isEmpty() ? QStringLiteral("1") : t.Cobranca.CodMovRem;
}

ValorRemessa TipoInscricaoPagadorRemessa(const TituloRemessa& t) {
  return t.Pes > 0 ? QString::number(t.Pes).rightJustified(2, u'0') : QStringLiteral("99");
}

ValorRemessa JurosDiaCentavosRemessa(const RemessaContexto& c, const TituloRemessa& t) {
  Decimal taxa;
  const QString propria = t.Cobranca.TaxMenJur.trimmed();
  if (!propria.isEmpty()) {
    const auto lida = Decimal::LerSimples(propria);
    if (!lida) return t.Cobranca.TaxMenJur;
    taxa = *lida;
  } else if (c.PercentualJuroMes > Decimal()) {
    taxa = c.PercentualJuroMes;
  } else {
    return std::int64_t(0);
  }
  return ArredondarValor(t.VlrPag * taxa / Decimal(100) / Decimal(30)).Bruto() / 100;
}

QString DiasProtestoRemessa(const RemessaContexto& c, const TituloRemessa& t) {
  if (!t.Cobranca.DiaPro.trimmed().isEmpty()) return t.Cobranca.DiaPro;
  if (!c.Carteira.DiaPro.trimmed().isEmpty()) return c.Carteira.DiaPro;
  return QStringLiteral("0");
}
