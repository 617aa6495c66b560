#pragma once
// What the service-note component tests share: a filled RPS, the component
// bound to the throwaway certificate and to a city whose homologation
// address is the test's, xmlsec1's verdict on a signature, and a message
// with its signatures taken out (their values change with the key that
// each run makes).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "nfe/nfse/componente_nfse.h"
#include "platform/dfe/dfe_ssl.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"
#include "testsupport/sefaz_falsa/xmlsec1_teste.h"

namespace apoio_nfse {

inline TNFSe NotaExemplo(const QString& numero = QStringLiteral("15")) {
  TNFSe d;
  d.IdentificacaoRps.Numero = numero;
  d.IdentificacaoRps.Serie = QStringLiteral("004");
  d.DataEmissao = QDateTime(QDate(2026, 12, 14), QTime(10, 30));
  d.OptanteSimplesNacional = TnfseSimNao::snSim;
  d.Prestador.Cnpj = QStringLiteral("11444777000161");
  d.Prestador.InscricaoMunicipal = QStringLiteral("12345");
  d.Tomador.IdentificacaoTomador.CpfCnpj = QStringLiteral("11222333000181");
  d.Tomador.RazaoSocial = QStringLiteral("Cliente & Filhos Ltda");
  d.Tomador.Endereco = {QStringLiteral("Av. Brasil"), QStringLiteral(" 1500"), {}, QStringLiteral("Centro"),
                        QStringLiteral("4115200"), QStringLiteral("PR"), QStringLiteral("87111000"), 1058, {}};
  d.Servico.ItemListaServico = QStringLiteral("0107");
  d.Servico.Discriminacao = QStringLiteral("CONSULTORIA, SUPORTE");
  d.Servico.CodigoMunicipio = QStringLiteral("4115200");
  d.Servico.MunicipioIncidencia = QStringLiteral("4115200");
  d.Servico.Valores.ValorServicos = Decimal(300);
  d.Servico.Valores.BaseCalculo = Decimal(300);
  d.Servico.Valores.Aliquota = Decimal(2);
  d.Servico.Valores.ValorIss = Decimal(6);
  return d;
}

inline void PrepararComponente(TVAZaNFSe& comp, const PastaTeste& pasta, const QString& url = {}) {
  const CertificadosDfe& cert = CertificadosTesteDfe();
  QDir().mkpath(pasta.Arquivo(QStringLiteral("Nfe")));
  QFile::copy(cert.ca, pasta.Arquivo(QStringLiteral("Nfe/cadeias.pem")));
  comp.SSL().SetArquivoPFX(cert.pfx);
  comp.SSL().SetSenha(CertificadosDfe::Senha());
  comp.SSL().SetTimeOut(10000);
  TConfiguracoesNFSe& c = comp.Configuracoes();
  c.Geral.PathIniCidades = pasta.Arquivo(QStringLiteral("NFSe/ArqIni"));
  c.Geral.PathIniProvedor = c.Geral.PathIniCidades;
  comp.SetCodigoMunicipio(4115200);
  c.Geral.cidade.URLHomologacao = url;
  c.Geral.Emitente.CNPJ = QStringLiteral("11444777000161");
  c.Geral.Emitente.InscMun = QStringLiteral("12345");
  c.Arquivos.Salvar = true;
  c.Arquivos.PathNFSe = pasta.Arquivo(QStringLiteral("Db/Xml/NFSe"));
  c.Arquivos.PathCan = c.Arquivos.PathNFSe;
  c.WebServices.Ambiente = TnfTipoAmbiente::taHomologacao;
  c.WebServices.IntervaloTentativas = 0;
}

// xmlsec1 (an independent verifier) on the signature that xpath selects,
// with the Id attribute of elemento registered.
inline bool Xmlsec1Aceita(const QString& xml, const QString& elemento, const QString& xpath, QString& saida) {
  return Xmlsec1Verifica(xml, QStringLiteral("http://www.abrasf.org.br/nfse.xsd:") + elemento,
                         {QStringLiteral("--node-xpath"), xpath}, saida);
}

inline QString SemAssinaturas(const QString& xml) {
  return QString(xml).remove(QRegularExpression(QStringLiteral("<Signature xmlns=.*?</Signature>"),
                                                QRegularExpression::DotMatchesEverythingOption));
}

inline QString LerDado(const QString& nome) {
  QFile f(PastaTeste::Fontes() + QStringLiteral("/nfe/nfse/tests/dados/") + nome);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QStringLiteral("(sem arquivo)");
}

}  // namespace apoio_nfse
