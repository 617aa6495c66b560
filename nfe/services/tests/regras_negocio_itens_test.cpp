// The business rules of the items, of the items' sums against the totals,
// of the document total and of the payments.
#include <gtest/gtest.h>

#include "nfe/services/tests/regras_negocio_casos.h"

namespace {
using regras_negocio_casos::BaseRegras;
using regras_negocio_casos::CasoRegras;
using regras_negocio_casos::DiaRegras;
using regras_negocio_casos::ValorRegras;

TDetCollectionItem& PrimeiroItemRegras(TNFe& n) { return n.Det.Items(0); }
TProd& ProdutoRegras(TNFe& n) { return n.Det.Items(0).Prod; }

// The document total and its payment together.
void TotalPagoRegras(TNFe& n, const char* valor) {
  n.Total.ICMSTot.vNF = ValorRegras(valor);
  n.pag.Items(0).vPag = ValorRegras(valor);
}

void PagamentoRegras(TNFe& n, const char* pago, const char* troco) {
  n.pag.Items(0).vPag = ValorRegras(pago);
  n.pag.vTroco = ValorRegras(troco);
}

void GLPRegras(TNFe& n, const char* pGLP, const char* pGNn, const char* pGNi) {
  TProd& p = ProdutoRegras(n);
  p.uTrib = QStringLiteral("KG");
  TComb& c = p.comb;
  c.cProdANP = 210203001;
  c.descANP = QStringLiteral("GLP");
  c.pGLP = ValorRegras(pGLP);
  c.pGNn = ValorRegras(pGNn);
  c.pGNi = ValorRegras(pGNi);
  c.vPart = Decimal(5);
}

void LoteRegras(TNFe& n, const QDateTime& fabricacao, const QDateTime& validade) {
  TRastroCollectionItem& lote = ProdutoRegras(n).rastro.New();
  lote.nLote = QStringLiteral("L1");
  lote.qLote = Decimal(2);
  lote.dFab = fabricacao;
  lote.dVal = validade;
}

// 17.9999% of 0.0333 is 0.0059939667: the rule compares against the exact
// product, not one rounded to four places (0.0060).
void ICMSPequenoRegras(TNFe& n, const char* vICMS) {
  TICMS& i = PrimeiroItemRegras(n).Imposto.ICMS;
  i.vBC = ValorRegras("0.0333");
  i.pICMS = ValorRegras("17.9999");
  i.vICMS = ValorRegras(vICMS);
  n.Total.ICMSTot.vBC = i.vBC;
  n.Total.ICMSTot.vICMS = i.vICMS;
}

void DevolucaoRegras(TNFe& n) {
  n.Ide.finNFe = TnfFinalidadeNFe::fnDevolucao;
  n.Ide.NFref.New().refNFe = QStringLiteral("35190411222333000181550010000001001123456780");
}

TEST(RegrasNegocio, RegrasDosItensNFe) {
  using N = TNFe;
  const BaseRegras B = BaseRegras::NFe;
  const std::vector<CasoRegras> casos = {
      {"NCM incompleto", B, [](N& n) { ProdutoRegras(n).NCM = QStringLiteral("6109"); }, {777}},
      {"NCM com brancos", B, [](N& n) { ProdutoRegras(n).NCM = QStringLiteral(" 6109100 "); }, {777}},
      {"ICMS de 18,01 sobre 100 a 18%", B,
       [](N& n) {
         PrimeiroItemRegras(n).Imposto.ICMS.vICMS = ValorRegras("18.01");
         n.Total.ICMSTot.vICMS = ValorRegras("18.01");
       },
       {}},
      {"ICMS de 18,02 sobre 100 a 18%", B,
       [](N& n) {
         PrimeiroItemRegras(n).Imposto.ICMS.vICMS = ValorRegras("18.02");
         n.Total.ICMSTot.vICMS = ValorRegras("18.02");
       },
       {528}},
      {"ICMS de 17,98 sobre 100 a 18%", B,
       [](N& n) {
         PrimeiroItemRegras(n).Imposto.ICMS.vICMS = ValorRegras("17.98");
         n.Total.ICMSTot.vICMS = ValorRegras("17.98");
       },
       {528}},
      {"ICMS de 0,0159 sobre 0,0333 a 17,9999%", B, [](N& n) { ICMSPequenoRegras(n, "0.0159"); }, {}},
      {"ICMS de 0,0160 sobre 0,0333 a 17,9999%", B, [](N& n) { ICMSPequenoRegras(n, "0.016"); }, {528}},
      {"ICMS de 18,02 em nota complementar", B,
       [](N& n) {
         n.Ide.finNFe = TnfFinalidadeNFe::fnComplementar;
         n.Ide.NFref.New().refNFe = QStringLiteral("35190411222333000181550010000001001123456780");
         PrimeiroItemRegras(n).Imposto.ICMS.vICMS = ValorRegras("18.02");
         n.Total.ICMSTot.vICMS = ValorRegras("18.02");
       },
       {}},
      {"desoneração Suframa sem inscrição", B,
       [](N& n) { PrimeiroItemRegras(n).Imposto.ICMS.motDesICMS = TnfMotivoDesoneracaoICMS::mdiSuframa; }, {625}},
      {"ISSQN sem inscrição municipal", B,
       [](N& n) { PrimeiroItemRegras(n).Imposto.ISSQN.cListServ = QStringLiteral("14.01"); }, {530}},
      {"município do ISSQN com dígito errado", B,
       [](N& n) {
         n.Emit.IM = QStringLiteral("12345");
         PrimeiroItemRegras(n).Imposto.ISSQN.cMunFG = 3550309;
       },
       {287}},
      {"GTIN com dígito errado", B, [](N& n) { ProdutoRegras(n).cEAN = QStringLiteral("7891000315508"); }, {611}},
      {"GTIN de circulação restrita", B, [](N& n) { ProdutoRegras(n).cEAN = QStringLiteral("2001234567893"); },
       {882}},
      {"GTIN sem o da unidade tributável", B, [](N& n) { ProdutoRegras(n).cEANTrib = QStringLiteral("SEM GTIN"); },
       {885}},
      {"GTIN tributável com dígito errado", B,
       [](N& n) { ProdutoRegras(n).cEANTrib = QStringLiteral("7891000315508"); }, {612}},
      {"GTIN tributável de circulação restrita", B,
       [](N& n) { ProdutoRegras(n).cEANTrib = QStringLiteral("2001234567893"); }, {884}},
      {"GTIN tributável sem o GTIN", B, [](N& n) { ProdutoRegras(n).cEAN = QStringLiteral("SEM GTIN"); }, {886}},
      {"GTIN com brancos", B,
       [](N& n) {
         ProdutoRegras(n).cEAN = QStringLiteral(" 7891000315507 ");
         ProdutoRegras(n).cEANTrib = QStringLiteral(" 7891000315507");
       },
       {}},
      {"sem GTIN", B,
       [](N& n) {
         ProdutoRegras(n).cEAN = QStringLiteral("SEM GTIN");
         ProdutoRegras(n).cEANTrib = QStringLiteral("SEM GTIN");
       },
       {}},
      {"GTIN vazio", B,
       [](N& n) {
         ProdutoRegras(n).cEAN = QStringLiteral("  ");
         ProdutoRegras(n).cEANTrib.clear();
       },
       {889}},
      {"escala não relevante sem fabricante", B,
       [](N& n) { ProdutoRegras(n).indEscala = TnfIndEscala::ieNaoRelevante; }, {879}},
      {"escala não relevante com fabricante", B,
       [](N& n) {
         ProdutoRegras(n).indEscala = TnfIndEscala::ieNaoRelevante;
         ProdutoRegras(n).CNPJFab = QStringLiteral("11444777000161");
       },
       {}},
      {"CNPJ do fabricante inválido", B, [](N& n) { ProdutoRegras(n).CNPJFab = QStringLiteral("11444777000162"); },
       {489}},
      {"GLP 60, 40 e 0", B, [](N& n) { GLPRegras(n, "60", "40", "0"); }, {}},
      {"GLP 60, 30 e 0", B, [](N& n) { GLPRegras(n, "60", "30", "0"); }, {855}},
      {"GLP sem valor de partida", B,
       [](N& n) {
         GLPRegras(n, "60", "40", "0");
         ProdutoRegras(n).comb.vPart = Decimal();
       },
       {856}},
      {"GLP em unidades", B,
       [](N& n) {
         GLPRegras(n, "60", "40", "0");
         ProdutoRegras(n).uTrib = QStringLiteral("un");
       },
       {854}},
      {"GLP em quilos minúsculos", B,
       [](N& n) {
         GLPRegras(n, "60", "40", "0");
         ProdutoRegras(n).uTrib = QStringLiteral("kg");
       },
       {}},
      {"gasolina com percentual de GLP", B,
       [](N& n) {
         ProdutoRegras(n).comb.cProdANP = 320102001;
         ProdutoRegras(n).comb.pGNi = Decimal(10);
       },
       {461}},
      {"lote fabricado depois da emissão", B, [](N& n) { LoteRegras(n, DiaRegras(2019, 5, 11), DiaRegras(2020, 5, 11)); },
       {877}},
      {"lote fabricado depois da validade", B, [](N& n) { LoteRegras(n, DiaRegras(2019, 1, 10), DiaRegras(2019, 1, 9)); },
       {870}},
      {"lote fabricado depois da emissão e da validade", B,
       [](N& n) { LoteRegras(n, DiaRegras(2019, 5, 11), DiaRegras(2019, 5, 1)); }, {877, 870}},
      {"dois lotes fabricados depois da emissão", B,
       [](N& n) {
         LoteRegras(n, DiaRegras(2019, 5, 11), DiaRegras(2020, 5, 11));
         LoteRegras(n, DiaRegras(2019, 5, 12), DiaRegras(2020, 5, 11));
       },
       {877, 877}},
      {"medicamento sem lote", B,
       [](N& n) { ProdutoRegras(n).med.New().cProdANVISA = QStringLiteral("1234567890123"); }, {873}},
      {"medicamento com lote", B,
       [](N& n) {
         ProdutoRegras(n).med.New().cProdANVISA = QStringLiteral("1234567890123");
         LoteRegras(n, DiaRegras(2019, 1, 10), DiaRegras(2020, 1, 10));
       },
       {}},
      {"layout 3.10 sem as regras de GTIN e lote", B,
       [](N& n) {
         n.infNFe.SetVersao(3.10);
         n.pag.Clear();
         ProdutoRegras(n).cEAN = QStringLiteral("7891000315508");
         LoteRegras(n, DiaRegras(2019, 5, 11), DiaRegras(2019, 5, 1));
         GLPRegras(n, "60", "30", "0");
         ProdutoRegras(n).comb.vPart = Decimal();
       },
       {}},
  };
  regras_negocio_casos::ConferirCasosRegras(casos);
}

TEST(RegrasNegocio, RegrasDosItensNFCe) {
  using N = TNFe;
  const BaseRegras B = BaseRegras::NFCe;
  const std::vector<CasoRegras> casos = {
      {"CFOP 5102 e 5405", B, nullptr, {}},
      {"CFOP com ponto", B, [](N& n) { ProdutoRegras(n).SetCFOP(QStringLiteral("5.102")); }, {}},
      {"CFOP 6102", B, [](N& n) { ProdutoRegras(n).SetCFOP(QStringLiteral("6102")); }, {725}},
      {"CFOP 10", B, [](N& n) { ProdutoRegras(n).SetCFOP(QStringLiteral("10")); }, {725}},
      {"CFOP 510", B, [](N& n) { ProdutoRegras(n).SetCFOP(QStringLiteral("510")); }, {725}},
      {"CFOP 1", B, [](N& n) { ProdutoRegras(n).SetCFOP(QStringLiteral("1")); }, {725}},
      {"CFOP vazio", B, [](N& n) { ProdutoRegras(n).SetCFOP(QString()); }, {725}},
      {"CFOP 3102", B, [](N& n) { ProdutoRegras(n).SetCFOP(QStringLiteral("3102")); }, {725, 743}},
      {"item fora do total", B,
       [](N& n) { n.Det.Items(1).Prod.IndTot = TnfIndicadorTotal::itNaoSomaTotalNFe; }, {774, 564, 602, 603, 610, 685}},
      {"veículo novo", B, [](N& n) { ProdutoRegras(n).veicProd.chassi = QStringLiteral("9BWZZZ377VT004251"); }, {736}},
      {"medicamento", B, [](N& n) { ProdutoRegras(n).med.New(); }, {737}},
      {"arma", B, [](N& n) { ProdutoRegras(n).arma.New(); }, {738}},
      {"RECOPI", B, [](N& n) { ProdutoRegras(n).nRECOPI = QStringLiteral("20190510123456789012"); }, {348}},
      {"CST 50", B, [](N& n) { PrimeiroItemRegras(n).Imposto.ICMS.CST = TnfCSTIcms::cst50; }, {766}},
      {"CST 51", B, [](N& n) { PrimeiroItemRegras(n).Imposto.ICMS.CST = TnfCSTIcms::cst51; }, {740}},
      {"partilha 10", B, [](N& n) { PrimeiroItemRegras(n).Imposto.ICMS.CST = TnfCSTIcms::cstPart10; }, {741}},
      {"partilha 90", B, [](N& n) { PrimeiroItemRegras(n).Imposto.ICMS.CST = TnfCSTIcms::cstPart90; }, {741}},
      {"enquadramento do IPI", B, [](N& n) { PrimeiroItemRegras(n).Imposto.IPI.cEnq = QStringLiteral("999"); }, {742}},
      {"IPI negativo", B, [](N& n) { PrimeiroItemRegras(n).Imposto.IPI.pIPI = Decimal(-1); }, {742}},
      {"IOF", B, [](N& n) { PrimeiroItemRegras(n).Imposto.II.vIOF = Decimal(1); }, {743}},
      {"PIS-ST", B, [](N& n) { PrimeiroItemRegras(n).Imposto.PISST.vPIS = Decimal(1); }, {746}},
      {"COFINS-ST", B, [](N& n) { PrimeiroItemRegras(n).Imposto.COFINSST.qBCProd = Decimal(1); }, {749}},
      {"GLP sem valor de partida só na NF-e", B,
       [](N& n) {
         GLPRegras(n, "60", "40", "0");
         ProdutoRegras(n).comb.vPart = Decimal();
       },
       {}},
  };
  regras_negocio_casos::ConferirCasosRegras(casos);
}

// Each total one cent above the items' sum gets its own message; vNF is not
// touched, so the document total still agrees.
TEST(RegrasNegocio, TotaisContraAsSomasDosItens) {
  using N = TNFe;
  struct TotalRegras {
    Decimal TICMSTot::*campo;
    int codigoNFe;
    int codigoNFCe;  // 0: not checked in an NFC-e
  };
  const TotalRegras totais[] = {
      {&TICMSTot::vBC, 531, 531},      {&TICMSTot::vICMS, 532, 532},   {&TICMSTot::vICMSDeson, 795, 795},
      {&TICMSTot::vBCST, 533, 533},    {&TICMSTot::vST, 534, 534},     {&TICMSTot::vProd, 564, 564},
      {&TICMSTot::vFrete, 535, 535},   {&TICMSTot::vSeg, 536, 536},    {&TICMSTot::vDesc, 537, 537},
      {&TICMSTot::vII, 601, 601},      {&TICMSTot::vIPI, 538, 538},    {&TICMSTot::vPIS, 602, 602},
      {&TICMSTot::vCOFINS, 603, 603},  {&TICMSTot::vOutro, 604, 604},  {&TICMSTot::vFCP, 861, 861},
      {&TICMSTot::vFCPST, 862, 0},     {&TICMSTot::vFCPSTRet, 859, 0}, {&TICMSTot::vIPIDevol, 863, 0},
      {&TICMSTot::vTotTrib, 685, 685},
  };
  std::vector<CasoRegras> casos;
  for (const TotalRegras& t : totais) {
    const auto alterar = [campo = t.campo](N& n) { n.Total.ICMSTot.*campo += ValorRegras("0.01"); };
    casos.push_back({"NF-e", BaseRegras::NFe, alterar, {t.codigoNFe}});
    casos.push_back({"NFC-e", BaseRegras::NFCe, alterar, t.codigoNFCe ? std::vector<int>{t.codigoNFCe} : std::vector<int>{}});
  }
  regras_negocio_casos::ConferirCasosRegras(casos);
}

TEST(RegrasNegocio, TotalDaNotaESomasDosItens) {
  using N = TNFe;
  const BaseRegras B = BaseRegras::NFe;
  const std::vector<CasoRegras> casos = {
      {"NCM 00 em nota normal fica fora dos produtos", B, [](N& n) { ProdutoRegras(n).NCM = QStringLiteral("00"); },
       {564, 610}},
      {"NCM 00 em nota de ajuste", B,
       [](N& n) {
         ProdutoRegras(n).NCM = QStringLiteral("00");
         n.Ide.finNFe = TnfFinalidadeNFe::fnAjuste;
       },
       {}},
      {"segundo item fora do total", B,
       [](N& n) { ItemEsquema(n).Prod.IndTot = TnfIndicadorTotal::itNaoSomaTotalNFe; }, {}},
      {"segundo item no total sem os totais", B, [](N& n) { ItemEsquema(n); }, {564, 602, 603, 610, 685}},
      {"vNF igual ao total mais o ICMS desonerado", B,
       [](N& n) {
         PrimeiroItemRegras(n).Imposto.ICMS.vICMSDeson = Decimal(10);
         n.Total.ICMSTot.vICMSDeson = Decimal(10);
       },
       {}},
      {"vNF menos o ICMS desonerado", B,
       [](N& n) {
         PrimeiroItemRegras(n).Imposto.ICMS.vICMSDeson = Decimal(10);
         n.Total.ICMSTot.vICMSDeson = Decimal(10);
         TotalPagoRegras(n, "90");
       },
       {}},
      {"vNF diferente", B, [](N& n) { TotalPagoRegras(n, "95"); }, {610}},
      {"vNF diferente em importação", B,
       [](N& n) {
         ProdutoRegras(n).SetCFOP(QStringLiteral("3102"));
         TotalPagoRegras(n, "95");
       },
       {}},
      {"vNF diferente com um item importado entre outros", B,
       [](N& n) {
         ItemEsquema(n, "3102").Prod.IndTot = TnfIndicadorTotal::itNaoSomaTotalNFe;
         TotalPagoRegras(n, "95");
       },
       {}},
      {"faturamento direto sem o ICMS-ST", B,
       [](N& n) {
         ProdutoRegras(n).veicProd.tpOP = TnfTipoOperacao::toFaturamentoDireto;
         PrimeiroItemRegras(n).Imposto.ICMS.vICMSST = Decimal(10);
         n.Total.ICMSTot.vST = Decimal(10);
       },
       {}},
      {"ICMS-ST fora do total sem faturamento direto", B,
       [](N& n) {
         PrimeiroItemRegras(n).Imposto.ICMS.vICMSST = Decimal(10);
         n.Total.ICMSTot.vST = Decimal(10);
       },
       {610}},
      {"frete, seguro e outras despesas no total", B,
       [](N& n) {
         TProd& p = ProdutoRegras(n);
         p.vFrete = Decimal(10);
         p.vSeg = Decimal(5);
         p.vOutro = Decimal(2);
         n.Total.ICMSTot.vFrete = Decimal(10);
         n.Total.ICMSTot.vSeg = Decimal(5);
         n.Total.ICMSTot.vOutro = Decimal(2);
         TotalPagoRegras(n, "117");
       },
       {}},
      {"desconto no total", B,
       [](N& n) {
         ProdutoRegras(n).vDesc = ValorRegras("12.5");
         n.Total.ICMSTot.vDesc = ValorRegras("12.5");
         TotalPagoRegras(n, "87.5");
       },
       {}},
      {"ICMS-ST, FCP-ST e IPI devolvido no total", B,
       [](N& n) {
         TDetCollectionItem& d = PrimeiroItemRegras(n);
         d.Imposto.ICMS.vICMSST = Decimal(10);
         d.Imposto.ICMS.vFCPST = Decimal(2);
         d.vIPIDevol = Decimal(3);
         n.Total.ICMSTot.vST = Decimal(10);
         n.Total.ICMSTot.vFCPST = Decimal(2);
         n.Total.ICMSTot.vIPIDevol = Decimal(3);
         TotalPagoRegras(n, "115");
       },
       {}},
      {"base do ISSQN no total", B,
       [](N& n) {
         n.Emit.IM = QStringLiteral("12345");
         PrimeiroItemRegras(n).Imposto.ISSQN.vBC = Decimal(50);
         TotalPagoRegras(n, "150");
       },
       {}},
      {"II e IPI no total", B,
       [](N& n) {
         TDetCollectionItem& d = PrimeiroItemRegras(n);
         d.Imposto.II.vII = Decimal(7);
         d.Imposto.IPI.vIPI = Decimal(4);
         n.Total.ICMSTot.vII = Decimal(7);
         n.Total.ICMSTot.vIPI = Decimal(4);
         TotalPagoRegras(n, "111");
       },
       {}},
      {"interestadual para a própria UF", B, [](N& n) { n.Dest.EnderDest.UF = QStringLiteral("SP"); }, {772}},
      {"interestadual para a própria UF com consumo em outra", B,
       [](N& n) {
         n.Dest.EnderDest.UF = QStringLiteral("SP");
         ProdutoRegras(n).comb.cProdANP = 320102001;
         ProdutoRegras(n).comb.UFcons = QStringLiteral("RJ");
       },
       {}},
      {"interestadual para si mesmo", B,
       [](N& n) {
         n.Dest.EnderDest.UF = QStringLiteral("SP");
         n.Dest.CNPJCPF = QStringLiteral("11222333000181");
       },
       {}},
  };
  regras_negocio_casos::ConferirCasosRegras(casos);
}

TEST(RegrasNegocio, PagamentosPorModeloEFinalidade) {
  using N = TNFe;
  const BaseRegras E = BaseRegras::NFe;
  const BaseRegras C = BaseRegras::NFCe;
  const std::vector<CasoRegras> casos = {
      {"NFC-e paga 205,00 por 200,00 com troco de 5,00", C, [](N& n) { PagamentoRegras(n, "205", "5"); }, {}},
      {"NFC-e paga 205,00 por 200,00 sem troco", C, [](N& n) { PagamentoRegras(n, "205", "0"); }, {866}},
      {"NFC-e com troco errado", C, [](N& n) { PagamentoRegras(n, "205", "4"); }, {869}},
      {"NFC-e paga a menos", C, [](N& n) { PagamentoRegras(n, "190", "0"); }, {865}},
      {"NFC-e paga a menos com troco", C, [](N& n) { PagamentoRegras(n, "190", "10"); }, {865, 869}},
      {"NFC-e paga em duas formas", C,
       [](N& n) {
         PagamentoRegras(n, "150", "0");
         TpagCollectionItem& cartao = n.pag.New();
         cartao.tPag = TnfFormaPagamento::fpCartaoDebito;
         cartao.vPag = Decimal(50);
       },
       {}},
      {"NFC-e sem pagamento informado", C,
       [](N& n) {
         n.pag.Items(0).tPag = TnfFormaPagamento::fpSemPagamento;
         n.pag.New().tPag = TnfFormaPagamento::fpSemPagamento;
       },
       {899}},
      {"NFC-e 3.10 paga com troco", C, [](N& n) { n.infNFe.SetVersao(3.10); }, {767}},
      {"NFC-e 3.10 paga o total", C,
       [](N& n) {
         n.infNFe.SetVersao(3.10);
         PagamentoRegras(n, "200", "0");
       },
       {}},
      {"NF-e paga a menos", E, [](N& n) { PagamentoRegras(n, "90", "0"); }, {}},
      {"NF-e paga a mais sem troco", E, [](N& n) { PagamentoRegras(n, "110", "0"); }, {866}},
      {"NF-e com troco certo", E, [](N& n) { PagamentoRegras(n, "110", "10"); }, {}},
      {"NF-e com troco errado", E, [](N& n) { PagamentoRegras(n, "110", "5"); }, {869}},
      {"NF-e complementar sem pagamento informado", E,
       [](N& n) {
         n.Ide.finNFe = TnfFinalidadeNFe::fnComplementar;
         n.Ide.NFref.New().refNFe = QStringLiteral("35190411222333000181550010000001001123456780");
         n.pag.New().tPag = TnfFormaPagamento::fpSemPagamento;
       },
       {899}},
      {"devolução com dois pagamentos em dinheiro", E,
       [](N& n) {
         DevolucaoRegras(n);
         PagamentoRegras(n, "50", "0");
         TpagCollectionItem& outro = n.pag.New();
         outro.tPag = TnfFormaPagamento::fpDinheiro;
         outro.vPag = Decimal(50);
       },
       {871, 871}},
      {"devolução sem pagamento", E,
       [](N& n) {
         DevolucaoRegras(n);
         documentos_referencia::PagamentoUnicoRef(n, TnfFormaPagamento::fpSemPagamento, Decimal());
       },
       {}},
      {"ajuste com pagamento diferente do total", E,
       [](N& n) {
         n.Ide.finNFe = TnfFinalidadeNFe::fnAjuste;
         PagamentoRegras(n, "10", "3");
       },
       {}},
  };
  regras_negocio_casos::ConferirCasosRegras(casos);
}
}  // namespace
