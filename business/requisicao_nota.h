#pragma once
// Invoice requests between workstations.  A form that must issue a fiscal
// document writes the one-line request `Req.prn` into the request folder;
// the server (the monitoring workstation's timer, or the requester's own
// run right after writing) answers with `Req.res`: the document's parties,
// header, products, items, transport, volumes, instalments and discounts as
// lines "table=" followed by field=value and a tab.  Files are
// Windows-1252 with CR LF and are written whole (temporary name, then
// rename).
//
// The server claims a request by renaming `Req.prn` to "Req.prn." + the
// computer name before reading it, so of two servers that meet only one
// answers.  The request codes must be whole numbers; they are bound, never
// pasted into the SQL.  A sale's `NotFisImp` mark is committed only once
// `Req.res` is in place; any failure rolls it back and leaves no answer
// (the requester asks again).
#include <QString>
#include <functional>
#include <span>

class QObject;

// The request folder: PastaImpressao without a sender or for the local
// folder; otherwise the print folder of the remote-desktop client this
// session serves (setting "PastaImpressaoCliente" of section geral of
// \ini\config.ini, default <program folder>/PastaDeImpressaoCliente).
QString PastaRequisicaoNota(bool comRemetente, bool pastaLocal);

// Answers the pending request of the request folder, if any.  remetente:
// whatever triggered the run (the monitor's timer, an invoicing command) or
// nothing.  Errors of the files and of the database (and a request whose
// codes are not whole numbers) are raised for the error handler, after the
// claimed request and the unfinished answer were removed.
void ProcessarRequisicaoNota(const QObject* remetente, bool pastaLocal);

// The first index from 0 to ultimo (inclusive) at which vetor holds valor, or -1.
int IndiceNoVetor(std::span<const int> vetor, int ultimo, int valor);

// "Não foi possível importar": the answer file may be in use.
void AvisarArquivoImportacaoEmUso();

// What the open sales-order forms do around an answer: post the order
// being edited before it is read, and show its new invoiced mark after.
// Nothing registered, nothing happens.
struct FormularioPedidoNota {
  std::function<void()> GravarPedidoEmEdicao;
  std::function<void()> ReabrirPedido;
};
FormularioPedidoNota DefinirFormularioPedidoNota(FormularioPedidoNota formulario);

// The requester's side.  Writes linha as `Req.prn` of pasta (whole, under a
// temporary name first; one line without a line end).  While a request is
// pending there (written or claimed) or an answer `Req.res` lies unclaimed,
// the new one is refused with a message and false.
bool EscreverRequisicaoNota(const QString& pasta, const QString& linha);
// Removes `Req.prn` of pasta while it still holds linha (a request nobody
// answered); true when it was removed.
bool RetirarRequisicaoNota(const QString& pasta, const QString& linha);
// The monitor's step that a requester runs once right after writing its
// request, so that a workstation that answers requests answers its own at
// once (the shell installs it; nothing installed, nothing runs).
void DefinirMonitorRequisicaoNota(std::function<void()> passo);
void ExecutarMonitorRequisicaoNota();
// Waits for `Req.res` of pasta, looking once a second on Relogio for at most
// segundos; true when it is there.
bool AguardarRespostaNota(const QString& pasta, int segundos = 90);
// The request linha written as `Req.prn` of pasta, the monitor step run
// once, and up to 90 looks a second for the answer `Req.res`.  False after
// the message (the request could not be written, another is pending, or no
// answer came: the request is then taken back).
bool RequisitarRespostaNota(const QString& pasta, const QString& linha, const std::function<void()>& monitor);
// "O servidor não retornou resposta": this workstation's monitor left no
// answer in pasta.
void AvisarMonitorSemResposta(const QString& pasta);
