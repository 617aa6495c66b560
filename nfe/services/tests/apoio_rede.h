#pragma once
// The NF-e component of the tests against the local tax-authority peer:
// the peer's authority among the trusted chains, an endpoint table with one
// entry pointing at the peer, homologation, and the client certificate.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/tests/apoio_componente.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"
#include "testsupport/sefaz_falsa/sefaz_falsa.h"

namespace apoio_rede {

// secao: the endpoint table's section; chave: the service key with its
// version; caminho: the peer's path.
inline void PrepararComponenteRede(TVAZaNFe& comp, const PastaTeste& pasta, const CertificadosDfe& cert,
                                   const SefazFalsa& peer, const QString& secao, const QString& chave,
                                   const QString& caminho) {
  ASSERT_TRUE(cert.valido);
  ASSERT_TRUE(QDir().mkpath(pasta.Arquivo(QStringLiteral("Nfe"))));
  ASSERT_TRUE(QFile::copy(cert.ca, pasta.Arquivo(QStringLiteral("Nfe/cadeias.pem"))));
  ASSERT_GT(peer.Porta(), 0);
  TConfiguracoesNFe& c = comp.Configuracoes();
  c.Arquivos().SetIniServicos(apoio_componente::GravarTabela(
      pasta, (u'[' + secao + QStringLiteral("]\r\n") + chave + u'=' + peer.Url(caminho) + QStringLiteral("\r\n")).toUtf8()));
  c.Arquivos().SetPathSchemas(PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas"));
  c.Arquivos().SetPathSalvar(pasta.Arquivo(QStringLiteral("Docs")));
  c.WebServices().Ambiente = TnfTipoAmbiente::taHomologacao;
  c.WebServices().SetTimeOut(10000);
  c.Certificados().SetArquivoPFX(cert.pfx);
  c.Certificados().SetSenha(CertificadosDfe::Senha());
}

}  // namespace apoio_rede
