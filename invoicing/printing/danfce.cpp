#include "invoicing/printing/danfce.h"

#include <QImage>
#include <QPainter>

#include "invoicing/printing/danfce_conteudo.h"
#include "invoicing/printing/folha_danfe.h"

struct DanfceRelatorio::Medidas {
  double largura, altura;   // paper, mm (altura 0: as long as the content)
};

DanfceRelatorio::DanfceRelatorio(int larguraRolo, QObject* dono) : RelatorioDanfe(dono), larguraRolo_(larguraRolo) {
  TipoDANFE = TnfTipoImpressao::tiNFCe;
}

DanfceRelatorio::Medidas DanfceRelatorio::MedidasPapel() const {
  if (larguraRolo_ > 0) return {double(larguraRolo_), 0};
  return {210, 297};
}

namespace {
LayoutDanfce LayoutDoRelatorio(const DanfceRelatorio& r, double largura, double altura) {
  LayoutDanfce l;
  l.x0 = r.MargemEsquerda * 10;
  l.y0 = r.MargemSuperior * 10;
  l.largura = largura - (r.MargemEsquerda + r.MargemDireita) * 10;
  l.fim = altura > 0 ? altura - r.MargemInferior * 10 : 1e9;
  l.rolo = r.LarguraRolo();
  l.casasQuantidade = r.CasasDecimaisqCom;
  l.casasValor = r.CasasDecimaisvUnCom;
  l.itens = r.ImprimeItens;
  l.nomeFantasia = r.ImprimeNomeFantasia;
  l.descontoItem = r.ImprimeDescAcrescItem;
  l.sistema = r.Sistema;
  l.logo = r.Logo;
  return l;
}
}  // namespace

// A roll is as long as its content: measured by a run on an image of the
// printer's resolution first.
PedidoSaidaGrafica DanfceRelatorio::Papel(const TNFe& nfe) {
  const Medidas m = MedidasPapel();
  PedidoSaidaGrafica p;
  p.larguraDecimos = static_cast<int>(m.largura * 10);
  if (larguraRolo_ == 0) {
    p.pageSize = 9;
    p.alturaDecimos = 2970;
    return p;
  }
  QImage medida(1, 1, QImage::Format_Mono);
  medida.setDotsPerMeterX(11811);
  medida.setDotsPerMeterY(11811);
  QPainter pintor(&medida);
  FolhaDanfe folha(pintor, 300, 300);
  const double fim = DesenharDanfce(folha, nfe, LayoutDoRelatorio(*this, m.largura, 0), [] {});
  p.pageSize = 256;
  p.alturaDecimos = static_cast<int>((fim + MargemInferior * 10 + 2) * 10);
  return p;
}

void DanfceRelatorio::Desenhar(const TNFe& nfe, SaidaGrafica& saida) {
  const Medidas m = MedidasPapel();
  const QSizeF papel = saida.PapelMm();
  FolhaDanfe folha(saida.Pintor(), saida.ResolucaoX(), saida.ResolucaoY());
  DesenharDanfce(folha, nfe, LayoutDoRelatorio(*this, m.largura, larguraRolo_ > 0 ? 0 : papel.height()),
                 [&saida] { saida.NovaPagina(); });
}
