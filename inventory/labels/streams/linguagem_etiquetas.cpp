#include "inventory/labels/streams/linguagem_etiquetas.h"

std::unique_ptr<LinguagemEtiquetas> CriarLinguagemEtiquetas(const PedidoEtiquetas& pedido,
                                                           const LayoutEtiqueta& layout) {
  switch (pedido.saida) {
    case SaidaEtiqueta::PPLA: return CriarLinguagemPPLA(pedido, layout, false);
    case SaidaEtiqueta::PPLANovo: return CriarLinguagemPPLA(pedido, layout, true);
    case SaidaEtiqueta::PPLB: return CriarLinguagemPPLB(pedido, layout);
    case SaidaEtiqueta::EPL2: return CriarLinguagemEPL2(pedido, layout);
  }
  return nullptr;
}

int CoordenadaEtiqueta(int valor) { return valor < 0 ? 0 : valor; }

QString EntreAspasEtiqueta(QString texto) {
  texto.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
  return QLatin1Char('"') + texto + QLatin1Char('"');
}

ConsultaProdutoEtiqueta ConsultarProdutoEtiqueta(const PedidoEtiquetas& pedido, const QString& codigo) {
  return pedido.consultar ? pedido.consultar(codigo) : ConsultaProdutoEtiqueta{};
}
