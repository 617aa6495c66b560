#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "foundation/erros.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/nfe_escritor.h"
#include "nfe/model/tests/documentos_referencia.h"
#include "nfe/services/ini_texto.h"
#include "nfe/services/nfe_ini.h"
#include "nfe/services/nfe_ini_valores.h"
#include "nfe/services/tests/apoio_mensagens.h"

namespace {

PadroesIniNFe PadroesTesteIni() {
  PadroesIniNFe p;
  p.VersaoDF = TnfVersaoDF::ve400;
  p.FormaEmissaoCodigo = 9;
  p.Ambiente = TnfTipoAmbiente::taHomologacao;
  p.verProc = QStringLiteral("NORVEL 5.2");
  return p;
}

TNFe ImportarIniTeste(const QString& texto) {
  TNFe nfe;
  LerIniNFe(nfe, texto, PadroesTesteIni());
  return nfe;
}

QDateTime DiaIniTeste(int a, int m, int d, int h = 0, int mi = 0, int s = 0) {
  return QDateTime(QDate(a, m, d), QTime(h, mi, s));
}

// ---- value forms ----

struct CasoNumeroIni {
  const char* texto;
  Decimal esperado;
};

TEST(NFeIniValores, NumerosAceitamPontoOuVirgulaENaoSeparadorDeMilhar) {
  const CasoNumeroIni casos[] = {
      {"18,5", Decimal::DeBruto(185000)},   {"18.5", Decimal::DeBruto(185000)},
      {" 1234,56 ", Decimal::DeBruto(12345600)}, {"1.234,56", Decimal()},
      {"1,234.56", Decimal()},              {"", Decimal()},
      {"abc", Decimal()},                   {"0,123456", Decimal::DeBruto(1235)},
      {"-2,5", Decimal::DeBruto(-25000)},   {"inf", Decimal()},
  };
  for (const CasoNumeroIni& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(LerDecimalIniNFe(QString::fromLatin1(c.texto)), c.esperado);
  }
  EXPECT_EQ(LerDecimalIniNFe(QStringLiteral("x"), Decimal(7)), Decimal(7));
}

struct CasoNumeroSaidaIni {
  Decimal valor;
  const char* esperado;
};

TEST(NFeIniValores, NumerosSaemEmFormaGeralComOSeparadorDaSessao) {
  const CasoNumeroSaidaIni casos[] = {
      {Decimal(100), "100"}, {Decimal::DeBruto(185000), "18,5"}, {Decimal::DeBruto(-1), "-0,0001"}, {Decimal(), "0"}};
  for (const CasoNumeroSaidaIni& c : casos) EXPECT_EQ(NumeroIniNFe(c.valor).toStdString(), c.esperado);
  EXPECT_EQ(NumeroIniNFe(0.1 + 0.2).toStdString(), "0,3");
  EXPECT_EQ(NumeroIniNFe(123456789.123).toStdString(), "123456789,123");
  EXPECT_EQ(NumeroIniNFe(50.0).toStdString(), "50");
}

struct CasoDataIni {
  const char* texto;
  QDateTime esperada;
  bool falha;
};

TEST(NFeIniValores, DatasSaoDataCurtaComHoraOpcional) {
  const CasoDataIni casos[] = {
      {"10/05/2019", DiaIniTeste(2019, 5, 10), false},
      {"10-05-2019 14:30:15", DiaIniTeste(2019, 5, 10, 14, 30, 15), false},
      {"1/5/2019 08:05", DiaIniTeste(2019, 5, 1, 8, 5), false},
      {"0", QDateTime(), false},
      {"", QDateTime(), false},
      {"30/12/1899", QDateTime(), false},
      {"2019-05-10", QDateTime(), true},
      {"2019-05-10T14:30:00-03:00", QDateTime(), true},
      {"31/02/2019", QDateTime(), true},
      {"ontem", QDateTime(), true},
  };
  for (const CasoDataIni& c : casos) {
    SCOPED_TRACE(c.texto);
    if (c.falha) {
      EXPECT_THROW(TextoParaDataHoraCurta(QString::fromLatin1(c.texto)), EConvertError);
    } else {
      EXPECT_EQ(TextoParaDataHoraCurta(QString::fromLatin1(c.texto)), c.esperada);
    }
  }
  EXPECT_EQ(DataHoraIniNFe(DiaIniTeste(2019, 5, 10)).toStdString(), "10/05/2019");
  EXPECT_EQ(DataHoraIniNFe(DiaIniTeste(2019, 5, 10, 9, 3, 7)).toStdString(), "10/05/2019 09:03:07");
  EXPECT_EQ(DataIniNFe(QDateTime()).toStdString(), "30/12/1899");
}

TEST(NFeIniValores, InteirosEChavesAlternativas) {
  const TIniTexto ini(QStringLiteral("[S]\nhex=0x1F\nvazio=\nruim=12a\nbom=8\ntexto=\nnum=3,5\n"));
  const SecaoIniLeitura s(ini, QStringLiteral("s"));
  EXPECT_EQ(s.Inteiro({"hex"}), 31);
  EXPECT_EQ(s.Inteiro({"vazio", "ruim", "bom"}), 8);
  EXPECT_EQ(s.Inteiro({"vazio", "ruim"}, 65), 65);
  EXPECT_EQ(s.Texto({"texto", "bom"}, QStringLiteral("p")), QString());
  EXPECT_EQ(s.Texto({"falta", "bom"}), QStringLiteral("8"));
  EXPECT_EQ(s.Numero({"num", "bom"}), Decimal::DeBruto(35000));
  EXPECT_THROW(s.InteiroEstrito({"num"}), EConvertError);
  EXPECT_THROW(s.InteiroEstrito({"falta"}), EConvertError);
  EXPECT_EQ(s.InteiroEstrito({"bom"}), 8);
}

// ---- import: precedence and defaults ----

struct CasoImportacaoIni {
  const char* nome;
  const char* ini;
  std::function<void(const TNFe&)> conferir;
};

const CasoImportacaoIni CasosImportacaoIni[] = {
    {"Codigo vazio ao lado de cNF 7; NaturezaOperacao vazia vence natOp",
     "[Identificacao]\nCodigo=\ncNF=7\nNaturezaOperacao=\nnatOp=VENDA\n",
     [](const TNFe& n) {
       EXPECT_EQ(n.Ide.cNF, 7);
       EXPECT_EQ(n.Ide.natOp, QString());
     }},
    {"Identificacao vence ide", "[ide]\nnNF=9\n[Identificacao]\nnNF=5\n",
     [](const TNFe& n) { EXPECT_EQ(n.Ide.nNF, 5); }},
    {"so ide", "[ide]\nnNF=9\nmod=55\n", [](const TNFe& n) {
       EXPECT_EQ(n.Ide.nNF, 9);
       EXPECT_EQ(n.Ide.modelo, 55);
     }},
    {"padroes do documento", "[Identificacao]\nnNF=1\n",
     [](const TNFe& n) {
       EXPECT_EQ(n.Ide.modelo, 65);
       EXPECT_EQ(n.Ide.serie, 1);
       EXPECT_EQ(n.Ide.tpNF, TnfTipoNFe::tnSaida);
       EXPECT_EQ(n.Ide.tpEmis, TnfTipoEmissao::teOffLine);
       EXPECT_EQ(n.Ide.tpAmb, TnfTipoAmbiente::taHomologacao);
       EXPECT_EQ(n.Ide.verProc, QStringLiteral("NORVEL 5.2"));
       EXPECT_EQ(n.Ide.finNFe, TnfFinalidadeNFe::fnNormal);
       EXPECT_DOUBLE_EQ(n.infNFe.Versao(), 4.0);
       EXPECT_EQ(n.Emit.CRT, TnfCRT::crtRegimeNormal);
       EXPECT_EQ(n.Emit.EnderEmit.cPais, 1058);
       EXPECT_EQ(n.Emit.EnderEmit.xPais, QStringLiteral("BRASIL"));
       EXPECT_EQ(n.Dest.EnderDest.cPais, 1058);
     }},
    {"cUF e cMunFG do emitente", "[Identificacao]\ncUF=33\ncMunFG=1\n[Emitente]\nUF=SP\nCidadeCod=3550308\n",
     [](const TNFe& n) {
       EXPECT_EQ(n.Ide.cUF, 35);
       EXPECT_EQ(n.Ide.cMunFG, 3550308);
     }},
    {"CNPJ vence CPF e CNPJCPF no destinatario; Retirada CPF vence CNPJCPF",
     "[Destinatario]\nCPF=1\nCNPJCPF=2\nCNPJ=3\n[Retirada]\nCNPJCPF=22\nCPF=11\nxLgr=RUA\n",
     [](const TNFe& n) {
       EXPECT_EQ(n.Dest.CNPJCPF, QStringLiteral("3"));
       EXPECT_EQ(n.Retirada.CNPJCPF, QStringLiteral("11"));
       EXPECT_EQ(n.Retirada.xLgr, QStringLiteral("RUA"));
       EXPECT_EQ(n.Retirada.cPais, 1058);
       EXPECT_EQ(n.Entrega.CNPJCPF, QString());
     }},
    {"nomes em maiusculas", "[IDENTIFICACAO]\nNNF=77\n[EMITENTE]\nRAZAO=EMPRESA\n",
     [](const TNFe& n) {
       EXPECT_EQ(n.Ide.nNF, 77);
       EXPECT_EQ(n.Emit.xNome, QStringLiteral("EMPRESA"));
     }},
    {"referencias: Tipo nfe minusculo, IE antes de CNPJ, 001 e 003",
     "[NFref001]\nTipo=nfe\nrefNFe=35190511222333000181550010000000011000000013\n"
     "[NFref002]\nIE=123\nCNPJ=11222333000181\nmod=04\nSerie=2\n"
     "[NFref004]\nTipo=NFe\nrefNFe=X\n",
     [](const TNFe& n) {
       ASSERT_EQ(n.Ide.NFref.Count(), 2);
       EXPECT_EQ(n.Ide.NFref.Items(0).refNFe, QStringLiteral("35190511222333000181550010000000011000000013"));
       EXPECT_EQ(n.Ide.NFref.Items(1).RefNFP.IE, QStringLiteral("123"));
       EXPECT_EQ(n.Ide.NFref.Items(1).RefNFP.CNPJCPF, QStringLiteral("11222333000181"));
       EXPECT_EQ(n.Ide.NFref.Items(1).RefNFP.modelo, QStringLiteral("04"));
       EXPECT_EQ(n.Ide.NFref.Items(1).RefNFP.serie, 2);
       EXPECT_EQ(n.Ide.NFref.Items(1).RefNF.CNPJ, QString());
     }},
    {"referencia ECF de modelo escrito como modelo volta vazia",
     "[NFRef001]\nTipo=ECF\nmodelo=2B\nnECF=001\nnCOO=000123\n[NFRef002]\nTipo=ECF\nModECF=2C\nnCOO=1\n",
     [](const TNFe& n) {
       ASSERT_EQ(n.Ide.NFref.Count(), 2);
       EXPECT_EQ(n.Ide.NFref.Items(0).RefECF.modelo, TnfECFModRef::ECFModRefVazio);
       EXPECT_EQ(n.Ide.NFref.Items(0).RefECF.nCOO, QStringLiteral("000123"));
       EXPECT_EQ(n.Ide.NFref.Items(1).RefECF.modelo, TnfECFModRef::ECFModRef2C);
     }},
    {"Numero e nro vazios no emitente nao mudam o numero", "[Emitente]\nNumero=\nnro=\nxCpl=SALA 2\n",
     [](const TNFe& n) {
       EXPECT_EQ(n.Emit.EnderEmit.nro, QString());
       EXPECT_EQ(n.Emit.EnderEmit.xCpl, QStringLiteral("SALA 2"));
     }},
    {"Produto 001 e det 002; Codigo vazio lido; sem Codigo encerra os itens",
     "[Produto001]\nCodigo=A\nQuantidade=2\nValorUnitario=10,5\nUnidade=CX\n"
     "[det002]\ncProd=B\nuTrib=KG\nqTrib=3\nvUnTrib=1.25\n"
     "[Produto003]\nCodigo=\n[Produto004]\nxProd=SEM CODIGO\n[Produto005]\nCodigo=E\n",
     [](const TNFe& n) {
       ASSERT_EQ(n.Det.Count(), 3);
       const TProd& a = n.Det.Items(0).Prod;
       EXPECT_EQ(a.nItem, 1);
       EXPECT_EQ(a.cProd, QStringLiteral("A"));
       EXPECT_EQ(a.uTrib, QStringLiteral("CX"));
       EXPECT_EQ(a.qTrib, Decimal(2));
       EXPECT_DOUBLE_EQ(a.vUnTrib, 10.5);
       EXPECT_EQ(n.Det.Items(1).Prod.cProd, QStringLiteral("B"));
       EXPECT_EQ(n.Det.Items(1).Prod.uTrib, QStringLiteral("KG"));
       EXPECT_DOUBLE_EQ(n.Det.Items(1).Prod.vUnTrib, 1.25);
       EXPECT_EQ(n.Det.Items(2).Prod.cProd, QString());
       EXPECT_EQ(n.Det.Items(2).Prod.nItem, 3);
     }},
    {"impostoDevol substitui o pDevol do item", "[Produto001]\nCodigo=A\npDevol=5\n[impostoDevol001]\npDevol=10\n",
     [](const TNFe& n) { EXPECT_EQ(n.Det.Items(0).pDevol, Decimal(10)); }},
    {"troco 5 e depois nenhum", "[pag001]\ntPag=01\nvPag=10\nvTroco=5\n[pag002]\ntPag=03\nvPag=2\n",
     [](const TNFe& n) {
       ASSERT_EQ(n.pag.Count(), 2);
       EXPECT_EQ(n.pag.Items(1).tPag, TnfFormaPagamento::fpCartaoCredito);
       EXPECT_EQ(n.pag.Items(1).tBand, TnfBandeiraCartao::bcOutros);
       EXPECT_EQ(n.pag.vTroco, Decimal());
     }},
    {"CST de IPI que nao e codigo", "[Produto001]\nCodigo=A\n[IPI001]\nCST=77\nvIPI=10\ncEnq=999\n",
     [](const TNFe& n) {
       const TIPI& ipi = n.Det.Items(0).Imposto.IPI;
       EXPECT_EQ(ipi.CST, TnfCstIpi::ipi00);
       EXPECT_EQ(ipi.vIPI, Decimal());
       EXPECT_EQ(ipi.cEnq, QString());
     }},
    {"ICMS so com CSOSN", "[Produto001]\nCodigo=A\n[ICMS001]\nCSOSN=102\norig=2\n",
     [](const TNFe& n) {
       const TICMS& i = n.Det.Items(0).Imposto.ICMS;
       EXPECT_EQ(i.CSOSN, TnfCSOSNIcms::csosn102);
       EXPECT_EQ(i.CST, TnfCSTIcms::cst00);
       EXPECT_EQ(i.orig, TnfOrigemMercadoria::oeEstrangeiraAdquiridaBrasil);
     }},
    {"PISST so com ValorBase vazio e lido", "[Produto001]\nCodigo=A\n[PISST001]\nValorBase=\npPis=1,65\n",
     [](const TNFe& n) { EXPECT_EQ(n.Det.Items(0).Imposto.PISST.pPis, Decimal::DeBruto(16500)); }},
    {"ISSQN de base zero nao e lido", "[Produto001]\nCodigo=A\n[ISSQN001]\nvBC=0\nvAliq=5\n",
     [](const TNFe& n) { EXPECT_EQ(n.Det.Items(0).Imposto.ISSQN.vAliq, Decimal()); }},
    {"FIM numa chave de continuacao encerra o grupo",
     "[Duplicata001]\nnDup=1\nvDup=5\n[Duplicata002]\nnDup=FIM\n[Duplicata003]\nnDup=3\n"
     "[Produto001]\nCodigo=FIM\n",
     [](const TNFe& n) {
       EXPECT_EQ(n.Cobr.Dup.Count(), 1);
       EXPECT_EQ(n.Det.Count(), 0);
     }},
    {"autXML so com os digitos", "[autXML001]\nCPF=123.456.789-09\n[autXML002]\nCNPJ=-\n",
     [](const TNFe& n) {
       ASSERT_EQ(n.autXML.Count(), 1);
       EXPECT_EQ(n.autXML.Items(0).CNPJCPF, QStringLiteral("12345678909"));
     }},
    {"volumes com lacres pelos nomes antigos",
     "[vol001]\nQuantidade=2\nEspecie=CAIXA\n[Lacre001001]\nnLacre=L1\n[lacres001002]\nnLacre=L2\n"
     "[Volume002]\nqVol=1\n",
     [](const TNFe& n) {
       ASSERT_EQ(n.Transp.Vol.Count(), 2);
       EXPECT_EQ(n.Transp.Vol.Items(0).esp, QStringLiteral("CAIXA"));
       ASSERT_EQ(n.Transp.Vol.Items(0).Lacres.Count(), 2);
       EXPECT_EQ(n.Transp.Vol.Items(0).Lacres.Items(1).nLacre, QStringLiteral("L2"));
     }},
    {"chaves antigas de servicos em Total vencem ISSQNtot",
     "[Total]\nValorServicos=10\n[ISSQNtot]\nvServ=20\nvBC=30\n",
     [](const TNFe& n) {
       EXPECT_EQ(n.Total.ISSQNtot.vServ, Decimal(10));
       EXPECT_EQ(n.Total.ISSQNtot.vBC, Decimal(30));
       EXPECT_EQ(n.Total.ISSQNtot.cRegTrib, TnfRegTribISSQN::RTISSMicroempresaMunicipal);
     }},
    {"primeira secao repetida e a que vale", "[Identificacao]\nnNF=1\n[Identificacao]\nnNF=2\nSerie=7\n",
     [](const TNFe& n) {
       EXPECT_EQ(n.Ide.nNF, 1);
       EXPECT_EQ(n.Ide.serie, 1);
     }},
    {"separador de milhar le zero", "[Total]\nvNF=1.234,56\nvProd=1234,56\nvFrete=1234.56\n",
     [](const TNFe& n) {
       EXPECT_EQ(n.Total.ICMSTot.vNF, Decimal());
       EXPECT_EQ(n.Total.ICMSTot.vProd, Decimal::DeBruto(12345600));
       EXPECT_EQ(n.Total.ICMSTot.vFrete, Decimal::DeBruto(12345600));
     }},
};

TEST(NFeIniImportacao, PrecedenciasEPadroes) {
  for (const CasoImportacaoIni& c : CasosImportacaoIni) {
    SCOPED_TRACE(c.nome);
    c.conferir(ImportarIniTeste(QString::fromUtf8(c.ini)));
  }
}

struct CasoFalhaIni {
  const char* nome;
  const char* ini;
};

TEST(NFeIniImportacao, FalhasInterrompemComOQueFoiLido) {
  const CasoFalhaIni casos[] = {
      {"qVol com fracao", "[Identificacao]\nnNF=3\n[Volume001]\nqVol=1.5\n"},
      {"ISSQN com base e sem municipio", "[Identificacao]\nnNF=3\n[Produto001]\nCodigo=A\n[ISSQN001]\nvBC=100\n"},
      {"data na forma do XML", "[Identificacao]\nnNF=3\ndhEmi=2019-05-10T14:30:00-03:00\n"},
      {"nAdicao nao inteiro", "[Identificacao]\nnNF=3\n[Produto001]\nCodigo=A\n[DI001001]\nnDi=1\n"
                              "[LADI001001001]\nnAdicao=x1\n"},
      {"dia do fornecimento vazio de numero", "[Identificacao]\nnNF=3\n[forDia001]\ndia=1o\n"},
  };
  for (const CasoFalhaIni& c : casos) {
    SCOPED_TRACE(c.nome);
    TNFe nfe;
    EXPECT_THROW(LerIniNFe(nfe, QString::fromUtf8(c.ini), PadroesTesteIni()), EConvertError);
    EXPECT_EQ(nfe.Ide.nNF, 3);
  }
}

TEST(NFeIniImportacao, FormaDoTextoNaoMudaALeitura) {
  const QString limpo =
      QStringLiteral("[Identificacao]\r\nnNF=12\r\nnatOp=VENDA A VISTA\r\n[Emitente]\r\nxNome=ABC\r\n");
  const QString enfeitado = QStringLiteral(
      "antes=1\n; comentario\n\n  [ Identificacao ]  \n   nNF  =  12  \n;nNF=99\nnatOp = VENDA A VISTA\n\n"
      "[Emitente]\n\txNome= ABC\n");
  const QString escapado = QStringLiteral(
      "[Identificacao]\\x0AnNF=12\\x0D\\x0AnatOp=VENDA A VISTA\\x0A[Emitente]\\x0AxNome=ABC");
  for (const QString& texto : {enfeitado, escapado}) {
    const TNFe n = ImportarIniTeste(texto);
    const TNFe esperado = ImportarIniTeste(limpo);
    EXPECT_EQ(n.Ide.nNF, esperado.Ide.nNF);
    EXPECT_EQ(n.Ide.natOp, esperado.Ide.natOp);
    EXPECT_EQ(n.Emit.xNome, esperado.Emit.xNome);
    EXPECT_EQ(n.Ide.nNF, 12);
  }
}

TEST(NFeIniImportacao, ArquivoNomeadoOuTextoDeUmaLinhaSemArquivo) {
  QTemporaryDir pasta;
  const QString caminho = pasta.filePath(QStringLiteral("nota.ini"));
  QFile arquivo(caminho);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write("[Identificacao]\r\nnNF=41\r\n");
  arquivo.close();
  EXPECT_EQ(ImportarIniTeste(caminho).Ide.nNF, 41);

  const TNFe padrao = ImportarIniTeste(pasta.filePath(QStringLiteral("nao_existe.ini")));
  EXPECT_EQ(padrao.Ide.nNF, 0);
  EXPECT_EQ(padrao.Ide.modelo, 65);
  EXPECT_EQ(padrao.Ide.serie, 1);
  EXPECT_EQ(padrao.Ide.tpNF, TnfTipoNFe::tnSaida);
  EXPECT_EQ(padrao.Emit.EnderEmit.xPais, QStringLiteral("BRASIL"));
  EXPECT_EQ(padrao.Det.Count(), 0);
}

TEST(NFeIniImportacao, PadroesVemDaConfiguracaoDoComponente) {
  TConfiguracoesNFe cfg;
  cfg.Geral().VersaoDF = TnfVersaoDF::ve310;
  cfg.Geral().FormaEmissao = TnfTipoEmissao::teSVCAN;
  cfg.WebServices().Ambiente = TnfTipoAmbiente::taProducao;
  TNFe nfe;
  LerIniNFe(nfe, QStringLiteral("[Identificacao]\nnNF=1\n"),
            PadroesIniNFeDaConfiguracao(cfg, QStringLiteral("NORVEL 5.2")));
  EXPECT_DOUBLE_EQ(nfe.infNFe.Versao(), 3.1);
  EXPECT_EQ(nfe.Ide.tpEmis, TnfTipoEmissao::teSVCAN);
  EXPECT_EQ(nfe.Ide.tpAmb, TnfTipoAmbiente::taProducao);
  EXPECT_EQ(nfe.Ide.verProc, QStringLiteral("NORVEL 5.2"));
}

TEST(NFeIniImportacao, EscapeDaOCaractereDoCodigo) {
  const TNFe n = ImportarIniTeste(QStringLiteral("[Identificacao]\\x0AnatOp=DEVOLU\\xC7\\xC3O\\x0AnNF=0x10"));
  EXPECT_EQ(n.Ide.natOp, QStringLiteral("DEVOLUÇÃO"));
  EXPECT_EQ(n.Ide.nNF, 16);
}

// ---- export ----

// A document with a key, as the list leaves it after writing the XML.
QString ExportarIniTeste(TNFe& nfe) {
  documentos_referencia::EscreverReferencia(nfe);
  return GerarIniNFe(nfe, TnfModeloDF::moNFe);
}

TEST(NFeIniExportacao, DocumentoSemChaveNaoGeraINI) {
  TNFe nfe = teste_escritor_nfe::DocumentoBase();
  for (const auto& [modelo, prefixo] : {std::pair{TnfModeloDF::moNFe, "NFe"}, {TnfModeloDF::moNFCe, "NFCe"}}) {
    try {
      GerarIniNFe(nfe, modelo);
      ADD_FAILURE() << "sem exceção";
    } catch (const EVAZaNFeException& e) {
      EXPECT_EQ(e.Mensagem(),
                QString::fromLatin1(prefixo) + QStringLiteral(" Inconsistente para gerar INI. Chave Inválida."));
    }
  }
}

TEST(NFeIniExportacao, GrupoComMaisDe999MembrosRecusado) {
  TNFe nfe = documentos_referencia::NotaUmItemRef();
  for (int n = 0; n < 1000; ++n) nfe.Cobr.Dup.New().nDup = QString::number(n);
  documentos_referencia::EscreverReferencia(nfe);
  try {
    GerarIniNFe(nfe, TnfModeloDF::moNFe);
    ADD_FAILURE() << "sem exceção";
  } catch (const EVAZaNFeException& e) {
    EXPECT_EQ(e.Mensagem(), QStringLiteral("Grupo com mais de 999 ocorrências: não é possível gerar o INI"));
  }
}

TEST(NFeIniExportacao, TextoSemLinhaEmBrancoTerminadoPorUmCRLF) {
  TNFe nfe = documentos_referencia::NotaRegimeNormalRef();
  const TNFe antes = nfe;
  const QString texto = ExportarIniTeste(nfe);
  EXPECT_TRUE(texto.endsWith(QStringLiteral("\r\n")));
  EXPECT_FALSE(texto.endsWith(QStringLiteral("\r\n\r\n")));
  EXPECT_FALSE(texto.contains(QStringLiteral("\r\n\r\n")));
  EXPECT_EQ(texto.count(u'\n'), texto.count(QStringLiteral("\r\n")));
  EXPECT_EQ(GerarIniNFe(nfe, TnfModeloDF::moNFe), texto);
}

}  // namespace
