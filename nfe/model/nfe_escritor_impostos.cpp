// The item's tax groups other than ICMS: IPI, II, PIS, PISST, COFINS,
// COFINSST, ISSQN, ICMSUFDest and impostoDevol.  PIS and COFINS (and their
// ST groups) share one writer over a table of their names and codes.
#include "nfe/model/nfe_documento.h"
#include "nfe/model/nfe_escritor.h"
#include "nfe/model/validacoes_campos.h"

namespace {
using TC = TnfTipoCampo;

bool PositivoImposto(Decimal valor) { return valor > Decimal(); }

bool AlgumPositivoImposto(std::initializer_list<Decimal> valores) {
  for (const Decimal& v : valores)
    if (v > Decimal()) return true;
  return false;
}

// ---- IPI ----
bool IPINaoTributado(TnfCstIpi cst) {
  switch (cst) {
    case TnfCstIpi::ipi00:
    case TnfCstIpi::ipi49:
    case TnfCstIpi::ipi50:
    case TnfCstIpi::ipi99: return false;
    default: return true;
  }
}

bool IPIVazio(const TIPI& ipi) {
  return ipi.cEnq.trimmed().isEmpty() && ipi.CST == TnfCstIpi::ipi00 && ipi.vBC == Decimal() &&
         ipi.qUnid == Decimal() && ipi.vUnid == Decimal() && ipi.pIPI == Decimal() && ipi.vIPI == Decimal();
}

// ---- PIS and COFINS ----
// The tags, codes and texts in which the PIS and COFINS groups differ.
struct NomesContribuicao {
  const char* grupo;         // "PIS"
  const char* codigoGrupo;   // "Q01"
  const char* codigos[4];    // Aliq, Qtde, NT, Outr
  const char* tagAliquota;   // "pPIS"
  const char* tagValor;      // "vPIS"
  const char* idCST;
  const char* idBC;
  const char* idAliquota;
  const char* idValor;
  const char* idQtde;
  const char* idAliqProd;
  const char* descAliquota;
  const char* descValor;
  const char* descOutr;      // description of the other-operations alert
  // The ST group.
  const char* grupoST;       // "PISST"
  const char* idsST[6];      // group, vBC, aliquota, qBCProd, vAliqProd, valor
  const char* descST;        // description of the ST alert
};

const NomesContribuicao kNomesPIS = {
    "PIS", "Q01", {"Q02", "Q03", "Q04", "Q05"}, "pPIS", "vPIS", "Q06", "Q07", "Q08", "Q09", "Q10", "Q11",
    "Alíquota do PIS (em percentual)", "Valor do PIS", "Grupo PIS outras operações",
    "PISST", {"R01", "R02", "R03", "R04", "R05", "R06"}, "Grupo PIS outras operações"};
const NomesContribuicao kNomesCOFINS = {
    "COFINS", "S01", {"S02", "S03", "S04", "S05"}, "pCOFINS", "vCOFINS", "S06", "S07", "S08", "S11", "S09", "S10",
    "Alíquota da COFINS (em percentual)", "Valor do COFINS", "Grupo COFINS outras operações",
    "COFINSST", {"T01", "T02", "T03", "T04", "T05", "T06"}, "Grupo de COFINS Substituição Tributária"};

// One item's PIS or COFINS: its code text and amounts.
struct ValoresContribuicao {
  QString cst;
  Decimal vBC, aliquota, valor, qBCProd, vAliqProd;
};

enum class FormaContribuicao { Aliq, Qtde, NT, Outr };

FormaContribuicao FormaDoCST(const QString& cst) {
  const int codigo = cst.toInt();
  if (codigo == 1 || codigo == 2) return FormaContribuicao::Aliq;
  if (codigo == 3) return FormaContribuicao::Qtde;
  if (codigo >= 4 && codigo <= 9) return FormaContribuicao::NT;
  return FormaContribuicao::Outr;
}

QString MensagemFormasMisturadas(const NomesContribuicao& n) {
  return QStringLiteral("As TAG <vBC> e <%1> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>")
      .arg(QString::fromLatin1(n.tagAliquota));
}

class EscritorContribuicao {
public:
  EscritorContribuicao(TNFeW& w, const NomesContribuicao& n) : w_(w), n_(n) {}

  void Grupo(const ValoresContribuicao& v) {
    const FormaContribuicao forma = FormaDoCST(v.cst);
    const bool isento = forma == FormaContribuicao::NT || v.cst == u"49" || v.cst == u"99";
    if (w_.NFe.Ide.modelo != 55 && !isento &&
        !AlgumNaoZero({v.vBC, v.aliquota, v.valor, v.qBCProd, v.vAliqProd}))
      return;
    static const char* const sufixos[] = {"Aliq", "Qtde", "NT", "Outr"};
    const int f = static_cast<int>(forma);
    const QString interno = Latin(n_.grupo) + QString::fromLatin1(sufixos[f]);
    const bool porQuantidade = PositivoImposto(v.vAliqProd + v.qBCProd);
    if (forma == FormaContribuicao::Outr && PositivoImposto(v.aliquota + v.vBC) && porQuantidade)
      w_.Gerador.wAlerta(Latin(n_.codigos[3]), interno, QString::fromUtf8(n_.descOutr), MensagemFormasMisturadas(n_));
    w_.Gerador.wGrupo(Latin(n_.grupo), Latin(n_.codigoGrupo));
    w_.Gerador.wGrupo(interno, Latin(n_.codigos[f]));
    w_.Gerador.wCampo(TC::tcStr, Latin(n_.idCST), QStringLiteral("CST"), 2, 2, 1, v.cst,
                      QStringLiteral("Código da situação tributária "));
    if (forma == FormaContribuicao::Aliq || (forma == FormaContribuicao::Outr && !porQuantidade))
      FormaAliquota(v, Latin(n_.idBC), Latin(n_.idAliquota), Latin(n_.idValor));
    else if (forma != FormaContribuicao::NT)
      FormaQuantidade(v, Latin(n_.idQtde), Latin(n_.idAliqProd), Latin(n_.idValor));
    w_.Gerador.wGrupo(QStringLiteral("/") + interno);
    w_.Gerador.wGrupo(QStringLiteral("/") + Latin(n_.grupo));
  }

  // PISST or COFINSST: one group by rate, one by quantity, or both.
  void GrupoST(const ValoresContribuicao& v) {
    if (!AlgumPositivoImposto({v.vBC, v.aliquota, v.qBCProd, v.vAliqProd, v.valor})) return;
    const QString grupo = Latin(n_.grupoST);
    const bool porAliquota = PositivoImposto(v.aliquota + v.vBC);
    const bool porQuantidade = PositivoImposto(v.vAliqProd + v.qBCProd);
    if (porAliquota && porQuantidade)
      w_.Gerador.wAlerta(Latin(n_.idsST[0]), grupo, QString::fromUtf8(n_.descST), MensagemFormasMisturadas(n_));
    if (porAliquota) {
      w_.Gerador.wGrupo(grupo, Latin(n_.idsST[0]));
      FormaAliquota(v, Latin(n_.idsST[1]), Latin(n_.idsST[2]), Latin(n_.idsST[5]));
      w_.Gerador.wGrupo(QStringLiteral("/") + grupo);
    }
    if (porQuantidade) {
      w_.Gerador.wGrupo(grupo, Latin(n_.idsST[0]));
      FormaQuantidade(v, Latin(n_.idsST[3]), Latin(n_.idsST[4]), Latin(n_.idsST[5]));
      w_.Gerador.wGrupo(QStringLiteral("/") + grupo);
    }
  }

private:
  TNFeW& w_;
  const NomesContribuicao& n_;

  static QString Latin(const char* texto) { return QString::fromLatin1(texto); }

  static bool AlgumNaoZero(std::initializer_list<Decimal> valores) {
    for (const Decimal& v : valores)
      if (v != Decimal()) return true;
    return false;
  }

  void FormaAliquota(const ValoresContribuicao& v, const QString& idBC, const QString& idAliq, const QString& idValor) {
    w_.Gerador.wCampo(TC::tcDe2, idBC, QStringLiteral("vBC"), 1, 15, 1, v.vBC, QStringLiteral("Valor da BC do ICMS"));
    w_.wCampoPercentual(idAliq, Latin(n_.tagAliquota), v.aliquota, 1, QString::fromUtf8(n_.descAliquota));
    Valor(v, idValor);
  }

  void FormaQuantidade(const ValoresContribuicao& v, const QString& idQtde, const QString& idAliqProd,
                       const QString& idValor) {
    w_.Gerador.wCampo(TC::tcDe4, idQtde, QStringLiteral("qBCProd"), 1, 16, 1, v.qBCProd, QStringLiteral("BC da CIDE"));
    w_.Gerador.wCampo(TC::tcDe4, idAliqProd, QStringLiteral("vAliqProd"), 1, 15, 1, v.vAliqProd,
                      QStringLiteral("Valor da alíquota (em reais)"));
    Valor(v, idValor);
  }

  void Valor(const ValoresContribuicao& v, const QString& id) {
    w_.Gerador.wCampo(TC::tcDe2, id, Latin(n_.tagValor), 1, 15, 1, v.valor, QString::fromUtf8(n_.descValor));
  }
};

// ---- ISSQN ----
// The service number of cListServ: the text itself below 3.10, "nn.nn"
// without its point from 3.10; 0 when it is not a number.
int NumeroListaServico(const QString& cListServ, bool formatoComPonto) {
  const QString numero = formatoComPonto ? cListServ.mid(0, 2) + cListServ.mid(3, 2) : cListServ;
  bool ok = false;
  const int n = numero.toInt(&ok);
  return ok ? n : 0;
}
}  // namespace

void TNFeW::GerarGrupoIPI(int i) {
  if (NFe.Ide.modelo != 55) return;
  TIPI& ipi = NFe.Det.Items(i).Imposto.IPI;
  const bool naoTributado = IPINaoTributado(ipi.CST);
  if (naoTributado && !Opcoes.GerarTagIPIparaNaoTributado()) return;
  if (IPIVazio(ipi)) return;
  const double versao = NFe.infNFe.Versao();

  Gerador.wGrupo(QStringLiteral("IPI"), QStringLiteral("O01"));
  if (versao < 4)
    Gerador.wCampo(TC::tcStr, QStringLiteral("O02"), QStringLiteral("clEnq"), 1, 5, 0, ipi.clEnq,
                   QStringLiteral("Classe de enquadramento do IPI para Cigarros e Bebidas"));
  Gerador.wCampo(TC::tcStr, QStringLiteral("O03"), QStringLiteral("CNPJProd"), 14, 14, 0, ipi.CNPJProd,
                 QStringLiteral("CNPJ do produtor da mercadoria, quando diferente do emitente"));
  Gerador.wCampo(TC::tcStr, QStringLiteral("O04"), QStringLiteral("cSelo"), 1, 60, 0, ipi.cSelo,
                 QStringLiteral("Código do selo"));
  Gerador.wCampo(TC::tcInt, QStringLiteral("O05"), QStringLiteral("qSelo"), 1, 12, 0, qint64(ipi.qSelo),
                 QStringLiteral("Quantidade de selo de controle"));
  // The layout requires the legal framing code; 999 is "no framing".
  if (ipi.cEnq.trimmed().isEmpty()) ipi.cEnq = QStringLiteral("999");
  Gerador.wCampo(TC::tcStr, QStringLiteral("O06"), QStringLiteral("cEnq"), 3, 3, 1, ipi.cEnq,
                 QStringLiteral("Código de Enquadramento Legal do IPI"));
  const QString descricaoCST = QStringLiteral("Código da situação tributária ");
  if (naoTributado) {
    Gerador.wGrupo(QStringLiteral("IPINT"), QStringLiteral("O08"));
    Gerador.wCampo(TC::tcStr, QStringLiteral("O09"), QStringLiteral("CST"), 2, 2, 1, CstIpiToStr(ipi.CST), descricaoCST);
    Gerador.wGrupo(QStringLiteral("/IPINT"));
  } else {
    const bool porUnidade = PositivoImposto(ipi.vUnid + ipi.qUnid);
    if (PositivoImposto(ipi.pIPI + ipi.vBC) && porUnidade)
      Gerador.wAlerta(QStringLiteral("O07"), QStringLiteral("IPITrib"), QStringLiteral("IPI Tributável"),
                      QStringLiteral("As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e "
                                     "<vUnid>"));
    Gerador.wGrupo(QStringLiteral("IPITrib"), QStringLiteral("O07"));
    Gerador.wCampo(TC::tcStr, QStringLiteral("O09"), QStringLiteral("CST"), 2, 2, 1, CstIpiToStr(ipi.CST), descricaoCST);
    if (!porUnidade) {
      Gerador.wCampo(TC::tcDe2, QStringLiteral("O10"), QStringLiteral("vBC"), 1, 15, 1, ipi.vBC,
                     QStringLiteral("Valor da BC do ICMS"));
      wCampoPercentual(QStringLiteral("O13"), QStringLiteral("pIPI"), ipi.pIPI, 1, QStringLiteral("Alíquota do IPI"));
    } else {
      Gerador.wCampo(TC::tcDe4, QStringLiteral("O11"), QStringLiteral("qUnid"), 1, 16, 1, ipi.qUnid,
                     QStringLiteral("Quantidade total na unidade padrão para tributação (somente para os produtos "
                                    "tributados por unidade)"));
      Gerador.wCampo(TC::tcDe4, QStringLiteral("O12"), QStringLiteral("vUnid"), 1, 15, 1, ipi.vUnid,
                     QStringLiteral("Valor por Unidade Tributável"));
    }
    Gerador.wCampo(TC::tcDe2, QStringLiteral("O14"), QStringLiteral("vIPI"), 1, 15, 1, ipi.vIPI,
                   QStringLiteral("Valor do Imposto sobre Produtos Industrializados"));
    Gerador.wGrupo(QStringLiteral("/IPITrib"));
  }
  Gerador.wGrupo(QStringLiteral("/IPI"));
}

void TNFeW::GerarGrupoII(int i) {
  const TDetCollectionItem& det = NFe.Det.Items(i);
  const TII& ii = det.Imposto.II;
  const bool importacao = det.Prod.CFOP().trimmed().startsWith(u'3');
  if (!importacao && !AlgumPositivoImposto({ii.vBc, ii.vDespAdu, ii.vII, ii.vIOF})) return;
  Gerador.wGrupo(QStringLiteral("II"), QStringLiteral("P01"));
  Gerador.wCampo(TC::tcDe2, QStringLiteral("P02"), QStringLiteral("vBC"), 1, 15, 1, ii.vBc,
                 QStringLiteral("Valor da BC do ICMS"));
  Gerador.wCampo(TC::tcDe2, QStringLiteral("P03"), QStringLiteral("vDespAdu"), 1, 15, 1, ii.vDespAdu,
                 QStringLiteral("Valor das despesas aduaneiras"));
  Gerador.wCampo(TC::tcDe2, QStringLiteral("P04"), QStringLiteral("vII"), 1, 15, 1, ii.vII,
                 QStringLiteral("Valor do Imposto de Importação"));
  Gerador.wCampo(TC::tcDe2, QStringLiteral("P04"), QStringLiteral("vIOF"), 1, 15, 1, ii.vIOF,
                 QStringLiteral("Valor do Imposto sobre operações Financeiras"));
  Gerador.wGrupo(QStringLiteral("/II"));
}

void TNFeW::GerarGrupoPIS(int i) {
  const TPIS& p = NFe.Det.Items(i).Imposto.PIS;
  EscritorContribuicao(*this, kNomesPIS).Grupo({CstPisToStr(p.CST), p.vBC, p.pPIS, p.vPIS, p.qBCProd, p.vAliqProd});
}

void TNFeW::GerarGrupoCOFINS(int i) {
  const TCOFINS& c = NFe.Det.Items(i).Imposto.COFINS;
  EscritorContribuicao(*this, kNomesCOFINS)
      .Grupo({CstCofinsToStr(c.CST), c.vBC, c.pCOFINS, c.vCOFINS, c.qBCProd, c.vAliqProd});
}

void TNFeW::GerarGrupoPISST(int i) {
  const TPISST& p = NFe.Det.Items(i).Imposto.PISST;
  EscritorContribuicao(*this, kNomesPIS).GrupoST({{}, p.vBc, p.pPis, p.vPIS, p.qBCProd, p.vAliqProd});
}

void TNFeW::GerarGrupoCOFINSST(int i) {
  const TCOFINSST& c = NFe.Det.Items(i).Imposto.COFINSST;
  EscritorContribuicao(*this, kNomesCOFINS).GrupoST({{}, c.vBC, c.pCOFINS, c.vCOFINS, c.qBCProd, c.vAliqProd});
}

void TNFeW::GerarGrupoISSQN(int i) {
  const TISSQN& s = NFe.Det.Items(i).Imposto.ISSQN;
  if (!AlgumPositivoImposto({s.vBC, s.vAliq, s.vISSQN}) && s.cMunFG <= 0 && s.cListServ.isEmpty()) return;
  const double versao = NFe.infNFe.Versao();
  const bool versao310 = versao >= 3.10;

  Gerador.wGrupo(QStringLiteral("ISSQN"), QStringLiteral("U01"));
  Gerador.wCampo(TC::tcDe2, QStringLiteral("U02"), QStringLiteral("vBC"), 1, 15, 1, s.vBC,
                 QStringLiteral("Valor da Base de Cálculo do ISSQN"));
  wCampoPercentual(QStringLiteral("U03"), QStringLiteral("vAliq"), s.vAliq, 1, QStringLiteral("Alíquota"));
  Gerador.wCampo(TC::tcDe2, QStringLiteral("U04"), QStringLiteral("vISSQN"), 1, 15, 1, s.vISSQN,
                 QStringLiteral("Valor do Imposto sobre Serviço de Qualquer Natureza"));
  const QString descricaoMunicipio = QStringLiteral("Código do Município FG");
  Gerador.wCampo(TC::tcInt, QStringLiteral("U05"), QStringLiteral("cMunFG"), 7, 7, 1, qint64(s.cMunFG),
                 descricaoMunicipio);
  if (!VerificarCodigoMunicipio(s.cMunFG))
    Gerador.wAlerta(QStringLiteral("U05"), QStringLiteral("cMunFG"), descricaoMunicipio,
                    QStringLiteral("Conteúdo inválido"));
  const QString descricaoLista = QStringLiteral("Lista Prestação de Serviços");
  Gerador.wCampo(TC::tcStr, QStringLiteral("U06"), QStringLiteral("cListServ"), versao310 ? 5 : 3, versao310 ? 5 : 4,
                 1, s.cListServ, descricaoLista);
  if (Opcoes.ValidarListaServicos() && !s.cListServ.isEmpty() &&
      !ValidarItemListaServico(NumeroListaServico(s.cListServ, versao310)))
    Gerador.wAlerta(QStringLiteral("U06"), QStringLiteral("cListServ"), descricaoLista,
                    QStringLiteral("Conteúdo inválido"));
  if (versao >= 2 && !versao310)
    Gerador.wCampo(TC::tcStr, QStringLiteral("U07"), QStringLiteral("cSitTrib"), 1, 1, 1,
                   ISSQNcSitTribToStr(s.cSitTrib), QStringLiteral("Código de Tributação do ISSQN"));
  if (versao310) {
    auto valor = [this](const char* id, const char* tag, Decimal v, const char* desc) {
      Gerador.wCampo(TC::tcDe2, QString::fromLatin1(id), QString::fromLatin1(tag), 1, 15, 0, v,
                     QString::fromUtf8(desc));
    };
    valor("U07", "vDeducao", s.vDeducao, "Valor da Dedução");
    valor("U08", "vOutro", s.vOutro, "Valor Outras Deduções");
    valor("U09", "vDescIncond", s.vDescIncond, "Valor Desconto Incondicionado");
    valor("U10", "vDescCond", s.vDescCond, "Valor Desconto Condicionado");
    valor("U12", "vISSRet", s.vISSRet, "Valor Retenção ISS");
    Gerador.wCampo(TC::tcStr, QStringLiteral("U13"), QStringLiteral("indISS"), 1, 1, 1, IndISSToStr(s.indISS),
                   QStringLiteral("Indicador da Exigibilidade do ISS"));
    Gerador.wCampo(TC::tcStr, QStringLiteral("U14"), QStringLiteral("cServico"), 1, 20, 0, s.cServico,
                   QStringLiteral("Código do Serviço"));
    Gerador.wCampo(TC::tcInt, QStringLiteral("U15"), QStringLiteral("cMun"), 1, 7, 0, qint64(s.cMun),
                   QStringLiteral("Código do Município"));
    Gerador.wCampo(TC::tcInt, QStringLiteral("U16"), QStringLiteral("cPais"), 1, 4, 0, qint64(s.cPais),
                   QStringLiteral("Código do País"));
    Gerador.wCampo(TC::tcStr, QStringLiteral("U17"), QStringLiteral("nProcesso"), 1, 30, 0, s.nProcesso,
                   QStringLiteral("Número do Processo"));
    Gerador.wCampo(TC::tcStr, QStringLiteral("U18"), QStringLiteral("indIncentivo"), 1, 1, 1,
                   IndIncentivoToStr(s.indIncentivo), QStringLiteral("Indicador de Incentivo Fiscal"));
  }
  Gerador.wGrupo(QStringLiteral("/ISSQN"));
}

void TNFeW::GerarGrupoICMSUFDest(int i) {
  const TICMSUFDest& u = NFe.Det.Items(i).Imposto.ICMSUFDest;
  auto valor = [this](const char* id, const char* tag, Decimal v, const char* desc) {
    Gerador.wCampo(TC::tcDe2, QString::fromLatin1(id), QString::fromLatin1(tag), 1, 15, 1, v, QString::fromUtf8(desc));
  };
  Gerador.wGrupo(QStringLiteral("ICMSUFDest"), QStringLiteral("NA"));
  valor("NA03", "vBCUFDest", u.vBCUFDest, "Valor da BC do ICMS na UF do destinatário");
  if (NFe.infNFe.Versao() >= 4) valor("NA04", "vBCFCPUFDest", u.vBCFCPUFDest, "Valor da BC do ICMS na UF do destinatário");
  wCampoPercentual(QStringLiteral("NA05"), QStringLiteral("pFCPUFDest"), u.pFCPUFDest, 1,
                   QStringLiteral("Alíquota do ICMS realtivo ao Fundo de Combate à Pobreza"));
  wCampoPercentual(QStringLiteral("NA07"), QStringLiteral("pICMSUFDest"), u.pICMSUFDest, 1,
                   QStringLiteral("Alíquota interna da UF do destinatário"));
  // The interstate rate is one of a few fixed values, always with two decimals.
  Gerador.wCampo(TC::tcDe2, QStringLiteral("NA09"), QStringLiteral("pICMSInter"), 1, 5, 1, u.pICMSInter,
                 QStringLiteral("Alíquota interestadual das UF envolvidas"));
  wCampoPercentual(QStringLiteral("NA11"), QStringLiteral("pICMSInterPart"), u.pICMSInterPart, 1,
                   QStringLiteral("Percentual provisório de partilha entre os Estados"));
  valor("NA13", "vFCPUFDest", u.vFCPUFDest, "Valor do ICMS realtivo ao Fundo de Combate à Pobreza");
  valor("NA15", "vICMSUFDest", u.vICMSUFDest, "Valor do ICMS de partilha para a UF do destinatário");
  valor("NA17", "vICMSUFRemet", u.vICMSUFRemet, "Valor do ICMS de partilha para a UF do remetente");
  Gerador.wGrupo(QStringLiteral("/ICMSUFDest"));
}

void TNFeW::GerarGrupoImpostoDevol(int i) {
  const TDetCollectionItem& det = NFe.Det.Items(i);
  Gerador.wGrupo(QStringLiteral("impostoDevol"), QStringLiteral("UA"));
  Gerador.wCampo(TC::tcDe2, QStringLiteral("U51"), QStringLiteral("pDevol"), 1, 5, 1, det.pDevol,
                 QStringLiteral("Percentual da Mercadoria Devolvida"));
  // The returned IPI is a field of the return's TXT record.
  Gerador.wGrupo(QStringLiteral("IPI"));
  Gerador.IDNivel = QStringLiteral("UA");
  Gerador.wCampo(TC::tcDe2, QStringLiteral("U61"), QStringLiteral("vIPIDevol"), 1, 15, 1, det.vIPIDevol,
                 QStringLiteral("Valor do IPI Devolvido"));
  Gerador.wGrupo(QStringLiteral("/IPI"));
  Gerador.wGrupo(QStringLiteral("/impostoDevol"));
}
