#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/dono_configuracoes.h"
#include "nfe/model/eventos.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/model/rotinas_bytes.h"
#include "testsupport/pasta_teste.h"

namespace {
QByteArray LerBytesConfTeste(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
}

QByteArray GravarConfTeste(TConfiguracoes& cfg, const QString& caminho) {
  {
    TIni ini(caminho);
    cfg.GravarIni(ini);
    ini.Gravar();
  }
  return LerBytesConfTeste(caminho);
}

// Every setting away from its default, so that a key written but not read
// (or read into the wrong place) shows in the second writing.
void MudarTudoConfTeste(TConfiguracoesNFe& c) {
  c.Geral().SetSSLLib(TSSLLib::libOpenSSL);
  c.Geral().FormaEmissao = TnfTipoEmissao::teOffLine;
  c.Geral().Salvar = false;
  c.Geral().ExibirErroSchema = false;
  c.Geral().SetFormatoAlerta(QStringLiteral("%MSG%!"));
  c.Geral().RetirarAcentos = false;
  c.Geral().RetirarEspacos = false;
  c.Geral().IdentarXML = true;
  c.Geral().ValidarDigest = false;
  c.Geral().SetModeloDF(TnfModeloDF::moNFCe);
  c.Geral().VersaoDF = TnfVersaoDF::ve310;
  c.Geral().AtualizarXMLCancelado = true;
  c.Geral().SetIdCSC(QStringLiteral("2"));
  c.Geral().SetCSC(QStringLiteral("ABCDEF"));
  c.Geral().VersaoQRCode = TnfVersaoQrCode::veqr200;
  c.Geral().CamposFatObrigatorios = false;
  c.Geral().ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtSempre;
  auto& w = c.WebServices();
  w.SetUF(QStringLiteral("PR"));
  w.Ambiente = TnfTipoAmbiente::taProducao;
  w.Visualizar = true;
  w.SetProxyHost(QStringLiteral("proxy.local"));
  w.SetProxyPort(QStringLiteral("3128"));
  w.SetProxyUser(QStringLiteral("joao"));
  w.SetProxyPass(QStringLiteral("s3gr3do"));
  w.AguardarConsultaRet = 2500;
  w.SetTentativas(9);
  w.SetIntervaloTentativas(3000);
  w.AjustaAguardaConsultaRet = true;
  w.Salvar = true;
  w.SetTimeOut(9000);
  w.SetTimeOutPorThread(true);
  w.QuebradeLinha = QStringLiteral(";");
  w.TimeZoneConf().SetModoDeteccao(TTimeZoneModoDeteccao::tzManual);
  w.TimeZoneConf().SetTimeZoneStr(QStringLiteral("-04:00"));
  w.SetSSLType(TSSLType::LT_TLSv1_2);
  auto& k = c.Certificados();
  k.SetArquivoPFX(QStringLiteral("/certs/empresa.pfx"));
  k.SetDadosPFX(QByteArray("\x30\x82\x00\x01pfx", 7));
  k.SetNumeroSerie(QStringLiteral("ab12"));
  k.SetSenha("1234");
  k.VerificarValidade = false;
  auto& a = c.Arquivos();
  a.SetPathSalvar(QStringLiteral("/dados/docs/"));
  a.SetPathSchemas(QStringLiteral("/dados/schemas/"));
  a.SetIniServicos(QStringLiteral("/dados/servicos.ini"));
  a.Salvar = false;
  a.AdicionarLiteral = true;
  a.SepararPorCNPJ = true;
  a.SepararPorModelo = true;
  a.SepararPorAno = true;
  a.SetSepararPorDia(true);
  a.DownloadDFe.PathDownload = QStringLiteral("/dados/down/");
  a.DownloadDFe.SepararPorNome = true;
  a.EmissaoPathNFe = true;
  a.SalvarEvento = true;
  a.SalvarApenasNFeProcessadas = true;
  a.NormatizarMunicipios = true;
  a.PathNFe = QStringLiteral("/dados/nfe/");
  a.PathInu = QStringLiteral("/dados/inu/");
  a.PathEvento = QStringLiteral("/dados/evento/");
  a.PathArquivoMunicipios = QStringLiteral("/dados/mun.txt");
  c.RespTec().IdCSRT = 1;
  c.RespTec().CSRT = QStringLiteral("CSRTX");
}

class ConfiguracoesIniTeste : public ::testing::Test {
protected:
  QString Arquivo(const QString& nome) const { return dir_.filePath(nome); }
  QTemporaryDir dir_;
};

TEST_F(ConfiguracoesIniTeste, PadroesGravamComoOArquivoEsperadoENaoMudamAoRelerEGravar) {
  TConfiguracoesNFe cfg;
  const QByteArray primeiro = GravarConfTeste(cfg, Arquivo("a.ini"));
  EXPECT_EQ(primeiro.toStdString(),
            LerBytesConfTeste(PastaTeste::Fontes() + "/nfe/model/tests/dados/configuracoes_nfe_padrao.ini").toStdString());

  TConfiguracoesNFe relida;
  relida.LerIni(TIni(Arquivo("a.ini")));
  EXPECT_EQ(GravarConfTeste(relida, Arquivo("b.ini")).toStdString(), primeiro.toStdString());
}

TEST_F(ConfiguracoesIniTeste, CadaValorMudadoVoltaIgualDoArquivo) {
  for (const QByteArray& chave : {QByteArray(), QByteArray("chave-da-instalacao")}) {
    TConfiguracoesNFe cfg;
    cfg.ChaveCryptINI = chave;
    MudarTudoConfTeste(cfg);
    const QByteArray primeiro = GravarConfTeste(cfg, Arquivo("a.ini"));
    TConfiguracoesNFe relida;
    relida.ChaveCryptINI = chave;
    relida.LerIni(TIni(Arquivo("a.ini")));
    EXPECT_EQ(GravarConfTeste(relida, Arquivo("b.ini")).toStdString(), primeiro.toStdString());
    EXPECT_EQ(relida.Certificados().Senha(), QByteArray("1234"));
    EXPECT_EQ(relida.Certificados().DadosPFX(), QByteArray("\x30\x82\x00\x01pfx", 7));
    EXPECT_EQ(relida.WebServices().ProxyPass().toStdString(), "s3gr3do");
    EXPECT_EQ(relida.WebServices().UFCodigo(), 41);
    EXPECT_EQ(relida.Geral().ModeloDFCodigo(), 65);
    EXPECT_EQ(relida.Geral().SSLLib(), TSSLLib::libOpenSSL);
    EXPECT_EQ(relida.WebServices().TimeZoneConf().TimeZoneStr().toStdString(), "-04:00");
    EXPECT_TRUE(relida.Arquivos().SepararPorMes());
    QFile::remove(Arquivo("a.ini"));
    QFile::remove(Arquivo("b.ini"));
  }
}

TEST_F(ConfiguracoesIniTeste, ArquivoComSegredosNaoELegivelPorOutros) {
  QFile previo(Arquivo("c.ini"));
  ASSERT_TRUE(previo.open(QIODevice::WriteOnly));
  previo.close();
  previo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
  TConfiguracoesNFe cfg;
  GravarConfTeste(cfg, Arquivo("c.ini"));
  // Owner, group and others (the "user" bits repeat the owner's for us).
  const int modo = QFileInfo(Arquivo("c.ini")).permissions().toInt() & 0xF0FF;
  EXPECT_EQ(modo, (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup).toInt());
}

// How each secret stands in the file, with and without the installation's key.
TEST_F(ConfiguracoesIniTeste, SegredosNoArquivo) {
  struct {
    QByteArray chaveIni;
    QByteArray chaveSenha;  // key of the certificate password; empty: Base64 only
    QByteArray chaveProxy;
  } casos[] = {
      {QByteArray(), QByteArray(), QByteArray("proxy.local")},
      {QByteArray("k3y"), QByteArray("k3y"), QByteArray("k3y")},
      {QByteArray("  "), QByteArray("  "), QByteArray("proxy.local")},
  };
  for (const auto& caso : casos) {
    TConfiguracoesNFe cfg;
    cfg.ChaveCryptINI = caso.chaveIni;
    cfg.WebServices().SetProxyHost(QStringLiteral("proxy.local"));
    cfg.WebServices().SetProxyPass(QStringLiteral("pr0xy"));
    cfg.Certificados().SetSenha("senha-do-certificado");
    GravarConfTeste(cfg, Arquivo("s.ini"));
    const TIni ini(Arquivo("s.ini"));
    EXPECT_EQ(ini.ReadString("DFe", "Senha"),
              QString::fromLatin1(CodificarBase64(EmbaralharTexto("senha-do-certificado", caso.chaveSenha))));
    EXPECT_EQ(ini.ReadString("Proxy", "Senha"), QString::fromLatin1(CodificarBase64(EmbaralharTexto("pr0xy", caso.chaveProxy))));
    EXPECT_FALSE(LerBytesConfTeste(Arquivo("s.ini")).contains("senha-do-certificado"));
    TConfiguracoesNFe relida;
    relida.ChaveCryptINI = caso.chaveIni;
    relida.LerIni(ini);
    EXPECT_EQ(relida.Certificados().Senha(), QByteArray("senha-do-certificado"));
    EXPECT_EQ(relida.WebServices().ProxyPass().toStdString(), "pr0xy");
    QFile::remove(Arquivo("s.ini"));
  }
}

// The certificate's data are bytes: NULs that meet a key byte come back.
TEST_F(ConfiguracoesIniTeste, DadosDoCertificadoComBytesNulosVoltamInteiros) {
  const QByteArray dados("\x00k\x00" "3\x00y\xff", 7);
  TConfiguracoesNFe cfg;
  cfg.ChaveCryptINI = "k3y";
  cfg.Certificados().SetDadosPFX(dados);
  GravarConfTeste(cfg, Arquivo("d.ini"));
  TConfiguracoesNFe relida;
  relida.ChaveCryptINI = "k3y";
  relida.LerIni(TIni(Arquivo("d.ini")));
  EXPECT_EQ(relida.Certificados().DadosPFX().toHex().toStdString(), dados.toHex().toStdString());
}

TEST_F(ConfiguracoesIniTeste, ValorIlegivelMantemOPadrao) {
  {
    TIni ini(Arquivo("e.ini"));
    ini.WriteString("NFe", "Tentativas", "muitas");
    ini.WriteString("NFe", "ModeloDF", "7");
    ini.WriteString("DFe", "TimeZone.Modo", "2");
    ini.WriteString("DFe", "TimeZone.Str", "xx");
    ini.WriteString("DFe", "UF", "sp");
  }
  TConfiguracoesNFe cfg;
  cfg.LerIni(TIni(Arquivo("e.ini")));
  EXPECT_EQ(cfg.WebServices().Tentativas(), 5);
  EXPECT_EQ(cfg.Geral().ModeloDF(), TnfModeloDF::moNFe);
  EXPECT_EQ(cfg.WebServices().UF().toStdString(), "SP");
  EXPECT_EQ(cfg.WebServices().TimeZoneConf().ModoDeteccao(), TTimeZoneModoDeteccao::tzManual);
}

TEST_F(ConfiguracoesIniTeste, SemSessaoIniSoAsChavesComuns) {
  TConfiguracoes cfg;
  const QString texto = QString::fromLatin1(GravarConfTeste(cfg, Arquivo("f.ini")));
  EXPECT_TRUE(texto.contains("[DFe]"));
  EXPECT_TRUE(texto.contains("[Proxy]"));
  EXPECT_FALSE(texto.contains("SalvarGer"));
  EXPECT_FALSE(texto.contains("PathSalvar"));
  EXPECT_FALSE(texto.contains("IdCSRT"));
}

TEST(ConfiguracoesSetters, CasosDeBorda) {
  TConfiguracoesNFe c;
  auto& w = c.WebServices();
  w.SetUF(QStringLiteral("sp"));
  EXPECT_EQ(w.UF().toStdString(), "SP");
  w.SetUF(QStringLiteral("PR"));
  EXPECT_EQ(w.UFCodigo(), 41);
  w.SetUF(QStringLiteral("EX"));
  w.SetUF(QStringLiteral("PR "));
  EXPECT_EQ(w.UF().toStdString(), "PR");
  w.SetIntervaloTentativas(500);
  EXPECT_EQ(w.IntervaloTentativas(), 1000u);
  w.SetIntervaloTentativas(1001);
  EXPECT_EQ(w.IntervaloTentativas(), 1001u);
  w.SetTentativas(0);
  EXPECT_EQ(w.Tentativas(), 5);
  w.SetTentativas(-3);
  EXPECT_EQ(w.Tentativas(), 5);
  EXPECT_EQ(w.AmbienteCodigo(), 2);

  auto& a = c.Arquivos();
  a.SetSepararPorDia(true);
  EXPECT_TRUE(a.SepararPorMes());
  a.SetSepararPorMes(false);
  EXPECT_FALSE(a.SepararPorDia());

  auto& g = c.Geral();
  g.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  EXPECT_EQ(g.SSLLib(), TSSLLib::libCustom);
  g.SetSSLHttpLib(TSSLHttpLib::httpOpenSSL);
  g.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  EXPECT_EQ(g.SSLLib(), TSSLLib::libOpenSSL);
  g.SetSSLLib(TSSLLib::libCapicomIndy);
  EXPECT_EQ(g.SSLHttpLib(), TSSLHttpLib::httpIndy);
  EXPECT_EQ(g.SSLCryptLib(), TSSLCryptLib::cryCapicom);
  g.SetSSLLib(TSSLLib::libCustom);
  EXPECT_EQ(g.SSLLib(), TSSLLib::libCustom);
  EXPECT_EQ(g.SSLHttpLib(), TSSLHttpLib::httpIndy);
  g.SetModeloDF(TnfModeloDF::moNFCe);
  EXPECT_EQ(g.ModeloDFCodigo(), 65);
  g.FormaEmissao = TnfTipoEmissao::teOffLine;
  EXPECT_EQ(g.FormaEmissaoCodigo(), 9);
  g.SetFormatoAlerta(QStringLiteral("sem marcas"));
  EXPECT_EQ(g.FormatoAlerta().toStdString(), "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
  g.SetFormatoAlerta(QStringLiteral("erro: %MSG%"));
  EXPECT_EQ(g.FormatoAlerta().toStdString(), "erro: %MSG%");
  g.SetCSC(QStringLiteral("  abc  "));
  EXPECT_EQ(g.CSC().toStdString(), "abc");

  const struct {
    const char* entrada;
    const char* guardado;
  } ids[] = {{"1", "000001"}, {"abc", "000000"}, {"1234567", "123456"}, {"-5", "000000"}};
  for (const auto& caso : ids) {
    g.SetIdCSC(QString::fromLatin1(caso.entrada));
    EXPECT_EQ(g.IdCSC().toStdString(), caso.guardado) << caso.entrada;
  }

  c.Certificados().SetNumeroSerie(QStringLiteral(" ab 12 "));
  EXPECT_EQ(c.Certificados().NumeroSerie().toStdString(), "AB12");
}

TEST(ConfiguracoesSetters, SenhaGuardadaEmbaralhadaEIgualQuandoRepetida) {
  Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30, 456)); });
  TConfiguracoesNFe c;
  c.Certificados().SetSenha("senha");
  const QByteArray guardada = c.Certificados().SenhaGuardada();
  EXPECT_FALSE(guardada.contains("senha"));
  EXPECT_EQ(c.Certificados().Senha(), QByteArray("senha"));
  Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 5, 1), QTime(11, 0, 0, 1)); });
  c.Certificados().SetSenha("senha");
  EXPECT_EQ(c.Certificados().SenhaGuardada(), guardada);
  c.Certificados().SetSenha("outra");
  EXPECT_EQ(c.Certificados().Senha(), QByteArray("outra"));
  Relogio::DefinirAgora({});
}

class PastasConfTeste : public ::testing::Test {
protected:
  void SetUp() override {
    Relogio::DefinirAgora([] { return QDateTime(QDate(2021, 7, 9), QTime(8, 0)); });
    cfg_.Arquivos().SetPathSalvar(Base());
  }
  void TearDown() override { Relogio::DefinirAgora({}); }
  QString Base() const { return dir_.path() + "/docs"; }
  QTemporaryDir dir_;
  TConfiguracoesNFe cfg_;
};

TEST_F(PastasConfTeste, CnpjEMesJuntosAoAno) {
  auto& a = cfg_.Arquivos();
  a.SepararPorCNPJ = true;
  a.SetSepararPorMes(true);
  const QString p = a.GetPath(Base() + "/x", {}, "12.345.678/0001-95", QDateTime(QDate(2020, 3, 15), QTime(0, 0)));
  EXPECT_EQ(p.toStdString(), (Base() + "/x/12345678000195/202003").toStdString());
  EXPECT_TRUE(QDir(p).exists());
  // Year on: year and month as two folders; day: a third.
  a.SepararPorAno = true;
  a.SetSepararPorDia(true);
  EXPECT_EQ(a.GetPath({}, {}, "1", QDateTime(QDate(2020, 3, 15), QTime(0, 0))).toStdString(),
            (Base() + "/1/2020/03/15").toStdString());
}

TEST_F(PastasConfTeste, OrdemDerivadaUmaVezEDepoisMantida) {
  auto& a = cfg_.Arquivos();
  EXPECT_EQ(a.GetPath({}, {}, "11222333000181").toStdString(), (Base() + "/").toStdString());
  EXPECT_EQ(a.OrdenacaoPath.Count(), 0);
  a.SepararPorCNPJ = true;
  EXPECT_EQ(a.GetPath({}, {}, "11222333000181").toStdString(), (Base() + "/11222333000181").toStdString());
  a.SetSepararPorMes(true);
  EXPECT_EQ(a.GetPath({}, {}, "11222333000181").toStdString(), (Base() + "/11222333000181").toStdString());
  ASSERT_EQ(a.OrdenacaoPath.Count(), 1);
  EXPECT_EQ(a.OrdenacaoPath.Items(0).GetDisplayName().toStdString(), "CNPJ");
  // Without a CNPJ (and no owner) nothing is appended.
  EXPECT_EQ(a.GetPath({}, {}, "").toStdString(), (Base() + "/").toStdString());
}

TEST_F(PastasConfTeste, PastasDasNotasInutilizacoesEEventos) {
  auto& a = cfg_.Arquivos();
  a.SepararPorModelo = true;
  EXPECT_EQ(a.GetPathNFe({}, {}, 65).toStdString(), (Base() + "/NFCe").toStdString());
  a.PathNFe = dir_.path() + "/notas";
  EXPECT_EQ(a.GetPathNFe({}, {}, 55).toStdString(), (dir_.path() + "/notas/NFe").toStdString());
  EXPECT_EQ(a.GetPathNFe({}, {}, 0).toStdString(), (dir_.path() + "/notas/NFe").toStdString());

  TConfiguracoesNFe literal;
  literal.Arquivos().SetPathSalvar(Base());
  literal.Arquivos().AdicionarLiteral = true;
  const QString inu = literal.Arquivos().GetPathInu();
  EXPECT_EQ(inu.toStdString(), (Base() + "/Inu").toStdString());
  EXPECT_TRUE(QDir(inu).exists());
  // The literal is not doubled when the folder already ends with it.
  literal.Arquivos().PathInu = dir_.path() + "/Inu";
  EXPECT_EQ(literal.Arquivos().GetPathInu().toStdString(), (dir_.path() + "/Inu").toStdString());

  const QString evento = literal.Arquivos().GetPathEvento(TnfTpEvento::teCCe);
  EXPECT_EQ(evento.toStdString(), (Base() + "/Evento/" + TpEventoToLiteral(TnfTpEvento::teCCe)).toStdString());
  EXPECT_TRUE(QDir(evento).exists());
}

TEST_F(PastasConfTeste, PastasDeDownload) {
  auto& a = cfg_.Arquivos();
  a.AdicionarLiteral = true;
  a.DownloadDFe.SepararPorNome = true;
  EXPECT_EQ(a.GetPathDownload("Loja ../Ação 1").toStdString(), (Base() + "/LojaAo1/Down").toStdString());
  EXPECT_EQ(a.DownloadDFe.PathDownload.toStdString(), (Base() + "/").toStdString());
  const QString ev = a.GetPathDownloadEvento(TnfTpEvento::teCancelamento, "");
  EXPECT_EQ(ev.toStdString(), (Base() + "/Evento/" + TpEventoToLiteral(TnfTpEvento::teCancelamento)).toStdString());
  EXPECT_TRUE(QDir(ev).exists());
}

TEST(ConfiguracoesParams, TabelaDeEnderecosDoArquivoOuVazia) {
  QTemporaryDir dir;
  TConfiguracoesNFe cfg;
  QFile f(dir.filePath("servicos.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[NFe_SP_H]\r\nStatus=https://sp/status\xe7\r\n");
  f.close();
  cfg.Arquivos().SetIniServicos(f.fileName());
  cfg.WebServices().LerParams();
  EXPECT_EQ(cfg.WebServices().Params.join('|').toStdString(), "[NFe_SP_H]|Status=https://sp/statusç");

  cfg.Arquivos().SetIniServicos(dir.filePath("ausente.ini"));
  cfg.WebServices().ResourceName = QStringLiteral("TabelaQueNaoExiste");
  cfg.WebServices().LerParams();
  EXPECT_TRUE(cfg.WebServices().Params.isEmpty());

  try {
    cfg.LerParams(dir.filePath("nenhum.ini"));
    FAIL() << "sem exceção";
  } catch (const EVAZaDFeException& e) {
    EXPECT_EQ(e.Mensagem().toStdString(), ("Arquivo de Parâmetro não encontrado: " + dir.filePath("nenhum.ini")).toStdString());
  }
  cfg.LerParams(f.fileName());
  EXPECT_EQ(cfg.WebServices().Params.size(), 2);
}

TEST(ConfiguracoesAssign, CopiaTudoMenosAsExcecoes) {
  TConfiguracoesNFe origem;
  MudarTudoConfTeste(origem);
  TConfiguracoesNFe copia;
  copia.Assign(origem);
  EXPECT_FALSE(copia.Geral().IdentarXML);
  EXPECT_TRUE(copia.Certificados().VerificarValidade);
  EXPECT_FALSE(copia.Arquivos().SepararPorAno);
  copia.Geral().IdentarXML = true;
  copia.Certificados().VerificarValidade = false;
  copia.Arquivos().SepararPorAno = true;
  QTemporaryDir dir;
  EXPECT_EQ(GravarConfTeste(copia, dir.filePath("c.ini")).toStdString(),
            GravarConfTeste(origem, dir.filePath("o.ini")).toStdString());
}

namespace falso {
class FachadaConfTeste : public AjustesFachadaSSL {
public:
  void SetSSLCryptLib(TSSLCryptLib) override {}
  void SetSSLHttpLib(TSSLHttpLib) override {}
  void SetSSLXmlSignLib(TSSLXmlSignLib) override {}
  void SetProxyHost(const QString& v) override { proxyHost = v; }
  void SetProxyPort(const QString&) override {}
  void SetProxyUser(const QString&) override {}
  void SetProxyPass(const QString&) override {}
  void SetTimeOut(int v) override { timeOut = v; }
  void SetTimeOutPorThread(bool) override {}
  void SetSSLType(TSSLType) override {}
  void SetArquivoPFX(const QString&) override {}
  void SetDadosPFX(const QByteArray&) override {}
  void SetNumeroSerie(const QString& v) override { numeroSerie = v; }
  void SetSenha(const QByteArray& v) override { senha = v; }
  QString CertCNPJ() override { return QStringLiteral("99.888.777/0001-66"); }
  QString proxyHost, numeroSerie;
  QByteArray senha;
  int timeOut = 0;
};

class DonoConfTeste : public QObject, public DonoConfiguracoes {
public:
  AjustesFachadaSSL& SSL() override { return fachada; }
  QString GetNomeModeloDFe() override { return QStringLiteral("NFCe"); }
  FachadaConfTeste fachada;
};
}  // namespace falso

TEST(ConfiguracoesDono, DonoQueNaoEDoTipoCertoERecusado) {
  QObject outro;
  try {
    TConfiguracoesNFe cfg(&outro);
    FAIL() << "sem exceção";
  } catch (const EVAZaDFeException& e) {
    EXPECT_EQ(e.Mensagem().toStdString(), "Owner de TConfiguracoes deve ser do tipo TVAZaDFe");
  }
}

TEST(ConfiguracoesDono, FachadaAcompanhaEPastasPadraoDaPastaDoSistema) {
  PastaTeste pasta;
  falso::DonoConfTeste dono;
  auto* cfg = new TConfiguracoesNFe(&dono);
  cfg->WebServices().SetProxyHost(QStringLiteral("proxy"));
  cfg->WebServices().SetTimeOut(7000);
  cfg->Certificados().SetNumeroSerie(QStringLiteral("a b"));
  cfg->Certificados().SetSenha("x");
  EXPECT_EQ(dono.fachada.proxyHost.toStdString(), "proxy");
  EXPECT_EQ(dono.fachada.timeOut, 7000);
  EXPECT_EQ(dono.fachada.numeroSerie.toStdString(), "AB");
  EXPECT_EQ(dono.fachada.senha, QByteArray("x"));

  auto& a = cfg->Arquivos();
  EXPECT_EQ(a.PathSalvar().toStdString(), (pasta.Caminho() + "/Docs/").toStdString());
  EXPECT_EQ(a.PathSchemas().toStdString(), (pasta.Caminho() + "/Schemas/").toStdString());
  EXPECT_EQ(a.IniServicos().toStdString(), (pasta.Caminho() + "/VAZaNFeServicos.ini").toStdString());
  a.SepararPorCNPJ = true;
  a.SepararPorModelo = true;
  EXPECT_EQ(a.GetPath({}, {}).toStdString(), (pasta.Caminho() + "/Docs/99888777000166/NFCe").toStdString());
  EXPECT_EQ(a.GetPathNFe({}, "1", 0).toStdString(), (pasta.Caminho() + "/Docs/1/NFCe").toStdString());
}
}  // namespace
