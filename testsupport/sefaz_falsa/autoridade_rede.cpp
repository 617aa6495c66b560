#include "testsupport/sefaz_falsa/autoridade_rede.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/certificados_usuario.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"
#include "testsupport/sefaz_falsa/sefaz_falsa.h"

namespace autoridade_rede {

const char* const AjustesRedeEnvio =
    "[Emitente]\r\nCNPJ=11.222.333/0001-81\r\nIE=9044016688\r\nIEST=\r\nRazaoSocial=Empresa Teste Ltda\r\n"
    "Fantasia=Teste\r\nFone=4133334444\r\nCEP=80010-000\r\nLogradouro=Rua XV de Novembro\r\nNumero=100\r\n"
    "Complemento=Sala 2\r\nBairro=Centro\r\nCodCidade=4106902\r\nCidade=Curitiba\r\nUF=PR\r\nCRT=3\r\n"
    "[WebService]\r\nUF=PR\r\nAmbiente=2\r\n[Geral]\r\nSerNotFisSer=\r\n";

QString SoapRedeEnvio(const QString& mensagem) {
  return QStringLiteral("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                        "<nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/servico\">") +
         mensagem + QStringLiteral("</nfeResultMsg></soap:Body></soap:Envelope>");
}

QString LoteRecebidoEnvio() {
  return SoapRedeEnvio(QStringLiteral(
      "<retEnviNFe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2</tpAmb><verAplic>PR-v4"
      "</verAplic><cStat>103</cStat><xMotivo>Lote recebido com sucesso</xMotivo><cUF>41</cUF><dhRecbto>"
      "2026-06-15T10:00:30-03:00</dhRecbto><infRec><nRec>411000123456789</nRec><tMed>1</tMed></infRec></retEnviNFe>"));
}

QString ProtocoloEnvio(const QString& chave, const QString& digest, int cStat) {
  return SoapRedeEnvio(
      QStringLiteral("<retConsReciNFe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2</tpAmb>"
                     "<verAplic>PR-v4</verAplic><nRec>411000123456789</nRec><cStat>104</cStat><xMotivo>Lote "
                     "processado</xMotivo><cUF>41</cUF><dhRecbto>2026-06-15T10:00:35-03:00</dhRecbto><protNFe "
                     "versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>PR-v4</verAplic><chNFe>%1</chNFe><dhRecbto>"
                     "2026-06-15T10:00:31-03:00</dhRecbto><nProt>141260000000001</nProt><digVal>%2</digVal><cStat>%3"
                     "</cStat><xMotivo>Resposta</xMotivo></infProt></protNFe></retConsReciNFe>")
          .arg(chave, digest)
          .arg(cStat));
}

void GravarTabelaServicos(const QString& arquivo, const SefazFalsa& peer, const QString& servidor) {
  QFile t(arquivo);
  EXPECT_TRUE(t.open(QIODevice::WriteOnly));
  const QString autorizacao = servidor.isEmpty() ? peer.Url(QStringLiteral("/ws/NFeAutorizacao4")) : servidor;
  const QString servicos =
      QStringLiteral("NfeAutorizacao_4.00=") + autorizacao + QStringLiteral("\r\nNfeRetAutorizacao_4.00=") +
      peer.Url(QStringLiteral("/ws/NFeRetAutorizacao4")) + QStringLiteral("\r\nNfeConsultaProtocolo_4.00=") +
      peer.Url(QStringLiteral("/ws/NFeConsultaProtocolo4")) + QStringLiteral("\r\nRecepcaoEvento_4.00=") +
      peer.Url(QStringLiteral("/ws/NFeRecepcaoEvento4")) + QStringLiteral("\r\nNfeInutilizacao_4.00=") +
      peer.Url(QStringLiteral("/ws/NFeInutilizacao4")) + QStringLiteral("\r\n");
  // The NFC-e's QR code and query addresses are only written into the document.
  t.write((QStringLiteral("[NFe_PR_H]\r\n") + servicos + QStringLiteral("[NFCe_PR_H]\r\n") + servicos +
           QStringLiteral("URL-QRCode=http://www.fazenda.pr.gov.br/nfce/qrcode\r\n"
                          "URL-ConsultaNFCe=http://www.fazenda.pr.gov.br/nfce/consulta\r\n"))
              .toUtf8());
}

void ConfiarNaAutoridade(const QString& pastaPrograma) {
  const CertificadosDfe& cert = CertificadosTesteDfe();
  EXPECT_TRUE(cert.valido);
  QDir().mkpath(pastaPrograma + QStringLiteral("/Nfe"));
  const QString cadeias = pastaPrograma + QStringLiteral("/Nfe/cadeias.pem");
  QFile::remove(cadeias);
  EXPECT_TRUE(QFile::copy(cert.ca, cadeias));
}

void ConfiarNaAutoridade(const PastaTeste& pasta) { ConfiarNaAutoridade(pasta.Caminho()); }

DadosUsuarioTeste::DadosUsuarioTeste() : anterior_(qgetenv("XDG_DATA_HOME")) {
  qputenv("XDG_DATA_HOME", dados_.path().toUtf8());
}

DadosUsuarioTeste::~DadosUsuarioTeste() {
  if (anterior_.isEmpty())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", anterior_);
}

void InstalarEstacaoNFe(const QString& pastaPrograma, const SefazFalsa& peer) {
  const CertificadosDfe& cert = CertificadosTesteDfe();
  CertificadoUsuario importado;
  QString erro;
  EXPECT_TRUE(ImportarCertificadoUsuario(cert.pfx, QString::fromUtf8(CertificadosDfe::Senha()), importado, erro))
      << erro.toStdString();
  ConfiarNaAutoridade(pastaPrograma);
  GravarTabelaServicos(pastaPrograma + QStringLiteral("/VAZaNFeServicos.ini"), peer);
  const QString esquemas = pastaPrograma + QStringLiteral("/Nfe/Schemas");
  QDir(esquemas).removeRecursively();
  EXPECT_TRUE(QFile::link(PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas"), esquemas));
}

void InstalarEstacaoNFe(const PastaTeste& pasta, const SefazFalsa& peer) { InstalarEstacaoNFe(pasta.Caminho(), peer); }

void ChaveEDigestDocumento(const QString& documento, QString& chave, QString& digest) {
  chave = documento.section(QStringLiteral("Id=\"NFe"), 1).left(44);
  digest = documento.section(QStringLiteral("<DigestValue>"), 1).section(u'<', 0, 0);
}

void ResponderAoLoteEnviado(SefazFalsa& peer, int cStat) {
  const QList<SefazFalsa::Pedido> pedidos = peer.Pedidos();
  for (auto p = pedidos.crbegin(); p != pedidos.crend(); ++p) {
    if (!p->corpo.contains(QStringLiteral("enviNFe"))) continue;
    QString chave, digest;
    ChaveEDigestDocumento(p->corpo, chave, digest);
    peer.Responder(QStringLiteral("consReciNFe"), {ProtocoloEnvio(chave, digest, cStat)});
    return;
  }
}

}  // namespace autoridade_rede
