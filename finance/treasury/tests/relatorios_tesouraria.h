#pragma once
// The treasury's text reports opened from the main menu, printed from their
// previews into text files: the company and branch of the page header, the
// clock and the program's name fixed (a fixture may choose its own in its
// constructor), and each report's layout file in the program folder sending
// its output to a file.
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include "finance/treasury/tests/banco_tesouraria.h"
#include "foundation/relogio.h"
#include "reports/engine/rsof1.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

#include <functional>
#include <optional>

#include "testsupport/dialogos_roteiro.h"

// The page header's company, branch, program name and clock, fixed while
// the object lives.
class CabecalhoRelatorioTeste {
public:
  CabecalhoRelatorioTeste(const QString& razao, const QString& programa, const QDateTime& agora)
      : razao_(RegCli.Cadastro[EmpresaAtual].Razao), filial_(NomeFilial), programa_(QCoreApplication::applicationName()) {
    RegCli.Cadastro[EmpresaAtual].Razao = razao;
    NomeFilial = QStringLiteral("Matriz");
    QCoreApplication::setApplicationName(programa);
    Relogio::DefinirAgora([agora] { return agora; });
  }
  ~CabecalhoRelatorioTeste() {
    Relogio::DefinirAgora({});
    QCoreApplication::setApplicationName(programa_);
    RegCli.Cadastro[EmpresaAtual].Razao = razao_;
    NomeFilial = filial_;
  }
  CabecalhoRelatorioTeste(const CabecalhoRelatorioTeste&) = delete;
  CabecalhoRelatorioTeste& operator=(const CabecalhoRelatorioTeste&) = delete;

private:
  QString razao_, filial_, programa_;
};

// The report's layout in the program folder writing to a text file: a
// shipped layout keeps its settings, the output going to a file.
inline void LayoutEmArquivoTeste(PastaTeste& pasta, const QString& nome) {
  QFile layout(pasta.Arquivo(QStringLiteral("ini/") + nome));
  const bool existe = layout.exists();
  ASSERT_TRUE(layout.open(existe ? QIODevice::Append : QIODevice::WriteOnly));
  if (!existe) layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\n");
  layout.write("Arquivo=1\r\nSaida=relatorio.txt\r\n");
}

// Runs acao, which opens the preview, prints it and answers the text.
inline QByteArray TextoImpressoTeste(DialogosRoteiro& dialogos, SaidasGravadas& gravadas,
                                     const std::function<void()>& acao) {
  gravadas.Limpar();
  dialogos.EsperarModal(QStringLiteral("tRelSof1"), [](QWidget& w) {
    static_cast<tRelSof1&>(w).bImpClick();
    return int(mrOk);
  });
  dialogos.EsperarMensagem(QStringLiteral("O relatório gerou o arquivo"), 1);
  acao();
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) return t.bytes;
  ADD_FAILURE() << "nenhuma saída de texto";
  return {};
}

class RelatoriosTesouraria : public BancoTesouraria {
protected:
  void SetUp() override {
    BancoTesouraria::SetUp();
    if (HasFatalFailure()) return;
    cabecalho_.emplace(razaoTeste, programaTeste, agoraTeste);
  }
  void TearDown() override {
    cabecalho_.reset();
    BancoTesouraria::TearDown();
  }
  // The fixture rows: each ";"-separated statement in turn.
  void Preparar(const QString& sql) {
    for (const QString& s : sql.split(u';', Qt::SkipEmptyParts)) Exec(s);
  }
  void LayoutEmArquivo(const QString& nome) { LayoutEmArquivoTeste(*pasta, nome); }
  QByteArray Imprimir(const std::function<void()>& acao) { return TextoImpressoTeste(dialogos, gravadas, acao); }
  static QString Dourado(const char* nome) { return QStringLiteral("finance/treasury/tests/dados/") + QLatin1String(nome); }

  // A fixture's own page-header identity, chosen in its constructor.
  void UsarCabecalho(const QString& razao, const QString& programa, const QDateTime& agora) {
    razaoTeste = razao;
    programaTeste = programa;
    agoraTeste = agora;
  }

  SaidasGravadas gravadas;
  QString razaoTeste = QStringLiteral("Comércio Exemplo Ltda");
  QString programaTeste = QStringLiteral("SISTEMA");
  QDateTime agoraTeste{QDate(2026, 12, 15), QTime(10, 30)};

private:
  std::optional<CabecalhoRelatorioTeste> cabecalho_;
};
