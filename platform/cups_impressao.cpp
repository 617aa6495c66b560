#include "platform/cups_impressao.h"

#include <cups/cups.h>

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <utility>

namespace {

// One connection per call, closed on the way out.
struct Conexao {
  http_t* http = nullptr;
  QString erro;
  ~Conexao() {
    if (http) httpClose(http);
  }
};

void Conectar(const QString& servidor, int esperaMs, Conexao& c) {
  QByteArray host = servidor.isEmpty() ? QByteArray(cupsServer()) : servidor.toUtf8();
  int porta = ippPort();
  const qsizetype doisPontos = host.lastIndexOf(':');
  if (!host.startsWith('/') && doisPontos > 0) {
    porta = host.mid(doisPontos + 1).toInt();
    host.truncate(doisPontos);
  }
  c.http = httpConnect2(host.constData(), porta, nullptr, AF_UNSPEC, cupsEncryption(), 1, esperaMs, nullptr);
  if (!c.http) {
    c.erro = QStringLiteral("servidor de impressão (CUPS) indisponível em %1")
                 .arg(QString::fromUtf8(host));
    return;
  }
  // A request the server does not answer is given up instead of waited for.
  httpSetTimeout(c.http, esperaMs / 1000.0 + 2.0, nullptr, nullptr);
}

// The queues known to the server, released on the way out.
struct Destinos {
  cups_dest_t* lista = nullptr;
  int quantidade = 0;
  ~Destinos() { cupsFreeDests(quantidade, lista); }
  cups_dest_t* Achar(const QString& nome) const {
    return cupsGetDest(nome.toUtf8().constData(), nullptr, quantidade, lista);
  }
  QString Opcao(const cups_dest_t* d, const char* nome) const {
    return QString::fromUtf8(cupsGetOption(nome, d->num_options, d->options));
  }
};

bool LerDestinos(const QString& servidor, int esperaMs, Destinos& d, QString* erro = nullptr) {
  Conexao c;
  Conectar(servidor, esperaMs, c);
  if (!c.http) {
    if (erro) *erro = c.erro;
    return false;
  }
  d.quantidade = cupsGetDests2(c.http, &d.lista);
  return true;
}

int ContarTrabalhos(http_t* http, const QString& impressora) {
  cups_job_t* trabalhos = nullptr;
  const int n = cupsGetJobs2(http, &trabalhos, impressora.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
  cupsFreeJobs(n, trabalhos);
  return n;
}

QString UltimoErro() { return QString::fromUtf8(cupsLastErrorString()); }

}  // namespace

SistemaImpressaoCups::SistemaImpressaoCups(QString servidor, int esperaMs)
    : servidor_(std::move(servidor)), esperaMs_(esperaMs) {}

QStringList SistemaImpressaoCups::Impressoras() {
  Destinos d;
  QStringList nomes;
  if (!LerDestinos(servidor_, esperaMs_, d)) return nomes;
  for (int i = 0; i < d.quantidade; ++i)
    if (!d.lista[i].instance) nomes << QString::fromUtf8(d.lista[i].name);
  return nomes;
}

QString SistemaImpressaoCups::ImpressoraPadrao() {
  Destinos d;
  if (!LerDestinos(servidor_, esperaMs_, d)) return {};
  for (int i = 0; i < d.quantidade; ++i)
    if (d.lista[i].is_default) return QString::fromUtf8(d.lista[i].name);
  return {};
}

QString SistemaImpressaoCups::Driver(const QString& impressora) {
  Destinos d;
  if (!LerDestinos(servidor_, esperaMs_, d)) return {};
  const cups_dest_t* dest = d.Achar(impressora);
  return dest ? d.Opcao(dest, "printer-make-and-model") : QString();
}

QString SistemaImpressaoCups::Compartilhamento(const QString& impressora) {
  Destinos d;
  if (!LerDestinos(servidor_, esperaMs_, d)) return {};
  const cups_dest_t* dest = d.Achar(impressora);
  if (!dest || d.Opcao(dest, "printer-is-shared") != QLatin1String("true")) return {};
  return QString::fromUtf8(dest->name);
}

int SistemaImpressaoCups::StatusDe(int estadoCups, const QStringList& motivos) {
  struct Motivo {
    const char* nome;
    int status;
  };
  static const Motivo tabela[] = {
      {"paused", 1},           {"media-jam", 8},          {"media-empty", 16},
      {"media-needed", 32},    {"input-tray-missing", 64}, {"offline", 128},
      {"shutdown", 128},       {"toner-low", 131072},      {"marker-supply-low", 131072},
  };
  int status = 0;
  bool algum = false;
  for (QString m : motivos) {
    const bool erro = m.endsWith(QLatin1String("-error"));
    for (const char* sufixo : {"-error", "-warning", "-report"})
      if (m.endsWith(QLatin1String(sufixo))) m.chop(static_cast<int>(qstrlen(sufixo)));
    if (m.isEmpty() || m == QLatin1String("none")) continue;
    bool conhecido = false;
    for (const Motivo& t : tabela)
      if (m == QLatin1String(t.nome)) {
        if (!(status & t.status)) status += t.status;
        conhecido = true;
      }
    // Other reasons count only when the server calls them errors.
    if (!conhecido && erro && !(status & 2)) status += 2;
    algum = algum || conhecido || erro;
  }
  if (estadoCups == 5 && !(status & 1)) status += 1;
  if (!algum && estadoCups == 4) status = 1024;
  return status;
}

bool SistemaImpressaoCups::LerEstado(const QString& impressora, EstadoImpressora& estado, QString& erro) {
  Conexao c;
  Conectar(servidor_, esperaMs_, c);
  if (!c.http) {
    erro = c.erro;
    return false;
  }
  Destinos d;
  d.quantidade = cupsGetDests2(c.http, &d.lista);
  const cups_dest_t* dest = d.Achar(impressora);
  if (!dest) {
    erro = QStringLiteral("a impressora %1 não está instalada").arg(impressora);
    return false;
  }
  const int n = ContarTrabalhos(c.http, impressora);
  if (n < 0) {
    erro = UltimoErro();
    return false;
  }
  estado.documentos = n;
  const QString motivos = d.Opcao(dest, "printer-state-reasons");
  estado.status = StatusDe(d.Opcao(dest, "printer-state").toInt(),
                           motivos.split(QLatin1Char(','), Qt::SkipEmptyParts));
  return true;
}

bool SistemaImpressaoCups::LimparFila(const QString& impressora) {
  Conexao c;
  Conectar(servidor_, esperaMs_, c);
  if (!c.http) return false;
  return cupsCancelJob2(c.http, impressora.toUtf8().constData(), CUPS_JOBID_ALL, 0) <=
         IPP_STATUS_OK_CONFLICTING;
}

bool SistemaImpressaoCups::EnviarBruto(const QString& impressora, const QByteArray& dados, const QString& titulo,
                                       QString& erro) {
  Conexao c;
  Conectar(servidor_, esperaMs_, c);
  if (!c.http) {
    erro = c.erro;
    return false;
  }
  const QByteArray nome = impressora.toUtf8();
  const QByteArray tit = titulo.toUtf8();
  const int trabalho = cupsCreateJob(c.http, nome.constData(), tit.constData(), 0, nullptr);
  if (trabalho <= 0) {
    erro = UltimoErro();
    return false;
  }
  if (cupsStartDocument(c.http, nome.constData(), trabalho, tit.constData(), CUPS_FORMAT_RAW, 1) !=
          HTTP_STATUS_CONTINUE ||
      cupsWriteRequestData(c.http, dados.constData(), static_cast<size_t>(dados.size())) !=
          HTTP_STATUS_CONTINUE ||
      cupsFinishDocument(c.http, nome.constData()) > IPP_STATUS_OK_CONFLICTING) {
    erro = UltimoErro();
    cupsCancelJob2(c.http, nome.constData(), trabalho, 0);
    return false;
  }
  return true;
}

void InstalarImpressaoCups() {
  static SistemaImpressaoCups cups;
  InstalarSistemaImpressao(&cups);
}
