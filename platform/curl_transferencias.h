#pragma once
// The program's transfers through libcurl: HTTP(S), passive FTP, SMTP and
// POP3 (with STARTTLS/STLS when offered; demanded on the TLS route).  Every
// call has a handle of its own, so worker threads may transfer at once.
#include <QString>

#include "foundation/internet/transferencias.h"

class TransferenciasCurl : public TransferenciasInternet {
public:
  // arquivoCa: the authorities that certificates are checked against (a PEM
  // file); empty: the system's.
  explicit TransferenciasCurl(QString arquivoCa = {}) : arquivoCa_(std::move(arquivoCa)) {}

  RespostaHttp Http(const PedidoHttp& pedido, const std::function<bool(const QByteArray&)>& receber) override;
  bool EnviarFtp(const ContaFtp& conta, const QString& local, const QString& remoto, QString& erro) override;
  bool ReceberFtp(const ContaFtp& conta, const QString& local, const QString& remoto, QString& erro) override;
  bool ExcluirFtp(const ContaFtp& conta, const QString& remoto, QString& erro) override;
  void EnviarEmail(const MensagemEmail& mensagem, const ContaEmail& conta, SegurancaEmail seguranca,
                   const OuvinteEmail& ouvinte) override;
  std::unique_ptr<CaixaPostal> AbrirCaixaPostal(const ContaEmail& conta, const OuvinteEmail& ouvinte) override;

private:
  QString arquivoCa_;
};

// Installs the libcurl transfers and the Qt network services
// (platform/rede_qt.h) for the rest of the run (start-up).
void InstalarServicosInternet();
