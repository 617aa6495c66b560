#include "inventory/labels/streams/corrida_etiquetas.h"

#include <QHash>

#include "foundation/impressao/codificacao.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/numeros.h"
#include "inventory/labels/streams/layout_etiqueta.h"
#include "inventory/labels/streams/linguagem_etiquetas.h"
#include "inventory/labels/streams/saida_etiquetas.h"
#include "inventory/labels/streams/texto_campo.h"

namespace {
const QString kIniEtiquetas = QStringLiteral("\\ini\\RelEtiMer.ini");
const QString kSecaoGeral = QStringLiteral("geral");

class CorridaEtiquetas {
public:
  CorridaEtiquetas(LinguagemEtiquetas& linguagem, const LayoutEtiqueta& layout, PedidoEtiquetas& pedido,
                   std::vector<LinhaEtiqueta>& linhas, SaidaEtiquetas& saida)
      : ling_(linguagem), layout_(layout), pedido_(pedido), linhas_(linhas), saida_(saida),
        porLinha_(layout.Inteiro(QStringLiteral("gNumEtiLin"))),
        linhasFolha_(layout.Inteiro(QStringLiteral("gNumLinFol"))) {}

  void Executar() {
    folha_ = ling_.InicioFolha(true);
    const bool cabecalho = ling_.ImprimeCabecalho() && !pedido_.cabecalho.isEmpty();
    if (cabecalho) {
      ImprimirCampo({QStringLiteral("Cab"),
                     pedido_.cabecalho + QStringLiteral("Qtde...:") + pedido_.totalEtiquetas + QLatin1Char('\r'),
                     TipoRegistroEtiqueta::Texto});
      if (!Avancar(0, 0)) return saida_.Concluir();
    }
    if (!ImprimirLinhas()) return saida_.Concluir();
    folha_ += ling_.FimFolha();
    saida_.Folha(folha_);
    saida_.Concluir();
    ling_.Concluida();
    if (cabecalho) {
      pedido_.cabecalho.clear();
      linhas_.clear();
    }
  }

private:
  // False when the run was stopped between sheets.
  bool ImprimirLinhas() {
    const int tipo = ling_.TipoDasLinhas(pedido_.tipo);
    for (int i = 0; i < static_cast<int>(linhas_.size()); ++i) {
      if (!linhas_[i].marcada) continue;
      linhas_[i].marcada = false;
      const QStringList f = SepararLinhaEtiqueta(linhas_[i].texto, ling_.CamposDaLinha(tipo));
      const QList<CampoEtiqueta> campos = ling_.Campos(tipo, f);
      int copias = tipo == 1 ? 1 : ConverterInteiro(f[tipo == 0 ? 1 : 3]);
      while (copias > 0) {
        for (const CampoEtiqueta& c : campos) ImprimirCampo(c);
        --copias;
        if (!Avancar(i + 1, copias)) return false;
      }
    }
    return true;
  }

  void ImprimirCampo(const CampoEtiqueta& campo) {
    const int copias = MaiorCopia(campo.nome);
    for (int n = 0; n <= copias; ++n)
      ImprimirNome(n == 0 ? campo.nome : campo.nome + QLatin1Char('_') + QString::number(n), campo);
  }

  void ImprimirNome(const QString& nome, const CampoEtiqueta& campo) {
    if (!layout_.Booleano(QLatin1Char('v') + nome)) return;
    QString texto = RemoverAcentos(campo.valor.isEmpty() ? layout_.Texto(QLatin1Char('e') + nome) : campo.valor);
    RegistroEtiqueta r;
    r.nome = nome;
    r.tipo = campo.tipo;
    r.fonte = layout_.Texto(QLatin1Char('t') + nome, QStringLiteral("1"));
    r.coluna = layout_.Inteiro(QLatin1Char('c') + nome);
    r.linhaCampo = layout_.Inteiro(QLatin1Char('l') + nome);
    const int tamanho = layout_.Inteiro(QStringLiteral("tl") + nome, 10000);
    const int linhas = layout_.Inteiro(QStringLiteral("nl") + nome, 1);
    r.intervalo = layout_.Inteiro(QStringLiteral("il") + nome, 1);
    r.rotacao = layout_.Texto(QLatin1Char('r') + nome);
    if (r.rotacao.isEmpty()) r.rotacao = ling_.RotacaoGeral();
    ling_.LinhaDoCampo(nome, r.linhaCampo);
    texto = AplicarOpcoesCampo(texto, layout_.Booleano(QLatin1Char('d') + nome),
                               layout_.Booleano(QLatin1Char('i') + nome), ling_.InverteDigitos());
    r.colunaGrade = coluna_;
    r.linhaGrade = linha_;
    for (r.indice = 0; !texto.isEmpty() && r.indice < linhas; ++r.indice) {
      r.linha = TomarLinhaEtiqueta(texto, tamanho, ling_.QuebraEmCR());
      folha_ += CodificarCp1252(ling_.Registro(r)) + "\r\n";
    }
  }

  // The next label position; a new sheet when this one is full and work
  // remains.  False when the run was stopped there.
  bool Avancar(int proxima, int copiasRestantes) {
    if (++coluna_ < porLinha_) return true;
    coluna_ = 0;
    if (++linha_ < linhasFolha_) return true;
    linha_ = 0;
    if (copiasRestantes <= 0 && !ExisteLinhaMarcada(proxima)) return true;
    folha_ += ling_.FimFolha();
    saida_.Folha(folha_);
    if (!ling_.EntreFolhas()) return false;
    folha_ = ling_.InicioFolha(false);
    return true;
  }

  bool ExisteLinhaMarcada(int inicio) const {
    for (size_t i = static_cast<size_t>(inicio); i < linhas_.size(); ++i)
      if (linhas_[i].marcada) return true;
    return false;
  }

  int MaiorCopia(const QString& campo) {
    auto i = copias_.constFind(campo);
    if (i == copias_.constEnd()) i = copias_.insert(campo, layout_.MaiorCopia(campo));
    return *i;
  }

  LinguagemEtiquetas& ling_;
  const LayoutEtiqueta& layout_;
  PedidoEtiquetas& pedido_;
  std::vector<LinhaEtiqueta>& linhas_;
  SaidaEtiquetas& saida_;
  const int porLinha_;
  const int linhasFolha_;
  QHash<QString, int> copias_;
  QByteArray folha_;
  int coluna_ = 0;
  int linha_ = 0;
};

// The destination of the run; false when the print dialog was cancelled.
bool DestinoEtiquetas(const PedidoEtiquetas& pedido, const EscolherImpressoraEtiquetas& escolher,
                      DestinoImpressao& destino) {
  if (pedido.saida == SaidaEtiqueta::EPL2) {
    destino = ResolverDestinoImpressao(pedido.arquivoImpressao.isEmpty() ? QStringLiteral("lpt1")
                                                                         : pedido.arquivoImpressao);
    return true;
  }
  if (!pedido.arquivoImpressao.isEmpty()) {
    destino = ResolverDestinoImpressao(pedido.arquivoImpressao);
    return true;
  }
  QString impressora;
  if (!EscolherImpressoraGuardada(pedido.posicaoLayout, escolher, impressora)) return false;
  destino = {DestinoImpressao::Fila, impressora};
  return true;
}
}  // namespace

bool EscolherImpressoraGuardada(int posicaoLayout, const EscolherImpressoraEtiquetas& escolher, QString& impressora) {
  const QString chave = ChaveImpressoraEtiquetas(posicaoLayout);
  const QStringList impressoras = SistemaImpressaoAtual().Impressoras();
  int indice = ConverterInteiro(LerValorIni(kIniEtiquetas, kSecaoGeral, chave, QStringLiteral("0")));
  if (indice < 0 || indice >= impressoras.size()) indice = -1;
  if (!escolher || !escolher(indice) || indice < 0 || indice >= impressoras.size()) return false;
  GravarValorIni(kIniEtiquetas, kSecaoGeral, chave, QString::number(indice));
  impressora = impressoras[indice];
  return true;
}

QString ChaveImpressoraEtiquetas(int posicaoLayout) {
  return QStringLiteral("Impressora.") + QString::number(posicaoLayout) + QLatin1Char('.') + Pg.gNomeComputador;
}

bool ImprimirEtiquetas(PedidoEtiquetas& pedido, std::vector<LinhaEtiqueta>& linhas,
                       const EscolherImpressoraEtiquetas& escolher) {
  if (linhas.empty()) return true;
  if (pedido.tipo != 0 && pedido.tipo != 1) pedido.tipo = 2;
  const LayoutEtiqueta layout =
      LayoutEtiqueta::Ler(ArquivoLayoutEtiqueta(pedido.saida == SaidaEtiqueta::EPL2, pedido.tipo), pedido.layout);
  DestinoImpressao destino;
  if (!DestinoEtiquetas(pedido, escolher, destino)) return false;
  const std::unique_ptr<LinguagemEtiquetas> linguagem = CriarLinguagemEtiquetas(pedido, layout);
  SaidaEtiquetas saida(destino, QStringLiteral("Etiquetas"));
  CorridaEtiquetas(*linguagem, layout, pedido, linhas, saida).Executar();
  return true;
}
