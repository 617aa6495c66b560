#include <gtest/gtest.h>

#include "nfe/model/tests/documento_escritor.h"

namespace {
using namespace teste_escritor_nfe;

void PagamentoEscritor(TNFe& n, TnfFormaPagamento forma, int valor) {
  TpagCollectionItem& p = n.pag.New();
  p.tPag = forma;
  p.vPag = Decimal(valor);
}

void ReboquesEscritor(TNFe& n, int quantos) {
  for (int i = 0; i < quantos; ++i) {
    TreboqueCollectionItem& r = n.Transp.Reboque.New();
    r.placa = QStringLiteral("REB%1").arg(1000 + i);
    r.UF = QStringLiteral("PR");
  }
}

void DuplicatasEscritor(TNFe& n, int quantas) {
  for (int i = 1; i <= quantas; ++i) {
    TDupCollectionItem& d = n.Cobr.Dup.New();
    d.nDup = QStringLiteral("%1").arg(i, 3, 10, QChar(u'0'));
    d.dVenc = QDateTime(QDate(2019, 6, 10), QTime(0, 0));
    d.vDup = Decimal(100);
  }
}

void CartaoDeCreditoEscritor(TNFe& n, const QString& cnpj, TtpIntegra integracao) {
  n.pag.Clear();
  TpagCollectionItem& p = n.pag.New();
  p.tPag = TnfFormaPagamento::fpCartaoCredito;
  p.vPag = Decimal(100);
  p.CNPJ = cnpj;
  p.tpIntegra = integracao;
  p.tBand = TnfBandeiraCartao::bcVisa;
  p.cAut = QStringLiteral("AUT1");
}

const char* const kAlertaUFVeiculoVaziaEscritor[] = {"X20/UF(Sigla da UF) - Nenhum valor informado",
                                             "X20/UF(Sigla da UF) - Conteúdo inválido"};


TEST(EscritorNFeTotais, CasosDosTotaisETransporte) {
  ConferirCasosEscritor({
      {"ISSQN so com deducao",
       [](TNFe& n) { n.Total.ISSQNtot.vDeducao = Decimal(5); },
       {"</ICMSTot></total>"},
       {"ISSQNtot"}},
      {"ISSQN com servico",
       [](TNFe& n) {
         n.Total.ISSQNtot.vServ = Decimal(50);
         n.Total.ISSQNtot.vDeducao = Decimal(5);
         n.Total.ISSQNtot.dCompet = QDateTime(QDate(2019, 5, 10), QTime(0, 0));
         n.Total.ISSQNtot.cRegTrib = TnfRegTribISSQN::RTISSNenhum;
       },
       {"</ICMSTot><ISSQNtot><vServ>50.00</vServ><dCompet>2019-05-10</dCompet><vDeducao>5.00</vDeducao>"
        "</ISSQNtot></total>"}},
      {"ISSQN sem data de competencia",
       [](TNFe& n) {
         n.Total.ISSQNtot.vISS = Decimal(2);
         n.Total.ISSQNtot.cRegTrib = TnfRegTribISSQN::RTISSMEI;
       },
       {"<ISSQNtot><vISS>2.00</vISS><dCompet/><cRegTrib>5</cRegTrib></ISSQNtot>"},
       {},
       {"W22a/dCompet(Data da Prestação do Serviço) - Nenhum valor informado"}},
      {"retencoes",
       [](TNFe& n) { n.Total.retTrib.vIRRF = Decimal::DeBruto(12345); },
       {"</ICMSTot><retTrib><vIRRF>1.23</vIRRF></retTrib></total>"}},
      {"ICMSTot na 3.10",
       [](TNFe& n) {
         n.infNFe.SetVersao(3.10);
         n.Total.ICMSTot.vFCPUFDest = Decimal::DeBruto(15000);
         n.Total.ICMSTot.vTotTrib = Decimal(9);
       },
       {"<vICMS>0.00</vICMS><vICMSDeson>0.00</vICMSDeson><vFCPUFDest>1.50</vFCPUFDest><vBCST>0.00</vBCST>",
        "<vIPI>0.00</vIPI><vPIS>0.00</vPIS>", "<vNF>100.00</vNF><vTotTrib>9.00</vTotTrib></ICMSTot>"},
       {"vFCP>", "vFCPST", "vFCPSTRet", "vIPIDevol"}},
      {"ICMSTot na 4.00 escreve o FCP zerado",
       [](TNFe&) {},
       {"<vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP><vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST>"
        "<vFCPSTRet>0.00</vFCPSTRet><vProd>100.00</vProd>",
        "<vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>0.00</vPIS>"}},
      {"sem frete e sem mais nada", [](TNFe&) {}, {"<transp><modFrete>9</modFrete></transp>"}},
      {"transportador isento com brancos",
       [](TNFe& n) {
         n.Transp.modFrete = TnfModalidadeFrete::mfContaEmitente;
         n.Transp.Transporta.CNPJCPF = QStringLiteral("11444777000161");
         n.Transp.Transporta.xNome = QStringLiteral("TRANSPORTES");
         n.Transp.Transporta.IE = QStringLiteral(" ISENTO ");
         n.Transp.Transporta.UF = QStringLiteral("SP");
       },
       {"<transp><modFrete>0</modFrete><transporta><CNPJ>11444777000161</CNPJ><xNome>TRANSPORTES</xNome>"
        "<IE>ISENTO</IE><UF>SP</UF></transporta></transp>"}},
      {"transportador isento em minusculas",
       [](TNFe& n) {
         n.Transp.Transporta.xNome = QStringLiteral("TRANSPORTES");
         n.Transp.Transporta.IE = QStringLiteral("isento");
       },
       {"<transporta><xNome>TRANSPORTES</xNome></transporta>"}},
      {"transportador com inscricao pontuada e UF errada",
       [](TNFe& n) {
         n.Transp.Transporta.CNPJCPF = QStringLiteral("52998224725");
         n.Transp.Transporta.IE = QStringLiteral("123.456.789.110");
         n.Transp.Transporta.xEnder = QStringLiteral("RUA X, 1");
         n.Transp.Transporta.xMun = QStringLiteral("CAMPINAS");
         n.Transp.Transporta.UF = QStringLiteral("XX");
       },
       {"<transporta><CPF>52998224725</CPF><IE>123456789110</IE><xEnder>RUA X, 1</xEnder><xMun>CAMPINAS</xMun>"
        "<UF>XX</UF></transporta>"},
       {},
       {"X10/UF(Sigla da UF) - Conteúdo inválido"}},
      {"retencao do transporte",
       [](TNFe& n) {
         TretTransp& r = n.Transp.retTransp;
         r.vServ = Decimal(10);
         r.vBCRet = Decimal(10);
         r.pICMSRet = Decimal(12);
         r.vICMSRet = Decimal::DeBruto(12000);
         r.CFOP = QStringLiteral("5.352");
         r.cMunFG = 3550308;
       },
       {"</modFrete><retTransp><vServ>10.00</vServ><vBCRet>10.00</vBCRet><pICMSRet>12.00</pICMSRet>"
        "<vICMSRet>1.20</vICMSRet><CFOP>5352</CFOP><cMunFG>3550308</cMunFG></retTransp></transp>"}},
      {"veiculo sem UF",
       [](TNFe& n) { n.Transp.veicTransp.placa = QStringLiteral("ABC1234"); },
       {"<veicTransp><placa>ABC1234</placa><UF/></veicTransp>"},
       {},
       {kAlertaUFVeiculoVaziaEscritor[0], kAlertaUFVeiculoVaziaEscritor[1]}},
      {"seis reboques, vagao e balsa",
       [](TNFe& n) {
         ReboquesEscritor(n, 6);
         n.Transp.Reboque.Items(5).UF = QStringLiteral("XX");
         n.Transp.vagao = QStringLiteral("V1");
         n.Transp.balsa = QStringLiteral("B1");
       },
       {"<modFrete>9</modFrete><reboque><placa>REB1000</placa><UF>PR</UF></reboque>",
        "<reboque><placa>REB1005</placa><UF>XX</UF></reboque><vagao>V1</vagao><balsa>B1</balsa></transp>"},
       {},
       {"X22/reboque(Reboque) - Número de ocorrências maior que o máximo permitido - Máximo 5",
        "X24/UF(Sigla da UF) - Conteúdo inválido"},
       {{"<reboque>", 6}}},
      {"volume com dois lacres e volume zerado",
       [](TNFe& n) {
         TVolCollectionItem& v = n.Transp.Vol.New();
         v.qVol = 2;
         v.esp = QStringLiteral("CAIXA");
         v.pesoL = Decimal::DeBruto(105000);
         v.Lacres.New().nLacre = QStringLiteral("L1");
         v.Lacres.New().nLacre = QStringLiteral("L2");
         n.Transp.Vol.New();
       },
       {"<vol><qVol>2</qVol><esp>CAIXA</esp><pesoL>10.500</pesoL><lacres><nLacre>L1</nLacre></lacres>"
        "<lacres><nLacre>L2</nLacre></lacres></vol><vol><qVol>0</qVol></vol></transp>"}},
  });
}

TEST(EscritorNFeTotais, CasosDaCobrancaEDosPagamentos) {
  ConferirCasosEscritor({
      {"cobranca so com duplicatas",
       [](TNFe& n) { DuplicatasEscritor(n, 1); },
       {"</transp><cobr><dup><nDup>001</nDup><dVenc>2019-06-10</dVenc><vDup>100.00</vDup></dup></cobr><pag>"}},
      {"fatura so com numero na 4.00",
       [](TNFe& n) { n.Cobr.Fat.nFat = QStringLiteral("001"); },
       {"<cobr><fat><nFat>001</nFat><vOrig>0.00</vOrig><vDesc>0.00</vDesc><vLiq>0.00</vLiq></fat></cobr>"}},
      {"fatura com campos opcionais",
       [](TNFe& n) { n.Cobr.Fat.nFat = QStringLiteral("001"); },
       {"<cobr><fat><nFat>001</nFat></fat></cobr>"},
       {},
       {},
       {},
       [](TNFeW& w) { w.Opcoes.CamposFatObrigatorios = false; }},
      {"duplicata da 3.10 sem numero",
       [](TNFe& n) {
         n.infNFe.SetVersao(3.10);
         n.Cobr.Dup.New().vDup = Decimal(5);
       },
       {"<cobr><dup><vDup>5.00</vDup></dup></cobr>"}},
      {"121 parcelas",
       [](TNFe& n) {
         DuplicatasEscritor(n, 121);
         n.Cobr.Dup.Items(120).nDup.clear();
       },
       {"<dup><nDup>120</nDup>", "<dup><nDup/><dVenc>2019-06-10</dVenc>"},
       {},
       {"Y08/nDup(Número da duplicata) - Nenhum valor informado",
        "Y07/dup(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 120"},
       {{"<dup>", 121}}},
      {"NFC-e da 3.10 com dois pagamentos",
       [](TNFe& n) {
         n.infNFe.SetVersao(3.10);
         n.Ide.modelo = 65;
         n.pag.Clear();
         PagamentoEscritor(n, TnfFormaPagamento::fpDinheiro, 60);
         n.pag.Items(0).indPag = TnfIndicadorPagamento::ipVista;
         PagamentoEscritor(n, TnfFormaPagamento::fpCheque, 40);
         n.pag.vTroco = Decimal(1);
       },
       {"</transp><pag><tPag>01</tPag><vPag>60.00</vPag></pag><pag><tPag>02</tPag><vPag>40.00</vPag></pag></infNFe>",
        "<indPag>0</indPag><mod>65</mod>"},
       {"detPag", "vTroco", "<indPag>0</indPag><tPag>"}},
      {"NF-e da 3.10 sem pagamento", [](TNFe& n) { n.infNFe.SetVersao(3.10); }, {"</transp></infNFe>"}},
      {"4.00 com dois pagamentos sem troco",
       [](TNFe& n) {
         n.pag.Clear();
         PagamentoEscritor(n, TnfFormaPagamento::fpDinheiro, 60);
         n.pag.Items(0).indPag = TnfIndicadorPagamento::ipVista;
         PagamentoEscritor(n, TnfFormaPagamento::fpCheque, 40);
       },
       {"<pag><detPag><indPag>0</indPag><tPag>01</tPag><vPag>60.00</vPag></detPag><detPag><tPag>02</tPag>"
        "<vPag>40.00</vPag></detPag></pag>"}},
      {"4.00 com troco", [](TNFe& n) { n.pag.vTroco = Decimal(5); },
       {"<vPag>100.00</vPag></detPag><vTroco>5.00</vTroco></pag>"}},
      {"4.00 sem pagamentos", [](TNFe& n) { n.pag.Clear(); }, {"</transp><pag></pag><infRespTec>"}},
      {"4.00 so com troco",
       [](TNFe& n) {
         n.pag.Clear();
         n.pag.vTroco = Decimal(1);
       },
       {"<pag><vTroco>1.00</vTroco></pag>"}},
      {"cartao sem integracao nem CNPJ",
       [](TNFe& n) { CartaoDeCreditoEscritor(n, {}, TtpIntegra::tiNaoInformado); },
       {"<detPag><tPag>03</tPag><vPag>100.00</vPag></detPag>"},
       {"<card>"}},
      {"cartao com CNPJ sem integracao",
       [](TNFe& n) { CartaoDeCreditoEscritor(n, QStringLiteral("11444777000161"), TtpIntegra::tiNaoInformado); },
       {"<vPag>100.00</vPag><card><tpIntegra/><CNPJ>11444777000161</CNPJ><tBand>01</tBand><cAut>AUT1</cAut></card>"
        "</detPag>"},
       {},
       {"YA04a/tpIntegra(Tipo de Integração para pagamento) - Nenhum valor informado"}},
      {"cartao integrado sem CNPJ",
       [](TNFe& n) { CartaoDeCreditoEscritor(n, {}, TtpIntegra::tiPagIntegrado); },
       {"<vPag>100.00</vPag><card><tpIntegra>1</tpIntegra></card></detPag>"}},
      {"sem pagamento como qualquer forma",
       [](TNFe& n) {
         CartaoDeCreditoEscritor(n, QStringLiteral("11444777000161"), TtpIntegra::tiPagIntegrado);
         n.pag.Items(0).tPag = TnfFormaPagamento::fpSemPagamento;
         n.pag.Items(0).vPag = Decimal();
       },
       {"<pag><detPag><tPag>90</tPag><vPag>0.00</vPag></detPag></pag>"}},
      {"101 pagamentos",
       [](TNFe& n) {
         for (int i = 0; i < 100; ++i) PagamentoEscritor(n, TnfFormaPagamento::fpDinheiro, 1);
       },
       {},
       {},
       {"YA01/pag() - Número de ocorrências maior que o máximo permitido - Máximo 100"},
       {{"<detPag>", 101}}},
  });
}

}  // namespace
