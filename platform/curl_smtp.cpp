// TransferenciasCurl::EnviarEmail: one message to an SMTP server.
#include "platform/curl_comum.h"
#include "platform/curl_email_eventos.h"
#include "platform/curl_transferencias.h"
#include "platform/mime_email.h"

namespace {
constexpr long kEsperaConexaoSmtpS = 30;
constexpr long kVelocidadeMinimaSmtp = 1;
constexpr long kTempoVelocidadeMinimaSmtpS = 120;

// The message being read by curl, with the work events.
struct LeituraMensagem {
  QByteArray dados;
  qsizetype posicao = 0;
  const curl::EventosEmail* eventos = nullptr;
};

size_t LerMensagem(char* destino, size_t tamanho, size_t n, void* usuario) {
  auto* l = static_cast<LeituraMensagem*>(usuario);
  const qsizetype quanto = qMin(static_cast<qsizetype>(tamanho * n), l->dados.size() - l->posicao);
  memcpy(destino, l->dados.constData() + l->posicao, static_cast<size_t>(quanto));
  l->posicao += quanto;
  if (quanto > 0) l->eventos->Trabalho(l->posicao);
  return static_cast<size_t>(quanto);
}

// "<a@b>" for the envelope.
QString Envelope(const QString& endereco) { return u'<' + endereco.trimmed() + u'>'; }

void ConfigurarEnvelope(CURL* c, const MensagemEmail& m, curl::Lista& destinatarios) {
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, Envelope(m.enderecoRemetente).toUtf8().constData());
  for (const QString& d : m.destinatarios) curl::Acrescentar(destinatarios, Envelope(d));
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinatarios.get());
  // A recipient refused among others does not stop the message.
#if LIBCURL_VERSION_NUM >= 0x080200
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT_ALLOWFAILS, 1L);
#else
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);
#endif
}

EEnvioEmail ErroDeEnvio(CURLcode codigo, const char* buffer, const curl::EventosEmail& eventos) {
  if (eventos.RecusouDestinatario() && codigo != CURLE_LOGIN_DENIED)
    return EEnvioEmail(EInternet::Tipo::Recusado,
                       QStringLiteral("O servidor de e-mail recusou o destinatário: ") + curl::TextoDoErro(codigo, buffer));
  return EEnvioEmail(curl::TipoDoErro(codigo),
                     QStringLiteral("Erro ao enviar o e-mail: ") + curl::TextoDoErro(codigo, buffer));
}
}  // namespace

void TransferenciasCurl::EnviarEmail(const MensagemEmail& mensagem, const ContaEmail& conta, SegurancaEmail seguranca,
                                     const OuvinteEmail& ouvinte) {
  curl::EventosEmail eventos(ouvinte);
  LeituraMensagem leitura{ComporMensagem(mensagem), 0, &eventos};
  curl::Easy c = curl::NovoEasy();
  curl::Lista destinatarios;
  const QString url = curl::UrlServidor(QStringLiteral("smtp"), conta.servidor, conta.porta);
  curl_easy_setopt(c.get(), CURLOPT_URL, url.toUtf8().constData());
  curl::ConfigurarLogin(c.get(), conta.usuario, conta.senha);
  curl::ConfigurarTls(c.get(), arquivoCa_, seguranca == SegurancaEmail::TlsExigido);
  ConfigurarEnvelope(c.get(), mensagem, destinatarios);
  curl_easy_setopt(c.get(), CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c.get(), CURLOPT_READFUNCTION, LerMensagem);
  curl_easy_setopt(c.get(), CURLOPT_READDATA, &leitura);
  curl_easy_setopt(c.get(), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(leitura.dados.size()));
  // Small pieces: the work events (and the progress lines) follow the sending.
  curl_easy_setopt(c.get(), CURLOPT_UPLOAD_BUFFERSIZE, 16384L);
  curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT, kEsperaConexaoSmtpS);
  curl_easy_setopt(c.get(), CURLOPT_LOW_SPEED_LIMIT, kVelocidadeMinimaSmtp);
  curl_easy_setopt(c.get(), CURLOPT_LOW_SPEED_TIME, kTempoVelocidadeMinimaSmtpS);
  eventos.Ligar(c.get());
  char buffer[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c.get(), CURLOPT_ERRORBUFFER, buffer);

  eventos.Emitir(EventoEmail::Tipo::InicioTrabalho);
  const CURLcode codigo = curl_easy_perform(c.get());
  eventos.Emitir(EventoEmail::Tipo::FimTrabalho);
  if (codigo == CURLE_OK && !eventos.UsouTls()) eventos.Emitir(EventoEmail::Tipo::TlsIndisponivel);
  eventos.Falha(codigo);
  c.reset();
  eventos.Emitir(EventoEmail::Tipo::Desconectado);
  if (codigo != CURLE_OK) throw ErroDeEnvio(codigo, buffer, eventos);
}
