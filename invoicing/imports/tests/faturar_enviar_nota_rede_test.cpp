// test-label: net
// From a sale to an authorised NF-e the way a person gets there: "Faturar"
// on the sales order, the monitor's answer made into a note, the note form
// shown, "Enviar NF-e" to the local tax-authority peer; the archived
// nfeProc checked by the authority's schema (xmllint) and its signature by
// xmlsec1; the DANFE's barcode read back by zbarimg; XML and PDF mailed
// from the e-mail form through the SMTP client to a local aiosmtpd.  And the
// NFC-e road: "Emitir NFC-e" imports the answer on a nota fiscal form the
// person never sees, whose component knows only the workstation's settings,
// and sends at once; a refusal deletes the note and leaves the sale open.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "foundation/db/dataset.h"
#include "foundation/internet/email.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/imports/tests/faturar_venda_teste.h"
#include "invoicing/nfe/arquivo_envio.h"
#include "invoicing/tests/autoridade_rede_teste.h"
#include "nfe/model/fuso_horario.h"
#include "invoicing/printing/relatorio_danfe.h"
#include "invoicing/tests/simbolos_pdf_teste.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/tests/apoio_servicos.h"
#include "platform/curl_transferencias.h"
#include "platform/rede_qt.h"
#include "testsupport/rede/certificado_teste.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/rede/smtp_falso.h"
#include "testsupport/saida_gravada.h"

namespace {

using autoridade_rede::AjustesRedeEnvio;
using autoridade_rede::ApontarParaAutoridade;
using autoridade_rede::ChaveEDigestNota;
using autoridade_rede::DadosUsuarioTeste;
using autoridade_rede::InstalarEstacaoNFe;
using autoridade_rede::LoteRecebidoEnvio;
using autoridade_rede::ProtocoloEnvio;
using autoridade_rede::ResponderAoLoteEnviado;

// The e-mail form of the fiscal-books module as far as the invoice form
// fills it: model, number, recipient.
class EmailNotaFaturada : public TForm {
public:
  explicit EmailNotaFaturada(QWidget* dono = nullptr) : TForm(dono) {
    setObjectName(QStringLiteral("TformEnvEmailNFE"));
    for (const char* nome : {"eNotFisNum", "eMesAno", "eMail"}) {
      auto* e = new QLineEdit(this);
      e->setObjectName(QLatin1String(nome));
    }
  }
};

class RedeLigadaFaturada : public ServicosRedeQt {
public:
  bool Conectado() override { return true; }
};

// xmllint's verdict on the file against the authority's schema of that
// name, from the package the program ships.
bool EsquemaAceitaFaturada(const QString& arquivo, const QString& esquema, QString& saida) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral("xmllint"),
          {QStringLiteral("--noout"), QStringLiteral("--schema"),
           PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas/") + esquema, arquivo});
  const bool terminou = p.waitForFinished(60000);
  saida = QString::fromUtf8(p.readAll());
  return terminou && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class FaturarEnviarNotaRede : public FaturarVendaTeste {
protected:
  void SetUp() override {
    fusoAnterior_.Assign(PegarTimeZoneConf());
    PegarTimeZoneConf().SetModoDeteccao(TTimeZoneModoDeteccao::tzPCN);
    RegistrarFormulario<EmailNotaFaturada>("TformEnvEmailNFE");
    anteriorT_ = InstalarTransferencias(&curl_);
    anteriorR_ = InstalarServicosRede(&rede_);
    FaturarVendaTeste::SetUp();
    Relogio::DefinirDormir([](int) {});
  }
  void TearDown() override {
    Relogio::DefinirDormir({});
    InstalarServicosRede(anteriorR_);
    InstalarTransferencias(anteriorT_);
    FaturarVendaTeste::TearDown();
    PegarTimeZoneConf().Assign(fusoAnterior_);
  }
  // A customer of Curitiba buying two pairs of socks with their NCM: what
  // the checks before a send ask of a note.
  void SemearVenda() override {
    GravarAjustesNFe(AjustesRedeEnvio);
    Exec("insert into pais (cod, pai) values (1058, 'Brasil')");
    Exec("insert into cidade (cod, cid, uf, codibg, codpai) values (3, 'Curitiba', 'PR', 4106902, 1058)");
    Exec("insert into cliente (cod, raz, fan, ativo, blo, cgc, ins, rua, bai, cep, codcid, fon, email) values "
         "(1, 'Cliente Teste Ltda', 'Cliente', 1, 0, '11.222.333/0001-81', '9044016688', 'Rua XV, 10', 'Centro', "
         "'80010-000', 3, '4133334444', 'compras@cliente.com.br')");
    Exec("insert into ncmnbs (cod, tab, alinac, aliimp) values ('61159500', 0, 10, 20)");
    Exec("insert into mercador (cod, codbar, mer, uni, valven, ncm, codean, codorimer, codtriicm) values "
         "(7, '200', 'Meia', 'PR', 20, '61159500', '', 0, 0)");
    Exec("insert into cfo (cfo, desnotfis, tipmovfis) values ('5102', 'Venda', 0)");
    Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (40, 10, 7, 2, 20, 0)");
    Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, valcom, pordesvis, bai, codcom, "
         "conrec, codtrodev, valdestro, notfisimp, codpedsairec) values "
         "(10, '2026-05-04', 1, 1, 1, 40, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    resposta = "Cidade=\r\nPais=\r\nCliente=Cod=1\r\nPedSai=ValBru=40\tValLiq=40\t\r\nMercador=Cod=7\r\n"
               "ItePedSa=CodMer=7\tQuaVen=2\tValVen=20\t\r\n";
  }
  // "Faturar" with CFOP 5102; on the note form shown, "Enviar NF-e" to the
  // peer answering with the protocol of status cStat, then "Enviar Email
  // NF-e" when there is a mail server.
  void FaturarEEnviar(int cStat, SmtpFalso* smtp) {
    auto f = Abrir(10);
    ASSERT_TRUE(f->Faturar1->isVisible());
    EsperarFaturarVenda(*f);
    dialogos.EsperarModal("", [this, cStat, smtp](QWidget& w) {
      auto* nota = qobject_cast<FormNotaFiscal*>(&w);
      if (!nota) return int(mrOk);
      notaAberta = nota;
      ApontarParaAutoridade(*nota, *pasta, peer_);
      QString digest;
      ChaveEDigestNota(*nota, nota->p->FieldByName("C")->AsString(), chave, digest);
      peer_.Responder(QStringLiteral("enviNFe"), {LoteRecebidoEnvio()});
      peer_.Responder(QStringLiteral("consReciNFe"), {ProtocoloEnvio(chave, digest, cStat)});
      nota->EnviarNFe1->trigger();
      if (smtp) nota->EnviarEmailNFe1->trigger();
      return int(mrOk);
    });
    if (smtp) EsperarEmail(*smtp);
    f->Faturar1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }

  // The person on the e-mail form: the note's XML and its DANFE to the
  // address the form was given, through the store's own account.
  void EsperarEmail(SmtpFalso& smtp) {
    dialogos.EsperarModal("TformEnvEmailNFE", [this, porta = smtp.Porta()](QWidget& w) {
      const QString para = w.findChild<QLineEdit*>("eMail")->text();
      auto* danfe = dynamic_cast<RelatorioDanfe*>(notaAberta->VAZaNFe1->DANFE());
      if (!danfe) {
        ADD_FAILURE() << "sem DANFE";
        return int(mrCancel);
      }
      xml = ArquivoXmlEnvio(QStringLiteral("NFe"), chave);
      pdf = danfe->ArquivoPdf(notaAberta->VAZaNFe1->NotasFiscais().Items(0).NFe());
      EXPECT_TRUE(EnviarAnexoMessagemEmail({xml, pdf}, "Empresa Teste Ltda", "NF-e " + chave, "loja@empresa.com.br",
                                           {para}, "Segue a nota fiscal eletrônica.", porta, "127.0.0.1",
                                           "loja@empresa.com.br", "senha-loja"));
      return int(mrOk);
    });
  }

  TTimeZoneConf fusoAnterior_;
  TransferenciasCurl curl_{CertificadoLocal().certificado};
  RedeLigadaFaturada rede_;
  TransferenciasInternet* anteriorT_ = nullptr;
  ServicosRede* anteriorR_ = nullptr;
  FormNotaFiscal* notaAberta = nullptr;
  QString xml, pdf;
  SefazFalsa peer_{CertificadosTesteDfe().servidor, CertificadosTesteDfe().chaveServidor, CertificadosTesteDfe().ca};
  QString chave;
};

TEST_F(FaturarEnviarNotaRede, VendaFaturadaEnviadaArquivadaImpressaEMandadaPorEmail) {
  SmtpFalso smtp("loja@empresa.com.br", "senha-loja");
  ASSERT_GT(smtp.Porta(), 0);
  FaturarEEnviar(100, &smtp);
  ASSERT_EQ(requisicoes.size(), 1);
  EXPECT_EQ(requisicoes.first(), "10");
  EXPECT_EQ(Texto("select notfisimp from pedsai where cod = 10"), "1");
  EXPECT_EQ(Texto("select sitnfe from notfis"), "3");
  // The archived document: the authority's schema, the signature.
  const QString arquivo = ArquivoXmlEnvio(QStringLiteral("NFe"), chave);
  const QString texto = apoio_servicos::LerArquivoServicos(arquivo);
  EXPECT_TRUE(texto.contains(QStringLiteral("<nfeProc"))) << texto.left(300).toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("<nProt>141260000000001</nProt>")));
  QString saida;
  EXPECT_TRUE(EsquemaAceitaFaturada(arquivo, QStringLiteral("procNFe_v4.00.xsd"), saida)) << saida.toStdString();
  EXPECT_TRUE(apoio_servicos::Xmlsec1AceitaServicos(texto, QStringLiteral("infNFe"), saida)) << saida.toStdString();
  // The mail: the XML and the DANFE, whose barcode is the key.
  ASSERT_EQ(smtp.Recebidas(), 1);
  const QJsonObject m = smtp.Mensagem(1);
  EXPECT_EQ(m["para"].toArray(), QJsonArray({"compras@cliente.com.br"}));
  EXPECT_EQ(m["anexos"].toArray(), QJsonArray({QFileInfo(xml).fileName(), QFileInfo(pdf).fileName()}));
  EXPECT_EQ(QFileInfo(xml).absoluteFilePath(), QFileInfo(arquivo).absoluteFilePath());
  QFile enviado(arquivo);
  ASSERT_TRUE(enviado.open(QIODevice::ReadOnly));
  EXPECT_EQ(smtp.Anexo(1, 1), enviado.readAll());
  QTemporaryDir recebido;
  QFile anexo(recebido.filePath("danfe.pdf"));
  ASSERT_TRUE(anexo.open(QIODevice::WriteOnly));
  anexo.write(smtp.Anexo(1, 2));
  anexo.close();
  EXPECT_EQ(simbolos_pdf::Simbolos(anexo.fileName(), recebido.path()), QStringList{"CODE-128:" + chave});
}

// The counter sale's NFC-e as a workstation installed for it sends it:
// the certificate in the user's store named by serial and password in the
// company's NF-e settings, homologation, the CSC; the peer answers the
// document it receives with the protocol of status cStat.
class FaturarNfceRede : public FaturarEnviarNotaRede {
protected:
  void SemearVenda() override {
    FaturarEnviarNotaRede::SemearVenda();
    InstalarEstacaoNFe(*pasta, peer_);
    // Homologation is the second option of the settings dialog.
    GravarAjustesNFe(QByteArray(AjustesRedeEnvio).replace("Ambiente=2", "Ambiente=1") + "[Certificado]\r\nNumSerie=" +
                     CertificadosTesteDfe().serial.toUtf8() + "\r\nSenha=" + CertificadosDfe::Senha() +
                     "\r\n[NFC-e]\r\nIdeToken=000001\r\nToken=CSCDETESTE0123456789\r\n");
  }
  // "Emitir NFC-e" on the sale, no CPF given; the batch received, then the
  // protocol of status cStat for the document sent; the messages expected
  // after the send.
  void EmitirNfce(int cStat, const QStringList& mensagens = {}) {
    impressao_.Adicionar("Laser");
    impressao_.DefinirPadrao("Laser");
    Relogio::DefinirDormir([this, cStat](int) { ResponderAoLoteEnviado(peer_, cStat); });
    peer_.Responder(QStringLiteral("enviNFe"), {LoteRecebidoEnvio()});
    auto f = Abrir(10);
    ASSERT_TRUE(f->EmitirNFCe1->isVisible());
    dialogos.EsperarValor(QStringLiteral("Informar CPF"), int(mrOk), QString());
    for (const QString& m : mensagens) dialogos.EsperarMensagem(m, 1);
    f->EmitirNFCe1->trigger();
  }
  int Contar(const char* tabela) { return Texto(QStringLiteral("select count(*) from ") + tabela).toInt(); }
  int Impressos() const {
    int n = 0;
    for (const TrabalhoGravado& t : gravadas_.Trabalhos())
      if (t.tipo == TrabalhoGravado::Impressora) ++n;
    return n;
  }
  // The document the peer received.
  QString Enviado() {
    for (const SefazFalsa::Pedido& p : peer_.Pedidos())
      if (p.corpo.contains(QStringLiteral("enviNFe"))) return p.corpo;
    return {};
  }

  DadosUsuarioTeste dadosUsuario_;
  ImpressaoFalsa impressao_;
  SaidasGravadas gravadas_{false};
};

TEST_F(FaturarNfceRede, RecusadaApagaANotaEDeixaAVendaPorFaturar) {
  // The note form tells the authority's answer (the note's number, the
  // status), then the sale tells the NFC-e was not sent.
  EmitirNfce(539, {QStringLiteral("1->539-Resposta"),
                   QStringLiteral("Não foi possível enviar a Nota Fiscal de Consumidor eletrônica.")});
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  ASSERT_EQ(requisicoes.size(), 1);
  EXPECT_EQ(requisicoes.first(), "10");
  // The document signed with the store's certificate reached the authority.
  const QString enviado = Enviado();
  EXPECT_TRUE(enviado.contains(QStringLiteral("<mod>65</mod>"))) << enviado.left(400).toStdString();
  EXPECT_TRUE(enviado.contains(QStringLiteral("<DigestValue>")));
  EXPECT_EQ(Contar("notfis"), 0);
  EXPECT_EQ(Contar("itenotfi"), 0);
  EXPECT_EQ(Contar("notfismov"), 0);
  EXPECT_EQ(Texto("select coalesce(notfisimp, 0) from pedsai where cod = 10"), "0");
  EXPECT_EQ(Impressos(), 0);
}

TEST_F(FaturarNfceRede, AutorizadaMarcaAVendaComoFaturada) {
  EmitirNfce(100);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select mod || '/' || sitnfe from notfis"), "65/3");
  EXPECT_EQ(Texto("select notfisimp from pedsai where cod = 10"), "1");
  // The DANFCE goes to the printer at once: nothing asks first.
  EXPECT_EQ(Impressos(), 1);
  QString chave, digest;
  autoridade_rede::ChaveEDigestDocumento(Enviado(), chave, digest);
  const QString texto = apoio_servicos::LerArquivoServicos(ArquivoXmlEnvio(QStringLiteral("NFCe"), chave));
  EXPECT_TRUE(texto.contains(QStringLiteral("<nProt>141260000000001</nProt>"))) << texto.left(300).toStdString();
}

}  // namespace
