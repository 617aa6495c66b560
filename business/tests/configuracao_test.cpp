// The configuration loader on a temporary program folder: the options a
// new config.ini gains, the values it sets, the installation move.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "business/atalho.h"
#include "foundation/arquivos/atalho.h"
#include "business/configuracao.h"
#include "business/gbd.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/ini/perfil.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

QByteArray LerArquivoConfiguracao(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Configuracao : public ::testing::Test {
protected:
  void SetUp() override {
    pgAnterior = Pg;
    regAnterior = RegCli;
    config = pasta.Arquivo("ini/config.ini");
  }
  void TearDown() override {
    Pg = pgAnterior;
    RegCli = regAnterior;
    SeparadorDecimal = u',';
    SeparadorMilhar = u'.';
    UsarGBD = false;
    QLocale::setDefault(QLocale::c());
  }

  void Escrever(const QByteArray& linhas) {
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[geral]\r\nDIR=" + pasta.Caminho().toUtf8() + "\r\n" + linhas);
  }
  QString Opcao(const QString& chave, const QString& secao = "geral") {
    return TPerfil(config).ReadString(secao, chave, "<ausente>");
  }

  PastaTeste pasta;
  QString config;
  tPg pgAnterior;
  tRegCli regAnterior;
};

TEST_F(Configuracao, ArquivoSoComDirGanhaTodasAsOpcoesEmOrdemUmaVez) {
  Escrever("");
  CarregarConfiguracao();

  const std::vector<std::pair<QString, QString>> geral{
      {"DIR", pasta.Caminho()}, {"Fone", ""}, {"Endereco", ""}, {"NumEndereco", ""}, {"Complemento", ""},
      {"cidade", ""}, {"UF", ""}, {"CEP", ""}, {"email", ""}, {"ResRecEst", ""}, {"NumMaxItePedSai", "1000"},
      {"EstOrc", "1"}, {"MultaRec", "0"}, {"JuroMesRec", "0"}, {"Carencia", "0"}, {"CarenciaMulta", "0"},
      {"CarenciaBloqueio", "0"}, {"CarenciaCorrecao", "0"}, {"CopiasRecibo", "1"}, {"CampoRelPagRec", "raz"},
      {"DirImg", pasta.Caminho() + "/img"}, {"Editor", "xdg-open"}, {"CamMerFat", "mer"}, {"LatLei", "140"},
      {"NumColObsNotFis", "40"}, {"CamCliVen", "Fan"}, {"ParPedSaiDatFat", "0"}, {"ParPedSaiDatRec", "0"},
      {"ImpPedSaiAgrPad", "0"}, {"ImpPedSaiOrdLocDep", "0"}, {"ImpPedSaiOrdSecMer", "0"}, {"NumLinApo", "0"},
      {"ObsOrc", "0"}, {"MenFinOrc", "0"}, {"LocExp", "/media"}, {"Filial", ""}};
  TPerfil ini(config);
  const QStringList chaves = ini.ReadSection("geral");
  ASSERT_EQ(chaves.size(), static_cast<qsizetype>(geral.size())) << chaves.join(",").toStdString();
  for (std::size_t i = 0; i < geral.size(); ++i) {
    EXPECT_EQ(chaves[static_cast<qsizetype>(i)], geral[i].first);
    EXPECT_EQ(ini.ReadString("geral", geral[i].first), geral[i].second) << geral[i].first.toStdString();
  }
  QStringList descritas{"AbrirInserindo", "ConfirmarAposUltimo", "InserirAposUltimo", "AutoEdicao"};
  for (std::size_t i = 1; i < geral.size(); ++i) descritas << geral[i].first;
  EXPECT_EQ(ini.ReadSection("Descricoes"), descritas);
  EXPECT_EQ(ini.ReadString("Descricoes", "CamCliVen"), "Nome Cliente Venda|Escolha \"Fan\" ou \"Raz\"|a");
  EXPECT_EQ(ini.ReadString("Descricoes", "AutoEdicao"), "Auto Edição|Edita automaticamente|b");
  EXPECT_EQ(ini.ReadString("Descricoes", "CampoRelPagRec"),
            "Nome Cliente |Campo a ser usado nos relatorios e visualizações no sistema|a");
  EXPECT_FALSE(ini.ValueExists("geral", "DirTmp"));
  EXPECT_TRUE(QDir(pasta.Arquivo("img")).exists());

  const QByteArray depoisDaPrimeira = LerArquivoConfiguracao(config);
  CarregarConfiguracao();
  EXPECT_EQ(LerArquivoConfiguracao(config), depoisDaPrimeira);
}

TEST_F(Configuracao, MenosUmEhAusenteMasVazioFica) {
  Escrever("MultaRec=-1\r\nFone=\r\nEndereco=Rua A\r\n");
  CarregarConfiguracao();
  EXPECT_EQ(Opcao("MultaRec"), "0");
  EXPECT_EQ(Opcao("MultaRec", "Descricoes"), "Multa Receber|Porcentagem de multa por atraso|a");
  EXPECT_EQ(Opcao("Fone"), "");
  EXPECT_EQ(Opcao("Fone", "Descricoes"), "<ausente>");
  EXPECT_EQ(RegCli.Diverso.Endereco, "Rua A");
  EXPECT_EQ(RegCli.Diverso.fone, "");
}

TEST_F(Configuracao, JuroDiaRecPassaParaJuroMesRecSemConversao) {
  Escrever("JuroDiaRec=2,5\r\n[descricoes]\r\nJuroDiaRec=Juro Dia|x|a\r\n");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Aviso de correção no sistema", 1);
  CarregarConfiguracao();
  EXPECT_EQ(Opcao("JuroMesRec"), "2,5");
  EXPECT_EQ(Opcao("JuroDiaRec"), "<ausente>");
  EXPECT_EQ(Opcao("JuroDiaRec", "Descricoes"), "<ausente>");
  EXPECT_EQ(Opcao("JuroMesRec", "Descricoes"), "Juro Mês|Porcentagem de juro mensal cobrado por dia de atraso|a");
  EXPECT_FLOAT_EQ(PercentualJuroMes, 2.5f);
  CarregarConfiguracao();   // no second warning (the roteiro would fail)
}

TEST_F(Configuracao, CarenciaDaMultaZeroOuIlegivelTomaADosJuros) {
  for (const char* multa : {"0", "abc"}) {
    Escrever("Carencia=5\r\nCarenciaMulta=" + QByteArray(multa) + "\r\n");
    CarregarConfiguracao();
    EXPECT_EQ(DiasCarencia[0], 5);
    EXPECT_EQ(DiasCarencia[1], 5) << multa;
  }
  Escrever("Carencia=5\r\nCarenciaMulta=3\r\nCarenciaBloqueio=10\r\nCarenciaCorrecao=2\r\nCopiasRecibo=2\r\n"
           "MultaRec=2,5\r\n");
  CarregarConfiguracao();
  EXPECT_EQ(DiasCarencia[1], 3);
  EXPECT_EQ(DiasCarenciaBloqueio, 10);
  EXPECT_EQ(DiasCarenciaCorrecao, 2);
  EXPECT_EQ(NumCopiasRecibo, 2);
  EXPECT_FLOAT_EQ(PercentualMulta, 2.5f);
}

struct CasoNumero {
  const char* linha;
  const char* cabecalho;
};

class ConfiguracaoNumeros : public Configuracao, public ::testing::WithParamInterface<CasoNumero> {};

TEST_P(ConfiguracaoNumeros, ValorIlegivelOuForaDaFaixaAvisaEUsaOReserva) {
  Escrever(QByteArray(GetParam().linha) + "\r\n");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem(QString::fromUtf8(GetParam().cabecalho), 1);
  PercentualMulta = PercentualJuroMes = 9;
  DiasCarencia = {9, 9};
  DiasCarenciaBloqueio = DiasCarenciaCorrecao = NumCopiasRecibo = 9;
  CarregarConfiguracao();
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].figura, 1);
  EXPECT_EQ(PercentualMulta + PercentualJuroMes + DiasCarencia[0] + DiasCarenciaBloqueio + DiasCarenciaCorrecao, 0);
  EXPECT_EQ(NumCopiasRecibo, 1);
  EXPECT_TRUE(LerArquivoConfiguracao(config).contains(GetParam().linha));   // the file is not corrected
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConfiguracaoNumeros,
    ::testing::Values(CasoNumero{"MultaRec=dois", "Erro ao carregar Valor da Multa do Receber"},
                      CasoNumero{"JuroMesRec=", "Erro ao carregar Valor do Juro do Receber"},
                      CasoNumero{"Carencia=1,5", "Erro ao carregar Carência do Receber"},
                      CasoNumero{"CarenciaBloqueio=65536", "Erro ao carregar Carência de Bloqueio de Cliente"},
                      CasoNumero{"CarenciaCorrecao=-2", "Erro ao carregar Carência de Correção do Receber"},
                      CasoNumero{"CopiasRecibo=x", "Erro ao carregar Cópias de Recibo do Receber"}));

TEST_F(Configuracao, CampoRelPagRecDecideARazaoSocial) {
  Escrever("CampoRelPagRec=Raz\r\n");
  CarregarConfiguracao();
  EXPECT_TRUE(UsarRazaoSocial);
  Escrever("CampoRelPagRec=fan\r\n");
  CarregarConfiguracao();
  EXPECT_FALSE(UsarRazaoSocial);
  Escrever("[cadReceber]\r\nCampoRelPagRec=Fan\r\n");
  CarregarConfiguracao();
  EXPECT_EQ(Opcao("CampoRelPagRec"), "Fan");
  EXPECT_FALSE(UsarRazaoSocial);
}

TEST_F(Configuracao, DirSoTrocaAPastaQuandoExiste) {
  const QString dada = pasta.Caminho();
  QDir(dada).mkdir("outra");
  Escrever("");
  TPerfil(config).WriteString("geral", "DIR", dada + "/outra/");
  CarregarConfiguracao();
  EXPECT_EQ(PastaSistema, dada + "/outra");

  PastaSistema = dada;
  TPerfil(config).WriteString("geral", "DIR", "C:\\Norvel\\");
  CarregarConfiguracao();
  EXPECT_EQ(PastaSistema, dada);
  TPerfil(config).DeleteKey("geral", "DIR");
  CarregarConfiguracao();
  EXPECT_EQ(PastaSistema, dada);
}

TEST_F(Configuracao, ServidorBancoEGbd) {
  Escrever("Server=/run/pg\r\nDatabase=loja\r\nFilial=Centro\r\n");
  CarregarConfiguracao();
  EXPECT_EQ(ServidorBanco, "/run/pg");
  EXPECT_EQ(NomeBanco, "loja");
  EXPECT_EQ(NomeFilial, "Centro");
  EXPECT_FALSE(UsarGBD);
  QDir(pasta.Caminho()).mkpath("DB");
  QFile(pasta.Arquivo("DB/utilizagbd.txt")).open(QIODevice::WriteOnly);
  CarregarConfiguracao();
  EXPECT_TRUE(UsarGBD);
  EXPECT_FALSE(Pg.gNomeComputador.isEmpty());
}

TEST_F(Configuracao, PastaTemporariaAusenteUsaDirTmp) {
  Escrever("");
  const QByteArray tmpdir = qgetenv("TMPDIR");
  qputenv("TMPDIR", pasta.Arquivo("nao-existe").toUtf8());
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("pasta temporaria do windows não encontrada", 1);
  CarregarConfiguracao();
  tmpdir.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmpdir);
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].texto, pasta.Arquivo("nao-existe") + "|Lendo ao arquivo config.ini");
  EXPECT_EQ(Opcao("DirTmp"), "/tmp");
  EXPECT_EQ(PastaArquivosTemporarios, "/tmp");
  EXPECT_EQ(Opcao("DirTmp", "Descricoes"), "Pasta Temporária|Local para criação de arquivos temporários|a");
}

TEST_F(Configuracao, PastaDeImagensQueNaoPodeSerCriadaVoltaAoPadrao) {
  Escrever("DirImg=" + pasta.Arquivo("nao/existe/fotos").toUtf8() + "\r\n");
  CarregarConfiguracao();
  EXPECT_EQ(PastaImagens, pasta.Caminho() + "/img");
  EXPECT_EQ(Opcao("DirImg"), pasta.Caminho() + "/img");
}

TEST_F(Configuracao, SeparadoresDoFormatoDaEstacao) {
  Escrever("");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  CarregarConfiguracao();
  EXPECT_EQ(SeparadorDecimal, u'.');
  EXPECT_EQ(SeparadorMilhar, u',');

  QLocale semMilhar(QLocale::Portuguese, QLocale::Brazil);
  semMilhar.setNumberOptions(QLocale::OmitGroupSeparator);
  QLocale::setDefault(semMilhar);
  CarregarConfiguracao();
  EXPECT_EQ(SeparadorDecimal, u',');
  EXPECT_TRUE(SeparadorMilhar.isNull());   // never the digit "0"

  QLocale::setDefault(QLocale::c());
  CarregarConfiguracao();
  EXPECT_EQ(SeparadorDecimal, u',');
  EXPECT_EQ(SeparadorMilhar, u'.');
}

class MudancaInstalacao : public Configuracao {
protected:
  void SetUp() override {
    Configuracao::SetUp();
    anterior = qgetenv("XDG_DESKTOP_DIR");
    qputenv("XDG_DESKTOP_DIR", desktop.path().toUtf8());
    QDir(origem.path()).mkdir("DB");
  }
  void TearDown() override {
    anterior.isNull() ? qunsetenv("XDG_DESKTOP_DIR") : qputenv("XDG_DESKTOP_DIR", anterior);
    Configuracao::TearDown();
  }
  QByteArray anterior;
  QTemporaryDir desktop, origem;
};

TEST_F(MudancaInstalacao, SemDestinoSoMoveOBancoEPedeNovosAtalhos) {
  Escrever("DirOri=" + origem.path().toUtf8() + "\r\n");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Favor recriar os atalhos", 1);
  CarregarConfiguracao();
  EXPECT_TRUE(QDir(origem.filePath("db_copiado")).exists());
  EXPECT_FALSE(QDir(origem.filePath("DB")).exists());
  EXPECT_TRUE(QDir(desktop.path()).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(Opcao("DirOri"), origem.path());
  CarregarConfiguracao();   // done once: no second message
}

TEST_F(MudancaInstalacao, ComDestinoTrocaOAtalho) {
  CriarAtalhoAreaTrabalho(origem.filePath("norvel"), "", origem.path(), "Antigo");
  CriarAtalhoAreaTrabalho("/usr/bin/outro", "", "/", "Outro");
  Escrever("DirOri=" + origem.path().toUtf8() + "\r\nDirDes=" + pasta.Caminho().toUtf8() + "\r\n");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("O sistema já criou um novo atalho", 1);
  CarregarConfiguracao();
  const QString nome = "Zelkor-" + QDir(pasta.Caminho()).dirName();
  EXPECT_EQ(QDir(desktop.path()).entryList(QDir::Files), QStringList({"Outro.desktop", nome + ".desktop"}));
  EXPECT_EQ(ObterDestinoAtalho(desktop.filePath(nome + ".desktop")), pasta.Caminho() + "/norvel");
  EXPECT_EQ(Opcao("DirDes"), pasta.Caminho());
}

TEST_F(MudancaInstalacao, SemAreaDeTrabalhoPedeNovosAtalhosESegue) {
  qputenv("XDG_DESKTOP_DIR", desktop.filePath("nao-existe").toUtf8());
  Escrever("DirOri=" + origem.path().toUtf8() + "\r\nDirDes=" + pasta.Caminho().toUtf8() + "\r\n");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Favor recriar os atalhos", 1);
  CarregarConfiguracao();
  EXPECT_EQ(Opcao("Filial"), "");   // the loader went on to the end
}

}  // namespace
