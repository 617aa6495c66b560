#include <gtest/gtest.h>

#include <stdexcept>

#include "nfe/model/nfe_documento.h"

namespace {

TNFe DocumentoCompletoModelo() {
  TNFe nfe;
  nfe.infNFe.SetVersao(4);
  for (int i = 1; i <= 3; ++i) {
    TDetCollectionItem& det = nfe.Det.New();
    det.Prod.nItem = i;
    det.Prod.xProd = QStringLiteral("Produto %1").arg(i);
    det.Prod.SetCFOP(QStringLiteral("5102"));
  }
  TComb& comb = nfe.Det.Items(1).Prod.comb;
  comb.pGLP = Decimal::DeBruto(105000);
  comb.pGNn = Decimal::DeBruto(22500);
  comb.pGNi = Decimal::DeBruto(7500);
  comb.vPart = Decimal::DeBruto(123456);
  comb.encerrante.nBico = 4;
  TDICollectionItem& di = nfe.Det.Items(2).Prod.DI.New();
  di.nDi = QStringLiteral("DI-1");
  di.adi.New().nAdicao = 7;
  nfe.Det.Items(2).Prod.med.New().nLote = QStringLiteral("L1");
  nfe.Ide.NFref.New().refNFe = QStringLiteral("35190111222333000181550010000000011000000017");
  nfe.Ide.NFref.New().RefECF.nCOO = QStringLiteral("123");
  return nfe;
}

TEST(DocumentoNFe, ValoresIniciaisDosGruposDeBorda) {
  const TNFe nfe;
  EXPECT_EQ(nfe.infNFe.VersaoArmazenada(), 0);
  EXPECT_EQ(nfe.infNFe.Versao(), 2);
  EXPECT_EQ(nfe.infNFe.VersaoStr(), QStringLiteral("versao=\"2.00\""));
  EXPECT_EQ(nfe.Emit.EnderEmit.cPais, 1058);
  EXPECT_EQ(nfe.Emit.EnderEmit.xPais, QStringLiteral("BRASIL"));
  EXPECT_EQ(nfe.Dest.EnderDest.cPais, 1058);
  EXPECT_EQ(nfe.Dest.EnderDest.xPais, QStringLiteral("BRASIL"));
  EXPECT_EQ(nfe.Retirada.cPais, 0);
  EXPECT_TRUE(nfe.Retirada.xPais.isEmpty());
  EXPECT_EQ(nfe.Entrega.cPais, 0);
  EXPECT_EQ(nfe.Emit.CRT, TnfCRT::crtRegimeNormal);
  EXPECT_EQ(nfe.Ide.tpAmb, TnfTipoAmbiente::taProducao);
  EXPECT_EQ(nfe.Ide.tpNF, TnfTipoNFe::tnEntrada);
  EXPECT_EQ(nfe.Transp.modFrete, TnfModalidadeFrete::mfContaEmitente);
  EXPECT_EQ(nfe.Transp.Vol.Count(), 0);
  EXPECT_EQ(nfe.Transp.Reboque.Count(), 0);
  EXPECT_EQ(nfe.pag.vTroco, Decimal(0));
  EXPECT_TRUE(nfe.procNFe.nProt.isEmpty());

  TDetCollectionItem det;
  EXPECT_EQ(det.Prod.indEscala, TnfIndEscala::ieNenhum);
  EXPECT_EQ(det.Prod.IndTot, TnfIndicadorTotal::itSomaTotalNFe);
  EXPECT_EQ(det.Prod.DI.Count() + det.Prod.med.Count() + det.Prod.arma.Count() + det.Prod.NVE.Count(), 0);
  EXPECT_EQ(det.Imposto.ICMS.CST, TnfCSTIcms::cst00);
  EXPECT_EQ(det.Imposto.ICMS.CSOSN, TnfCSOSNIcms::csosnVazio);
  EXPECT_EQ(det.Imposto.IPI.CST, TnfCstIpi::ipi00);
  EXPECT_EQ(det.Imposto.PIS.CST, TnfCstPis::pis01);
  EXPECT_EQ(det.Imposto.COFINS.CST, TnfCstCofins::cof01);

  TpagCollection pag;
  const TpagCollectionItem& p = pag.New();
  EXPECT_EQ(p.indPag, TnfIndicadorPagamento::ipNenhum);
  EXPECT_EQ(p.tPag, TnfFormaPagamento::fpDinheiro);
}

TEST(DocumentoNFe, AssignDaUmaCopiaIndependente) {
  const TNFe origem = DocumentoCompletoModelo();
  TNFe copia;
  copia.Assign(origem);
  ASSERT_EQ(copia.Det.Count(), 3);
  ASSERT_EQ(copia.Ide.NFref.Count(), 2);
  const TComb& comb = copia.Det.Items(1).Prod.comb;
  EXPECT_EQ(comb.pGLP, Decimal::DeBruto(105000));
  EXPECT_EQ(comb.pGNn, Decimal::DeBruto(22500));
  EXPECT_EQ(comb.pGNi, Decimal::DeBruto(7500));
  EXPECT_EQ(comb.vPart, Decimal::DeBruto(123456));
  EXPECT_EQ(comb.encerrante.nBico, 4);
  EXPECT_EQ(copia.Det.Items(2).Prod.DI.Items(0).adi.Items(0).nAdicao, 7);
  EXPECT_EQ(copia.Det.Items(0).Prod.CFOP(), QStringLiteral("5102"));
  EXPECT_EQ(copia.infNFe.VersaoStr(), QStringLiteral("versao=\"4.00\""));

  copia.Det.Delete(0);
  copia.Det.Items(1).Prod.DI.Items(0).adi.Items(0).nAdicao = 9;
  copia.Ide.NFref.Clear();
  EXPECT_EQ(origem.Det.Count(), 3);
  EXPECT_EQ(origem.Det.Items(0).Prod.xProd, QStringLiteral("Produto 1"));
  EXPECT_EQ(origem.Det.Items(2).Prod.DI.Items(0).adi.Items(0).nAdicao, 7);
  EXPECT_EQ(origem.Ide.NFref.Count(), 2);
}

TEST(DocumentoNFe, CopiaSemVersaoGuardaVersaoDois) {
  const TNFe semVersao;
  TNFe copia;
  copia.infNFe.SetVersao(4);
  copia.Assign(semVersao);
  EXPECT_EQ(copia.infNFe.VersaoArmazenada(), 2);
}

TEST(DocumentoNFe, ListaDePagamentosCopiaEntradasETroco) {
  TpagCollection pag;
  pag.New().vPag = Decimal(10);
  pag.Add().tPag = TnfFormaPagamento::fpCartaoCredito;
  pag.vTroco = Decimal::DeBruto(15000);
  TNFe nfe;
  nfe.pag = pag;
  ASSERT_EQ(nfe.pag.Count(), 2);
  EXPECT_EQ(nfe.pag.vTroco, Decimal::DeBruto(15000));
  EXPECT_EQ(nfe.pag.Items(0).vPag, Decimal(10));
  EXPECT_EQ(nfe.pag.Items(1).tPag, TnfFormaPagamento::fpCartaoCredito);
  pag.Items(0).vPag = Decimal(1);
  EXPECT_EQ(nfe.pag.Items(0).vPag, Decimal(10));
}

TEST(DocumentoNFe, ListaAcrescentaNoFimERecusaIndiceFora) {
  TNFe nfe;
  nfe.Det.Add().Prod.cProd = QStringLiteral("A");
  nfe.Det.New().Prod.cProd = QStringLiteral("B");
  ASSERT_EQ(nfe.Det.Count(), 2);
  EXPECT_EQ(nfe.Det.Items(1).Prod.cProd, QStringLiteral("B"));
  TDetCollectionItem outro;
  outro.Prod.cProd = QStringLiteral("C");
  nfe.Det.SetItem(0, outro);
  EXPECT_EQ(nfe.Det.Items(0).Prod.cProd, QStringLiteral("C"));
  EXPECT_THROW(nfe.Det.Items(2), std::out_of_range);
  EXPECT_THROW(nfe.Det.Items(-1), std::out_of_range);
  EXPECT_THROW(nfe.Det.Delete(2), std::out_of_range);
  EXPECT_EQ(nfe.Det.Count(), 2);
}

TEST(DocumentoNFe, DescricaoDoCombustivel) {
  const struct {
    const char* tpComb;
    const char* esperado;
  } casos[] = {{"3", "03 - DIESEL"},
               {"03", "03 - DIESEL"},
               {"18", "18 - GASOLINA/ELETRICO"},
               {"19", "19"},
               {"0", "0"},
               {"X1", "X1"},
               {"", ""}};
  for (const auto& c : casos) {
    TveicProd veic;
    veic.tpComb = QString::fromLatin1(c.tpComb);
    EXPECT_EQ(veic.CombDescricao(), QString::fromLatin1(c.esperado)) << c.tpComb;
  }
}

}  // namespace
