#include "invoicing/printing/relatorio_danfe.h"

#include <QDir>

#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "invoicing/printing/copias_documento.h"
#include "invoicing/printing/visualizacao_danfe.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"

RelatorioDanfe::RelatorioDanfe(QObject* dono) : TVAZaDFeDANFeReport(dono) {}

QString ChaveDocumento(const TNFe& nfe) {
  QString id = nfe.infNFe.ID;
  if (id.startsWith(QLatin1String("NFe"), Qt::CaseInsensitive)) id = id.mid(3);
  return id;
}

QString PastaPdfDanfe(const QString& pathPdf) {
  QString pasta = pathPdf;
  if (!pasta.isEmpty() && !pasta.endsWith(u'/') && !pasta.endsWith(u'\\')) pasta += u'/';
  return pasta;
}

QString RelatorioDanfe::ArquivoPdf(const TNFe& nfe) const {
  return ResolverCaminho(PastaPdfDanfe(PathPDF) + ChaveDocumento(nfe) + QStringLiteral(".pdf"));
}

std::vector<const TNFe*> RelatorioDanfe::Documentos(TNFe* NFe) const {
  if (NFe) return {NFe};
  std::vector<const TNFe*> lista;
  auto* componente = dynamic_cast<TVAZaNFe*>(VAZaNFe.data());
  if (!componente) return lista;
  for (int i = 0; i < componente->NotasFiscais().Count(); ++i)
    lista.push_back(&componente->NotasFiscais().Items(i).NFe());
  return lista;
}

void RelatorioDanfe::ImprimirDANFE(TNFe* NFe) {
  if (TipoDANFE == TnfTipoImpressao::tiSemGeracao) return;
  for (const TNFe* nfe : Documentos(NFe)) {
    const auto imprimir = [this, nfe] { Gerar(*nfe, {}, std::max(1, NumCopias)); };
    if (!MostraPreview) {
      imprimir();
      continue;
    }
    VisualizarDocumentoFiscal(Papel(*nfe), [this, nfe](SaidaGrafica& saida) { Desenhar(*nfe, saida); }, imprimir);
  }
}

void RelatorioDanfe::ImprimirDANFEPDF(TNFe* NFe) {
  if (TipoDANFE == TnfTipoImpressao::tiSemGeracao) return;
  if (!PathPDF.isEmpty()) QDir().mkpath(ResolverCaminho(PathPDF));
  for (const TNFe* nfe : Documentos(NFe)) Gerar(*nfe, ArquivoPdf(*nfe), 1);
}

// One job per document; the copies are drawn one after the other in it.
void RelatorioDanfe::Gerar(const TNFe& nfe, const QString& arquivoPdf, int copias) {
  GerarCopiasDocumento(Papel(nfe), Impressora, arquivoPdf, Sistema, copias,
                       [&](SaidaGrafica& saida) { Desenhar(nfe, saida); });
}

namespace {
[[noreturn]] void SemRelatorioEvento() {
  throw tMeuErro(QStringLiteral("Este relatório não imprime inutilizações."));
}
}  // namespace

void RelatorioDanfe::ImprimirINUTILIZACAO(TNFe*) { SemRelatorioEvento(); }
void RelatorioDanfe::ImprimirINUTILIZACAOPDF(TNFe*) { SemRelatorioEvento(); }
