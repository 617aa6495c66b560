#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <utility>
#include <vector>

#include "nfe/model/tests/documento_escritor.h"

namespace {
using namespace teste_escritor_nfe;

// One edge of a group writer: a change to the base document (and to the
// writer), the fragments the text must and must not hold, how often a
// fragment occurs, and every alert raised, as "ID/TAG(description) -
// message".
struct CasoGrupoEscritor {
  const char* nome;
  std::function<void(TNFe&)> preparar;
  std::vector<const char*> contem;
  std::vector<const char*> naoContem = {};
  std::vector<const char*> alertas = {};
  std::vector<std::pair<const char*, int>> contagens = {};
  std::function<void(TNFeW&)> ajustarEscritor = nullptr;
};

QString TextoCasoEscritor(const char* texto) { return QString::fromUtf8(texto); }

void ConferirCasosEscritor(const std::vector<CasoGrupoEscritor>& casos) {
  FusoDosEstados fuso;
  for (const CasoGrupoEscritor& c : casos) {
    SCOPED_TRACE(c.nome);
    TNFe nfe = DocumentoBase();
    c.preparar(nfe);
    TNFeW w(nfe);
    AlertasSemCaminho(w);
    if (c.ajustarEscritor) c.ajustarEscritor(w);
    const bool semAlertas = w.GerarXml();
    const QString& xml = w.Gerador.ArquivoFormatoXML;
    for (const char* f : c.contem) EXPECT_TRUE(xml.contains(TextoCasoEscritor(f))) << f << "\n" << xml.toStdString();
    for (const char* f : c.naoContem) EXPECT_FALSE(xml.contains(TextoCasoEscritor(f))) << f;
    for (const auto& [f, n] : c.contagens) EXPECT_EQ(xml.count(TextoCasoEscritor(f)), n) << f;
    QStringList esperados;
    for (const char* a : c.alertas) esperados.append(TextoCasoEscritor(a));
    EXPECT_EQ(w.Gerador.ListaDeAlertas.join(u'\n').toStdString(), esperados.join(u'\n').toStdString());
    EXPECT_EQ(semAlertas, esperados.isEmpty());
  }
}

const char* const kMaximo500 =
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
       {kMaximo500},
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

void Pagamento(TNFe& n, TnfFormaPagamento forma, int valor) {
  TpagCollectionItem& p = n.pag.New();
  p.tPag = forma;
  p.vPag = Decimal(valor);
}

void Reboques(TNFe& n, int quantos) {
  for (int i = 0; i < quantos; ++i) {
    TreboqueCollectionItem& r = n.Transp.Reboque.New();
    r.placa = QStringLiteral("REB%1").arg(1000 + i);
    r.UF = QStringLiteral("PR");
  }
}

void Duplicatas(TNFe& n, int quantas) {
  for (int i = 1; i <= quantas; ++i) {
    TDupCollectionItem& d = n.Cobr.Dup.New();
    d.nDup = QStringLiteral("%1").arg(i, 3, 10, QChar(u'0'));
    d.dVenc = QDateTime(QDate(2019, 6, 10), QTime(0, 0));
    d.vDup = Decimal(100);
  }
}

void DiasDeCana(TNFe& n, int quantos) {
  for (int i = 1; i <= quantos; ++i) {
    TForDiaCollectionItem& d = n.cana.fordia.New();
    d.dia = i;
    d.qtde = Decimal::DeBruto(15000);
  }
}

void ObservacoesDoFisco(TNFe& n, int quantas) {
  for (int i = 0; i < quantas; ++i) {
    TobsFiscoCollectionItem& o = n.InfAdic.obsFisco.New();
    o.xCampo = QStringLiteral("CAMPO");
    o.xTexto = QStringLiteral("TEXTO");
  }
}

void CartaoDeCredito(TNFe& n, const QString& cnpj, TtpIntegra integracao) {
  n.pag.Clear();
  TpagCollectionItem& p = n.pag.New();
  p.tPag = TnfFormaPagamento::fpCartaoCredito;
  p.vPag = Decimal(100);
  p.CNPJ = cnpj;
  p.tpIntegra = integracao;
  p.tBand = TnfBandeiraCartao::bcVisa;
  p.cAut = QStringLiteral("AUT1");
}

const char* const kAlertaUFVeiculoVazia[] = {"X20/UF(Sigla da UF) - Nenhum valor informado",
                                             "X20/UF(Sigla da UF) - Conteúdo inválido"};

TEST(EscritorNFeFechamento, CasosDosTotaisETransporte) {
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
       {kAlertaUFVeiculoVazia[0], kAlertaUFVeiculoVazia[1]}},
      {"seis reboques, vagao e balsa",
       [](TNFe& n) {
         Reboques(n, 6);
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

TEST(EscritorNFeFechamento, CasosDaCobrancaEDosPagamentos) {
  ConferirCasosEscritor({
      {"cobranca so com duplicatas",
       [](TNFe& n) { Duplicatas(n, 1); },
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
         Duplicatas(n, 121);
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
         Pagamento(n, TnfFormaPagamento::fpDinheiro, 60);
         n.pag.Items(0).indPag = TnfIndicadorPagamento::ipVista;
         Pagamento(n, TnfFormaPagamento::fpCheque, 40);
         n.pag.vTroco = Decimal(1);
       },
       {"</transp><pag><tPag>01</tPag><vPag>60.00</vPag></pag><pag><tPag>02</tPag><vPag>40.00</vPag></pag></infNFe>",
        "<indPag>0</indPag><mod>65</mod>"},
       {"detPag", "vTroco", "<indPag>0</indPag><tPag>"}},
      {"NF-e da 3.10 sem pagamento", [](TNFe& n) { n.infNFe.SetVersao(3.10); }, {"</transp></infNFe>"}},
      {"4.00 com dois pagamentos sem troco",
       [](TNFe& n) {
         n.pag.Clear();
         Pagamento(n, TnfFormaPagamento::fpDinheiro, 60);
         n.pag.Items(0).indPag = TnfIndicadorPagamento::ipVista;
         Pagamento(n, TnfFormaPagamento::fpCheque, 40);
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
       [](TNFe& n) { CartaoDeCredito(n, {}, TtpIntegra::tiNaoInformado); },
       {"<detPag><tPag>03</tPag><vPag>100.00</vPag></detPag>"},
       {"<card>"}},
      {"cartao com CNPJ sem integracao",
       [](TNFe& n) { CartaoDeCredito(n, QStringLiteral("11444777000161"), TtpIntegra::tiNaoInformado); },
       {"<vPag>100.00</vPag><card><tpIntegra/><CNPJ>11444777000161</CNPJ><tBand>01</tBand><cAut>AUT1</cAut></card>"
        "</detPag>"},
       {},
       {"YA04a/tpIntegra(Tipo de Integração para pagamento) - Nenhum valor informado"}},
      {"cartao integrado sem CNPJ",
       [](TNFe& n) { CartaoDeCredito(n, {}, TtpIntegra::tiPagIntegrado); },
       {"<vPag>100.00</vPag><card><tpIntegra>1</tpIntegra></card></detPag>"}},
      {"sem pagamento como qualquer forma",
       [](TNFe& n) {
         CartaoDeCredito(n, QStringLiteral("11444777000161"), TtpIntegra::tiPagIntegrado);
         n.pag.Items(0).tPag = TnfFormaPagamento::fpSemPagamento;
         n.pag.Items(0).vPag = Decimal();
       },
       {"<pag><detPag><tPag>90</tPag><vPag>0.00</vPag></detPag></pag>"}},
      {"101 pagamentos",
       [](TNFe& n) {
         for (int i = 0; i < 100; ++i) Pagamento(n, TnfFormaPagamento::fpDinheiro, 1);
       },
       {},
       {},
       {"YA01/pag() - Número de ocorrências maior que o máximo permitido - Máximo 100"},
       {{"<detPag>", 101}}},
  });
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
         ObservacoesDoFisco(n, 11);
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
         DiasDeCana(n, 1);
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
      {"31 dias de cana", [](TNFe& n) { DiasDeCana(n, 31); }, {"<forDia dia=\"31\">"}, {}, {}, {{"<forDia ", 31}}},
      {"32 dias de cana",
       [](TNFe& n) { DiasDeCana(n, 32); },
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
