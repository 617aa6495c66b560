#pragma once
// TFormStatus: the status lines of one e-mail exchange (one object per send
// or receive, with its own work counter, so exchanges on several threads
// never share one).  It was a form never shown; here it is a plain object
// that turns the events of the transfer into the lines below and writes
// them to the caller's destination:
//   "SSLHandler: " + TLS status; "SSLHandler: VerifyPeer" (refused
//   certificate); "Desconectado" / "pop3 Disconnected"; "Erro email: " +
//   address + " ACode=" + code + " " + reply; "protocol:SMTP status: " /
//   "pop3 status: " + status; "Inicio: Enviar", "Fim: Enviar" (counter back
//   to 0); every 101st work event "Enviando: " + KB ("0.0000") + " KB" in
//   place of the last line, or "Recebendo: ..." as a new line; "TLS Not
//   Available"; "pop3 TLS Neg Cmd Failed"; "pop3 TLS HandShake Failed";
//   "BeforeBind", "AfterBind"; "sair Connect" once an SMTP connection stands.
#include "foundation/destino_status.h"
#include "foundation/internet/email_tipos.h"

class TFormStatus {
public:
  enum class Protocolo { Smtp, Pop3 };

  TFormStatus(const DestinoStatus& destino, Protocolo protocolo) : destino_(destino), protocolo_(protocolo) {}

  void Escrever(const QString& texto) {
    destino_.Escrever(texto, false);
    progressoNaUltima_ = false;
  }
  // The handler of the exchange's events; empty when there is no
  // destination (nothing is attached then).
  OuvinteEmail Ouvinte();

private:
  void Tratar(const EventoEmail& e);
  void Trabalho(qint64 bytes);
  QString Rotulo(const QString& smtp, const QString& pop3) const {
    return protocolo_ == Protocolo::Smtp ? smtp : pop3;
  }

  DestinoStatus destino_;
  Protocolo protocolo_;
  int contador_ = 0;
  bool progressoNaUltima_ = false;   // the last line is a sending-progress line
};
