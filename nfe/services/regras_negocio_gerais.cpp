// The rules every model obeys: version, access key, dates, emission type,
// issuer, recipient's CNPJ, pick-up and delivery places and the carrier.
#include "nfe/model/chave_acesso.h"
#include "nfe/model/configuracoes.h"
#include "nfe/model/documentos_nfe.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/model/validacoes_campos.h"
#include "nfe/services/regras_negocio.h"
#include "nfe/services/regras_negocio_apoio.h"

namespace regras_negocio {
namespace {
using TE = TnfTipoEmissao;
constexpr int kMunicipioExteriorGerais = 9999999;

bool ContingenciaSCANouSVC(TE t) { return t == TE::teSCAN || t == TE::teSVCAN || t == TE::teSVCRS; }
bool ContingenciaSVC(TE t) { return t == TE::teSVCAN || t == TE::teSVCRS; }
TE FormaEmissaoConfigurada(const Verificacao& v) { return v.conf.Geral().FormaEmissao; }

// The pick-up and delivery places share their three rules.  A place
// abroad has the city 9999999, which belongs to no state: only the first
// rule judges it.
bool LocalNoExterior(const TLocalNFe& l) { return l.UF == QLatin1String("EX"); }
bool LocalExteriorSemCodigo(const TLocalNFe& l) { return LocalNoExterior(l) && l.cMun != kMunicipioExteriorGerais; }
bool LocalComMunicipioInvalido(const TLocalNFe& l) {
  return !LocalNoExterior(l) && !l.xMun.isEmpty() && !VerificarCodigoMunicipio(l.cMun);
}
bool LocalForaDaUF(const TLocalNFe& l) {
  return !LocalNoExterior(l) && !l.UF.isEmpty() && l.cMun > 0 && DoisPrimeirosDigitos(l.cMun) != CodigoUF(l.UF);
}

const TTransporta& Transportador(const Verificacao& v) { return v.nfe.Transp.Transporta; }

constexpr Regra kRegrasGerais[] = {
    {[](const Verificacao& v) { return v.Versao() < 3.1; }, "701-Rejeição: Versão inválida"},
    {[](const Verificacao& v) { return !ValidarConcatChave(v.nfe); },
     "502-Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes"},
    {[](const Verificacao& v) {
       return DoisPrimeirosDigitos(v.nfe.Emit.EnderEmit.cMun) != v.conf.WebServices().UFCodigo();
     },
     "226-Rejeição: Código da UF do Emitente diverge da UF autorizadora"},
    {[](const Verificacao& v) { return Milissegundos(v.nfe.Ide.dEmi) > v.R; },
     "703-Rejeição: Data-Hora de Emissão posterior ao horário de recebimento"},
    {[](const Verificacao& v) { return v.R - Milissegundos(v.nfe.Ide.dEmi) > 30 * kMilissegundosDia; },
     "228-Rejeição: Data de Emissão muito atrasada"},
    {[](const Verificacao& v) { return !VerificarChaveAcesso(v.nfe.infNFe.ID); },
     "253-Rejeição: Digito Verificador da chave de acesso composta inválida"},
    {[](const Verificacao& v) { return !VerificarCodigoMunicipio(v.nfe.Ide.cMunFG); },
     "270-Rejeição: Código Município do Fato Gerador: dígito inválido"},
    {[](const Verificacao& v) {
       return DoisPrimeirosDigitos(v.nfe.Ide.cMunFG) != CodigoUF(v.nfe.Emit.EnderEmit.UF);
     },
     "271-Rejeição: Código Município do Fato Gerador: difere da UF do emitente"},
    {[](const Verificacao& v) {
       return ContingenciaSCANouSVC(v.nfe.Ide.tpEmis) && FormaEmissaoConfigurada(v) == TE::teNormal;
     },
     "570-Rejeição: Tipo de Emissão 3, 6 ou 7 só é válido nas contingências SCAN/SVC"},
    {[](const Verificacao& v) { return v.nfe.Ide.tpEmis != TE::teSCAN && FormaEmissaoConfigurada(v) == TE::teSCAN; },
     "571-Rejeição: Tipo de Emissão informado diferente de 3 para contingência SCAN"},
    {[](const Verificacao& v) { return ContingenciaSVC(FormaEmissaoConfigurada(v)) && !ContingenciaSVC(v.nfe.Ide.tpEmis); },
     "713-Rejeição: Tipo de Emissão diferente de 6 ou 7 para contingência da SVC acessada"},
    {[](const Verificacao& v) { return v.conf.WebServices().Ambiente != v.nfe.Ide.tpAmb; },
     "252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente da NF-e difere do "
     "ambiente do Web Service)"},
    {[](const Verificacao& v) {
       const TnfProcessoEmissao p = v.nfe.Ide.procEmi;
       return (p == TnfProcessoEmissao::peAvulsaFisco || p == TnfProcessoEmissao::peAvulsaContribuinte) &&
              v.nfe.Ide.tpEmis != TE::teNormal;
     },
     "370-Rejeição: Nota Fiscal Avulsa com tipo de emissão inválido"},
    {[](const Verificacao& v) {
       const TIde& ide = v.nfe.Ide;
       return ide.tpEmis == TE::teNormal && (!ide.xJust.isEmpty() || Milissegundos(ide.dhCont) != 0);
     },
     "556-Justificativa de entrada em contingência não deve ser informada para tipo de emissão normal"},
    {[](const Verificacao& v) {
       const TE t = v.nfe.Ide.tpEmis;
       return (t == TE::teContingencia || t == TE::teFSDA || t == TE::teOffLine) && v.nfe.Ide.xJust.isEmpty();
     },
     "557-A Justificativa de entrada em contingência deve ser informada"},
    {[](const Verificacao& v) { return Milissegundos(v.nfe.Ide.dhCont) > v.R; },
     "558-Rejeição: Data de entrada em contingência posterior a data de recebimento"},
    {[](const Verificacao& v) {
       const std::int64_t entrada = Milissegundos(v.nfe.Ide.dhCont);
       return entrada > 0 && v.R - entrada > 30 * kMilissegundosDia;
     },
     "569-Rejeição: Data de entrada em contingência muito atrasada"},
    {[](const Verificacao& v) { return !VerificarCNPJCPF(v.nfe.Emit.CNPJCPF); },
     "207-Rejeição: CNPJ do emitente inválido"},
    {[](const Verificacao& v) { return !VerificarCodigoMunicipio(v.nfe.Emit.EnderEmit.cMun); },
     "272-Rejeição: Código Município do Emitente: dígito inválido"},
    {[](const Verificacao& v) {
       return DoisPrimeirosDigitos(v.nfe.Emit.EnderEmit.cMun) != CodigoUF(v.nfe.Emit.EnderEmit.UF);
     },
     "273-Rejeição: Código Município do Emitente: difere da UF do emitente"},
    {[](const Verificacao& v) { return v.nfe.Emit.IE.isEmpty(); }, "229-Rejeição: IE do emitente não informada"},
    {[](const Verificacao& v) { return !VerificarIE(v.nfe.Emit.IE, v.nfe.Emit.EnderEmit.UF); },
     "209-Rejeição: IE do emitente inválida "},
    {[](const Verificacao& v) {
       const QString& d = v.nfe.Dest.CNPJCPF;
       return ExtrairDigitos(d).size() > 13 && !VerificarCNPJ(d);
     },
     "208-Rejeição: CNPJ do destinatário inválido"},
    {[](const Verificacao& v) { return LocalExteriorSemCodigo(v.nfe.Retirada); },
     "513-Rejeição: Código Município do Local de Retirada deve ser 9999999 para UF retirada = \"EX\""},
    {[](const Verificacao& v) { return LocalComMunicipioInvalido(v.nfe.Retirada); },
     "276-Rejeição: Código Município do Local de Retirada: dígito inválido"},
    {[](const Verificacao& v) { return LocalForaDaUF(v.nfe.Retirada); },
     "277-Rejeição: Código Município do Local de Retirada: difere da UF do Local de Retirada"},
    {[](const Verificacao& v) { return LocalExteriorSemCodigo(v.nfe.Entrega); },
     "515-Rejeição: Código Município do Local de Entrega deve ser 9999999 para UF entrega = \"EX\""},
    {[](const Verificacao& v) { return LocalComMunicipioInvalido(v.nfe.Entrega); },
     "278-Rejeição: Código Município do Local de Entrega: dígito inválido"},
    {[](const Verificacao& v) { return LocalForaDaUF(v.nfe.Entrega); },
     "279-Rejeição: Código Município do Local de Entrega: difere da UF do Local de Entrega"},
    {[](const Verificacao& v) {
       const QString& d = Transportador(v).CNPJCPF;
       return !Vazio(d) && ExtrairDigitos(d).size() > 13 && !VerificarCNPJ(d);
     },
     "542-Rejeição: CNPJ do Transportador inválido"},
    {[](const Verificacao& v) {
       const QString& d = Transportador(v).CNPJCPF;
       return !Vazio(d) && ExtrairDigitos(d).size() < 12 && !VerificarCPF(d);
     },
     "543-Rejeição: CPF do Transportador inválido"},
    {[](const Verificacao& v) { return !Vazio(Transportador(v).IE) && Vazio(Transportador(v).UF); },
     "559-Rejeição: UF do Transportador não informada"},
    {[](const Verificacao& v) {
       const TTransporta& t = Transportador(v);
       return !Vazio(t.IE) && !VerificarIE(t.IE, t.UF);
     },
     "544-Rejeição: IE do Transportador inválida"},
};
}  // namespace

void RegrasGerais(Verificacao& v) { AplicarRegras(v, kRegrasGerais); }

}  // namespace regras_negocio
