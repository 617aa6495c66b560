// The additional information (observations, CFOP messages, the FUNRURAL
// line, the interstate-sharing line and the approximate-tax sentence), the
// technical responsible, and the document totals.
#include "foundation/texto/formato_n.h"
#include "invoicing/nfe/mapeamento_nfe_passos.h"
#include "invoicing/nfe/partilha_icms.h"

namespace {

const QString QuebraInformacoes = QStringLiteral("\r\n");

QString NumeroInformacoes(const Decimal& v) { return FormatoN(static_cast<long double>(v.ParaDouble())); }

// "FunRural: rate = value"; a group without base writes the rate as 0.
QString LinhaFunRuralInformacoes(const ResumoImpostoNFe& r) {
  const Decimal taxa = r.basCal == Decimal(0) ? Decimal(0) : r.valImp / r.basCal * Decimal(100);
  return QuebraInformacoes + QStringLiteral("FunRural: ") + NumeroInformacoes(taxa) + QStringLiteral(" = ") +
         NumeroInformacoes(r.valImp);
}

// The tax groups' totals; true when an ICMS group counted.
bool TotaisImpostosInformacoes(EstadoMapeamentoNFe& e) {
  TICMSTot& t = e.nfe.Total.ICMSTot;
  bool icmsContou = false;
  for (const ResumoImpostoNFe& r : e.nota.resumoImpostos) {
    const QString nome = r.imp.trimmed();
    if (nome == QStringLiteral("ICMS")) {
      if (r.valImp == Decimal(0) && r.codSitTri.trimmed() != QStringLiteral("51")) continue;
      t.vBC += r.basCal, t.vICMS += r.valImp;
      icmsContou = true;
    } else if (nome == QStringLiteral("ICMSSUB")) {
      t.vBCST += r.basCal, t.vST += r.valImp;
    } else if (nome == QStringLiteral("PIS")) {
      t.vPIS += r.valImp;
    } else if (nome == QStringLiteral("COFINS")) {
      t.vCOFINS += r.valImp;
    } else if (nome == QStringLiteral("IPI")) {
      if (!e.Nfce()) t.vIPI += r.valImp;
    } else if (nome == QStringLiteral("FUNRURAL")) {
      e.nfe.InfAdic.infCpl += LinhaFunRuralInformacoes(r);
    }
  }
  return icmsContou;
}

void PartilhaInformacoes(EstadoMapeamentoNFe& e) {
  TICMSTot& t = e.nfe.Total.ICMSTot;
  t.vFCPUFDest = Decimal(0);
  t.vICMSUFDest = e.partilhaDestino;
  t.vICMSUFRemet = e.partilhaRemetente;
  QString& infCpl = e.nfe.InfAdic.infCpl;
  infCpl = QStringLiteral("Valor total do ICMS Interestadual para a UF de destino: R$ ") +
           NumeroInformacoes(e.partilhaDestino) +
           QStringLiteral(" Valor total do ICMS Interestadual para a UF do remetente: R$ ") +
           NumeroInformacoes(e.partilhaRemetente) + QuebraInformacoes + infCpl;
}

void TotaisValoresInformacoes(EstadoMapeamentoNFe& e) {
  const NotaEntradaNFe& n = e.nota;
  TICMSTot& t = e.nfe.Total.ICMSTot;
  t.vNF = n.valLiq;
  t.vProd = n.valBru;
  t.vFrete = n.valFre;
  t.vII = e.somaVII;
  t.vDesc = n.valDes;
  t.vSeg = n.valSeg;
  t.vOutro = n.valOut;
}

// The approximate-tax sentence replaces the one an earlier preparation put
// in front of the observations; the text assembled goes back to Obs.
void TributosAproximadosInformacoes(EstadoMapeamentoNFe& e) {
  ResultadoMapeamentoNFe& r = e.resultado;
  if (r.ncmInc) return;
  QString& infCpl = e.nfe.InfAdic.infCpl;
  const QString fonte = QStringLiteral("Fonte: IBPT");
  const qsizetype i = infCpl.indexOf(fonte);
  if (i >= 0) {
    infCpl = infCpl.mid(i + fonte.size() + 2).left(10000);
    r.obs = infCpl;
  }
  // Without a gross value there is no percentage to state.
  if (r.valTotImpNot <= 0 || e.nota.valBru == Decimal(0)) return;
  r.perTotImpNot = static_cast<float>(r.valTotImpNot * 100.0 / e.nota.valBru.ParaDouble());
  infCpl = QStringLiteral("Valor aproximado dos tributos: R$ ") + FormatoN(r.valTotImpNot) + QStringLiteral(" (") +
           FormatoN(r.perTotImpNot) + QStringLiteral("%)") + QStringLiteral(" Fonte: IBPT") + QuebraInformacoes +
           infCpl;
  r.obs = infCpl;
}

}  // namespace

void MapearInformacoesNFe(EstadoMapeamentoNFe& e) {
  QString& infCpl = e.nfe.InfAdic.infCpl;
  infCpl = e.nota.obs;
  for (const QString& men : e.nota.mensagensCfop)
    if (!men.isEmpty() && !infCpl.contains(men)) infCpl += u' ' + men + QuebraInformacoes;
  if (!e.contexto.respTec || e.ajustes.respCnpj.trimmed().isEmpty()) return;
  TinfRespTec& resp = e.nfe.infRespTec;
  resp.CNPJ = e.ajustes.respCnpj.trimmed();
  resp.xContato = e.ajustes.respContato;
  resp.email = e.ajustes.respEmail;
  resp.fone = e.ajustes.respFone;
}

void MapearTotaisNFe(EstadoMapeamentoNFe& e) {
  const bool icmsContou = TotaisImpostosInformacoes(e);
  if (icmsContou && DocumentoPartilhaIcms(e.nfe)) PartilhaInformacoes(e);
  TotaisValoresInformacoes(e);
  TributosAproximadosInformacoes(e);
}
