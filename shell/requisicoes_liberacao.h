#pragma once
// The release requests between workstations: a folder tree under the
// program folder that the release dialog (TMovCliDev) and the queue window
// (TmovLib) share.
//
//   \Req\<area>\<right>\<n>       the request: the dialog's memo lines, CR LF
//   \Req\<area>\<right>\<n>.lib   the answer: first line "ok" releases
//
// n is a random number from 0 to 199999 in decimal.  Every file is written
// whole (temporary name in the same folder, then rename), so the other side
// never reads half a file.  A number whose request or answer already exists
// is drawn again: a stale answer left by a cancelled request would otherwise
// release a new request at once.
//
// The contract is kept as it is because other workstations use it; it
// carries no proof of who wrote an answer, so whoever may write to \Req can
// release.
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// The folder of one right's requests (resolved under PastaSistema).
QString PastaRequisicoes(const QString& area, const QString& direito);
// The answer file of a request.
QString ArquivoRespostaRequisicao(const QString& requisicao);

// Draws a free number, creates the folders when missing and writes the
// request.  The number, or -1 when the folder or the file could not be made.
int GravarRequisicao(const QString& area, const QString& direito, const QStringList& linhas,
                     QRandomGenerator& gerador);

// The pending requests of a folder: the names without extension, in order.
QStringList ListarRequisicoes(const QString& pasta);
// The lines of a request or answer file (empty when it cannot be read).
QStringList LerLinhasRequisicao(const QString& arquivo);
// The approver's release: the request deleted and "ok" written as its
// answer.  False when the answer could not be written.
bool LiberarRequisicao(const QString& requisicao);

// Writes the file whole (temporary name, then rename); false on failure.
bool GravarArquivoRequisicao(const QString& arquivo, const QStringList& linhas);
