// test-label: db
// "Enviar MDF-e", "DAMDFE", "Cancelar MDF-e" and "Encerrar MDF-e" of the
// manifest form against the local
// tax-authority peer (TLS with the client certificate of the user's store):
// the guards before anything goes out, an authorised send with its status,
// files and print, a refused one with its log entry, the translated refusals,
// a transport failure, the DAMDFE read back from its PDF, and the two
// events of an authorised manifest.
#include <gtest/gtest.h>

#include "fiscal/mdfe/damdfe_mdfe.h"
#include "fiscal/mdfe/envio_mdfe.h"
#include "fiscal/mdfe/eventos_mdfe.h"
#include "fiscal/mdfe/tests/manifesto_teste.h"
#include "foundation/ini/caminho.h"
#include "reports/engine/rsof1.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/saida_gravada.h"
#include "testsupport/sefaz_falsa/autoridade_mdfe.h"
#include "testsupport/sefaz_falsa/autoridade_rede.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"
#include "testsupport/sefaz_falsa/sefaz_falsa.h"
#include "testsupport/sefaz_falsa/xmlsec1_teste.h"

namespace {
using namespace autoridade_mdfe;

const QString kIdEnvio = QStringLiteral("MDFe41240312345678000195580010000000071000000077");

QString SaidaDeProgramaMdf(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Manifest 200 ready to go, the workstation installed with the throwaway
// certificate and the MDF-e endpoints at the peer; the receipt query's pause
// taken by the clock without waiting.
class EnvioManifesto : public PreenchimentoManifesto {
protected:
  void SetUp() override {
    PreenchimentoManifesto::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_GT(peer_.Porta(), 0);
    autoridade_rede::InstalarEstacaoNFe(programa, peer_);
    InstalarEsquemasMdfe(programa.Caminho());
    GravarTabelaServicosMdfe(programa.Arquivo("VAZaMDFeServicos.ini"), peer_);
    TIni ini("\\NFe\\NFe.ini", ModoArquivo::Restrito);
    ini.WriteString("Certificado", "NumSerie", CertificadosTesteDfe().serial);
    ini.WriteString("Certificado", "Senha", QString::fromLatin1(CertificadosDfe::Senha()));
    Relogio::DefinirDormir([](int) {});
  }
  void TearDown() override {
    Relogio::DefinirDormir({});
    PreenchimentoManifesto::TearDown();
  }
  tCadManDocFisEle* AbrirManifesto() {
    auto* f = Abrir();
    if (f && !f->p->Locate("Cod", 200)) return nullptr;
    return f;
  }
  // The DAMDFE's preview: its "Imprimir" pressed, or closed.
  void EsperarVisualizacao(bool imprimir) {
    dialogos.EsperarModal("RelSof1", [imprimir](QWidget& janela) {
      auto& rel = dynamic_cast<tRelSof1&>(janela);
      EXPECT_EQ(rel.Paginas().size(), 1u);
      if (imprimir) rel.bImp->click();
      return int(mrOk);
    });
  }
  void Autorizar() {
    peer_.Responder("enviMDFe", {LoteRecebidoMdfe()});
    peer_.Responder("consReciMDFe",
                    {ReciboEmProcessamentoMdfe(), ReciboProcessadoMdfe(100, "Autorizado o uso do MDF-e")});
  }
  QString Situacao() { return Texto("select sitmdf || '/' || imp from mandocfis where cod = 200"); }
  static QString Arquivo(const QString& nome) { return ResolverCaminho("\\Db\\Xml\\MDFe\\" + nome); }
  QString Xml(const QString& id = kIdEnvio) { return Arquivo(id + "-MDFe.xml"); }
  QString LerXml() {
    QFile f(Xml());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  autoridade_rede::DadosUsuarioTeste usuario_;
  SaidasGravadas gravadas_;  // printer jobs recorded, PDFs written
  SefazFalsa peer_{CertificadosTesteDfe().servidor, CertificadosTesteDfe().chaveServidor, CertificadosTesteDfe().ca};
};

TEST_F(EnvioManifesto, AutorizadoGravaSituacaoXmlPdfEImprime) {
  Autorizar();
  auto* f = AbrirManifesto();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->bEnviar->isVisibleTo(f));
  EXPECT_TRUE(f->EnviarMDFe1->isVisible());
  EsperarVisualizacao(true);
  // While the receipt is awaited: status 1 and the signed document on disk.
  QStringList durante;
  Relogio::DefinirDormir([&](int) {
    durante << Situacao() + (QFile::exists(Xml()) && !LerXml().contains("<protMDFe") ? " assinado" : " sem arquivo");
  });
  f->bEnviar->click();

  EXPECT_EQ(durante.value(0), "1/0 assinado");
  EXPECT_EQ(Situacao(), "3/1");
  EXPECT_EQ(Texto("select chaace from mandocfis where cod = 200"), kIdEnvio);
  EXPECT_EQ(f->eSitMdf->text(), "Autorizado o Uso");
  const QList<SefazFalsa::Pedido> pedidos = peer_.Pedidos();
  ASSERT_EQ(pedidos.size(), 3);
  QString saida;
  EXPECT_TRUE(Xmlsec1Verifica(MensagemDoPedidoMdfe(pedidos[0].corpo), "http://www.portalfiscal.inf.br/mdfe:infMDFe", {}, saida))
      << saida.toStdString();
  EXPECT_TRUE(pedidos[0].corpo.contains("<placa>ABC1234</placa>"));
  // The file of the send, written again with its protocol.
  const QString xml = LerXml();
  EXPECT_TRUE(xml.contains("<mdfeProc ")) << xml.toStdString();
  EXPECT_TRUE(xml.contains("<nProt>941260000000001</nProt>"));
  EXPECT_TRUE(QFile::exists(ResolverCaminho("\\Db\\xml\\RecMDFe")));
  // The PDF beside it and the printed job.
  const QString pdf = Arquivo(kIdEnvio.mid(4) + "-mdfe.pdf");
  ASSERT_TRUE(QFile::exists(pdf));
  const auto& trabalhos = gravadas_.Trabalhos();
  ASSERT_EQ(trabalhos.size(), 2u);
  EXPECT_EQ(trabalhos[0].tipo, TrabalhoGravado::Pdf);
  EXPECT_EQ(trabalhos[1].tipo, TrabalhoGravado::Impressora);
  ASSERT_EQ(trabalhos[1].paginas.size(), 1u);
  // The page as drawn, the symbols' black modules left to the reading of the
  // PDF below.
  QStringList pagina = trabalhos[1].paginas[0];
  pagina.removeIf([](const QString& l) { return l.startsWith("retangulo") && l.endsWith("#000000"); });
  CompararComDourado(pagina.join('\n').toUtf8() + '\n', "fiscal/mdfe/tests/dados/damdfe_autorizado.txt");
  // Sent again: authorised already, and the print is only offered.
  dialogos.EsperarMensagem("Deseja Imprimir?", 2);
  f->bEnviar->click();
  EXPECT_EQ(peer_.Pedidos().size(), 3);
  // Closed and sent a month later: the stored key's file stops it.
  Executar("update mandocfis set sitmdf = 7 where cod = 200");
  Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 4, 10), QTime(8, 0)); });
  f->p->Refresh();
  f->p->Locate("Cod", 200);
  dialogos.EsperarMensagem("XML já existe para esse manifesto", 1);
  f->bEnviar->click();
  EXPECT_EQ(peer_.Pedidos().size(), 3);
  EXPECT_EQ(Situacao(), "7/1");
}

TEST_F(EnvioManifesto, RecusadoRegistraNoLogSemXmlEPodeSerReenviado) {
  peer_.Responder("enviMDFe", {LoteRecebidoMdfe()});
  peer_.Responder("consReciMDFe",
                  {ReciboProcessadoMdfe(611, "Rejeicao: Existe MDF-e nao encerrado para esta placa, UF carregamento e "
                                             "UF descarregamento")});
  auto* f = AbrirManifesto();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem("Existe MDF-e para esta mesma placa do veículo, UF de carregamento e UF de descarregamento "
                           "que ainda não foi encerrado.",
                           1);
  f->EnviarMDFe1->trigger();
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Erro ao Enviar o Manifesto de Documentos Fiscais");
  EXPECT_EQ(Situacao(), "2/0");
  EXPECT_FALSE(QFile::exists(Xml()));
  EXPECT_EQ(TIni("\\ini\\logMDFe.ini").ReadString("Alertas 2", "7-10/03/2024 08:15:30"),
            "Estatus do Envio: 103 Status da MDFe: 611");

  Autorizar();
  EsperarVisualizacao(false);
  f->bEnviar->click();
  EXPECT_EQ(Situacao(), "3/1");
  EXPECT_TRUE(QFile::exists(Xml()));
}

TEST_F(EnvioManifesto, FalhaDeTransporteFicaComFalhaNaValidacao) {
  QFile t(programa.Arquivo("VAZaMDFeServicos.ini"));
  ASSERT_TRUE(t.open(QIODevice::WriteOnly));
  t.write("[MDFe_PR_H]\r\nMDFeRecepcao_3.00=https://127.0.0.1:1/ws/MDFeRecepcao\r\n");
  t.close();
  auto* f = AbrirManifesto();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem("WebService MDFeRecepcao:", 1);
  f->bEnviar->click();
  EXPECT_EQ(Situacao(), "2/0");
  EXPECT_FALSE(QFile::exists(Xml()));
  EXPECT_TRUE(peer_.Pedidos().isEmpty());
}

// The batch accepted and its receipt query failing: the manifest may be
// authorised, so it stays awaiting (status 1) with its signed file and key;
// the next send asks the authority by the key before anything else goes out.
TEST_F(EnvioManifesto, ReciboQueFalhaDeixaAguardandoEAProximaConsultaPelaChave) {
  peer_.Responder("enviMDFe", {LoteRecebidoMdfe()});
  peer_.Responder("consReciMDFe", {"#status 500\n<falha/>"});
  auto* f = AbrirManifesto();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem("WebService MDFeRetRecepcao:", 1);
  f->bEnviar->click();
  EXPECT_EQ(Situacao(), "1/0");
  EXPECT_EQ(Texto("select chaace from mandocfis where cod = 200"), kIdEnvio);
  ASSERT_TRUE(QFile::exists(Xml()));
  EXPECT_FALSE(LerXml().contains("<protMDFe"));
  EXPECT_EQ(f->eSitMdf->text(), "Favor re-enviar");
  EXPECT_FALSE(QFile::exists(ResolverCaminho("\\ini\\logMDFe.ini")));

  // The authority has it authorised: recorded with its protocol, printed,
  // and no second batch.
  peer_.Responder("consSitMDFe", {ConsultaAutorizadaMdfe(kIdEnvio.mid(4), "941260000000007")});
  EsperarVisualizacao(false);
  f->bEnviar->click();
  EXPECT_EQ(Situacao(), "3/1");
  const QList<SefazFalsa::Pedido> pedidos = peer_.Pedidos();
  ASSERT_EQ(pedidos.size(), 3);
  EXPECT_EQ(pedidos[2].caminho, "/ws/MDFeConsulta");
  EXPECT_TRUE(MensagemDoPedidoMdfe(pedidos[2].corpo).contains("<chMDFe>" + kIdEnvio.mid(4) + "</chMDFe>"));
  const QString xml = LerXml();
  EXPECT_TRUE(xml.contains("<mdfeProc ")) << xml.toStdString();
  EXPECT_TRUE(xml.contains("<nProt>941260000000007</nProt>"));
}

// Unknown to the authority, the awaiting manifest's file goes and the send
// goes on with the same key; any other answer leaves it awaiting.
TEST_F(EnvioManifesto, AguardandoDesconhecidoDaAutoridadeEEnviadoDeNovo) {
  peer_.Responder("enviMDFe", {LoteRecebidoMdfe()});
  peer_.Responder("consReciMDFe", {"#status 500\n<falha/>"});
  auto* f = AbrirManifesto();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem("WebService MDFeRetRecepcao:", 1);
  f->bEnviar->click();
  ASSERT_EQ(Situacao(), "1/0");

  // The query fails too: still awaiting, the file kept, nothing sent again.
  peer_.Responder("consSitMDFe", {"#status 500\n<falha/>"});
  dialogos.EsperarMensagem("WebService MDFeConsulta:", 1);
  f->bEnviar->click();
  EXPECT_EQ(Situacao(), "1/0");
  EXPECT_TRUE(QFile::exists(Xml()));
  EXPECT_EQ(peer_.Pedidos().size(), 3);

  peer_.Responder("consSitMDFe", {ConsultaNaoConstaMdfe()});
  Autorizar();
  EsperarVisualizacao(false);
  f->bEnviar->click();
  EXPECT_EQ(Situacao(), "3/1");
  EXPECT_EQ(Texto("select chaace from mandocfis where cod = 200"), kIdEnvio);
  QStringList caminhos;
  for (const SefazFalsa::Pedido& p : peer_.Pedidos()) caminhos << p.caminho.section('/', -1);
  EXPECT_EQ(caminhos.join(',').toStdString(),
            "MDFeRecepcao,MDFeRetRecepcao,MDFeConsulta,MDFeConsulta,MDFeRecepcao,MDFeRetRecepcao");
  EXPECT_TRUE(LerXml().contains("<mdfeProc "));
}

// Each guard stops the send before anything goes out and leaves the status.
struct GuardaEnvioMdf {
  const char* nome;
  const char* comando;
  const char* mensagem;
  const char* dialogo;  // the list dialog it opens (empty: none)
  const char* situacao;
  const char* cep = "";  // the issuer's CEP in the settings (empty: as set up)
};

class GuardasEnvio : public EnvioManifesto, public ::testing::WithParamInterface<GuardaEnvioMdf> {};

TEST_P(GuardasEnvio, NadaSai) {
  const GuardaEnvioMdf& g = GetParam();
  if (*g.comando) Executar(g.comando);
  if (*g.cep) TIni("\\NFe\\NFe.ini", ModoArquivo::Restrito).WriteString("Emitente", "CEP", g.cep);
  auto* f = AbrirManifesto();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem(QString::fromUtf8(g.mensagem), 2);
  if (*g.dialogo) Sair(g.dialogo);
  f->bEnviar->click();
  EXPECT_TRUE(peer_.Pedidos().isEmpty());
  EXPECT_EQ(Situacao(), g.situacao);
  EXPECT_FALSE(QFile::exists(Xml()));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GuardasEnvio,
    ::testing::Values(
        GuardaEnvioMdf{"SemValor", "update mandocfis set valtot = 0", "Falta preencher o campo Valor Total.", "", "0/0"},
        GuardaEnvioMdf{"SemPeso", "update mandocfis set pesbru = 0", "Falta preencher o campo Peso Bruto.", "", "0/0"},
        GuardaEnvioMdf{"SemCondutor", "delete from conmdf", "Falta lançar o condutor do veículo.", "fInsListaMdf", "0/0"},
        GuardaEnvioMdf{"SemRodado", "update mandocfis set codtiprod = null", "Falta Tipo de Rodado do veículo.", "", "0/0"},
        GuardaEnvioMdf{"SemCarregamento", "delete from loccarmdf", "Falta Informar Locais de Carregamento.",
                       "fInsListaMdf", "0/0"},
        GuardaEnvioMdf{"Autorizado", "update mandocfis set sitmdf = 3, imp = 1", "Deseja Imprimir?", "", "3/1"},
        GuardaEnvioMdf{"Cancelado", "update mandocfis set sitmdf = 5", "Manifesto de Documentos Fiscais está Cancelado.",
                       "", "5/0"},
        GuardaEnvioMdf{"CepQueNaoENumero", "", "'80010ABC' não é um valor inteiro válido", "", "0/0", "80010-ABC"},
        // the shipped schemas refuse what the authority would: the modal's
        // plate and the document's state of unloading
        GuardaEnvioMdf{"PlacaForaDoSchema", "update mandocfis set plavei = 'AB-1234'",
                       "Falha na validação do modal rodoviário do MDF-e:", "", "0/0"},
        GuardaEnvioMdf{"UfForaDoSchema", "update mandocfis set codunifeddes = 'XX'",
                       "Falha na validação dos dados do MDF-e:", "", "0/0"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(EnvioManifesto, XmlDeUmEnvioAnteriorInterrompe) {
  ASSERT_TRUE(QDir().mkpath(ResolverCaminho("\\Db\\Xml\\MDFe")));
  QFile f(Xml());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  auto* form = AbrirManifesto();
  ASSERT_NE(form, nullptr);
  dialogos.EsperarMensagem("XML já existe para esse manifesto", 1);
  form->bEnviar->click();
  EXPECT_TRUE(peer_.Pedidos().isEmpty());
  EXPECT_EQ(Situacao(), "0/0");
}

TEST(ArquivosMdf, ApagarLevaONomeEmQualquerCaixa) {
  PastaTeste pasta;
  ASSERT_TRUE(QDir().mkpath(pasta.Arquivo("Db/Xml/MDFe")));
  const QStringList nomes = {kIdEnvio + "-MDFe.xml", kIdEnvio + "-MDFE.xml", kIdEnvio + "-mdfe.XML",
                             "MDFe41240312345678000195580010000000081000000082-MDFe.xml"};
  for (const QString& nome : nomes) {
    QFile f(pasta.Arquivo("Db/Xml/MDFe/" + nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ApagarXmlMdf(kIdEnvio);
  for (const QString& nome : nomes)
    EXPECT_EQ(QFile::exists(pasta.Arquivo("Db/Xml/MDFe/" + nome)), nome == nomes.last()) << nome.toStdString();
}

TEST(TraducaoEnvioMdf, RecusasConhecidas) {
  const struct {
    const char* erro;
    const char* inicio;
  } casos[] = {
      {"611 - Rejeicao: Existe MDF-e nao encerrado para esta placa, UF carregamento e UF descarregamento",
       "Existe MDF-e para esta mesma placa"},
      {"302 - Rejeicao: Uso DENEGADA por irregularidade fiscal", "Nota Fiscal está Denegada.|"},
      {"108 - Servico Paralisado Momentaneamente (INATIVO)", "Erro: Inativo ou Inoperante.|"},
      {"215 - Rejeicao: Falha no schema XML", "215 - Rejeicao: Falha no schema XML"},
  };
  for (const auto& c : casos)
    EXPECT_TRUE(TraduzirErroEnvioMdf(QString::fromUtf8(c.erro)).startsWith(QString::fromUtf8(c.inicio))) << c.erro;
}

TEST_F(EnvioManifesto, DamdfeImpressoSoAutorizadoEComProtocolo) {
  Autorizar();
  auto* f = AbrirManifesto();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem("Manifesto de Documentos Fiscais Eletrônico Em Digitação", 1);
  f->DAMDFE1->trigger();
  EsperarVisualizacao(false);
  f->bEnviar->click();
  ASSERT_EQ(Situacao(), "3/1");

  // Read back from its PDF: the key and the plate as text, the QR code and
  // the Code 128 of the key as symbols.
  const QString pdf = Arquivo(kIdEnvio.mid(4) + "-mdfe.pdf");
  const QString texto = SaidaDeProgramaMdf("pdftotext", {pdf, "-"});
  EXPECT_TRUE(texto.contains("ABC1234")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("4124 0312 3456 7800 0195 5800 1000 0000 0710 0000 0077")) << texto.toStdString();
  const QString imagem = programa.Arquivo("damdfe");
  SaidaDeProgramaMdf("pdftoppm", {"-r", "200", "-png", "-singlefile", pdf, imagem});
  const QString simbolos = SaidaDeProgramaMdf("zbarimg", {"-q", imagem + ".png"});
  EXPECT_TRUE(simbolos.contains("QR-Code:https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=" + kIdEnvio.mid(4)))
      << simbolos.toStdString();
  EXPECT_TRUE(simbolos.contains("CODE-128:" + kIdEnvio.mid(4))) << simbolos.toStdString();

  // The print set-up of the DAMDFE's layout, on a workstation with a printer.
  ImpressaoFalsa fila;
  fila.Adicionar("Laser");
  dialogos.EsperarModal("ConfigurarImpressora", [](QWidget&) { return int(mrCancel); });
  f->ConfigurarImpressao1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);

  SaidasGravadas gravadas;
  EsperarVisualizacao(true);
  f->bImprimir->click();
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  EXPECT_EQ(gravadas.Trabalhos()[0].tipo, TrabalhoGravado::Impressora);

  // A file without its protocol was never sent.
  QFile xml(Xml());
  ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
  QString semProtocolo = QString::fromUtf8(xml.readAll());
  xml.close();
  semProtocolo.remove(QRegularExpression("<protMDFe.*</protMDFe>"));
  ASSERT_TRUE(xml.open(QIODevice::WriteOnly | QIODevice::Truncate));
  xml.write(semProtocolo.toUtf8());
  xml.close();
  dialogos.EsperarMensagem("Você escolheu um xml que nao foi enviado pra receita estadual", 1);
  f->DAMDFE1->trigger();
  EXPECT_EQ(gravadas.Trabalhos().size(), 1u);
}

// The events of manifest 200 once authorised: the query answers its
// protocol, the event is answered with cStat.
struct CasoEventoMdf {
  const char* nome;
  bool cancelar;
  int cStat;
  const char* mensagem;   // of the outcome
  const char* situacao;
  const char* arquivo;    // kept (empty: none)
  std::vector<const char*> evento;  // pieces of the event sent
};

class EventosManifesto : public EnvioManifesto, public ::testing::WithParamInterface<CasoEventoMdf> {
protected:
  tCadManDocFisEle* Autorizado() {
    Autorizar();
    auto* f = AbrirManifesto();
    if (!f) return nullptr;
    EsperarVisualizacao(false);
    f->bEnviar->click();
    EXPECT_EQ(Situacao(), "3/1");
    return f;
  }
};

TEST_P(EventosManifesto, RespostaDaAutoridade) {
  const CasoEventoMdf& c = GetParam();
  auto* f = Autorizado();
  ASSERT_NE(f, nullptr);
  const QString chave = kIdEnvio.mid(4);
  peer_.Responder("consSitMDFe", {ConsultaAutorizadaMdfe(chave, "941260000000001")});
  peer_.Responder("eventoMDFe", {RetornoEventoMdfe(c.cStat, "Resposta do evento", c.cancelar ? 110111 : 110112, chave)});
  if (c.cancelar) {
    dialogos.EsperarMensagem("Recolha os DAMDFes", 1);
    dialogos.EsperarModal("fCanMdf", [](QWidget& w) {
      auto* motivo = w.findChild<QLineEdit*>("eMotivo");
      auto* confirmar = w.findChild<QPushButton*>("bConfirmar");
      auto* aviso = w.findChild<QLabel*>("lAviso");
      EXPECT_TRUE(motivo && confirmar && aviso);
      if (!motivo || !confirmar || !aviso) return int(mrCancel);
      motivo->setText("  12345678901234");  // 14 characters once trimmed
      EXPECT_FALSE(confirmar->isEnabled());
      EXPECT_TRUE(aviso->isVisibleTo(&w));
      motivo->setText(" Placa digitada errada ");
      EXPECT_TRUE(confirmar->isEnabled());
      EXPECT_FALSE(aviso->isVisibleTo(&w));
      return int(mrOk);
    });
  } else {
    dialogos.EsperarMensagem("Tem certeza que você deseja Encerrar este Manifesto?", 1);
  }
  dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
  (c.cancelar ? f->CancelarMDFe1 : f->EncerrarMDFe1)->trigger();

  EXPECT_EQ(Situacao(), c.situacao);
  const QList<SefazFalsa::Pedido> pedidos = peer_.Pedidos();
  ASSERT_EQ(pedidos.size(), 5);
  EXPECT_TRUE(pedidos[3].corpo.contains("<chMDFe>" + chave + "</chMDFe>"));
  QString saida;
  EXPECT_TRUE(Xmlsec1Verifica(MensagemDoPedidoMdfe(pedidos[4].corpo), "http://www.portalfiscal.inf.br/mdfe:infEvento", {}, saida))
      << saida.toStdString();
  for (const char* t : c.evento) EXPECT_TRUE(pedidos[4].corpo.contains(QString::fromUtf8(t))) << t;
  const QString arquivo = Arquivo("MDFe" + chave + QString::fromLatin1(c.arquivo));
  if (*c.arquivo) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("</retEventoMDFe></procEventoMDFe>"));
  }
  for (const char* sufixo : {"-Can.Xml", "-Enc.Xml"}) {
    if (QLatin1String(sufixo) != QLatin1String(c.arquivo)) {
      EXPECT_FALSE(QFile::exists(Arquivo("MDFe" + chave + sufixo))) << sufixo;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EventosManifesto,
    ::testing::Values(
        CasoEventoMdf{"Cancelado", true, 135, "O Xml de cancelamento foi salvo em ", "5/1", "-Can.Xml",
                      {"<tpEvento>110111</tpEvento>", "<nProt>941260000000001</nProt>",
                       "<xJust>Placa digitada errada</xJust>", "<CNPJ>12345678000195</CNPJ>"}},
        CasoEventoMdf{"CancelamentoRecusado", true, 631,
                      "Ocorreu o seguinte erro ao cancelar o Manifesto de Documentos Fiscais:|Código:631\r\nMotivo: "
                      "Resposta do evento",
                      "3/1", "", {}},
        CasoEventoMdf{"Encerrado", false, 135, "O Xml de Encerramento foi salvo em ", "7/1", "-Enc.Xml",
                      {"<tpEvento>110112</tpEvento>", "<dtEnc>2024-03-10</dtEnc>", "<cUF>42</cUF>",
                       "<cMun>4209102</cMun>"}},
        CasoEventoMdf{"EncerramentoRecusado", false, 609,
                      "Ocorreu o seguinte erro ao encerrar o Manifesto de Documentos Fiscais:|Código:609", "3/1", "",
                      {}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(EventosManifesto, SemOXmlNadaSaiENaoAutorizadoERecusado) {
  Executar("update mandocfis set sitmdf = 3, imp = 1 where cod = 200");
  auto* f = AbrirManifesto();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem("Recolha os DAMDFes", 1);
  dialogos.EsperarMensagem("Cancelar MDF-e", 1);
  f->CancelarMDFe1->trigger();
  dialogos.EsperarMensagem("Tem certeza que você deseja Encerrar este Manifesto?", 1);
  dialogos.EsperarMensagem("Encerrar MDF-e", 1);
  f->EncerrarMDFe1->trigger();
  EXPECT_TRUE(peer_.Pedidos().isEmpty());
  EXPECT_EQ(Situacao(), "3/1");

  Executar("update mandocfis set sitmdf = 2 where cod = 200");
  f->p->Refresh();
  f->p->Locate("Cod", 200);
  dialogos.EsperarMensagem("Para cancelar este Manifesto de Documentos Fiscais, ele deve estar autorizado.", 1);
  f->CancelarMDFe1->trigger();
  dialogos.EsperarMensagem("Para encerrar este Manifesto de Documentos Fiscais, ele deve estar autorizado.", 1);
  f->EncerrarMDFe1->trigger();
  EXPECT_TRUE(peer_.Pedidos().isEmpty());
}

TEST(MotivoCancelamentoMdf, QuinzeCaracteres) {
  EXPECT_FALSE(MotivoCancelamentoValidoMdf("12345678901234"));
  EXPECT_FALSE(MotivoCancelamentoValidoMdf("  12345678901234  "));
  EXPECT_TRUE(MotivoCancelamentoValidoMdf("123456789012345"));
}

TEST_F(EnvioManifesto, EmailAbreOFormularioNoModoManifesto) {
  auto* f = AbrirManifesto();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->bEmail->isVisibleTo(f));
  const auto conferir = [](QWidget& w) {
    auto* numero = w.findChild<QLineEdit*>("eNotFisNum");
    auto* mes = w.findChild<QLineEdit*>("eMesAno");
    EXPECT_TRUE(numero && mes);
    if (numero) EXPECT_EQ(numero->text(), "7");
    if (mes) EXPECT_FALSE(mes->text().contains(QRegularExpression("[0-9]"))) << mes->text().toStdString();
    EXPECT_TRUE(w.property("vMDF").toBool());
    return int(mrCancel);
  };
  // Not authorised: asked first.
  dialogos.EsperarMensagem("Deseja abrir a tela de envio de e-mail assim mesmo?", 2);
  f->bEmail->click();
  dialogos.EsperarMensagem("Deseja abrir a tela de envio de e-mail assim mesmo?", 1);
  dialogos.EsperarModal("TformEnvEmailNFE", conferir);
  f->EnviarEmailMDFe1->trigger();
  EXPECT_EQ(dialogos.Pedidos()[0].legendas, QStringList({"&Abrir", "&Não abrir"}));
  // Authorised: straight to the form.
  Executar("update mandocfis set sitmdf = 3 where cod = 200");
  f->p->Refresh();
  f->p->Locate("Cod", 200);
  dialogos.EsperarModal("TformEnvEmailNFE", conferir);
  f->bEmail->click();
  ASSERT_EQ(dialogos.Pedidos().size(), 4u);
  EXPECT_EQ(dialogos.Pedidos()[3].tipo, DialogosRoteiro::Tipo::Modal);
}

}  // namespace
