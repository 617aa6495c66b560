#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "nfe/model/tests/documento_escritor.h"

namespace {
using namespace teste_escritor_nfe;

const char* const kMaximo500Escritor =
    "B12a/NFref(Quantidade de Documento Fiscal) - Número de ocorrências maior que o máximo permitido - Máximo 500";

TEST(EscritorNFeCabecalho, CasosDosGruposDeCabecalho) {
  ConferirCasosEscritor({
      {"data de emissao e saida de SP com o fuso",
       [](TNFe& n) { n.Ide.dSaiEnt = QDateTime(QDate(2019, 5, 11), QTime(8, 0)); },
       {"<dhEmi>2019-05-10T14:30:00-03:00</dhEmi><dhSaiEnt>2019-05-11T08:00:00-03:00</dhSaiEnt><tpNF>"}},
      {"NFC-e nunca escreve a saida",
       [](TNFe& n) {
         n.Ide.modelo = 65;
         n.Ide.dSaiEnt = QDateTime(QDate(2019, 5, 11), QTime(8, 0));
       },
       {"<dhEmi>2019-05-10T14:30:00-03:00</dhEmi><tpNF>"},
       {"dhSaiEnt"}},
      {"NFC-e de homologacao com CPF e sem rua",
       [](TNFe& n) {
         n.Ide.modelo = 65;
         n.Ide.tpAmb = TnfTipoAmbiente::taHomologacao;
         n.Dest.CNPJCPF = QStringLiteral("529.982.247-25");
         n.Dest.EnderDest.xLgr.clear();
       },
       {"<dest><CPF>52998224725</CPF><xNome>NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xNome>"
        "<indIEDest>9</indIEDest></dest>"},
       {"enderDest", "CLIENTE TESTE"}},
      {"NFC-e sem destinatario",
       [](TNFe& n) {
         n.Ide.modelo = 65;
         n.Dest.CNPJCPF.clear();
       },
       {"</emit><total>"}},
      {"NFC-e com destinatario no exterior",
       [](TNFe& n) {
         n.Ide.modelo = 65;
         n.Dest.CNPJCPF.clear();
         n.Dest.EnderDest.UF = QStringLiteral("EX");
         n.Dest.EnderDest.cPais = 1600;
       },
       {"</emit><dest><idEstrangeiro/><xNome>CLIENTE TESTE SA</xNome><enderDest>"}},
      {"pais estrangeiro sem documento",
       [](TNFe& n) {
         n.Dest.EnderDest.cPais = 5118;
         n.Dest.EnderDest.xPais = QStringLiteral("PAIS");
       },
       {"<dest><idEstrangeiro/><xNome>CLIENTE TESTE SA</xNome>",
        "<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF><CEP>20040002</CEP><cPais>5118</cPais>"
        "<xPais>PAIS</xPais></enderDest>"},
       {"11444777000161</CNPJ><xNome>CLIENTE"}},
      {"emitente isento", [](TNFe& n) { n.Emit.IE = QStringLiteral("ISENTO"); }, {"<IE>ISENTO</IE><CRT>3</CRT>"}},
      {"inscricao com pontos", [](TNFe& n) { n.Emit.IE = QStringLiteral("111.222.333.444"); },
       {"<IE>111222333444</IE><CRT>3</CRT>"}},
      {"numero de um digito", [](TNFe& n) { n.Emit.EnderEmit.nro = QStringLiteral(" 7"); }, {"<nro>007</nro>"}},
      {"numero de dois digitos", [](TNFe& n) { n.Dest.EnderDest.nro = QStringLiteral("12"); },
       {"<enderDest><xLgr>AVENIDA BRASIL</xLgr><nro>012</nro>"}},
      {"sem numero", [](TNFe& n) { n.Emit.EnderEmit.nro = QStringLiteral("S/N"); }, {"<nro>S/N</nro>"}},
      {"numero sem ajuste", [](TNFe& n) { n.Emit.EnderEmit.nro = QStringLiteral("7"); }, {"<nro>7</nro>"}, {}, {}, {},
       [](TNFeW& w) { w.Opcoes = TNFeW::TGeradorOpcoes(true, false, false); }},
      {"destinatario isento nao escreve a inscricao",
       [](TNFe& n) {
         n.Dest.indIEDest = TnfindIEDest::inIsento;
         n.Dest.IE = QStringLiteral("123456789");
       },
       {"<indIEDest>2</indIEDest></dest>"}},
      {"inscricao do destinatario",
       [](TNFe& n) {
         n.Dest.indIEDest = TnfindIEDest::inContribuinte;
         n.Dest.IE = QStringLiteral("12.345.678-9");
         n.Dest.ISUF = QStringLiteral("123456789");
         n.Dest.Email = QStringLiteral("compras@cliente.com.br");
       },
       {"<indIEDest>1</indIEDest><IE>123456789</IE><ISUF>123456789</ISUF><email>compras@cliente.com.br</email></dest>"}},
      {"inscricoes conferidas: emitente sem IE e SUFRAMA errada",
       [](TNFe& n) {
         n.Emit.IE.clear();
         n.Dest.ISUF = QStringLiteral("12345678");
       },
       {"</enderEmit><IE/><CRT>3</CRT>", "<ISUF>12345678</ISUF>"},
       {},
       {"C17/IE(Inscrição Estadual) - Nenhum valor informado", "E18/ISUF(Inscrição na SUFRAMA) - Conteúdo inválido"},
       {},
       [](TNFeW& w) { w.Opcoes = TNFeW::TGeradorOpcoes(true, false, true, true); }},
      {"inscricoes sem conferencia",
       [](TNFe& n) {
         n.Emit.IE.clear();
         n.Dest.ISUF = QStringLiteral("12345678");
       },
       {"</enderEmit><IE/><CRT>3</CRT>", "<ISUF>12345678</ISUF>"}},
      {"inscricao em branco na NFC-e",
       [](TNFe& n) {
         n.Ide.modelo = 65;
         n.Dest.IE = QStringLiteral("   ");
       },
       {"<indIEDest>9</indIEDest></dest>"}},
      {"inscricao em branco na NF-e", [](TNFe& n) { n.Dest.IE = QStringLiteral("   "); },
       {"<indIEDest>9</indIEDest><IE/></dest>"}},
      {"contingencia com fuso",
       [](TNFe& n) {
         n.Ide.dhCont = QDateTime(QDate(2019, 5, 10), QTime(15, 0));
         n.Ide.xJust = QStringLiteral("FALHA DE COMUNICACAO COM A SEFAZ");
       },
       {"</verProc><dhCont>2019-05-10T15:00:00-03:00</dhCont><xJust>FALHA DE COMUNICACAO COM A SEFAZ</xJust></ide>"}},
      {"nota de papel com mes invalido",
       [](TNFe& n) {
         TNFrefCollectionItem& r = n.Ide.NFref.New();
         r.RefNF.cUF = 35;
         r.RefNF.AAMM = QStringLiteral("1913");
         r.RefNF.CNPJ = QStringLiteral("11222333000181");
         r.RefNF.modelo = 1;
         r.RefNF.serie = 1;
         r.RefNF.nNF = 55;
       },
       {"</verProc><NFref><refNF><cUF>35</cUF><AAMM>1913</AAMM><CNPJ>11222333000181</CNPJ><mod>01</mod>"
        "<serie>1</serie><nNF>55</nNF></refNF></NFref></ide>"},
       {},
       {"B16/AAMM(Ano e Mês) - Periodo inválido"}},
      {"referencias de cupom e de produtor",
       [](TNFe& n) {
         TNFrefCollectionItem& r = n.Ide.NFref.New();
         r.RefECF.modelo = TnfECFModRef::ECFModRef2D;
         r.RefECF.nECF = QStringLiteral("1");
         r.RefECF.nCOO = QStringLiteral("4567");
         TNFrefCollectionItem& p = n.Ide.NFref.New();
         p.RefNFP.cUF = 35;
         p.RefNFP.AAMM = QStringLiteral("1904");
         p.RefNFP.CNPJCPF = QStringLiteral("52998224725");
         p.RefNFP.IE = QStringLiteral("ISENTO");
         p.RefNFP.modelo = QStringLiteral("04");
         p.RefNFP.serie = 2;
         p.RefNFP.nNF = 9;
       },
       {"<NFref><refECF><mod>2D</mod><nECF>001</nECF><nCOO>004567</nCOO></refECF></NFref>",
        "<NFref><refNFP><cUF>35</cUF><AAMM>1904</AAMM><CPF>52998224725</CPF><IE>ISENTO</IE><mod>04</mod>"
        "<serie>2</serie><nNF>9</nNF></refNFP></NFref>"}},
      {"501 documentos referenciados",
       [](TNFe& n) {
         for (int i = 0; i < 501; ++i)
           n.Ide.NFref.New().refNFe = QStringLiteral("3519 0511 2223 3300 0181 5500 1000 0001 2311 2345 6794");
       },
       {"<NFref><refNFe>35190511222333000181550010000001231123456794</refNFe></NFref>"},
       {},
       {kMaximo500Escritor},
       {{"<NFref>", 501}}},
      {"chave referenciada invalida",
       [](TNFe& n) { n.Ide.NFref.New().refCTe = QStringLiteral("35190511222333000181570010000001231123456795"); },
       {"<NFref><refCTe>35190511222333000181570010000001231123456795</refCTe></NFref>"},
       {},
       {"B20i/refCTe(Chave de acesso do CT-e referenciado) - Conteúdo inválido"}},
      {"11 autorizados",
       [](TNFe& n) {
         for (int i = 0; i < 11; ++i) n.autXML.New().CNPJCPF = QStringLiteral("11444777000161");
       },
       {"</dest><autXML><CNPJ>11444777000161</CNPJ></autXML><autXML>"},
       {},
       {"G50/autXML() - Número de ocorrências maior que o máximo permitido - Máximo 10"},
       {{"<autXML>", 11}}},
      {"avulsa, retirada e entrega",
       [](TNFe& n) {
         n.Avulsa.CNPJ = QStringLiteral("11444777000161");
         n.Avulsa.xOrgao = QStringLiteral("SEFAZ");
         n.Avulsa.matr = QStringLiteral("123");
         n.Avulsa.xAgente = QStringLiteral("AGENTE");
         n.Avulsa.UF = QStringLiteral("SP");
         n.Avulsa.repEmi = QStringLiteral("POSTO");
         n.Avulsa.vDAR = Decimal(15);
         n.Retirada.CNPJCPF = QStringLiteral("11222333000181");
         n.Retirada.xLgr = QStringLiteral("RUA A");
         n.Retirada.nro = QStringLiteral("5");
         n.Retirada.xBairro = QStringLiteral("B");
         n.Retirada.cMun = 3550308;
         n.Retirada.xMun = QStringLiteral("SAO PAULO");
         n.Retirada.UF = QStringLiteral("SP");
         n.Retirada.IE = QStringLiteral(" ISENTO ");
         n.Entrega.CNPJCPF = QStringLiteral("52998224725");
         n.Entrega.xLgr = QStringLiteral("RUA B");
         n.Entrega.nro = QStringLiteral("10");
         n.Entrega.xBairro = QStringLiteral("C");
         n.Entrega.cMun = 3304557;
         n.Entrega.xMun = QStringLiteral("RIO DE JANEIRO");
         n.Entrega.UF = QStringLiteral("RJ");
         n.Entrega.IE = QStringLiteral("12.345.678");
       },
       {"</emit><avulsa><CNPJ>11444777000161</CNPJ><xOrgao>SEFAZ</xOrgao><matr>123</matr><xAgente>AGENTE</xAgente>"
        "<UF>SP</UF><vDAR>15.00</vDAR><repEmi>POSTO</repEmi></avulsa><dest>",
        "</dest><retirada><CNPJ>11222333000181</CNPJ><xLgr>RUA A</xLgr><nro>005</nro><xBairro>B</xBairro>"
        "<cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF><IE>ISENTO</IE></retirada>"
        "<entrega><CPF>52998224725</CPF><xLgr>RUA B</xLgr><nro>010</nro><xBairro>C</xBairro><cMun>3304557</cMun>"
        "<xMun>RIO DE JANEIRO</xMun><UF>RJ</UF><IE>12345678</IE></entrega><total>"}},
      {"versao 2.00",
       [](TNFe& n) {
         n.infNFe.SetVersao(2.00);
         n.Ide.dSaiEnt = QDateTime(QDate(2019, 5, 11), QTime(0, 0));
         n.Ide.hSaiEnt = QDateTime(QDate(1899, 12, 30), QTime(8, 15));
         n.Ide.NFref.New().refNFe = QStringLiteral("35190511222333000181550010000001231123456794");
       },
       {"<natOp>VENDA DE MERCADORIA</natOp><indPag>0</indPag><mod>55</mod>",
        "<dEmi>2019-05-10</dEmi><dSaiEnt>2019-05-11</dSaiEnt><hSaiEnt>08:15:00</hSaiEnt><tpNF>1</tpNF>"
        "<cMunFG>3550308</cMunFG><NFref><refNFe>35190511222333000181550010000001231123456794</refNFe></NFref>"
        "<tpImp>1</tpImp>",
        "<procEmi>0</procEmi><verProc>NORVEL 1.0</verProc></ide>", "</enderDest><IE/></dest>",
        "</transp></infNFe>"},
       {"idDest", "indFinal", "indIEDest", "<pag>", "infRespTec", "vICMSDeson"}},
  });
}

TEST(EscritorNFeCabecalho, DestinatarioAbaixoDe310PassaAContribuinte) {
  FusoDosEstados fuso;
  TNFe nfe = DocumentoBase();
  nfe.infNFe.SetVersao(3.00);
  TNFeW w(nfe);
  w.GerarXml();
  EXPECT_EQ(nfe.Dest.indIEDest, TnfindIEDest::inContribuinte);
  EXPECT_FALSE(w.Gerador.ArquivoFormatoXML.contains(u"indIEDest"));
}

TEST(EscritorNFeCabecalho, MunicipioDoArquivoComNormatizacao) {
  // One city file is enough: the lookups read only the state's file.
  QTemporaryDir pasta;
  QFile arquivo(pasta.filePath(QStringLiteral("MunIBGE-UF35.txt")));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write("3509502 Campinas\n3550308 São Paulo\n");
  arquivo.close();
  TNFe nfe = DocumentoBase();
  TNFeW w(nfe);
  w.Opcoes.NormatizarMunicipios = true;
  w.Opcoes.PathArquivoMunicipios = pasta.path() + u'/';
  const auto porNome = w.AjustarMunicipioUF(0, QStringLiteral("SAO PAULO"), QStringLiteral("SP"), 1058);
  EXPECT_EQ(porNome.cMun, 3550308);
  const auto porCodigo = w.AjustarMunicipioUF(3509502, QString(), QStringLiteral("SP"), 1058);
  EXPECT_EQ(porCodigo.xMun, QStringLiteral("Campinas"));
  const auto exterior = w.AjustarMunicipioUF(0, QStringLiteral("X"), QStringLiteral("SP"), 5118);
  EXPECT_EQ(exterior.cMun, 9999999);
  EXPECT_EQ(exterior.xMun, QStringLiteral("EXTERIOR"));
  EXPECT_EQ(exterior.UF, QStringLiteral("EX"));
  w.Opcoes.NormatizarMunicipios = false;
  EXPECT_EQ(w.AjustarMunicipioUF(0, QString(), QStringLiteral("SP"), 1058).cMun, 0);
}

}  // namespace
