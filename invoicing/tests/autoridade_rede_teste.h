#pragma once
// The note form's side of sending to the local tax-authority peer: its
// component pointed at the peer with the throwaway certificate, and the key
// and digest the send will make for a note.  The rest (settings, answers,
// the workstation installed as a user's) is shared by every test that
// reaches the peer.
#include <gtest/gtest.h>

#include <QString>

#include "invoicing/form/cadnotfis.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/fuso_horario.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/sefaz_falsa/autoridade_rede.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"
#include "testsupport/sefaz_falsa/sefaz_falsa.h"

namespace autoridade_rede {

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
