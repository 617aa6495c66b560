// The business-rule check of a document: the frame (heading, lines, result,
// the clock), the rules of the document's identification, parties,
// transport, billing and referenced documents, and the check of a list.
#include <gtest/gtest.h>

#include "foundation/documentos/inscricao.h"
#include "nfe/services/regras_negocio.h"
#include "nfe/services/tests/regras_negocio_casos.h"

namespace {
using regras_negocio_casos::BaseRegras;
using regras_negocio_casos::CasoRegras;
using regras_negocio_casos::DiaRegras;
using regras_negocio_casos::EmissaoRegras;
using regras_negocio_casos::ValorRegras;

constexpr int kDiaRegrasDoc = 86400;

TNFe NFeOutroCampoNaChave(TNFe n, const std::function<void(TNFe&)>& mudar) {
  TNFe outra = n;
  mudar(outra);
  n.infNFe.ID = regras_negocio_casos::ChaveRegras(outra);
  return n;
}

void ComplementarRegras(TNFe& n) { n.Ide.finNFe = TnfFinalidadeNFe::fnComplementar; }

TNFrefCollectionItem& ReferenciaRegras(TNFe& n) {
  TNFrefCollectionItem& r = n.Ide.NFref.New();
  r.refNFe = QStringLiteral("35190411222333000181550010000001001123456780");
  return r;
}

void FaturaRegras(TNFe& n, const char* original, const char* desconto, const char* liquido) {
  n.Cobr.Fat = {QStringLiteral("1"), ValorRegras(original), ValorRegras(desconto), ValorRegras(liquido)};
}

void ParcelaRegras(TNFe& n, const char* numero, const QDateTime& vencimento, const char* valor) {
  n.Cobr.Dup.New() = {QString::fromLatin1(numero), vencimento, ValorRegras(valor)};
}

void ContingenciaRegras(TNFe& n, TnfTipoEmissao tipo, int segundosAntes) {
  n.Ide.tpEmis = tipo;
  n.Ide.xJust = QStringLiteral("FALHA DE COMUNICACAO COM A SEFAZ");
  n.Ide.dhCont = EmissaoRegras().addSecs(-segundosAntes);
}

void LocalRegras(TLocalNFe& l, const char* uf, int municipio, const char* nome = "") {
  l.UF = QString::fromLatin1(uf);
  l.cMun = municipio;
  l.xMun = QString::fromLatin1(nome);
}

void DestinoRegras(TNFe& n, TnfDestinoOperacao destino, const char* uf, int municipio) {
  n.Ide.idDest = destino;
  n.Dest.EnderDest.UF = QString::fromLatin1(uf);
  n.Dest.EnderDest.cMun = municipio;
}

TEST(RegrasNegocio, RegrasDoDocumentoNFe) {
  using N = TNFe;
  const BaseRegras B = BaseRegras::NFe;
  const std::vector<CasoRegras> casos = {
      {"base", B, nullptr, {}},
      {"layout 3.00", B, [](N& n) { n.infNFe.SetVersao(3.0); }, {701, 768}},
      {"layout 3.10 sem pagamento", B, [](N& n) { n.infNFe.SetVersao(3.10); n.pag.Clear(); }, {}},
      {"chave de outro número", B, [](N& n) { n = NFeOutroCampoNaChave(n, [](N& o) { o.Ide.nNF = 999; }); }, {502}},
      {"chave de outro mês", B,
       [](N& n) { n = NFeOutroCampoNaChave(n, [](N& o) { o.Ide.dEmi = o.Ide.dEmi.addMonths(1); }); }, {502}},
      {"chave de outro código numérico", B,
       [](N& n) { n = NFeOutroCampoNaChave(n, [](N& o) { o.Ide.cNF = 87654321; }); }, {502}},
      {"dígito da chave errado", B,
       [](N& n) { n.infNFe.ID.back() = QChar(u'0' + (n.infNFe.ID.back().digitValue() + 1) % 10); }, {253}},
      {"UF autorizadora diferente", B, nullptr, {226}, 0,
       [](TConfiguracoes& c) { c.WebServices().SetUF(QStringLiteral("RJ")); }},
      {"emitida há 29 dias", B, nullptr, {}, 29 * kDiaRegrasDoc},
      {"emitida há 31 dias", B, nullptr, {228}, 31 * kDiaRegrasDoc},
      {"emitida um minuto no futuro", B, nullptr, {}, -60},
      {"emitida dez minutos no futuro", B, nullptr, {703}, -600},
      {"município do fato gerador com dígito errado", B, [](N& n) { n.Ide.cMunFG = 3550309; }, {270}},
      {"fato gerador em outra UF", B, [](N& n) { n.Ide.cMunFG = 3304557; }, {271}},
      {"SVC-AN com emissão normal configurada", B, [](N& n) { n.Ide.tpEmis = TnfTipoEmissao::teSVCAN; }, {570}},
      {"SVC-AN configurada e SVC-AN emitida", B, [](N& n) { n.Ide.tpEmis = TnfTipoEmissao::teSVCAN; }, {}, 0,
       [](TConfiguracoes& c) { c.Geral().FormaEmissao = TnfTipoEmissao::teSVCAN; }},
      {"SCAN configurada e emissão normal", B, nullptr, {571}, 0,
       [](TConfiguracoes& c) { c.Geral().FormaEmissao = TnfTipoEmissao::teSCAN; }},
      {"SVC-RS configurada e emissão normal", B, nullptr, {713}, 0,
       [](TConfiguracoes& c) { c.Geral().FormaEmissao = TnfTipoEmissao::teSVCRS; }},
      {"homologação configurada", B, nullptr, {252}, 0,
       [](TConfiguracoes& c) { c.WebServices().Ambiente = TnfTipoAmbiente::taHomologacao; }},
      {"avulsa em contingência", B,
       [](N& n) {
         n.Ide.procEmi = TnfProcessoEmissao::peAvulsaFisco;
         ContingenciaRegras(n, TnfTipoEmissao::teFSDA, 3600);
       },
       {370}},
      {"justificativa em branco na emissão normal", B, [](N& n) { n.Ide.xJust = QStringLiteral(" "); }, {556}},
      {"entrada em contingência na emissão normal", B,
       [](N& n) { n.Ide.dhCont = EmissaoRegras().addSecs(-3600); }, {556}},
      {"contingência sem justificativa", B, [](N& n) { n.Ide.tpEmis = TnfTipoEmissao::teContingencia; }, {557}},
      {"contingência em FS-DA", B, [](N& n) { ContingenciaRegras(n, TnfTipoEmissao::teFSDA, 3600); }, {}},
      {"entrada em contingência no futuro", B,
       [](N& n) { ContingenciaRegras(n, TnfTipoEmissao::teContingencia, -600); }, {558}},
      {"entrada em contingência há 31 dias", B,
       [](N& n) { ContingenciaRegras(n, TnfTipoEmissao::teContingencia, 31 * kDiaRegrasDoc); }, {569}},
      {"CNPJ do emitente inválido", B, [](N& n) { n.Emit.CNPJCPF = QStringLiteral("11222333000182"); }, {253, 207}},
      {"município do emitente com dígito errado", B, [](N& n) { n.Emit.EnderEmit.cMun = 3550309; }, {272}},
      {"município do emitente em outra UF", B, [](N& n) { n.Emit.EnderEmit.cMun = 3304557; }, {226, 273}},
      {"emitente sem IE", B, [](N& n) { n.Emit.IE.clear(); }, {229}},
      {"CNPJ do destinatário com pontos", B,
       [](N& n) { n.Dest.CNPJCPF = QStringLiteral("11.444.777/0001-61"); }, {}},
      {"CNPJ do destinatário inválido com pontos", B,
       [](N& n) { n.Dest.CNPJCPF = QStringLiteral("11.444.777/0001-62"); }, {208}},
      {"CPF do destinatário com pontos", B, [](N& n) { n.Dest.CNPJCPF = QStringLiteral("529.982.247-25"); }, {}},
      {"CPF do destinatário inválido com pontos", B,
       [](N& n) { n.Dest.CNPJCPF = QStringLiteral("123.456.789-00"); }, {237}},
      {"retirada no exterior sem 9999999", B, [](N& n) { LocalRegras(n.Retirada, "EX", 0); }, {513}},
      {"retirada no exterior", B, [](N& n) { LocalRegras(n.Retirada, "EX", 9999999, "EXTERIOR"); }, {}},
      {"retirada com município de dígito errado", B,
       [](N& n) { LocalRegras(n.Retirada, "SP", 3550309, "SAO PAULO"); }, {276}},
      {"retirada sem nome de município", B, [](N& n) { LocalRegras(n.Retirada, "SP", 3550309); }, {}},
      {"retirada em município de outra UF", B, [](N& n) { LocalRegras(n.Retirada, "RJ", 3550308); }, {277}},
      {"entrega no exterior sem 9999999", B, [](N& n) { LocalRegras(n.Entrega, "EX", 3550308); }, {515}},
      {"entrega com município de dígito errado", B,
       [](N& n) { LocalRegras(n.Entrega, "SP", 3550309, "SAO PAULO"); }, {278}},
      {"entrega em município de outra UF", B, [](N& n) { LocalRegras(n.Entrega, "RJ", 3550308, "SAO PAULO"); },
       {279}},
      {"CNPJ do transportador inválido", B,
       [](N& n) { n.Transp.Transporta.CNPJCPF = QStringLiteral("11444777000162"); }, {542}},
      {"CPF do transportador inválido", B,
       [](N& n) { n.Transp.Transporta.CNPJCPF = QStringLiteral("12345678900"); }, {543}},
      {"IE do transportador sem UF", B, [](N& n) { n.Transp.Transporta.IE = QStringLiteral("123456"); }, {559}},
      {"saída 31 dias depois", B, [](N& n) { n.Ide.dSaiEnt = EmissaoRegras().addDays(31); }, {504}},
      {"saída 29 dias depois", B, [](N& n) { n.Ide.dSaiEnt = EmissaoRegras().addDays(29); }, {}},
      {"saída 31 dias antes", B, [](N& n) { n.Ide.dSaiEnt = EmissaoRegras().addDays(-31); }, {505, 506}},
      {"saída antes da emissão", B, [](N& n) { n.Ide.dSaiEnt = EmissaoRegras().addSecs(-3600); }, {506}},
      {"DANFE de NFC-e", B, [](N& n) { n.Ide.tpImp = TnfTipoImpressao::tiNFCe; }, {710}},
      {"contingência off-line", B, [](N& n) { ContingenciaRegras(n, TnfTipoEmissao::teOffLine, 3600); }, {711}},
      {"complementar sem referência", B, ComplementarRegras, {254}},
      {"complementar com duas referências", B,
       [](N& n) {
         ComplementarRegras(n);
         ReferenciaRegras(n);
         ReferenciaRegras(n);
       },
       {255}},
      {"complementar de outro emitente", B,
       [](N& n) {
         ComplementarRegras(n);
         n.Ide.NFref.New().RefNF.CNPJ = QStringLiteral("11444777000161");
       },
       {269}},
      {"complementar de produtor com o documento do emitente", B,
       [](N& n) {
         ComplementarRegras(n);
         n.Ide.NFref.New().RefNFP.CNPJCPF = n.Emit.CNPJCPF;
       },
       {}},
      {"complementar com o CNPJ do emitente sem pontos", B,
       [](N& n) {
         ComplementarRegras(n);
         n.Ide.NFref.New().RefNF.CNPJ = QStringLiteral("11222333000181");
       },
       {}},
      {"complementar de nota de outra UF", B,
       [](N& n) {
         ComplementarRegras(n);
         TRefNF& r = n.Ide.NFref.New().RefNF;
         r.CNPJ = n.Emit.CNPJCPF;
         r.cUF = 33;
         r.nNF = 5;
       },
       {678}},
      {"complementar de nota de produtor de outra UF", B,
       [](N& n) {
         ComplementarRegras(n);
         TRefNFP& r = n.Ide.NFref.New().RefNFP;
         r.cUF = 33;
         r.nNF = 5;
       },
       {678}},
      {"devolução sem referência", B,
       [](N& n) {
         n.Ide.finNFe = TnfFinalidadeNFe::fnDevolucao;
         documentos_referencia::PagamentoUnicoRef(n, TnfFormaPagamento::fpSemPagamento, Decimal());
       },
       {321}},
      {"entrega a domicílio em NF-e", B, [](N& n) { n.Ide.indPres = TnfPresencaComprador::pcEntregaDomicilio; },
       {794}},
      {"interestadual sem documento do destinatário", B, [](N& n) { n.Dest.CNPJCPF = QStringLiteral(" "); }, {721}},
      {"interna com estrangeiro não consumidor final", B,
       [](N& n) {
         DestinoRegras(n, TnfDestinoOperacao::doInterna, "SP", 3550308);
         n.Dest.idEstrangeiro = QStringLiteral("A1234567");
       },
       {723}},
      {"destinatário sem nome", B, [](N& n) { n.Dest.xNome = QStringLiteral("  "); }, {724}},
      {"destinatário sem endereço", B, [](N& n) { n.Dest.EnderDest.xLgr.clear(); }, {726}},
      {"exterior sem município 9999999", B, [](N& n) { DestinoRegras(n, TnfDestinoOperacao::doExterior, "EX", 0); },
       {509}},
      {"exterior com UF do país", B, [](N& n) { n.Ide.idDest = TnfDestinoOperacao::doExterior; }, {727}},
      {"interestadual para o exterior", B,
       [](N& n) { DestinoRegras(n, TnfDestinoOperacao::doInterestadual, "EX", 9999999); }, {771}},
      {"interna para outra UF não presencial", B,
       [](N& n) {
         n.Ide.idDest = TnfDestinoOperacao::doInterna;
         n.Ide.indPres = TnfPresencaComprador::pcInternet;
       },
       {773}},
      {"exterior para contribuinte", B,
       [](N& n) {
         DestinoRegras(n, TnfDestinoOperacao::doExterior, "EX", 9999999);
         n.Dest.indIEDest = TnfindIEDest::inContribuinte;
       },
       {790}},
      {"sem pagamento", B, [](N& n) { n.pag.Clear(); }, {769}},
      {"fora do estabelecimento sem referência", B,
       [](N& n) { n.Ide.indPres = TnfPresencaComprador::pcPresencialForaEstabelecimento; }, {864}},
      {"fora do estabelecimento com referência", B,
       [](N& n) {
         n.Ide.indPres = TnfPresencaComprador::pcPresencialForaEstabelecimento;
         ReferenciaRegras(n);
       },
       {}},
      {"interestadual com veículo e reboque", B,
       [](N& n) {
         n.Transp.veicTransp.placa = QStringLiteral("ABC1234");
         n.Transp.Reboque.New().placa = QStringLiteral("XYZ9876");
       },
       {868}},
      {"parcelas em 10, 5 e 20", B,
       [](N& n) {
         FaturaRegras(n, "100", "0", "100");
         ParcelaRegras(n, "001", DiaRegras(2019, 6, 10), "33.33");
         ParcelaRegras(n, "002", DiaRegras(2019, 6, 5), "33.33");
         ParcelaRegras(n, "003", DiaRegras(2019, 6, 20), "33.34");
       },
       {867}},
      {"desconto maior que o original", B, [](N& n) { FaturaRegras(n, "10", "20", "-10"); }, {895}},
      {"líquido diferente do original menos o desconto", B, [](N& n) { FaturaRegras(n, "100", "10", "100"); },
       {896}},
      {"parcela sem número", B,
       [](N& n) {
         FaturaRegras(n, "100", "0", "100");
         ParcelaRegras(n, "", DiaRegras(2019, 6, 10), "100");
       },
       {857}},
      {"parcela sem vencimento", B,
       [](N& n) {
         FaturaRegras(n, "100", "0", "100");
         ParcelaRegras(n, "001", QDateTime(), "100");
       },
       {894, 867}},
      {"parcela no dia da emissão", B,
       [](N& n) {
         FaturaRegras(n, "100", "0", "100");
         ParcelaRegras(n, "001", DiaRegras(2019, 5, 10), "100");
       },
       {}},
      {"parcela na véspera da emissão", B,
       [](N& n) {
         FaturaRegras(n, "100", "0", "100");
         ParcelaRegras(n, "001", DiaRegras(2019, 5, 9), "100");
       },
       {894, 867}},
      {"parcelas abaixo do líquido", B,
       [](N& n) {
         FaturaRegras(n, "100", "0", "100");
         ParcelaRegras(n, "001", DiaRegras(2019, 6, 10), "90");
       },
       {872}},
      {"parcelas abaixo do original sem líquido", B,
       [](N& n) {
         FaturaRegras(n, "100", "0", "0");
         ParcelaRegras(n, "001", DiaRegras(2019, 6, 10), "90");
       },
       {896, 872}},
      {"cobrança de devolução não conferida", B,
       [](N& n) {
         n.Ide.finNFe = TnfFinalidadeNFe::fnDevolucao;
         ReferenciaRegras(n);
         documentos_referencia::PagamentoUnicoRef(n, TnfFormaPagamento::fpSemPagamento, Decimal());
         FaturaRegras(n, "10", "20", "0");
         ParcelaRegras(n, "", QDateTime(), "1");
       },
       {}},
      {"autorizado sem documento", B, [](N& n) { n.autXML.New(); }, {325}},
      {"autorizado com CPF inválido", B, [](N& n) { n.autXML.New().CNPJCPF = QStringLiteral("123.456.789-00"); },
       {325}},
      {"autorizado com CNPJ inválido", B, [](N& n) { n.autXML.New().CNPJCPF = QStringLiteral("11444777000162"); },
       {323}},
      {"autorizados válidos", B,
       [](N& n) {
         n.autXML.New().CNPJCPF = QStringLiteral("529.982.247-25");
         n.autXML.New().CNPJCPF = QStringLiteral("11444777000161");
       },
       {}},
  };
  regras_negocio_casos::ConferirCasosRegras(casos);
}

TEST(RegrasNegocio, RegrasDoDocumentoNFCe) {
  using N = TNFe;
  const BaseRegras B = BaseRegras::NFCe;
  const std::vector<CasoRegras> casos = {
      {"base", B, nullptr, {}},
      {"emitida há seis minutos", B, nullptr, {704}, 360},
      {"emitida há quatro minutos", B, nullptr, {}, 240},
      {"emitida há seis minutos em contingência", B,
       [](N& n) { ContingenciaRegras(n, TnfTipoEmissao::teContingencia, 3600); }, {}, 360},
      {"emitida um minuto no futuro", B, nullptr, {}, -60},
      {"emitida dez minutos no futuro", B, nullptr, {703}, -600},
      {"com data de saída", B, [](N& n) { n.Ide.dSaiEnt = EmissaoRegras(); }, {705}},
      {"de entrada", B, [](N& n) { n.Ide.tpNF = TnfTipoNFe::tnEntrada; }, {706}},
      {"interestadual", B, [](N& n) { n.Ide.idDest = TnfDestinoOperacao::doInterestadual; }, {707}},
      {"DANFE retrato", B, [](N& n) { n.Ide.tpImp = TnfTipoImpressao::tiRetrato; }, {709}},
      {"DANFE por mensagem eletrônica", B, [](N& n) { n.Ide.tpImp = TnfTipoImpressao::tiMsgEletronica; }, {}},
      {"off-line em SP", B, [](N& n) { ContingenciaRegras(n, TnfTipoEmissao::teOffLine, 60); }, {712}},
      {"em SCAN", B, [](N& n) { n.Ide.tpEmis = TnfTipoEmissao::teSCAN; }, {570, 782}},
      {"em SVC-RS", B, [](N& n) { n.Ide.tpEmis = TnfTipoEmissao::teSVCRS; }, {570, 783}},
      {"complementar", B, ComplementarRegras, {715}},
      {"não destinada a consumidor final", B, [](N& n) { n.Ide.indFinal = TnfConsumidorFinal::cfNao; }, {716}},
      {"pela internet", B, [](N& n) { n.Ide.indPres = TnfPresencaComprador::pcInternet; }, {717}},
      {"referenciando documento", B, [](N& n) { ReferenciaRegras(n); }, {708}},
      {"com IE de substituto", B, [](N& n) { n.Emit.IEST = QStringLiteral("123456"); }, {718}},
      {"em domicílio sem endereço", B,
       [](N& n) {
         n.Ide.indPres = TnfPresencaComprador::pcEntregaDomicilio;
         n.Transp.Transporta.CNPJCPF = QStringLiteral("11444777000161");
         n.Transp.Transporta.xNome = QStringLiteral("TRANSPORTES LTDA");
       },
       {787}},
      {"em domicílio com transportador sem nome", B,
       [](N& n) {
         n.Ide.indPres = TnfPresencaComprador::pcEntregaDomicilio;
         n.Transp.modFrete = TnfModalidadeFrete::mfContaEmitente;
         n.Transp.Transporta.CNPJCPF = QStringLiteral("11444777000161");
         n.Entrega.xLgr = QStringLiteral("RUA DA ENTREGA");
       },
       {786}},
      {"em domicílio completa", B,
       [](N& n) {
         n.Ide.indPres = TnfPresencaComprador::pcEntregaDomicilio;
         n.Transp.modFrete = TnfModalidadeFrete::mfContaEmitente;
         n.Transp.Transporta.CNPJCPF = QStringLiteral("11444777000161");
         n.Transp.Transporta.xNome = QStringLiteral("TRANSPORTES LTDA");
         n.Dest.EnderDest.xLgr = QStringLiteral("RUA DO CLIENTE");
       },
       {}},
      {"para contribuinte", B, [](N& n) { n.Dest.indIEDest = TnfindIEDest::inContribuinte; }, {789}},
      {"com IE do destinatário", B, [](N& n) { n.Dest.IE = QStringLiteral("123456"); }, {729}},
      {"com Suframa", B, [](N& n) { n.Dest.ISUF = QStringLiteral("123456789"); }, {730}},
      {"com frete", B, [](N& n) { n.Transp.modFrete = TnfModalidadeFrete::mfContaEmitente; }, {753}},
      {"com transportador", B,
       [](N& n) {
         n.Transp.Transporta.xNome = QStringLiteral("TRANSPORTES LTDA");
         n.Transp.Transporta.UF = QStringLiteral("SP");
       },
       {754}},
      {"com transportador em branco", B, [](N& n) { n.Transp.Transporta.xNome = QStringLiteral("  "); }, {}},
      {"com retenção no transporte", B, [](N& n) { n.Transp.retTransp.vServ = Decimal(10); }, {755}},
      {"com município da retenção", B, [](N& n) { n.Transp.retTransp.cMunFG = 3550308; }, {755}},
      {"com veículo", B, [](N& n) { n.Transp.veicTransp.RNTC = QStringLiteral("123"); }, {756}},
      {"com reboque", B, [](N& n) { n.Transp.Reboque.New(); }, {757}},
      {"com vagão", B, [](N& n) { n.Transp.vagao = QStringLiteral("V1"); }, {758}},
      {"com balsa", B, [](N& n) { n.Transp.balsa = QStringLiteral("B1"); }, {759}},
      {"com fatura", B, [](N& n) { n.Cobr.Fat.nFat = QStringLiteral("1"); }, {760}},
      {"com duplicata", B, [](N& n) { n.Cobr.Dup.New(); }, {760}},
      {"sem pagamento", B,
       [](N& n) {
         n.pag.Clear();
         n.pag.vTroco = Decimal();
       },
       {769, 865}},
      {"com pedido de compra", B, [](N& n) { n.compra.xPed = QStringLiteral("P1"); }, {762}},
      {"com empenho em branco", B, [](N& n) { n.compra.xNEmp = QStringLiteral("   "); }, {}},
      {"com cana", B, [](N& n) { n.cana.safra = QStringLiteral("2019"); }, {763}},
      {"com fornecimento de cana", B, [](N& n) { n.cana.fordia.New(); }, {763}},
  };
  regras_negocio_casos::ConferirCasosRegras(casos);
}

TEST(RegrasNegocio, TresAchadosComCabecalhoELinhas) {
  TNFe n = regras_negocio_casos::NFeRegras();
  n.Dest.xNome.clear();
  n.Dest.EnderDest.xLgr.clear();
  n.Det.Items(0).Prod.NCM = QStringLiteral("6109");
  const regras_negocio_casos::ResultadoRegras r = regras_negocio_casos::ValidarRegras(n);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.erro.toStdString(),
            "Erro(s) nas Regras de negócios da nota: 123\r\n"
            "724-Rejeição: NF-e sem o nome do destinatário\r\n"
            "726-Rejeição: NF-e sem a informação de endereço do destinatário\r\n"
            "777-Rejeição: Obrigatória a informação do NCM completo [nItem: 1]\r\n");
}

TEST(RegrasNegocio, MensagensComAspasEItemNumerado) {
  TNFe n = regras_negocio_casos::NFeRegras();
  LocalRegras(n.Retirada, "EX", 0);
  LocalRegras(n.Entrega, "EX", 0);
  DestinoRegras(n, TnfDestinoOperacao::doExterior, "EX", 0);
  ItemEsquema(n).Prod.NCM = QStringLiteral("61");
  n.Total.ICMSTot.vProd = Decimal(200);
  n.Total.ICMSTot.vPIS = ValorRegras("3.3");
  n.Total.ICMSTot.vCOFINS = ValorRegras("15.2");
  n.Total.ICMSTot.vTotTrib = Decimal(60);
  n.Total.ICMSTot.vNF = Decimal(200);
  n.pag.Items(0).vPag = Decimal(200);
  const regras_negocio_casos::ResultadoRegras r = regras_negocio_casos::ValidarRegras(n);
  EXPECT_EQ(r.erro.toStdString(),
            "Erro(s) nas Regras de negócios da nota: 123\r\n"
            "513-Rejeição: Código Município do Local de Retirada deve ser 9999999 para UF retirada = \"EX\"\r\n"
            "515-Rejeição: Código Município do Local de Entrega deve ser 9999999 para UF entrega = \"EX\"\r\n"
            "509-Rejeição: Informado código de município diferente de \"9999999\" para operação com o exterior\r\n"
            "777-Rejeição: Obrigatória a informação do NCM completo [nItem: 2]\r\n");
}

// A checker that knows one registration of São Paulo.
int InscricaoRegrasSP(const char* numero, const char* uf) {
  return std::string(uf) == "SP" && std::string(numero) == "111222333444" ? 0 : 1;
}

TEST(RegrasNegocio, InscricoesPeloVerificadorInstalado) {
  const BibliotecaInscricao biblioteca{InscricaoRegrasSP};
  DefinirBibliotecaInscricao(&biblioteca);
  TNFe valida = regras_negocio_casos::NFeRegras();
  valida.Transp.Transporta.IE = QStringLiteral("111.222.333.444");
  valida.Transp.Transporta.UF = QStringLiteral("SP");
  TNFe invalidas = valida;
  invalidas.Emit.IE = QStringLiteral("111222333445");
  invalidas.Transp.Transporta.UF = QStringLiteral("RJ");
  const regras_negocio_casos::ResultadoRegras r1 = regras_negocio_casos::ValidarRegras(valida);
  const regras_negocio_casos::ResultadoRegras r2 = regras_negocio_casos::ValidarRegras(invalidas);
  DefinirBibliotecaInscricao(nullptr);
  EXPECT_TRUE(r1.ok) << r1.erro.toStdString();
  EXPECT_EQ(r2.erro.toStdString(),
            "Erro(s) nas Regras de negócios da nota: 123\r\n"
            "209-Rejeição: IE do emitente inválida \r\n"
            "544-Rejeição: IE do Transportador inválida\r\n");
}

TEST(RegrasNegocio, RelogioLidoUmaVez) {
  TNFe n = regras_negocio_casos::NFCeRegras();
  n.Ide.dSaiEnt = EmissaoRegras();
  ContingenciaRegras(n, TnfTipoEmissao::teContingencia, 60);
  n.infNFe.ID = regras_negocio_casos::ChaveRegras(n);
  TConfiguracoes conf;
  regras_negocio_casos::ConfiguracaoRegras(conf);
  int leituras = 0;
  Relogio::DefinirAgora([&leituras] {
    ++leituras;
    return EmissaoRegras();
  });
  QString erro;
  ValidarRegrasdeNegocios(n, conf, erro);
  Relogio::DefinirAgora({});
  EXPECT_EQ(leituras, 1);
  EXPECT_EQ(regras_negocio_casos::CodigosRegras(erro), std::vector<int>{705});
}

TEST(RegrasNegocio, ListaJuntaOsDocumentosComErro) {
  std::vector<TNFe> notas(3, regras_negocio_casos::NFeRegras());
  notas[0].Dest.xNome.clear();
  notas[2].Ide.nNF = 124;
  notas[2].infNFe.ID = regras_negocio_casos::ChaveRegras(notas[2]);
  notas[2].Dest.EnderDest.xLgr.clear();
  TConfiguracoes conf;
  regras_negocio_casos::ConfiguracaoRegras(conf);
  regras_negocio_casos::RelogioRegras relogio(EmissaoRegras());
  const auto validar = [&](int i, QString& erro) { return ValidarRegrasdeNegocios(notas[i], conf, erro); };

  QString erros = QStringLiteral("de outra chamada");
  EXPECT_FALSE(ValidarRegrasdeNegociosDocumentos(3, validar, erros));
  EXPECT_EQ(erros.toStdString(),
            "Erro(s) nas Regras de negócios da nota: 123\r\n"
            "724-Rejeição: NF-e sem o nome do destinatário\r\n\r\n"
            "Erro(s) nas Regras de negócios da nota: 124\r\n"
            "726-Rejeição: NF-e sem a informação de endereço do destinatário\r\n\r\n");

  EXPECT_TRUE(ValidarRegrasdeNegociosDocumentos(1, [&](int, QString& erro) { return validar(1, erro); }, erros));
  EXPECT_EQ(erros, QString());
  erros = QStringLiteral("de outra chamada");
  EXPECT_TRUE(ValidarRegrasdeNegociosDocumentos(0, validar, erros));
  EXPECT_EQ(erros, QString());
}
}  // namespace
