#pragma once
// What the tests sending a note to the local tax-authority peer share: the
// issuer's settings of a Curitiba company, the authority's SOAP answers
// (the batch received, the protocol of a key, the protocol of the document
// just received), the form's component pointed at the peer with the
// throwaway certificate or the workstation installed for it, and the key
// and digest the send will make for a note.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "invoicing/form/cadnotfis.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/fuso_horario.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "platform/certificados_usuario.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"
#include "testsupport/sefaz_falsa/sefaz_falsa.h"

namespace autoridade_rede {

inline const char* const AjustesRedeEnvio =
    "[Emitente]\r\nCNPJ=11.222.333/0001-81\r\nIE=9044016688\r\nIEST=\r\nRazaoSocial=Empresa Teste Ltda\r\n"
    "Fantasia=Teste\r\nFone=4133334444\r\nCEP=80010-000\r\nLogradouro=Rua XV de Novembro\r\nNumero=100\r\n"
    "Complemento=Sala 2\r\nBairro=Centro\r\nCodCidade=4106902\r\nCidade=Curitiba\r\nUF=PR\r\nCRT=3\r\n"
    "[WebService]\r\nUF=PR\r\nAmbiente=2\r\n[Geral]\r\nSerNotFisSer=\r\n";

inline QString SoapRedeEnvio(const QString& mensagem) {
  return QStringLiteral("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                        "<nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/servico\">") +
         mensagem + QStringLiteral("</nfeResultMsg></soap:Body></soap:Envelope>");
}

inline QString LoteRecebidoEnvio() {
  return SoapRedeEnvio(QStringLiteral(
      "<retEnviNFe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2</tpAmb><verAplic>PR-v4"
      "</verAplic><cStat>103</cStat><xMotivo>Lote recebido com sucesso</xMotivo><cUF>41</cUF><dhRecbto>"
      "2026-06-15T10:00:30-03:00</dhRecbto><infRec><nRec>411000123456789</nRec><tMed>1</tMed></infRec></retEnviNFe>"));
}

inline QString ProtocoloEnvio(const QString& chave, const QString& digest, int cStat) {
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

// The endpoint table: every NF-e and NFC-e service of PR in homologation at
// the peer (the authorisation at another address when given).
inline void GravarTabelaServicos(const QString& arquivo, const SefazFalsa& peer, const QString& servidor = {}) {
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

// The test's authority among those the program folder trusts.
inline void ConfiarNaAutoridade(const PastaTeste& pasta) {
  const CertificadosDfe& cert = CertificadosTesteDfe();
  EXPECT_TRUE(cert.valido);
  QDir().mkpath(pasta.Arquivo(QStringLiteral("Nfe")));
  QFile::copy(cert.ca, pasta.Arquivo(QStringLiteral("Nfe/cadeias.pem")));
}

// The form's component pointed at the peer, the test's authority trusted,
// the schema package of the tree.
inline void ApontarParaAutoridade(FormNotaFiscal& f, const PastaTeste& pasta, const SefazFalsa& peer,
                                  const QString& servidor = {}) {
  const CertificadosDfe& cert = CertificadosTesteDfe();
  ConfiarNaAutoridade(pasta);
  const QString tabela = pasta.Arquivo(QStringLiteral("tabela.ini"));
  GravarTabelaServicos(tabela, peer, servidor);
  TConfiguracoesNFe& conf = f.VAZaNFe1->Configuracoes();
  conf.Certificados().SetArquivoPFX(cert.pfx);
  conf.Certificados().SetSenha(CertificadosDfe::Senha());
  conf.Arquivos().SetPathSchemas(PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas"));
  conf.Arquivos().SetIniServicos(tabela);
  conf.WebServices().Ambiente = TnfTipoAmbiente::taHomologacao;
  conf.WebServices().SetTimeOut(10000);
  conf.WebServices().AguardarConsultaRet = 0;
  conf.WebServices().TimeZoneConf().SetModoDeteccao(TTimeZoneModoDeteccao::tzPCN);
}

// The user's data folder of the test: the certificate store lives under it.
class DadosUsuarioTeste {
public:
  DadosUsuarioTeste() : anterior_(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", dados_.path().toUtf8()); }
  ~DadosUsuarioTeste() {
    if (anterior_.isEmpty())
      qunsetenv("XDG_DATA_HOME");
    else
      qputenv("XDG_DATA_HOME", anterior_);
  }
  DadosUsuarioTeste(const DadosUsuarioTeste&) = delete;
  DadosUsuarioTeste& operator=(const DadosUsuarioTeste&) = delete;

private:
  QTemporaryDir dados_;
  QByteArray anterior_;
};

// The workstation as an installation leaves it for a form that configures
// its component from settings alone: the throwaway certificate imported
// into the user's store, the endpoint table and the schema package in the
// program folder, the test's authority trusted.  The settings that name the
// certificate ([Certificado] NumSerie and Senha) are the caller's.
inline void InstalarEstacaoNFe(const PastaTeste& pasta, const SefazFalsa& peer) {
  const CertificadosDfe& cert = CertificadosTesteDfe();
  CertificadoUsuario importado;
  QString erro;
  EXPECT_TRUE(ImportarCertificadoUsuario(cert.pfx, QString::fromUtf8(CertificadosDfe::Senha()), importado, erro))
      << erro.toStdString();
  ConfiarNaAutoridade(pasta);
  GravarTabelaServicos(pasta.Arquivo(QStringLiteral("VAZaNFeServicos.ini")), peer);
  const QString esquemas = pasta.Arquivo(QStringLiteral("Nfe/Schemas"));
  QDir(esquemas).removeRecursively();
  EXPECT_TRUE(QFile::link(PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas"), esquemas));
}

// The key and digest of a signed document's text (a request, an archive file).
inline void ChaveEDigestDocumento(const QString& documento, QString& chave, QString& digest) {
  chave = documento.section(QStringLiteral("Id=\"NFe"), 1).left(44);
  digest = documento.section(QStringLiteral("<DigestValue>"), 1).section(u'<', 0, 0);
}

// The peer's answer to the receipt query: the protocol of status cStat for
// the document of the last batch it received.  Run between the batch and
// the query (the component's wait, through the clock's sleep hook).
inline void ResponderAoLoteEnviado(SefazFalsa& peer, int cStat) {
  const QList<SefazFalsa::Pedido> pedidos = peer.Pedidos();
  for (auto p = pedidos.crbegin(); p != pedidos.crend(); ++p) {
    if (!p->corpo.contains(QStringLiteral("enviNFe"))) continue;
    QString chave, digest;
    ChaveEDigestDocumento(p->corpo, chave, digest);
    peer.Responder(QStringLiteral("consReciNFe"), {ProtocoloEnvio(chave, digest, cStat)});
    return;
  }
}

// The key and digest the authority answers for: the document of the note
// of that internal code made and signed as the send will make it.
inline void ChaveEDigestNota(FormNotaFiscal& f, const QString& interno, QString& chave, QString& digest) {
  ASSERT_TRUE(f.PrepararComponente(interno));
  TNotasFiscais& notas = f.VAZaNFe1->NotasFiscais();
  notas.GerarNFe();
  NotaFiscal& nota = notas.Items(0);
  nota.XMLAssinado();
  chave = nota.NumID();
  digest = nota.NFe().signature.DigestValue;
}

}  // namespace autoridade_rede
