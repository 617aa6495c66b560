#include "foundation/internet/status_email.h"

#include "foundation/texto/separadores.h"

namespace {
constexpr int kEventosPorLinha = 101;

QString Kilobytes(qint64 bytes) {
  return QString::number(static_cast<double>(bytes) / 1024.0, 'f', 4).replace(u'.', SeparadorDecimalAtual());
}
}  // namespace

OuvinteEmail TFormStatus::Ouvinte() {
  if (!destino_) return {};
  return [this](const EventoEmail& e) { Tratar(e); };
}

void TFormStatus::Trabalho(qint64 bytes) {
  if (++contador_ < kEventosPorLinha) return;
  contador_ = 0;
  if (protocolo_ == Protocolo::Smtp) {
    // One line, rewritten from the second progress on.
    destino_.Escrever(QStringLiteral("Enviando: ") + Kilobytes(bytes) + QStringLiteral(" KB"), progressoNaUltima_);
    progressoNaUltima_ = true;
  } else {
    Escrever(QStringLiteral("Recebendo: ") + Kilobytes(bytes) + QStringLiteral(" KB"));
  }
}

void TFormStatus::Tratar(const EventoEmail& e) {
  using T = EventoEmail::Tipo;
  switch (e.tipo) {
    case T::Status:
      return Escrever(Rotulo(QStringLiteral("protocol:SMTP status: "), QStringLiteral("pop3 status: ")) + e.texto);
    case T::StatusTls: return Escrever(QStringLiteral("SSLHandler: ") + e.texto);
    case T::CertificadoRecusado: return Escrever(QStringLiteral("SSLHandler: VerifyPeer"));
    case T::TlsIndisponivel: return Escrever(QStringLiteral("TLS Not Available"));
    case T::TlsComandoFalhou: return Escrever(Rotulo(QStringLiteral("TLS Not Available"), QStringLiteral("pop3 TLS Neg Cmd Failed")));
    case T::TlsNegociacaoFalhou:
      return Escrever(Rotulo(QStringLiteral("SSLHandler: ") + e.texto, QStringLiteral("pop3 TLS HandShake Failed")));
    case T::DestinatarioRecusado:
      return Escrever(QStringLiteral("Erro email: ") + e.texto + QStringLiteral(" ACode=") + QString::number(e.codigo) +
                      u' ' + e.resposta);
    case T::Conectado:
      if (protocolo_ == Protocolo::Smtp) Escrever(QStringLiteral("sair Connect"));
      return;
    case T::Desconectado: return Escrever(Rotulo(QStringLiteral("Desconectado"), QStringLiteral("pop3 Disconnected")));
    case T::InicioTrabalho:
      contador_ = 0;
      return Escrever(QStringLiteral("Inicio: Enviar"));
    case T::Trabalho: return Trabalho(e.bytes);
    case T::FimTrabalho:
      contador_ = 0;
      return Escrever(QStringLiteral("Fim: Enviar"));
    case T::AntesLigar:
      if (protocolo_ == Protocolo::Pop3) Escrever(QStringLiteral("BeforeBind"));
      return;
    case T::DepoisLigar:
      if (protocolo_ == Protocolo::Pop3) Escrever(QStringLiteral("AfterBind"));
      return;
  }
}
