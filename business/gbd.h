#pragma once
// The exchange with the database manager, an outside program that performs
// some postings on a workstation's behalf when \Db\UtilizaGBD.txt exists.
// Only the files bind the two programs:
//
// - \Db\<computer>.req (request) and \Db\<computer>.res (answer) under the
//   program folder, one pair per workstation (Pg.gNomeComputador);
// - Windows-1252 text, one item per line, lines ending CR LF;
// - the first byte of each file is its status: a request is written with
//   "g" ("g <command>" is its first line) and, once closed, that byte is
//   rewritten in place to "f" (complete); an answer's first byte is "f"
//   (done) or "e" (error); any other byte means "still being written";
// - answer line 1 is the status line; lines 2.. carry the result ("f") or
//   the error message ("e").
//
// Every wait goes through Relogio, so tests move the clock instead of
// waiting.
#include <QChar>
#include <QString>
#include <QStringList>

// Database-manager mode, set once by the configuration loader.
extern bool UsarGBD;

// The full paths of this workstation's pair.
QString ArquivoRequisicaoGBD();
QString ArquivoRespostaGBD();

// Waits for the answer and returns its status, 'f' or 'e'.  No answer file
// within 0.001 day (86.4 s): the client writes the error answer itself
// ("GBD não gerou arquivo resposta") and returns 'e'.  An answer whose status
// byte stays unfinished as long is treated the same way.
QChar AguardarRespostaGBD(const QString& arquivoResposta);
// Rewrites the first byte of the file in place; raises EArquivo.
void GravarStatusArquivoGBD(const QString& arquivo, QChar status);
// Lines 2 and following of the answer, each preceded by "|".
QString LerMensagemRespostaGBD(const QString& arquivoResposta);

// One exchange, the same steps for every command: delete the old pair,
// write the request ("g " + comando, then the parameter lines), mark it
// complete, wait, read.  File errors raise EArquivo; they are not a false
// result.
struct RespostaGBD {
  bool ok = false;          // status 'f'
  QString mensagem;         // on 'e': the LerMensagemRespostaGBD text
  QStringList linhas;       // the answer's lines, the status line first
  // Line 2, where a command returns its result.
  QString Resultado() const { return linhas.size() > 1 ? linhas[1] : QString(); }
};
RespostaGBD ExecutarComandoGBD(const QString& comando, const QStringList& parametros,
                               bool apagarRequisicao = false);

// The separator lines every numeric request carries: the one character
// after "=", nothing when the separator is empty.
QString LinhaSepMilhar();
QString LinhaSepDecimal();
