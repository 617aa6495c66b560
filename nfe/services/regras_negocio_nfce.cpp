// The rules of the consumer's document (model 65): a sale inside the state,
// in person or delivered home, without carrier, billing or purchase data.
#include "nfe/services/regras_negocio_apoio.h"

namespace regras_negocio {
namespace {
using TEc = TnfTipoEmissao;
using PC = TnfPresencaComprador;

// The states that do not accept the off-line contingency, and those that do
// not accept home delivery ("XX": none yet).
bool UFSemContingenciaOffLine(const QString& uf) { return uf == QLatin1String("SP"); }
bool UFSemEntregaDomicilio(const QString& uf) { return uf == QLatin1String("XX"); }

bool EntregaDomicilio(const Verificacao& v) { return v.nfe.Ide.indPres == PC::pcEntregaDomicilio; }

bool TransportadorInformado(const TTransporta& t) {
  return !Vazio(t.CNPJCPF) || !Vazio(t.xNome) || !Vazio(t.IE) || !Vazio(t.xEnder) || !Vazio(t.xMun) ||
         !Vazio(t.UF);
}

bool RetencaoTransporteInformada(const TretTransp& r) {
  return r.vServ > Decimal() || r.vBCRet > Decimal() || r.pICMSRet > Decimal() || r.vICMSRet > Decimal() ||
         !Vazio(r.CFOP) || r.cMunFG > 0;
}

bool CobrancaInformada(const TCobr& c) {
  return !Vazio(c.Fat.nFat) || c.Fat.vOrig > Decimal() || c.Fat.vDesc > Decimal() || c.Fat.vLiq > Decimal() ||
         c.Dup.Count() > 0;
}

constexpr Regra kRegrasNFCe[] = {
    {[](const Verificacao& v) {
       const TEc t = v.nfe.Ide.tpEmis;
       const bool online = t == TEc::teNormal || t == TEc::teSCAN || t == TEc::teSVCAN || t == TEc::teSVCRS;
       return online && Milissegundos(v.nfe.Ide.dEmi) < v.R - 600 * 1000;
     },
     "704-Rejeição: NFC-e com Data-Hora de emissão atrasada"},
    {[](const Verificacao& v) { return Milissegundos(v.nfe.Ide.dSaiEnt) != 0; },
     "705-Rejeição: NFC-e com data de entrada/saída"},
    {[](const Verificacao& v) { return v.nfe.Ide.tpNF == TnfTipoNFe::tnEntrada; },
     "706-Rejeição: NFC-e para operação de entrada"},
    {[](const Verificacao& v) { return v.nfe.Ide.idDest != TnfDestinoOperacao::doInterna; },
     "707-NFC-e para operação interestadual ou com o exterior"},
    {[](const Verificacao& v) {
       const TnfTipoImpressao t = v.nfe.Ide.tpImp;
       return t != TnfTipoImpressao::tiNFCe && t != TnfTipoImpressao::tiMsgEletronica;
     },
     "709-Rejeição: NFC-e com formato de DANFE inválido"},
    {[](const Verificacao& v) {
       return v.nfe.Ide.tpEmis == TEc::teOffLine && UFSemContingenciaOffLine(v.nfe.Emit.EnderEmit.UF);
     },
     "712-Rejeição: NF-e com contingência off-line"},
    {[](const Verificacao& v) { return v.nfe.Ide.tpEmis == TEc::teSCAN; },
     "782-Rejeição: NFC-e não é autorizada pelo SCAN"},
    {[](const Verificacao& v) { return v.nfe.Ide.tpEmis == TEc::teSVCAN || v.nfe.Ide.tpEmis == TEc::teSVCRS; },
     "783-Rejeição: NFC-e não é autorizada pela SVC"},
    {[](const Verificacao& v) { return v.nfe.Ide.finNFe != TnfFinalidadeNFe::fnNormal; },
     "715-Rejeição: Rejeição: NFC-e com finalidade inválida"},
    {[](const Verificacao& v) { return v.nfe.Ide.indFinal == TnfConsumidorFinal::cfNao; },
     "716-Rejeição: NFC-e em operação não destinada a consumidor final"},
    {[](const Verificacao& v) { return v.nfe.Ide.indPres != PC::pcPresencial && !EntregaDomicilio(v); },
     "717-Rejeição: NFC-e em operação não presencial"},
    {[](const Verificacao& v) { return EntregaDomicilio(v) && UFSemEntregaDomicilio(v.nfe.Emit.EnderEmit.UF); },
     "785-Rejeição: NFC-e com entrega a domicílio não permitida pela UF"},
    {[](const Verificacao& v) { return v.nfe.Ide.NFref.Count() > 0; },
     "708-Rejeição: NFC-e não pode referenciar documento fiscal"},
    {[](const Verificacao& v) { return !Vazio(v.nfe.Emit.IEST); },
     "718-Rejeição: NFC-e não deve informar IE de Substituto Tributário"},
    {[](const Verificacao& v) {
       return EntregaDomicilio(v) && Vazio(v.nfe.Entrega.xLgr) && Vazio(v.nfe.Dest.EnderDest.xLgr);
     },
     "787-Rejeição: NFC-e de entrega a domicílio sem a identificação do destinatário"},
    {[](const Verificacao& v) { return v.nfe.Dest.indIEDest != TnfindIEDest::inNaoContribuinte; },
     "789-Rejeição: NFC-e para destinatário contribuinte de ICMS"},
    {[](const Verificacao& v) { return !Vazio(v.nfe.Dest.IE); }, "729-Rejeição: NFC-e com informação da IE do destinatário"},
    {[](const Verificacao& v) { return !Vazio(v.nfe.Dest.ISUF); }, "730-Rejeição: NFC-e com Inscrição Suframa"},
    {[](const Verificacao& v) { return v.nfe.Transp.modFrete != TnfModalidadeFrete::mfSemFrete && !EntregaDomicilio(v); },
     "753-Rejeição: NFC-e com Frete"},
    {[](const Verificacao& v) { return !EntregaDomicilio(v) && TransportadorInformado(v.nfe.Transp.Transporta); },
     "754-Rejeição: NFC-e com dados do Transportador"},
    {[](const Verificacao& v) {
       const TTransporta& t = v.nfe.Transp.Transporta;
       return EntregaDomicilio(v) && (Vazio(t.CNPJCPF) || Vazio(t.xNome));
     },
     "786-Rejeição: NFC-e de entrega a domicílio sem dados do Transportador"},
    {[](const Verificacao& v) { return RetencaoTransporteInformada(v.nfe.Transp.retTransp); },
     "755-Rejeição: NFC-e com dados de Retenção do ICMS no Transporte"},
    {[](const Verificacao& v) {
       const TveicTransp& veiculo = v.nfe.Transp.veicTransp;
       return !Vazio(veiculo.placa) || !Vazio(veiculo.UF) || !Vazio(veiculo.RNTC);
     },
     "756-Rejeição: NFC-e com dados do veículo de Transporte"},
    {[](const Verificacao& v) { return v.nfe.Transp.Reboque.Count() > 0; },
     "757-Rejeição: NFC-e com dados de Reboque do veículo de Transporte"},
    {[](const Verificacao& v) { return !Vazio(v.nfe.Transp.vagao); }, "758-Rejeição: NFC-e com dados do Vagão de Transporte"},
    {[](const Verificacao& v) { return !Vazio(v.nfe.Transp.balsa); }, "759-Rejeição: NFC-e com dados da Balsa de Transporte"},
    {[](const Verificacao& v) { return CobrancaInformada(v.nfe.Cobr); },
     "760-Rejeição: NFC-e com dados de cobrança (Fatura, Duplicata)"},
    {[](const Verificacao& v) { return v.nfe.pag.Count() == 0; },
     "769-Rejeição: NFC-e deve possuir o grupo de Formas de Pagamento"},
    {[](const Verificacao& v) {
       const TCompra& c = v.nfe.compra;
       return !(c.xNEmp.trimmed() + c.xPed.trimmed() + c.xCont.trimmed()).isEmpty();
     },
     "762-Rejeição: NFC-e com dados de compras (Empenho, Pedido, Contrato)"},
    {[](const Verificacao& v) {
       const TCana& c = v.nfe.cana;
       return !Vazio(c.safra) || !Vazio(c.ref) || c.fordia.Count() > 0 || c.deduc.Count() > 0;
     },
     "763-Rejeição: NFC-e com dados de aquisição de Cana"},
};
}  // namespace

void RegrasNFCe(Verificacao& v) { AplicarRegras(v, kRegrasNFCe); }

}  // namespace regras_negocio
