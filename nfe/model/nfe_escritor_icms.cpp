// The ICMS group of an item: one inner group chosen by the issuer's regime
// and the item's CST (normal regimes) or CSOSN (Simples Nacional).  The
// writer raises nothing and adds no alert of its own: the element writer
// judges each field.
#include <stdexcept>

#include "nfe/model/nfe_documento.h"
#include "nfe/model/nfe_escritor.h"

namespace {
using TC = TnfTipoCampo;
using Cst = TnfCSTIcms;
using Csosn = TnfCSOSNIcms;

enum class TipoCampoICMS { Valor, Percentual };

// The usual code, kind and description of each amount of the ICMS groups.
struct CampoCatalogoICMS {
  const char* tag;
  const char* id;
  TipoCampoICMS tipo;
  Decimal TICMS::*membro;
  const char* descricao;
};

constexpr TipoCampoICMS kValorICMS = TipoCampoICMS::Valor;
constexpr TipoCampoICMS kPercICMS = TipoCampoICMS::Percentual;
const CampoCatalogoICMS kCatalogoICMS[] = {
    {"pRedBC", "N14", kPercICMS, &TICMS::pRedBC, "Percentual da Redução de BC"},
    {"vBC", "N15", kValorICMS, &TICMS::vBC, "Valor da BC do ICMS"},
    {"pICMS", "N16", kPercICMS, &TICMS::pICMS, "Alíquota do imposto"},
    {"vICMSOp", "N16a", kValorICMS, &TICMS::vICMSOp, "Valor do ICMS"},
    {"pDif", "N16b", kPercICMS, &TICMS::pDif, "Alíquota do imposto"},
    {"vICMSDif", "N16c", kValorICMS, &TICMS::vICMSDif, "Valor do ICMS"},
    {"vICMS", "N17", kValorICMS, &TICMS::vICMS, "Valor do ICMS"},
    {"vBCFCP", "N17a", kValorICMS, &TICMS::vBCFCP, "Valor da Base de Cálculo do FCP"},
    {"pFCP", "N17b", kPercICMS, &TICMS::pFCP, "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {"vFCP", "N17c", kValorICMS, &TICMS::vFCP, "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {"pMVAST", "N19", kPercICMS, &TICMS::pMVAST, "Percentual da margem de valor Adicionado do ICMS ST"},
    {"pRedBCST", "N20", kPercICMS, &TICMS::pRedBCST, "Percentual da Redução de BC do ICMS ST"},
    {"vBCST", "N21", kValorICMS, &TICMS::vBCST, "Valor da BC do ICMS ST"},
    {"pICMSST", "N22", kPercICMS, &TICMS::pICMSST, "Alíquota do imposto do ICMS ST"},
    {"vICMSST", "N23", kValorICMS, &TICMS::vICMSST, "Valor do ICMS Substituição Tributaria"},
    {"vBCFCPST", "N23a", kValorICMS, &TICMS::vBCFCPST, "Valor da Base de Cálculo do FCP por Substituição Tributária"},
    {"pFCPST", "N23b", kPercICMS, &TICMS::pFCPST, "Percentual do FCP retido por Substituição Tributária"},
    {"vFCPST", "N23d", kValorICMS, &TICMS::vFCPST, "Valor do FCP retido por Substituição Tributária"},
    {"pBCOp", "N25", kPercICMS, &TICMS::pBCOp, "Percentual da BC operação própria"},
    {"vBCSTRet", "N26", kValorICMS, &TICMS::vBCSTRet, "Valor da BC do ICMS ST Retido"},
    {"pST", "N26a", kPercICMS, &TICMS::pST, "Alíquota suportada pelo Consumidor Final"},
    {"vICMSSubstituto", "N26b", kValorICMS, &TICMS::vICMSSubstituto, "Valor do ICMS Substituto"},
    {"vICMSSTRet", "N27", kValorICMS, &TICMS::vICMSSTRet, "Valor do ICMS Substituição Tributaria Retido"},
    {"vICMSDeson", "N27a", kValorICMS, &TICMS::vICMSDeson, "Valor do ICMS Desoneração"},
    {"vBCFCPSTRet", "N27a", kValorICMS, &TICMS::vBCFCPSTRet,
     "Valor da Base de Cálculo do FCP por Substituição Tributária"},
    {"pFCPSTRet", "N27b", kPercICMS, &TICMS::pFCPSTRet,
     "Percentual do FCP retido anteriormente por Substituição Tributária"},
    {"vFCPSTRet", "N27d", kValorICMS, &TICMS::vFCPSTRet, "Valor do FCP retido por Substituição Tributária"},
    {"pCredSN", "N29", kPercICMS, &TICMS::pCredSN, "Alíquota aplicável de cálculo do crédito (Simples Nacional)."},
    {"vCredICMSSN", "N30", kValorICMS, &TICMS::vCredICMSSN,
     "Valor crédito do ICMS que pode ser aproveitado nos termos do art. 23 da LC 123 (Simples Nacional)"},
    {"vBCSTDest", "N31", kValorICMS, &TICMS::vBCSTDest, "BC do ICMS ST da UF de destino"},
    {"vICMSSTDest", "N32", kValorICMS, &TICMS::vICMSSTDest, "BC do ICMS ST da UF de destino"},
    {"pRedBCEfet", "N34", kPercICMS, &TICMS::pRedBCEfet, "Percentual de redução da base de cálculo efetiva"},
    {"vBCEfet", "N35", kValorICMS, &TICMS::vBCEfet, "Valor da base de cálculo efetiva"},
    {"pICMSEfet", "N36", kPercICMS, &TICMS::pICMSEfet, "Alíquota do ICMS efetiva"},
    {"vICMSEfet", "N37", kValorICMS, &TICMS::vICMSEfet, "Valor do ICMS efetivo"},
};

const CampoCatalogoICMS& CampoDoCatalogoICMS(const char* tag) {
  for (const CampoCatalogoICMS& c : kCatalogoICMS)
    if (qstrcmp(c.tag, tag) == 0) return c;
  throw std::logic_error("campo de ICMS fora do catálogo");
}

// What a group changes in a catalogue field.
struct AjusteCampoICMS {
  const char* id = nullptr;
  const char* descricao = nullptr;
  bool duasCasas = false;  // a rate written with two decimals at every version
};

// The codes and descriptions of a three-field block (FCP, FCPST, FCPSTRet)
// where a group departs from the catalogue.
struct AjustesBlocoICMS {
  AjusteCampoICMS base, percentual, valor;
};

bool AlgumPositivoICMS(std::initializer_list<Decimal> valores) {
  for (const Decimal& v : valores)
    if (v > Decimal()) return true;
  return false;
}

QString ObterSufixoGrupoICMS(Cst cst, double versao) {
  switch (cst) {
    case Cst::cst00: return QStringLiteral("00");
    case Cst::cst10: return QStringLiteral("10");
    case Cst::cst20: return QStringLiteral("20");
    case Cst::cst30: return QStringLiteral("30");
    case Cst::cst40:
    case Cst::cst41:
    case Cst::cst50: return QStringLiteral("40");
    case Cst::cst51: return QStringLiteral("51");
    case Cst::cst60: return QStringLiteral("60");
    case Cst::cst70: return QStringLiteral("70");
    case Cst::cst80: return QStringLiteral("80");
    case Cst::cst81: return QStringLiteral("81");
    case Cst::cst90: return QStringLiteral("90");
    case Cst::cstPart10:
    case Cst::cstPart90: return QStringLiteral("Part");
    case Cst::cstRep41: return QStringLiteral("ST");
    case Cst::cstRep60: return versao >= 4 ? QStringLiteral("ST") : QStringLiteral("60");
    default: return {};  // cst45, cstVazio, cstICMSOutraUF, cstICMSSN
  }
}

// Whether the fields that rejection 938 asks for are forced (required) in
// the document's environment.
bool DeveForcarTagRejeicao938(TForcarGeracaoTag opcao, TnfTipoAmbiente ambiente) {
  switch (opcao) {
    case TForcarGeracaoTag::fgtSempre: return true;
    case TForcarGeracaoTag::fgtSomenteProducao: return ambiente == TnfTipoAmbiente::taProducao;
    case TForcarGeracaoTag::fgtSomenteHomologacao: return ambiente == TnfTipoAmbiente::taHomologacao;
    default: return false;
  }
}

class EscritorGrupoICMS {
public:
  EscritorGrupoICMS(TNFeW& escritor, const TICMS& icms)
      : g_(escritor.Gerador), icms_(icms), nfe_(escritor.NFe), versao_(escritor.NFe.infNFe.Versao()),
        de4_(escritor.FUsar_tcDe4),
        oc938_(DeveForcarTagRejeicao938(escritor.Opcoes.ForcarGerarTagRejeicao938, escritor.NFe.Ide.tpAmb) ? 1 : 0) {}

  void Escrever() {
    g_.wGrupo(QStringLiteral("ICMS"), QStringLiteral("N01"));
    switch (nfe_.Emit.CRT) {
      case TnfCRT::crtSimplesNacional: GrupoCSOSN(); break;
      case TnfCRT::crtSimplesExcessoReceita:
      case TnfCRT::crtRegimeNormal: GrupoCST(); break;
      default: break;  // an unknown regime leaves the group empty
    }
    g_.wGrupo(QStringLiteral("/ICMS"));
  }

private:
  TGerador& g_;
  const TICMS& icms_;
  const TNFe& nfe_;
  double versao_;
  bool de4_;
  int oc938_;

  void Texto(const char* id, const char* tag, int min, int max, int oc, const QString& valor, const char* desc) {
    g_.wCampo(TC::tcStr, QString::fromLatin1(id), QString::fromLatin1(tag), min, max, oc, valor,
              QString::fromUtf8(desc));
  }

  void Campo(const char* tag, int oc, const AjusteCampoICMS& a = {}) {
    const CampoCatalogoICMS& c = CampoDoCatalogoICMS(tag);
    const QString id = QString::fromLatin1(a.id ? a.id : c.id);
    const QString desc = QString::fromUtf8(a.descricao ? a.descricao : c.descricao);
    const Decimal valor = icms_.*c.membro;
    if (c.tipo == TipoCampoICMS::Percentual && de4_ && !a.duasCasas)
      g_.wCampo(TC::tcDe4, id, QString::fromLatin1(tag), 1, 7, oc, valor, desc);
    else if (c.tipo == TipoCampoICMS::Percentual)
      g_.wCampo(TC::tcDe2, id, QString::fromLatin1(tag), 1, 5, oc, valor, desc);
    else
      g_.wCampo(TC::tcDe2, id, QString::fromLatin1(tag), 1, 15, oc, valor, desc);
  }

  void ModBC(int oc) {
    Texto("N13", "modBC", 1, 1, oc, DeterminacaoBaseIcmsToStr(icms_.modBC), "Modalidade de determinação da BC do ICMS");
  }

  // modBC, vBC, pICMS, vICMS with pRedBC before vBC (ICMS20, ICMS70).
  void BaseComReducaoAntes() {
    ModBC(1);
    Campo("pRedBC", 1);
    Campo("vBC", 1);
    Campo("pICMS", 1);
    Campo("vICMS", 1);
  }

  void Bloco3(const char* base, const char* perc, const char* valor, int oc, const AjustesBlocoICMS& a = {}) {
    Campo(base, oc, a.base);
    Campo(perc, oc, a.percentual);
    Campo(valor, oc, a.valor);
  }

  void FCP(int oc, const AjustesBlocoICMS& a = {}) {
    if (versao_ >= 4 && AlgumPositivoICMS({icms_.vBCFCP, icms_.pFCP, icms_.vFCP}))
      Bloco3("vBCFCP", "pFCP", "vFCP", oc, a);
  }

  void FCP2(int oc) {
    if (versao_ >= 4 && AlgumPositivoICMS({icms_.pFCP, icms_.vFCP})) {
      Campo("pFCP", oc);
      Campo("vFCP", oc);
    }
  }

  void ST(bool pMVASTDuasCasas = false) {
    Texto("N18", "modBCST", 1, 1, 1, DeterminacaoBaseIcmsSTToStr(icms_.modBCST),
          "Modalidade de determinação da BC do ICMS ST");
    Campo("pMVAST", 0, {nullptr, nullptr, pMVASTDuasCasas});
    Campo("pRedBCST", 0);
    Campo("vBCST", 1);
    Campo("pICMSST", 1);
    Campo("vICMSST", 1);
  }

  void FCPST(int oc) {
    if (versao_ >= 4 && AlgumPositivoICMS({icms_.vBCFCPST, icms_.pFCPST, icms_.vFCPST}))
      Bloco3("vBCFCPST", "pFCPST", "vFCPST", oc);
  }

  void FCPSTRet(int oc, const AjustesBlocoICMS& a = {}) {
    if (AlgumPositivoICMS({icms_.vBCFCPSTRet, icms_.pFCPSTRet, icms_.vFCPSTRet}))
      Bloco3("vBCFCPSTRet", "pFCPSTRet", "vFCPSTRet", oc, a);
  }

  void EFET() {
    if (!AlgumPositivoICMS({icms_.pRedBCEfet, icms_.vBCEfet, icms_.pICMSEfet, icms_.vICMSEfet})) return;
    Campo("pRedBCEfet", 1);
    Campo("vBCEfet", 1);
    Campo("pICMSEfet", 1);
    Campo("vICMSEfet", 1);
  }

  void DESON(const char* idValor = nullptr, const char* idMotivo = "N28") {
    if (icms_.vICMSDeson <= Decimal()) return;
    Campo("vICMSDeson", 1, {idValor});
    Texto(idMotivo, "motDesICMS", 1, 2, 1, MotivoDesoneracaoICMSToStr(icms_.motDesICMS),
          "Motivo da desoneração do ICMS");
  }

  // The partition fields, in the groups ICMS10/ICMSPart and ICMS90/ICMSPart:
  // always for the partition code, otherwise only when filled.
  bool CondicaoPART(Cst codigoPartilha) const {
    return !icms_.UFST.isEmpty() || icms_.pBCOp != Decimal() || icms_.CST == codigoPartilha;
  }

  void PART(Cst codigoPartilha) {
    if (!CondicaoPART(codigoPartilha)) return;
    Campo("pBCOp", 1);
    Texto("N24", "UFST", 2, 2, 1, icms_.UFST, "UF para qual é devido o ICMS ST");
  }

  void RET(int ocPST, int ocSubstituto, const AjusteCampoICMS& aBase = {}, const AjusteCampoICMS& aPST = {}) {
    Campo("vBCSTRet", 1, aBase);
    if (versao_ >= 4) {
      Campo("pST", ocPST, aPST);
      Campo("vICMSSubstituto", ocSubstituto);
    }
    Campo("vICMSSTRet", 1);
  }

  // The retained ST of an NF-e sold to a non-final consumer.
  bool RetencaoParaContribuinte() const {
    return nfe_.Ide.indFinal != TnfConsumidorFinal::cfConsumidorFinal && nfe_.Ide.modelo == 55;
  }

  void GrupoCST() {
    const QString nome = QStringLiteral("ICMS") + ObterSufixoGrupoICMS(icms_.CST, versao_);
    g_.wGrupo(nome, QStringLiteral("N") + CSTIcmsToCodigoGrupo(icms_.CST));
    Texto("N11", "orig", 1, 1, 1, OrigemMercadoriaToStr(icms_.orig), "Origem da mercadoria");
    Texto("N12", "CST", 2, 2, 1, CSTIcmsToStr(icms_.CST), "Código da situação tributária ");
    ConteudoCST();
    g_.wGrupo(QStringLiteral("/") + nome);
  }

  void ConteudoCST() {
    switch (icms_.CST) {
      case Cst::cst00: CST00(); break;
      case Cst::cst10:
      case Cst::cstPart10: CST10(); break;
      case Cst::cst20: CST20(); break;
      case Cst::cst30: CST30(); break;
      case Cst::cst40:
      case Cst::cst41:
      case Cst::cst50: CST40(); break;
      case Cst::cst51: CST51(); break;
      case Cst::cst60: CST60(); break;
      case Cst::cst70: CST70(); break;
      case Cst::cst90:
      case Cst::cstPart90: CST90(); break;
      case Cst::cstRep41:
      case Cst::cstRep60: CSTRepasse(); break;
      default: break;  // cst45, cst80, cst81 and the codes without a group: orig and CST only
    }
  }

  void CST00() {
    ModBC(1);
    Campo("vBC", 1);
    Campo("pICMS", 1);
    Campo("vICMS", 1);
    FCP2(1);
  }

  void CST10() {
    ModBC(1);
    Campo("vBC", 1);
    if (CondicaoPART(Cst::cstPart10)) Campo("pRedBC", 0, {nullptr, nullptr, true});
    Campo("pICMS", 1);
    Campo("vICMS", 1);
    FCP(1);
    ST();
    FCPST(1);
    PART(Cst::cstPart10);
  }

  void CST20() {
    BaseComReducaoAntes();
    FCP(1);
    if (versao_ >= 3.10) DESON();
  }

  void CST30() {
    ST();
    FCPST(1);
    if (versao_ >= 3.10) DESON();
  }

  void CST40() {
    if (versao_ >= 3.10) {
      DESON("N13a", "N13b");
      return;
    }
    Campo("vICMS", 0);
    if (icms_.vICMS > Decimal())
      Texto("N28", "motDesICMS", 1, 1, 0, MotivoDesoneracaoICMSToStr(icms_.motDesICMS),
            "Motivo da desoneração do ICMS");
  }

  void CST51() {
    if (icms_.modBC != TnfDeterminacaoBaseIcms::dbiNenhum) ModBC(0);
    Campo("pRedBC", 0);
    Campo("vBC", 0);
    Campo("pICMS", 0);
    Campo("vICMSOp", 0);
    Campo("pDif", 0);
    Campo("vICMSDif", 0);
    const bool semAliquota = icms_.pICMS == Decimal() && icms_.pDif == Decimal();
    Campo("vICMS", semAliquota ? 0 : 1);
    FCP(1);
  }

  void CST60() {
    if (versao_ < 2) {
      Campo("vBCST", 1);
      Campo("vICMSST", 1);
      return;
    }
    if (RetencaoParaContribuinte()) RET(1, oc938_);
    if (versao_ >= 4) {
      FCPSTRet(1, {{"N23a"}, {}, {}});
      EFET();
    }
  }

  void CST70() {
    BaseComReducaoAntes();
    FCP(1, {{"N23a"}, {"N23b"}, {"N23d"}});
    ST();
    FCPST(1);
    if (versao_ >= 3) DESON();
  }

  void CST90() {
    if (AlgumPositivoICMS({icms_.vBC, icms_.vICMS})) {
      ModBC(1);
      Campo("vBC", 1);
      Campo("pRedBC", 0);
      Campo("pICMS", 1);
      Campo("vICMS", 1);
      FCP(0);
    }
    if (AlgumPositivoICMS({icms_.vBCST, icms_.vICMSST})) {
      ST(true);
      FCPST(0);
    }
    if (icms_.CST == Cst::cst90 && versao_ >= 3.10) DESON();
    PART(Cst::cstPart90);
  }

  // ICMSST: the ST retained before, passed on to another state.
  void CSTRepasse() {
    RET(oc938_, oc938_, {nullptr, "BC do ICMS ST retido"});
    FCPSTRet(0, {{"N27a", "Valor da Base de Cálculo do FCP"},
                 {"N27b", "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
                 {"N27c", "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"}});
    Campo("vBCSTDest", 1);
    Campo("vICMSSTDest", 1);
    EFET();
  }

  void GrupoCSOSN() {
    const QString nome = QStringLiteral("ICMSSN") + CSOSNIcmsToSufixoGrupo(icms_.CSOSN);
    g_.wGrupo(nome, QStringLiteral("N") + CSOSNIcmsToCodigoGrupo(icms_.CSOSN));
    Texto("N11", "orig", 1, 1, 1, OrigemMercadoriaToStr(icms_.orig), "Origem da mercadoria");
    Texto("N12a", "CSOSN", 3, 3, 1, CSOSNIcmsToStr(icms_.CSOSN), "Código de Situação da Operação – Simples Nacional");
    ConteudoCSOSN();
    g_.wGrupo(QStringLiteral("/") + nome);
  }

  void CreditoSN() {
    Campo("pCredSN", 1);
    Campo("vCredICMSSN", 1);
  }

  void ConteudoCSOSN() {
    switch (icms_.CSOSN) {
      case Csosn::csosn101: CreditoSN(); break;
      case Csosn::csosn201:
        ST();
        FCPST(0);
        CreditoSN();
        break;
      case Csosn::csosn202:
      case Csosn::csosn203:
        ST();
        FCPST(1);
        break;
      case Csosn::csosn500: CSOSN500(); break;
      case Csosn::csosn900: CSOSN900(); break;
      default: break;  // 102, 103, 300, 400 and no CSOSN: orig and CSOSN only
    }
  }

  void CSOSN500() {
    if (RetencaoParaContribuinte()) RET(1, oc938_, {}, {"N26.1"});
    if (versao_ >= 4) {
      FCPSTRet(1);
      EFET();
    }
  }

  void CSOSN900() {
    if (AlgumPositivoICMS({icms_.vBC, icms_.vICMS})) {
      ModBC(1);
      Campo("vBC", 1);
      Campo("pRedBC", 0);
      Campo("pICMS", 1);
      Campo("vICMS", 1);
    }
    if (AlgumPositivoICMS({icms_.vBCST, icms_.vICMSST})) {
      ST();
      FCPST(1);
    }
    if (icms_.pCredSN > Decimal()) CreditoSN();
  }
};
}  // namespace

void TNFeW::GerarGrupoICMS(int i) { EscritorGrupoICMS(*this, NFe.Det.Items(i).Imposto.ICMS).Escrever(); }
