// TransferenciasCurl::AbrirCaixaPostal: a POP3 session on one libcurl handle
// (the connection stays open between commands; closing the handle sends
// QUIT, which deletes what DELE marked).
#include "platform/curl_comum.h"
#include "platform/curl_email_eventos.h"
#include "platform/curl_transferencias.h"
#include "platform/mime_email.h"

namespace {
constexpr long kEsperaConexaoPop3S = 30;
constexpr long kVelocidadeMinimaPop3 = 1;
constexpr long kTempoVelocidadeMinimaPop3S = 120;

struct RecepcaoPop3 {
  QByteArray dados;
  const curl::EventosEmail* eventos = nullptr;
};

size_t GravarPop3(char* dados, size_t, size_t n, void* usuario) {
  auto* r = static_cast<RecepcaoPop3*>(usuario);
  r->dados.append(dados, static_cast<qsizetype>(n));
  r->eventos->Trabalho(r->dados.size());
  return n;
}

class CaixaPostalCurl : public CaixaPostal {
public:
  CaixaPostalCurl(const ContaEmail& conta, const QString& arquivoCa, const OuvinteEmail& ouvinte)
      : eventos_(ouvinte), c_(curl::NovoEasy()),
        base_(curl::UrlServidor(QStringLiteral("pop3"), conta.servidor, conta.porta)) {
    curl::ConfigurarLogin(c_.get(), conta.usuario, conta.senha);
    curl::ConfigurarTls(c_.get(), arquivoCa, false);
    curl_easy_setopt(c_.get(), CURLOPT_CONNECTTIMEOUT, kEsperaConexaoPop3S);
    curl_easy_setopt(c_.get(), CURLOPT_LOW_SPEED_LIMIT, kVelocidadeMinimaPop3);
    curl_easy_setopt(c_.get(), CURLOPT_LOW_SPEED_TIME, kTempoVelocidadeMinimaPop3S);
    curl_easy_setopt(c_.get(), CURLOPT_WRITEFUNCTION, GravarPop3);
    curl_easy_setopt(c_.get(), CURLOPT_ERRORBUFFER, erro_);
    eventos_.Ligar(c_.get());
    // LIST: connects, logs in and counts the messages.
    quantidade_ = ContarLinhas(Comando({}, {}, false));
  }

  ~CaixaPostalCurl() override {
    c_.reset();
    eventos_.Emitir(EventoEmail::Tipo::Desconectado);
  }

  int Quantidade() override { return quantidade_; }

  CabecalhoEmail Cabecalho(int numero) override {
    return LerCabecalho(Comando({}, QStringLiteral("TOP %1 0").arg(numero), false));
  }

  std::vector<AnexoEmail> Anexos(int numero) override { return LerAnexos(Comando(QString::number(numero), {}, false)); }

  void Apagar(int numero) override { Comando({}, QStringLiteral("DELE %1").arg(numero), true); }

private:
  static int ContarLinhas(const QByteArray& lista) {
    int n = 0;
    for (const QByteArray& linha : lista.split('\n'))
      if (!linha.trimmed().isEmpty()) ++n;
    return n;
  }

  // One command: RETR of the message in caminho, or the custom one.
  QByteArray Comando(const QString& caminho, const QString& personalizado, bool semCorpo) {
    RecepcaoPop3 r{{}, &eventos_};
    curl_easy_setopt(c_.get(), CURLOPT_URL, (base_ + caminho).toUtf8().constData());
    curl_easy_setopt(c_.get(), CURLOPT_CUSTOMREQUEST,
                     personalizado.isEmpty() ? nullptr : personalizado.toUtf8().constData());
    curl_easy_setopt(c_.get(), CURLOPT_NOBODY, semCorpo ? 1L : 0L);
    curl_easy_setopt(c_.get(), CURLOPT_WRITEDATA, &r);
    erro_[0] = '\0';
    eventos_.Emitir(EventoEmail::Tipo::InicioTrabalho);
    const CURLcode codigo = curl_easy_perform(c_.get());
    eventos_.Emitir(EventoEmail::Tipo::FimTrabalho);
    if (codigo != CURLE_OK) {
      eventos_.Falha(codigo);
      throw EInternet(curl::TipoDoErro(codigo),
                      QStringLiteral("Erro na caixa postal: ") + curl::TextoDoErro(codigo, erro_));
    }
    return r.dados;
  }

  curl::EventosEmail eventos_;
  curl::Easy c_;
  QString base_;
  char erro_[CURL_ERROR_SIZE] = {};
  int quantidade_ = 0;
};
}  // namespace

std::unique_ptr<CaixaPostal> TransferenciasCurl::AbrirCaixaPostal(const ContaEmail& conta, const OuvinteEmail& ouvinte) {
  return std::make_unique<CaixaPostalCurl>(conta, arquivoCa_, ouvinte);
}
