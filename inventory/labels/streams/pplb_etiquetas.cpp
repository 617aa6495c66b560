#include "foundation/texto/numeros.h"
#include "inventory/labels/streams/linguagem_produtos.h"

namespace {
QByteArray LinhasPPLB(const QStringList& comandos) { return (comandos.join(QStringLiteral("\r\n")) + "\r\n").toLatin1(); }

class LinguagemPPLB : public LinguagemProdutosEtiquetas {
public:
  LinguagemPPLB(const PedidoEtiquetas& pedido, const LayoutEtiqueta& layout)
      : LinguagemProdutosEtiquetas(pedido, layout, QStringLiteral("3"), {QStringLiteral("2"), QStringLiteral("2,6")},
                                   {QStringLiteral("E30"), QStringLiteral("2,6")},
                                   {QStringLiteral("1"), QStringLiteral("2,6")}),
        largura_(disHor_ * layout.Inteiro(QStringLiteral("gNumEtiLin"))),
        densidade_(layout.Inteiro(QStringLiteral("gTemImp"), 12)) {}

  QByteArray InicioFolha(bool) const override {
    return LinhasPPLB({QStringLiteral("N"), QStringLiteral("ZT"), QStringLiteral("q") + QString::number(largura_),
                       QStringLiteral("Q300,24"), QStringLiteral("JF"), QStringLiteral("D") + QString::number(densidade_),
                       QStringLiteral("S2"), QStringLiteral("O")});
  }
  QByteArray FimFolha() const override { return "P1,1\r\n"; }

protected:
  QString RotacaoTexto(const RegistroEtiqueta& r) const override { return r.rotacao; }
  bool BarrasSeguemLinhas() const override { return false; }

private:
  const int largura_;
  const int densidade_;
};
}  // namespace

std::unique_ptr<LinguagemEtiquetas> CriarLinguagemPPLB(const PedidoEtiquetas& pedido, const LayoutEtiqueta& layout) {
  return std::make_unique<LinguagemPPLB>(pedido, layout);
}
