#include <cmath>

#include "foundation/impressao/ppla.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/preencher.h"
#include "inventory/labels/streams/linguagem_etiquetas.h"

namespace {
// PPLA writes its coordinates and bar heights in fixed-width digit fields;
// the millimetre variant ("PPLA novo") converts layout millimetres to dots
// (0.26 mm each), turns every field a quarter ("1") and quarters the fonts.
class LinguagemPPLA : public LinguagemEtiquetas {
public:
  LinguagemPPLA(const PedidoEtiquetas& pedido, const LayoutEtiqueta& layout, bool milimetros)
      : pedido_(pedido), milimetros_(milimetros), marEsq_(layout.Inteiro(QStringLiteral("gMarEsq"))),
        marSup_(layout.Inteiro(QStringLiteral("gMarSup"))), disVer_(layout.VezesDez(QStringLiteral("gDisVer"))),
        disHor_(layout.VezesDez(QStringLiteral("gDisHor"))), altBar_(layout.Inteiro(QStringLiteral("gAltBar"))) {
    folha_.sensor = pedido.desabilitarSensor ? CompletarEsquerda(disVer_, QStringLiteral("0000")) : QStringLiteral("0000");
    folha_.avanco = layout.Texto(QStringLiteral("gFinPag"), QStringLiteral("323"));
    folha_.temperatura = layout.Texto(QStringLiteral("gTemImp"), QStringLiteral("12"));
    rotacao_ = milimetros ? QStringLiteral("1") : layout.Texto(QStringLiteral("gRot"));
    if (rotacao_.isEmpty()) rotacao_ = QStringLiteral("3");
  }

  int CamposDaLinha(int tipo) const override { return tipo == 0 ? 22 : tipo == 1 ? (milimetros_ ? 19 : 23) : 4; }

  QList<CampoEtiqueta> Campos(int tipo, const QStringList& f) const override {
    const QString codigo = CodigoBarra(tipo, f);
    if (tipo == 0) return CamposProdutoEtiqueta(f, codigo, ConsultarProdutoEtiqueta(pedido_, f[0]), true);
    if (tipo == 1) return CamposEtapaEtiqueta(f, codigo, milimetros_);
    return CamposFuncionarioEtiqueta(f, codigo);
  }

  QString RotacaoGeral() const override { return rotacao_; }
  QByteArray InicioFolha(bool) const override { return InicioEtiquetaPPLA(folha_); }
  QByteArray FimFolha() const override { return FimEtiquetaPPLA(); }
  bool QuebraEmCR() const override { return true; }
  bool ImprimeCabecalho() const override { return true; }

  // The millimetre variant warns, once at the end, of the last field whose
  // line falls below the label.
  void LinhaDoCampo(const QString& nome, int linha) override {
    if (milimetros_ && linha > disVer_ / 10.0 - 8)
      aviso_ = QStringLiteral("Linha do ") + nome + QStringLiteral(" fora da etiqueta");
  }
  void Concluida() override {
    if (!aviso_.isEmpty()) ExibirMensagem(QStringLiteral("Incosistências ao gerar etiquetas"), aviso_, 4, 1);
  }

  QString Registro(const RegistroEtiqueta& r) const override {
    // Only text lines move with the line index: down, or across when the
    // field is turned ("2").
    const bool texto = r.tipo == TipoRegistroEtiqueta::Texto;
    const int passo = texto ? r.indice * r.intervalo : 0;
    const int linha = r.linhaCampo + (r.rotacao == QLatin1String("2") ? 0 : passo);
    const int coluna = r.coluna + (r.rotacao == QLatin1String("2") ? passo : 0);
    const QString posicao = Digitos(Linha(linha, r.linhaGrade)) + Digitos(Coluna(coluna, r.colunaGrade));
    QString s;
    switch (r.tipo) {
      case TipoRegistroEtiqueta::Texto:
        s = r.rotacao + Fonte(r.fonte) + QStringLiteral("11000") + posicao + r.linha;
        break;
      case TipoRegistroEtiqueta::Barras:
        s = r.rotacao + LetraBarras() +
            (pedido_.larguraBarras == QLatin1String("99") ? QStringLiteral("84") : QStringLiteral("42")) + Altura() +
            posicao + r.linha;
        break;
      case TipoRegistroEtiqueta::Producao:
        s = r.rotacao + QStringLiteral("E22") + Altura() + posicao + r.linha;
        break;
    }
    return s;
  }

private:
  QString CodigoBarra(int tipo, const QStringList& f) const {
    const QString origem = OrigemCodigoBarra(pedido_.campoCodigoBarra, tipo, f);
    switch (pedido_.simbologia) {
      case SimbologiaEtiqueta::Intercalado2de5:
        return CompletarEsquerda(InteiroObrigatorioEtiqueta(origem), QStringLiteral("000000"));
      case SimbologiaEtiqueta::Ean13: return origem.left(12);
      case SimbologiaEtiqueta::Code128C: break;
    }
    if (tipo == 0) return QStringLiteral("C") + CompletarEsquerda(InteiroObrigatorioEtiqueta(origem), QStringLiteral("000000"));
    if (tipo == 2) return QStringLiteral("C") + CompletarEsquerda(ConverterInteiro(origem), QStringLiteral("0000000"));
    return QStringLiteral("C") + CompletarEsquerda(ConverterInteiro(f[0]), QStringLiteral("0000")) +
           CompletarEsquerda(ConverterInteiro(f[1]), QStringLiteral("000000")) +
           CompletarEsquerda(ConverterInteiro(f[3]), QStringLiteral("0000000")) +
           CompletarEsquerda(ConverterInteiro(f[2]), QStringLiteral("000"));
  }
  QString LetraBarras() const {
    const QString letra = pedido_.simbologia == SimbologiaEtiqueta::Intercalado2de5 ? QStringLiteral("D")
                          : pedido_.simbologia == SimbologiaEtiqueta::Ean13         ? QStringLiteral("F")
                                                                                    : QStringLiteral("E");
    return pedido_.visualizarNumero ? letra : letra.toLower();
  }
  QString Fonte(const QString& t) const { return milimetros_ ? QString::number(ConverterInteiro(t) / 4) : t; }
  QString Altura() const {
    return CompletarEsquerda(milimetros_ ? ArredondarParEtiqueta(altBar_ / 0.26) : altBar_, QStringLiteral("000"));
  }
  int Linha(int linha, int linhaGrade) const {
    const int y = linha + linhaGrade * disVer_ + marSup_;
    if (!milimetros_) return y;
    const int n2 = ArredondarParEtiqueta(disVer_ / 10.0 - 8);
    return ArredondarParEtiqueta(std::abs(y - n2) / 0.26);
  }
  int Coluna(int coluna, int colunaGrade) const {
    if (!milimetros_) return coluna + colunaGrade * disHor_ + marEsq_;
    const int n1 = ArredondarParEtiqueta(colunaGrade * disHor_ / 10.0);
    return ArredondarParEtiqueta((coluna + n1 + marEsq_) / 0.26);
  }
  static QString Digitos(int valor) { return CompletarEsquerda(CoordenadaEtiqueta(valor), QStringLiteral("0000")); }

  const PedidoEtiquetas& pedido_;
  const bool milimetros_;
  const int marEsq_, marSup_, disVer_, disHor_, altBar_;
  FolhaPPLA folha_;
  QString rotacao_;
  QString aviso_;
};
}  // namespace

std::unique_ptr<LinguagemEtiquetas> CriarLinguagemPPLA(const PedidoEtiquetas& pedido, const LayoutEtiqueta& layout,
                                                       bool milimetros) {
  return std::make_unique<LinguagemPPLA>(pedido, layout, milimetros);
}
