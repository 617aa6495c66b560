#include "invoicing/form/enderecos_nfe.h"

#include "foundation/ini/ini.h"

namespace {
struct EnderecoPadraoNFe {
  const char* chave;
  const char* endereco;
};

EnderecoPadraoNFe PadraoSiteNFe(SiteNFe site, const QString& uf) {
  switch (site) {
    case SiteNFe::Sintegra:
      return {"Sintegra", "http://www.sintegra.gov.br"};
    case SiteNFe::Disponibilidade:
      return {"Disponibilidade", "https://www.nfe.fazenda.gov.br/portal/disponibilidade.aspx"};
    case SiteNFe::ConsultaNacional:
      return {"ConsultaNacional",
              "https://www.nfe.fazenda.gov.br/portal/consultaRecaptcha.aspx?tipoConsulta=completa"};
    case SiteNFe::ConsultaNFCePR:
      return {"ConsultaNFCePR", "http://www.fazenda.pr.gov.br/nfce/consulta"};
    case SiteNFe::PesquisaNcm:
      return {"PesquisaNcm", "https://portalunico.siscomex.gov.br/classif/#/sumario?perfil=publico"};
    case SiteNFe::ConsultaEstado:
      break;
  }
  if (uf == QLatin1String("MG"))
    return {"ConsultaMG", "https://portalsped.fazenda.mg.gov.br/portalnfe/sistema/consultaarg.xhtml"};
  if (uf == QLatin1String("SC"))
    return {"ConsultaSC", "https://sat.sef.sc.gov.br/tax.NET/Sat.NFe.Web/Consultas/Nfe_ConsultaPublica.aspx"};
  if (uf == QLatin1String("SP"))
    return {"ConsultaSP", "https://nfe.fazenda.sp.gov.br/ConsultaNFe/consulta/publica/ConsultarNFe.aspx"};
  return {"ConsultaPR", "http://www.sped.fazenda.pr.gov.br/modules/conteudo/nfe.php?consulta=completa"};
}
}  // namespace

QString EnderecoSiteNFe(SiteNFe site, const QString& uf) {
  const EnderecoPadraoNFe padrao = PadraoSiteNFe(site, uf);
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("EnderecosNFe"), QLatin1String(padrao.chave),
                     QLatin1String(padrao.endereco));
}

bool EstadoTemConsultaPropria(const QString& uf) {
  return uf == QLatin1String("MG") || uf == QLatin1String("PR") || uf == QLatin1String("SC") ||
         uf == QLatin1String("SP");
}
