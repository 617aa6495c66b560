// test-label: net
// Service notes sent from the invoice form to a city scripted on the local
// peer (TLS, the throwaway client certificate): the synchronous city and
// the batch city settle the note with its NFS-e number and DANFSE, any
// other city sends nothing, and the company's batch number moves on; an
// authorised service note is cancelled at the city with the chosen code.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPlainTextEdit>

#include "business/sql_meu.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "invoicing/nfe/enviar_nota.h"
#include "invoicing/nfe/visualizar_xml.h"
#include "invoicing/tests/nota_formulario_teste.h"
#include "nfe/nfse/componente_nfse.h"
#include "platform/dfe/dfe_ssl.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/outra_estacao.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"
#include "testsupport/sefaz_falsa/sefaz_falsa.h"

namespace {

QString RespostaCidadeEnvio(const QString& operacao, const QString& mensagem) {
  return QStringLiteral("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><") +
         operacao + QStringLiteral("Response xmlns=\"http://nfse.abrasf.org.br\"><outputXML>") +
         mensagem.toHtmlEscaped() + QStringLiteral("</outputXML></") + operacao +
         QStringLiteral("Response></soap:Body></soap:Envelope>");
}

// The city's NFS-e 77 for the RPS 124 (the note's number).
QString NotaDaCidadeEnvio() {
  return QStringLiteral(
      "<ListaNfse><CompNfse><Nfse versao=\"2.02\"><InfNfse Id=\"nfse77\"><Numero>77</Numero>"
      "<CodigoVerificacao>AB12-CD</CodigoVerificacao><DataEmissao>2026-06-15T10:01:00</DataEmissao>"
      "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps>"
      "<Numero>124</Numero><Serie>004</Serie><Tipo>1</Tipo></IdentificacaoRps></Rps>"
      "<Servico><Valores><ValorServicos>285.00</ValorServicos></Valores>"
      "<Discriminacao>CONSULTORIA</Discriminacao></Servico>"
      "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNfse></Nfse></CompNfse></ListaNfse>");
}

QString RecusaDaCidadeEnvio(const QString& codigo, const QString& texto) {
  return QStringLiteral("<EnviarLoteRpsSincronoResposta><ListaMensagemRetorno><MensagemRetorno><Codigo>%1</Codigo>"
                        "<Mensagem>%2</Mensagem><Correcao>Verifique</Correcao></MensagemRetorno>"
                        "</ListaMensagemRetorno></EnviarLoteRpsSincronoResposta>")
      .arg(codigo, texto);
}

class EnviarNotaServicoRede : public NotaFormularioTeste {
protected:
  void SetUp() override {
    NotaFormularioTeste::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(CertificadosTesteDfe().valido);
    Modelo("01");
    MudarDireito("CadNotFis.ConImpAntImp", 0);
    impressao.Adicionar("Laser");
    impressao.DefinirPadrao("Laser");
    QFile ini(pasta->Arquivo("ini/NotFis01.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(("[Configuracoes]\r\nImpressora." + Pg.gNomeComputador + "=Laser\r\nQuantidadeCopias=2\r\n").toUtf8());
    ini.close();
    Exec("insert into cidade (cod, cid, uf, codibg, codpai) values (1, 'Sarandi', 'PR', 4115200, 1058)");
    Exec("insert into cfo (cfo, desnotfis, tipmovfis) values ('5933', 'Prestação de serviço', 0)");
    Exec("insert into notfis (c, cod, proter, mod, ser, cgcemi, datemi, cgc, insest, razsoc, rua, bai, cep, fon, cid, uf, "
         "cfop, natope, valbru, qua, valliq, imp, can, sitnfe) values (1, 124, 'P', '01', '004', '11444777000161', '2026-06-15', "
         "'11.222.333/0001-81', 'ISENTO', 'Ana Tomadora Ltda', 'Av. Brasil, 1500', 'Centro', '87111-000', "
         "'4432641234', 'Sarandi', 'PR', '5933', 'Serviço', 285, 1, 285, 0, 0, 0)");
    Exec("insert into itenotfi (cod, cnotfis, mer, qua, valven, codser, codbar) values "
         "(10, 1, 'Consultoria', 1, 285, '0107', '')");
  }
  void Ajustes(const QString& cidade) {
    GravarNFe(("[WebService]\r\nCODIGOMUNICIPIO=" + cidade +
               "\r\nAmbiente=1\r\n[Emitente]\r\nCNPJ=11444777000161\r\nIM=12345\r\nCnae=6201\r\n"
               "RazaoSocial=Prestadora Modelo Ltda\r\nCodCidade=4115200\r\nNumLot=7\r\n")
                  .toUtf8());
  }
  QString ArquivoNFe() const { return pasta->Arquivo(QStringLiteral("ini/NFe%1.ini").arg(CategoriaAtual)); }
  QString Lote() const { return LerValorIni(ArquivoNFe(), QStringLiteral("Emitente"), QStringLiteral("NumLot")); }
  std::unique_ptr<tCadNotFisNew> AbrirRede() {
    const CertificadosDfe& cert = CertificadosTesteDfe();
    QDir().mkpath(pasta->Arquivo(QStringLiteral("Nfe")));
    QFile::copy(cert.ca, pasta->Arquivo(QStringLiteral("Nfe/cadeias.pem")));
    auto f = Abrir();
    TVAZaNFSe& comp = *f->VAZaNFSe1;
    comp.SSL().SetArquivoPFX(cert.pfx);
    comp.SSL().SetSenha(CertificadosDfe::Senha());
    comp.SSL().SetTimeOut(10000);
    comp.Configuracoes().Geral.cidade.URLHomologacao = peer_.Url(QStringLiteral("/nfse/ws"));
    comp.Configuracoes().WebServices.IntervaloTentativas = 0;
    return f;
  }
  ResultadoPg Nota() { return ExecutarMeu("select imp, sitnfe, can, coalesce(numnfs, 0) from notfis where c = 1"); }
  void EsperarNota(int imp, int sitNfe, int can, int numNfs) {
    const ResultadoPg r = Nota();
    EXPECT_EQ(InteiroEm(r, 0, 0), imp);
    EXPECT_EQ(InteiroEm(r, 0, 1), sitNfe);
    EXPECT_EQ(InteiroEm(r, 0, 2), can);
    EXPECT_EQ(InteiroEm(r, 0, 3), numNfs);
  }
  ImpressaoFalsa impressao;
  SaidasGravadas gravadas{false};
  SefazFalsa peer_{CertificadosTesteDfe().servidor, CertificadosTesteDfe().chaveServidor, CertificadosTesteDfe().ca};
};

TEST_F(EnviarNotaServicoRede, CidadeSincronaConfirmaComNumeroEDanfse) {
  Ajustes(QStringLiteral("4115200"));
  peer_.Responder(QStringLiteral("RecepcionarLoteRpsSincronoRequest"),
                  {RespostaCidadeEnvio(QStringLiteral("RecepcionarLoteRpsSincrono"),
                                       QStringLiteral("<EnviarLoteRpsSincronoResposta><NumeroLote>7</NumeroLote>"
                                                      "<Protocolo>P1</Protocolo>") +
                                           NotaDaCidadeEnvio() + QStringLiteral("</EnviarLoteRpsSincronoResposta>"))});
  auto f = AbrirRede();
  // The city's synchronous send prints through the component with its own
  // settings: the DANFSE opens in the preview, closed here without printing.
  dialogos.EsperarModal(QStringLiteral("RelSof1"), [](QWidget&) { return int(mrCancel); });
  EXPECT_EQ(EnviarNota(*f, false), ResultadoEnvio::Enviada);
  EsperarNota(1, 3, 0, 77);
  EXPECT_EQ(Lote(), QStringLiteral("8"));
  const auto pedidos = peer_.Pedidos();
  ASSERT_EQ(pedidos.size(), 1);
  EXPECT_TRUE(pedidos[0].corpo.contains(QStringLiteral("EnviarLoteRpsSincronoEnvio")));
  // The batch number, in the message as sent (escaped inside the envelope).
  EXPECT_TRUE(pedidos[0].corpo.contains(QStringLiteral("NumeroLote>7<")) ||
              pedidos[0].corpo.contains(QStringLiteral("NumeroLote&gt;7&lt;")));
  EXPECT_TRUE(QFile::exists(ResolverCaminho("\\Db\\Xml\\NFSe\\77-nfse.xml")));
  // The DANFSE's PDF, wherever the report keeps it under the program folder.
  bool pdf = false;
  for (QDirIterator i(pasta->Arquivo(QStringLiteral("Db")), QDir::Files, QDirIterator::Subdirectories); i.hasNext();)
    pdf = pdf || i.next().endsWith(QStringLiteral("77-nfse.pdf"), Qt::CaseInsensitive);
  EXPECT_TRUE(pdf);
  // The last print is the form's, on the printer and copies of the settings.
  const TrabalhoGravado* ultima = nullptr;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Impressora) ultima = &t;
  ASSERT_NE(ultima, nullptr);
  EXPECT_EQ(ultima->pedido.impressora, "Laser");
  EXPECT_EQ(ultima->paginas.size(), 2u);
}

// Another workstation's send is answered while this one is about to send
// the same note: the mark "being sent" waits on the note the other holds
// and, once it commits, finds it authorised; nothing goes to the city and
// the authorisation is kept.
TEST_F(EnviarNotaServicoRede, AutorizadaEmOutraEstacaoNaoEEnviadaDeNovo) {
  Ajustes(QStringLiteral("4115200"));
  auto f = AbrirRede();
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update notfis set imp = 1, sitnfe = 3, numnfs = 77 where c = 1");
  dialogos.EsperarMensagem("Nota Fiscal Eletrônica Autorizada", 1);
  ResultadoEnvio resultado = ResultadoEnvio::Enviada;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { resultado = EnviarNota(*f, false); }));
  EXPECT_EQ(resultado, ResultadoEnvio::Recusada);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(peer_.Pedidos().isEmpty());
  EsperarNota(1, 3, 0, 77);
  EXPECT_EQ(Lote(), QStringLiteral("7"));
}

TEST_F(EnviarNotaServicoRede, CidadeDeLoteConsultaOProtocolo) {
  Ajustes(QStringLiteral("5108402"));
  peer_.Responder(QStringLiteral("RecepcionarLoteRpsRequest"),
                  {RespostaCidadeEnvio(QStringLiteral("RecepcionarLoteRps"),
                                       QStringLiteral("<EnviarLoteRpsResposta><NumeroLote>7</NumeroLote>"
                                                      "<Protocolo>PROT-7</Protocolo></EnviarLoteRpsResposta>"))});
  peer_.Responder(QStringLiteral("ConsultarLoteRpsRequest"),
                  {RespostaCidadeEnvio(QStringLiteral("ConsultarLoteRps"),
                                       QStringLiteral("<ConsultarLoteRpsResposta><Situacao>4</Situacao>") +
                                           NotaDaCidadeEnvio() + QStringLiteral("</ConsultarLoteRpsResposta>"))});
  auto f = AbrirRede();
  EXPECT_EQ(EnviarNota(*f, false), ResultadoEnvio::Enviada);
  EsperarNota(1, 3, 0, 77);
  EXPECT_EQ(Lote(), QStringLiteral("8"));
  const auto pedidos = peer_.Pedidos();
  ASSERT_EQ(pedidos.size(), 2);
  EXPECT_TRUE(pedidos[0].corpo.contains(QStringLiteral("EnviarLoteRpsEnvio")));
  EXPECT_TRUE(pedidos[1].corpo.contains(QStringLiteral("PROT-7")));
}

TEST_F(EnviarNotaServicoRede, OutraCidadeNaoEnviaEAvancaOLote) {
  Ajustes(QStringLiteral("4115200"));
  auto f = AbrirRede();
  GravarValorIni(ArquivoNFe(), QStringLiteral("WebService"), QStringLiteral("CODIGOMUNICIPIO"),
                 QStringLiteral("4106902"));
  EXPECT_EQ(EnviarNota(*f, false), ResultadoEnvio::Falhou);
  EsperarNota(0, 2, 0, 0);
  EXPECT_EQ(Lote(), QStringLiteral("8"));
  EXPECT_TRUE(peer_.Pedidos().isEmpty());
  EXPECT_EQ(LerValorIni(QStringLiteral("\\ini\\logNFSe.ini"), QStringLiteral("Alertas 2"),
                        QStringLiteral("124-15/06/2026 10:00:00")),
            QStringLiteral("Estatus do Envio:  Status da NFe: "));
}

TEST_F(EnviarNotaServicoRede, RecusaDaCidadeSoAvancaOLoteJaProcessado) {
  const struct {
    const char* codigo;
    const char* texto;
    bool caixa;  // the city's text shown at the end
    const char* lote;
  } casos[] = {{"E179", "Lote ja processado", false, "8"}, {"E160", "CNPJ do tomador inválido", true, "7"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    Exec("update notfis set imp = 0, sitnfe = 0, can = 0");
    Ajustes(QStringLiteral("4115200"));
    peer_.Responder(QStringLiteral("RecepcionarLoteRpsSincronoRequest"),
                    {RespostaCidadeEnvio(QStringLiteral("RecepcionarLoteRpsSincrono"),
                                         RecusaDaCidadeEnvio(QLatin1String(c.codigo), QString::fromUtf8(c.texto)))});
    auto f = AbrirRede();
    if (c.caixa) dialogos.EsperarMensagem(QString::fromUtf8(c.texto), 1);
    EXPECT_EQ(EnviarNota(*f, false), ResultadoEnvio::Falhou);
    EsperarNota(0, 2, 0, 0);
    EXPECT_EQ(Lote(), QLatin1String(c.lote));
  }
}

// An authorised service note cancelled at the city with the code chosen in
// the panel (the typed reason stays here); a refusal changes nothing.
TEST_F(EnviarNotaServicoRede, CancelamentoNaCidadeComOCodigoEscolhido) {
  const struct {
    const char* resposta;
    int sitNfe, can;
  } casos[] = {{"<CancelarNfseResposta><RetCancelamento><NfseCancelamento><Confirmacao><DataHora>2026-06-15T10:00:00"
                "</DataHora></Confirmacao></NfseCancelamento></RetCancelamento></CancelarNfseResposta>",
                5, 1},
               {"<CancelarNfseResposta><ListaMensagemRetorno><MensagemRetorno><Codigo>E79</Codigo><Mensagem>Nota já "
                "cancelada</Mensagem><Correcao>Verifique</Correcao></MensagemRetorno></ListaMensagemRetorno>"
                "</CancelarNfseResposta>",
                3, 0}};
  Ajustes(QStringLiteral("4115200"));
  QDir().mkpath(pasta->Arquivo(QStringLiteral("Db/xml/NFSe")));
  ASSERT_TRUE(QFile::copy(PastaTeste::Fontes() + QStringLiteral("/invoicing/tests/dados/nfse_77.xml"),
                          pasta->Arquivo(QStringLiteral("Db/xml/NFSe/77-nfse.xml"))));
  const QString motivo = QStringLiteral("Serviço não foi concluído pelo prestador contratado");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sitNfe);
    Exec("update notfis set imp = 1, sitnfe = 3, can = 0, numnfs = 77 where c = 1");
    peer_.Responder(QStringLiteral("CancelarNfseRequest"),
                    {RespostaCidadeEnvio(QStringLiteral("CancelarNfse"), QString::fromUtf8(c.resposta))});
    auto f = AbrirRede();
    EXPECT_EQ(f->eChaAceNfe->text(), QStringLiteral("77"));
    bool codigosVisiveis = false;
    dialogos.EsperarModal(QStringLiteral("fMotCan"), [&](QWidget& w) {
      codigosVisiveis = !w.findChild<QWidget*>(QStringLiteral("pNfs"))->isHidden();
      w.findChild<QComboBox*>(QStringLiteral("cbCodCanNfs"))->setCurrentIndex(1);
      w.findChild<QPlainTextEdit*>(QStringLiteral("mMotCan"))->setPlainText(motivo);
      return 1;
    });
    const int antes = peer_.Pedidos().size();
    f->CancelarNFe1->trigger();
    EXPECT_TRUE(codigosVisiveis);
    EsperarNota(1, c.sitNfe, c.can, 77);
    const auto pedidos = peer_.Pedidos();
    ASSERT_EQ(pedidos.size(), antes + 1);
    const QString corpo = pedidos.last().corpo;
    EXPECT_TRUE(corpo.contains(QStringLiteral("CodigoCancelamento&gt;2&lt;")) ||
                corpo.contains(QStringLiteral("CodigoCancelamento>2<")))
        << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral("Numero&gt;77&lt;")) || corpo.contains(QStringLiteral("Numero>77<")));
    EXPECT_FALSE(corpo.contains(motivo));
    EXPECT_TRUE(MemoRespForm(*f).toPlainText().contains(QStringLiteral("CancelarNfseResposta")));
  }
}

}  // namespace
