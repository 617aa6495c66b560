// test-label: net
// The program update against a download server of our own on TLS, with a
// recording script as the configured unpacker: the start-up's periodic
// check, the menu commands and the restart notice.
#include "shell/atualizacao_programa.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QThread>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "platform/curl_transferencias.h"
#include "shell/atualizar.h"
#include "shell/manutencao_periodica.h"
#include "shell/menu_principal.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/rede/certificado_teste.h"
#include "testsupport/rede/http_falso.h"
#include "foundation/db/tests/qstring_gtest.h"

namespace {
const QDateTime TercaDeManha(QDate(2019, 6, 25), QTime(10, 0));

int paradas = 0;
void PararRegistrando(QWidget*) { ++paradas; }

class AtualizacaoTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    transferenciasAnteriores_ = InstalarTransferencias(&curl_);
    temporariaAnterior_ = PastaArquivosTemporarios;
    ASSERT_TRUE(QDir().mkpath(pasta.Arquivo("tmp")));
    PastaArquivosTemporarios = pasta.Arquivo("tmp");
    EscreverServicos(true);
    CriarDescompactador();
    Relogio::DefinirAgora([this] { return agora; });
    pgAnterior_ = Pg;
    Pg.gCodUsuario = "1";   // with access control off, every check grants
    janela.setCentralWidget(area);
    areaAnterior_ = AreaMdi();
    DefinirAreaMdi(area);
    CriarMenuPrincipal(janela);
    atualizacaoAnterior_ = DefinirAtualizacaoPrograma(nullptr);
    InstalarAtualizacaoPrograma();
    LimparSinalizadores();
    paradas = 0;
  }
  void TearDown() override {
    AguardarAtualizacoes();
    DefinirAtualizacaoPrograma(std::move(atualizacaoAnterior_));
    LimparSinalizadores();
    DefinirAreaMdi(areaAnterior_);
    Pg = pgAnterior_;
    Relogio::DefinirAgora({});
    PastaArquivosTemporarios = temporariaAnterior_;
    InstalarTransferencias(transferenciasAnteriores_);
    BancoTeste::TearDown();
  }

  static void LimparSinalizadores() {
    SinalizadoresAtualizacao& s = EstadoAtualizacao();
    s.emAndamento = false;
    s.solicitada = s.reinicioSolicitado = s.pacotePronto = false;
  }

  void EscreverServicos(bool comDescompactador) {
    QFile f(pasta.Arquivo("ini/servicos.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("[Download]\r\nEndereco=" + servidor.Url("/download/") + "\r\n").toUtf8());
    if (comDescompactador) f.write("[Atualizacao]\r\nDescompactador=\\descompactar\r\n");
  }

  // Each run appends its program and arguments, one per line, and "--".
  void CriarDescompactador() {
    QFile f(pasta.Arquivo("descompactar"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("#!/bin/sh\n{ echo \"$0\"; for a in \"$@\"; do echo \"$a\"; done; echo --; } >> '" +
             pasta.Arquivo("registro.txt") + "'\n")
                .toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
  }

  std::vector<QStringList> Execucoes() const {
    QFile f(pasta.Arquivo("registro.txt"));
    std::vector<QStringList> execucoes;
    if (!f.open(QIODevice::ReadOnly)) return execucoes;
    QStringList atual;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
      if (linha == "--") {
        execucoes.push_back(atual);
        atual.clear();
      } else {
        atual << linha;
      }
    }
    return execucoes;
  }

  QStringList Esperado(const QString& pacote, const QString& modo = "corrige") const {
    return {pasta.Arquivo("descompactar_"), pacote, pasta.Arquivo("tmp"), pasta.Caminho(), modo, Executavel(), "5.2"};
  }

  // A package a former run left in the temporary folder, last written then.
  void PacoteEsperando(const QDateTime& gravado) {
    QFile f(pasta.Arquivo("tmp/AtualizaNorvel.zip"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PK");
    f.flush();   // written now, so that closing does not touch the time again
    ASSERT_TRUE(f.setFileTime(gravado, QFileDevice::FileModificationTime));
  }

  static QString Executavel() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }
  // This program is not the standard one: its name is the package name.
  static QString Nome() { return Executavel(); }

  void ServirLista(const QByteArray& chaves) {
    servidor.Servir("/download/ControleDeVersoes.txt", "[" + Nome().toUtf8() + "]\r\n" + chaves);
  }

  QStringList Baixados() const {
    QStringList caminhos;
    for (const auto& p : servidor.Pedidos()) caminhos << QString::fromUtf8(p.caminho).remove("/download/");
    return caminhos;
  }

  static void AguardarAtualizacoes() {
    QElapsedTimer relogio;
    relogio.start();
    while (tAtualizar::EmCurso() && relogio.elapsed() < 30000) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QThread::msleep(5);
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(tAtualizar::EmCurso());
  }

  void ClicarMenu(const QString& legenda) {
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == legenda) return a->trigger();
    ADD_FAILURE() << "sem o item " << legenda.toStdString();
  }

  // The start-up's step, with the stored date long ago.
  void VerificacaoDaPartida() {
    Executar("delete from config where con = 'ProCorAut'");
    ASSERT_TRUE(ExecutarManutencaoPeriodica(janela));
    AguardarAtualizacoes();
  }

  QString Rodape() { return janela.findChild<QLabel*>("lRodape") ? janela.findChild<QLabel*>("lRodape")->text() : ""; }

  QDateTime agora = TercaDeManha;
  ServidorHttpFalso servidor{true};
  TransferenciasCurl curl_{CertificadoLocal().certificado};
  PastaTeste pasta;
  DialogosRoteiro dialogos;
  QMainWindow janela;
  QMdiArea* area = new QMdiArea;

private:
  TransferenciasInternet* transferenciasAnteriores_ = nullptr;
  QString temporariaAnterior_;
  tPg pgAnterior_;
  QMdiArea* areaAnterior_ = nullptr;
  AtualizacaoPrograma atualizacaoAnterior_;
};

TEST_F(AtualizacaoTeste, PartidaSoVerificaDeSegundaAQuintaAteMeioDiaEMeia) {
  ServirLista("5.2=82\r\n");
  const struct {
    QDateTime momento;
    bool verifica;
  } casos[] = {
      {QDateTime(QDate(2019, 6, 29), QTime(10, 0)), false},   // Saturday
      {QDateTime(QDate(2019, 6, 28), QTime(9, 0)), false},    // Friday
      {QDateTime(QDate(2019, 6, 25), QTime(13, 0)), false},   // Tuesday afternoon
      {QDateTime(QDate(2019, 6, 27), QTime(12, 30)), true},   // Thursday, 12:30
      {QDateTime(QDate(2019, 6, 24), QTime(8, 0)), true},     // Monday
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.momento.toString().toStdString());
    agora = c.momento;
    const size_t antes = servidor.Pedidos().size();
    VerificacaoDaPartida();
    EXPECT_EQ(servidor.Pedidos().size() - antes, c.verifica ? 1u : 0u);
  }
  EXPECT_TRUE(Execucoes().empty());
}

TEST_F(AtualizacaoTeste, BuildAtualNadaNoAutomaticoEOMenuBaixaAsCorrecoes) {
  ServirLista("5.2=82\r\n");
  const QString pacote = "Corrige" + Nome() + "5.2PostgreSql.zip";
  servidor.Servir("/download/" + pacote, "PK correções");

  VerificacaoDaPartida();
  EXPECT_EQ(Baixados(), QStringList{"ControleDeVersoes.txt"});
  EXPECT_TRUE(Execucoes().empty());
  EXPECT_EQ(Rodape(), "Correção não encontrada");
  EXPECT_FALSE(QFile::exists(pasta.Arquivo("tmp/ControleDeVersoes.txt")));

  agora = TercaDeManha.addDays(1);
  dialogos.EsperarMensagem("o andamento aparece no rodapé", 1);
  ClicarMenu("Baixar Correções da Versão Atual");
  AguardarAtualizacoes();
  EXPECT_EQ(Baixados(), QStringList({"ControleDeVersoes.txt", "ControleDeVersoes.txt", pacote}));
  ASSERT_EQ(Execucoes().size(), 1u);
  EXPECT_EQ(Execucoes()[0], Esperado(pacote));
  EXPECT_TRUE(QFile::exists(pasta.Arquivo("tmp/" + pacote)));
  EXPECT_EQ(Rodape(), "Download concluído e salvo em " + pasta.Arquivo("tmp"));
  EXPECT_EQ(Texto("select val from config where con = 'ProCorAut'"), "26/06/2019");
}

TEST_F(AtualizacaoTeste, BuildNovaNoAutomaticoInstalaAsCorrecoes) {
  ServirLista("5.2=83\r\n");
  const QString pacote = "Corrige" + Nome() + "5.2PostgreSql.zip";
  servidor.Servir("/download/" + pacote, "PK correções");
  VerificacaoDaPartida();
  ASSERT_EQ(Execucoes().size(), 1u);
  EXPECT_EQ(Execucoes()[0], Esperado(pacote));
}

TEST_F(AtualizacaoTeste, VersaoDoisPassosAdianteBaixaDoisPacotesEInstalaOSegundo) {
  ServirLista("5.2=82\r\n5.4=1\r\n");
  const QString primeiro = "Atualiza" + Nome() + "5.2.zip";
  const QString segundo = "Atualiza" + Nome() + "5.3.zip";
  servidor.Servir("/download/" + primeiro, "PK 5.2");
  servidor.Servir("/download/" + segundo, "PK 5.3");
  VerificacaoDaPartida();
  EXPECT_EQ(Baixados(), QStringList({"ControleDeVersoes.txt", primeiro, segundo}));
  ASSERT_EQ(Execucoes().size(), 1u);
  EXPECT_EQ(Execucoes()[0], Esperado(segundo));
}

TEST_F(AtualizacaoTeste, SemOPrimeiroPacoteCompletoNadaEInstalado) {
  ServirLista("5.2=82\r\n5.4=1\r\n");
  servidor.Servir("/download/Atualiza" + Nome() + "5.3.zip", "PK 5.3");
  VerificacaoDaPartida();
  EXPECT_EQ(Baixados(), QStringList({"ControleDeVersoes.txt", "Atualiza" + Nome() + "5.2.zip"}));
  EXPECT_TRUE(Execucoes().empty());
  EXPECT_EQ(Rodape(), "Correção não encontrada");
}

TEST_F(AtualizacaoTeste, SemDescompactadorOPacoteFicaSalvo) {
  EscreverServicos(false);
  ServirLista("5.2=82\r\n");
  const QString pacote = "Corrige" + Nome() + "5.2PostgreSql.zip";
  servidor.Servir("/download/" + pacote, "PK correções");
  dialogos.EsperarMensagem("o andamento aparece no rodapé", 1);
  ClicarMenu("Baixar Correções da Versão Atual");
  AguardarAtualizacoes();
  EXPECT_TRUE(Execucoes().empty());
  EXPECT_TRUE(QFile::exists(pasta.Arquivo("tmp/" + pacote)));
  EXPECT_EQ(Rodape(), "Descompactador não configurado, pacote salvo em " + pasta.Arquivo("tmp/" + pacote));
}

TEST_F(AtualizacaoTeste, NovaVersaoDoMenuBaixaEInstala) {
  const QString novo = "Atualiza" + Nome() + "5.3PostgreSql.zip";
  servidor.Servir("/download/" + novo, "PK 5.3");
  enum Espera { SemPacote, PacoteDeOntem, PacoteDeHoje };
  for (Espera e : {SemPacote, PacoteDeOntem, PacoteDeHoje}) {
    SCOPED_TRACE(e);
    QFile::remove(pasta.Arquivo("registro.txt"));
    const QString esperando = pasta.Arquivo("tmp/AtualizaNorvel.zip");
    QFile::remove(esperando);
    if (e != SemPacote)
      PacoteEsperando(QDateTime(TercaDeManha.date().addDays(e == PacoteDeOntem ? -1 : 0), QTime(9, 15)));
    dialogos.EsperarMensagem("deseja atualizar o sistema", 1);
    if (e == PacoteDeHoje)
      dialogos.EsperarMensagem("baixado hoje no seu computador às 09:15, o que vc deseja fazer:", 4);  // Baixar outro
    ClicarMenu("Atualizar para Nova Versão");
    AguardarAtualizacoes();
    ASSERT_EQ(Execucoes().size(), 1u);
    EXPECT_EQ(Execucoes()[0], Esperado(novo));
    EXPECT_TRUE(EstadoAtualizacao().solicitada);
    EXPECT_FALSE(EstadoAtualizacao().reinicioSolicitado);
    EXPECT_EQ(Texto("select val from config where con = 'ProCorAut'"), "25/06/2019");
  }
}

TEST_F(AtualizacaoTeste, NaoQuerAtualizarNadaAcontece) {
  dialogos.EsperarMensagem("deseja atualizar o sistema", 2);
  ClicarMenu("Atualizar para Nova Versão");
  AguardarAtualizacoes();
  EXPECT_TRUE(servidor.Pedidos().empty());
  EXPECT_FALSE(EstadoAtualizacao().solicitada);
}
TEST_F(AtualizacaoTeste, AvisoDeReinicioComOPacoteDeHoje) {
  enum Escolha { Usar = 1, Cancelar = 3 };
  const struct {
    const char* nome;
    int escolha;
    int reiniciar;            // the restart question's answer; 0: not asked
    bool comDescompactador;
    bool executa;             // the unpacker restarts the program, which stops
  } casos[] = {
      {"usa e reinicia", Usar, 1, true, true},
      {"usa e deixa para depois", Usar, 2, true, false},
      {"usa sem descompactador", Usar, 1, false, false},
      {"cancela", Cancelar, 0, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    LimparSinalizadores();
    paradas = 0;
    QFile::remove(pasta.Arquivo("registro.txt"));
    EscreverServicos(c.comDescompactador);
    PacoteEsperando(QDateTime(TercaDeManha.date(), QTime(8, 5)));

    dialogos.EsperarMensagem("deseja atualizar o sistema", 1);
    dialogos.EsperarMensagem("Arquivo de atualização encontrado", c.escolha);
    ClicarMenu("Atualizar para Nova Versão");
    if (c.escolha == Usar) {
      // While it waits for the restart, a second request is refused.
      dialogos.EsperarMensagem("O sistema já está em processo de atualização, aguarde", 1);
      ClicarMenu("Atualizar para Nova Versão");
    }
    if (c.reiniciar) dialogos.EsperarMensagem("O sistema está pronto, será reiniciado, deseja continuar", c.reiniciar);
    if (c.reiniciar == 2) dialogos.EsperarMensagem("Pode tentar atualizar mais tarde", 1);
    mostrarMensagem(janela, PararRegistrando);
    mostrarMensagem(janela, PararRegistrando);   // the next tick: nothing more
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(paradas, c.executa ? 1 : 0);
    if (c.executa) {
      QElapsedTimer espera;
      espera.start();
      while (Execucoes().empty() && espera.elapsed() < 10000) QThread::msleep(10);
      ASSERT_EQ(Execucoes().size(), 1u);
      EXPECT_EQ(Execucoes()[0], Esperado("AtualizaNorvel.zip", "atualiza"));
    } else {
      QThread::msleep(50);
      EXPECT_TRUE(Execucoes().empty());
      const SinalizadoresAtualizacao& s = EstadoAtualizacao();
      EXPECT_FALSE(s.emAndamento || s.solicitada || s.reinicioSolicitado || s.pacotePronto);
    }
    if (!c.comDescompactador) {
      EXPECT_EQ(Rodape(), "Descompactador não configurado, pacote salvo em " + pasta.Arquivo("tmp/AtualizaNorvel.zip"));
    }
  }
  EXPECT_TRUE(servidor.Pedidos().empty());
}
}  // namespace
