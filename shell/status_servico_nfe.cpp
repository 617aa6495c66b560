#include "shell/status_servico_nfe.h"

#include "business/chave_acesso.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/enumerados.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/webservices_nfe.h"

namespace {
// A component of its own per query, configured from what the caller gives:
// schema folder, certificate serial, emission form and environment codes,
// state abbreviation.
class StatusServicoComponenteNFe : public ServicoStatusNFe {
public:
  StatusServicoNFe Consultar(const QString& pastaSchemas, const QString& numeroSerie, const QString& formaEmissao,
                             const QString& uf, const QString& ambiente) override {
    TVAZaNFe componente;
    TConfiguracoesNFe& conf = componente.Configuracoes();
    bool ok = false;
    conf.Arquivos().SetPathSchemas(pastaSchemas);
    conf.Certificados().SetNumeroSerie(numeroSerie);
    conf.Geral().FormaEmissao = StrToTipoEmissao(ok, formaEmissao);
    conf.WebServices().SetUF(uf);
    conf.WebServices().Ambiente = StrToTipoAmbiente(ok, ambiente);
    TNFeStatusServico& status = componente.WebServices().StatusServico();
    status.Executar();
    return {status.cStat, status.xMotivo};
  }
};
}  // namespace

void InstalarStatusServicoNFe() {
  static StatusServicoComponenteNFe servico;
  InstalarServicoStatusNFe(&servico);
}
