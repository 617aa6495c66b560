// test-label: gui
// The report forms' plain-text run on a tiny form: width and page length
// from the form's section of config.ini, the header again after each form
// feed, a block kept on one page, the last page ejected, and the line of an
// empty result.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include "foundation/impressao/posicao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "sales/reports/frame/texto_quadro.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

class TextoQuadroTeste : public ::testing::Test {
protected:
  TextoQuadroTeste() : razao_(RegCli.Cadastro[EmpresaAtual].Razao), filial_(NomeFilial) {
    RegCli.Cadastro[EmpresaAtual].Razao = QStringLiteral("Comércio Exemplo Ltda");
    NomeFilial = QStringLiteral("Matriz");
    programa_ = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("SISTEMA"));
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 16), QTime(10, 30)); });
    form.setObjectName(QStringLiteral("RelTesteTexto"));
  }
  ~TextoQuadroTeste() override {
    Relogio::DefinirAgora({});
    QCoreApplication::setApplicationName(programa_);
    RegCli.Cadastro[EmpresaAtual].Razao = razao_;
    NomeFilial = filial_;
  }
  void Configurar(const QString& linhas) {
    QFile f(pasta.Arquivo("ini/config.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QString("[RelTesteTexto]\n" + linhas).replace("\n", "\r\n").toUtf8());
  }
  // Rows 1..n, one per line, and after them a block of three lines that
  // belong together; answers what reached the output.
  QByteArray Imprimir(int n) {
    const auto cabecalho = [](TextoQuadro& t) {
      CabecalhoTextoQuadro(t, QStringLiteral("Relatório de Teste"), {QStringLiteral("Período: junho")},
                           {{1, QStringLiteral("Linha")}, {10, QStringLiteral("Texto")}});
    };
    EXPECT_TRUE(ExecutarTextoQuadro(form, cabecalho, [n](TextoQuadro& t) {
      if (n == 0) return t.SemInformacoes();
      for (int i = 1; i <= n; ++i) {
        const int linha = t.ProximaLinha();
        t.Escrever(1, linha, QString::number(i).rightJustified(5));
        t.Escrever(10, linha, QStringLiteral("item %1").arg(i));
      }
      t.Reservar(3);
      for (const char* total : {"Total", "Vendas", "Fim"}) t.Escrever(1, t.ProximaLinha(), QString::fromLatin1(total));
    }));
    EXPECT_EQ(gravadas.Trabalhos().size(), 1u);
    if (gravadas.Trabalhos().empty()) return {};
    EXPECT_TRUE(gravadas.Trabalhos()[0].terminado);
    return gravadas.Trabalhos()[0].bytes;
  }

  PastaTeste pasta;
  DialogosRoteiro dialogos;
  SaidasGravadas gravadas;
  TForm form;

private:
  QString razao_, filial_, programa_;
};

// 40 columns and 12 lines: seven header lines leave five rows a page; the
// block of three starts a page of its own rather than being split.
TEST_F(TextoQuadroTeste, PaginasDoTamanhoConfigurado) {
  Configurar("rgSai=0\neArq=\\saida.txt\neNumColArq=40\neNumLinArq=12\n");
  const QByteArray texto = Imprimir(8);
  CompararComDourado(texto, QStringLiteral("sales/reports/frame/tests/dados/texto_quadro_paginas.txt"));
  EXPECT_EQ(texto.count('\f'), 3);
  EXPECT_TRUE(texto.endsWith('\f'));
}

// A query without rows: the header and the empty-result line on one page.
TEST_F(TextoQuadroTeste, SemInformacoes) {
  Configurar("rgSai=0\neArq=\\saida.txt\neNumColArq=80\neNumLinArq=66\n");
  CompararComDourado(Imprimir(0), QStringLiteral("sales/reports/frame/tests/dados/texto_quadro_vazio.txt"));
}

// Settings without a page size keep 132 columns: the date stands at 111.
TEST_F(TextoQuadroTeste, SemTamanhoConfiguradoUsa132Colunas) {
  Configurar("rgSai=0\neArq=\\saida.txt\n");
  const QByteArray primeira = Imprimir(1).split('\r').first();
  EXPECT_EQ(primeira.indexOf("Data: "), 110);
}

// No output chosen: the user is told and nothing is written.
TEST_F(TextoQuadroTeste, SemSaidaNaoImprime) {
  Configurar("");
  dialogos.EsperarMensagem("Não foi definido para onde imprimir.||Acessar a opção \"Onde Imprimir\"", 1);
  bool chamou = false;
  EXPECT_FALSE(ExecutarTextoQuadro(form, [](TextoQuadro&) {}, [&](TextoQuadro&) { chamou = true; }));
  EXPECT_FALSE(chamou);
  EXPECT_TRUE(gravadas.Trabalhos().empty());
}

// Through the report engine: the empty-result line right under the header.
TEST_F(TextoQuadroTeste, SemInformacoesPeloMotor) {
  QFile layout(pasta.Arquivo("ini/RelTesteTexto.ini"));
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
  layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nArquivo=1\r\nSaida=relatorio.txt\r\n");
  layout.close();
  dialogos.EsperarModal(QStringLiteral("tRelSof1"), [](QWidget& w) {
    static_cast<tRelSof1&>(w).bImpClick();
    return int(mrOk);
  });
  dialogos.EsperarMensagem(QStringLiteral("O relatório gerou o arquivo"), 1);
  tRelSof1* motor = nullptr;
  ExecutarImpressaoQuadro(form, motor, [&motor] {
    IniciarRelatorioTexto(*motor, 12, 0, nullptr);
    ImprimirCabecalhoQuadro(*motor, QStringLiteral("Relatório de Teste"), 80, {}, {{1, QStringLiteral("Linha")}});
    ImprimirSemInformacoesQuadro(*motor);
    motor->finalizar(true);
  });
  QByteArray texto;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
  const QList<QByteArray> linhas = texto.split('\n');
  ASSERT_GE(linhas.size(), 7);
  EXPECT_TRUE(linhas[5].startsWith(QByteArray(80, '-'))) << linhas[5].constData();
  EXPECT_TRUE(linhas[6].startsWith("N")) << linhas[6].constData();
  EXPECT_TRUE(linhas[6].contains("existem informa")) << linhas[6].constData();
}

}  // namespace
