// test-label: db
// Sending notes from the invoice form: the outcome of each document by its
// protocol and batch status, and the guards that stop a send before the
// component is reached.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "business/sql_meu.h"
#include "business/chave_acesso.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/internet/rede.h"
#include "foundation/ui/registro.h"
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

// Várzea Grande's city refuses a customer's name with an ampersand.
TEST_F(EnviarNotaGuardas, VarzeaGrandeRecusaNomeComEComercial) {
  const struct {
    const char* cidade;
    const char* nome;
    bool recusada;
  } casos[] = {{"5108402", "Silva & Filhos", true}, {"5108402", "Silva e Filhos", false},
               {"4115200", "Silva & Filhos", false}};
  Exec("insert into config (con, val) values ('ModNotFis', '01')");
  Exec("update notfis set mod = '01'");
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.cidade) + " " + c.nome);
    GravarValorIni(ResolverCaminho(Pg.ArqNFe), QStringLiteral("WebService"), QStringLiteral("CODIGOMUNICIPIO"),
                   QLatin1String(c.cidade));
    conexao->ExecSQL("update notfis set razsoc = $1", {QString::fromUtf8(c.nome)});
    int envios = 0;
    InstalarEnvioNotaServico([&](FormNotaFiscal&, const QString&) {
      ++envios;
      return ResultadoEnvio::Enviada;
    });
    auto f = Abrir<tCadNotFisNew>();
    if (c.recusada) dialogos.EsperarMensagem(QStringLiteral("A prefeitura de Várzea Grande - MT não permite"), 1);
    const ResultadoEnvio r = EnviarNota(*f, false);
    InstalarEnvioNotaServico({});
    EXPECT_EQ(r, c.recusada ? ResultadoEnvio::Recusada : ResultadoEnvio::Enviada);
    EXPECT_EQ(envios, c.recusada ? 0 : 1);
  }
}

// The products register as the invoice form reaches it by name: its
// recount writes the fiscal stock the fixture gives.
class tcadMerEstoqueEnvio : public TForm {
  Q_OBJECT
public:
  using TForm::TForm;
  static inline QString estoque;
  static inline int conferencias = 0;
public slots:
  void Conferir1Click(QObject* = nullptr) {
    ++conferencias;
    ExecutarMeu(QStringLiteral("update mercador set estfis = $1::numeric"), {estoque});
  }
};

// With the installation's check on, the stock is recounted first and an
// item below -1 of fiscal stock stops the send; -1 itself passes.
TEST_F(EnviarNotaGuardas, EstoqueFiscalConferidoAntesDoEnvio) {
  RegistrarFormulario<tcadMerEstoqueEnvio>("tcadMer");
  GravarValorIni(ResolverCaminho(QStringLiteral("\\ini\\config.ini")),
                 QStringLiteral("Instalacao.%1").arg(EmpresaAtual), QStringLiteral("VerificarEstoqueEnvio"),
                 QStringLiteral("1"));
  Exec("insert into config (con, val) values ('ModNotFis', '01')");
  Exec("update notfis set mod = '01'");
  Exec("insert into mercador (cod, codbar, mer) values (7, '200', 'Meia')");
  Exec("update itenotfi set codmer = 7");
  const struct {
    const char* estoque;
    bool recusada;
  } casos[] = {{"-1", false}, {"-1.0001", true}, {"3", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.estoque);
    tcadMerEstoqueEnvio::estoque = QLatin1String(c.estoque);
    tcadMerEstoqueEnvio::conferencias = 0;
    Exec("update mercador set estfis = 100");  // what the form shows before the recount
    int envios = 0;
    InstalarEnvioNotaServico([&](FormNotaFiscal&, const QString&) {
      ++envios;
      return ResultadoEnvio::Enviada;
    });
    auto f = Abrir<tCadNotFisNew>();
    if (c.recusada) dialogos.EsperarMensagem(QStringLiteral("Existem produtos com estoque insuficiente"), 1);
    const ResultadoEnvio r = EnviarNota(*f, false);
    InstalarEnvioNotaServico({});
    EXPECT_EQ(tcadMerEstoqueEnvio::conferencias, 1);
    EXPECT_EQ(r, c.recusada ? ResultadoEnvio::Recusada : ResultadoEnvio::Enviada);
    EXPECT_EQ(envios, c.recusada ? 0 : 1);
  }
  for (TForm* aberto : FormulariosDaAplicacao()) delete aberto;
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

// Bahia's state registration goes as bare digits, leading zeros kept;
// anything that is not a number, and other states and models, stay.
TEST_F(EnviarNotaMenu, InscricaoDaBahiaSoDigitos) {
  const struct {
    const char* uf;
    const char* mod;
    const char* antes;
    const char* depois;
  } casos[] = {{"BA", "55", " 012345678 ", "012345678"}, {"BA", "55", "012345678", "012345678"},
               {"BA", "55", "12.345.678", "12.345.678"}, {"BA", "55", "ISENTO", "ISENTO"},
               {"BA", "65", " 0123", " 0123"},           {"PR", "55", " 0123", " 0123"}};
  MudarDireito("CadNotFis.AutUso", 0);  // the send itself stops at once
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.uf) + c.mod + "[" + c.antes + "]");
    conexao->ExecSQL("update notfis set uf = $1, mod = $2, insest = $3",
                     {QLatin1String(c.uf), QLatin1String(c.mod), QLatin1String(c.antes)});
    auto f = Abrir<tCadNotFisNew>();
    dialogos.EsperarMensagem(QString(), 1);
    f->EnviarNFe1->trigger();
    EXPECT_EQ(TextoEm(ExecutarMeu("select insest from notfis where c = 1"), 0, 0), QLatin1String(c.depois));
  }
}

// A state that demands weight and volume: a note without any weight is not
// sent, whatever the answer; with a weight the send goes on.
TEST_F(EnviarNotaMenu, PesoEVolumeObrigatoriosNoEstado) {
  Exec("insert into pesvolobr (codest, obr) values ('PR', 1), ('SC', 0)");
  Exec("insert into volnotfi (codnotfis, qua, pesbru, pesliq) values (1, 1, 0, 0)");
  MudarDireito("CadNotFis.AutUso", 0);  // reaching the send shows its denial
  const struct {
    const char* uf;
    const char* pesbru;
    bool pergunta;
  } casos[] = {{"PR", "0", true}, {"PR", "2.5", false}, {"SC", "0", false}, {"SP", "0", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.uf) + " " + c.pesbru);
    conexao->ExecSQL("update notfis set uf = $1", {QLatin1String(c.uf)});
    conexao->ExecSQL("update volnotfi set pesbru = $1::numeric", {QLatin1String(c.pesbru)});
    auto f = Abrir<tCadNotFisNew>();
    if (c.pergunta)
      dialogos.EsperarMensagem(QStringLiteral("É obrigadótio informar Peso/Volume para o estado: PR"), 2);
    else
      dialogos.EsperarMensagem(QString(), 1);  // the send's denial
    f->EnviarNFe1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Situacao(), 0);
  }
}

TEST_F(EnviarNotaMenu, AutorizadaPeloMenuSoPerguntaSeImprime) {
  Exec("update notfis set sitnfe = 3, imp = 1");
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem(QStringLiteral("Essa Nota Fiscal já foi enviada para Receita Estadual, Deseja Imprimir?"), 2);
  f->EnviarTodasNFe1->trigger();
  EXPECT_EQ(Situacao(), 3);
}

}  // namespace

#include "enviar_nota_test.moc"
