// test-label: net
// One NF-e sent from the invoice form to the local tax-authority peer over
// TLS with the throwaway client certificate: the note settled by the
// authority's protocol, its archive file and the send log; then its events
// (cancellation, correction letters) and the voiding of numbers, each
// request as the peer received it checked against the authority's schema
// and its signature by xmlsec1.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "business/sql_meu.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/form.h"
#include "foundation/ui/radiogroup.h"
#include "invoicing/form/status_nota.h"
#include "invoicing/nfe/arquivo_envio.h"
#include "invoicing/nfe/cancelar_nota.h"
#include "invoicing/nfe/carta_correcao.h"
#include "invoicing/nfe/enviar_nota.h"
#include "invoicing/nfe/inutilizar_nota.h"
#include "invoicing/nfe/pegar_protocolo.h"
#include "invoicing/nfe/visualizar_xml.h"
#include "invoicing/tests/autoridade_rede_teste.h"
#include "invoicing/tests/nota_cabecalho_teste.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/fuso_horario.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/tests/apoio_mensagens.h"
#include "nfe/services/tests/apoio_servicos.h"
#include "invoicing/printing/danfe_nfe.h"
#include "invoicing/printing/relatorio_danfe.h"
#include "invoicing/printing/relatorios_danfe.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/outra_estacao.h"
#include "testsupport/saida_gravada.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"
#include "testsupport/sefaz_falsa/sefaz_falsa.h"

namespace {

using namespace autoridade_rede;

class EnviarNotaRede : public NotaCabecalhoTeste {
protected:
  void SetUp() override {
    NotaCabecalhoTeste::SetUp();
    if (HasFatalFailure()) return;
    fusoAnterior_.Assign(PegarTimeZoneConf());
    PegarTimeZoneConf().SetModoDeteccao(TTimeZoneModoDeteccao::tzPCN);
    Relogio::DefinirDormir([](int) {});
    GravarNFe(AjustesRedeEnvio);
    Exec("insert into cidade (cod, cid, uf, codibg, codpai) values (3, 'Curitiba', 'PR', 4106902, 1058)");
    Exec("insert into mercador (cod, codbar, mer, codean, codorimer) values (7, '200', 'Meia', '', 0)");
    Exec("insert into ncmnbs (cod, tab, alinac, aliimp) values ('61159500', 0, 10, 20)");
    Nota(12, 501,
         "razsoc = 'Cliente Teste Ltda', cgc = '11.222.333/0001-81', insest = '9044016688', rua = 'Rua XV, 10', "
         "bai = 'Centro', cep = '80010-000', cid = 'Curitiba', uf = 'PR', fon = '4133334444', "
         "codnumchaace = '24681357', valbru = 40, valliq = 40, sitfre = 9, sitnfe = 0");
    Item(121, 12, "2", "20", "5102", 7);
    Exec("update itenotfi set ncm = '61159500', uni = 'PR', codbar = '200', mer = 'Meia', codtriicm = 0, "
         "codorimer = 0 where cod = 121");
    Exec("insert into impnf (coditenotfis, codimp, codsittri, ali, bascal, porbascal, valimp) values "
         "(121, 1, 0, 12, 40, 100, 4.80)");
  }
  void TearDown() override {
    Relogio::DefinirDormir({});
    PegarTimeZoneConf().Assign(fusoAnterior_);
    NotaCabecalhoTeste::TearDown();
  }
  template <class Formulario = tCadNotFisNew>
  std::unique_ptr<Formulario> AbrirRede(const QString& servidor = {}) {
    auto f = Abrir<Formulario>();
    ApontarParaAutoridade(*f, *pasta, peer_, servidor);
    return f;
  }
  void ChaveEDigest(FormNotaFiscal& f, QString& chave, QString& digest) {
    ChaveEDigestNota(f, QStringLiteral("12"), chave, digest);
  }
  int Situacao() { return InteiroEm(ExecutarMeu("select coalesce(sitnfe, -1) from notfis where c = 12"), 0, 0); }
  // The note as an NFC-e of a counter sale: model 65 in the configuration
  // and on the note, the CSC in the company's NF-e settings.
  void ComoNfce() {
    GravarNFe(QByteArray(AjustesRedeEnvio) + "[NFC-e]\r\nIdeToken=000001\r\nToken=CSCDETESTE0123456789\r\nSerNotFisConEle=001\r\n");
    // A form opened before stored the default model: the option is replaced.
    Exec("delete from config where con = 'ModNotFis'");
    Exec("insert into config (con, val) values ('ModNotFis', '65')");
    Exec("update notfis set mod = '65' where c = 12");
  }

  TTimeZoneConf fusoAnterior_;
  SefazFalsa peer_{CertificadosTesteDfe().servidor, CertificadosTesteDfe().chaveServidor, CertificadosTesteDfe().ca};
};

TEST_F(EnviarNotaRede, AutorizadaGuardaOProtocoloERegistra) {
  auto f = AbrirRede();
  QString chave, digest;
  ChaveEDigest(*f, chave, digest);
  peer_.Responder(QStringLiteral("enviNFe"), {LoteRecebidoEnvio()});
  peer_.Responder(QStringLiteral("consReciNFe"), {ProtocoloEnvio(chave, digest, 100)});
  EXPECT_EQ(EnviarNota(*f, false), ResultadoEnvio::Enviada);
  EXPECT_EQ(Situacao(), 3);
  QFile arquivo(ArquivoXmlEnvio(QStringLiteral("NFe"), chave));
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << arquivo.fileName().toStdString();
  const QString xml = QString::fromUtf8(arquivo.readAll());
  EXPECT_TRUE(xml.contains(QStringLiteral("<nfeProc"))) << xml.left(200).toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("141260000000001")));
  EXPECT_EQ(peer_.Pedidos().size(), 2);
}

TEST_F(EnviarNotaRede, AutorizadaSaiNaImpressoraECopiasDasConfiguracoes) {
  ImpressaoFalsa impressao;
  impressao.Adicionar("Laser");
  impressao.Adicionar("Jato");
  impressao.DefinirPadrao("Laser");
  SaidasGravadas gravadas{false};
  QFile ini(pasta->Arquivo(QStringLiteral("ini/NotFis55.ini")));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write(("[Configuracoes]\r\nImpressora." + Pg.gNomeComputador + "=Laser\r\nQuantidadeCopias=2\r\n").toUtf8());
  ini.close();
  auto f = AbrirRede();
  QString chave, digest;
  ChaveEDigest(*f, chave, digest);
  peer_.Responder(QStringLiteral("enviNFe"), {LoteRecebidoEnvio()});
  peer_.Responder(QStringLiteral("consReciNFe"), {ProtocoloEnvio(chave, digest, 100)});
  EXPECT_EQ(EnviarNota(*f, false), ResultadoEnvio::Enviada);
  std::vector<const TrabalhoGravado*> impressos;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Impressora) impressos.push_back(&t);
  ASSERT_EQ(impressos.size(), 1u);
  EXPECT_EQ(impressos.front()->pedido.impressora, "Laser");
  EXPECT_EQ(impressos.front()->paginas.size(), 2u);  // one page, two copies
  auto* danfe = dynamic_cast<RelatorioDanfe*>(f->VAZaNFe1->DANFE());
  ASSERT_NE(danfe, nullptr);
  EXPECT_EQ(danfe->Sistema, QStringLiteral("Zel.Kor Sistemas"));
  EXPECT_TRUE(QFile::exists(danfe->ArquivoPdf(f->VAZaNFe1->NotasFiscais().Items(0).NFe())));
}

TEST_F(EnviarNotaRede, ConfiguracaoCanceladaAntesDeImprimirSoGuardaOPdf) {
  ImpressaoFalsa impressao;
  impressao.Adicionar("Laser");
  impressao.DefinirPadrao("Laser");
  SaidasGravadas gravadas{false};
  MudarDireito(QStringLiteral("CadNotFis.ConImpAntImp"), 1);
  auto f = AbrirRede();
  QString chave, digest;
  ChaveEDigest(*f, chave, digest);
  peer_.Responder(QStringLiteral("enviNFe"), {LoteRecebidoEnvio()});
  peer_.Responder(QStringLiteral("consReciNFe"), {ProtocoloEnvio(chave, digest, 100)});
  dialogos.EsperarModal(QStringLiteral("ConfigurarImpressora"), [](QWidget&) { return int(mrCancel); });
  EXPECT_EQ(EnviarNota(*f, false), ResultadoEnvio::Enviada);
  EXPECT_EQ(Situacao(), 3);
  for (const TrabalhoGravado& t : gravadas.Trabalhos()) EXPECT_NE(t.tipo, TrabalhoGravado::Impressora);
  auto* danfe = dynamic_cast<RelatorioDanfe*>(f->VAZaNFe1->DANFE());
  ASSERT_NE(danfe, nullptr);
  EXPECT_TRUE(QFile::exists(danfe->ArquivoPdf(f->VAZaNFe1->NotasFiscais().Items(0).NFe())));
}

TEST_F(EnviarNotaRede, RejeitadaApagaOArquivoEFicaComFalha) {
  auto f = AbrirRede();
  QString chave, digest;
  ChaveEDigest(*f, chave, digest);
  peer_.Responder(QStringLiteral("enviNFe"), {LoteRecebidoEnvio()});
  peer_.Responder(QStringLiteral("consReciNFe"), {ProtocoloEnvio(chave, digest, 539)});
  // The component's own text, held and shown once every document is settled.
  dialogos.EsperarMensagem(QStringLiteral("501->539-Resposta"), 1);
  EXPECT_EQ(EnviarNota(*f, false), ResultadoEnvio::Falhou);
  EXPECT_EQ(Situacao(), 2);
  EXPECT_FALSE(QFile::exists(ArquivoXmlEnvio(QStringLiteral("NFe"), chave)));
  const QString log = QString::fromUtf8([&] {
    QFile l(pasta->Arquivo(QStringLiteral("ini/logNfe.ini")));
    return l.open(QIODevice::ReadOnly) ? l.readAll() : QByteArray();
  }());
  EXPECT_TRUE(log.contains(QStringLiteral("[Alertas 2]"))) << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("501-15/06/2026 10:00:00=Estatus do Envio: 103 Status da NFe: 539")))
      << log.toStdString();
}

TEST_F(EnviarNotaRede, SegundaTentativaComArquivoERecusada) {
  auto f = AbrirRede();
  QString chave, digest;
  ChaveEDigest(*f, chave, digest);
  QDir().mkpath(PastaXmlEnvio(QStringLiteral("NFe")));
  QFile arquivo(ArquivoXmlEnvio(QStringLiteral("NFe"), chave));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write("<NFe/>");
  arquivo.close();
  dialogos.EsperarMensagem(QStringLiteral("XML já existe para essa nota"), 1);
  EXPECT_EQ(EnviarNota(*f, false), ResultadoEnvio::Recusada);
  EXPECT_EQ(Situacao(), 0);
  EXPECT_TRUE(peer_.Pedidos().isEmpty());
}

TEST_F(EnviarNotaRede, ServidorForaDoArAconselhaSemInternet) {
  // Nothing listens on port 1 of the loopback.
  auto f = AbrirRede(QStringLiteral("https://127.0.0.1:1/ws/NFeAutorizacao4"));
  dialogos.EsperarMensagem(QStringLiteral("O sistema não conseguiu acessar o servidor da Receita, possivelmente você "
                                          "está sem internet."),
                           1);
  EXPECT_EQ(EnviarNota(*f, false), ResultadoEnvio::Falhou);
  EXPECT_EQ(Situacao(), 2);
}

// Another workstation authorises, cancels or is sending the note while
// this one is about to send it: the send waits on the note the other holds
// and, once it commits, finds it changed.  Nothing goes to the authority,
// nothing is archived and the note keeps its status.
TEST_F(EnviarNotaRede, MudadaEmOutraEstacaoNaoEEnviada) {
  const struct {
    const char* mudanca;
    int situacao;
    const char* texto;
  } casos[] = {
      {"imp = 1, sitnfe = 3", 3,
       "A Nota Fiscal 501 já foi enviada para Receita Estadual em outra estação e não será enviada novamente."},
      {"imp = 1, sitnfe = 5, can = 1", 5, "A Nota Fiscal 501 foi cancelada em outra estação e não será enviada."},
      {"sitnfe = 1", 1,
       "A Nota Fiscal 501 está sendo enviada em outra estação. Nota Fiscal em processo, favor enviar novamente para "
       "verificar o status da nota."}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.situacao);
    Exec("update notfis set sitnfe = 0, imp = 0, can = 0 where c = 12");
    QDir(PastaXmlEnvio(QStringLiteral("NFe"))).removeRecursively();
    auto f = AbrirRede();
    QString chave, digest;
    ChaveEDigest(*f, chave, digest);
    const QString arquivo = ArquivoXmlEnvio(QStringLiteral("NFe"), chave);
    std::unique_ptr<TConexao> outra = OutraConexao();
    outra->StartTransaction();
    outra->ExecSQL(QStringLiteral("update notfis set %1 where c = 12").arg(QLatin1String(c.mudanca)));
    dialogos.EsperarMensagem(QString::fromUtf8(c.texto), 1);
    ResultadoEnvio resultado = ResultadoEnvio::Enviada;
    EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                       [&] { resultado = EnviarNota(*f, false); }));
    EXPECT_EQ(resultado, ResultadoEnvio::Recusada);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_TRUE(peer_.Pedidos().isEmpty());
    EXPECT_EQ(Situacao(), c.situacao);
    EXPECT_FALSE(QFile::exists(arquivo));
  }
}

// A send interrupted before its document was archived: the protocol query
// finds no file, and the note, read in process, is sent again.
TEST_F(EnviarNotaRede, InterrompidaSemArquivoEEnviadaDeNovo) {
  Exec("update notfis set sitnfe = 1 where c = 12");
  auto f = AbrirRede();
  QString chave, digest;
  ChaveEDigest(*f, chave, digest);
  peer_.Responder(QStringLiteral("enviNFe"), {LoteRecebidoEnvio()});
  peer_.Responder(QStringLiteral("consReciNFe"), {ProtocoloEnvio(chave, digest, 100)});
  dialogos.EsperarMensagem(QStringLiteral("XML não encontrado, cancele essa nota e gere outra"), 1);
  EXPECT_EQ(EnviarNota(*f, false), ResultadoEnvio::Enviada);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Situacao(), 3);
  EXPECT_TRUE(QFile::exists(ArquivoXmlEnvio(QStringLiteral("NFe"), chave)));
}

// The note authorised at another workstation while this one waited for the
// authority's answer, which is then a refusal (of duplicity): the note
// stays authorised and its archive file stays.
TEST_F(EnviarNotaRede, RecusaDepoisDeAutorizadaEmOutraEstacaoGuardaAAutorizacao) {
  auto f = AbrirRede();
  QString chave, digest;
  ChaveEDigest(*f, chave, digest);
  std::unique_ptr<TConexao> outra = OutraConexao();
  bool autorizada = false;
  Relogio::DefinirDormir([&](int) {
    if (autorizada) return;
    autorizada = true;
    outra->ExecSQL("update notfis set imp = 1, sitnfe = 3 where c = 12");
  });
  peer_.Responder(QStringLiteral("enviNFe"), {LoteRecebidoEnvio()});
  peer_.Responder(QStringLiteral("consReciNFe"), {ProtocoloEnvio(chave, digest, 539)});
  dialogos.EsperarMensagem(QStringLiteral("501->539-Resposta"), 1);
  EXPECT_EQ(EnviarNota(*f, false), ResultadoEnvio::Falhou);
  Relogio::DefinirDormir([](int) {});
  EXPECT_TRUE(autorizada);
  EXPECT_EQ(Situacao(), 3);
  EXPECT_TRUE(QFile::exists(ArquivoXmlEnvio(QStringLiteral("NFe"), chave)));
}

// A note emitted off-line is transmitted later as it was archived: the same
// signed document reaches the authority.  An authorisation settles it; a
// rejection leaves it off-line with its file, to be sent again.
TEST_F(EnviarNotaRede, OffLineTransmitidaDepoisComODocumentoArquivado) {
  ImpressaoFalsa impressao;
  impressao.Adicionar("Laser");
  impressao.DefinirPadrao("Laser");
  SaidasGravadas gravadas{false};
  const struct {
    int cStat;
    int situacao;
  } casos[] = {{100, 3}, {539, 7}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cStat);
    Exec("update notfis set sitnfe = 0, imp = 0, can = 0 where c = 12");
    QDir(PastaXmlEnvio(QStringLiteral("NFe"))).removeRecursively();
    auto f = AbrirRede();
    f->VAZaNFe1->Configuracoes().Geral().FormaEmissao = TnfTipoEmissao::teOffLine;
    const int pedidos = peer_.Pedidos().size();
    // The DANFE of an off-line emission shows on the screen first.
    dialogos.EsperarModal(QStringLiteral("RelSof1"), [](QWidget&) { return int(mrCancel); });
    ASSERT_EQ(EnviarNota(*f, false), ResultadoEnvio::Enviada);
    ASSERT_EQ(Situacao(), 7);
    EXPECT_EQ(peer_.Pedidos().size(), pedidos) << "nothing is sent off-line";
    const QDir pasta(PastaXmlEnvio(QStringLiteral("NFe")));
    const QStringList arquivos = pasta.entryList({QStringLiteral("*.xml")}, QDir::Files);
    ASSERT_EQ(arquivos.size(), 1);
    QFile arquivo(pasta.filePath(arquivos.first()));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString arquivado = QString::fromUtf8(arquivo.readAll());
    arquivo.close();
    QString chave, digest;
    ChaveEDigestDocumento(arquivado, chave, digest);
    ASSERT_EQ(chave.mid(34, 1), QStringLiteral("9"));

    f->VAZaNFe1->Configuracoes().Geral().FormaEmissao = TnfTipoEmissao::teNormal;
    peer_.Responder(QStringLiteral("enviNFe"), {LoteRecebidoEnvio()});
    peer_.Responder(QStringLiteral("consReciNFe"), {ProtocoloEnvio(chave, digest, c.cStat)});
    if (c.situacao == 7) dialogos.EsperarMensagem(QStringLiteral("501->539-Resposta"), 1);
    EXPECT_EQ(EnviarNota(*f, false), c.situacao == 3 ? ResultadoEnvio::Enviada : ResultadoEnvio::Falhou);
    EXPECT_EQ(Situacao(), c.situacao);
    ASSERT_GT(peer_.Pedidos().size(), pedidos);
    const QString enviado = peer_.Pedidos().at(pedidos).corpo;
    EXPECT_TRUE(enviado.contains(QStringLiteral("Id=\"NFe") + chave)) << enviado.left(400).toStdString();
    EXPECT_TRUE(enviado.contains(digest));
    EXPECT_TRUE(QFile::exists(pasta.filePath(arquivos.first())));
  }
}

class EnviarNfceRede : public EnviarNotaRede {
protected:
  void SetUp() override {
    EnviarNotaRede::SetUp();
    if (HasFatalFailure()) return;
    ComoNfce();
  }
};

// With the print question of the counter sale on, an authorised NFC-e
// without CPF/CNPJ is not printed and nothing is asked; with one,
// "Imprimir Nota" is asked and only "Sim" prints the DANFCE.  Without the
// question it prints.  The PDF is saved every time.
TEST_F(EnviarNfceRede, PerguntaAntesDeImprimirODanfce) {
  const struct {
    bool perguntar;     // the sale asked for the question
    const char* cgc;
    int resposta;       // to "Imprimir Nota"; 0: not asked
    bool impressa;
  } casos[] = {{true, "", 0, false},
               {true, "11.222.333/0001-81", 2, false},
               {true, "11.222.333/0001-81", 1, true},
               {false, "", 0, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.perguntar).arg(QLatin1String(c.cgc)).arg(c.resposta).toStdString());
    ImpressaoFalsa impressao;
    impressao.Adicionar("Laser");
    impressao.DefinirPadrao("Laser");
    SaidasGravadas gravadas{false};
    conexao->ExecSQL("update notfis set sitnfe = 0, imp = 0, can = 0, cgc = $1 where c = 12", {QString(c.cgc)});
    QDir(PastaXmlEnvio(QStringLiteral("NFCe"))).removeRecursively();
    auto f = AbrirRede();
    f->DefinirPerguntarImpressao(c.perguntar);
    QString chave, digest;
    ChaveEDigest(*f, chave, digest);
    ASSERT_EQ(chave.mid(20, 2), QStringLiteral("65"));
    peer_.Responder(QStringLiteral("enviNFe"), {LoteRecebidoEnvio()});
    peer_.Responder(QStringLiteral("consReciNFe"), {ProtocoloEnvio(chave, digest, 100)});
    if (c.resposta) dialogos.EsperarMensagem(QStringLiteral("Imprimir Nota"), c.resposta);
    const size_t antes = dialogos.Pedidos().size();
    EXPECT_EQ(EnviarNota(*f, false), ResultadoEnvio::Enviada);
    EXPECT_EQ(Situacao(), 3);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    int perguntas = 0;
    for (size_t i = antes; i < dialogos.Pedidos().size(); ++i)
      if (dialogos.Pedidos()[i].titulo == QLatin1String("Imprimir Nota")) ++perguntas;
    EXPECT_EQ(perguntas, c.resposta ? 1 : 0);
    int impressos = 0;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Impressora) ++impressos;
    EXPECT_EQ(impressos, c.impressa ? 1 : 0);
    auto* danfe = dynamic_cast<RelatorioDanfe*>(f->VAZaNFe1->DANFE());
    ASSERT_NE(danfe, nullptr);
    EXPECT_TRUE(QFile::exists(danfe->ArquivoPdf(f->VAZaNFe1->NotasFiscais().Items(0).NFe())));
  }
}

// A note left at "Favor re-enviar" with its archived document, and the
// authority's answer to the protocol query.
class PegarProtocoloRede : public EnviarNotaRede {
protected:
  void Interrompida(FormNotaFiscal& f, QString& chave, QString& digest) {
    ChaveEDigest(f, chave, digest);
    QDir().mkpath(PastaXmlEnvio(QStringLiteral("NFe")));
    f.VAZaNFe1->NotasFiscais().Items(0).GravarXML(NomeXmlEnvio(QStringLiteral("NFe"), chave),
                                                 PastaXmlEnvio(QStringLiteral("NFe")));
    Exec("update notfis set sitnfe = 1 where c = 12");
    f.p->Refresh();
  }
  QString Consulta(const QString& chave, const QString& digest, int cStat) {
    return SoapRedeEnvio(
        QStringLiteral("<retConsSitNFe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2</tpAmb>"
                       "<verAplic>PR-v4</verAplic><cStat>%3</cStat><xMotivo>Resposta</xMotivo><cUF>41</cUF><dhRecbto>"
                       "2026-06-15T10:00:00-03:00</dhRecbto><chNFe>%1</chNFe><protNFe versao=\"4.00\"><infProt>"
                       "<tpAmb>2</tpAmb><verAplic>PR-v4</verAplic><chNFe>%1</chNFe><dhRecbto>2026-06-15T10:00:31-03:00"
                       "</dhRecbto><nProt>141260000000009</nProt><digVal>%2</digVal><cStat>%3</cStat><xMotivo>"
                       "Resposta</xMotivo></infProt></protNFe></retConsSitNFe>")
            .arg(chave, digest)
            .arg(cStat));
  }
};

TEST_F(PegarProtocoloRede, DenegacaoGuardaODocumentoEMarcaDenegada) {
  auto f = AbrirRede();
  QString chave, digest;
  Interrompida(*f, chave, digest);
  peer_.Responder(QStringLiteral("consSitNFe"), {Consulta(chave, digest, 110)});
  PegarProtocolo(*f);
  EXPECT_EQ(Situacao(), 6);
  EXPECT_TRUE(QFile::exists(ArquivoXmlEnvio(QStringLiteral("NFe"), chave)));
  auto* memo = f->findChild<QWidget*>(QStringLiteral("MemoResp"));
  EXPECT_NE(memo, nullptr);
}

TEST_F(PegarProtocoloRede, DesconhecidaApagaOArquivoParaReenviar) {
  auto f = AbrirRede();
  QString chave, digest;
  Interrompida(*f, chave, digest);
  peer_.Responder(QStringLiteral("consSitNFe"), {Consulta(chave, digest, 539)});
  PegarProtocolo(*f);
  EXPECT_EQ(Situacao(), 2);
  EXPECT_FALSE(QFile::exists(ArquivoXmlEnvio(QStringLiteral("NFe"), chave)));
}

// An authorised note with its archived document; the protocol query and
// the authority's answer to the cancellation event.
class CancelarNotaRede : public PegarProtocoloRede {
protected:
  void Autorizada(FormNotaFiscal& f, QString& chave, QString& digest) {
    Interrompida(f, chave, digest);
    Exec("update notfis set sitnfe = 3 where c = 12");
    f.p->Refresh();
    peer_.Responder(QStringLiteral("consSitNFe"), {Consulta(chave, digest, 100)});
  }
  QString RetornoEvento(const QString& chave, int cStat) {
    return SoapRedeEnvio(
        QStringLiteral("<retEnvEvento versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><idLote>1</idLote>"
                       "<tpAmb>2</tpAmb><verAplic>PR-v4</verAplic><cOrgao>41</cOrgao><cStat>128</cStat><xMotivo>Lote "
                       "de Evento Processado</xMotivo><retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb>"
                       "<verAplic>PR-v4</verAplic><cOrgao>41</cOrgao><cStat>%2</cStat><xMotivo>Resposta do evento"
                       "</xMotivo><chNFe>%1</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
                       "<dhRegEvento>2026-06-15T10:01:00-03:00</dhRegEvento><nProt>141260000000077</nProt>"
                       "</infEvento></retEvento></retEnvEvento>")
            .arg(chave)
            .arg(cStat));
  }
  // The reason typed in the panel and "&Cancelar" pressed.
  void Motivo(const QString& texto) {
    dialogos.EsperarModal(QStringLiteral("fMotCan"), [texto](QWidget& w) {
      w.findChild<QPlainTextEdit*>(QStringLiteral("mMotCan"))->setPlainText(texto);
      return 1;
    });
  }
  int Cancelada() { return InteiroEm(ExecutarMeu("select coalesce(can, -1) from notfis where c = 12"), 0, 0); }
  // The latest event request the peer received.
  QString CorpoEvento() {
    const QList<SefazFalsa::Pedido> pedidos = peer_.Pedidos();
    for (auto p = pedidos.crbegin(); p != pedidos.crend(); ++p)
      if (p->corpo.contains(QStringLiteral("envEvento"))) return p->corpo;
    return {};
  }
};

const char* const MotivoCancelamentoTeste = "Cliente desistiu da compra e pediu o estorno";

// 155 (registered out of time) cancels the note at the authority as 135
// does: keeping it authorised would leave it so for good.
TEST_F(CancelarNotaRede, AceitoMarcaCanceladaEGuardaOMotivo) {
  for (int cStat : {135, 155}) {
    SCOPED_TRACE(cStat);
    auto f = AbrirRede();
    QString chave, digest;
    Autorizada(*f, chave, digest);
    ASSERT_EQ(f->eChaAceNfe->text(), chave);
    peer_.Responder(QStringLiteral("envEvento"), {RetornoEvento(chave, cStat)});
    dialogos.EsperarMensagem(QStringLiteral("Recolha os DANFEs"), 1);
    Motivo(QStringLiteral("   ") + QString::fromUtf8(MotivoCancelamentoTeste) + QStringLiteral("  \n"));
    dialogos.EsperarMensagem(QStringLiteral("NF-e Cancelada com sucesso."), 1);
    f->CancelarNFe1->trigger();
    EXPECT_EQ(Situacao(), 5);
    EXPECT_EQ(Cancelada(), 1);
    // The reason goes out trimmed; the batch is the moment "yymmddhhmm".
    const QString corpo = CorpoEvento();
    EXPECT_TRUE(corpo.contains(QStringLiteral("<xJust>") + QString::fromUtf8(MotivoCancelamentoTeste) +
                               QStringLiteral("</xJust>")))
        << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral("<idLote>2606151000</idLote>"))) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral("<nProt>141260000000009</nProt>"))) << corpo.toStdString();
    const QString mensagem = apoio_servicos::MensagemDoEnvelope(corpo);
    EXPECT_EQ(apoio_mensagens::ConferirEsquema(mensagem, QStringLiteral("envEventoCancNFe_v1.00.xsd")), QString());
    QString saida;
    EXPECT_TRUE(apoio_servicos::Xmlsec1AceitaServicos(mensagem, QStringLiteral("infEvento"), saida))
        << saida.toStdString();
    EXPECT_EQ(MotivoCan(chave, 5, QStringLiteral("NFe")), QString::fromUtf8(MotivoCancelamentoTeste));
    QFile::remove(ResolverCaminho(QStringLiteral("\\Db\\xml\\NFe\\NFe") + chave + QStringLiteral("-Can.Xml")));
    QFile::remove(ArquivoXmlEnvio(QStringLiteral("NFe"), chave));
    Exec("update notfis set sitnfe = 0, can = 0 where c = 12");
  }
}

// The answer is kept whole under the note's key; when it cannot be
// written the note is cancelled all the same (the authority has it so) and
// the message names the file.
TEST_F(CancelarNotaRede, ArquivoDeCancelamentoGravadoInteiroOuFalhaDita) {
  for (bool bloqueado : {false, true}) {
    SCOPED_TRACE(bloqueado);
    auto f = AbrirRede();
    QString chave, digest;
    Autorizada(*f, chave, digest);
    const QString arquivo =
        ResolverCaminho(QStringLiteral("\\Db\\xml\\NFe\\NFe") + chave + QStringLiteral("-Can.Xml"));
    // A folder in the file's place: nothing can be renamed over it.
    if (bloqueado) ASSERT_TRUE(QDir().mkpath(arquivo));
    peer_.Responder(QStringLiteral("envEvento"), {RetornoEvento(chave, 135)});
    dialogos.EsperarMensagem(QStringLiteral("Recolha os DANFEs"), 1);
    Motivo(QString::fromUtf8(MotivoCancelamentoTeste));
    dialogos.EsperarMensagem(bloqueado ? QStringLiteral("Mas não foi possível gravar o Xml de cancelamento em ") + arquivo
                                       : QStringLiteral("O Xml de cancelamento foi salvo em ") + arquivo,
                             1);
    f->CancelarNFe1->trigger();
    EXPECT_EQ(Situacao(), 5);
    EXPECT_EQ(Cancelada(), 1);
    if (bloqueado) {
      EXPECT_TRUE(QFileInfo(arquivo).isDir());
      QDir(arquivo).removeRecursively();
    } else {
      QFile gravado(arquivo);
      ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
      EXPECT_TRUE(gravado.readAll().contains("<nProt>141260000000077</nProt>"));
      gravado.close();
      QFile::remove(arquivo);
    }
    QFile::remove(ArquivoXmlEnvio(QStringLiteral("NFe"), chave));
    Exec("update notfis set sitnfe = 0, can = 0 where c = 12");
  }
}

// A note emitted off-line and authorised later is archived under its
// contingency key: opened again, the form shows that key, its DANFE prints
// from the archive and the cancellation reaches the authority with it; so
// for an NF-e and for an NFC-e.
TEST_F(CancelarNotaRede, OffLineAutorizadaDepoisImprimeECancelaComAChaveDeContingencia) {
  const struct {
    const char* modelo;
    const char* pasta;   // the model's archive folder
  } casos[] = {{"55", "NFe"}, {"65", "NFCe"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modelo);
    const QString pastaModelo = QString::fromLatin1(c.pasta);
    if (QLatin1String(c.modelo) == QLatin1String("65")) {
      Exec("update notfis set sitnfe = 0, imp = 0, can = 0 where c = 12");
      ComoNfce();
    }
    ImpressaoFalsa impressao;
    impressao.Adicionar("Laser");
    impressao.DefinirPadrao("Laser");
    SaidasGravadas gravadas{false};
    QString chave, digest;
    {
      auto f = AbrirRede();
      f->VAZaNFe1->Configuracoes().Geral().FormaEmissao = TnfTipoEmissao::teOffLine;
      dialogos.EsperarModal(QStringLiteral("RelSof1"), [](QWidget&) { return int(mrCancel); });
      ASSERT_EQ(EnviarNota(*f, false), ResultadoEnvio::Enviada);
      ASSERT_EQ(Situacao(), 7);
      const QDir pasta(PastaXmlEnvio(pastaModelo));
      const QStringList arquivos = pasta.entryList({QStringLiteral("*.xml")}, QDir::Files);
      ASSERT_EQ(arquivos.size(), 1);
      QFile arquivo(pasta.filePath(arquivos.first()));
      ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
      ChaveEDigestDocumento(QString::fromUtf8(arquivo.readAll()), chave, digest);
      ASSERT_EQ(chave.mid(20, 2), QLatin1String(c.modelo));
      ASSERT_EQ(chave.mid(34, 1), QStringLiteral("9"));
      f->VAZaNFe1->Configuracoes().Geral().FormaEmissao = TnfTipoEmissao::teNormal;
      peer_.Responder(QStringLiteral("enviNFe"), {LoteRecebidoEnvio()});
      peer_.Responder(QStringLiteral("consReciNFe"), {ProtocoloEnvio(chave, digest, 100)});
      ASSERT_EQ(EnviarNota(*f, false), ResultadoEnvio::Enviada);
      ASSERT_EQ(Situacao(), 3);
    }
    auto f = AbrirRede();
    EXPECT_EQ(f->eChaAceNfe->text(), chave);
    const size_t trabalhos = gravadas.Trabalhos().size();
    f->DANFE1->trigger();
    EXPECT_GT(gravadas.Trabalhos().size(), trabalhos) << "the DANFE printed from the archive";
    peer_.Responder(QStringLiteral("consSitNFe"), {Consulta(chave, digest, 100)});
    peer_.Responder(QStringLiteral("envEvento"), {RetornoEvento(chave, 135)});
    dialogos.EsperarMensagem(QStringLiteral("Recolha os DANFEs"), 1);
    Motivo(QString::fromUtf8(MotivoCancelamentoTeste));
    dialogos.EsperarMensagem(QStringLiteral("O Xml de cancelamento foi salvo em "), 1);
    f->CancelarNFe1->trigger();
    EXPECT_EQ(Situacao(), 5);
    EXPECT_TRUE(CorpoEvento().contains(QStringLiteral("<chNFe>") + chave + QStringLiteral("</chNFe>")));
    EXPECT_EQ(MotivoCan(chave, 5, pastaModelo), QString::fromUtf8(MotivoCancelamentoTeste));
  }
}

TEST_F(CancelarNotaRede, RecusadoLevantaOTextoENaoMudaANota) {
  auto f = AbrirRede();
  QString chave, digest;
  Autorizada(*f, chave, digest);
  peer_.Responder(QStringLiteral("envEvento"), {RetornoEvento(chave, 573)});
  dialogos.EsperarMensagem(QStringLiteral("Recolha os DANFEs"), 1);
  Motivo(QString::fromUtf8(MotivoCancelamentoTeste));
  QString erro;
  try {
    CancelarNotaFiscal2Click(*f);
  } catch (const tMeuErro& e) {
    erro = e.Mensagem();
  }
  EXPECT_EQ(erro, QStringLiteral("Ocorreu o seguinte erro ao cancelar a nota fiscal eletrônica:\r\nCódigo:573\r\n"
                                 "Motivo: Resposta do evento"));
  EXPECT_EQ(Situacao(), 3);
  EXPECT_EQ(Cancelada(), 0);
  EXPECT_TRUE(MotivoCan(chave, 5, QStringLiteral("NFe")).isEmpty());
}

// The limit counts from the authorisation the query brings back; exactly
// the limit is still allowed.
TEST_F(CancelarNotaRede, PrazoDeHorasDesdeAAutorizacao) {
  struct Caso {
    qint64 segundos;
    bool permitido;
  };
  const QDateTime inicio = agora;
  for (const Caso& c : {Caso{0, true}, Caso{169 * 3600, false}}) {
    SCOPED_TRACE(c.segundos);
    agora = inicio.addSecs(c.segundos);
    auto f = AbrirRede();
    QString chave, digest;
    Autorizada(*f, chave, digest);
    if (c.permitido) {
      dialogos.EsperarMensagem(QStringLiteral("Recolha os DANFEs"), 1);
      dialogos.EsperarModal(QStringLiteral("fMotCan"), [](QWidget&) { return 2; });
    } else {
      dialogos.EsperarMensagem(QStringLiteral("Tempo Máximo é de 168 Horas."), 1);
    }
    CancelarNotaFiscal2Click(*f);
    EXPECT_EQ(Situacao(), 3);
    EXPECT_TRUE(CorpoEvento().isEmpty());
    QFile::remove(ArquivoXmlEnvio(QStringLiteral("NFe"), chave));
    Exec("update notfis set sitnfe = 0 where c = 12");
  }
}

TEST_F(CancelarNotaRede, MotivoCurtoVoltaAoPainelComOTexto) {
  auto f = AbrirRede();
  QString chave, digest;
  Autorizada(*f, chave, digest);
  const QString curto = QStringLiteral("  ") + QString(29, u'x') + QStringLiteral("   ");
  dialogos.EsperarMensagem(QStringLiteral("Recolha os DANFEs"), 1);
  Motivo(curto);
  dialogos.EsperarMensagem(QStringLiteral("Para Cancelar deve-se digitar no mínimo 30 caracteres."), 1);
  QString deNovo;
  dialogos.EsperarModal(QStringLiteral("fMotCan"), [&deNovo](QWidget& w) {
    deNovo = w.findChild<QPlainTextEdit*>(QStringLiteral("mMotCan"))->toPlainText();
    return 2;
  });
  CancelarNotaFiscal2Click(*f);
  EXPECT_EQ(deNovo, curto);
  EXPECT_EQ(Situacao(), 3);
  EXPECT_TRUE(CorpoEvento().isEmpty());
}

TEST_F(CancelarNotaRede, SoNotaAutorizadaComArquivoECancelada) {
  auto f = AbrirRede();
  QString chave, digest;
  Interrompida(*f, chave, digest);
  for (int sit : {0, 4, 5, 6}) {
    SCOPED_TRACE(sit);
    Exec(QStringLiteral("update notfis set sitnfe = %1 where c = 12").arg(sit));
    f->p->Refresh();
    dialogos.EsperarMensagem(QStringLiteral("ela deve estar autorizada e não pode estar cancelada nem denegada."), 1);
    f->CancelarNFe1->trigger();
    EXPECT_EQ(Situacao(), sit);
  }
  Exec("update notfis set sitnfe = 3 where c = 12");
  f->p->Refresh();
  QFile::remove(ArquivoXmlEnvio(QStringLiteral("NFe"), chave));
  dialogos.EsperarMensagem(QStringLiteral("Não foi encontrado o arquivo Xml."), 1);
  f->CancelarNFe1->trigger();
  EXPECT_EQ(Situacao(), 3);
  EXPECT_TRUE(peer_.Pedidos().isEmpty());
}

TEST(CancelamentoNota, PrazoAteOLimiteInclusive) {
  const QDateTime autorizada(QDate(2026, 6, 1), QTime(9, 30));
  struct Caso {
    qint64 segundos;
    bool permitido;
  };
  for (const Caso& c : {Caso{0, true}, Caso{168 * 3600, true}, Caso{168 * 3600 + 60, false}})
    EXPECT_EQ(DentroDoPrazoCancelamento(autorizada, autorizada.addSecs(c.segundos), 168), c.permitido) << c.segundos;
  EXPECT_FALSE(DentroDoPrazoCancelamento(QDateTime(), autorizada, 168));
}

TEST(CancelamentoNota, RegistradoForaDoPrazoTambemCancela) {
  for (int cStat : {135, 155}) EXPECT_TRUE(CancelamentoRegistrado(cStat)) << cStat;
  for (int cStat : {0, 128, 136, 573, 999}) EXPECT_FALSE(CancelamentoRegistrado(cStat)) << cStat;
}

TEST(CancelamentoNota, LoteDoMomentoEmDezDigitos) {
  EXPECT_EQ(LoteEventoCancelamento(QDateTime(QDate(2024, 3, 9), QTime(17, 5))), Q_INT64_C(2403091705));
  EXPECT_EQ(LoteEventoCancelamento(QDateTime(QDate(2026, 12, 31), QTime(23, 59))), Q_INT64_C(2612312359));
}

// The authority's answers to a correction letter, the text typed in the
// letter's panel, the printer chosen in the print dialog.
class CartaCorrecaoRede : public CancelarNotaRede {
protected:
  // The print dialog makes its printer current for the whole program.
  void TearDown() override {
    DefinirImpressoraAtual(QString());
    CancelarNotaRede::TearDown();
  }
  QString RetornoCarta(const QString& chave, int lote, int evento, int sequencia) {
    const QString resultado =
        lote != 128 ? QString()
                    : QStringLiteral("<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>PR-v4</verAplic>"
                                     "<cOrgao>41</cOrgao><cStat>%1</cStat><xMotivo>Resposta da carta</xMotivo><chNFe>%2"
                                     "</chNFe><tpEvento>110110</tpEvento><nSeqEvento>%3</nSeqEvento><dhRegEvento>"
                                     "2026-06-15T10:02:00-03:00</dhRegEvento><nProt>1412600000001%4</nProt></infEvento>"
                                     "</retEvento>")
                          .arg(evento)
                          .arg(chave)
                          .arg(sequencia)
                          .arg(sequencia, 2, 10, QLatin1Char('0'));
    return SoapRedeEnvio(QStringLiteral("<retEnvEvento versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                                        "<idLote>1</idLote><tpAmb>2</tpAmb><verAplic>PR-v4</verAplic><cOrgao>41"
                                        "</cOrgao><cStat>%1</cStat><xMotivo>%2</xMotivo>")
                             .arg(lote)
                             .arg(lote == 128 ? QStringLiteral("Lote de evento processado")
                                              : QStringLiteral("Rejeicao do lote")) +
                         resultado + QStringLiteral("</retEnvEvento>"));
  }
  // The correction typed and "&Confirmar" pressed.
  void Correcao(const QString& texto) {
    dialogos.EsperarModal(QStringLiteral("fCarCorEle"), [texto](QWidget& w) {
      w.findChild<QPlainTextEdit*>(QStringLiteral("bdmCorCarCorEle"))->setPlainText(texto);
      return 1;
    });
  }
  void Impressora(const char* nome) {
    dialogos.EsperarModal(QStringLiteral("PrintDialog1"), [nome](QWidget& w) {
      w.findChild<QComboBox*>(QStringLiteral("cbImpressora"))->setCurrentText(QString::fromLatin1(nome));
      return 1;
    });
  }
  void CartasAnteriores(int quantas) {
    for (int s = 1; s <= quantas; ++s)
      Exec(QStringLiteral("insert into carcorele (cnotfis, codnotfis, seqeve, cor, staret) values (12, 501, %1, "
                          "'Correcao anterior numero %1', 135)")
               .arg(s));
  }
  int Cartas() { return InteiroEm(ExecutarMeu("select count(*) from carcorele where cnotfis = 12"), 0, 0); }
  QString ArquivoCarta(const QString& chave) {
    return ResolverCaminho(QStringLiteral("\\Db\\xml\\NFe\\NFe") + chave + QStringLiteral("-cce.xml"));
  }
  QString LerArquivo(const QString& caminho) {
    QFile a(caminho);
    return a.open(QIODevice::ReadOnly) ? QString::fromUtf8(a.readAll()) : QString();
  }
  QStringList CorposCarta() {
    QStringList corpos;
    for (const SefazFalsa::Pedido& p : peer_.Pedidos())
      if (p.corpo.contains(QStringLiteral("<tpEvento>110110</tpEvento>"))) corpos << p.corpo;
    return corpos;
  }
};

// The first letter gets 1, the one after letters 1 to 3 gets 4; the text
// goes out trimmed and on one line (15 characters with the inner blanks), the request
// passes the authority's schema and xmlsec1, and the accepted letter is
// kept, archived and printed on the printer chosen.
TEST_F(CartaCorrecaoRede, AceitaNumeraGuardaArquivaEImprime) {
  ImpressaoFalsa impressao;
  impressao.Adicionar("Laser");
  impressao.Adicionar("Jato");
  impressao.DefinirPadrao("Laser");
  SaidasGravadas gravadas{false};
  struct Caso {
    int anteriores, sequencia;
  };
  for (const Caso& c : {Caso{0, 1}, Caso{3, 4}}) {
    SCOPED_TRACE(c.sequencia);
    Exec("delete from carcorele");
    CartasAnteriores(c.anteriores);
    auto f = AbrirRede();
    QString chave, digest;
    Autorizada(*f, chave, digest);
    peer_.Responder(QStringLiteral("envEvento"), {RetornoCarta(chave, 128, 135, c.sequencia)});
    Correcao(QStringLiteral("  Corrigir o\nCEP: \n"));
    Impressora("Jato");
    const size_t trabalhos = gravadas.Trabalhos().size();
    f->gerCarCorEle->trigger();
    EXPECT_EQ(Cartas(), c.anteriores + 1);
    const ResultadoPg r = ExecutarMeu(
        "select cor, staret, motstaret, numpro, lot, chanfe, codnotfis, to_char(dathoreveret, 'DD/MM/YYYY HH24:MI') "
        "from carcorele where cnotfis = 12 and seqeve = $1",
        {c.sequencia});
    ASSERT_EQ(r.Linhas(), 1);
    EXPECT_EQ(TextoEm(r, 0, 0), QStringLiteral("Corrigir o CEP:"));
    EXPECT_EQ(InteiroEm(r, 0, 1), 135);
    EXPECT_EQ(TextoEm(r, 0, 2), QStringLiteral("Resposta da carta"));
    EXPECT_EQ(TextoEm(r, 0, 3), QStringLiteral("1412600000001%1").arg(c.sequencia, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(TextoEm(r, 0, 4), QStringLiteral("1"));
    EXPECT_EQ(TextoEm(r, 0, 5), chave);
    EXPECT_EQ(InteiroEm(r, 0, 6), 501);
    EXPECT_EQ(TextoEm(r, 0, 7), QStringLiteral("15/06/2026 10:02"));
    const QStringList corpos = CorposCarta();
    ASSERT_FALSE(corpos.isEmpty());
    const QString mensagem = apoio_servicos::MensagemDoEnvelope(corpos.last());
    EXPECT_TRUE(mensagem.contains(QStringLiteral("<nSeqEvento>%1</nSeqEvento>").arg(c.sequencia)))
        << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(QStringLiteral("<xCorrecao>Corrigir o CEP:</xCorrecao>")));
    EXPECT_TRUE(mensagem.contains(QStringLiteral("<cOrgao>41</cOrgao>")));
    EXPECT_EQ(apoio_mensagens::ConferirEsquema(mensagem, QStringLiteral("envCCe_v1.00.xsd")), QString());
    QString saida;
    EXPECT_TRUE(apoio_servicos::Xmlsec1AceitaServicos(mensagem, QStringLiteral("infEvento"), saida))
        << saida.toStdString();
    const QString arquivado = LerArquivo(ArquivoCarta(chave));
    EXPECT_TRUE(arquivado.contains(QStringLiteral("<procEventoNFe"))) << arquivado.left(300).toStdString();
    EXPECT_TRUE(arquivado.contains(QStringLiteral("Corrigir o CEP:")));
    std::vector<const TrabalhoGravado*> impressos;
    for (size_t i = trabalhos; i < gravadas.Trabalhos().size(); ++i)
      if (gravadas.Trabalhos()[i].tipo == TrabalhoGravado::Impressora) impressos.push_back(&gravadas.Trabalhos()[i]);
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_EQ(impressos.front()->pedido.impressora, "Jato");
    EXPECT_EQ(impressos.front()->paginas.size(), 1u);
    QFile::remove(ArquivoCarta(chave));
    QFile::remove(ArquivoXmlEnvio(QStringLiteral("NFe"), chave));
    Exec("update notfis set sitnfe = 0 where c = 12");
  }
}

// The newer form prints the letter on the printer chosen in the print
// dialog; the older one keeps its report's own printer.
TEST_F(CartaCorrecaoRede, FormularioAntigoImprimeNaImpressoraDoRelatorio) {
  ImpressaoFalsa impressao;
  impressao.Adicionar("Laser");
  impressao.Adicionar("Jato");
  impressao.DefinirPadrao("Laser");
  SaidasGravadas gravadas{false};
  for (bool nova : {true, false}) {
    SCOPED_TRACE(nova);
    Exec("delete from carcorele");
    std::unique_ptr<FormNotaFiscal> f;
    if (nova)
      f = AbrirRede<tCadNotFisNew>();
    else
      f = AbrirRede<tCadNotFis>();
    QString chave, digest;
    Autorizada(*f, chave, digest);
    const QString doRelatorio = f->Danfes->VAZaNFeDANFEQR1->Impressora;
    ASSERT_NE(doRelatorio, QStringLiteral("Jato"));
    peer_.Responder(QStringLiteral("envEvento"), {RetornoCarta(chave, 128, 135, 1)});
    Correcao(QStringLiteral("Corrigir o CEP do destinatario"));
    Impressora("Jato");
    const size_t trabalhos = gravadas.Trabalhos().size();
    f->gerCarCorEle->trigger();
    EXPECT_EQ(Cartas(), 1);
    std::vector<const TrabalhoGravado*> impressos;
    for (size_t i = trabalhos; i < gravadas.Trabalhos().size(); ++i)
      if (gravadas.Trabalhos()[i].tipo == TrabalhoGravado::Impressora) impressos.push_back(&gravadas.Trabalhos()[i]);
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_EQ(impressos.front()->pedido.impressora,
              nova ? QStringLiteral("Jato") : doRelatorio);
    QFile::remove(ArquivoCarta(chave));
    QFile::remove(ArquivoXmlEnvio(QStringLiteral("NFe"), chave));
    Exec("update notfis set sitnfe = 0 where c = 12");
    DefinirImpressoraAtual(QString());
  }
}

// Every letter stays in the table; the archive keeps only the last one.
TEST_F(CartaCorrecaoRede, DuasCartasArquivoFicaComASegunda) {
  ImpressaoFalsa impressao;
  impressao.Adicionar("Laser");
  impressao.DefinirPadrao("Laser");
  SaidasGravadas gravadas{false};
  auto f = AbrirRede();
  QString chave, digest;
  Autorizada(*f, chave, digest);
  peer_.Responder(QStringLiteral("envEvento"), {RetornoCarta(chave, 128, 135, 1), RetornoCarta(chave, 128, 135, 2)});
  Correcao(QStringLiteral("Primeira correcao do endereco"));
  Impressora("Laser");
  f->gerCarCorEle->trigger();
  Correcao(QStringLiteral("Segunda correcao do endereco"));
  Impressora("Laser");
  f->gerCarCorEle->trigger();
  EXPECT_EQ(TextoEm(ExecutarMeu("select string_agg(cor, '|' order by seqeve) from carcorele where cnotfis = 12"), 0, 0),
            QStringLiteral("Primeira correcao do endereco|Segunda correcao do endereco"));
  const QString arquivado = LerArquivo(ArquivoCarta(chave));
  EXPECT_TRUE(arquivado.contains(QStringLiteral("Segunda correcao do endereco"))) << arquivado.toStdString();
  EXPECT_FALSE(arquivado.contains(QStringLiteral("Primeira")));
  EXPECT_TRUE(arquivado.contains(QStringLiteral("<nSeqEvento>2</nSeqEvento>")));
}

// A batch the authority refuses, or a letter it does not register, writes
// nothing and tells why.
TEST_F(CartaCorrecaoRede, LoteOuCartaRecusadosNaoGravam) {
  const struct {
    int lote, evento;
    const char* titulo;
    const char* texto;
  } casos[] = {{128, 573, "Carta de Correção não aprovada", "Erro: 573-Resposta da carta"},
               {215, 0, "Lote de evento de Carta de Correção nao aprovada", "Erro: 215-Rejeicao do lote"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.lote);
    auto f = AbrirRede();
    QString chave, digest;
    Autorizada(*f, chave, digest);
    peer_.Responder(QStringLiteral("envEvento"), {RetornoCarta(chave, c.lote, c.evento, 1)});
    Correcao(QStringLiteral("Corrigir o nome da rua do destinatário"));
    dialogos.EsperarMensagem(QString::fromUtf8(c.texto), 1);
    f->gerCarCorEle->trigger();
    ASSERT_FALSE(dialogos.Pedidos().empty());
    EXPECT_EQ(dialogos.Pedidos().back().titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(Cartas(), 0);
    EXPECT_FALSE(QFile::exists(ArquivoCarta(chave)));
    EXPECT_TRUE(MemoRespForm(*f).toPlainText().contains(QStringLiteral("retEnvEvento")));
    // The raw answer stays on the screen, on its own tab.
    auto* abas = f->findChild<QTabWidget*>(QStringLiteral("pcResp"));
    ASSERT_NE(abas, nullptr);
    EXPECT_TRUE(abas->isVisibleTo(f.get()));
    EXPECT_TRUE(MemoRespForm(*f).isVisibleTo(f.get()));
    EXPECT_EQ(abas->tabText(abas->indexOf(&MemoRespForm(*f))), QStringLiteral("Resposta CCe"));
    QFile::remove(ArquivoXmlEnvio(QStringLiteral("NFe"), chave));
    Exec("update notfis set sitnfe = 0 where c = 12");
  }
}

// The refusals before anything is sent: the nineteenth letter was the
// last, a text under 15 characters as it goes out (trimmed, blanks
// joined), a note not authorised.
TEST_F(CartaCorrecaoRede, RecusasAntesDeEnviar) {
  auto f = AbrirRede();
  QString chave, digest;
  Autorizada(*f, chave, digest);
  for (const char* curto : {"Corrigir o CEP", "Corrigir o CEP ", "Corrigir  o CEP"}) {
    SCOPED_TRACE(curto);
    Correcao(QString::fromLatin1(curto));
    dialogos.EsperarMensagem(QStringLiteral("O texto tem que conter pelo menos 15 digitos"), 1);
    f->gerCarCorEle->trigger();
  }
  CartasAnteriores(19);
  dialogos.EsperarMensagem(QStringLiteral("Você já fez 19 cartas de correção para essa nota fiscal."), 1);
  f->gerCarCorEle->trigger();
  EXPECT_EQ(Cartas(), 19);
  for (int sit : {0, 5, 6}) {
    SCOPED_TRACE(sit);
    Exec(QStringLiteral("update notfis set sitnfe = %1 where c = 12").arg(sit));
    f->p->Refresh();
    dialogos.EsperarMensagem(QStringLiteral("ela deve estar autorizada e não pode estar cancelada nem denegada."), 1);
    f->gerCarCorEle->trigger();
  }
  EXPECT_TRUE(CorposCarta().isEmpty());
}

// The assistant's "Gerar Carta de Correção" finds the note by its number
// and opens the letter's panel on it.
TEST_F(CartaCorrecaoRede, AssistenteAbreACartaDaNotaInformada) {
  MudarDireito(QStringLiteral("CadNotFis.AssOpeNotFis"), 1);
  Exec("update notfis set sitnfe = 3 where c = 12");
  QString operacao;
  dialogos.EsperarModal(QStringLiteral("fOpeNotFis"), [&operacao](QWidget& w) {
    auto* rg = w.findChild<TRadioGroup*>(QStringLiteral("rgOpe"));
    rg->SetItemIndex(4);
    operacao = rg->Items().value(4);
    w.findChild<QLineEdit*>(QStringLiteral("eCodNotFis_n1"))->setText(QStringLiteral("501"));
    return int(mrOk);
  });
  bool painel = false;
  dialogos.EsperarModal(QStringLiteral("fCarCorEle"), [&painel](QWidget& w) {
    painel = w.findChild<QPlainTextEdit*>(QStringLiteral("mMenCarCorEle"))
                 ->toPlainText()
                 .startsWith(QStringLiteral("A CARTA DE CORREÇÃO NÃO PODERÁ SER UTILIZADA"));
    return 2;
  });
  auto f = AbrirRede();
  EXPECT_EQ(operacao, QStringLiteral("Gerar Carta de Correção"));
  EXPECT_TRUE(painel);
  EXPECT_EQ(Cartas(), 0);
  EXPECT_TRUE(CorposCarta().isEmpty());
}

// The voiding panel answered by the test, and the authority's answer.
class InutilizarNotaRede : public EnviarNotaRede {
protected:
  QString Retorno(int cStat) {
    return SoapRedeEnvio(
        QStringLiteral("<retInutNFe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infInut><tpAmb>2"
                       "</tpAmb><verAplic>PR-v4</verAplic><cStat>%1</cStat><xMotivo>Inutilizacao de numero "
                       "homologado</xMotivo><cUF>41</cUF><ano>26</ano><CNPJ>11222333000181</CNPJ><mod>55</mod>"
                       "<serie>1</serie><nNFIni>10</nNFIni><nNFFin>12</nNFFin><dhRecbto>2026-06-15T10:00:05-03:00"
                       "</dhRecbto><nProt>141260000000055</nProt></infInut></retInutNFe>")
            .arg(cStat));
  }
  static QLineEdit* Edit(QWidget& w, const char* nome) { return w.findChild<QLineEdit*>(QLatin1String(nome)); }
  // The range and reason typed, "&OK" pressed.
  void Faixa(const QString& ini, const QString& fin) {
    dialogos.EsperarModal(QStringLiteral("fInutNfe"), [ini, fin](QWidget& w) {
      Edit(w, "eInuNfe_Ini")->setText(ini);
      Edit(w, "eInuNfe_Fin")->setText(fin);
      Edit(w, "eInuNfe_Mot")->setText(QStringLiteral("Numeracao pulada por falha no envio"));
      return 1;
    });
  }
  int SituacaoDe(int c) {
    return InteiroEm(ExecutarMeu(QStringLiteral("select coalesce(sitnfe, -1) * 10 + coalesce(can, 0) from notfis "
                                                "where c = %1").arg(c)),
                     0, 0);
  }
};

TEST_F(InutilizarNotaRede, PainelPropoeANotaAtualEExigeQuinzeCaracteres) {
  auto f = AbrirRede();
  QString ini, fin, ano, serie;
  bool okCom14 = true, dicaCom14 = false, okCom15 = false, dicaCom15 = true;
  dialogos.EsperarModal(QStringLiteral("fInutNfe"), [&](QWidget& w) {
    ini = Edit(w, "eInuNfe_Ini")->text();
    fin = Edit(w, "eInuNfe_Fin")->text();
    ano = Edit(w, "eInuNfe_Ano")->text();
    serie = Edit(w, "eInuNfe_Ser")->text();
    auto* ok = w.findChild<QPushButton*>(QStringLiteral("bInuNfe"));
    auto* dica = w.findChild<QLabel*>(QStringLiteral("lInuNfe"));
    Edit(w, "eInuNfe_Mot")->setText(QStringLiteral("Numero pulado "));  // 14 with the trailing blank
    okCom14 = ok->isEnabled();
    dicaCom14 = !dica->isHidden();
    Edit(w, "eInuNfe_Mot")->setText(QStringLiteral("Numero pulado x"));
    okCom15 = ok->isEnabled();
    dicaCom15 = !dica->isHidden();
    return 2;
  });
  f->InutilizarNFe1->trigger();
  EXPECT_EQ(ini, QStringLiteral("501"));
  EXPECT_EQ(fin, QStringLiteral("501"));
  EXPECT_EQ(ano, QStringLiteral("2026"));
  EXPECT_EQ(serie, gSerNotFis);
  EXPECT_FALSE(okCom14);
  EXPECT_TRUE(dicaCom14);
  EXPECT_TRUE(okCom15);
  EXPECT_FALSE(dicaCom15);
  EXPECT_TRUE(peer_.Pedidos().isEmpty());
}

// Only the company's own notes of the model and series are marked; a
// received note or another company's with the same number keep theirs.
TEST_F(InutilizarNotaRede, FaixaMarcaSoAsNotasPropriasDaSerie) {
  // Series 001, the form's.
  Nota(20, 10, "sitnfe = 2");
  Nota(21, 11, "sitnfe = 0, ser = '002'");
  Nota(22, 12, "sitnfe = 0");
  Nota(23, 12, "sitnfe = 0, proter = 'T'");
  Nota(24, 10, "sitnfe = 0, cgcemi = '99888777000166'");
  auto f = AbrirRede();
  peer_.Responder(QStringLiteral("inutNFe"), {Retorno(102)});
  Faixa(QStringLiteral("10"), QStringLiteral("12"));
  dialogos.EsperarMensagem(QStringLiteral("O Xml da inutilização foi salvo em "), 1);
  f->InutilizarNFe1->trigger();
  EXPECT_EQ(SituacaoDe(20), 41);
  EXPECT_EQ(SituacaoDe(22), 41);
  EXPECT_EQ(SituacaoDe(21), 0);
  EXPECT_EQ(SituacaoDe(23), 0);
  EXPECT_EQ(SituacaoDe(24), 0);
  EXPECT_EQ(SituacaoDe(12), 0);  // the current note lies outside the range
  // The answer is kept under the current note's key.
  QFile arquivo(ResolverCaminho(QStringLiteral("\\Db\\xml\\NFe\\NFe") + f->eChaAceNfe->text() +
                                QStringLiteral("-inu.xml")));
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << arquivo.fileName().toStdString();
  EXPECT_TRUE(arquivo.readAll().contains("141260000000055"));
  ASSERT_EQ(peer_.Pedidos().size(), 1);
  EXPECT_TRUE(peer_.Pedidos().front().corpo.contains(QStringLiteral("<xJust>Numeracao pulada por falha no envio</xJust>")));
  const QString mensagem = apoio_servicos::MensagemDoEnvelope(peer_.Pedidos().front().corpo);
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(mensagem, QStringLiteral("inutNFe_v4.00.xsd")), QString());
  QString saida;
  EXPECT_TRUE(apoio_servicos::Xmlsec1AceitaServicos(mensagem, QStringLiteral("infInut"), saida)) << saida.toStdString();
}

// The numbers are voided at the authority: the notes are marked even when
// its answer cannot be kept, and the message names the file.
TEST_F(InutilizarNotaRede, ArquivoQueNaoGravaNaoImpedeAMarca) {
  Nota(20, 10, "sitnfe = 2");
  auto f = AbrirRede();
  const QString arquivo = ResolverCaminho(QStringLiteral("\\Db\\xml\\NFe\\NFe") + f->eChaAceNfe->text() +
                                          QStringLiteral("-inu.xml"));
  ASSERT_TRUE(QDir().mkpath(arquivo));
  peer_.Responder(QStringLiteral("inutNFe"), {Retorno(102)});
  Faixa(QStringLiteral("10"), QStringLiteral("10"));
  dialogos.EsperarMensagem(QStringLiteral("Mas não foi possível gravar o Xml da inutilização em ") + arquivo, 1);
  f->InutilizarNFe1->trigger();
  EXPECT_EQ(SituacaoDe(20), 41);
  EXPECT_TRUE(QFileInfo(arquivo).isDir());
  QDir(arquivo).removeRecursively();
}

TEST_F(InutilizarNotaRede, UltimaAbaixoDaPrimeiraNaoEnvia) {
  auto f = AbrirRede();
  Faixa(QStringLiteral("12"), QStringLiteral("10"));
  // Leaving the edit tells it, and so does "&OK" before anything is sent.
  dialogos.EsperarMensagem(QStringLiteral("Informe o nr. Final Maior que o nr. Inicial."), 1);
  dialogos.EsperarMensagem(QStringLiteral("Informe o nr. Final Maior que o nr. Inicial."), 1);
  f->InutilizarNFe1->trigger();
  EXPECT_TRUE(peer_.Pedidos().isEmpty());
}

TEST_F(InutilizarNotaRede, RecusaDaAutoridadeNaoMarcaNada) {
  Nota(20, 10, "sitnfe = 2");
  auto f = AbrirRede();
  peer_.Responder(QStringLiteral("inutNFe"), {Retorno(241)});
  Faixa(QStringLiteral("10"), QStringLiteral("10"));
  dialogos.EsperarMensagem(QStringLiteral("Não foi possível inutilizar!"), 1);
  f->InutilizarNFe1->trigger();
  EXPECT_EQ(SituacaoDe(20), 20);
}

TEST(InutilizacaoNota, AnoDeDoisDigitos) {
  struct Caso {
    const char* texto;
    int ano;
  };
  for (const Caso& c : {Caso{"24", 2024}, Caso{"2026", 2026}, Caso{"", 2000}, Caso{"x", 2000}, Caso{" 7 ", 2007}})
    EXPECT_EQ(AnoInutilizacao(QString::fromLatin1(c.texto)), c.ano) << c.texto;
}

}  // namespace
