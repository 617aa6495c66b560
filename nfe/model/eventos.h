#pragma once
// Event types, their codes (tpEvento) and folder literals, the reading of
// codes by document kind through a process-wide registry, the author types of
// an event and the kinds of the distribution reply.
#include <QString>
#include <QStringView>

#include "nfe/model/enumerados_nfe.h"

enum class TnfTpEvento {
  teNaoMapeado, teCCe, teCancelamento, teManifDestConfirmacao, teManifDestCiencia, teManifDestDesconhecimento,
  teManifDestOperNaoRealizada, teEncerramento, teEPEC, teInclusaoCondutor, teMultiModal, teRegistroPassagem,
  teRegistroPassagemBRId, teEPECNFe, teRegistroCTe, teRegistroPassagemNFeCancelado, teRegistroPassagemNFeRFID,
  teCTeCancelado, teMDFeCancelado, teVistoriaSuframa, tePedProrrog1, tePedProrrog2, teCanPedProrrog1,
  teCanPedProrrog2, teEventoFiscoPP1, teEventoFiscoPP2, teEventoFiscoCPP1, teEventoFiscoCPP2, teRegistroPassagemNFe,
  teConfInternalizacao, teCTeAutorizado, teMDFeAutorizado, tePrestDesacordo, teGTV, teMDFeAutorizado2,
  teNaoEmbarque, teMDFeCancelado2, teMDFeAutorizadoComCTe, teRegPasNfeProMDFe, teRegPasNfeProMDFeCte,
  teRegPasAutMDFeComCte, teCancelamentoMDFeAutComCTe, teAverbacaoExportacao, teAutCteComplementar,
  teCancCteComplementar, teCTeSubstituicao, teCTeAnulacao, teLiberacaoEPEC, teLiberacaoPrazoCanc,
  teAutorizadoRedespacho, teautorizadoRedespIntermed, teAutorizadoSubcontratacao, teautorizadoServMultimodal,
  teCancSubst, teAlteracaoPoltrona, teComprEntrega, teCancComprEntrega, teInclusaoDFe
};

enum class TnfTipoAutor { taEmpresaEmitente, taEmpresaDestinataria, taEmpresa, taFisco, taRFB, taOutros };

enum class TSchemaDFe {
  schresNFe, schresEvento, schprocNFe, schprocEventoNFe, schresCTe, schprocCTe, schprocCTeOS, schprocEventoCTe,
  schresMDFe, schprocMDFe, schprocEventoMDFe, schresBPe, schprocBPe, schprocEventoBPe
};
enum class TSituacaoDFe { snAutorizado, snDenegado, snCancelado, snEncerrado };
enum class TpcteModal { mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal };

// The code written in tpEvento, by position (one code stands for two events:
// "110112"); empty for the events without a code and outside the type.
QString TpEventoToStr(TnfTpEvento valor);
// The name of the event's folder.
QString TpEventoToLiteral(TnfTpEvento valor);
// The NF-e's reading of a code; teNaoMapeado with ok false for any other.
TnfTpEvento StrToTpEventoNFe(bool& ok, QStringView codigo);
// The file-name part of an event schema ("e110110"); empty for the others.
QString SchemaEventoParaTexto(TSchemaNFe schema);

// A document kind's reading of event codes.
using TStrToTpEvento = TnfTpEvento (*)(bool& ok, QStringView codigo);
struct TStrToTpEventoDFe {
  TStrToTpEvento StrToTpEventoMethod = nullptr;
  QString NomeDFe;  // upper-cased
};
// Registers a kind's reading under its upper-cased name; the first
// registration of a name stays, later ones are ignored.  The NF-e's ("NFE")
// is there from the first use of the registry.
void StrToTpEventoDFeRegistrar(TStrToTpEvento funcao, const QString& nomeDFe);
// The code read by the kind's registered reading; teNaoMapeado, with ok
// left as it was, for a kind nobody registered.
TnfTpEvento StrToTpEventoDFe(bool& ok, QStringView codigo, const QString& nomeDFe);

QString TipoAutorToStr(TnfTipoAutor valor);
TnfTipoAutor StrToTipoAutor(bool& ok, QStringView texto);

// The kind of a returned document from its schema attribute ("resNFe_v1.01.xsd"
// gives schresNFe); raises tMeuErro for a text that names no kind.
TSchemaDFe StrToSchemaDFe(const QString& texto);
TSituacaoDFe StrToSituacaoDFe(bool& ok, QStringView texto);
TpcteModal StrToModal(bool& ok, QStringView texto);
