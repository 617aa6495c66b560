#pragma once
// The engine's own enumerations: layout version, document model and purpose,
// QR-code version, the web-service layouts with their service names and
// schemas, the component's status, the vehicle, weapon, scale and freight
// details, with their codes (same rules as enumerados.h) and the printable
// descriptions of the vehicle, weapon and freight details.
#include <QString>
#include <QStringView>

enum class TnfVersaoDF { ve200, ve300, ve310, ve400 };
enum class TnfModeloDF { moNFe, moNFCe };
enum class TnfFinalidadeNFe { fnNormal, fnComplementar, fnAjuste, fnDevolucao };
enum class TnfVersaoQrCode { veqr000, veqr100, veqr200 };
enum class TnfTipoOperacao { toVendaConcessionaria, toFaturamentoDireto, toVendaDireta, toOutros };
enum class TnfCondicaoVeiculo { cvAcabado, cvInacabado, cvSemiAcabado };
enum class TnfTipoArma { taUsoPermitido, taUsoRestrito };
enum class TnfIndEscala { ieRelevante, ieNaoRelevante, ieNenhum };
enum class TnfModalidadeFrete {
  mfContaEmitente, mfContaDestinatario, mfContaTerceiros, mfProprioRemetente, mfProprioDestinatario, mfSemFrete
};

enum class TLayOut {
  LayNfeRecepcao, LayNfeRetRecepcao, LayNfeCancelamento, LayNfeInutilizacao, LayNfeConsulta, LayNfeStatusServico,
  LayNfeCadastro, LayNFeCCe, LayNFeEvento, LayNFeEventoAN, LayNFeConsNFeDest, LayNFeDownloadNFe, LayNfeAutorizacao,
  LayNfeRetAutorizacao, LayAdministrarCSCNFCe, LayDistDFeInt, LayNFCeEPEC
};

enum class TSchemaNFe {
  schErro, schNfe, schcancNFe, schInutNFe, schEnvCCe, schEnvEventoCancNFe, schEnvConfRecebto, schEnvEPEC,
  schconsReciNFe, schconsSitNFe, schconsStatServ, schconsCad, schenvEvento, schconsNFeDest, schdownloadNFe,
  schretEnviNFe, schadmCscNFCe, schdistDFeInt, scheventoEPEC, schCancSubst, schPedProrrog1, schPedProrrog2,
  schCanPedProrrog1, schCanPedProrrog2, schManifDestConfirmacao, schManifDestCiencia, schManifDestDesconhecimento,
  schManifDestOperNaoRealizada
};

// What the component is doing (announced to the caller while a step runs).
enum class TStatusVAZaNFe {
  stIdle, stNFeStatusServico, stNFeRecepcao, stNFeRetRecepcao, stNFeConsulta, stNFeCancelamento, stNFeInutilizacao,
  stNFeRecibo, stNFeCadastro, stNFeEmail, stNFeCCe, stNFeEvento, stConsNFeDest, stDownloadNFe, stAdmCSCNFCe,
  stDistDFeInt, stEnvioWebService
};

QString VersaoDFToStr(TnfVersaoDF valor);
// 2.0, 3.0, 3.1, 4.0; 0 outside the type.
double VersaoDFParaNumero(TnfVersaoDF valor);
// By ranges: below 3.00 ve200, below 3.10 ve300, below 4.00 ve310, else
// ve400; ok is always true.
TnfVersaoDF NumeroParaVersaoDF(bool& ok, double numero);

QString ModeloDFToStr(TnfModeloDF valor);
TnfModeloDF StrToModeloDF(bool& ok, QStringView texto);
// "NFCe" for the NFC-e, "NFe" for anything else.
QString ModeloDFParaPrefixo(TnfModeloDF valor);
QString FinalidadeNFeToStr(TnfFinalidadeNFe valor);
TnfFinalidadeNFe StrToFinalidadeNFe(bool& ok, QStringView texto);
QString VersaoQrCodeToStr(TnfVersaoQrCode valor);
// 1 and 2; 0 for veqr000 and outside the type.
double VersaoQrCodeParaNumero(TnfVersaoQrCode valor);
QString TipoOperacaoToStr(TnfTipoOperacao valor);
TnfTipoOperacao StrToTipoOperacao(bool& ok, QStringView texto);
QString CondicaoVeiculoToStr(TnfCondicaoVeiculo valor);
TnfCondicaoVeiculo StrToCondicaoVeiculo(bool& ok, QStringView texto);
QString TipoArmaToStr(TnfTipoArma valor);
TnfTipoArma StrToTipoArma(bool& ok, QStringView texto);
QString IndEscalaToStr(TnfIndEscala valor);
TnfIndEscala StrToIndEscala(bool& ok, QStringView texto);
QString ModalidadeFreteToStr(TnfModalidadeFrete valor);
TnfModalidadeFrete StrToModalidadeFrete(bool& ok, QStringView texto);

// The service name under which the endpoint table keeps a layout's address.
// Three layouts share "RecepcaoEvento", which reads back as LayNFeEventoAN.
QString LayOutParaServico(TLayOut valor);
TLayOut ServicoParaLayOut(bool& ok, QStringView servico);
// The schema of a layout's messages; schErro outside the type.
TSchemaNFe LayOutParaSchema(TLayOut valor);
// The value's name without its "sch" ("Nfe", "retEnviNFe", "Erro").
QString SchemaNFeToStr(TSchemaNFe valor);

QString TipoOperacaoToDescricao(TnfTipoOperacao valor);
QString CondicaoVeiculoToDescricao(TnfCondicaoVeiculo valor);
QString TipoArmaToDescricao(TnfTipoArma valor);
QString ModalidadeFreteToDescricao(TnfModalidadeFrete valor, TnfVersaoDF versao);
QString RestricaoVeiculoToDescricao(int codigo);
QString EspecieVeiculoToDescricao(int codigo);
QString TipoVeiculoToDescricao(int codigo);
QString CorVeiculoToDescricao(const QString& codigo);
QString CombustivelToDescricao(const QString& codigo);
QString VINToDescricao(const QString& condicao);
