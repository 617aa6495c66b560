#pragma once
// Which notes may still change, as pure rules over the status triple: the
// guards of editing, posting and deleting a note's header, the posting
// checks of its dates, model and nature, and the one predicate "the
// document may change" that guards every command writing what the signed
// document carries.  Each rule answers the refusal to show, or nothing.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// What a refusal shows.  Tipo: a message; AvisoNfe (the cancelled/denied
// warning, status in `sitNfe`); Pergunta (a "Sim"/"Não" question: "Sim"
// goes on); Cancelamento (the note must be cancelled instead).
struct RecusaNota {
  enum class Tipo { Mensagem, AvisoNfe, Pergunta, Cancelamento };
  Tipo tipo = Tipo::Mensagem;
  QString titulo;
  QString texto;
  int figura = 1;
  int sitNfe = 0;
};

// The status triple and model of the current note.  sitNfe -1: empty.
struct EstadoNota {
  int sitNfe = -1;
  QString mod;
  int imp = 0;
  bool proprio = true;   // ProTer "P"
};

// Reads `SitNfe` as the guards see it: empty text -1.
int LerSitNfe(const QString& texto);

// The edit guard in its order; canNot: a cancellation is editing (no
// printed-note question).  A Pergunta comes before the later steps: the
// caller asks it and, on "Sim", calls again with perguntaRespondida.
std::optional<RecusaNota> RecusaEdicao(const EstadoNota& e, bool canNot, bool perguntaRespondida = false);

// The delete guard; ultima: the note is the last of its sequence (or not
// an own note).
std::optional<RecusaNota> RecusaExclusao(const EstadoNota& e, bool ultima);

// The signed document of a note at 3 (authorised) or 7 (off-line) is fixed:
// a post that changes one of colunasAlteradas other than the free ones
// (delivery load, re-dispatch, the sale, volumes and weights, transport
// cities) is refused.
std::optional<RecusaNota> RecusaDocumentoAssinado(const EstadoNota& e, const QStringList& colunasAlteradas);

// The document may change: status empty, 0, 2 or 4.  Otherwise the refusal
// of a command writing items, taxes, values, instalments or other rows the
// document carries: 1 "em processo", 3 and 7 the signed-document message,
// 5 and 6 the cancelled/denied warning.
bool DocumentoPodeMudar(int sitNfe);
std::optional<RecusaNota> RecusaAlteracaoDocumento(const EstadoNota& e);

// The guard of the item commands (insert, delete, an item not registered):
// in processing (titulo is the command's), printed, then the document's.
std::optional<RecusaNota> RecusaItensNota(const EstadoNota& e, const QString& titulo);

// The guard of the price commands: printed, then the document's.
std::optional<RecusaNota> RecusaPrecosNota(const EstadoNota& e);

// The post checks of the header (dates, model, nature).
struct CabecalhoNota {
  bool proprio = true;
  bool inserindo = false;
  bool semNumero = false;
  QString mod;
  QString natOpe;
  QString cfop;
  QString codCatCfo;
  QDate datEmi;
  QDate datSai;
};
// hoje: today; dataAnteriorUltima: the answer of the last-note date check.
std::optional<RecusaNota> RecusaConfirmacao(const CabecalhoNota& c, const QDate& hoje, bool dataAnteriorUltima);

// The emission-date limit of own notes, in days.
constexpr int LimiteDiasEmissaoNota = 7;
