// The rules of each item: NCM, the groups a consumer's document may not
// carry, the ICMS of the item, ISSQN, and from layout 4.00 the GTIN, scale,
// batches, medicines and liquefied gas.
#include <algorithm>

#include "nfe/model/documentos_nfe.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/model/validacoes_campos.h"
#include "nfe/services/regras_negocio_apoio.h"

namespace regras_negocio {
namespace {
using Item = TDetCollectionItem;
using CST = TnfCSTIcms;

// The operations a consumer's document may carry; a CFOP is one of them
// when its digits are one of them whole.
constexpr const char* kCFOPsConsumidor[] = {"5101", "5102", "5103", "5104", "5115", "5405", "5656", "5667", "5933"};

bool CFOPDeConsumidor(const QString& cfop) {
  const QString digitos = ExtrairDigitos(cfop);
  return std::any_of(std::begin(kCFOPsConsumidor), std::end(kCFOPsConsumidor),
                     [&digitos](const char* c) { return digitos == QLatin1String(c); });
}

bool AlgumPositivo(std::initializer_list<Decimal> valores) {
  return std::any_of(valores.begin(), valores.end(), [](Decimal d) { return d > Decimal(); });
}

bool GLP(const Item& d) { return d.Prod.comb.cProdANP == kCodigoGLP; }

// The ICMS of the item against its base and rate: pICMS × vBC / 100 exact
// (both have four decimals), rounded to nine places; 0.01 of tolerance.
bool ICMSDifereDaAliquota(const TICMS& icms) {
  const __int128 produto = static_cast<__int128>(icms.pICMS.Bruto()) * icms.vBC.Bruto();  // 1e-8, times 100
  const __int128 calculado = (produto + (produto < 0 ? -5 : 5)) / 10;                     // 1e-9
  const __int128 informado = static_cast<__int128>(icms.vICMS.Bruto()) * 100000;
  const __int128 diferenca = informado > calculado ? informado - calculado : calculado - informado;
  return diferenca > 10000000;  // 0.01
}

// A GTIN given as a number: not empty and not "SEM GTIN".
bool GTINInformado(const QString& gtin) {
  const QString t = gtin.trimmed();
  return !t.isEmpty() && t != QLatin1String("SEM GTIN");
}

constexpr RegraItem kRegrasItemConsumidor[] = {
    {[](const Verificacao&, const Item& d) { return !CFOPDeConsumidor(d.Prod.CFOP()); },
     "725-Rejeição: NFC-e com CFOP inválido [nItem: "},
    {[](const Verificacao&, const Item& d) { return d.Prod.IndTot == TnfIndicadorTotal::itNaoSomaTotalNFe; },
     "774-Rejeição: NFC-e com indicador de item não participante do total [nItem: "},
    {[](const Verificacao&, const Item& d) { return !d.Prod.veicProd.chassi.isEmpty(); },
     "736-Rejeição: NFC-e com grupo de Veículos novos [nItem: "},
    {[](const Verificacao&, const Item& d) { return d.Prod.med.Count() > 0; },
     "737-Rejeição: NFC-e com grupo de Medicamentos [nItem: "},
    {[](const Verificacao&, const Item& d) { return d.Prod.arma.Count() > 0; },
     "738-Rejeição: NFC-e com grupo de Armamentos [nItem: "},
    {[](const Verificacao&, const Item& d) { return !d.Prod.nRECOPI.isEmpty(); },
     "348-Rejeição: NFC-e com grupo RECOPI [nItem: "},
    {[](const Verificacao&, const Item& d) { return d.Imposto.ICMS.CST == CST::cst50; },
     "766-Rejeição: NFC-e com CST 50-Suspensão [nItem: "},
    {[](const Verificacao&, const Item& d) { return d.Imposto.ICMS.CST == CST::cst51; },
     "740-Rejeição: NFC-e com CST 51-Diferimento [nItem: "},
    {[](const Verificacao&, const Item& d) {
       return d.Imposto.ICMS.CST == CST::cstPart10 || d.Imposto.ICMS.CST == CST::cstPart90;
     },
     "741-Rejeição: NFC-e com Partilha de ICMS entre UF [nItem: "},
    {[](const Verificacao&, const Item& d) {
       const TIPI& i = d.Imposto.IPI;
       const Decimal zero;
       return !i.cEnq.isEmpty() || i.vBC != zero || i.qUnid != zero || i.vUnid != zero || i.pIPI != zero ||
              i.vIPI != zero;
     },
     "742-Rejeição: NFC-e com grupo do IPI [nItem: "},
    {[](const Verificacao&, const Item& d) {
       const TII& i = d.Imposto.II;
       return AlgumPositivo({i.vBc, i.vDespAdu, i.vII, i.vIOF}) || d.Prod.CFOP().startsWith(u'3');
     },
     "743-Rejeição: NFC-e com grupo do II [nItem: "},
    {[](const Verificacao&, const Item& d) {
       const TPISST& i = d.Imposto.PISST;
       return AlgumPositivo({i.vBc, i.pPis, i.qBCProd, i.vAliqProd, i.vPIS});
     },
     "746-Rejeição: NFC-e com grupo do PIS-ST [nItem: "},
    {[](const Verificacao&, const Item& d) {
       const TCOFINSST& i = d.Imposto.COFINSST;
       return AlgumPositivo({i.vBC, i.pCOFINS, i.qBCProd, i.vAliqProd, i.vCOFINS});
     },
     "749-Rejeição: NFC-e com grupo da COFINS-ST [nItem: "},
};

constexpr RegraItem kRegrasItemImpostos[] = {
    {[](const Verificacao& v, const Item& d) {
       const CST c = d.Imposto.ICMS.CST;
       return (c == CST::cst00 || c == CST::cst10 || c == CST::cst20 || c == CST::cst70) &&
              v.nfe.Ide.finNFe == TnfFinalidadeNFe::fnNormal && ICMSDifereDaAliquota(d.Imposto.ICMS);
     },
     "528-Rejeição: Valor do ICMS difere do produto BC e Alíquota [nItem: "},
    {[](const Verificacao& v, const Item& d) {
       return d.Imposto.ICMS.motDesICMS == TnfMotivoDesoneracaoICMS::mdiSuframa && v.nfe.Dest.ISUF.isEmpty();
     },
     "625-Rejeição: Inscrição SUFRAMA deve ser informada na venda com isenção para ZFM [nItem: "},
    {[](const Verificacao& v, const Item& d) {
       const TISSQN& i = d.Imposto.ISSQN;
       return v.nfe.Emit.IM.isEmpty() &&
              (AlgumPositivo({i.vBC, i.vAliq, i.vISSQN}) || i.cMunFG > 0 || !i.cListServ.isEmpty());
     },
     "530-Rejeição: Operação com tributação de ISSQN sem informar a Inscrição Municipal [nItem: "},
    {[](const Verificacao&, const Item& d) {
       const int municipio = d.Imposto.ISSQN.cMunFG;
       return municipio > 0 && !VerificarCodigoMunicipio(municipio);
     },
     "287-Rejeição: Código Município do FG - ISSQN: dígito inválido [nItem: "},
};

constexpr RegraItem kRegrasItemGTIN[] = {
    {[](const Verificacao&, const Item& d) {
       return GTINInformado(d.Prod.cEAN) && !VerificarGTIN(d.Prod.cEAN.trimmed());
     },
     "611-Rejeição: GTIN (cEAN) inválido [nItem: "},
    {[](const Verificacao&, const Item& d) {
       return GTINInformado(d.Prod.cEAN) && !VerificarPrefixoGTIN(d.Prod.cEAN.trimmed());
     },
     "882-Rejeição: GTIN (cEAN) com prefixo inválido [nItem: "},
    {[](const Verificacao&, const Item& d) { return GTINInformado(d.Prod.cEAN) && !GTINInformado(d.Prod.cEANTrib); },
     "885-Rejeição: GTIN informado, mas não informado o GTIN da unidade tributável [nItem: "},
    {[](const Verificacao&, const Item& d) {
       return GTINInformado(d.Prod.cEANTrib) && !VerificarGTIN(d.Prod.cEANTrib.trimmed());
     },
     "612-Rejeição: GTIN da unidade tributável (cEANTrib) inválido [nItem: "},
    {[](const Verificacao&, const Item& d) {
       return GTINInformado(d.Prod.cEANTrib) && !VerificarPrefixoGTIN(d.Prod.cEANTrib.trimmed());
     },
     "884-Rejeição: GTIN da unidade tributável (cEANTrib) com prefixo inválido [nItem: "},
    {[](const Verificacao&, const Item& d) { return GTINInformado(d.Prod.cEANTrib) && !GTINInformado(d.Prod.cEAN); },
     "886-Rejeição: GTIN da unidade tributável informado, mas não informado o GTIN [nItem: "},
    {[](const Verificacao&, const Item& d) { return Vazio(d.Prod.cEAN); },
     "889-Rejeição: Obrigatória a informação do GTIN para o produto [nItem: "},
    {[](const Verificacao&, const Item& d) {
       return d.Prod.indEscala == TnfIndEscala::ieNaoRelevante && d.Prod.CNPJFab.isEmpty();
     },
     "879-Rejeição: Informado item Produzido em Escala NÃO Relevante e não informado CNPJ do Fabricante [nItem: "},
    {[](const Verificacao&, const Item& d) { return !d.Prod.CNPJFab.isEmpty() && !VerificarCNPJ(d.Prod.CNPJFab); },
     "489-Rejeição: CNPJFab informado inválido (DV ou zeros) [nItem: "},
    {[](const Verificacao&, const Item& d) { return GLP(d) && d.Prod.uTrib.toUpper() != QLatin1String("KG"); },
     "854-Rejeição: Unidade Tributável (tag:uTrib) incompatível com produto informado [nItem: "},
};

constexpr RegraItem kRegrasItemGas[] = {
    {[](const Verificacao&, const Item& d) {
       const TComb& c = d.Prod.comb;
       return !GLP(d) && AlgumPositivo({c.pGLP, c.pGNn, c.pGNi});
     },
     "461-Rejeição: Informado campos de percentual de GLP e/ou GLGNn e/ou GLGNi para produto diferente de GLP "
     "[nItem: "},
    {[](const Verificacao&, const Item& d) {
       const TComb& c = d.Prod.comb;
       return GLP(d) && c.pGLP + c.pGNn + c.pGNi != Decimal(100);
     },
     "855-Rejeição: Somatório percentuais de GLP derivado do petróleo, GLGNn e GLGNi diferente de 100 [nItem: "},
};

void RegrasLotesMedicamentos(Verificacao& v, const Item& d) {
  const std::int64_t emissao = Milissegundos(v.nfe.Ide.dEmi);
  for (const TRastroCollectionItem& lote : d.Prod.rastro) {
    const std::int64_t fabricacao = Milissegundos(lote.dFab);
    if (fabricacao > emissao) v.AdicionarItem("877-Rejeição: Data de fabricação maior que a data de processamento [nItem: ", d);
    if (fabricacao > Milissegundos(lote.dVal))
      v.AdicionarItem("870-Rejeição: Data de validade incompatível com data de fabricação [nItem: ", d);
  }
  for (const TmedCollectionItem& m : d.Prod.med)
    if (!m.cProdANVISA.isEmpty() && d.Prod.rastro.Count() == 0)
      v.AdicionarItem(
          "873-Rejeição: Operação com medicamentos e não informado os campos de rastreabilidade [nItem: ", d);
}

void RegrasItemLayout400(Verificacao& v, const Item& d) {
  AplicarRegrasItem(v, d, kRegrasItemGTIN);
  const QString& ufConsumo = d.Prod.comb.UFcons;
  if (!ufConsumo.isEmpty() && ufConsumo != v.nfe.Emit.EnderEmit.UF) v.ufConsumoDiferente = true;
  RegrasLotesMedicamentos(v, d);
  AplicarRegrasItem(v, d, kRegrasItemGas);
}

void RegrasDoItem(Verificacao& v, const Item& d) {
  const QString ncm = d.Prod.NCM.trimmed();
  if (ncm != QLatin1String("00") && ncm.size() < 8)
    v.AdicionarItem("777-Rejeição: Obrigatória a informação do NCM completo [nItem: ", d);
  if (v.nfe.Ide.modelo == 65) AplicarRegrasItem(v, d, kRegrasItemConsumidor);
  else if (v.nfe.Ide.modelo == 55 && v.Versao4() && GLP(d) && !(d.Prod.comb.vPart > Decimal()))
    v.AdicionarItem("856-Rejeição: Campo valor de partida não preenchido para produto GLP [nItem: ", d);
  AplicarRegrasItem(v, d, kRegrasItemImpostos);
  if (v.Versao4()) RegrasItemLayout400(v, d);
}
}  // namespace

void RegrasItens(Verificacao& v) {
  for (const Item& d : v.nfe.Det) RegrasDoItem(v, d);
}

}  // namespace regras_negocio
