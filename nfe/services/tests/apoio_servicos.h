#pragma once
// What the service tests share: an authority scripted in-process through
// the component's OnTransmit (answers in order, the last repeating, every
// request kept), the answer's SOAP frame, the message carried by a
// request, and a sleep that only records.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "foundation/relogio.h"
#include "nfe/model/rotinas_xml.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/tests/apoio_componente.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"
#include "testsupport/sefaz_falsa/xmlsec1_teste.h"

namespace apoio_servicos {

struct Postagem {
  QString envelope, url, acao;
};

class AutoridadeRoteirizada {
public:
  explicit AutoridadeRoteirizada(TVAZaNFe& comp) {
    comp.OnTransmit = [this](const QString& dados, const QString& url, const QString& acao, const QString&,
                             QString& resposta, int&, int&) {
      postagens.push_back({dados, url, acao});
      if (respostas.isEmpty()) return;
      const int i = std::min<int>(static_cast<int>(postagens.size()) - 1, static_cast<int>(respostas.size()) - 1);
      resposta = respostas[i];
    };
  }
  QStringList respostas;
  std::vector<Postagem> postagens;
};

// The component of a service test: the test's endpoint table, the schema
// package, the saving folder "Docs", homologation in SP, the states' own
// time offsets, and the throwaway certificate.
inline void PrepararComponenteServicos(TVAZaNFe& comp, const PastaTeste& pasta, const char* tabela) {
  TConfiguracoesNFe& c = comp.Configuracoes();
  c.Arquivos().SetIniServicos(apoio_componente::GravarTabela(pasta, tabela));
  c.Certificados().SetArquivoPFX(CertificadosTesteDfe().pfx);
  c.Certificados().SetSenha(CertificadosDfe::Senha());
  c.Arquivos().SetPathSchemas(PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas"));
  c.Arquivos().SetPathSalvar(pasta.Arquivo(QStringLiteral("Docs")));
  c.WebServices().Ambiente = TnfTipoAmbiente::taHomologacao;
  c.WebServices().SetUF(QStringLiteral("SP"));
  c.WebServices().TimeZoneConf().SetModoDeteccao(TTimeZoneModoDeteccao::tzPCN);
}

// A service test over the network: the program folder trusting the test
// authority (its chain in Nfe/cadeias.pem), the component set up on the
// endpoint table, a ten-second time-out; false when the folder could not
// be laid.
inline bool PrepararServicosEmRede(TVAZaNFe& comp, const PastaTeste& pasta, const char* tabela) {
  const CertificadosDfe& cert = CertificadosTesteDfe();
  if (!cert.valido || !QDir().mkpath(pasta.Arquivo(QStringLiteral("Nfe"))) ||
      !QFile::copy(cert.ca, pasta.Arquivo(QStringLiteral("Nfe/cadeias.pem"))))
    return false;
  PrepararComponenteServicos(comp, pasta, tabela);
  comp.Configuracoes().WebServices().SetTimeOut(10000);
  return true;
}

inline QString LerArquivoServicos(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(sem arquivo)");
}

// xmlsec1's verdict on the signature over the element of that name
// (its Id attribute), against the throwaway authority; its output in saida.
inline bool Xmlsec1AceitaServicos(const QString& xml, const QString& elemento, QString& saida) {
  return Xmlsec1Verifica(xml, QStringLiteral("http://www.portalfiscal.inf.br/nfe:") + elemento, {}, saida);
}

// The authority's answer: the message inside the result element.
inline QString EnvelopeResposta(const QString& resultado, const QString& mensagem) {
  return QStringLiteral("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><") +
         resultado + QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/servico\">") + mensagem +
         QStringLiteral("</") + resultado + QStringLiteral("></soap:Body></soap:Envelope>");
}

// The message a request carries in its body element.
inline QString MensagemDoEnvelope(const QString& envelope, const QString& corpo = QStringLiteral("nfeDadosMsg")) {
  return ConteudoElemento(envelope, corpo);
}

// Every wait recorded instead of slept; the real sleep back at the end.
class SonoGravado {
public:
  SonoGravado() {
    Relogio::DefinirDormir([this](int ms) { pausas.push_back(ms); });
  }
  ~SonoGravado() { Relogio::DefinirDormir({}); }
  std::vector<int> pausas;
};

}  // namespace apoio_servicos
