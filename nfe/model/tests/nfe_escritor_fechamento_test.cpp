#include <gtest/gtest.h>

#include "nfe/model/tests/documento_escritor.h"

namespace {
using namespace teste_escritor_nfe;

void DiasDeCanaEscritor(TNFe& n, int quantos) {
  for (int i = 1; i <= quantos; ++i) {
    TForDiaCollectionItem& d = n.cana.fordia.New();
    d.dia = i;
    d.qtde = Decimal::DeBruto(15000);
  }
}

void ObservacoesDoFiscoEscritor(TNFe& n, int quantas) {
  for (int i = 0; i < quantas; ++i) {
    TobsFiscoCollectionItem& o = n.InfAdic.obsFisco.New();
    o.xCampo = QStringLiteral("CAMPO");
    o.xTexto = QStringLiteral("TEXTO");
  }
}

TEST(EscritorNFeFechamento, CasosDosGruposFinais) {
  ConferirCasosEscritor({
      {"complemento so com brancos", [](TNFe& n) { n.InfAdic.infCpl = QStringLiteral("   "); }, {}, {"infAdic"}},
      {"informacoes, observacoes e processo",
       [](TNFe& n) {
         n.InfAdic.infCpl = QStringLiteral("PEDIDO 55");
         TobsContCollectionItem& c = n.InfAdic.obsCont.New();
         c.xCampo = QStringLiteral(" Campo");
         c.xTexto = QStringLiteral("Texto");
         TobsFiscoCollectionItem& f = n.InfAdic.obsFisco.New();
         f.xCampo = QStringLiteral(" Fisco ");
         f.xTexto = QStringLiteral("Valor");
         TprocRefCollectionItem& p = n.InfAdic.procRef.New();
         p.nProc = QStringLiteral("123/2019");
         p.indProc = TnfIndicadorProcesso::ipJusticaFederal;
       },
       {"<infAdic><infCpl>PEDIDO 55</infCpl><obsCont xCampo=\" Campo\"><xTexto>Texto</xTexto></obsCont>"
        "<obsFisco xCampo=\"Fisco\"><xTexto>Valor</xTexto></obsFisco><procRef><nProc>123/2019</nProc>"
        "<indProc>1</indProc></procRef></infAdic>"}},
      {"identificacao longa e em branco",
       [](TNFe& n) {
         TobsContCollectionItem& longa = n.InfAdic.obsCont.New();
         longa.xCampo = QStringLiteral("ABCDEFGHIJKLMNOPQRSTU");
         longa.xTexto = QStringLiteral("T");
         TobsContCollectionItem& branca = n.InfAdic.obsCont.New();
         branca.xCampo = QStringLiteral("  ");
         branca.xTexto = QStringLiteral("T");
         n.InfAdic.obsFisco.New().xTexto = QStringLiteral("T");
       },
       {"<obsCont xCampo=\"ABCDEFGHIJKLMNOPQRSTU\"><xTexto>T</xTexto></obsCont>",
        "<obsCont xCampo=\"  \"><xTexto>T</xTexto></obsCont>", "<obsFisco xCampo=\"\"><xTexto>T</xTexto></obsFisco>"},
       {},
       {"ZO5/xCampo(Identificação do Campo) - Tamanho maior que o máximo permitido",
        "ZO5/xCampo(Identificação do Campo) - Nenhum valor informado",
        "ZO8/xCampo(Identificação do Campo) - Nenhum valor informado"}},
      {"onze observacoes do fisco",
       [](TNFe& n) {
         ObservacoesDoFiscoEscritor(n, 11);
         n.InfAdic.obsFisco.Items(10).xTexto.clear();
       },
       {},
       {},
       {"Z07/obsFisco(Observações de interesse do fisco) - Número de ocorrências maior que o máximo permitido - "
        "Máximo 10",
        "Z09/xTexto(Conteúdo do Campo) - Nenhum valor informado"},
       {{"<obsFisco xCampo=\"CAMPO\"><xTexto>TEXTO</xTexto></obsFisco>", 10}}},
      {"exportacao antiga ignorada na 4.00",
       [](TNFe& n) {
         n.exporta.UFembarq = QStringLiteral("SP");
         n.exporta.xLocEmbarq = QStringLiteral("SANTOS");
       },
       {},
       {"exporta"}},
      {"exportacao na 3.00",
       [](TNFe& n) {
         n.infNFe.SetVersao(3.00);
         n.exporta.UFembarq = QStringLiteral("SP");
         n.exporta.xLocEmbarq = QStringLiteral("SANTOS");
         n.exporta.UFSaidaPais = QStringLiteral("PR");
       },
       {"</transp><exporta><UFEmbarq>SP</UFEmbarq><xLocEmbarq>SANTOS</xLocEmbarq></exporta></infNFe>"}},
      {"saida do pais pelo exterior",
       [](TNFe& n) {
         n.exporta.UFSaidaPais = QStringLiteral("EX");
         n.exporta.xLocExporta = QStringLiteral("PORTO");
         n.exporta.xLocDespacho = QStringLiteral("RECINTO");
       },
       {"</pag><exporta><UFSaidaPais>EX</UFSaidaPais><xLocExporta>PORTO</xLocExporta>"
        "<xLocDespacho>RECINTO</xLocDespacho></exporta><infRespTec>"}},
      {"saida do pais em minusculas",
       [](TNFe& n) {
         n.exporta.UFSaidaPais = QStringLiteral("sp");
         n.exporta.xLocExporta = QStringLiteral("PORTO");
       },
       {"<exporta><UFSaidaPais>sp</UFSaidaPais><xLocExporta>PORTO</xLocExporta></exporta>"},
       {},
       {"ZA02/UFSaidaPais(Sigla da UF onde ocorrerá o embarque dos produtos) - Conteúdo inválido"}},
      {"compra e cana na ordem",
       [](TNFe& n) {
         n.InfAdic.infAdFisco = QStringLiteral("FISCO");
         n.exporta.UFSaidaPais = QStringLiteral("SP");
         n.exporta.xLocExporta = QStringLiteral("PORTO");
         n.compra.xPed = QStringLiteral("P-9");
         n.cana.safra = QStringLiteral("2018/2019");
         n.cana.ref = QStringLiteral("05/2019");
         DiasDeCanaEscritor(n, 1);
         n.cana.qTotMes = 1.5;
         TDeducCollectionItem& d = n.cana.deduc.New();
         d.xDed = QStringLiteral("TAXA");
         d.vDed = Decimal(3);
         n.cana.vFor = Decimal(10);
       },
       {"</pag><infAdic><infAdFisco>FISCO</infAdFisco></infAdic><exporta>",
        "</exporta><compra><xPed>P-9</xPed></compra><cana><safra>2018/2019</safra><ref>05/2019</ref>"
        "<forDia dia=\"1\"><qtde>1.5000000000</qtde></forDia><qTotMes>1.5000000000</qTotMes>"
        "<qTotAnt>0.0000000000</qTotAnt><qTotGer>0.0000000000</qTotGer><deduc><xDed>TAXA</xDed><vDed>3.00</vDed>"
        "</deduc><vFor>10.00</vFor><vTotDed>0.00</vTotDed><vLiqFor>0.00</vLiqFor></cana><infRespTec>"}},
      {"31 dias de cana", [](TNFe& n) { DiasDeCanaEscritor(n, 31); }, {"<forDia dia=\"31\">"}, {}, {}, {{"<forDia ", 31}}},
      {"32 dias de cana",
       [](TNFe& n) { DiasDeCanaEscritor(n, 32); },
       {"<forDia dia=\"32\">"},
       {},
       {"ZC04/forDia(Grupo de Fornecimento diário de cana) - Número de ocorrências maior que o máximo permitido - "
        "Máximo 31"}},
      {"responsavel tecnico com CSRT",
       [](TNFe& n) {
         n.infRespTec.idCSRT = 7;
         n.infRespTec.hashCSRT = QStringLiteral("do modelo");
       },
       {"<fone>1133334444</fone><idCSRT>01</idCSRT><hashCSRT>Ui604gYVyBVzOrL9mkd4HPvLHnU=</hashCSRT></infRespTec>"},
       {"do modelo"},
       {},
       {},
       [](TNFeW& w) {
         w.IdCSRT = 1;
         w.CSRT = QStringLiteral("TESTECSRT0123456789");
       }},
      {"CSRT sem identificador",
       [](TNFe&) {},
       {"<fone>1133334444</fone></infRespTec>"},
       {"CSRT"},
       {},
       {},
       [](TNFeW& w) { w.CSRT = QStringLiteral("TESTECSRT0123456789"); }},
      {"responsavel tecnico na 3.10",
       [](TNFe& n) { n.infNFe.SetVersao(3.10); },
       {},
       {"infRespTec", "hashCSRT"},
       {},
       {},
       [](TNFeW& w) {
         w.IdCSRT = 1;
         w.CSRT = QStringLiteral("TESTECSRT0123456789");
       }},
      {"responsavel tecnico com CNPJ invalido",
       [](TNFe& n) { n.infRespTec.CNPJ = QStringLiteral("11444777000160"); },
       {"<infRespTec><CNPJ>11444777000160</CNPJ>"},
       {},
       {"#82/CNPJ(CNPJ(MF)) - Conteúdo inválido"}},
  });
}

}  // namespace
