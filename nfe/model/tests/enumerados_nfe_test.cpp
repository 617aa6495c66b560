#include <gtest/gtest.h>

#include "nfe/model/enumerados_nfe.h"
#include "nfe/model/tests/conversao_casos.h"

namespace {
TEST(EnumeradosNFe, VersoesPorFaixa) {
  using V = TnfVersaoDF;
  ConferirEscrita(VersaoDFToStr, {{V::ve200, "2.00"}, {V::ve300, "3.00"}, {V::ve310, "3.10"}, {V::ve400, "4.00"}});
  EXPECT_DOUBLE_EQ(VersaoDFParaNumero(V::ve310), 3.1);
  EXPECT_DOUBLE_EQ(VersaoDFParaNumero(V::ve400), 4.0);
  EXPECT_DOUBLE_EQ(VersaoDFParaNumero(static_cast<V>(9)), 0);
  struct Caso {
    double numero;
    V versao;
  } casos[] = {{-1, V::ve200},  {0, V::ve200},    {2.99, V::ve200}, {3.0, V::ve300}, {3.09, V::ve300},
               {3.1, V::ve310}, {3.99, V::ve310}, {4.0, V::ve400},  {4.5, V::ve400}};
  for (const Caso& c : casos) {
    bool ok = false;
    EXPECT_EQ(NumeroParaVersaoDF(ok, c.numero), c.versao) << c.numero;
    EXPECT_TRUE(ok);
  }
  bool ok = false;
  EXPECT_EQ(NumeroParaVersaoDF(ok, QStringLiteral("3.10").toDouble()), V::ve310);
}

TEST(EnumeradosNFe, ModeloFinalidadeQrCode) {
  using M = TnfModeloDF;
  ConferirIdaVolta(ModeloDFToStr, StrToModeloDF, {{M::moNFe, "55"}, {M::moNFCe, "65"}});
  ConferirSemCodigo(StrToModeloDF, "57", M::moNFe);
  EXPECT_EQ(ModeloDFParaPrefixo(M::moNFe).toStdString(), "NFe");
  EXPECT_EQ(ModeloDFParaPrefixo(M::moNFCe).toStdString(), "NFCe");
  EXPECT_EQ(ModeloDFParaPrefixo(static_cast<M>(7)).toStdString(), "NFe");

  using F = TnfFinalidadeNFe;
  ConferirIdaVolta(FinalidadeNFeToStr, StrToFinalidadeNFe,
                   {{F::fnNormal, "1"}, {F::fnComplementar, "2"}, {F::fnAjuste, "3"}, {F::fnDevolucao, "4"}});
  ConferirSemCodigo(StrToFinalidadeNFe, "5", F::fnNormal);

  using Q = TnfVersaoQrCode;
  ConferirEscrita(VersaoQrCodeToStr, {{Q::veqr000, "0"}, {Q::veqr100, "1"}, {Q::veqr200, "2"}});
  EXPECT_DOUBLE_EQ(VersaoQrCodeParaNumero(Q::veqr000), 0);
  EXPECT_DOUBLE_EQ(VersaoQrCodeParaNumero(Q::veqr100), 1);
  EXPECT_DOUBLE_EQ(VersaoQrCodeParaNumero(Q::veqr200), 2);
}

TEST(EnumeradosNFe, VeiculoArmaEscalaFrete) {
  using O = TnfTipoOperacao;
  ConferirIdaVolta(TipoOperacaoToStr, StrToTipoOperacao,
                   {{O::toVendaConcessionaria, "1"}, {O::toFaturamentoDireto, "2"}, {O::toVendaDireta, "3"},
                    {O::toOutros, "0"}});
  ConferirSemCodigo(StrToTipoOperacao, "4", O::toVendaConcessionaria);
  ConferirEscrita(TipoOperacaoToDescricao,
                  {{O::toVendaConcessionaria, "1-VENDA CONCESSIONÁRIA"}, {O::toFaturamentoDireto, "2-FAT. DIRETO CONS. FINAL"},
                   {O::toVendaDireta, "3-VENDA DIRETA"}, {O::toOutros, "0-OUTROS"}});

  using C = TnfCondicaoVeiculo;
  ConferirIdaVolta(CondicaoVeiculoToStr, StrToCondicaoVeiculo,
                   {{C::cvAcabado, "1"}, {C::cvInacabado, "2"}, {C::cvSemiAcabado, "3"}});
  ConferirSemCodigo(StrToCondicaoVeiculo, "0", C::cvAcabado);
  ConferirEscrita(CondicaoVeiculoToDescricao,
                  {{C::cvAcabado, "1-ACABADO"}, {C::cvInacabado, "2-INACABADO"}, {C::cvSemiAcabado, "3-SEMI-ACABADO"}});

  using A = TnfTipoArma;
  ConferirIdaVolta(TipoArmaToStr, StrToTipoArma, {{A::taUsoPermitido, "0"}, {A::taUsoRestrito, "1"}});
  ConferirSemCodigo(StrToTipoArma, "2", A::taUsoPermitido);
  ConferirEscrita(TipoArmaToDescricao, {{A::taUsoPermitido, "0-USO PERMITIDO"}, {A::taUsoRestrito, "1-USO RESTRITO"}});

  using E = TnfIndEscala;
  ConferirIdaVolta(IndEscalaToStr, StrToIndEscala, {{E::ieRelevante, "S"}, {E::ieNaoRelevante, "N"}, {E::ieNenhum, ""}});
  ConferirLeitura(StrToIndEscala, {{E::ieRelevante, "s"}});
  ConferirSemCodigo(StrToIndEscala, "X", E::ieRelevante);

  using F = TnfModalidadeFrete;
  ConferirIdaVolta(ModalidadeFreteToStr, StrToModalidadeFrete,
                   {{F::mfContaEmitente, "0"}, {F::mfContaDestinatario, "1"}, {F::mfContaTerceiros, "2"},
                    {F::mfProprioRemetente, "3"}, {F::mfProprioDestinatario, "4"}, {F::mfSemFrete, "9"}});
  ConferirSemCodigo(StrToModalidadeFrete, "5", F::mfContaEmitente);
}

TEST(EnumeradosNFe, DescricoesDeFrete) {
  using F = TnfModalidadeFrete;
  using V = TnfVersaoDF;
  struct Caso {
    F frete;
    const char* antigo;
    const char* v400;
  } casos[] = {{F::mfContaEmitente, "0 - EMITENTE", "0 - REMETENTE"},
               {F::mfContaDestinatario, "1 - DEST/REM", "1 - DESTINATARIO"},
               {F::mfContaTerceiros, "2 - TERCEIROS", "2 - TERCEIROS"},
               {F::mfProprioRemetente, "3 - PROP/REMT", "3 - PROP/REMT"},
               {F::mfProprioDestinatario, "4 - PROP/DEST", "4 - PROP/DEST"},
               {F::mfSemFrete, "9 - SEM FRETE", "9 - SEM FRETE"}};
  for (const Caso& c : casos) {
    for (V v : {V::ve200, V::ve300, V::ve310})
      EXPECT_EQ(ModalidadeFreteToDescricao(c.frete, v).toStdString(), c.antigo);
    EXPECT_EQ(ModalidadeFreteToDescricao(c.frete, V::ve400).toStdString(), c.v400);
  }
}

TEST(EnumeradosNFe, DescricoesDeVeiculo) {
  EXPECT_EQ(RestricaoVeiculoToDescricao(0).toStdString(), "0-NÃO HÁ");
  EXPECT_EQ(RestricaoVeiculoToDescricao(4).toStdString(), "4-PENHOR DE VEÍCULOS");
  EXPECT_EQ(RestricaoVeiculoToDescricao(9).toStdString(), "9-OUTRAS");
  EXPECT_EQ(RestricaoVeiculoToDescricao(5).toStdString(), "5NÃO DEFINIDO");
  EXPECT_EQ(EspecieVeiculoToDescricao(5).toStdString(), "05-TRAÇÃO");
  EXPECT_EQ(EspecieVeiculoToDescricao(8).toStdString(), "8NÃO DEFINIDA");
  EXPECT_EQ(TipoVeiculoToDescricao(1).toStdString(), "01-BICICLETA");
  EXPECT_EQ(TipoVeiculoToDescricao(26).toStdString(), "26-MOTOR-CASA");
  EXPECT_EQ(TipoVeiculoToDescricao(27).toStdString(), "27NÃO DEFINIDO");
  EXPECT_EQ(CorVeiculoToDescricao(QStringLiteral("07")).toStdString(), "07-GRENÁ");
  EXPECT_EQ(CorVeiculoToDescricao(QStringLiteral("16")).toStdString(), "16-FANTASIA");
  EXPECT_EQ(CorVeiculoToDescricao(QStringLiteral("AZ")).toStdString(), "AZNÃO DEFINIDA");
  EXPECT_EQ(CorVeiculoToDescricao(QStringLiteral("17")).toStdString(), "17NÃO DEFINIDA");
  EXPECT_EQ(CombustivelToDescricao(QStringLiteral("18")).toStdString(), "18-GASOLINA/ELÉTRICO");
  EXPECT_EQ(CombustivelToDescricao(QStringLiteral("1")).toStdString(), "01-ÁLCOOL");
  EXPECT_EQ(CombustivelToDescricao(QStringLiteral("0")).toStdString(), "0NÃO DEFINIDO");
  EXPECT_EQ(VINToDescricao(QStringLiteral("R")).toStdString(), "R-REMARCADO");
  EXPECT_EQ(VINToDescricao(QStringLiteral("N")).toStdString(), "N-NORMAL");
  EXPECT_EQ(VINToDescricao(QStringLiteral("r")).toStdString(), "NÃO DEFINIDA");
}

TEST(EnumeradosNFe, ServicosESchemas) {
  using L = TLayOut;
  using S = TSchemaNFe;
  struct Caso {
    L layout;
    const char* servico;
    S schema;
    const char* nomeSchema;
  } casos[] = {
      {L::LayNfeRecepcao, "NfeRecepcao", S::schNfe, "Nfe"},
      {L::LayNfeRetRecepcao, "NfeRetRecepcao", S::schconsReciNFe, "consReciNFe"},
      {L::LayNfeCancelamento, "NfeCancelamento", S::schcancNFe, "cancNFe"},
      {L::LayNfeInutilizacao, "NfeInutilizacao", S::schInutNFe, "InutNFe"},
      {L::LayNfeConsulta, "NfeConsultaProtocolo", S::schconsSitNFe, "consSitNFe"},
      {L::LayNfeStatusServico, "NfeStatusServico", S::schconsStatServ, "consStatServ"},
      {L::LayNfeCadastro, "NfeConsultaCadastro", S::schconsCad, "consCad"},
      {L::LayNFeCCe, "RecepcaoEvento", S::schenvEvento, "envEvento"},
      {L::LayNFeEvento, "RecepcaoEvento", S::schenvEvento, "envEvento"},
      {L::LayNFeEventoAN, "RecepcaoEvento", S::schenvEvento, "envEvento"},
      {L::LayNFeConsNFeDest, "NfeConsultaDest", S::schconsNFeDest, "consNFeDest"},
      {L::LayNFeDownloadNFe, "NfeDownloadNF", S::schdownloadNFe, "downloadNFe"},
      {L::LayNfeAutorizacao, "NfeAutorizacao", S::schNfe, "Nfe"},
      {L::LayNfeRetAutorizacao, "NfeRetAutorizacao", S::schretEnviNFe, "retEnviNFe"},
      {L::LayAdministrarCSCNFCe, "AdministrarCSCNFCe", S::schadmCscNFCe, "admCscNFCe"},
      {L::LayDistDFeInt, "NFeDistribuicaoDFe", S::schdistDFeInt, "distDFeInt"},
      {L::LayNFCeEPEC, "EventoEPEC", S::scheventoEPEC, "eventoEPEC"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(LayOutParaServico(c.layout).toStdString(), c.servico);
    EXPECT_EQ(LayOutParaSchema(c.layout), c.schema) << c.servico;
    EXPECT_EQ(SchemaNFeToStr(c.schema).toStdString(), c.nomeSchema);
  }
  // The last of the three event layouts wins; case is ignored.
  ConferirLeitura(ServicoParaLayOut, {{L::LayNFeEventoAN, "RecepcaoEvento"}, {L::LayNfeConsulta, "NfeConsultaProtocolo"},
                                      {L::LayNfeStatusServico, "nfestatusservico"}});
  ConferirSemCodigo(ServicoParaLayOut, "", L::LayNfeRecepcao);
  ConferirSemCodigo(ServicoParaLayOut, "NfeConsulta", L::LayNfeRecepcao);
  EXPECT_EQ(LayOutParaSchema(static_cast<L>(17)), S::schErro);
  EXPECT_EQ(SchemaNFeToStr(S::schErro).toStdString(), "Erro");
  EXPECT_EQ(SchemaNFeToStr(S::schManifDestOperNaoRealizada).toStdString(), "ManifDestOperNaoRealizada");
  EXPECT_EQ(SchemaNFeToStr(static_cast<S>(28)).toStdString(), "");
  EXPECT_EQ(static_cast<int>(TStatusVAZaNFe::stEnvioWebService), 16);
}
}  // namespace
