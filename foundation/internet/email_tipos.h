#pragma once
// What the e-mail routines hand to the transfer library and what they get
// back: the message, the account, and the events of an exchange.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

struct MensagemEmail {
  QString nomeRemetente;
  QString enderecoRemetente;   // also the reply-to address
  QStringList destinatarios;   // one address each
  QString assunto;
  QString corpo;               // plain text
  QStringList anexos;          // files, attached under their bare names
};

struct ContaEmail {
  QString servidor;
  int porta = 0;
  QString usuario;
  QString senha;
};

// Plain routes use TLS (STARTTLS, STLS) when the server offers it and go on
// in clear otherwise; the TLS route refuses a server without it, a version
// below 1.2 and a certificate that does not verify.
enum class SegurancaEmail { TlsSeOferecido, TlsExigido };

// What happens during an exchange, for the status lines.
struct EventoEmail {
  enum class Tipo {
    Status,                // texto: connecting, connected, disconnecting...
    StatusTls,             // texto: the TLS session's description
    CertificadoRecusado,
    TlsIndisponivel,
    TlsComandoFalhou,      // STLS refused
    TlsNegociacaoFalhou,   // TLS handshake failed
    DestinatarioRecusado,  // texto: the address; codigo and resposta: the server's answer
    Conectado,             // the connection stands
    Desconectado,
    InicioTrabalho,
    Trabalho,              // bytes: so far
    FimTrabalho,
    AntesLigar,            // the socket is being made
    DepoisLigar            // the socket is made
  };
  Tipo tipo = Tipo::Status;
  QString texto;
  qint64 bytes = 0;
  int codigo = 0;
  QString resposta;
};
using OuvinteEmail = std::function<void(const EventoEmail&)>;

// One message of a mailbox, as far as the receiver needs it.
struct CabecalhoEmail {
  QString assunto;       // decoded
  QDateTime data;        // the sending moment in the message's own offset; invalid when missing
};

struct AnexoEmail {
  QString nome;          // the name the sender gave, as it came
  QByteArray dados;
};

// An open POP3 session, logged in.  Closing it (the destructor) ends the
// session with QUIT, which deletes the messages marked for deletion.  Every
// method raises EInternet on failure.
class CaixaPostal {
public:
  virtual ~CaixaPostal() = default;
  virtual int Quantidade() = 0;
  virtual CabecalhoEmail Cabecalho(int numero) = 0;
  virtual std::vector<AnexoEmail> Anexos(int numero) = 0;
  virtual void Apagar(int numero) = 0;
};
