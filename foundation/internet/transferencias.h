#pragma once
// The program's transfers over the network: HTTP(S), FTP and e-mail (SMTP,
// POP3).  Foundation knows them through this seam; start-up installs the
// platform's (platform/curl_transferencias.h), tests their own or the
// platform's against local fakes.  With nothing installed every transfer
// fails with "nenhum serviço de internet instalado".
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "foundation/internet/email_tipos.h"

struct PedidoHttp {
  QString url;
  QString agente;              // the User-Agent
  QStringList cabecalhos;      // extra header lines, "Nome: valor"
  int esperaMs = 0;            // the longest silence of the server (0: 30 s)
  QByteArray corpo;            // a POST when tipoConteudo is set
  QString tipoConteudo;
};

struct RespostaHttp {
  bool ok = false;             // a whole answer arrived with a status below 400
  int status = 0;
  bool tempoEsgotado = false;  // the server kept silent for longer than esperaMs
  QString erro;                // why not ok
  QByteArray corpo;            // the body when no receiver was given
};

struct ContaFtp {
  QString servidor;
  int porta = 21;
  QString usuario;
  QString senha;
  int esperaMs = 0;            // the longest silence of the server (0: 120 s)
};

class TransferenciasInternet {
public:
  virtual ~TransferenciasInternet() = default;
  // The body goes to receber piece by piece as it arrives (false from
  // receber stops the transfer); without receber it comes in the answer.
  virtual RespostaHttp Http(const PedidoHttp& pedido, const std::function<bool(const QByteArray&)>& receber) = 0;
  // Passive FTP of one file; false and the reason in erro on failure.
  virtual bool EnviarFtp(const ContaFtp& conta, const QString& local, const QString& remoto, QString& erro) = 0;
  virtual bool ReceberFtp(const ContaFtp& conta, const QString& local, const QString& remoto, QString& erro) = 0;
  // Deletes the remote file (a path on the server) by FTP.
  virtual bool ExcluirFtp(const ContaFtp& conta, const QString& remoto, QString& erro) = 0;
  // Hands the message to the SMTP server; raises EInternet when the server
  // cannot be reached, refuses the login or every recipient, or the TLS
  // demands are not met.  A recipient refused among others is only an event.
  virtual void EnviarEmail(const MensagemEmail& mensagem, const ContaEmail& conta, SegurancaEmail seguranca,
                           const OuvinteEmail& ouvinte) = 0;
  // Connects and logs in to the POP3 mailbox; raises EInternet when it cannot.
  virtual std::unique_ptr<CaixaPostal> AbrirCaixaPostal(const ContaEmail& conta, const OuvinteEmail& ouvinte) = 0;
};

TransferenciasInternet& TransferenciasAtuais();
// Installs t (not owned) and returns the previous one; nullptr: none.
TransferenciasInternet* InstalarTransferencias(TransferenciasInternet* t);
