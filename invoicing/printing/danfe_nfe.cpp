#include "invoicing/printing/danfe_nfe.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "invoicing/printing/danfe_nfe_blocos.h"
#include "invoicing/printing/folha_danfe.h"
#include "nfe/model/nfe_documento.h"

DanfeNFe::DanfeNFe(QObject* dono) : RelatorioDanfe(dono) {}

PedidoSaidaGrafica DanfeNFe::Papel(const TNFe&) {
  PedidoSaidaGrafica p;
  p.pageSize = 9;
  p.larguraDecimos = 2100;
  p.alturaDecimos = 2970;
  p.paisagem = Paisagem();
  return p;
}

void DanfeNFe::Desenhar(const TNFe& nfe, SaidaGrafica& saida) {
  FolhaDanfe folha(saida.Pintor(), saida.ResolucaoX(), saida.ResolucaoY());
  LayoutDanfeNFe layout;
  const QSizeF papel = Paisagem() ? QSizeF(297, 210) : QSizeF(210, 297);
  layout.x0 = MargemEsquerda * 10;
  layout.y0 = MargemSuperior * 10;
  layout.largura = papel.width() - (MargemEsquerda + MargemDireita) * 10;
  layout.fim = papel.height() - MargemInferior * 10;
  layout.casasQuantidade = CasasDecimaisqCom;
  layout.casasValor = CasasDecimaisvUnCom;
  layout.logo = QFileInfo::exists(Logo) ? Logo : QString();
  layout.alturaLogo = TamanhoLogoHeight;
  layout.logoEmCima = LogoemCima;
  layout.resumoCanhoto = ExibeResumoCanhoto;
  layout.sistema = Sistema;
  DesenharDanfeNFe(folha, nfe, layout, [&saida] { saida.NovaPagina(); });
}
