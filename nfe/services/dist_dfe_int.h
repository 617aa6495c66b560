#pragma once
// The distribution query (distDFeInt): the documents and events in which a
// taxpayer takes part, after the last sequence number received, by one
// sequence number or by one access key; and its answer (retDistDFeInt),
// whose documents arrive gzip-packed in Base64 and are unpacked and read
// here.
#include <QDateTime>
#include <QString>

#include "foundation/decimal.h"
#include "nfe/model/colecao_nfe.h"
#include "nfe/model/enumerados.h"
#include "nfe/model/eventos.h"
#include "nfe/model/gerador.h"
#include "nfe/model/leitor.h"

class TDistDFeInt {
public:
  // AtagGrupoMsg: an outer group (empty for none); AtagconsChDFe and
  // AtagchDFe: the key query's group and tag; AGerarcUFAutor: whether the
  // author's state is written.
  TDistDFeInt(const QString& AVersao, const QString& ANameSpace, const QString& AtagGrupoMsg,
              const QString& AtagconsChDFe, const QString& AtagchDFe, bool AGerarcUFAutor);

  TGerador Gerador;
  TnfTipoAmbiente tpAmb{};
  int cUFAutor = 0;
  QString CNPJCPF;
  QString ultNSU;
  QString NSU;
  QString Chave;

  // One query: NSU, else the key, else everything after ultNSU.
  bool GerarXML();
  // The clock's date and time "yyyyMMddHHmmss" + "-con-dist-dfe.xml".
  QString ObterNomeArquivo() const;

private:
  QString FVersao, FNameSpace, FtagGrupoMsg, FtagconsChDFe, FtagchDFe;
  bool FGerarcUFAutor;
};

// A document's summary, or what the whole document says of itself.
struct TresDFe {
  QString chDFe;
  QString CNPJCPF;
  QString xNome;
  QString IE;
  QDateTime dhEmi;
  TnfTipoNFe tpNF{};
  Decimal vNF;
  QString digVal;
  QDateTime dhRecbto;
  QString nProt;
  TSituacaoDFe cSitDFe = TSituacaoDFe::snAutorizado;
};

struct TresEvento {
  int cOrgao = 0;
  QString CNPJCPF;
  QString chDFe;
  QDateTime dhEvento;
  TnfTpEvento tpEvento = TnfTpEvento::teNaoMapeado;
  int nSeqEvento = 0;
  QString xEvento;
  QDateTime dhRecbto;
  QString nProt;
};

struct TDetEventoCTe {
  QString chCTe;
  TpcteModal modal{};
  QDateTime dhEmi;
  QString nProt;
  QDateTime dhRecbto;
};

struct TDetEventoEmit {
  QString CNPJ;
  QString IE;
  QString xNome;
};

struct TprocEvento_DetEvento {
  QString versao;
  QString descEvento;
  QString nProt;
  QString xJust;
  QString xCorrecao;
  TDetEventoCTe CTe;
  TDetEventoEmit Emit;  // "emit" is a Qt keyword
};

struct TprocEvento_RetInfEvento {
  QString Id;
  TnfTipoAmbiente tpAmb{};
  QString verAplic;
  int cOrgao = 0;
  int cStat = 0;
  QString xMotivo;
  QString chDFe;
  TnfTpEvento tpEvento = TnfTpEvento::teNaoMapeado;
  QString xEvento;
  int nSeqEvento = 0;
  QString CNPJDest;
  QString emailDest;    // not read
  int cOrgaoAutor = 0;  // not read
  QDateTime dhRegEvento;
  QString nProt;
};

struct TprocEvento {
  QString Id;
  int cOrgao = 0;
  TnfTipoAmbiente tpAmb{};
  QString CNPJ;
  QString chDFe;
  QDateTime dhEvento;
  TnfTpEvento tpEvento = TnfTpEvento::teNaoMapeado;
  int nSeqEvento = 0;
  QString verEvento;
  TprocEvento_DetEvento detEvento;
  TprocEvento_RetInfEvento RetinfEvento;
};

struct TdocZipCollectionItem {
  QString NSU;
  TSchemaDFe schema = TSchemaDFe::schresNFe;
  QString InfZip;  // Base64, as received
  TresDFe resDFe;
  TresEvento resEvento;
  TprocEvento procEvento;
  QString XML;  // the unpacked document's element, with an XML declaration
};
using TdocZipCollection = TColecao<TdocZipCollectionItem>;

class TRetDistDFeInt {
public:
  explicit TRetDistDFeInt(const QString& AtpDFe);

  TLeitor Leitor;
  QString versao;
  TnfTipoAmbiente tpAmb{};
  QString verAplic;
  int cStat = 0;
  QString xMotivo;
  QDateTime dhResp;
  QString ultNSU;
  QString maxNSU;
  TdocZipCollection docZip;
  QString XML;  // the whole answer handed to the reader

  // False without the answer's root.  A document that cannot be unpacked
  // or classified raises (tMeuErro with the cause's message); the
  // documents read before it stay in docZip.
  bool LerXml();
  bool LerXMLFromFile(const QString& CaminhoArquivo);

private:
  bool Ler();
  void LerDocumento(TdocZipCollectionItem& item);
  bool LerResumoDocumento(TLeitor& doc, TdocZipCollectionItem& item);
  bool LerResumoEvento(TLeitor& doc, TdocZipCollectionItem& item);
  bool LerDocumentoCompleto(TLeitor& doc, TdocZipCollectionItem& item);
  bool LerEventoProcessado(TLeitor& doc, TdocZipCollectionItem& item);
  QString FtpDFe;
};
