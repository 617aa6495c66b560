// The items: product data, the item's share of the invoice's insurance,
// freight, discount and other costs (the remainders go to the first items),
// the import declaration, the fuel group, the approximate-tax rate by NCM,
// and the ICMS, IPI, PIS, COFINS and substitution groups from the item's
// tax rows, with the interstate sharing inside the ICMS branch.
#include <QTime>

#include "foundation/texto/filtros.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/preencher.h"
#include "invoicing/nfe/mapeamento_nfe_passos.h"
#include "invoicing/nfe/partilha_icms.h"
#include "nfe/model/enumerados_impostos.h"

namespace {

struct SomasRateioItens {
  Decimal seg, frete, desc, outro;
};

QString CodigoSituacaoItens(int codigo, const char* modelo) {
  return CompletarEsquerda(codigo, QLatin1String(modelo));
}

void DeclaracaoImportacaoItens(TDetCollectionItem& det, const ItemNotaNFe& item, Decimal& somaVII) {
  if (!item.declaracao) return;
  const DeclaracaoNotaNFe& d = *item.declaracao;
  TDICollectionItem& di = det.Prod.DI.New();
  di.nDi = d.num;
  di.dDi = QDateTime(d.dat, QTime(0, 0));
  di.cExportador = d.codExp;
  di.UFDesemb = d.ufDes;
  di.xLocDesemb = d.locDes;
  di.dDesemb = QDateTime(d.datDes, QTime(0, 0));
  if (d.adicao) {
    TAdiCollectionItem& adi = di.adi.New();
    adi.nSeqAdi = 1;
    adi.nAdicao = d.adicao->num;
    adi.cFabricante = d.adicao->codFab;
    adi.vDescDI = d.adicao->des;
  }
  TII& ii = det.Imposto.II;
  ii.vBc = d.valBasCal;
  ii.vDespAdu = d.valDesAdu;
  ii.vIOF = d.valIof;
  ii.vII = d.valImp;
  somaVII += d.valImp;
}

// The description followed by the item's observation, cut to the 120
// characters the document takes.  The document refuses line breaks: the
// two are joined, and the observation's own lines, with a blank.
QString DescricaoProdutoItem(const ItemNotaNFe& item) {
  const QString obs = item.obs.simplified();
  return (obs.isEmpty() ? item.mer : item.mer + u' ' + obs).left(120);
}

void ProdutoItens(TProd& prod, const ItemNotaNFe& item, const EstadoMapeamentoNFe& e) {
  prod.SetCFOP(item.cfo);
  prod.cProd = item.codBar;
  prod.xProd = DescricaoProdutoItem(item);
  prod.qCom = prod.qTrib = item.qua;
  prod.uCom = prod.uTrib = item.uni;
  prod.vProd = ArredondarValor(item.qua * item.valVen);
  prod.vUnCom = prod.vUnTrib = item.valVen.ParaDouble();
  prod.NCM = SomenteLetrasNumeros(item.ncm);
  if (item.codAnp > 0) {
    prod.comb.cProdANP = item.codAnp;
    prod.comb.descANP = item.descAnp;
    prod.comb.UFcons = e.nota.uf;
  }
  if (!item.cest.trimmed().isEmpty())
    prod.CEST = e.contexto.cestSoDigitos ? SomenteLetrasNumeros(item.cest) : item.cest.trimmed();
  if (!item.numPedCom.trimmed().isEmpty()) prod.xPed = item.numPedCom;
  if (!item.numItePedCom.trimmed().isEmpty()) prod.nItemPed = item.numItePedCom;
}

// The item's share of the invoice's costs, by its part of the gross value.
void RateioItens(TProd& prod, const NotaEntradaNFe& n, SomasRateioItens& somas) {
  const Decimal razao = n.valBru == Decimal(0) ? Decimal(1) : prod.vProd / n.valBru;
  prod.vSeg = ArredondarValor(n.valSeg * razao);
  prod.vFrete = ArredondarValor(n.valFre * razao);
  const Decimal desc = ArredondarValor(n.valDes * razao);
  prod.vDesc = desc < Decimal(0) ? Decimal(0) : desc;
  prod.vOutro = ArredondarValor(n.valOut * razao);
  somas.seg += prod.vSeg, somas.frete += prod.vFrete, somas.desc += prod.vDesc, somas.outro += prod.vOutro;
}

// GTIN and the approximate tax of the item's product; an NCM missing from
// the table goes to the list the user corrects.
void ProdutoCadastroItens(TProd& prod, const ItemNotaNFe& item, EstadoMapeamentoNFe& e) {
  if (!item.produto) return;
  const ProdutoNotaNFe& p = *item.produto;
  prod.cEAN = prod.cEANTrib = p.codEan.size() == 13 ? p.codEan : QStringLiteral("SEM GTIN");
  if (item.aliquotaNcm) {
    const int o = p.codOriMer;
    const bool importado = o == 1 || o == 2 || o == 6 || o == 7;
    const Decimal taxa = importado ? item.aliquotaNcm->aliImp : item.aliquotaNcm->aliNac;
    e.resultado.valTotImpNot += static_cast<float>(item.qua.ParaDouble() * item.valVen.ParaDouble() *
                                                   taxa.ParaDouble() / 100.0);
    return;
  }
  e.resultado.ncmInc = true;
  e.resultado.ncmAusentes.push_back({p.cod, p.codBar, p.mer, item.ncm, item.cod});
}

void PadroesImpostoItens(TImposto& imp, const ItemNotaNFe& item, const EstadoMapeamentoNFe& e) {
  bool ok = false;
  imp.PIS.CST = TnfCstPis::pis99;
  imp.COFINS.CST = TnfCstCofins::cof99;
  if (!e.Nfce()) imp.IPI.CST = TnfCstIpi::ipi01;
  imp.ICMS.CST = StrToCSTIcms(ok, CodigoSituacaoItens(item.codTriIcm, "00"));
  imp.ICMS.CSOSN = StrToCSOSNIcms(ok, CodigoSituacaoItens(item.codTriIcm, "000"));
  if (item.codOriMer >= 0 && item.codOriMer <= 8) imp.ICMS.orig = static_cast<TnfOrigemMercadoria>(item.codOriMer);
}

// A row's situation code replaces the item's: CSOSN under the Simples
// Nacional, CST otherwise.
void SituacaoIcmsItens(TICMS& icms, const ImpostoItemNFe& row, const EstadoMapeamentoNFe& e) {
  if (row.codSitTri.isEmpty()) return;
  bool ok = false;
  const int codigo = ConverterInteiro(row.codSitTri);
  if (e.nfe.Emit.CRT == TnfCRT::crtSimplesNacional)
    icms.CSOSN = StrToCSOSNIcms(ok, CodigoSituacaoItens(codigo, "000"));
  else
    icms.CST = StrToCSTIcms(ok, CodigoSituacaoItens(codigo, "00"));
}

Decimal BaseTributadaItens(const ImpostoItemNFe& row) { return row.basCal * row.porBasCal / Decimal(100); }

void IcmsItens(TImposto& imp, const ImpostoItemNFe& row, const ItemNotaNFe& item, EstadoMapeamentoNFe& e) {
  TICMS& icms = imp.ICMS;
  SituacaoIcmsItens(icms, row, e);
  icms.modBC = TnfDeterminacaoBaseIcms::dbiValorOperacao;
  icms.pICMS = row.ali;
  icms.vICMS = row.valImp;
  icms.vBC = BaseTributadaItens(row);
  if (ConverterInteiro(row.codSitTri) == 51 && !row.codSitTri.isEmpty()) {
    const Decimal cem(100);
    icms.pDif = row.porDif;
    icms.vICMSOp = row.ali * icms.vBC / cem;
    icms.vICMSDif = icms.vBC * row.ali / cem * row.porDif / cem;
  }
  if (!DocumentoPartilhaIcms(e.nfe)) return;
  SomasPartilhaIcms somas{e.partilhaDestino, e.partilhaRemetente};
  PartilharIcmsItem(imp.ICMSUFDest, row.basCal, row.ali, item.codOriMer, e.ajustes.uf, e.nota.uf,
                    e.contexto.agora.date(), somas);
  e.partilhaDestino = somas.destino, e.partilhaRemetente = somas.remetente;
}

void SubstituicaoItens(TImposto& imp, const ImpostoItemNFe& row, const ItemNotaNFe& item,
                       const EstadoMapeamentoNFe& e) {
  TICMS& icms = imp.ICMS;
  SituacaoIcmsItens(icms, row, e);
  icms.pICMSST = row.ali;
  icms.vICMSST = row.valImp;
  icms.vBCST = BaseTributadaItens(row);
  if (row.codSitTri.isEmpty() || ConverterInteiro(row.codSitTri) != 500) return;
  // Tax already withheld: the product's withheld base and value per unit.
  const ProdutoNotaNFe semProduto;
  const ProdutoNotaNFe& p = item.produto ? *item.produto : semProduto;
  icms.vBCSTRet = item.qua * p.valBasCalStRet;
  icms.vICMSSTRet = item.qua * p.valIcmStRet;
}

void ImpostosLinhaItens(TImposto& imp, const ImpostoItemNFe& row, const ItemNotaNFe& item,
                        EstadoMapeamentoNFe& e) {
  bool ok = false;
  const QString nome = row.imp.trimmed();
  const bool entrada = e.nota.ent != 0;
  const QString sit2 = CodigoSituacaoItens(ConverterInteiro(row.codSitTri), "00");
  if (nome == QStringLiteral("ICMS")) {
    IcmsItens(imp, row, item, e);
  } else if (nome == QStringLiteral("IPI")) {
    if (e.Nfce()) return;
    imp.IPI.CST = entrada ? TnfCstIpi::ipi49 : TnfCstIpi::ipi99;
    if (!row.codSitTri.isEmpty()) imp.IPI.CST = StrToCstIpi(ok, sit2);
    imp.IPI.pIPI = row.ali, imp.IPI.vIPI = row.valImp, imp.IPI.vBC = BaseTributadaItens(row);
  } else if (nome == QStringLiteral("PIS")) {
    imp.PIS.CST = entrada ? TnfCstPis::pis98 : TnfCstPis::pis49;
    if (!row.codSitTri.isEmpty()) imp.PIS.CST = StrToCstPis(ok, sit2);
    imp.PIS.pPIS = row.ali, imp.PIS.vPIS = row.valImp, imp.PIS.vBC = BaseTributadaItens(row);
  } else if (nome == QStringLiteral("COFINS")) {
    imp.COFINS.CST = entrada ? TnfCstCofins::cof98 : TnfCstCofins::cof49;
    if (!row.codSitTri.isEmpty()) imp.COFINS.CST = StrToCstCofins(ok, sit2);
    imp.COFINS.pCOFINS = row.ali, imp.COFINS.vCOFINS = row.valImp, imp.COFINS.vBC = BaseTributadaItens(row);
  } else if (nome == QStringLiteral("ICMSSUB")) {
    SubstituicaoItens(imp, row, item, e);
  }
}

// What the items' shares leave of the invoice's costs goes to the first
// item; a discount remainder that would make an item's discount negative
// carries on to the next item.
void RestosItens(EstadoMapeamentoNFe& e, const SomasRateioItens& somas) {
  TDetCollection& dets = e.nfe.Det;
  if (dets.Count() == 0) return;
  const NotaEntradaNFe& n = e.nota;
  TProd& primeiro = dets.Items(0).Prod;
  primeiro.vSeg += n.valSeg - somas.seg;
  primeiro.vFrete += n.valFre - somas.frete;
  primeiro.vOutro += n.valOut - somas.outro;
  Decimal resto = n.valDes - somas.desc;
  for (int i = 0; i < dets.Count() && resto != Decimal(0); ++i) {
    TProd& prod = dets.Items(i).Prod;
    const Decimal novo = prod.vDesc + resto;
    resto = Decimal(0);
    if (novo < Decimal(0)) {
      resto = novo;
      prod.vDesc = Decimal(0);
    } else {
      prod.vDesc = novo;
    }
  }
}

}  // namespace

void MapearItensNFe(EstadoMapeamentoNFe& e) {
  SomasRateioItens somas;
  int nItem = 1;
  for (const ItemNotaNFe& item : e.nota.itens) {
    TDetCollectionItem& det = e.nfe.Det.New();
    DeclaracaoImportacaoItens(det, item, e.somaVII);
    det.Prod.nItem = nItem++;
    ProdutoItens(det.Prod, item, e);
    RateioItens(det.Prod, e.nota, somas);
    ProdutoCadastroItens(det.Prod, item, e);
    PadroesImpostoItens(det.Imposto, item, e);
    for (const ImpostoItemNFe& row : item.impostos) ImpostosLinhaItens(det.Imposto, row, item, e);
  }
  RestosItens(e, somas);
}
