#pragma once
// Reading what a city answers: the message inside the SOAP frame (the
// escaped text of outputXML, or the answer element itself), its list of
// messages (ListaMensagemRetorno), the batch protocol and situation, and
// each CompNfse with the number, verification code and RPS it carries.
#include <QDateTime>
#include <QList>
#include <QString>

struct TNFSe;

struct TMensagemRetornoNFSe {
  QString Codigo;
  QString Mensagem;
  QString Correcao;
};

struct TCompNfseLida {
  QString Numero;
  QString CodigoVerificacao;
  QDateTime DataEmissao;
  QString NumeroRps;
  QString SerieRps;
  QString XML;  // the CompNfse element as the city sent it
};

struct TRespostaNFSe {
  QString Mensagem;  // the answer's message, without the SOAP frame
  QString Protocolo;
  QString Situacao;
  QList<TMensagemRetornoNFSe> Mensagens;
  QList<TCompNfseLida> Notas;
  bool Cancelada = false;  // a cancellation confirmed (RetCancelamento)
  bool Valida = false;     // the text was XML
};

TRespostaNFSe LerRespostaNFSe(const QString& resposta);
// "E160 - mensagem - correção" lines, one per message.
QString TextoMensagensNFSe(const QList<TMensagemRetornoNFSe>& mensagens);
// A stored file: a CompNfse (the city's note) or an RPS; false when it
// holds neither.
bool LerDocumentoNFSe(const QString& xml, TNFSe& d);
