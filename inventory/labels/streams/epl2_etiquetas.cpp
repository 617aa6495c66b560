#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"
#include "inventory/labels/streams/linguagem_produtos.h"

namespace {
// The gap between labels, in dots: EPL2 takes 16 to 240 (0 only for
// continuous media); 24 dots are 3 mm at 203 dpi, the gap PPLB is given.
constexpr int kEspacoEtiquetasEpl2 = 24;

// Interleaved 2 of 5 is EPL2's type "2" and needs a wide bar 2 to 3 times
// the narrow one; EAN-13 and Code 128 have their ratio fixed.
class LinguagemEPL2 : public LinguagemProdutosEtiquetas {
public:
  LinguagemEPL2(const PedidoEtiquetas& pedido, const LayoutEtiqueta& layout)
      : LinguagemProdutosEtiquetas(pedido, layout, QStringLiteral("0"), {QStringLiteral("2"), QStringLiteral("2,6")},
                                   {QStringLiteral("E30"), QStringLiteral("2,2")},
                                   {QStringLiteral("1C"), QStringLiteral("2,2")}),
        pausa_(qMax(0, ConverterInteiro(pedido.intervalo))) {}

  QByteArray InicioFolha(bool primeira) const override {
    QByteArray r = "N\r\nR5,5\r\n";
    if (disVer_ != 0) r += "Q" + QByteArray::number(disVer_) + "," + QByteArray::number(kEspacoEtiquetasEpl2) + "\r\n";
    if (primeira && !pedido_.avanco.isEmpty()) r += "JF\r\n";
    return r;
  }
  QByteArray FimFolha() const override { return "P1\r\n"; }
  bool InverteDigitos() const override { return true; }

  // The printer takes a sheet as it comes; with a pause the person says
  // when the next one goes.
  bool EntreFolhas() override {
    if (!pedido_.arquivoImpressao.isEmpty() && pausa_ == 0) return true;
    Relogio::Dormir(200);
    if (pausa_ == 0) return true;
    const int resposta = ExibirMensagemBotoes(QStringLiteral("Imprimindo Etiqueta"), QStringLiteral("Imprimir a próxima?"),
                                              2, {1, 4, 2},
                                              {QStringLiteral("Imprimir"), QStringLiteral("Aguardar"), QStringLiteral("Parar")},
                                              pausa_, 0);
    if (resposta == 4)
      ExibirMensagem(QStringLiteral("Aguarando a impressão da etiqueta"),
                     QStringLiteral("Quando quiser continuar click em ok"), 4, 1);
    return resposta != 2;
  }

protected:
  QString RotacaoTexto(const RegistroEtiqueta&) const override { return RotacaoGeral(); }
  bool BarrasSeguemLinhas() const override { return true; }

private:
  const int pausa_;
};
}  // namespace

std::unique_ptr<LinguagemEtiquetas> CriarLinguagemEPL2(const PedidoEtiquetas& pedido, const LayoutEtiqueta& layout) {
  return std::make_unique<LinguagemEPL2>(pedido, layout);
}
