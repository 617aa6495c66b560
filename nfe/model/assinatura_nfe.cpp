#include "nfe/model/assinatura_nfe.h"

namespace {
const QString kC14NAssinaturaNFe = QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
const QString kDSigAssinaturaNFe = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");

QString ElementoVazioAssinaturaNFe(const QString& nome, const QString& algoritmo) {
  return nome + QStringLiteral(" Algorithm=\"") + algoritmo + QStringLiteral("\"/");
}

void CampoAssinaturaNFe(TGerador& gerador, const QString& id, const QString& tag, const QString& valor,
                        const QString& descricao) {
  gerador.wCampo(TnfTipoCampo::tcStr, id, tag, 0, 999, 1, valor, descricao, false);
}
}  // namespace

bool TSignature::GerarXML() {
  // The answer judges this block only: alerts of an earlier run are dropped.
  Gerador.ArquivoFormatoXML.clear();
  Gerador.ListaDeAlertas.clear();
  Gerador.Opcoes.TagVaziaNoFormatoResumido = false;
  // Self-closing tags open no level: these entries bring the indentation
  // back where the elements that follow them belong.
  Gerador.FIgnorarTagIdentacao = QStringLiteral("|Reference URI=|SignatureMethod Algorithm=|Transform Algorithm=\"")
                                 + kC14NAssinaturaNFe.left(kC14NAssinaturaNFe.indexOf(u'-'))
                                 + QStringLiteral("|/Transforms|/Reference|");
  Gerador.wGrupo(QStringLiteral("Signature xmlns=\"") + kDSigAssinaturaNFe + u'"', QStringLiteral("XS01"));
  Gerador.wGrupo(QStringLiteral("SignedInfo"), QStringLiteral("XS02"));
  Gerador.wGrupo(ElementoVazioAssinaturaNFe(QStringLiteral("CanonicalizationMethod"), kC14NAssinaturaNFe),
                 QStringLiteral("XS03"));
  Gerador.wGrupo(ElementoVazioAssinaturaNFe(QStringLiteral("SignatureMethod"), kDSigAssinaturaNFe + QStringLiteral("rsa-sha1")),
                 QStringLiteral("XS05"));
  Gerador.wGrupo(QStringLiteral("Reference URI=\"") + URI + u'"', QStringLiteral("XS07"));
  Gerador.wGrupo(QStringLiteral("Transforms"), QStringLiteral("XS10"));
  Gerador.wGrupo(ElementoVazioAssinaturaNFe(QStringLiteral("Transform"), kDSigAssinaturaNFe + QStringLiteral("enveloped-signature")),
                 QStringLiteral("SX12"));
  Gerador.wGrupo(ElementoVazioAssinaturaNFe(QStringLiteral("Transform"), kC14NAssinaturaNFe), QStringLiteral("SX12"));
  Gerador.wGrupo(QStringLiteral("/Transforms"));
  Gerador.wGrupo(ElementoVazioAssinaturaNFe(QStringLiteral("DigestMethod"), kDSigAssinaturaNFe + QStringLiteral("sha1")),
                 QStringLiteral("XS15"));
  CampoAssinaturaNFe(Gerador, QStringLiteral("XS17"), QStringLiteral("DigestValue"), DigestValue,
                     QStringLiteral("Digest Value"));
  Gerador.wGrupo(QStringLiteral("/Reference"));
  Gerador.wGrupo(QStringLiteral("/SignedInfo"));
  CampoAssinaturaNFe(Gerador, QStringLiteral("XS18"), QStringLiteral("SignatureValue"), SignatureValue,
                     QStringLiteral("Signature Value"));
  Gerador.wGrupo(QStringLiteral("KeyInfo"), QStringLiteral("XS19"));
  Gerador.wGrupo(QStringLiteral("X509Data"), QStringLiteral("XS20"));
  CampoAssinaturaNFe(Gerador, QStringLiteral("XS21"), QStringLiteral("X509Certificate"), X509Certificate,
                     QStringLiteral("X509 Certificate"));
  Gerador.wGrupo(QStringLiteral("/X509Data"));
  Gerador.wGrupo(QStringLiteral("/KeyInfo"));
  Gerador.wGrupo(QStringLiteral("/Signature"));
  return Gerador.ListaDeAlertas.isEmpty();
}
