// The component base: the endpoint lookup on a fixture table and on the
// shipped table, the schema files, saving, the error convention, e-mail,
// and the configuration feeding the facade.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "nfe/model/configuracoes.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/services/componente_dfe.h"
#include "testsupport/pasta_teste.h"

namespace {

using Amb = TnfTipoAmbiente;

const char* const TabelaFixtureComp =
    "; tabela de teste\r\n"
    "[NFe_XX_P]\r\n"
    "Usar = NFe_YY_P   \r\n"
    "NfeStatusServico_4.00 = https://xx/status-propria  \r\n"
    "\r\n"
    "[ nfe_yy_p ]\r\n"
    "NFeAutorizacao_4.00=https://yy/autorizacao\r\n"
    "NfeRetAutorizacao_3.10=https://yy/ret-310\r\n"
    "NfeRetAutorizacao_2.00=https://yy/ret-200\r\n"
    "NfeConsultaProtocolo=https://yy/consulta-sem-versao\r\n"
    "NfeConsultaCadastro_2.0=https://yy/cadastro-20\r\n"
    ";NfeInutilizacao_4.00=https://yy/comentada\r\n"
    "NfeInutilizacao_4.00=\r\n"
    "NfeInutilizacao=https://yy/inutilizacao-sem-versao\r\n"
    "NfeStatusServico_4.00=https://yy/status\r\n"
    "[NFe_WS_P]\r\n"
    "NfeAutorizacao_4.00=https://ws/autorizacao\r\n"
    "NfeRetAutorizacao_3.10=https://ws/ret-310\r\n"
    "WSDL=WSDL_T\r\n"
    "SoapAction=SOAP_T\r\n"
    "[WSDL_T]\r\n"
    "NfeAutorizacao_4.00=http://ns/autorizacao4\r\n"
    "NfeRetAutorizacao_2.00=http://ns/ret2\r\n"
    "[SOAP_T]\r\n"
    "NfeAutorizacao_4.00=http://ns/autorizacao4/lote\r\n"
    "[NFe_C1_H]\r\n"
    "Usar=NFe_C2_H\r\n"
    "[NFe_C2_H]\r\n"
    "Usar=NFe_C1_H\r\n"
    "[NFe_SEMURL_P]\r\n"
    "NfeAutorizacao_4.00=https://semurl/autorizacao\r\n"
    "[NFe_FALTA_P]\r\n"
    "Usar=NFe_INEXISTENTE_P\r\n"
    "[NFCe_XX_H]\r\n"
    "URL-QRCode_1.00=https://qr/v100\r\n"
    "URL-QRCode=https://qr/sem-versao\r\n";

// A component whose status service has a schema, as the NF-e component's do.
class ComponenteComSchemaComp : public TVAZaDFe {
public:
  QString ObterSchemaDoServico(const QString& NomeServico) override {
    return NomeServico == QLatin1String("NfeStatusServico") ? QStringLiteral("consStatServ") : QString();
  }
};

class ComponenteDFeTeste : public ::testing::Test {
protected:
  void SetUp() override {
    comp_.Configuracoes().WebServices().ResourceName = QStringLiteral("VAZaNFeServicos");
    comp_.Configuracoes().Arquivos().SetPathSchemas(PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas"));
  }
  // Points the component at the fixture table.
  void UsarTabelaFixture() {
    const QString arquivo = pasta_.Arquivo(QStringLiteral("tabela.ini"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TabelaFixtureComp);
    f.close();
    comp_.Configuracoes().Arquivos().SetIniServicos(arquivo);
  }
  QString Erro(const std::function<void()>& acao) {
    try {
      acao();
    } catch (const EVAZaDFeException& e) {
      return e.Mensagem();
    }
    return QStringLiteral("(nada levantado)");
  }

  PastaTeste pasta_;
  ComponenteComSchemaComp comp_;
};

TEST_F(ComponenteDFeTeste, BuscaDeEnderecosNaTabelaDeTeste) {
  UsarTabelaFixture();
  const QString tabela = QStringLiteral(" no arquivo \"VAZaNFeServicos\"");
  const struct {
    const char* nome;
    const char* modelo;
    const char* uf;
    Amb ambiente;
    const char* servico;
    double pedida;
    const char* url;
    double versao;
    QString erro;
  } casos[] = {
      {"chave própria ao lado de Usar", "NFe", "XX", Amb::taProducao, "NfeStatusServico", 4.00,
       "https://xx/status-propria", 4.00, {}},
      {"redirecionada, nome em outra caixa", "NFe", "XX", Amb::taProducao, "NfeAutorizacao", 4.00,
       "https://yy/autorizacao", 4.00, {}},
      {"3.10 para 4.00", "NFe", "YY", Amb::taProducao, "NfeRetAutorizacao", 4.00, "https://yy/ret-310", 3.10, {}},
      {"2.00 pedida entre 3.10 e 2.00", "NFe", "YY", Amb::taProducao, "NfeRetAutorizacao", 3.00,
       "https://yy/ret-200", 2.00, {}},
      {"só a chave sem versão", "NFe", "YY", Amb::taProducao, "NfeConsultaProtocolo", 4.00,
       "https://yy/consulta-sem-versao", 4.00, {}},
      {"chave vazia e comentada: a sem versão", "NFe", "YY", Amb::taProducao, "NfeInutilizacao", 4.00,
       "https://yy/inutilizacao-sem-versao", 4.00, {}},
      {"_2.0 achada para 2.00", "NFe", "YY", Amb::taProducao, "NfeConsultaCadastro", 2.00, "https://yy/cadastro-20",
       2.00, {}},
      {"QR-Code 2.00 entre _1.00 e a sem versão", "NFCe", "XX", Amb::taHomologacao, "URL-QRCode", 2.00,
       "https://qr/v100", 1.00, {}},
      {"o schema muda a versão da chave sem versão", "NFe", "YY", Amb::taProducao, "NfeStatusServico", 5.00,
       "https://yy/status", 4.00, {}},
      {"circular", "NFe", "C1", Amb::taHomologacao, "NfeStatusServico", 4.00, "", 0,
       QStringLiteral("Redirecionamento circular detectado: Sessão \"NFe_C1_H\"") + tabela},
      {"sessão ausente", "NFe", "ZZ", Amb::taProducao, "NfeStatusServico", 4.00, "", 0,
       QStringLiteral("Sessão \"NFe_ZZ_P\", não encontrada") + tabela},
      {"Usar para sessão ausente", "NFe", "FALTA", Amb::taProducao, "NfeStatusServico", 4.00, "", 0,
       QStringLiteral("Sessão \"NFe_INEXISTENTE_P\", não encontrada") + tabela},
      {"URL ausente", "NFe", "SEMURL", Amb::taProducao, "NfeStatusServico", 4.00, "", 0,
       QStringLiteral("URL para o serviço \"NfeStatusServico\" não encontrada na sessão \"NFe_SEMURL_P\"") + tabela},
      {"modelo vazio", "", "XX", Amb::taProducao, "NfeStatusServico", 4.00, "", 0,
       QStringLiteral("ModeloDFe não pode ser vazio")},
      {"UF vazia", "NFe", "", Amb::taProducao, "NfeStatusServico", 4.00, "", 0, QStringLiteral("UF não pode ser vazia")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    double versao = c.pedida;
    QString url, servico, acao;
    const QString erro = Erro([&] {
      comp_.LerServicoDeParams(QString::fromUtf8(c.modelo), QString::fromUtf8(c.uf), c.ambiente,
                               QString::fromUtf8(c.servico), versao, url, servico, acao);
    });
    if (!c.erro.isEmpty()) {
      EXPECT_EQ(erro, c.erro);
      continue;
    }
    EXPECT_EQ(erro, QStringLiteral("(nada levantado)"));
    EXPECT_EQ(url, QString::fromUtf8(c.url));
    EXPECT_DOUBLE_EQ(versao, c.versao);
  }
}

TEST_F(ComponenteDFeTeste, SecoesLateraisDaoNamespaceEAcao) {
  UsarTabelaFixture();
  const struct {
    const char* servico;
    const char* url;
    const char* ns;
    const char* acao;
    double versao;
  } casos[] = {
      {"NfeAutorizacao", "https://ws/autorizacao", "http://ns/autorizacao4", "http://ns/autorizacao4/lote", 4.00},
      // The namespace's section holds an older version: it is the one
      // answered; the action's section, without the service, changes nothing.
      {"NfeRetAutorizacao", "https://ws/ret-310", "http://ns/ret2", "", 2.00},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.servico);
    double versao = 4.00;
    QString url, servico, acao;
    comp_.LerServicoDeParams(QStringLiteral("NFe"), QStringLiteral("WS"), Amb::taProducao,
                             QString::fromLatin1(c.servico), versao, url, servico, acao);
    EXPECT_EQ(url, QString::fromLatin1(c.url));
    EXPECT_EQ(servico, QString::fromLatin1(c.ns));
    EXPECT_EQ(acao, QString::fromLatin1(c.acao));
    EXPECT_DOUBLE_EQ(versao, c.versao);
  }
  EXPECT_EQ(comp_.LerURLDeParams(QStringLiteral("NFe"), QStringLiteral("XX"), Amb::taProducao,
                                 QStringLiteral("NfeRetAutorizacao"), 4.00),
            QStringLiteral("https://yy/ret-310"));
  EXPECT_DOUBLE_EQ(comp_.LerVersaoDeParams(QStringLiteral("NFe"), QStringLiteral("XX"), Amb::taProducao,
                                           QStringLiteral("NfeRetAutorizacao"), 4.00),
                   3.10);
  // A section without the key: value empty, version untouched.
  double v = 4.00;
  QString valor = QStringLiteral("antes");
  comp_.LerDeParams(QStringLiteral("NFe_INEXISTENTE_P"), QStringLiteral("NfeAutorizacao"), v, valor);
  EXPECT_TRUE(valor.isEmpty());
  EXPECT_DOUBLE_EQ(v, 4.00);
}

TEST_F(ComponenteDFeTeste, TabelaCarregadaNaoEhLidaDeNovo) {
  UsarTabelaFixture();
  EXPECT_EQ(comp_.LerURLDeParams(QStringLiteral("NFe"), QStringLiteral("YY"), Amb::taProducao,
                                 QStringLiteral("NfeStatusServico"), 4.00),
            QStringLiteral("https://yy/status"));
  comp_.Configuracoes().WebServices().Params = QStringList{QStringLiteral("[NFe_YY_P]"),
                                                          QStringLiteral("NfeStatusServico_4.00=https://outra")};
  EXPECT_EQ(comp_.LerURLDeParams(QStringLiteral("NFe"), QStringLiteral("YY"), Amb::taProducao,
                                 QStringLiteral("NfeStatusServico"), 4.00),
            QStringLiteral("https://yy/status"));
  comp_.CarregarParams(false);
  EXPECT_EQ(comp_.LerURLDeParams(QStringLiteral("NFe"), QStringLiteral("YY"), Amb::taProducao,
                                 QStringLiteral("NfeStatusServico"), 4.00),
            QStringLiteral("https://outra"));
}

// The shipped table, read from the program's resource (no file beside the
// program): its sections, redirections and the 4.00 services of every state.
class TabelaServicosDistribuida : public ComponenteDFeTeste {
protected:
  const QStringList ufs = QStringLiteral("AC AL AM AP BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RR RS SC "
                                         "SE SP TO")
                              .split(u' ');
  static QString Secao(const QString& modelo, const QString& uf, const QString& amb) {
    return modelo + u'_' + uf + u'_' + amb;
  }
};

TEST_F(TabelaServicosDistribuida, SecoesERedirecionamentos) {
  comp_.CarregarParams(true);
  const TabelaServicos& t = comp_.Params();
  EXPECT_EQ(t.QuantidadeSecoes(), 126);
  const QStringList nfeSvrs = QStringLiteral("AC AL AP DF ES PB PI RJ RN RO RR SC SE TO").split(u' ');
  const QStringList nfeSvan = QStringLiteral("MA PA").split(u' ');
  const QStringList nfceSvrs = QStringLiteral("AC AL AP BA DF ES MA PA PB PE PI RJ RN RO RR SC SE TO").split(u' ');
  for (const QString& amb : {QStringLiteral("P"), QStringLiteral("H")}) {
    for (const QString& uf : ufs) {
      SCOPED_TRACE((uf + u' ' + amb).toStdString());
      const QString usarNFe = nfeSvrs.contains(uf)   ? Secao(QStringLiteral("NFe"), QStringLiteral("SVRS"), amb)
                              : nfeSvan.contains(uf) ? Secao(QStringLiteral("NFe"), QStringLiteral("SVAN"), amb)
                                                     : QString();
      EXPECT_EQ(t.Ler(Secao(QStringLiteral("NFe"), uf, amb), QStringLiteral("Usar")), usarNFe);
      const QString usarNFCe = nfceSvrs.contains(uf) ? Secao(QStringLiteral("NFCe"), QStringLiteral("SVRS"), amb) : QString();
      const QString nfce = Secao(QStringLiteral("NFCe"), uf, amb);
      EXPECT_EQ(t.Ler(nfce, QStringLiteral("Usar")), usarNFCe);
      EXPECT_FALSE(t.Ler(nfce, QStringLiteral("URL-QRCode")).isEmpty());
      EXPECT_FALSE(t.Ler(nfce, QStringLiteral("URL-ConsultaNFCe")).isEmpty());
    }
    for (const char* s : {"NFe_SVRS_", "NFe_SVAN_", "NFCe_SVRS_", "NFCe_SVAN_", "NFe_SVC-AN_", "NFe_SVC-RS_", "NFe_AN_"})
      EXPECT_TRUE(t.SecaoExiste(QString::fromLatin1(s) + amb)) << s;
    for (const char* uf : {"ES", "MA"})
      EXPECT_TRUE(t.Ler(Secao(QStringLiteral("NFe"), QString::fromLatin1(uf), amb),
                        QStringLiteral("NfeConsultaCadastro_2.00"))
                      .startsWith(QStringLiteral("https://")))
          << uf;
  }
  for (const char* s : {"WSDL_V4", "SOAP_V4", "WSDL_V4_SP", "SOAP_V4_SP"}) EXPECT_TRUE(t.SecaoExiste(QString::fromLatin1(s)));
}

TEST_F(TabelaServicosDistribuida, CadaServico400DeCadaEstadoTemEnderecoHttps) {
  const char* servicos[] = {"NfeStatusServico", "NfeAutorizacao", "NfeRetAutorizacao",
                            "NfeConsultaProtocolo", "NfeInutilizacao", "RecepcaoEvento"};
  int conferidos = 0;
  for (const char* modelo : {"NFe", "NFCe"})
    for (Amb amb : {Amb::taProducao, Amb::taHomologacao})
      for (const QString& uf : ufs)
        for (const char* servico : servicos) {
          SCOPED_TRACE((QString::fromLatin1(modelo) + u' ' + uf + u' ' + QString::fromLatin1(servico)).toStdString());
          double versao = 4.00;
          QString url, ns, acao;
          comp_.LerServicoDeParams(QString::fromLatin1(modelo), uf, amb, QString::fromLatin1(servico), versao, url,
                                   ns, acao);
          EXPECT_TRUE(url.startsWith(QStringLiteral("https://"))) << url.toStdString();
          EXPECT_DOUBLE_EQ(versao, 4.00);
          // The side sections exist but no section points to them.
          EXPECT_TRUE(ns.isEmpty());
          EXPECT_TRUE(acao.isEmpty());
          ++conferidos;
        }
  EXPECT_EQ(conferidos, 2 * 2 * 27 * 6);
  for (Amb amb : {Amb::taProducao, Amb::taHomologacao})
    for (const char* servico : {"RecepcaoEvento", "NfeAutorizacao"})
      for (const char* uf : {"AN", "SVC-AN", "SVC-RS"}) {
        if (QLatin1String(uf) == QLatin1String("AN") && QLatin1String(servico) == QLatin1String("NfeAutorizacao")) continue;
        EXPECT_TRUE(comp_.LerURLDeParams(QStringLiteral("NFe"), QString::fromLatin1(uf), amb,
                                         QString::fromLatin1(servico), 4.00)
                        .startsWith(QStringLiteral("https://")))
            << uf << servico;
      }
}

// Every service a state's section lists (beyond the six of every state:
// registry query, distribution, ...) is one the engine asks for by that
// name, at an HTTPS address; the virtual authorities' sections too.
TEST_F(TabelaServicosDistribuida, CadaServicoListadoDeCadaSecaoTemEnderecoHttps) {
  comp_.CarregarParams(true);
  const TabelaServicos& t = comp_.Params();
  const QStringList conhecidos{QStringLiteral("NfeStatusServico"),   QStringLiteral("NfeAutorizacao"),
                               QStringLiteral("NfeRetAutorizacao"),  QStringLiteral("NfeConsultaProtocolo"),
                               QStringLiteral("NfeInutilizacao"),    QStringLiteral("RecepcaoEvento"),
                               QStringLiteral("NfeConsultaCadastro"), QStringLiteral("NFeDistribuicaoDFe"),
                               QStringLiteral("AdministrarCSCNFCe"), QStringLiteral("EventoEPEC")};
  QStringList autoridades = ufs;
  autoridades << QStringLiteral("SVRS") << QStringLiteral("SVAN") << QStringLiteral("SVC-AN")
              << QStringLiteral("SVC-RS") << QStringLiteral("AN");
  int conferidos = 0;
  for (const char* modelo : {"NFe", "NFCe"})
    for (const char* amb : {"P", "H"})
      for (const QString& uf : autoridades) {
        const QString secao = Secao(QString::fromLatin1(modelo), uf, QString::fromLatin1(amb));
        if (!t.SecaoExiste(secao)) continue;
        for (const auto& [chave, valor] : t.ChavesDaSecao(secao)) {
          if (chave.compare(QLatin1String("Usar"), Qt::CaseInsensitive) == 0 || chave.startsWith(QLatin1String("URL-")))
            continue;
          SCOPED_TRACE((secao + u' ' + chave).toStdString());
          EXPECT_TRUE(conhecidos.contains(chave.section(u'_', 0, 0)));
          EXPECT_TRUE(valor.trimmed().startsWith(QStringLiteral("https://"))) << valor.toStdString();
          ++conferidos;
        }
      }
  EXPECT_GT(conferidos, 2 * 27 * 6);
}

TEST_F(ComponenteDFeTeste, LocalizarSchemaNoPacoteENumaPastaDeArquivosVazios) {
  const QString pacote = comp_.Configuracoes().Arquivos().PathSchemas();
  const struct {
    const char* base;
    double pedida;
    const char* arquivo;  // empty: none
    double versao;
  } noPacote[] = {
      {"nfe", 4.00, "nfe_v4.00.xsd", 4.00},
      {"NFE", 4.00, "nfe_v4.00.xsd", 4.00},  // the exact candidate, without regard to case
      {"nfe", 5.00, "nfe_v4.00.xsd", 4.00},
      {"consStatServ", 4.50, "consStatServ_v4.00.xsd", 4.00},
      {"nfe", 1.00, "", 0},
      {"naoExiste", 4.00, "", 0},
      {"", 4.00, "", 4.00},
  };
  for (const auto& c : noPacote) {
    SCOPED_TRACE(c.base);
    double v = c.pedida;
    const QString achado = comp_.LocalizarSchema(QString::fromLatin1(c.base), v);
    EXPECT_EQ(achado, *c.arquivo ? pacote + QString::fromLatin1(c.arquivo) : QString());
    EXPECT_DOUBLE_EQ(v, c.versao);
  }

  // Another folder: the list is read again.  Names only matter; the first
  // in sorted order wins a tie, and "_v" is looked for with the base's case.
  QTemporaryDir vazios;
  for (const char* nome : {"evt_v1.00.xsd", "evt_v1.0.xsd", "evt_v2.00.xsd", "Evt_v1.50.xsd", "evt.xsd", "evt_v3.00.txt"}) {
    QFile f(vazios.filePath(QString::fromLatin1(nome)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  comp_.Configuracoes().Arquivos().SetPathSchemas(vazios.path());
  const QString pasta = comp_.Configuracoes().Arquivos().PathSchemas();
  double v = 1.80;
  EXPECT_EQ(comp_.LocalizarSchema(QStringLiteral("evt"), v), pasta + QStringLiteral("evt_v1.0.xsd"));
  EXPECT_DOUBLE_EQ(v, 1.00);
  v = 0;
  EXPECT_EQ(comp_.LocalizarSchema(QStringLiteral("evt"), v), pasta + QStringLiteral("evt.xsd"));
  v = 2.00;
  EXPECT_EQ(comp_.LocalizarSchema(QStringLiteral("evt"), v), pasta + QStringLiteral("evt_v2.00.xsd"));
  v = 3.00;
  EXPECT_EQ(comp_.LocalizarSchema(QStringLiteral("evt"), v), pasta + QStringLiteral("evt_v2.00.xsd"));

  QTemporaryDir semSchemas;
  comp_.Configuracoes().Arquivos().SetPathSchemas(semSchemas.path());
  UsarTabelaFixture();
  const QString msg = QStringLiteral("Nenhum arquivo de Schema encontrado na pasta: \r\n") +
                      comp_.Configuracoes().Arquivos().PathSchemas();
  EXPECT_EQ(Erro([&] { comp_.LocalizarSchema(QStringLiteral("nfe"), v); }), msg);
  // Every lookup of a service that has a schema fails the same way.
  EXPECT_EQ(Erro([&] {
              comp_.LerURLDeParams(QStringLiteral("NFe"), QStringLiteral("YY"), Amb::taProducao,
                                   QStringLiteral("NfeStatusServico"), 4.00);
            }),
            msg);
  EXPECT_EQ(comp_.LerURLDeParams(QStringLiteral("NFe"), QStringLiteral("YY"), Amb::taProducao,
                                 QStringLiteral("NfeAutorizacao"), 4.00),
            QStringLiteral("https://yy/autorizacao"));
}

TEST_F(ComponenteDFeTeste, VersoesEmTexto) {
  EXPECT_EQ(comp_.VersaoParaTexto(4), QStringLiteral("4.00"));
  EXPECT_EQ(comp_.VersaoParaTexto(3.1), QStringLiteral("3.10"));
  EXPECT_EQ(comp_.VersaoParaTexto(0), QString());
  EXPECT_EQ(comp_.VersaoParaTexto(-1), QString());
  EXPECT_DOUBLE_EQ(comp_.TextoParaVersao(QStringLiteral("3,10")), 3.10);
  EXPECT_DOUBLE_EQ(comp_.TextoParaVersao(QStringLiteral("2.0")), 2.00);
  EXPECT_DOUBLE_EQ(comp_.TextoParaVersao(QStringLiteral("v4")), 0);
  EXPECT_EQ(comp_.ExtrairVersaoDoSchema(QStringLiteral("retEnviNFe_v4.00.xsd")), QStringLiteral("4.00"));
  EXPECT_EQ(comp_.ExtrairVersaoDoSchema(QStringLiteral("tiposBasico.xsd")), QString());
}

QByteArray LerTudoComp(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
}

TEST_F(ComponenteDFeTeste, GravarArquivos) {
  const QString salvar = pasta_.Arquivo(QStringLiteral("Docs/"));
  comp_.Configuracoes().Arquivos().SetPathSalvar(salvar);
  const QByteArray declaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  const struct {
    const char* nome;
    QString arquivo;
    QString conteudo;
    QString aPath;
    bool utf8;
    QString onde;
    QByteArray esperado;
  } casos[] = {
      {"só o nome: PathSalvar", QStringLiteral("a.xml"), QStringLiteral("<a>1<-><-></a>"), {}, true, salvar + "a.xml",
       declaracao + "<a>1</a>"},
      {"com pasta no nome, criada", pasta_.Arquivo(QStringLiteral("x\\y\\b.xml")), QStringLiteral("<b/>"), {}, true,
       pasta_.Arquivo(QStringLiteral("x/y/b.xml")), declaracao + "<b/>"},
      {"aPath sem barra final", QStringLiteral("c.xml"), QStringLiteral("<c/>"), pasta_.Arquivo(QStringLiteral("outra")),
       true, pasta_.Arquivo(QStringLiteral("outra/c.xml")), declaracao + "<c/>"},
      {"já declara UTF-8", QStringLiteral("d.xml"),
       QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><d>ação</d>"), {}, true, salvar + "d.xml",
       QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><d>ação</d>").toUtf8()},
      {"outra codificação declarada: trocada", QStringLiteral("e.xml"),
       QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><e>é</e>"), {}, false, salvar + "e.xml",
       declaracao + QStringLiteral("<e>é</e>").toUtf8()},
      {"texto comum convertido", QStringLiteral("f.txt"), QStringLiteral("ção"), {}, false, salvar + "f.txt",
       declaracao + QStringLiteral("ção").toUtf8()},
      {"sobrescreve", QStringLiteral("a.xml"), QStringLiteral("<novo/>"), {}, true, salvar + "a.xml",
       declaracao + "<novo/>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_TRUE(comp_.Gravar(c.arquivo, c.conteudo, c.aPath, c.utf8));
    EXPECT_EQ(LerTudoComp(c.onde), c.esperado);
  }
  EXPECT_TRUE(QDir(salvar).entryList({QStringLiteral("*.tmp"), QStringLiteral("*~")}, QDir::Files).isEmpty());
}

TEST_F(ComponenteDFeTeste, ErrosPassamPeloLogEPodemSerTratados) {
  QStringList log;
  bool tratar = false;
  comp_.OnGerarLog = [&](const QString& linha, bool& tratado) {
    log.append(linha);
    tratado = tratar;
  };
  // Without Tratado: logged and raised with the text as built.
  EXPECT_EQ(Erro([&] { comp_.Gravar(QStringLiteral("pasta/"), QStringLiteral("<a/>")); }),
            QStringLiteral("Erro ao salvar.\r\nNome de arquivo não informado"));
  EXPECT_EQ(log, QStringList{QStringLiteral("ERRO: Erro ao salvar.\r\nNome de arquivo não informado")});
  const tMeuErro causa(QStringLiteral("causa"));
  EXPECT_EQ(Erro([&] { comp_.GerarException(QStringLiteral("ERRO: falhou"), &causa); }),
            QStringLiteral("ERRO: falhou\r\ncausa"));
  EXPECT_EQ(log.last(), QStringLiteral("ERRO: ERRO: falhou\r\ncausa"));
  // With Tratado: nothing raised, the caller goes on.
  tratar = true;
  EXPECT_FALSE(comp_.Gravar(QString(), QStringLiteral("<a/>")));
  EXPECT_NO_THROW(comp_.GerarException(QStringLiteral("só registrado")));
  EXPECT_EQ(log.last(), QStringLiteral("ERRO: só registrado"));
  // Without a handler: raised.
  comp_.OnGerarLog = nullptr;
  EXPECT_EQ(Erro([&] { comp_.GerarException(QStringLiteral("sem log")); }), QStringLiteral("sem log"));
  bool tratado = true;
  comp_.FazerLog(QStringLiteral("linha"), tratado);
  EXPECT_FALSE(tratado);
}

namespace falso {
class TVAZaMail : public ::TVAZaMail {
public:
  QStringList chamadas;
  void Clear() override { chamadas << QStringLiteral("Clear"); }
  void AddAddress(const QString& e) override { chamadas << QStringLiteral("Para ") + e; }
  void AddCC(const QString& e) override { chamadas << QStringLiteral("CC ") + e; }
  void AddReplyTo(const QString& e) override { chamadas << QStringLiteral("Responder ") + e; }
  void SetSubject(const QString& a) override { chamadas << QStringLiteral("Assunto ") + a; }
  void SetBody(const QString& h, const QString& t) override { chamadas << QStringLiteral("Corpo ") + h + u'|' + t; }
  void ClearAttachments() override { chamadas << QStringLiteral("SemAnexos"); }
  void AddAttachment(const QByteArray& c, const QString& n) override {
    chamadas << QStringLiteral("Anexo ") + n + u'=' + QString::fromUtf8(c);
  }
  void AddAttachmentFile(const QString& a) override { chamadas << QStringLiteral("Arquivo ") + a; }
  void Send() override { chamadas << QStringLiteral("Enviar"); }
};
}  // namespace falso

TEST_F(ComponenteDFeTeste, EmailPeloComponenteAssociado) {
  EXPECT_EQ(Erro([&] { comp_.EnviarEmail(QStringLiteral("a@b.com"), QStringLiteral("NF-e")); }),
            QStringLiteral("Componente VAZaMail não associado"));
  auto* mail = new falso::TVAZaMail;
  comp_.MAIL = mail;
  const QStringList corpo{QStringLiteral("<b>Segue</b> a nota")}, cc{QStringLiteral("c@d.com")},
      anexos{QStringLiteral("/tmp/danfe.pdf")}, responder{QStringLiteral("r@d.com")};
  QByteArray xml("<nfe/>");
  QBuffer fluxo(&xml);
  fluxo.open(QIODevice::ReadOnly);
  comp_.EnviarEmail(QStringLiteral("a@b.com"), QStringLiteral("NF-e 1"), &corpo, &cc, &anexos, &fluxo,
                    QStringLiteral("nota.xml"), &responder);
  EXPECT_EQ(mail->chamadas.join(u'\n'),
            QStringLiteral("Clear\nPara a@b.com\nAssunto NF-e 1\nCorpo <b>Segue</b> a nota|Segue a nota\nSemAnexos\n"
                           "Anexo nota.xml=<nfe/>\nArquivo /tmp/danfe.pdf\nCC c@d.com\nResponder r@d.com\nEnviar"));
  // A mail component freed first is no longer attached.
  delete mail;
  EXPECT_TRUE(comp_.MAIL.isNull());
}

TEST_F(ComponenteDFeTeste, ConfiguracaoAlimentaAFachada) {
  TDFeSSL& ssl = comp_.SSL();
  EXPECT_EQ(ssl.TimeOut(), comp_.Configuracoes().WebServices().TimeOut());
  EXPECT_EQ(&comp_.Configuracoes(), comp_.findChild<TConfiguracoes*>(QStringLiteral("Configuracoes")));
  comp_.Configuracoes().WebServices().SetProxyHost(QStringLiteral("proxy.local"));
  comp_.Configuracoes().WebServices().SetProxyPort(QStringLiteral("3128"));
  comp_.Configuracoes().WebServices().SetProxyUser(QStringLiteral("usuario"));
  comp_.Configuracoes().WebServices().SetProxyPass(QStringLiteral("segredo"));
  comp_.Configuracoes().WebServices().SetTimeOut(1234);
  comp_.Configuracoes().WebServices().SetTimeOutPorThread(true);
  comp_.Configuracoes().WebServices().SetSSLType(TSSLType::LT_TLSv1_2);
  comp_.Configuracoes().Geral().SetSSLLib(TSSLLib::libCapicom);
  comp_.Configuracoes().Certificados().SetArquivoPFX(QStringLiteral("/certificados/empresa.pfx"));
  comp_.Configuracoes().Certificados().SetNumeroSerie(QStringLiteral("1a 2b"));
  comp_.Configuracoes().Certificados().SetDadosPFX(QByteArrayLiteral("dados"));
  EXPECT_EQ(ssl.ProxyHost(), QStringLiteral("proxy.local"));
  EXPECT_EQ(ssl.ProxyPort(), QStringLiteral("3128"));
  EXPECT_EQ(ssl.ProxyUser(), QStringLiteral("usuario"));
  EXPECT_TRUE(ssl.TemProxyPass());
  EXPECT_EQ(ssl.TimeOut(), 1234);
  EXPECT_TRUE(ssl.TimeOutPorThread());
  EXPECT_EQ(ssl.SSLType(), TSSLType::LT_TLSv1_2);
  EXPECT_EQ(ssl.SSLCryptLib(), comp_.Configuracoes().Geral().SSLCryptLib());
  EXPECT_EQ(ssl.SSLHttpLib(), comp_.Configuracoes().Geral().SSLHttpLib());
  EXPECT_EQ(ssl.SSLXmlSignLib(), comp_.Configuracoes().Geral().SSLXmlSignLib());
  EXPECT_NE(ssl.SSLCryptLib(), TSSLCryptLib::cryNone);
  EXPECT_EQ(ssl.ArquivoPFX(), QStringLiteral("/certificados/empresa.pfx"));
  EXPECT_EQ(ssl.NumeroSerie(), QStringLiteral("1A2B"));
  EXPECT_EQ(ssl.DadosPFX(), QByteArrayLiteral("dados"));
  // The signing hook lives in the facade.
  comp_.SetOnAntesDeAssinar([](QString& xml, const QString&, const QString&, const QString&, const QString&,
                               const QString&) { xml += u'!'; });
  EXPECT_TRUE(static_cast<bool>(ssl.AntesDeAssinar));
}

}  // namespace
