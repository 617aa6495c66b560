#pragma once
// Downloads over HTTP(S) through the transfer seam (transferencias.h).
#include <QString>
#include <functional>

// Downloads the address into alvo.  The body is written to alvo + "_" in
// blocks of 1,025 bytes; whenever the running total is a multiple of 13 the
// label (when given) gets "Download de Arquivo: " + the kilobytes ("%n") +
// " kb".  An answer that begins with "<HTML>" or "<!DOCTYPE" (an error page,
// in any case), an HTTP error status or a failed transfer answers false,
// deletes the "_" file and leaves alvo as it was.  Otherwise the old alvo is
// replaced by the "_" file, the label says "Download concluído, arquivo " +
// alvo, and the result is whether the rename worked.  The request asks for
// no cached copy ("Cache-Control: no-cache").
bool BaixarArquivo(const QString& url, const QString& alvo,
                   const std::function<void(const QString&)>& rotulo = {});

// There is no URL cache of our own to empty: the downloads bypass caches.
void LimparCacheInternet();
