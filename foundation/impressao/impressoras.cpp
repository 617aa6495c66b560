#include "foundation/impressao/impressoras.h"

#include "foundation/mensagem.h"
#include "foundation/erros.h"

namespace {

// No print system: no printers, nothing can be read or sent.
class SemImpressao : public SistemaImpressao {
public:
  QStringList Impressoras() override { return {}; }
  QString ImpressoraPadrao() override { return {}; }
  QString Driver(const QString&) override { return {}; }
  QString Compartilhamento(const QString&) override { return {}; }
  bool LerEstado(const QString&, EstadoImpressora&, QString& erro) override {
    erro = QStringLiteral("nenhum sistema de impressão instalado");
    return false;
  }
  bool LimparFila(const QString&) override { return false; }
  bool EnviarBruto(const QString&, const QByteArray&, const QString&, QString& erro) override {
    erro = QStringLiteral("nenhum sistema de impressão instalado");
    return false;
  }
};

SemImpressao semImpressao;
SistemaImpressao* sistemaAtual = &semImpressao;

// The part of "Printer on Port" before " on ", or the whole name.
QString ParteImpressora(const QString& nome) {
  const qsizetype on = nome.indexOf(QLatin1String(" on "));
  return on < 0 ? nome : nome.left(on);
}

// Width and length, in tenths of a millimetre, of the paper codes the
// program names; false for the others.
bool TamanhoDoPapel(int codigo, int& largura, int& comprimento) {
  switch (codigo) {
    case 1: largura = 2159; comprimento = 2794; return true;
    case 2: largura = 2159; comprimento = 1397; return true;
    case 5: largura = 2159; comprimento = 3556; return true;
    case 9: largura = 2100; comprimento = 2970; return true;
    default: return false;
  }
}

}  // namespace

SistemaImpressao& SistemaImpressaoAtual() { return *sistemaAtual; }

SistemaImpressao* InstalarSistemaImpressao(SistemaImpressao* s) {
  SistemaImpressao* anterior = sistemaAtual == &semImpressao ? nullptr : sistemaAtual;
  sistemaAtual = s ? s : &semImpressao;
  return anterior;
}

ImpressoraCorrente& ImpressoraAtual() {
  static ImpressoraCorrente atual;
  return atual;
}

void DefinirImpressoraAtual(const QString& nome) {
  ImpressoraAtual() = ImpressoraCorrente{};
  ImpressoraAtual().nome = nome;
}

bool ImpressoraInstalada(const QString& nome) {
  return !nome.isEmpty() && SistemaImpressaoAtual().Impressoras().contains(nome);
}

QString LerCompartilhamentoImpressora(const QString& impressora) {
  return SistemaImpressaoAtual().Compartilhamento(ParteImpressora(impressora));
}

QString LerDriverImpressora(const QString& impressora) {
  return SistemaImpressaoAtual().Driver(ParteImpressora(impressora));
}

QString RetornaCaminhoImpressora(const QString& impressora, bool /*compartilharUsb*/) {
  const QString parte = ParteImpressora(impressora);
  if (ImpressoraInstalada(parte)) return parte;
  const qsizetype on = impressora.indexOf(QLatin1String(" on "));
  return on < 0 ? impressora : impressora.mid(on + 4, 100);
}

void ConfigurarPapelImpressora(int& largura, int& comprimento, int& resolucao, bool ler, int& codigo) {
  ImpressoraCorrente& atual = ImpressoraAtual();
  if (ler) {
    codigo = atual.codigoPapel;
    if (codigo == 256) {
      largura = atual.largura;
      comprimento = atual.comprimento;
    } else {
      TamanhoDoPapel(codigo, largura, comprimento);
    }
    resolucao = atual.resolucao;
    return;
  }
  atual.codigoPapel = codigo;
  if (codigo == 256) {
    atual.largura = largura;
    atual.comprimento = comprimento;
  } else {
    TamanhoDoPapel(codigo, atual.largura, atual.comprimento);
  }
}

void VerificarStatusImpressora(const QString& impressora) {
  EstadoImpressora estado;
  QString erro;
  if (!SistemaImpressaoAtual().LerEstado(ParteImpressora(impressora), estado, erro))
    throw tMeuErro(QStringLiteral("Não foi possível abrir a impressora %1: %2").arg(impressora, erro));
  QString texto;
  switch (estado.status) {
    case 1: texto = QStringLiteral("Impressora em estado pause"); break;
    case 2: texto = QStringLiteral("Impressora com erro"); break;
    case 32: texto = QStringLiteral("Impressao offline"); break;
    case 128: texto = QStringLiteral("Impressora está OffLine"); break;
    default: return;
  }
  ExibirMensagem(QString(), texto, 0, 1);
}

FilasLimpas LimparFilaImpressao() {
  SistemaImpressao& sistema = SistemaImpressaoAtual();
  FilasLimpas resultado;
  for (const QString& impressora : sistema.Impressoras()) {
    ++resultado.instaladas;
    if (!sistema.LimparFila(impressora)) resultado.falharam << impressora;
  }
  return resultado;
}
