#pragma once
// The one message box of the program and the value prompt.  Every message,
// question and please-wait notice goes through here; the box itself is a form
// of the widget layer reached through the dialog seam (foundation/dialogos.h),
// so procedures without widgets can ask too.
//
// Pictures: 1 stop, 2 question, 3 exclamation, 4 information, other none.
// Buttons: 0 none (shown without waiting; FecharMensagem closes it), 1 OK,
// 2 Sim/Não with Sim focused, 3 Sim/Não with Não focused, other: only Esc.
// Result: 1 for OK or Sim, 2 for Não, Esc or closing.
//
// The box with the caller's buttons answers kSemResposta (no button's
// result) for Esc or the window's close button: a question left unanswered
// is never taken for one of its answers, whichever result that answer has.
#include <QList>
#include <QString>
#include <QStringList>

constexpr int kSemResposta = 0;

int ExibirMensagem(const QString& cabecalho, const QString& texto, int imagem, int botoes);
// One button per result, captioned by legendas (fewer captions than results
// raise std::invalid_argument); see Dialogos::MensagemBotoes.
int ExibirMensagemBotoes(const QString& cabecalho, const QString& texto, int imagem,
                         const QList<int>& resultados, const QStringList& legendas,
                         int segundosFechar = 0, int segundosHabilitar = 0);
// The built-in catalogue, by key without regard to case; a key outside it
// raises std::out_of_range.
// The same box opening on the button of index emFoco (Enter chooses it).
int ExibirMensagemBotoesFocada(const QString& cabecalho, const QString& texto, int imagem,
                               const QList<int>& resultados, const QStringList& legendas, int emFoco);
int ExibirMensagemCatalogo(const QString& chave);
void FecharMensagem();

// Kind: 1 date, 2 number, other text.  codigoResposta receives the dialog's
// modal result; resposta the typed text when that is 1, else empty.
void PerguntarValor(const QString& legenda, const QString& mensagem, const QString& valorInicial,
                    int tipo, int& codigoResposta, QString& resposta);
