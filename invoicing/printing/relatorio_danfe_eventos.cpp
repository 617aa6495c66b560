// The events a DANFE report prints for its component: one A4 page each.
#include <QDir>
#include <algorithm>

#include "foundation/ini/caminho.h"
#include "invoicing/printing/copias_documento.h"
#include "invoicing/printing/evento_danfe.h"
#include "invoicing/printing/folha_danfe.h"
#include "invoicing/printing/relatorio_danfe.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/evento_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "reports/engine/saidas.h"

namespace {
// The loaded document of the key, if any.
const TNFe* DocumentoDoEvento(TVAZaNFe& componente, const QString& chave) {
  for (int i = 0; i < componente.NotasFiscais().Count(); ++i) {
    const TNFe& nfe = componente.NotasFiscais().Items(i).NFe();
    if (ChaveDocumento(nfe) == chave) return &nfe;
  }
  return nullptr;
}

PedidoSaidaGrafica PapelEvento() {
  PedidoSaidaGrafica p;
  p.pageSize = 9;
  p.larguraDecimos = 2100;
  p.alturaDecimos = 2970;
  return p;
}
}  // namespace

void RelatorioDanfe::ImprimirEVENTO(TNFe*) { GerarEventos(false, std::max(1, NumCopias)); }

void RelatorioDanfe::ImprimirEVENTOPDF(TNFe*) {
  if (!PathPDF.isEmpty()) QDir().mkpath(ResolverCaminho(PathPDF));
  GerarEventos(true, 1);
}

void RelatorioDanfe::GerarEventos(bool pdf, int copias) {
  auto* componente = dynamic_cast<TVAZaNFe*>(VAZaNFe.data());
  if (!componente) return;
  LayoutEventoDanfe layout;
  layout.x0 = MargemEsquerda * 10;
  layout.y0 = MargemSuperior * 10;
  layout.largura = 210 - (MargemEsquerda + MargemDireita) * 10;
  layout.fim = 297 - MargemInferior * 10;
  layout.sistema = Sistema;
  const TInfEventoCollection& eventos = componente->EventoNFe().Evento;
  for (int i = 0; i < eventos.Count(); ++i) {
    const TInfEventoCollectionItem& evento = eventos.Items(i);
    const TNFe* nfe = DocumentoDoEvento(*componente, evento.InfEvento.chNFe);
    const QString arquivo = pdf ? ResolverCaminho(PastaPdfDanfe(PathPDF) + NomePdfEvento(evento)) : QString();
    GerarCopiasDocumento(PapelEvento(), Impressora, arquivo, Sistema, copias, [&](SaidaGrafica& saida) {
      FolhaDanfe folha(saida.Pintor(), saida.ResolucaoX(), saida.ResolucaoY());
      DesenharEventoNFe(folha, evento, nfe, layout);
    });
  }
}
