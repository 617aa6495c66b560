#include "invoicing/printing/configuracao_danfe.h"

#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/texto/numeros.h"
#include "invoicing/printing/relatorio_danfe.h"
#include "nfe/model/nfe_documento.h"
#include "reports/engine/saidas.h"
#include "reports/engine/rsof1.h"

std::unique_ptr<tRelSof1> ConfiguracaoDanfe(const QString& modelo) {
  auto rel = std::make_unique<tRelSof1>();
  rel->Arquivo = ResolverCaminho(QStringLiteral("\\ini\\NotFis") + modelo + QStringLiteral(".ini"));
  rel->Carregar();
  return rel;
}

bool ConfirmarConfiguracaoDanfe(tRelSof1& rel) {
  return !VerificarPermissao(QStringLiteral("ConImpAntImp"), QStringLiteral("CadNotFis")) ||
         rel.TelaConfigurarImpressao(nullptr) == 1;
}

int CopiasConfiguracaoDanfe(const tRelSof1& rel) {
  // The copies as the settings file has them once the set-up is saved.
  return ConverterInteiro(
      LerValorIni(rel.Arquivo, QStringLiteral("Configuracoes"), QStringLiteral("QuantidadeCopias"), QStringLiteral("1")));
}

bool PdfAtivadoConfiguracaoDanfe(const tRelSof1& rel) {
  return LerValorIni(rel.Arquivo, QStringLiteral("Configuracoes"), QStringLiteral("AtivarPDF"), QStringLiteral("0")) ==
         QLatin1String("1");
}

void GerarPdfAtivadoDanfe(const tRelSof1& rel, TVAZaDFeDANFeReport* danfe, const TNFe& nfe) {
  auto* relatorio = dynamic_cast<RelatorioDanfe*>(danfe);
  const QString destino = CaminhoPdfImpressao();
  if (PdfAtivadoConfiguracaoDanfe(rel) && relatorio && !destino.isEmpty()) relatorio->GerarPdf(nfe, destino);
}
