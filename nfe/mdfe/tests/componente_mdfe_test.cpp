// test-label: net
// The MDF-e component against the local tax-authority peer (TLS, client
// certificate required): the batch and its receipt query, the query of a
// manifest and the two events, each request as the peer received it signed
// (xmlsec1) and each message against fixed expected files.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "foundation/relogio.h"
#include "nfe/mdfe/componente_mdfe.h"
#include "nfe/mdfe/mensagens_mdfe.h"
#include "nfe/mdfe/tests/manifestos_exemplo.h"
#include "nfe/model/configuracoes.h"
#include "nfe/model/excecao_dfe.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/sefaz_falsa/autoridade_mdfe.h"
#include "testsupport/sefaz_falsa/autoridade_rede.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"
#include "testsupport/sefaz_falsa/sefaz_falsa.h"
#include "testsupport/sefaz_falsa/xmlsec1_teste.h"

namespace {
using namespace teste_mdfe;
using namespace autoridade_mdfe;

QString EsperadoComponenteMdfe(const QString& nome) {
  QFile arquivo(PastaTeste::Fontes() + QStringLiteral("/nfe/mdfe/tests/dados/") + nome);
  if (!arquivo.open(QIODevice::ReadOnly)) return QStringLiteral("(sem o arquivo %1)").arg(nome);
  return QString::fromUtf8(arquivo.readAll()).trimmed();
}

QString ErroComponenteMdfe(const std::function<void()>& acao) {
  try {
    acao();
  } catch (const EVAZaDFeException& e) {
    return e.Mensagem();
  }
  return QStringLiteral("(nada levantado)");
}

TEventoMDFe EventoExemploMdfe(int tipo) {
  TEventoMDFe e;
  e.chMDFe = ChaveExemploMdfe();
  e.CNPJ = QStringLiteral("12345678000195");
  e.dhEvento = QDateTime(QDate(2024, 3, 12), QTime(14, 5, 0));
  e.tpEvento = tipo;
  e.nProt = QStringLiteral("941240000000001");
  e.xJust = QStringLiteral("  Manifesto emitido com a placa errada & refeito ");
  e.dtEnc = QDate(2024, 3, 12);
  e.cUF = 42;
  e.cMun = 4209102;
  return e;
}

TEST(MensagensMdfe, IguaisAosArquivosEsperados) {
  FusoDoEstadoMdfe fuso;
  const struct {
    QString texto;
    const char* arquivo;
  } casos[] = {
      {MensagemEventoMdfe(EventoExemploMdfe(TEventoMDFe::Cancelamento), 2), "evento_cancelamento.xml"},
      {MensagemEventoMdfe(EventoExemploMdfe(TEventoMDFe::Encerramento), 1), "evento_encerramento.xml"},
      {MensagemConsultaMdfe(2, ChaveExemploMdfe()), "consulta.xml"},
      {MensagemReciboMdfe(2, QStringLiteral("411000009876543")), "recibo.xml"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.texto.toStdString(), EsperadoComponenteMdfe(QString::fromLatin1(c.arquivo)).toStdString()) << c.arquivo;
}

TEST(MensagensMdfe, RespostasLidas) {
  const TRetornoMDFe recibo = LerRetornoMdfe(
      QString(ReciboProcessadoMdfe(100, QStringLiteral("Autorizado o uso do MDF-e"))).replace(QStringLiteral("{{chMDFe}}"), QStringLiteral("4124")));
  EXPECT_EQ(recibo.cStat, 104);
  EXPECT_EQ(recibo.xMotivo, QStringLiteral("Lote processado"));
  EXPECT_EQ(recibo.prot.cStat, 100);
  EXPECT_EQ(recibo.prot.nProt, QStringLiteral("941260000000001"));
  EXPECT_EQ(recibo.prot.chMDFe, QStringLiteral("4124"));
  EXPECT_TRUE(recibo.prot.xml.startsWith(QStringLiteral("<protMDFe versao=\"3.00\">")));
  const TRetornoMDFe lote = LerRetornoMdfe(LoteRecebidoMdfe());
  EXPECT_EQ(lote.cStat, 103);
  EXPECT_EQ(lote.nRec, QStringLiteral("411000009876543"));
  EXPECT_TRUE(lote.prot.xml.isEmpty());
  const TRetEventoMDFe evento = LerRetornoEventoMdfe(RetornoEventoMdfe(631, QStringLiteral("Rejeição: Duplicidade"), 110111, QStringLiteral("4124")));
  EXPECT_EQ(evento.cStat, 631);
  EXPECT_EQ(evento.cOrgao, 41);
  EXPECT_EQ(evento.xMotivo, QStringLiteral("Rejeição: Duplicidade"));
  EXPECT_TRUE(evento.xml.startsWith(QStringLiteral("<retEventoMDFe")));
}

class ComponenteMdfeRede : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(CertificadosTesteDfe().valido);
    ASSERT_GT(peer_.Porta(), 0);
    Relogio::DefinirDormir([this](int ms) { pausas_.push_back(ms); });
    autoridade_rede::ConfiarNaAutoridade(pasta_);
    GravarTabelaServicosMdfe(pasta_.Arquivo(QStringLiteral("mdfe.ini")), peer_);
    TConfiguracoes& c = comp_.Configuracoes();
    c.Arquivos().SetIniServicos(pasta_.Arquivo(QStringLiteral("mdfe.ini")));
    c.Arquivos().SetPathSalvar(pasta_.Arquivo(QStringLiteral("Docs")));
    c.Arquivos().SetPathSchemas(PastaTeste::Fontes() + QStringLiteral("/resources/mdfe/schemas"));
    c.Geral().Salvar = false;
    c.WebServices().SetUF(QStringLiteral("PR"));
    c.WebServices().Ambiente = TnfTipoAmbiente::taHomologacao;
    c.WebServices().SetTimeOut(10000);
    c.Certificados().SetArquivoPFX(CertificadosTesteDfe().pfx);
    c.Certificados().SetSenha(CertificadosDfe::Senha());
    comp_.Manifestos.push_back({ManifestoCompleto(), {}, {}, 0});
  }
  void TearDown() override { Relogio::DefinirDormir({}); }

  QString Pedido(int i) const { return MensagemDoPedidoMdfe(peer_.Pedidos().value(i).corpo); }

  FusoDoEstadoMdfe fuso_;
  PastaTeste pasta_;
  SefazFalsa peer_{CertificadosTesteDfe().servidor, CertificadosTesteDfe().chaveServidor, CertificadosTesteDfe().ca};
  TVAZaMDFe comp_;
  std::vector<int> pausas_;
};

TEST_F(ComponenteMdfeRede, AutorizadoDepoisDeUmReciboEmProcessamento) {
  peer_.Responder(QStringLiteral("enviMDFe"), {LoteRecebidoMdfe()});
  peer_.Responder(QStringLiteral("consReciMDFe"),
                  {ReciboEmProcessamentoMdfe(), ReciboProcessadoMdfe(100, QStringLiteral("Autorizado o uso do MDF-e"))});

  ASSERT_TRUE(comp_.Envia(QStringLiteral("0")));

  EXPECT_EQ(comp_.EnviarCStat, 103);
  const TManifestoMDFe& m = comp_.Manifestos.front();
  EXPECT_TRUE(m.Confirmado());
  EXPECT_EQ(m.Protocolo.nProt, QStringLiteral("941260000000001"));
  EXPECT_EQ(pausas_, (std::vector<int>{0, 1000, 1000}));
  const QList<SefazFalsa::Pedido> pedidos = peer_.Pedidos();
  ASSERT_EQ(pedidos.size(), 3);
  EXPECT_EQ(pedidos[0].caminho, QStringLiteral("/ws/MDFeRecepcao"));
  EXPECT_TRUE(pedidos[0].corpo.contains(QStringLiteral("<mdfeCabecMsg xmlns=\"http://www.portalfiscal.inf.br/mdfe/wsdl/"
                                                         "MDFeRecepcao\"><cUF>41</cUF><versaoDados>3.00</versaoDados>")));
  const QString lote = Pedido(0);
  EXPECT_TRUE(lote.startsWith(QStringLiteral("<enviMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">"
                                             "<idLote>0</idLote><MDFe xmlns=")));
  QString saida;
  EXPECT_TRUE(Xmlsec1Verifica(lote, QStringLiteral("http://www.portalfiscal.inf.br/mdfe:infMDFe"), {}, saida))
      << saida.toStdString();
  EXPECT_EQ(Pedido(1), EsperadoComponenteMdfe(QStringLiteral("recibo.xml")));
  EXPECT_EQ(pedidos[2].caminho, QStringLiteral("/ws/MDFeRetRecepcao"));

  // The authorised file carries the signed manifest and its protocol, and
  // reads back as authorised with its first municipality of unloading.
  ASSERT_TRUE(comp_.GravarXML(m, QStringLiteral("autorizado-MDFe.xml"), pasta_.Caminho()));
  TVAZaMDFe lido;
  lido.LoadFromFile(pasta_.Arquivo(QStringLiteral("autorizado-MDFe.xml")));
  ASSERT_EQ(lido.Manifestos.size(), 1u);
  EXPECT_TRUE(lido.Manifestos.front().Confirmado());
  EXPECT_EQ(lido.Manifestos.front().Id(), m.Id());
  EXPECT_EQ(lido.Manifestos.front().cMunDescargaPrimeiro, 4209102);
  EXPECT_TRUE(Xmlsec1Verifica(lido.Manifestos.front().XMLAssinado,
                              QStringLiteral("http://www.portalfiscal.inf.br/mdfe:infMDFe"), {}, saida))
      << saida.toStdString();
}

TEST_F(ComponenteMdfeRede, RecusasLevantamSeuTexto) {
  const struct {
    const char* nome;
    QString lote;
    QString recibo;
    int cStatLote;
    const char* texto;
  } casos[] = {
      {"lote recusado", LoteRecusadoMdfe(215, QStringLiteral("Rejeição: Falha no schema XML")), {}, 215,
       "215 - Rejeição: Falha no schema XML"},
      {"protocolo recusado", LoteRecebidoMdfe(),
       ReciboProcessadoMdfe(611, QStringLiteral("Rejeicao: Existe MDF-e nao encerrado para esta placa, UF carregamento e "
                                                "UF descarregamento")),
       103, "611 - Rejeicao: Existe MDF-e nao encerrado para esta placa, UF carregamento e UF descarregamento"},
      {"sempre em processamento", LoteRecebidoMdfe(), ReciboEmProcessamentoMdfe(), 103, "105 - Lote em processamento"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    peer_.Responder(QStringLiteral("enviMDFe"), {c.lote});
    peer_.Responder(QStringLiteral("consReciMDFe"), {c.recibo});
    EXPECT_EQ(ErroComponenteMdfe([&] { comp_.Envia(QStringLiteral("0")); }), QString::fromUtf8(c.texto));
    EXPECT_EQ(comp_.EnviarCStat, c.cStatLote);
    EXPECT_FALSE(comp_.Manifestos.front().Confirmado());
  }
}

TEST_F(ComponenteMdfeRede, FalhasDeTransporteLevantamSeuTexto) {
  // A peer whose certificate comes from an authority the program does not
  // trust, and a port where nobody listens.
  SefazFalsa estranho(CertificadosTesteDfe().servidorOutra, CertificadosTesteDfe().chaveServidor,
                      CertificadosTesteDfe().ca);
  ASSERT_GT(estranho.Porta(), 0);
  const QString enderecos[] = {QStringLiteral("https://127.0.0.1:1/ws/MDFeRecepcao"),
                               estranho.Url(QStringLiteral("/ws/MDFeRecepcao"))};
  for (const QString& endereco : enderecos) {
    SCOPED_TRACE(endereco.toStdString());
    QFile t(pasta_.Arquivo(QStringLiteral("mdfe.ini")));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write((QStringLiteral("[MDFe_PR_H]\r\nMDFeRecepcao_3.00=") + endereco + QStringLiteral("\r\n")).toUtf8());
    t.close();
    TVAZaMDFe outro;
    outro.Configuracoes().Assign(comp_.Configuracoes());
    outro.Manifestos = comp_.Manifestos;
    const QString erro = ErroComponenteMdfe([&] { outro.Envia(QStringLiteral("0")); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("WebService MDFeRecepcao:\r\n"))) << erro.toStdString();
    EXPECT_GT(erro.size(), 30) << erro.toStdString();
    EXPECT_EQ(outro.EnviarCStat, 0);
  }
  EXPECT_TRUE(estranho.Pedidos().isEmpty());
}

TEST_F(ComponenteMdfeRede, ConsultaEEventos) {
  const QString chave = ChaveExemploMdfe();
  peer_.Responder(QStringLiteral("consSitMDFe"), {ConsultaAutorizadaMdfe(chave, QStringLiteral("941240000000001"))});
  ASSERT_TRUE(comp_.Consultar());
  EXPECT_EQ(comp_.Manifestos.front().Protocolo.nProt, QStringLiteral("941240000000001"));
  EXPECT_EQ(Pedido(0), EsperadoComponenteMdfe(QStringLiteral("consulta.xml")));

  // The cancellation signed over infEvento; a rejection is still an answer.
  comp_.EventoMDFe = {EventoExemploMdfe(TEventoMDFe::Cancelamento)};
  peer_.Responder(QStringLiteral("eventoMDFe"),
                  {RetornoEventoMdfe(135, QStringLiteral("Evento registrado e vinculado a MDF-e"), 110111, chave),
                   RetornoEventoMdfe(631, QStringLiteral("Rejeição: Duplicidade de evento"), 110111, chave)});
  ASSERT_TRUE(comp_.EnviarEvento(2403121405));
  EXPECT_EQ(comp_.EventoRetorno.idLote, 2403121405);
  ASSERT_EQ(comp_.EventoRetorno.retEvento.size(), 1u);
  const auto& item = comp_.EventoRetorno.retEvento.front();
  EXPECT_EQ(item.cStat, 135);
  EXPECT_TRUE(item.xml.contains(QStringLiteral("<procEventoMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" "
                                               "versao=\"3.00\"><eventoMDFe")));
  EXPECT_TRUE(item.xml.endsWith(QStringLiteral("</retEventoMDFe></procEventoMDFe>")));
  QString saida;
  EXPECT_TRUE(Xmlsec1Verifica(Pedido(1), QStringLiteral("http://www.portalfiscal.inf.br/mdfe:infEvento"), {}, saida))
      << saida.toStdString();
  EXPECT_EQ(peer_.Pedidos().value(1).caminho, QStringLiteral("/ws/MDFeRecepcaoEvento"));

  ASSERT_TRUE(comp_.EnviarEvento(2403121406));
  EXPECT_EQ(comp_.EventoRetorno.retEvento.front().cStat, 631);
  EXPECT_EQ(comp_.EventoRetorno.cOrgao, 41);

  // An answer without a status was not processed.
  peer_.Responder(QStringLiteral("eventoMDFe"), {SoapMdfe(QStringLiteral("<retEventoMDFe versao=\"3.00\"><infEvento>"
                                                                         "</infEvento></retEventoMDFe>"))});
  EXPECT_FALSE(comp_.EnviarEvento(2403121407));
}

}  // namespace
