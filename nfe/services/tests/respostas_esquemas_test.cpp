#include <gtest/gtest.h>

#include "nfe/services/tests/apoio_mensagens.h"

namespace {
using namespace apoio_mensagens;

// The answers the readers are tested on are real answers: each hand-written
// fixture is valid against the return schema of the layout's package.
TEST(RespostasEsquemas, FixturesValidas) {
  const struct {
    const char* arquivo;
    const char* esquema;
  } casos[] = {
      {"ret_envi_nfe.xml", "retEnviNFe_v4.00.xsd"},
      {"ret_cons_reci_104.xml", "retConsReciNFe_v4.00.xsd"},
      {"ret_cons_reci_105.xml", "retConsReciNFe_v4.00.xsd"},
      {"ret_cons_sit_100.xml", "retConsSitNFe_v4.00.xsd"},
      {"ret_cons_sit_101.xml", "retConsSitNFe_v4.00.xsd"},
      {"ret_cons_sit_151.xml", "retConsSitNFe_v4.00.xsd"},
      {"ret_cons_sit_217.xml", "retConsSitNFe_v4.00.xsd"},
      {"ret_inut_nfe.xml", "retInutNFe_v4.00.xsd"},
      {"proc_inut_nfe.xml", "procInutNFe_v4.00.xsd"},
      {"ret_cons_stat_107.xml", "retConsStatServ_v4.00.xsd"},
      {"ret_cons_stat_sem_retorno.xml", "retConsStatServ_v4.00.xsd"},
      {"ret_cons_cad_tres.xml", "retConsCad_v2.00.xsd"},
      {"ret_cons_cad_rejeicao.xml", "retConsCad_v2.00.xsd"},
      {"ret_env_evento_cpf_dest.xml", "retEnvEvento_v1.00.xsd"},
      // The pending keys exist only in the EPEC answer's layout.
      {"ret_env_evento_epec.xml", "retEnvEPEC_v1.00.xsd"},
      {"proc_evento_cce.xml", "procEventoNFe_v1.00.xsd"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.arquivo);
    EXPECT_EQ(ConferirEsquema(LerDado(QString::fromUtf8(c.arquivo)), QString::fromUtf8(c.esquema)), QString());
  }
}

}  // namespace
