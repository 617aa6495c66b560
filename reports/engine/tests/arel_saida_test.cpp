// test-label: gui
// Where a text report goes: the settings read from a section, the page size
// handed to the caller, the opening of each kind of output, the general
// parameters and the settings dialog with its reference grid.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/impressao/comandos.h"
#include "foundation/impressao/erro_impressao.h"
#include "foundation/impressao/posicao.h"
#include "foundation/ini/ini.h"
#include "foundation/ini/perfil.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/arel_form.h"
#include "reports/engine/saidas.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

class SaidaAssistente : public ::testing::Test {
protected:
  SaidaAssistente() {
    impressao.Adicionar("Matricial on LPT1:", "Epson FX");
    impressao.Adicionar("Epson", "Epson LX-300");
    impressao.Adicionar("Laser", "HP LaserJet");
    assistente = std::make_unique<TAssRel>();
  }
  ~SaidaAssistente() override { ModoConversaoTexto = 0; }
  void Configurar(const QString& linhas) {
    QFile f(pasta.Arquivo("ini/config.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QString("[RelTeste]\n" + linhas).replace("\n", "\r\n").toUtf8());
  }
  bool Ler(std::unique_ptr<SaidaTexto>& F, std::vector<int*> valores = {}, int quantidade = 0) {
    return assistente->LerConfiguracaoRelatorio(pasta.Caminho(), "config.ini", "RelTeste", F, valores, quantidade);
  }

  ImpressaoFalsa impressao;
  PastaTeste pasta;
  DialogosRoteiro dialogos;
  std::unique_ptr<TAssRel> assistente;
};

TEST_F(SaidaAssistente, SecaoVaziaMantemOsControlesEPedeOndeImprimir) {
  Configurar("");
  assistente->eArq->setText("desenho.txt");
  dialogos.EsperarMensagem("Não foi definido para onde imprimir.||Acessar a opção \"Onde Imprimir\"", 1);
  std::unique_ptr<SaidaTexto> F;
  EXPECT_FALSE(Ler(F));
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Não pode Imprimir");
  EXPECT_EQ(assistente->rgSai->ItemIndex(), -1);
  EXPECT_EQ(assistente->eArq->text(), "desenho.txt");
  EXPECT_FALSE(F);
  EXPECT_TRUE(ErroImpressao.caption.isEmpty());
}

TEST_F(SaidaAssistente, ArquivoTextoCriadoComTextoSemTraducao) {
  Configurar("rgSai=0\neArq=\\saida.txt\neNumColArq=80\neNumLinArq=66\n");
  int colunas = 0, linhas = 0;
  std::unique_ptr<SaidaTexto> F;
  ASSERT_TRUE(Ler(F, {&colunas, &linhas}, 2));
  EXPECT_EQ(colunas, 80);
  EXPECT_EQ(linhas, 66);
  EXPECT_EQ(assistente->vNumCol, 80);
  EscreverNaPosicao(3, 2, "Ação", F->Dispositivo());
  F->Fechar();
  QFile f(pasta.Arquivo("saida.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("\r\n  A\xE7\xE3o"));
}

// The opening of each kind that fails, with the message it leaves.
struct CasoFalha {
  const char* secao;
  const char* mensagem;
};

class FalhasSaida : public SaidaAssistente, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(FalhasSaida, AberturaQueFalhaDizPorque) {
  Configurar(GetParam().secao);
  dialogos.EsperarMensagem(GetParam().mensagem, 1);
  std::unique_ptr<SaidaTexto> F;
  EXPECT_FALSE(Ler(F));
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Não pode Imprimir");
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, FalhasSaida,
    ::testing::Values(CasoFalha{"rgSai=0\neArq=\\nao_existe\\x\\saida.txt\n", "Não foi possível criar arquivo destino"},
                      CasoFalha{"rgSai=1\neImpMat=1\neCodAsc=27;64\n",
                                "Caracteres de inicialização invalidos, utilize numeros separados por virgula"}));

TEST_F(SaidaAssistente, PortaDepoisDeOnEhODispositivoParalelo) {
  SaidasGravadas gravadas;
  Configurar("rgSai=1\neImpMat=0\n");
  std::unique_ptr<SaidaTexto> F;
  ASSERT_TRUE(Ler(F));
  F->Fechar();
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  EXPECT_EQ(gravadas.Trabalhos()[0].destino, "/dev/lp0");
  EXPECT_EQ(ModoConversaoTexto, 0);
}

TEST_F(SaidaAssistente, FilaInstaladaRecebeUmTrabalhoComAInicializacao) {
  Configurar("rgSai=1\neImpMat=1\neCodAsc=27,64\neNumColMat=136\n");
  std::unique_ptr<SaidaTexto> F;
  ASSERT_TRUE(Ler(F));
  EXPECT_EQ(assistente->lDriMat->text(), "Epson LX-300");
  EscreverNaPosicao(1, 1, "Ação", F->Dispositivo());
  F->Fechar();
  ASSERT_EQ(impressao.Enviados().size(), 1u);
  EXPECT_EQ(impressao.Enviados()[0].impressora, "Epson");
  EXPECT_EQ(impressao.Enviados()[0].dados, QByteArray("\x1b@A\x87\xc6o"));
  // The driver's codes are loaded from \ini\ComImp.ini.
  EXPECT_EQ(TIni(pasta.Arquivo("ini/ComImp.ini")).ReadString("Impressoras", "Epson"), "Epson LX-300");
}

TEST_F(SaidaAssistente, ModoGraficoDesenhaAsPaginasComONomeDoRelatorio) {
  SaidasGravadas gravadas;
  Configurar("rgSai=2\neImpJat=2\nudTamCar=10\ncbNeg=1\npCor=255\neNumColJat=80\neNumLinJat=60\n");
  assistente->vRelAtu = "Vendas";
  std::unique_ptr<SaidaTexto> F;
  int colunas = -1, linhas = -1;
  ASSERT_TRUE(Ler(F, {&colunas, &linhas}, 1));
  EXPECT_EQ(colunas, 80);
  EXPECT_EQ(linhas, -1);
  EscreverNaPosicao(1, 1, "PRIMEIRA", F->Dispositivo());
  SaltarPagina(F->Dispositivo());
  EscreverNaPosicao(5, 2, "SEGUNDA", F->Dispositivo());
  SaltarPagina(F->Dispositivo());
  F->Fechar();
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  const TrabalhoGravado& t = gravadas.Trabalhos()[0];
  EXPECT_EQ(t.pedido.impressora, "Laser");
  EXPECT_EQ(t.pedido.titulo, "Vendas");
  EXPECT_TRUE(t.terminado);
  ASSERT_EQ(t.paginas.size(), 2u);
  ASSERT_EQ(t.paginas[0].size(), 1);
  EXPECT_TRUE(t.paginas[0][0].contains("\"PRIMEIRA\""));
  EXPECT_TRUE(t.paginas[0][0].contains(" 10 negrito #ff0000"));
  EXPECT_TRUE(t.paginas[1][0].contains("\"    SEGUNDA\""));
}

TEST_F(SaidaAssistente, QuantidadeZeroNaoEscreveNasVariaveis) {
  Configurar("rgSai=0\neArq=\\saida.txt\neNumColArq=80\neNumLinArq=66\n");
  int colunas = -1, linhas = -1;
  std::unique_ptr<SaidaTexto> F;
  ASSERT_TRUE(Ler(F, {&colunas, &linhas}, 0));
  EXPECT_EQ(colunas, -1);
  EXPECT_EQ(linhas, -1);
}

TEST_F(SaidaAssistente, ParametroDoTipoBEhCaixaDeMarcar) {
  TPerfil ini(pasta.Arquivo("ini/config.ini"));
  ini.WriteString("RelTeste", "Resumido", "1");
  ini.WriteString("RelTeste", "Titulo", "VENDAS");
  ini.WriteString("RelTeste", "SemDescricao", "x");
  ini.WriteString("RelTeste.descricoes", "Resumido", "Resumido|Imprime só os totais|b");
  ini.WriteString("RelTeste.descricoes", "Titulo", "Título|Título impresso|a");
  assistente->CarregaParametrosGerais("RelTeste", ini);
  auto* resumido = assistente->findChild<QCheckBox*>("Resumido");
  ASSERT_NE(resumido, nullptr);
  EXPECT_TRUE(resumido->isChecked());
  EXPECT_EQ(resumido->property("Hint").toString(), "|Imprime só os totais");
  auto* titulo = assistente->findChild<QLineEdit*>("Titulo");
  ASSERT_NE(titulo, nullptr);
  EXPECT_EQ(titulo->text(), "VENDAS");
  EXPECT_EQ(titulo->y(), 25 + 6);
  EXPECT_EQ(assistente->findChild<QLabel*>("lTitulo")->text(), "Título");
  EXPECT_EQ(assistente->findChild<QWidget*>("SemDescricao"), nullptr);
}

TEST_F(SaidaAssistente, DialogoGravaAoConfirmarEImprimeAGradeDeReferencia) {
  Configurar("rgSai=0\neArq=\\grade.txt\neNumColArq=22\neNumLinArq=3\nTitulo=A\n"
             "[RelTeste.descricoes]\nTitulo=Título|Título impresso|a\n");
  dialogos.EsperarModal("ConfigurarImpressao", [&](QWidget& janela) {
    EXPECT_EQ(janela.windowTitle(), "Configurar Impressão");
    janela.findChild<QPushButton*>("bGraRef")->click();
    janela.findChild<QLineEdit*>("Titulo")->setText("RESUMO");
    janela.findChild<QLineEdit*>("eNumColArq")->setText("30");
    janela.findChild<QPushButton*>("bSim")->click();
    return 1;
  });
  assistente->ConfiguraRelatorio(pasta.Caminho(), "config.ini", "RelTeste");
  QFile grade(pasta.Arquivo("grade.txt"));
  ASSERT_TRUE(grade.open(QIODevice::ReadOnly));
  CompararComDourado(grade.readAll(), "reports/engine/tests/dados/arel_grade.txt");
  TIni ini(pasta.Arquivo("ini/config.ini"));
  EXPECT_EQ(ini.ReadString("RelTeste", "Titulo"), "RESUMO");
  EXPECT_EQ(ini.ReadString("RelTeste", "eNumColArq"), "30");
  EXPECT_EQ(ini.ReadString("RelTeste", "rgSai"), "0");
  EXPECT_EQ(ini.ReadString("RelTeste", "cbEjeFin"), "0");
  EXPECT_EQ(ini.ReadString("RelTeste", "udTamCar"), "12");
}

TEST_F(SaidaAssistente, CancelarNaoGrava) {
  Configurar("rgSai=0\neArq=\\grade.txt\n");
  dialogos.EsperarModal("ConfigurarImpressao", [](QWidget& janela) {
    janela.findChild<QLineEdit*>("eArq")->setText("outro.txt");
    return 2;
  });
  assistente->ConfiguraRelatorio(pasta.Caminho(), "config.ini", "RelTeste");
  EXPECT_EQ(TIni(pasta.Arquivo("ini/config.ini")).ReadString("RelTeste", "eArq"), "\\grade.txt");
}

}  // namespace
