#pragma once
// The messages of the MDF-e web services (layout 3.00): the requests the
// component sends and what it reads from the answers.  Pure text work, so
// that each message is pinned by a fixed expected file.
#include <QDate>
#include <QDateTime>
#include <QString>

// The namespace of every MDF-e message and document.
QString NamespaceMdfe();

// A batch of one signed manifest (its text without declaration).
QString MensagemEnvioMdfe(const QString& idLote, const QString& mdfeAssinado);
QString MensagemReciboMdfe(int tpAmb, const QString& nRec);
QString MensagemConsultaMdfe(int tpAmb, const QString& chave);

// One event of a manifest: 110111 (cancellation: nProt, xJust) or 110112
// (closing: nProt, dtEnc, cUF, cMun).  Unsigned; infEvento is signed.
struct TEventoMDFe {
  static constexpr int Cancelamento = 110111;
  static constexpr int Encerramento = 110112;
  QString chMDFe;   // 44 digits
  QString CNPJ;     // the author's, digits only
  QDateTime dhEvento;
  int tpEvento = Cancelamento;
  int nSeqEvento = 1;
  QString nProt;
  QString xJust;
  QDate dtEnc;
  int cUF = 0;
  int cMun = 0;
  // The organ the event goes to: the state in the key.
  int cOrgao() const { return chMDFe.left(2).toInt(); }
  QString Id() const;
};
QString MensagemEventoMdfe(const TEventoMDFe& evento, int tpAmb);

// What the component keeps of a protocol or of an answer's status.
struct TProtocoloMDFe {
  int cStat = 0;
  QString xMotivo;
  QString nProt;
  QString chMDFe;
  QString xml;  // the protMDFe element, as received
};

struct TRetornoMDFe {
  int tpAmb = 0;
  int cUF = 0;
  int cStat = 0;
  QString xMotivo;
  QString nRec;          // the batch's receipt (retEnviMDFe)
  TProtocoloMDFe prot;   // retConsReciMDFe and retConsSitMDFe
};
// Any of retEnviMDFe, retConsReciMDFe, retConsSitMDFe.
TRetornoMDFe LerRetornoMdfe(const QString& xml);

struct TRetEventoMDFe {
  int tpAmb = 0;
  int cOrgao = 0;
  int cStat = 0;
  QString xMotivo;
  QString chMDFe;
  QString nProt;
  QString xml;  // the retEventoMDFe element, as received
};
TRetEventoMDFe LerRetornoEventoMdfe(const QString& xml);

// The authorised manifest: its signed text and its protocol in mdfeProc.
QString ProcessoMdfe(const QString& mdfeAssinado, const QString& protocolo);
// The event with its answer in procEventoMDFe.
QString ProcessoEventoMdfe(const QString& eventoAssinado, const QString& retorno);
// A document's text without its XML declaration.
QString SemDeclaracaoMdfe(const QString& xml);
