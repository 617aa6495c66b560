#include <gtest/gtest.h>

#include "foundation/erros.h"
#include "nfe/model/eventos.h"
#include "nfe/model/tests/conversao_casos.h"

namespace {
TEST(EventosNFe, CodigosELiteraisPorPosicao) {
  using E = TnfTpEvento;
  struct Caso {
    E evento;
    const char* codigo;
    const char* literal;
  } casos[] = {
      {E::teNaoMapeado, "-99999", "NaoMapeado"},
      {E::teCCe, "110110", "CCe"},
      {E::teManifDestOperNaoRealizada, "210240", "ManifDestOperNaoRealizada"},
      {E::teEncerramento, "110112", "Encerramento"},
      {E::teEPEC, "110113", "EPEC"},
      {E::teRegistroPassagemBRId, "510620", "RegistroPassagemBRId"},
      {E::teCTeAutorizado, "000000", "CTeAutorizado"},
      {E::teautorizadoRedespIntermed, "440140", "AutorizadoRedespIntermed"},
      {E::teautorizadoServMultimodal, "440160", "AutorizadoServMultimodal"},
      {E::teCancSubst, "110112", "CancelamentoPorSubstituicao"},
      {E::teAlteracaoPoltrona, "110116", "AlteracaoPoltrona"},
      {E::teComprEntrega, "", ""},
      {E::teCancComprEntrega, "", ""},
      {E::teInclusaoDFe, "", ""},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(TpEventoToStr(c.evento).toStdString(), c.codigo) << static_cast<int>(c.evento);
    EXPECT_EQ(TpEventoToLiteral(c.evento).toStdString(), c.literal) << static_cast<int>(c.evento);
  }
  EXPECT_EQ(static_cast<int>(E::teCancSubst), 53);
  EXPECT_EQ(static_cast<int>(E::teInclusaoDFe), 57);
  EXPECT_EQ(TpEventoToStr(static_cast<E>(58)).toStdString(), "");
}

TEST(EventosNFe, LeituraDoNFe) {
  using E = TnfTpEvento;
  ConferirLeitura(StrToTpEventoNFe,
                  {{E::teNaoMapeado, "-99999"}, {E::teCCe, "110110"}, {E::teCancelamento, "110111"},
                   {E::teCancSubst, "110112"}, {E::teEPECNFe, "110140"}, {E::tePedProrrog1, "111500"},
                   {E::tePedProrrog2, "111501"}, {E::teCanPedProrrog1, "111502"}, {E::teCanPedProrrog2, "111503"},
                   {E::teManifDestConfirmacao, "210200"}, {E::teManifDestCiencia, "210210"},
                   {E::teManifDestDesconhecimento, "210220"}, {E::teManifDestOperNaoRealizada, "210240"}});
  ConferirSemCodigo(StrToTpEventoNFe, "110113", E::teNaoMapeado);  // an MDF-e code
  ConferirSemCodigo(StrToTpEventoNFe, "", E::teNaoMapeado);
}

TEST(EventosNFe, SchemasDeEvento) {
  using S = TSchemaNFe;
  ConferirEscrita(SchemaEventoParaTexto,
                  {{S::schEnvCCe, "e110110"}, {S::schcancNFe, "e110111"}, {S::schCancSubst, "e110112"},
                   {S::schEnvEPEC, "e110140"}, {S::schPedProrrog1, "e111500"}, {S::schPedProrrog2, "e111501"},
                   {S::schCanPedProrrog1, "e111502"}, {S::schCanPedProrrog2, "e111503"},
                   {S::schManifDestConfirmacao, "e210200"}, {S::schManifDestCiencia, "e210210"},
                   {S::schManifDestDesconhecimento, "e210220"}, {S::schManifDestOperNaoRealizada, "e210240"},
                   {S::schenvEvento, ""}, {S::schNfe, ""}});
}

TnfTpEvento LeituraQueSempreDaCCeRegistro(bool& ok, QStringView) {
  ok = true;
  return TnfTpEvento::teCCe;
}

TnfTpEvento LeituraDoMDFeRegistro(bool& ok, QStringView codigo) {
  ok = codigo == u"110112";
  return ok ? TnfTpEvento::teEncerramento : TnfTpEvento::teNaoMapeado;
}

TEST(EventosNFe, RegistroPorTipoDeDocumento) {
  using E = TnfTpEvento;
  // The NF-e's reading is there from the first use, under any case of its name.
  for (const char* nome : {"NFe", "nfe", "NFE"}) {
    bool ok = false;
    EXPECT_EQ(StrToTpEventoDFe(ok, u"110112", QString::fromLatin1(nome)), E::teCancSubst) << nome;
    EXPECT_TRUE(ok);
  }
  // A second registration of a name changes nothing.
  StrToTpEventoDFeRegistrar(LeituraQueSempreDaCCeRegistro, QStringLiteral("nfe"));
  bool ok = false;
  EXPECT_EQ(StrToTpEventoDFe(ok, u"110111", QStringLiteral("NFe")), E::teCancelamento);

  // An unregistered kind: teNaoMapeado and ok left as it was.
  ok = true;
  EXPECT_EQ(StrToTpEventoDFe(ok, u"110111", QStringLiteral("CTe")), E::teNaoMapeado);
  EXPECT_TRUE(ok);

  // Another kind reads the same code its own way.
  StrToTpEventoDFeRegistrar(LeituraDoMDFeRegistro, QStringLiteral("MDFe"));
  EXPECT_EQ(StrToTpEventoDFe(ok, u"110112", QStringLiteral("mdfe")), E::teEncerramento);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToTpEventoDFe(ok, u"110112", QStringLiteral("NFe")), E::teCancSubst);
}

TEST(EventosNFe, AutorSituacaoModal) {
  using A = TnfTipoAutor;
  ConferirIdaVolta(TipoAutorToStr, StrToTipoAutor,
                   {{A::taEmpresaEmitente, "1"}, {A::taEmpresaDestinataria, "2"}, {A::taEmpresa, "3"},
                    {A::taFisco, "5"}, {A::taRFB, "6"}, {A::taOutros, "9"}});
  ConferirSemCodigo(StrToTipoAutor, "4", A::taEmpresaEmitente);

  using S = TSituacaoDFe;
  ConferirLeitura(StrToSituacaoDFe,
                  {{S::snAutorizado, "1"}, {S::snDenegado, "2"}, {S::snCancelado, "3"}, {S::snEncerrado, "4"}});
  ConferirSemCodigo(StrToSituacaoDFe, "5", S::snAutorizado);

  using M = TpcteModal;
  ConferirLeitura(StrToModal, {{M::mdRodoviario, "01"}, {M::mdAereo, "02"}, {M::mdAquaviario, "03"},
                               {M::mdFerroviario, "04"}, {M::mdDutoviario, "05"}, {M::mdMultimodal, "06"}});
  ConferirSemCodigo(StrToModal, "1", M::mdRodoviario);
}

TEST(EventosNFe, SchemaDoDocumentoDistribuido) {
  using S = TSchemaDFe;
  struct Caso {
    const char* texto;
    S schema;
  } casos[] = {{"resEvento_v1.01.xsd", S::schresEvento}, {"procNFe", S::schprocNFe},
               {"schresMDFe", S::schresMDFe},           {"RESNFE_v1", S::schresNFe},
               {"resNFe_v1.01.xsd", S::schresNFe},      {"procEventoBPe_v1.00.xsd", S::schprocEventoBPe}};
  for (const Caso& c : casos) EXPECT_EQ(StrToSchemaDFe(QString::fromLatin1(c.texto)), c.schema) << c.texto;

  struct Erro {
    const char* texto;
    const char* mensagem;
  } erros[] = {{"SCHresNFe", "\"schSCHresNFe\" não é um valor TSchemaDFe válido."},
               {"", "\"sch\" não é um valor TSchemaDFe válido."},
               {"resNFeX_v1.01.xsd", "\"schresNFeX\" não é um valor TSchemaDFe válido."}};
  for (const Erro& e : erros) {
    try {
      StrToSchemaDFe(QString::fromLatin1(e.texto));
      ADD_FAILURE() << "sem erro: " << e.texto;
    } catch (const tMeuErro& erro) {
      EXPECT_EQ(erro.Mensagem().toStdString(), e.mensagem);
    }
  }
}
}  // namespace
