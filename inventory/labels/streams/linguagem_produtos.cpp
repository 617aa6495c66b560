#include "inventory/labels/streams/linguagem_produtos.h"

#include "foundation/texto/preencher.h"

LinguagemProdutosEtiquetas::LinguagemProdutosEtiquetas(const PedidoEtiquetas& pedido, const LayoutEtiqueta& layout,
                                                       const QString& rotacaoPadrao, Barras intercalado,
                                                       Barras ean13, Barras code128)
    : pedido_(pedido), marEsq_(layout.Inteiro(QStringLiteral("gMarEsq"))),
      marSup_(layout.Inteiro(QStringLiteral("gMarSup"))), disVer_(layout.VezesDez(QStringLiteral("gDisVer"))),
      disHor_(layout.VezesDez(QStringLiteral("gDisHor"))), altBar_(layout.Inteiro(QStringLiteral("gAltBar"))),
      rotacao_(layout.Texto(QStringLiteral("gRot"))), intercalado_(std::move(intercalado)), ean13_(std::move(ean13)),
      code128_(std::move(code128)) {
  if (rotacao_.isEmpty()) rotacao_ = rotacaoPadrao;
}

QList<CampoEtiqueta> LinguagemProdutosEtiquetas::Campos(int, const QStringList& f) const {
  const QString origem = OrigemCodigoBarra(pedido_.campoCodigoBarra, 0, f);
  const QString codigo = pedido_.simbologia == SimbologiaEtiqueta::Ean13
                             ? origem
                             : CompletarEsquerda(InteiroObrigatorioEtiqueta(origem), QStringLiteral("000000"));
  return CamposProdutoEtiqueta(f, codigo, ConsultarProdutoEtiqueta(pedido_, f[0]), false);
}

const LinguagemProdutosEtiquetas::Barras& LinguagemProdutosEtiquetas::BarrasEscolhidas() const {
  switch (pedido_.simbologia) {
    case SimbologiaEtiqueta::Intercalado2de5: return intercalado_;
    case SimbologiaEtiqueta::Ean13: return ean13_;
    case SimbologiaEtiqueta::Code128C: break;
  }
  return code128_;
}

QString LinguagemProdutosEtiquetas::Registro(const RegistroEtiqueta& r) const {
  const bool texto = r.tipo == TipoRegistroEtiqueta::Texto;
  const int passo = texto || BarrasSeguemLinhas() ? r.indice * r.intervalo : 0;
  const QString x = QString::number(CoordenadaEtiqueta(r.coluna + r.colunaGrade * disHor_ + marEsq_));
  const QString y = QString::number(CoordenadaEtiqueta(r.linhaCampo + passo + r.linhaGrade * disVer_ + marSup_));
  const QChar v = QLatin1Char(',');
  if (texto)
    return QLatin1Char('A') + x + v + y + v + RotacaoTexto(r) + v + r.fonte + QStringLiteral(",1,1,N,") +
           EntreAspasEtiqueta(r.linha);
  const Barras& b = BarrasEscolhidas();
  return QLatin1Char('B') + x + v + y + v + r.rotacao + v + b.tipo + v + b.larguras + v + QString::number(altBar_) +
         v + (pedido_.visualizarNumero ? QLatin1Char('B') : QLatin1Char('N')) + v + EntreAspasEtiqueta(r.linha);
}
