#pragma once
// What every request and answer message of the tax authority's services
// shares.  A request writes itself into its own TGerador: each run starts
// from an empty text and an empty alert list and is judged by the alerts it
// raised.  An answer reads the text put in its TLeitor: a missing root or
// anything raised while reading answers false, never an exception; a field
// is the first occurrence of its tag in the group cut last, and date-times
// keep the wall-clock value written (the offset is dropped).
#include <QDateTime>
#include <QString>
#include <functional>

#include "nfe/model/enumerados.h"

class TGerador;
class TLeitor;
class TSignature;

// The default-namespace attribute of the layout's messages.
QString NameSpaceNFe();

// Empties the writer's text, alerts and nesting before a message is written.
void IniciarGerador(TGerador& gerador);
// True when the run raised no alert.
bool GeradorSemAlertas(const TGerador& gerador);

// A signed element's Signature block, written after the signed group when
// the signature was loaded from a file (its URI set), with the writer's
// indentation.
void AnexarAssinatura(TGerador& gerador, TSignature& assinatura);
// The four values of the Signature block in the group the reader cut last.
void LerAssinaturaGrupo(TLeitor& leitor, TSignature& assinatura);

// Runs a reading; an exception inside gives false.
bool LerSemExcecao(const std::function<bool()>& leitura);

// Fields of the group the reader cut last.
QString LerTextoCampo(TLeitor& leitor, const QString& tag);
int LerInteiroCampo(TLeitor& leitor, const QString& tag);
qint64 LerInteiro64Campo(TLeitor& leitor, const QString& tag);
QDateTime LerDataHoraCampo(TLeitor& leitor, const QString& tag);
QDateTime LerDataCampo(TLeitor& leitor, const QString& tag);
// tpAmb; a text that is no code reads as production.
TnfTipoAmbiente LerAmbienteCampo(TLeitor& leitor);
// Makes the whole text the current group (before reading an attribute of
// the document's first element).
void GrupoTextoInteiro(TLeitor& leitor);

// The digits of a text, for file names.
QString DigitosNomeArquivo(const QString& texto);

// The clock's local date and time as "yyyyMMddHHmmss", the stamp in front
// of a request's file name.
QString CarimboNomeArquivo();
