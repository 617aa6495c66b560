// The invoice form's side of its NF-e component: the set-up for the
// current model (the service-note component for model "01") and the search
// for a replacement certificate.
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/nfe/certificado_novo.h"
#include "invoicing/nfe/configurar_componente.h"
#include "invoicing/nfse/configurar_nfse.h"
#include "invoicing/printing/relatorios_danfe.h"

void FormNotaFiscal::ConfigurarComponenteVAZA() {
  if (gModNotFis == QLatin1String("01"))
    ConfigurarComponenteNFSe(*VAZaNFSe1, *Danfes->VAZaNFSeDANFSeQR1, arquivoNFe_);
  else
    ::ConfigurarComponenteVAZA(*VAZaNFe1, *Danfes, gModNotFis, vPasNot, arquivoNFe_);
}

QString FormNotaFiscal::ProcurarNovoCertificado(const QString& Serial, const QString& Cnpj, bool vencido) {
  const QString senha = LerValorIni(arquivoNFe_, QStringLiteral("Certificado"), QStringLiteral("Senha"));
  return ::ProcurarNovoCertificado(this, Serial, Cnpj, senha, vencido && variante_.BuscaCertificadoVencido);
}
