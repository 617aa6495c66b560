#include "nfe/services/servicos_nfe_apoio.h"

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/webservice_nfe.h"

EnderecoServicoNFe EnderecoNaAutoridadeNFe(TVAZaNFe& componente, TLayOut layout, const QString& autoridade) {
  const TConfiguracoesNFe& c = componente.Configuracoes();
  EnderecoServicoNFe e;
  double versao = VersaoDFParaNumero(c.Geral().VersaoDF);
  componente.TVAZaDFe::LerServicoDeParams(componente.GetNomeModeloDFe(), autoridade, c.WebServices().Ambiente,
                                          LayOutParaServico(layout), versao, e.URL, e.Servico, e.SoapAction);
  e.VersaoServico = NumeroParaTexto(versao, QStringLiteral("0.00"));
  return e;
}
