// The rules of the NF-e (model 55): dates of leaving, printing form,
// referenced documents of complementary and return documents, the
// recipient and the destination of the operation; from layout 4.00 the
// presence and vehicle rules, then the billing rules.
#include "nfe/model/documentos_nfe.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/services/regras_negocio_apoio.h"

namespace regras_negocio {
namespace {
using FN = TnfFinalidadeNFe;
using DO = TnfDestinoOperacao;
constexpr int kMunicipioExteriorNFe = 9999999;

bool Complementar(const Verificacao& v) { return v.nfe.Ide.finNFe == FN::fnComplementar; }
bool ComplementarComUmaReferencia(const Verificacao& v) { return Complementar(v) && v.nfe.Ide.NFref.Count() == 1; }
const TNFrefCollectionItem& PrimeiraReferencia(const Verificacao& v) { return v.nfe.Ide.NFref.Items(0); }
bool OutroDocumento(const Verificacao& v, const QString& documento) {
  return !Vazio(documento) && !MesmoDocumento(documento, v.nfe.Emit.CNPJCPF);
}
std::int64_t SaidaEntrada(const Verificacao& v) { return Milissegundos(v.nfe.Ide.dSaiEnt); }
bool VeiculoInformado(const TveicTransp& t) { return !Vazio(t.placa) || !Vazio(t.UF) || !Vazio(t.RNTC); }

constexpr Regra kRegrasNFe[] = {
    {[](const Verificacao& v) { return SaidaEntrada(v) - v.R > 30 * kMilissegundosDia; },
     "504-Rejeição: Data de Entrada/Saída posterior ao permitido"},
    {[](const Verificacao& v) { return SaidaEntrada(v) != 0 && v.R - SaidaEntrada(v) > 30 * kMilissegundosDia; },
     "505-Rejeição: Data de Entrada/Saída anterior ao permitido"},
    {[](const Verificacao& v) { return SaidaEntrada(v) != 0 && SaidaEntrada(v) < Milissegundos(v.nfe.Ide.dEmi); },
     "506-Rejeição: Data de Saída menor que a Data de Emissão"},
    {[](const Verificacao& v) {
       const TnfTipoImpressao t = v.nfe.Ide.tpImp;
       return t == TnfTipoImpressao::tiNFCe || t == TnfTipoImpressao::tiMsgEletronica;
     },
     "710-Rejeição: NF-e com formato de DANFE inválido"},
    {[](const Verificacao& v) { return v.nfe.Ide.tpEmis == TnfTipoEmissao::teOffLine; },
     "711-Rejeição: NF-e com contingência off-line"},
    {[](const Verificacao& v) { return Complementar(v) && v.nfe.Ide.NFref.Count() == 0; },
     "254-Rejeição: NF-e complementar não possui NF referenciada"},
    {[](const Verificacao& v) { return Complementar(v) && v.nfe.Ide.NFref.Count() > 1; },
     "255-Rejeição: NF-e complementar possui mais de uma NF referenciada"},
    {[](const Verificacao& v) {
       if (!ComplementarComUmaReferencia(v)) return false;
       const TNFrefCollectionItem& r = PrimeiraReferencia(v);
       return OutroDocumento(v, r.RefNF.CNPJ) || OutroDocumento(v, r.RefNFP.CNPJCPF);
     },
     "269-Rejeição: CNPJ Emitente da NF Complementar difere do CNPJ da NF Referenciada"},
    {[](const Verificacao& v) {
       if (!ComplementarComUmaReferencia(v)) return false;
       const TNFrefCollectionItem& r = PrimeiraReferencia(v);
       const int uf = CodigoUF(v.nfe.Emit.EnderEmit.UF);
       return (r.RefNF.nNF > 0 && r.RefNF.cUF != uf) || (r.RefNFP.nNF > 0 && r.RefNFP.cUF != uf);
     },
     "678-Rejeição: NF referenciada com UF diferente da NF-e complementar"},
    {[](const Verificacao& v) { return v.nfe.Ide.finNFe == FN::fnDevolucao && v.nfe.Ide.NFref.Count() == 0; },
     "321-Rejeição: NF-e devolução não possui NF referenciada"},
    {[](const Verificacao& v) { return v.nfe.Ide.indPres == TnfPresencaComprador::pcEntregaDomicilio; },
     "794-Rejeição: NF-e com indicativo de NFC-e com entrega a domicílio"},
    {[](const Verificacao& v) {
       const QString& d = v.nfe.Dest.CNPJCPF;
       const qsizetype digitos = ExtrairDigitos(d).size();
       return digitos > 0 && digitos < 12 && !VerificarCPF(d);
     },
     "237-Rejeição: CPF do destinatário inválido"},
    {[](const Verificacao& v) { return v.nfe.Ide.idDest == DO::doInterestadual && Vazio(v.nfe.Dest.CNPJCPF); },
     "721-Rejeição: Operação interestadual deve informar CNPJ ou CPF"},
    {[](const Verificacao& v) {
       return v.nfe.Ide.idDest == DO::doInterna && !Vazio(v.nfe.Dest.idEstrangeiro) &&
              v.nfe.Ide.indFinal != TnfConsumidorFinal::cfConsumidorFinal;
     },
     "723-Rejeição: Operação interna com idEstrangeiro informado deve ser para consumidor final"},
    {[](const Verificacao& v) { return Vazio(v.nfe.Dest.xNome); }, "724-Rejeição: NF-e sem o nome do destinatário"},
    {[](const Verificacao& v) { return Vazio(v.nfe.Dest.EnderDest.xLgr); },
     "726-Rejeição: NF-e sem a informação de endereço do destinatário"},
    {[](const Verificacao& v) {
       return v.nfe.Dest.EnderDest.UF == QLatin1String("EX") && v.nfe.Dest.EnderDest.cMun != kMunicipioExteriorNFe;
     },
     "509-Rejeição: Informado código de município diferente de \"9999999\" para operação com o exterior"},
    {[](const Verificacao& v) {
       return v.nfe.Ide.idDest == DO::doExterior && v.nfe.Dest.EnderDest.UF != QLatin1String("EX");
     },
     "727-Rejeição: Operação com Exterior e UF diferente de EX"},
    {[](const Verificacao& v) {
       return v.nfe.Ide.idDest == DO::doInterestadual && v.nfe.Dest.EnderDest.UF == QLatin1String("EX");
     },
     "771-Rejeição: Operação Interestadual e UF de destino com EX"},
    {[](const Verificacao& v) {
       return v.nfe.Ide.idDest == DO::doInterna && v.nfe.Dest.EnderDest.UF != v.nfe.Emit.EnderEmit.UF &&
              v.nfe.Ide.indPres != TnfPresencaComprador::pcPresencial;
     },
     "773-Rejeição: Operação Interna e UF de destino difere da UF do emitente - não presencial"},
    {[](const Verificacao& v) {
       return v.nfe.Ide.idDest == DO::doExterior && v.nfe.Dest.indIEDest != TnfindIEDest::inNaoContribuinte;
     },
     "790-Rejeição: Operação com Exterior para destinatário Contribuinte de ICMS"},
    {[](const Verificacao& v) { return v.Versao4() && v.nfe.pag.Count() == 0; },
     "769-Rejeição: NF-e deve possuir o grupo de Formas de Pagamento"},
    {[](const Verificacao& v) { return !v.Versao4() && v.nfe.pag.Count() > 0; },
     "768-Rejeição: NF-e não deve possuir o grupo de Formas de Pagamento"},
};

constexpr Regra kRegrasNFe400[] = {
    {[](const Verificacao& v) {
       return v.nfe.Ide.indPres == TnfPresencaComprador::pcPresencialForaEstabelecimento &&
              v.nfe.Ide.NFref.Count() == 0;
     },
     "864-Rejeição: NF-e com indicativo de Operação presencial, fora do estabelecimento e não informada NF "
     "referenciada"},
    {[](const Verificacao& v) {
       return v.nfe.Ide.idDest == DO::doInterestadual &&
              (VeiculoInformado(v.nfe.Transp.veicTransp) || v.nfe.Transp.Reboque.Count() > 0);
     },
     "868-Rejeição: Grupos Veiculo Transporte e Reboque não devem ser informados"},
};
}  // namespace

void RegrasNFe(Verificacao& v) {
  AplicarRegras(v, kRegrasNFe);
  if (!v.Versao4()) return;
  AplicarRegras(v, kRegrasNFe400);
  const FN fin = v.nfe.Ide.finNFe;
  if (fin == FN::fnNormal || fin == FN::fnComplementar) RegrasCobranca(v);
}

}  // namespace regras_negocio
