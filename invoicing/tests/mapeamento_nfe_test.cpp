// test-label: unit
// The NF-e mapping of one invoice as read: identification, parties, items
// with their shares and taxes, the interstate ICMS sharing, totals and the
// additional information, over small invoices built in memory.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/db/tests/qstring_gtest.h"
#include "invoicing/nfe/ajustes_mapeamento_nfe.h"
#include "invoicing/nfe/mapeamento_nfe.h"
#include "invoicing/nfe/nota_entrada_nfe.h"
#include "invoicing/nfe/partilha_icms.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/model/nfe_documento.h"

namespace {

Decimal D(const char* texto) { return Decimal::LerSimples(QString::fromLatin1(texto)).value(); }

AjustesMapeamentoNFe AjustesBase() {
  AjustesMapeamentoNFe a;
  a.cnpj = QStringLiteral("11.222.333/0001-81");
  a.ie = QStringLiteral("123.456.789");
  a.razaoSocial = QStringLiteral("Empresa Teste Ltda");
  a.cep = QStringLiteral("80010-000");
  a.logradouro = QStringLiteral("Rua XV");
  a.numero = QStringLiteral("100");
  a.bairro = QStringLiteral("Centro");
  a.codCidade = 4106902;
  a.cidade = QStringLiteral("Curitiba");
  a.uf = QStringLiteral("PR");
  a.ufWebService = QStringLiteral("PR");
  a.crt = 3;
  a.datEntCon = QStringLiteral("14/06/2026");
  return a;
}

ItemNotaNFe ItemBase(int cod, const char* qua, const char* valVen) {
  ItemNotaNFe i;
  i.cod = cod;
  i.cfo = QStringLiteral("6102");
  i.codBar = QString::number(cod);
  i.mer = QStringLiteral("Produto %1").arg(cod);
  i.uni = QStringLiteral("UN");
  i.ncm = QStringLiteral("84713012");
  i.qua = D(qua);
  i.valVen = D(valVen);
  i.codMer = cod;
  i.produto = ProdutoNotaNFe{cod, i.codBar, i.mer, QStringLiteral("7891234567895"), 0, {}, {}};
  i.aliquotaNcm = AliquotaNcmNFe{D("10"), D("20")};
  return i;
}

// A sale of 100.00 from PR to a contributor of SP.
NotaEntradaNFe NotaBase() {
  NotaEntradaNFe n;
  n.c = 12;
  n.cod = 501;
  n.natOpe = QStringLiteral("Venda");
  n.codNumChaAce = QStringLiteral("12345678");
  n.ser = QStringLiteral("1");
  n.cfop = QStringLiteral("6102");
  n.cliFor = QStringLiteral("C");
  n.razSoc = QStringLiteral("Cliente Teste");
  n.cgc = QStringLiteral("44.555.666/0001-77");
  n.insEst = QStringLiteral("110.042.490.114");
  n.rua = QStringLiteral("Av. Paulista, 1000");
  n.bai = QStringLiteral("Bela Vista");
  n.cep = QStringLiteral("01310-100");
  n.cid = QStringLiteral("São Paulo");
  n.uf = QStringLiteral("SP");
  n.codigoCidadeIbge = 3550308;
  n.datEmi = QDate(2026, 6, 15);
  n.valBru = n.valLiq = D("100");
  n.itens.push_back(ItemBase(1, "1", "100"));
  return n;
}

ContextoMapeamentoNFe ContextoBase(int modelo = 55) {
  ContextoMapeamentoNFe c;
  c.modelo = modelo;
  c.agora = QDateTime(QDate(2026, 6, 15), QTime(10, 30, 5));
  c.indPres = QStringLiteral("0 - Não se Aplica");
  return c;
}

struct Mapeado {
  TNFe nfe;
  ResultadoMapeamentoNFe r;
};

Mapeado Mapear(const NotaEntradaNFe& n, const AjustesMapeamentoNFe& a = AjustesBase(),
               const ContextoMapeamentoNFe& c = ContextoBase()) {
  Mapeado m;
  m.r = MapearNotaNFe(n, a, c, m.nfe);
  return m;
}

ImpostoItemNFe Imposto(const char* nome, const char* sit, const char* ali, const char* base, const char* valor) {
  ImpostoItemNFe i;
  i.imp = QLatin1String(nome);
  i.codSitTri = QLatin1String(sit);
  i.ali = D(ali), i.basCal = D(base), i.valImp = D(valor);
  return i;
}

// ---- Identification and parties ----------------------------------------------

struct CasoDestino {
  const char* nome;
  std::function<void(NotaEntradaNFe&, ContextoMapeamentoNFe&)> mudar;
  bool produtorRural;
  TnfDestinoOperacao idDest;
  TnfindIEDest indIEDest;
  TnfConsumidorFinal indFinal;
  bool limpaInsEst;
};

const CasoDestino CasosDestino[] = {
    {"contribuinte de outro estado", [](NotaEntradaNFe&, ContextoMapeamentoNFe&) {}, false,
     TnfDestinoOperacao::doInterestadual, TnfindIEDest::inContribuinte, TnfConsumidorFinal::cfNao, false},
    {"mesmo estado", [](NotaEntradaNFe& n, ContextoMapeamentoNFe&) { n.uf = QStringLiteral("PR"); }, false,
     TnfDestinoOperacao::doInterna, TnfindIEDest::inContribuinte, TnfConsumidorFinal::cfNao, false},
    {"CFOP 5 para o exterior", [](NotaEntradaNFe& n, ContextoMapeamentoNFe&) {
       n.uf = QStringLiteral("EX"), n.cfop = QStringLiteral("5102");
     }, false, TnfDestinoOperacao::doInterna, TnfindIEDest::inContribuinte, TnfConsumidorFinal::cfNao, false},
    {"exterior", [](NotaEntradaNFe& n, ContextoMapeamentoNFe&) {
       n.uf = QStringLiteral("EX"), n.cfop = QStringLiteral("7102"), n.insEst.clear();
     }, false, TnfDestinoOperacao::doExterior, TnfindIEDest::inNaoContribuinte, TnfConsumidorFinal::cfNao, false},
    {"isento", [](NotaEntradaNFe& n, ContextoMapeamentoNFe&) { n.insEst = QStringLiteral("isento"); }, false,
     TnfDestinoOperacao::doInterestadual, TnfindIEDest::inIsento, TnfConsumidorFinal::cfNao, false},
    {"pessoa de outro estado", [](NotaEntradaNFe& n, ContextoMapeamentoNFe&) {
       n.cgc = QStringLiteral("123.456.789-09"), n.insEst.clear();
     }, false, TnfDestinoOperacao::doInterestadual, TnfindIEDest::inNaoContribuinte,
     TnfConsumidorFinal::cfConsumidorFinal, true},
    {"pessoa produtor rural", [](NotaEntradaNFe& n, ContextoMapeamentoNFe&) {
       n.cgc = QStringLiteral("123.456.789-09");
     }, true, TnfDestinoOperacao::doInterestadual, TnfindIEDest::inContribuinte,
     TnfConsumidorFinal::cfConsumidorFinal, false},
    {"importacao de entrada", [](NotaEntradaNFe& n, ContextoMapeamentoNFe&) {
       n.ent = 1, n.cfop = QStringLiteral("3102"), n.uf = QStringLiteral("EX");
     }, false, TnfDestinoOperacao::doExterior, TnfindIEDest::inNaoContribuinte, TnfConsumidorFinal::cfNao, false},
    {"NFC-e", [](NotaEntradaNFe& n, ContextoMapeamentoNFe& c) { c.modelo = 65, n.uf = QStringLiteral("SP"); },
     false, TnfDestinoOperacao::doInterna, TnfindIEDest::inNaoContribuinte, TnfConsumidorFinal::cfConsumidorFinal,
     false},
    {"presencial", [](NotaEntradaNFe&, ContextoMapeamentoNFe& c) { c.indPres = QStringLiteral("1 - Operação presencial"); },
     false, TnfDestinoOperacao::doInterestadual, TnfindIEDest::inNaoContribuinte,
     TnfConsumidorFinal::cfConsumidorFinal, false},
};

TEST(MapeamentoNFe, DestinoIndicadorIEEConsumidorFinal) {
  for (const CasoDestino& caso : CasosDestino) {
    SCOPED_TRACE(caso.nome);
    NotaEntradaNFe n = NotaBase();
    ContextoMapeamentoNFe c = ContextoBase();
    n.produtorRural = caso.produtorRural;
    caso.mudar(n, c);
    const Mapeado m = Mapear(n, AjustesBase(), c);
    EXPECT_EQ(m.nfe.Ide.idDest, caso.idDest);
    EXPECT_EQ(m.nfe.Dest.indIEDest, caso.indIEDest);
    EXPECT_EQ(m.nfe.Ide.indFinal, caso.indFinal);
    EXPECT_EQ(m.r.limparInsEst, caso.limpaInsEst);
    // The registration is taken before a sale in person makes the buyer a
    // non-contributor, so only the rules of the recipient empty it.
    if (std::string(caso.nome) != "presencial") {
      EXPECT_EQ(m.nfe.Dest.IE.isEmpty(), caso.indIEDest == TnfindIEDest::inNaoContribuinte);
    }
  }
}

TEST(MapeamentoNFe, PresencialEntregaNoEmitenteOuEstrangeiro) {
  NotaEntradaNFe n = NotaBase();
  ContextoMapeamentoNFe c = ContextoBase();
  c.indPres = QStringLiteral("1 - Operação presencial");
  Mapeado m = Mapear(n, AjustesBase(), c);
  EXPECT_EQ(m.nfe.Entrega.xLgr, "Rua XV");
  EXPECT_EQ(m.nfe.Entrega.cMun, 4106902);
  EXPECT_EQ(m.nfe.Entrega.UF, "PR");
  n.uf = QStringLiteral("EX"), n.cgc = QStringLiteral("AB-123");
  m = Mapear(n, AjustesBase(), c);
  EXPECT_EQ(m.nfe.Dest.idEstrangeiro, "AB-123");
  EXPECT_TRUE(m.nfe.Entrega.xLgr.isEmpty());
  EXPECT_EQ(m.nfe.Dest.EnderDest.cMun, 9999999);
}

TEST(MapeamentoNFe, RuaENumeroPelaUltimaVirgula) {
  const struct {
    const char* rua;
    const char* xLgr;
    const char* nro;
  } casos[] = {{"Rua A, 10, fundos", "Rua A, 10", " fundos"},
               {"Rua Sem Numero", "Rua Sem Numero", "."},
               {"Rua B,", "Rua B", "."},
               {"Rua C, 123456789012345678901234", "Rua C", " 1234567890123456789"}};
  for (const auto& caso : casos) {
    NotaEntradaNFe n = NotaBase();
    n.rua = QString::fromUtf8(caso.rua);
    const Mapeado m = Mapear(n);
    EXPECT_EQ(m.nfe.Dest.EnderDest.xLgr, QString::fromUtf8(caso.xLgr)) << caso.rua;
    EXPECT_EQ(m.nfe.Dest.EnderDest.nro, QString::fromUtf8(caso.nro)) << caso.rua;
  }
}

TEST(MapeamentoNFe, ContingenciaScanEOffLine) {
  NotaEntradaNFe n = NotaBase();
  ContextoMapeamentoNFe c = ContextoBase();
  c.formaEmissao = TnfTipoEmissao::teSCAN;
  Mapeado m = Mapear(n, AjustesBase(), c);
  EXPECT_EQ(m.nfe.Ide.hSaiEnt, c.agora);
  EXPECT_EQ(m.nfe.Ide.dhCont, QDateTime(QDate(2026, 6, 15), QTime(0, 0)));
  EXPECT_EQ(m.nfe.Ide.xJust, "Sistema da Receita Estudal está em manutenção. E o Scan foi ativado.");
  c.formaEmissao = TnfTipoEmissao::teOffLine;
  AjustesMapeamentoNFe a = AjustesBase();
  a.horEntCon = QStringLiteral("08:15");
  m = Mapear(n, a, c);
  EXPECT_EQ(m.nfe.Ide.hSaiEnt.time(), QTime(8, 15));
  EXPECT_EQ(m.nfe.Ide.dhCont.date(), QDate(2026, 6, 14));
  EXPECT_EQ(m.nfe.Ide.xJust, "Sistema da Receita Estudal está em manutenção. E o OffLIne foi ativado.");
  c.formaEmissao = TnfTipoEmissao::teNormal;
  m = Mapear(n, a, c);
  EXPECT_TRUE(m.nfe.Ide.xJust.isEmpty());
  EXPECT_FALSE(m.nfe.Ide.dhCont.isValid());
}

TEST(MapeamentoNFe, PadraoDaDataDeContingenciaEOntem) {
  const AjustesMapeamentoNFe a = LerAjustesMapeamentoNFe(QStringLiteral("/nao/existe/NFe.ini"), QDate(2026, 3, 1));
  EXPECT_EQ(a.datEntCon, "28/02/2026");
  EXPECT_EQ(a.horEntCon, "12:00");
  EXPECT_EQ(a.ufWebService, "PR");
  EXPECT_EQ(a.cep, "0");
}

TEST(MapeamentoNFe, FinalidadePeloCampoOuPeloCfop) {
  const struct {
    const char* fin;
    int finNotFis;
    TnfFinalidadeNFe esperado;
  } casos[] = {{"", 0, TnfFinalidadeNFe::fnNormal},       {"", 4, TnfFinalidadeNFe::fnDevolucao},
               {"2", 4, TnfFinalidadeNFe::fnComplementar}, {"3", 0, TnfFinalidadeNFe::fnAjuste},
               {"4", 0, TnfFinalidadeNFe::fnDevolucao},    {"7", 4, TnfFinalidadeNFe::fnNormal}};
  for (const auto& caso : casos) {
    NotaEntradaNFe n = NotaBase();
    n.fin = QLatin1String(caso.fin);
    n.finNotFisCfop = caso.finNotFis;
    EXPECT_EQ(Mapear(n).nfe.Ide.finNFe, caso.esperado) << caso.fin << " " << caso.finNotFis;
  }
}

TEST(MapeamentoNFe, SemRegimeTributarioLevantaOTexto) {
  for (int crt : {0, 4}) {
    AjustesMapeamentoNFe a = AjustesBase();
    a.crt = crt;
    TNFe nfe;
    try {
      MapearNotaNFe(NotaBase(), a, ContextoBase(), nfe);
      ADD_FAILURE() << "nada levantado com CRT " << crt;
    } catch (const EVAZaNFeException& e) {
      EXPECT_EQ(e.Mensagem(), "Faltou informar o Regime Tributário ou está incorreto");
    }
  }
}

TEST(MapeamentoNFe, NfceSemDocumentoDoDestinatario) {
  NotaEntradaNFe n = NotaBase();
  n.cgc.clear();
  const Mapeado m = Mapear(n, AjustesBase(), ContextoBase(65));
  EXPECT_TRUE(m.nfe.Dest.CNPJCPF.isEmpty());
  EXPECT_EQ(m.nfe.Dest.xNome, "Cliente Teste");
  EXPECT_EQ(m.nfe.Ide.indPres, TnfPresencaComprador::pcPresencial);
  EXPECT_EQ(m.nfe.Ide.tpImp, TnfTipoImpressao::tiNFCe);
  EXPECT_EQ(m.nfe.Ide.dEmi, QDateTime(QDate(2026, 6, 15), QTime(10, 30, 5)));
  EXPECT_EQ(m.nfe.Transp.modFrete, TnfModalidadeFrete::mfSemFrete);
}

// ---- Items -----------------------------------------------------------------------

TEST(MapeamentoNFe, ValorDoProdutoArredondado) {
  NotaEntradaNFe n = NotaBase();
  n.itens = {ItemBase(1, "3", "0.3333")};
  n.valBru = n.valLiq = D("1");
  const Mapeado m = Mapear(n);
  EXPECT_EQ(m.nfe.Det.Items(0).Prod.vProd, D("1"));
  EXPECT_EQ(m.nfe.Det.Items(0).Prod.vUnCom, 0.3333);
}

TEST(MapeamentoNFe, RateioDoFreteComRestoNoPrimeiro) {
  NotaEntradaNFe n = NotaBase();
  n.itens = {ItemBase(1, "1", "100"), ItemBase(2, "1", "200")};
  n.valBru = D("300"), n.valFre = D("10");
  Mapeado m = Mapear(n);
  EXPECT_EQ(m.nfe.Det.Items(0).Prod.vFrete, D("3.33"));
  EXPECT_EQ(m.nfe.Det.Items(1).Prod.vFrete, D("6.67"));
  n.itens = {ItemBase(1, "1", "100"), ItemBase(2, "1", "100"), ItemBase(3, "1", "100")};
  m = Mapear(n);
  EXPECT_EQ(m.nfe.Det.Items(0).Prod.vFrete, D("3.34"));
  EXPECT_EQ(m.nfe.Det.Items(1).Prod.vFrete, D("3.33"));
  EXPECT_EQ(m.nfe.Det.Items(2).Prod.vFrete, D("3.33"));
}

TEST(MapeamentoNFe, RestoNegativoDoDescontoPassaAoProximoItem) {
  // Items of 50.00 and five of 100.00 (ratios 0.0909 and 0.1818) share a
  // discount of 0.09 as 0.01 and 0.02 each: 0.11, a remainder of -0.02
  // that empties the first item's 0.01 and carries -0.01 to the second.
  NotaEntradaNFe n = NotaBase();
  n.itens = {ItemBase(1, "1", "50")};
  for (int i = 2; i <= 6; ++i) n.itens.push_back(ItemBase(i, "1", "100"));
  n.valBru = D("550"), n.valDes = D("0.09"), n.valLiq = D("549.91");
  Mapeado m = Mapear(n);
  EXPECT_EQ(m.nfe.Det.Items(0).Prod.vDesc, D("0"));
  EXPECT_EQ(m.nfe.Det.Items(1).Prod.vDesc, D("0.01"));
  for (int i = 2; i < 6; ++i) EXPECT_EQ(m.nfe.Det.Items(i).Prod.vDesc, D("0.02")) << i;
  // A positive remainder goes to the first item: 0.01 shared as 0, 0, 0.
  n.itens = {ItemBase(1, "1", "100"), ItemBase(2, "1", "100"), ItemBase(3, "1", "100")};
  n.valBru = D("300"), n.valDes = D("0.01");
  m = Mapear(n);
  EXPECT_EQ(m.nfe.Det.Items(0).Prod.vDesc, D("0.01"));
  EXPECT_EQ(m.nfe.Det.Items(1).Prod.vDesc, D("0"));
}

TEST(MapeamentoNFe, RestoDoDescontoSemItemQueOAbsorva) {
  NotaEntradaNFe n = NotaBase();
  n.itens = {ItemBase(1, "1", "0.01"), ItemBase(2, "1", "300")};
  n.valBru = D("300.01"), n.valDes = D("-0.02");
  Mapeado m = Mapear(n);   // shares 0 and 0 (negative discounts are 0): remainder -0.02
  EXPECT_EQ(m.nfe.Det.Items(0).Prod.vDesc, D("0"));
  EXPECT_EQ(m.nfe.Det.Items(1).Prod.vDesc, D("0"));
}

TEST(MapeamentoNFe, GtinSo13Caracteres) {
  const struct {
    const char* ean;
    const char* esperado;
  } casos[] = {{"7891234567895", "7891234567895"}, {"12345670", "SEM GTIN"}, {"17891234567892", "SEM GTIN"},
               {"", "SEM GTIN"}};
  for (const auto& caso : casos) {
    NotaEntradaNFe n = NotaBase();
    n.itens[0].produto->codEan = QLatin1String(caso.ean);
    const Mapeado m = Mapear(n);
    EXPECT_EQ(m.nfe.Det.Items(0).Prod.cEAN, QLatin1String(caso.esperado));
    EXPECT_EQ(m.nfe.Det.Items(0).Prod.cEANTrib, QLatin1String(caso.esperado));
  }
  NotaEntradaNFe n = NotaBase();
  n.itens[0].produto.reset();
  const Mapeado m = Mapear(n);
  EXPECT_TRUE(m.nfe.Det.Items(0).Prod.cEAN.isEmpty());
  EXPECT_FALSE(m.r.ncmInc);   // nor checked for its NCM
  EXPECT_EQ(m.r.valTotImpNot, 0.0f);
}

TEST(MapeamentoNFe, CestComPontosPorVariante) {
  NotaEntradaNFe n = NotaBase();
  n.itens[0].cest = QStringLiteral("01.003.00");
  ContextoMapeamentoNFe c = ContextoBase();
  EXPECT_EQ(Mapear(n, AjustesBase(), c).nfe.Det.Items(0).Prod.CEST, "01.003.00");
  c.cestSoDigitos = true;
  EXPECT_EQ(Mapear(n, AjustesBase(), c).nfe.Det.Items(0).Prod.CEST, "0100300");
}

TEST(MapeamentoNFe, IpiIgnoradoNaNfce) {
  NotaEntradaNFe n = NotaBase();
  n.itens[0].impostos = {Imposto("IPI", "50", "10", "100", "10")};
  const Mapeado nfe = Mapear(n);
  EXPECT_EQ(nfe.nfe.Det.Items(0).Imposto.IPI.CST, TnfCstIpi::ipi50);
  EXPECT_EQ(nfe.nfe.Det.Items(0).Imposto.IPI.vIPI, D("10"));
  const Mapeado nfce = Mapear(n, AjustesBase(), ContextoBase(65));
  EXPECT_EQ(nfce.nfe.Det.Items(0).Imposto.IPI.CST, TnfCstIpi::ipi00);
  EXPECT_EQ(nfce.nfe.Det.Items(0).Imposto.IPI.vIPI, D("0"));
}

TEST(MapeamentoNFe, OrigemSeisUsaAliquotaImportada) {
  NotaEntradaNFe n = NotaBase();
  n.itens[0].produto->codOriMer = 6;
  n.itens[0].codOriMer = 6;
  EXPECT_FLOAT_EQ(Mapear(n).r.valTotImpNot, 20.0f);
  n.itens[0].produto->codOriMer = 0;
  EXPECT_FLOAT_EQ(Mapear(n).r.valTotImpNot, 10.0f);
}

TEST(MapeamentoNFe, NcmAusenteVaiParaALista) {
  NotaEntradaNFe n = NotaBase();
  n.itens[0].aliquotaNcm.reset();
  const Mapeado m = Mapear(n);
  EXPECT_TRUE(m.r.ncmInc);
  ASSERT_EQ(m.r.ncmAusentes.size(), 1u);
  EXPECT_EQ(m.r.ncmAusentes[0].codIte, 1);
  EXPECT_EQ(m.r.ncmAusentes[0].ncm, "84713012");
  EXPECT_FALSE(m.r.obs.has_value());   // no sentence, Obs untouched
}

TEST(MapeamentoNFe, SituacaoPorRegimeEDiferimento) {
  NotaEntradaNFe n = NotaBase();
  n.itens[0].codTriIcm = 0;
  ImpostoItemNFe icms = Imposto("ICMS", "51", "12", "100", "0");
  icms.porDif = D("33.33");
  n.itens[0].impostos = {icms, Imposto("PIS", "", "1.65", "100", "1.65"), Imposto("COFINS", "", "7.6", "100", "7.6")};
  Mapeado m = Mapear(n);
  const TImposto& imp = m.nfe.Det.Items(0).Imposto;
  EXPECT_EQ(imp.ICMS.CST, TnfCSTIcms::cst51);
  EXPECT_EQ(imp.ICMS.vICMSOp, D("12"));
  EXPECT_EQ(imp.ICMS.vICMSDif, D("3.9996"));
  EXPECT_EQ(imp.ICMS.pDif, D("33.33"));
  EXPECT_EQ(imp.PIS.CST, TnfCstPis::pis49);
  EXPECT_EQ(imp.COFINS.CST, TnfCstCofins::cof49);
  n.ent = 1;
  m = Mapear(n);
  EXPECT_EQ(m.nfe.Det.Items(0).Imposto.PIS.CST, TnfCstPis::pis98);
  AjustesMapeamentoNFe simples = AjustesBase();
  simples.crt = 1;
  n.itens[0].impostos = {Imposto("ICMS", "102", "0", "0", "0")};
  m = Mapear(n, simples);
  EXPECT_EQ(m.nfe.Det.Items(0).Imposto.ICMS.CSOSN, TnfCSOSNIcms::csosn102);
}

TEST(MapeamentoNFe, SubstituicaoRetidaPorQuantidade) {
  AjustesMapeamentoNFe simples = AjustesBase();
  simples.crt = 1;
  NotaEntradaNFe n = NotaBase();
  n.itens[0].qua = D("2"), n.itens[0].valVen = D("50");
  n.itens[0].produto->valBasCalStRet = D("40.5");
  n.itens[0].produto->valIcmStRet = D("7.29");
  n.itens[0].impostos = {Imposto("ICMSSUB", "500", "18", "0", "0")};
  n.resumoImpostos = {{QStringLiteral("ICMSSUB"), QStringLiteral("500"), D("0"), D("0")}};
  const Mapeado m = Mapear(n, simples);
  const TICMS& icms = m.nfe.Det.Items(0).Imposto.ICMS;
  EXPECT_EQ(icms.CSOSN, TnfCSOSNIcms::csosn500);
  EXPECT_EQ(icms.vBCSTRet, D("81"));
  EXPECT_EQ(icms.vICMSSTRet, D("14.58"));
  EXPECT_TRUE(m.r.temST);
}

TEST(MapeamentoNFe, DeclaracaoDeImportacaoECombustivel) {
  NotaEntradaNFe n = NotaBase();
  DeclaracaoNotaNFe d;
  d.num = QStringLiteral("2612345678");
  d.dat = QDate(2026, 6, 1);
  d.datDes = QDate(2026, 6, 3);
  d.codExp = QStringLiteral("EXP-1");
  d.ufDes = QStringLiteral("PR");
  d.locDes = QStringLiteral("Paranaguá");
  d.valBasCal = D("100"), d.valDesAdu = D("5"), d.valIof = D("1"), d.valImp = D("12");
  d.adicao = AdicaoNotaNFe{3, QStringLiteral("FAB-9"), D("0.5")};
  n.itens[0].declaracao = d;
  n.itens.push_back(ItemBase(2, "1", "0"));
  n.itens[1].declaracao = d;
  n.itens[1].declaracao->adicao.reset();
  n.itens[1].codAnp = 210203001;
  n.itens[1].descAnp = QStringLiteral("GLP");
  const Mapeado m = Mapear(n);
  const TProd& p = m.nfe.Det.Items(0).Prod;
  ASSERT_EQ(p.DI.Count(), 1);
  EXPECT_EQ(p.DI.Items(0).nDi, "2612345678");
  EXPECT_EQ(p.DI.Items(0).xLocDesemb, "Paranaguá");
  ASSERT_EQ(p.DI.Items(0).adi.Count(), 1);
  EXPECT_EQ(p.DI.Items(0).adi.Items(0).nSeqAdi, 1);
  EXPECT_EQ(p.DI.Items(0).adi.Items(0).nAdicao, 3);
  EXPECT_EQ(m.nfe.Det.Items(0).Imposto.II.vII, D("12"));
  EXPECT_EQ(m.nfe.Det.Items(1).Prod.DI.Items(0).adi.Count(), 0);
  EXPECT_EQ(m.nfe.Total.ICMSTot.vII, D("24"));
  EXPECT_EQ(m.nfe.Det.Items(1).Prod.comb.cProdANP, 210203001);
  EXPECT_EQ(m.nfe.Det.Items(1).Prod.comb.descANP, "GLP");
  EXPECT_EQ(m.nfe.Det.Items(1).Prod.comb.UFcons, "SP");
  EXPECT_EQ(m.nfe.Det.Items(0).Prod.comb.cProdANP, 0);
}

// ---- Interstate sharing ---------------------------------------------------------

TEST(PartilhaIcms, AliquotasEntreEstados) {
  const struct {
    const char* origem;
    const char* destino;
    int aliquota;
  } casos[] = {{"MG", "PR", 12}, {"PR", "BA", 7},  {"BA", "PR", 12}, {"SP", "ES", 7}, {"ES", "SP", 12},
               {"RJ", "RJ", 19}, {"RS", "RS", 17}, {"SP", "SP", 18}, {"PR", "SC", 12}, {"EX", "SP", 0},
               {"PR", "", 0},    {"pr", "BA", 0}};
  for (const auto& c : casos)
    EXPECT_EQ(AlicotaInterEstadual(QLatin1String(c.origem), QLatin1String(c.destino)), c.aliquota)
        << c.origem << " " << c.destino;
  EXPECT_EQ(LisUF().size(), 27);
}

TEST(PartilhaIcms, PartilhaPeloAnoDeHoje) {
  const struct {
    int ano;
    int parte;
  } casos[] = {{2015, 0}, {2016, 40}, {2017, 60}, {2018, 80}, {2019, 100}, {2023, 100}};
  for (const auto& c : casos) EXPECT_EQ(PartilharIcms(QDate(c.ano, 5, 1)), Decimal(c.parte)) << c.ano;
}

// A consumer in BA without state registration, issuer in PR.
NotaEntradaNFe NotaConsumidorBahia(int origem, const char* porBasCal = "100") {
  NotaEntradaNFe n = NotaBase();
  n.uf = QStringLiteral("BA");
  n.cgc = QStringLiteral("123.456.789-09");
  n.insEst.clear();
  n.valBru = n.valLiq = D("1000");
  n.itens = {ItemBase(1, "1", "1000")};
  n.itens[0].codOriMer = origem;
  ImpostoItemNFe icms = Imposto("ICMS", "0", "7", "1000", "70");
  icms.porBasCal = D(porBasCal);
  n.itens[0].impostos = {icms};
  n.resumoImpostos = {{QStringLiteral("ICMS"), QStringLiteral("0"), D("1000"), D("70")}};
  return n;
}

TEST(PartilhaIcms, GrupoDoItemETotais) {
  const struct {
    int ano;
    int origem;
    const char* porBasCal;
    const char* vBC;
    const char* pInter;
    const char* dest;
    const char* remet;
  } casos[] = {{2026, 0, "100", "1000", "7", "100", "0"},  {2018, 0, "100", "1000", "7", "80", "20"},
               {2026, 1, "100", "1000", "4", "130", "0"},  {2026, 6, "100", "1000", "7", "100", "0"},
               {2026, 0, "50", "500", "7", "100", "0"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.ano) + " origem " + std::to_string(c.origem) + " " + c.porBasCal);
    ContextoMapeamentoNFe ctx = ContextoBase();
    ctx.agora = QDateTime(QDate(c.ano, 3, 1), QTime(9, 0));
    const Mapeado m = Mapear(NotaConsumidorBahia(c.origem, c.porBasCal), AjustesBase(), ctx);
    const TImposto& imp = m.nfe.Det.Items(0).Imposto;
    EXPECT_EQ(imp.ICMS.vBC, D(c.vBC));
    EXPECT_EQ(imp.ICMSUFDest.vBCUFDest, D("1000"));
    EXPECT_EQ(imp.ICMSUFDest.pICMSUFDest, D("17"));
    EXPECT_EQ(imp.ICMSUFDest.pICMSInter, D(c.pInter));
    EXPECT_EQ(imp.ICMSUFDest.vICMSUFDest, D(c.dest));
    EXPECT_EQ(imp.ICMSUFDest.vICMSUFRemet, D(c.remet));
    EXPECT_EQ(m.nfe.Total.ICMSTot.vICMSUFDest, D(c.dest));
    EXPECT_EQ(m.nfe.Total.ICMSTot.vICMSUFRemet, D(c.remet));
    EXPECT_TRUE(m.nfe.InfAdic.infCpl.contains(
        QStringLiteral("Valor total do ICMS Interestadual para a UF de destino: R$ ")));
  }
}

TEST(PartilhaIcms, LinhaDoTextoEAliquotaZero) {
  Mapeado m = Mapear(NotaConsumidorBahia(0));
  // The approximate-tax sentence goes in front of it.
  EXPECT_TRUE(m.nfe.InfAdic.infCpl.contains(
      "Fonte: IBPT\r\nValor total do ICMS Interestadual para a UF de destino: R$ 100,00 Valor total do ICMS "
      "Interestadual para a UF do remetente: R$ 0,00\r\n"))
      << m.nfe.InfAdic.infCpl.toStdString();
  NotaEntradaNFe n = NotaConsumidorBahia(0);
  n.itens[0].impostos[0].ali = D("0");
  m = Mapear(n);
  EXPECT_EQ(m.nfe.Det.Items(0).Imposto.ICMSUFDest.pICMSUFDest, D("17"));
  EXPECT_EQ(m.nfe.Det.Items(0).Imposto.ICMSUFDest.vICMSUFDest, D("0"));
  EXPECT_EQ(m.nfe.Det.Items(0).Imposto.ICMSUFDest.vICMSUFRemet, D("0"));
}

TEST(PartilhaIcms, SemPartilhaParaContribuinteOuMesmoEstado) {
  NotaEntradaNFe contribuinte = NotaConsumidorBahia(0);
  contribuinte.cgc = QStringLiteral("44.555.666/0001-77");
  contribuinte.insEst = QStringLiteral("12345678");
  NotaEntradaNFe local = NotaConsumidorBahia(0);
  local.uf = QStringLiteral("PR");
  for (const NotaEntradaNFe& n : {contribuinte, local}) {
    const Mapeado m = Mapear(n);
    EXPECT_EQ(m.nfe.Det.Items(0).Imposto.ICMSUFDest.vBCUFDest, D("0"));
    EXPECT_FALSE(m.nfe.InfAdic.infCpl.contains(QStringLiteral("Interestadual")));
  }
}

// ---- Totals, billing, payment and text ---------------------------------------------

TEST(MapeamentoNFe, TotaisDosGruposDeIcms) {
  NotaEntradaNFe n = NotaBase();
  n.resumoImpostos = {{QStringLiteral("ICMS"), QStringLiteral("0"), D("100"), D("12")},
                      {QStringLiteral("ICMS"), QStringLiteral("20"), D("50"), D("6")},
                      {QStringLiteral("ICMS"), QStringLiteral("40"), D("30"), D("0")},
                      {QStringLiteral("ICMS"), QStringLiteral("51"), D("20"), D("0")},
                      {QStringLiteral("IPI"), QStringLiteral(""), D("100"), D("5")},
                      {QStringLiteral("PIS"), QStringLiteral(""), D("100"), D("1.65")},
                      {QStringLiteral("COFINS"), QStringLiteral(""), D("100"), D("7.6")},
                      {QStringLiteral("ICMSSUB"), QStringLiteral("10"), D("40"), D("4.8")},
                      {QStringLiteral("OUTRO"), QStringLiteral(""), D("9"), D("9")}};
  Mapeado m = Mapear(n);
  const TICMSTot& t = m.nfe.Total.ICMSTot;
  EXPECT_EQ(t.vBC, D("170"));
  EXPECT_EQ(t.vICMS, D("18"));
  EXPECT_EQ(t.vIPI, D("5"));
  EXPECT_EQ(t.vPIS, D("1.65"));
  EXPECT_EQ(t.vCOFINS, D("7.6"));
  EXPECT_EQ(t.vBCST, D("40"));
  EXPECT_EQ(t.vST, D("4.8"));
  EXPECT_EQ(t.vNF, D("100"));
  EXPECT_EQ(t.vProd, D("100"));
  m = Mapear(n, AjustesBase(), ContextoBase(65));
  EXPECT_EQ(m.nfe.Total.ICMSTot.vIPI, D("0"));
}

TEST(MapeamentoNFe, LinhaDoFunRural) {
  NotaEntradaNFe n = NotaBase();
  n.resumoImpostos = {{QStringLiteral("FUNRURAL"), QString(), D("1000"), D("23")}};
  EXPECT_TRUE(Mapear(n).nfe.InfAdic.infCpl.contains(QStringLiteral("\r\nFunRural: 2,30 = 23,00")));
  n.resumoImpostos = {{QStringLiteral("FUNRURAL"), QString(), D("0"), D("23")}};
  EXPECT_TRUE(Mapear(n).nfe.InfAdic.infCpl.contains(QStringLiteral("\r\nFunRural: 0,00 = 23,00")));
}

TEST(MapeamentoNFe, TributosAproximadosUmaVezAposDuasPreparacoes) {
  NotaEntradaNFe n = NotaBase();
  n.itens = {ItemBase(1, "1", "100"), ItemBase(2, "1", "200")};
  n.itens[0].aliquotaNcm = AliquotaNcmNFe{D("15"), D("30")};
  n.itens[1].aliquotaNcm = AliquotaNcmNFe{D("15"), D("30")};
  n.valBru = n.valLiq = D("300");
  n.obs = QStringLiteral("Pedido 77");
  n.mensagensCfop = {QStringLiteral("Mensagem da CFOP")};
  const Mapeado primeira = Mapear(n);
  const QString esperado = QStringLiteral(
      "Valor aproximado dos tributos: R$ 45,00 (15,00%) Fonte: IBPT\r\nPedido 77 Mensagem da CFOP\r\n");
  EXPECT_EQ(primeira.nfe.InfAdic.infCpl, esperado);
  ASSERT_TRUE(primeira.r.obs.has_value());
  EXPECT_EQ(*primeira.r.obs, esperado);
  n.obs = *primeira.r.obs;
  const Mapeado segunda = Mapear(n);
  EXPECT_EQ(segunda.nfe.InfAdic.infCpl, esperado);
  EXPECT_FLOAT_EQ(segunda.r.perTotImpNot, 15.0f);
  // Without a gross value there is no sentence.
  n.valBru = D("0");
  n.obs = QStringLiteral("Pedido 77");
  EXPECT_FALSE(Mapear(n).nfe.InfAdic.infCpl.contains(QStringLiteral("IBPT")));
}

TEST(MapeamentoNFe, ParcelasAPrazoEDuplicatas) {
  NotaEntradaNFe n = NotaBase();
  n.valDes = D("10"), n.valLiq = D("90");
  n.parcelas = {{QStringLiteral("1"), QDate(2026, 6, 15), D("30")},
                {QStringLiteral("2"), QDate(2026, 7, 15), D("30")},
                {QStringLiteral("3"), QDate(2026, 8, 14), D("30")}};
  Mapeado m = Mapear(n);
  EXPECT_EQ(m.nfe.Ide.indPag, TnfIndicadorPagamento::ipPrazo);
  ASSERT_EQ(m.nfe.Cobr.Dup.Count(), 3);
  EXPECT_EQ(m.nfe.Cobr.Dup.Items(0).nDup, "001");
  EXPECT_EQ(m.nfe.Cobr.Dup.Items(2).nDup, "003");
  EXPECT_EQ(m.nfe.Cobr.Dup.Items(2).dVenc.date(), QDate(2026, 8, 14));
  EXPECT_EQ(m.nfe.Cobr.Fat.vOrig, D("100"));
  EXPECT_EQ(m.nfe.Cobr.Fat.vLiq, D("90"));
  EXPECT_EQ(m.nfe.Cobr.Fat.nFat, "501");
  n.parcelas = {{QStringLiteral("1"), QDate(2026, 6, 15), D("90")}};
  EXPECT_EQ(Mapear(n).nfe.Ide.indPag, TnfIndicadorPagamento::ipVista);
  n.parcelas.push_back({QStringLiteral("2"), QDate(2026, 7, 15), D("30")});
  m = Mapear(n, AjustesBase(), ContextoBase(65));
  EXPECT_EQ(m.nfe.Cobr.Dup.Count(), 0);
  EXPECT_EQ(m.nfe.Cobr.Fat.nFat, "501");
  EXPECT_EQ(m.nfe.Ide.indPag, TnfIndicadorPagamento::ipNenhum);
  n.parcelas.clear();
  m = Mapear(n);
  EXPECT_TRUE(m.nfe.Cobr.Fat.nFat.isEmpty());
  EXPECT_EQ(m.nfe.Ide.indPag, TnfIndicadorPagamento::ipNenhum);
}

TEST(MapeamentoNFe, PagamentoPorFinalidade) {
  NotaEntradaNFe n = NotaBase();
  n.valLiq = D("87.5");
  Mapeado m = Mapear(n);
  ASSERT_EQ(m.nfe.pag.Count(), 1);
  EXPECT_EQ(m.nfe.pag.Items(0).tPag, TnfFormaPagamento::fpOutro);
  EXPECT_EQ(m.nfe.pag.Items(0).vPag, D("87.5"));
  n.fin = QStringLiteral("4");
  m = Mapear(n);
  EXPECT_EQ(m.nfe.pag.Items(0).tPag, TnfFormaPagamento::fpSemPagamento);
  EXPECT_EQ(m.nfe.pag.Items(0).vPag, D("0"));
}

TEST(MapeamentoNFe, ResponsavelTecnicoSoComCnpjENaVarianteNova) {
  AjustesMapeamentoNFe a = AjustesBase();
  ContextoMapeamentoNFe c = ContextoBase();
  EXPECT_TRUE(Mapear(NotaBase(), a, c).nfe.infRespTec.CNPJ.isEmpty());
  a.respCnpj = QStringLiteral("11444777000161");
  a.respContato = QStringLiteral("Suporte");
  EXPECT_EQ(Mapear(NotaBase(), a, c).nfe.infRespTec.CNPJ, "11444777000161");
  c.respTec = false;
  EXPECT_TRUE(Mapear(NotaBase(), a, c).nfe.infRespTec.CNPJ.isEmpty());
}

}  // namespace
