#pragma once
// Where the progress lines of a long exchange go (the archive library, the
// e-mail sender and receiver): a caller's text control or a callback.  The
// exchange may run on a worker thread, so every line is queued to the thread
// of the destination's context object and written there; a destination whose
// context is gone receives nothing.  An empty destination drops the lines.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class DestinoStatus {
public:
  using Escrita = std::function<void(const QString& linha, bool substituir)>;

  DestinoStatus() = default;
  // escrever runs on contexto's thread, never on the caller's.
  DestinoStatus(QObject* contexto, Escrita escrever) : contexto_(contexto), escrever_(std::move(escrever)) {}

  explicit operator bool() const { return !contexto_.isNull() && escrever_ != nullptr; }

  // Queues the line; substituir: it takes the place of the last line.
  void Escrever(const QString& linha, bool substituir) const;

private:
  QPointer<QObject> contexto_;
  Escrita escrever_;
};

// The status line texto for the destination: a new line, or with substituir
// in place of the last one.
void EscreverStatus(const QString& texto, const DestinoStatus& destino, bool substituir);
