#pragma once
// The frame every shared business procedure follows.
//
// A procedure returns true when it did its work.  On false,
// UltimaMensagemErro holds the message and the calling form shows it (as a
// rule with the message box, heading "Erro", stop picture, OK).  Inside, a
// procedure abandons an operation by raising tMeuErroMeu with the message;
// raised with "SemMensagem" it means the user was already told, and whoever
// catches it shows nothing.
#include <QString>
#include <exception>
#include <string>

// The message of the last shared procedure that failed.
extern QString UltimaMensagemErro;

// The shared procedures' own abort.  Not a tMeuErro: the error translation
// logs and shows it under "Erro nos dados" (a message beginning with
// "SemMensagem" is neither shown nor logged).
class tMeuErroMeu : public std::exception {
public:
  explicit tMeuErroMeu(QString mensagem) : mensagem_(std::move(mensagem)), utf8_(mensagem_.toStdString()) {}
  const QString& Mensagem() const { return mensagem_; }
  bool Silencioso() const { return mensagem_.startsWith(QLatin1String("SemMensagem")); }
  const char* what() const noexcept override { return utf8_.c_str(); }

private:
  QString mensagem_;
  std::string utf8_;
};

// The text of any exception the procedures catch: the message of the
// program's own errors, what() of the others.
QString TextoDaFalha(const std::exception& e);
