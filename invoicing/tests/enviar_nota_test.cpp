// test-label: db
// Sending notes from the invoice form: the outcome of each document by its
// protocol and batch status, and the guards that stop a send before the
// component is reached.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "business/sql_meu.h"
#include "business/chave_acesso.h"
#include "foundation/internet/rede.h"
#include "foundation/sessao/certificado_testado.h"
#include "invoicing/nfe/arquivo_envio.h"
#include "invoicing/nfe/enviar_nota.h"
#include "invoicing/nfe/reparo_certificado.h"
#include "invoicing/tests/nota_cabecalho_teste.h"

namespace {

TEST(EnviarNotaDesfecho, TabelaPorProtocoloELote) {
  using D = DesfechoEnvio;
  const struct {
    int cStat;
    bool confirmada;
    int lote;
    D desfecho;
    bool semProtocolo;
  } casos[] = {
      {100, true, 104, D::Autorizada, false}, {150, true, 104, D::Autorizada, false},
      {302, true, 104, D::Denegada, false},   {301, true, 104, D::Denegada, false},
      {303, true, 104, D::Denegada, false},   {110, true, 104, D::Denegada, false},
      {539, false, 104, D::Recusada, false},  {0, false, 243, D::Recusada, true},
      {0, false, 114, D::Recusada, true},     {0, false, 108, D::Recusada, true},
      {0, false, 109, D::Recusada, true},     {0, false, 105, D::Inalterada, true},
  };
  for (const auto& c : casos) {
    const DesfechoDocumentoEnvio d = DesfechoDocumento(c.cStat, c.confirmada, c.lote);
    EXPECT_EQ(d.desfecho, c.desfecho) << c.cStat << "/" << c.lote;
    EXPECT_EQ(d.semProtocolo, c.semProtocolo) << c.cStat << "/" << c.lote;
  }
}

class EnviarNotaGuardas : public NotaCabecalhoTeste {
protected:
  void SetUp() override {
    NotaCabecalhoTeste::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into cidade (cod, cid, uf, codibg, codpai) values (1, 'Curitiba', 'PR', 4106902, 1058)");
    Nota(1, 10,
         "cgc = '11.222.333/0001-81', insest = 'ISENTO', bai = 'Centro', rua = 'Rua XV, 10', cep = '80010-000', "
         "fon = '4133334444', razsoc = 'Cliente Ltda', cid = 'Curitiba', uf = 'PR', sitnfe = 0, valbru = 10, "
         "valliq = 10");
    Item(101, 1, "1", "10");
    Exec("update itenotfi set codbar = '200', mer = 'Meia', codorimer = 0, ncm = '61159500', codtriicm = 1");
  }
  int Situacao() { return InteiroEm(ExecutarMeu("select coalesce(sitnfe, -1) from notfis where c = 1"), 0, 0); }
};

TEST_F(EnviarNotaGuardas, SemDireitoRecusa) {
  MudarDireito("CadNotFis.AutUso", 0);
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem(QString(), 1);
  EXPECT_EQ(EnviarNota(*f, false), ResultadoEnvio::Recusada);
  EXPECT_EQ(Situacao(), 0);
}

TEST_F(EnviarNotaGuardas, AutorizadaPerguntaSeImprimeEAbortaCalada) {
  Exec("update notfis set sitnfe = 3, imp = 1");
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem(QStringLiteral("Essa Nota Fiscal já foi enviada para Receita Estadual, Deseja Imprimir?"), 2);
  try {
    EnviarNota(*f, false);
    ADD_FAILURE() << "a nota autorizada foi enviada";
  } catch (const tMeuErro& e) {
    EXPECT_TRUE(e.Silencioso());
  }
  EXPECT_EQ(Situacao(), 3);
}

TEST_F(EnviarNotaGuardas, CanceladaMostraOAvisoEAbortaCalada) {
  Exec("update notfis set sitnfe = 5, imp = 1, can = 1");
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem(QStringLiteral("Nota Fiscal Eletrônica Cancelada"), 1);
  EXPECT_THROW(EnviarNota(*f, false), tMeuErro);
  EXPECT_EQ(Situacao(), 5);
}

TEST_F(EnviarNotaGuardas, DadosRecusadosNaoEnviam) {
  Exec("update notfis set rua = ''");
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem(QStringLiteral("Endereço  inválido."), 1);
  EXPECT_EQ(EnviarNota(*f, false), ResultadoEnvio::Recusada);
  EXPECT_EQ(Situacao(), 0);
}

TEST_F(EnviarNotaGuardas, SelecaoVaziaNaoEnvia) {
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarModal(QStringLiteral("fNotFisEnv"), [](QWidget&) { return int(mrCancel); });
  EXPECT_EQ(EnviarNota(*f, true), ResultadoEnvio::Recusada);
  EXPECT_EQ(Situacao(), 0);
  EXPECT_TRUE(QDir(PastaXmlEnvio(QStringLiteral("NFe"))).exists());
}

TEST_F(EnviarNotaGuardas, ReparoDoCertificadoAbreAsConfiguracoesEFechaOFormulario) {
  const struct {
    int resposta;      // to "Erro Criptografia 24"
    bool confirma;     // the settings confirmed
    bool fecha;
  } casos[] = {{2, true, false}, {1, false, false}, {1, true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resposta * 10 + c.confirma);
    int aberturas = 0;
    InstalarReparoCertificadoNota([&](QWidget&) {
      ++aberturas;
      return c.confirma;
    });
    auto f = Abrir<tCadNotFisNew>();
    dialogos.EsperarMensagem(QStringLiteral("O Certificado precisa ser reinstalado"), c.resposta);
    if (c.fecha) dialogos.EsperarMensagem(QStringLiteral("Certificado Instalado"), 1);
    EXPECT_EQ(RepararCertificadoNota(*f), c.fecha);
    EXPECT_EQ(aberturas, c.resposta == 1 ? 1 : 0);
    InstalarReparoCertificadoNota({});
  }
}

TEST_F(EnviarNotaGuardas, NotaDeServicoVaiPeloEnvioInstalado) {
  Exec("insert into config (con, val) values ('ModNotFis', '01')");
  Exec("update notfis set mod = '01'");
  QString enviadas;
  InstalarEnvioNotaServico([&](FormNotaFiscal&, const QString& chaves) {
    enviadas = chaves;
    return ResultadoEnvio::Enviada;
  });
  auto f = Abrir<tCadNotFisNew>();
  const ResultadoEnvio r = EnviarNota(*f, false);
  InstalarEnvioNotaServico({});
  EXPECT_EQ(r, ResultadoEnvio::Enviada);
  EXPECT_EQ(enviadas, QStringLiteral("1"));
}

}  // namespace

namespace {

class RedeLigadaEnvio : public ServicosRede {
public:
  bool Conectado() override { return ligada; }
  bool HoraSntp(const QString&, int, int, QDateTime&) override { return false; }
  bool ligada = true;
};

class EnviarNotaMenu : public EnviarNotaGuardas {
protected:
  void SetUp() override {
    EnviarNotaGuardas::SetUp();
    anterior_ = InstalarServicosRede(&rede);
  }
  void TearDown() override {
    InstalarServicosRede(anterior_);
    EnviarNotaGuardas::TearDown();
  }
  RedeLigadaEnvio rede;
  ServicosRede* anterior_ = nullptr;
};

class StatusContadoEnvio : public ServicoStatusNFe {
public:
  StatusServicoNFe Consultar(const QString&, const QString& numeroSerie, const QString&, const QString&,
                             const QString&) override {
    series << numeroSerie;
    return {};
  }
  QStringList series;
};

TEST_F(EnviarNotaMenu, CertificadoTestadoUmaVezPorExecucao) {
  gCertificadoTestado = false;  // as the program starts
  rede.ligada = false;
  StatusContadoEnvio status;
  ServicoStatusNFe* anterior = InstalarServicoStatusNFe(&status);
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem(QStringLiteral("O computador está sem internet"), 1);
  dialogos.EsperarMensagem(QStringLiteral("O computador está sem internet"), 1);
  f->EnviarNFe1->trigger();
  f->EnviarTodasNFe1->trigger();
  InstalarServicoStatusNFe(anterior);
  EXPECT_EQ(status.series.size(), 1);
  EXPECT_TRUE(gCertificadoTestado);
  EXPECT_EQ(Situacao(), 0);
}

TEST_F(EnviarNotaMenu, SemInternetNaoEnvia) {
  rede.ligada = false;
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem(QStringLiteral("O computador está sem internet"), 1);
  f->EnviarNFe1->trigger();
  EXPECT_EQ(Situacao(), 0);
}

TEST_F(EnviarNotaMenu, ExportacaoZeraDocumentosEPerguntaPeloEmbarque) {
  Exec("update notfis set cfop = '7101'");
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem(QStringLiteral("Dados de Embarque para Exportção"), 2);
  f->EnviarNFe1->trigger();
  const ResultadoPg r = ExecutarMeu("select cgc, insest, cep, coalesce(sitnfe, -1) from notfis where c = 1");
  EXPECT_EQ(TextoEm(r, 0, 0), QStringLiteral("00.000.000/0000-00"));
  EXPECT_EQ(TextoEm(r, 0, 1), QStringLiteral("ISENTO"));
  EXPECT_EQ(TextoEm(r, 0, 2), QStringLiteral("00000-000"));
  EXPECT_EQ(InteiroEm(r, 0, 3), 0);
}

TEST_F(EnviarNotaMenu, AutorizadaPeloMenuSoPerguntaSeImprime) {
  Exec("update notfis set sitnfe = 3, imp = 1");
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem(QStringLiteral("Essa Nota Fiscal já foi enviada para Receita Estadual, Deseja Imprimir?"), 2);
  f->EnviarTodasNFe1->trigger();
  EXPECT_EQ(Situacao(), 3);
}

}  // namespace
