// det, prod and the head of imposto: the item's groups in layout order.
// The product's special groups live in nfe_escritor_produto.cpp, the tax
// groups in nfe_escritor_icms.cpp and nfe_escritor_impostos.cpp.
#include "nfe/model/documentos_nfe.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/nfe_escritor.h"
#include "nfe/model/nfe_escritor_campos.h"
#include "nfe/model/nfe_escritor_grupos.h"
#include "nfe/model/numeros_comercio_exterior.h"
#include "nfe/model/rotinas_texto.h"

namespace {
using TC = TnfTipoCampo;

constexpr int kMaximoItensNFe = 990;
const QString kDescricaoHomologacaoNFCe =
    QStringLiteral("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");

// The GTIN test of the document validator; "SEM GTIN" and an empty code are
// not tested.
void ConferirGTINItem(TGerador& g, const QString& gtin, const QString& ID, const QString& TAG,
                      const QString& descricao) {
  const QString codigo = gtin.trimmed();
  if (codigo.isEmpty() || codigo == u"SEM GTIN") return;
  const QString msg = ValidarDocumento(TipoDocumentoNFe::GTIN, codigo);
  if (!msg.isEmpty()) g.wAlerta(ID, TAG, descricao, msg);
}
}  // namespace

void AlertarMaximoOcorrenciasItem(TGerador& gerador, const QString& ID, const QString& TAG, int maximo) {
  gerador.wAlerta(ID, TAG, QStringLiteral("Numero do item"), nfe_escritor::MensagemMaximoOcorrencias(maximo));
}

void TNFeW::wCampoPercentual(const QString& ID, const QString& TAG, const TValorCampo& valor, int ocorrencias,
                             const QString& Descricao) {
  if (FUsar_tcDe4)
    Gerador.wCampo(TC::tcDe4, ID, TAG, 1, 7, ocorrencias, valor, Descricao);
  else
    Gerador.wCampo(TC::tcDe2, ID, TAG, 1, 5, ocorrencias, valor, Descricao);
}

void TNFeW::GerarGrupoDet() {
  for (int i = 0; i < NFe.Det.Count(); ++i) {
    const TDetCollectionItem& det = NFe.Det.Items(i);
    Gerador.wGrupo(QStringLiteral("det nItem=\"%1\"").arg(det.Prod.nItem), QStringLiteral("H01"));
    GerarGrupoProd(i);
    GerarGrupoImposto(i);
    if (det.pDevol > Decimal()) GerarGrupoImpostoDevol(i);
    Gerador.IDNivel = QStringLiteral("H01");
    Gerador.wCampo(TC::tcStr, QStringLiteral("V01"), QStringLiteral("infAdProd"), 1, 500, 0, det.infAdProd,
                   QStringLiteral("Informações adicionais do Produto"));
    Gerador.wGrupo(QStringLiteral("/det"));
  }
  if (NFe.Det.Count() > kMaximoItensNFe)
    AlertarMaximoOcorrenciasItem(Gerador, QStringLiteral("H02"), QStringLiteral("nItem"), kMaximoItensNFe);
}

void TNFeW::GerarGrupoProd(int i) {
  const TProd& p = NFe.Det.Items(i).Prod;
  const double versao = NFe.infNFe.Versao();
  // Below layout 2.00 the unit prices had four decimals.
  const TC tipoValorUnitario = versao >= 2 ? TC::tcDe10 : TC::tcDe4;
  const bool homologacaoNFCe =
      p.nItem == 1 && NFe.Ide.modelo == 65 && NFe.Ide.tpAmb == TnfTipoAmbiente::taHomologacao;
  const QString descricaoCEST = QStringLiteral("Código Identificador da Substitução Tributária");
  const QString cest = ExtrairDigitos(p.CEST);

  Gerador.wGrupo(QStringLiteral("prod"), QStringLiteral("I01"));
  Gerador.wCampo(TC::tcStr, QStringLiteral("I02"), QStringLiteral("cProd"), 1, 60, 1, p.cProd,
                 QStringLiteral("Código do produto ou serviço"));
  Gerador.wCampo(TC::tcStr, QStringLiteral("I03"), QStringLiteral("cEAN"), 0, 14, 1, p.cEAN,
                 QStringLiteral("Código de Barra do Item"));
  ConferirGTINItem(Gerador, p.cEAN, QStringLiteral("I03"), QStringLiteral("cEAN"),
                   QStringLiteral("Código de Barra do Item"));
  Gerador.wCampo(TC::tcStr, QStringLiteral("I04"), QStringLiteral("xProd"), 1, 120, 1,
                 homologacaoNFCe ? kDescricaoHomologacaoNFCe : p.xProd,
                 QStringLiteral("Descrição do Produto ou Serviço"));
  Gerador.wCampo(TC::tcStr, QStringLiteral("I05"), QStringLiteral("NCM"), 2, 8, versao >= 2 ? 1 : 0, p.NCM,
                 QStringLiteral("Código NCM"));
  GerarGrupoNVE(i);
  if (versao >= 4) {
    if (!cest.isEmpty()) {
      Gerador.wCampo(TC::tcStr, QStringLiteral("I05c"), QStringLiteral("CEST"), 7, 7, 1, cest, descricaoCEST);
      Gerador.wCampo(TC::tcStr, QStringLiteral("I05d"), QStringLiteral("indEscala"), 1, 1, 0,
                     IndEscalaToStr(p.indEscala), QStringLiteral("Indicador de Escala de Produção"));
      Gerador.wCampo(TC::tcStr, QStringLiteral("I05e"), QStringLiteral("CNPJFab"), 14, 14, 0, p.CNPJFab,
                     QStringLiteral("CNPJ do Fabricante da Mercadoria"));
    }
    Gerador.wCampo(TC::tcStr, QStringLiteral("I05f"), QStringLiteral("cBenef"), 8, 10, 0, p.cBenef,
                   QStringLiteral("Código de Benefício Fiscal na UF aplicado ao item"));
  } else {
    Gerador.wCampo(TC::tcStr, QStringLiteral("I05w"), QStringLiteral("CEST"), 7, 7, 0, cest, descricaoCEST);
  }
  Gerador.wCampo(TC::tcStr, QStringLiteral("I06"), QStringLiteral("EXTIPI"), 2, 3, 0, p.EXTIPI,
                 QStringLiteral("EX_TIPI"));
  Gerador.wCampo(TC::tcEsp, QStringLiteral("I08"), QStringLiteral("CFOP"), 4, 4, 1, ExtrairDigitos(p.CFOP()),
                 QStringLiteral("CFOP"));
  Gerador.wCampo(TC::tcStr, QStringLiteral("I09"), QStringLiteral("uCom"), 1, 6, 1, p.uCom,
                 QStringLiteral("Unidade Comercial"));
  Gerador.wCampo(TC::tcDe4, QStringLiteral("I10"), QStringLiteral("qCom"), 0, 15, 1, p.qCom,
                 QStringLiteral("Quantidade Comercial"));
  Gerador.wCampo(tipoValorUnitario, QStringLiteral("I10a"), QStringLiteral("vUnCom"), 0, 21, 1, p.vUnCom,
                 QStringLiteral("Valor Unitário de Comercialização"));
  Gerador.wCampo(TC::tcDe2, QStringLiteral("I11"), QStringLiteral("vProd"), 0, 15, 1, p.vProd,
                 QStringLiteral("Valor Total Bruto dos Produtos ou Serviços"));
  Gerador.wCampo(TC::tcStr, QStringLiteral("I12"), QStringLiteral("cEANTrib"), 0, 14, 1, p.cEANTrib,
                 QStringLiteral("Código de Barra do Item Tributação"));
  ConferirGTINItem(Gerador, p.cEANTrib, QStringLiteral("I12"), QStringLiteral("cEANTrib"),
                   QStringLiteral("Código de Barra do Item Tributação"));
  Gerador.wCampo(TC::tcStr, QStringLiteral("I13"), QStringLiteral("uTrib"), 1, 6, 1, p.uTrib,
                 QStringLiteral("Unidade Tributável"));
  Gerador.wCampo(TC::tcDe4, QStringLiteral("I14"), QStringLiteral("qTrib"), 0, 15, 1, p.qTrib,
                 QStringLiteral("Quantidade Tributável"));
  Gerador.wCampo(tipoValorUnitario, QStringLiteral("I14a"), QStringLiteral("vUnTrib"), 0, 21, 1, p.vUnTrib,
                 QStringLiteral("Valor unitário de Tributação"));
  Gerador.wCampo(TC::tcDe2, QStringLiteral("I15"), QStringLiteral("vFrete"), 0, 15, 0, p.vFrete,
                 QStringLiteral("Valor Total do Frete"));
  Gerador.wCampo(TC::tcDe2, QStringLiteral("I16"), QStringLiteral("vSeg"), 0, 15, 0, p.vSeg,
                 QStringLiteral("Valor Total do Seguro"));
  Gerador.wCampo(TC::tcDe2, QStringLiteral("I17"), QStringLiteral("vDesc"), 0, 15, 0, p.vDesc,
                 QStringLiteral("Valor do desconto"));
  Gerador.wCampo(TC::tcDe2, QStringLiteral("I17a"), QStringLiteral("vOutro"), 0, 15, 0, p.vOutro,
                 QStringLiteral("Outras Despesas Acessórias"));
  if (versao >= 2)
    Gerador.wCampo(TC::tcStr, QStringLiteral("I17b"), QStringLiteral("indTot"), 1, 1, 1, IndicadorTotalToStr(p.IndTot),
                   QStringLiteral("Indicador de soma no total da NFe"));
  GerarGrupoDI(i);
  GerarGrupoDetExport(i);
  Gerador.wCampo(TC::tcStr, QStringLiteral("I30"), QStringLiteral("xPed"), 1, 15, 0, p.xPed, QStringLiteral("Pedido"));
  Gerador.wCampo(TC::tcStr, QStringLiteral("I31"), QStringLiteral("nItemPed"), 6, 6, 0, ExtrairDigitos(p.nItemPed),
                 QStringLiteral("Item do Pedido de Compra da DI – adição"));
  Gerador.wCampo(TC::tcStr, QStringLiteral("I70"), QStringLiteral("nFCI"), 36, 36, 0, p.nFCI,
                 QStringLiteral("Número de Controle da FCI"));
  GerarGrupoRastro(i);
  GerarGrupoVeicProd(i);
  GerarGrupoMed(i);
  GerarGrupoArma(i);
  GerarGrupoComb(i);
  const QString descricaoRECOPI = QStringLiteral("Número do RECOPI");
  Gerador.wCampo(TC::tcStr, QStringLiteral("L109"), QStringLiteral("nRECOPI"), 20, 20, 0, p.nRECOPI, descricaoRECOPI);
  if (!p.nRECOPI.trimmed().isEmpty() && !ValidarRECOPI(p.nRECOPI.trimmed()))
    Gerador.wAlerta(QStringLiteral("L109"), QStringLiteral("nRECOPI"), descricaoRECOPI,
                    QStringLiteral("Conteúdo inválido"));
  Gerador.wGrupo(QStringLiteral("/prod"));
}

void TNFeW::GerarGrupoImposto(int i) {
  const TDetCollectionItem& det = NFe.Det.Items(i);
  const TISSQN& issqn = det.Imposto.ISSQN;
  const double versao = NFe.infNFe.Versao();
  const bool servico = issqn.cSitTrib != TnfISSQNcSitTrib::ISSQNcSitTribVazio ||
                       (versao > 3 && !issqn.cListServ.trimmed().isEmpty());

  Gerador.wGrupo(QStringLiteral("imposto"), QStringLiteral("M01"));
  Gerador.wCampo(TC::tcDe2, QStringLiteral("M02"), QStringLiteral("vTotTrib"), 1, 15, 0, det.Imposto.vTotTrib,
                 QStringLiteral("Valor Aproximado Total de Tributos"));
  if (servico) {
    if (versao >= 3) GerarGrupoIPI(i);
    GerarGrupoISSQN(i);
  } else {
    GerarGrupoICMS(i);
    GerarGrupoIPI(i);
    GerarGrupoII(i);
  }
  GerarGrupoPIS(i);
  GerarGrupoPISST(i);
  GerarGrupoCOFINS(i);
  GerarGrupoCOFINSST(i);
  if (det.Imposto.ICMSUFDest.pICMSInterPart > Decimal()) GerarGrupoICMSUFDest(i);
  Gerador.wGrupo(QStringLiteral("/imposto"));
}
