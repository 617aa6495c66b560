#pragma once
// A register whose post writes other rows too (the products of a renamed
// unit, the values of an asset's properties): the post and what it writes
// besides become one transaction, and no question waits while it is open.
//
//   BeforePost handlers (the form's own): the checks, which may ask and
//     refuse; no transaction is open yet.
//   motivoLog: the operation log's (TipMov, Ope) this post will write, so
//     its reason is asked before the transaction opens.
//   --- the transaction begins ---
//   escrever: the other rows written before the record, with what the
//     answers relied on re-checked under the row lock.
//   (the record itself), AfterPost handlers, commit.
//
// A refusal found inside (RecusaNaTransacao) is shown once the transaction
// is rolled back; any other failure rolls it back too (at once when a
// handler raises, else as soon as control returns to the event loop).
// Install it after the form's own handlers.
#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

class TDataSet;

// A refusal of the post: raised by a check before the transaction it is
// shown at once; met inside the transaction it is carried out of it and
// shown after the rollback.
class RecusaNaTransacao : public std::exception {
public:
  RecusaNaTransacao(QString cabecalho, QString texto, int imagem = 1)
      : cabecalho_(std::move(cabecalho)), texto_(std::move(texto)), imagem_(imagem), utf8_(texto_.toStdString()) {}
  const char* what() const noexcept override { return utf8_.c_str(); }
  // The message box the refusal stands for (OK only).
  void Mostrar() const;

private:
  QString cabecalho_, texto_;
  int imagem_;
  std::string utf8_;
};

// A command's failure, told once its transaction is rolled back: a refusal
// shows its own box and answers true; anything else answers false.
bool MostrarSeRecusa(const std::exception& e);

struct EscritaEmTransacao {
  std::function<std::optional<std::pair<QString, QString>>(TDataSet&)> motivoLog;
  std::function<void(TDataSet&)> escrever;
};

void GravarEmTransacao(TDataSet& ds, EscritaEmTransacao escrita = {});
