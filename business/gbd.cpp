#include "business/gbd.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/cp1252.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/separadores.h"

bool UsarGBD = false;

namespace {
// 0.001 day: how long the client waits for the database manager.
constexpr qint64 PrazoRespostaMs = 86400;
const char* const SemResposta = "GBD não gerou arquivo resposta";

[[noreturn]] void FalhaArquivo(const char* acao, const QFile& f) {
  throw EArquivo(QStringLiteral("Não foi possível %1 o arquivo %2: %3")
                     .arg(QLatin1String(acao), f.fileName(), f.errorString()),
                 f.fileName());
}

bool PrazoEsgotado(const QDateTime& inicio) { return inicio.msecsTo(Relogio::Agora()) > PrazoRespostaMs; }

void GravarTexto(const QString& arquivo, const QStringList& linhas) {
  QFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    FalhaArquivo("criar", f);
  const QByteArray dados = Cp1252::CodificarComInterrogacao(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
  if (f.write(dados) != dados.size())
    FalhaArquivo("gravar", f);
}

QStringList LerLinhas(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly))
    FalhaArquivo("ler", f);
  QStringList linhas = Cp1252::Decodificar(f.readAll()).split(u'\n');
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();   // the final line break
  for (QString& l : linhas)
    if (l.endsWith(u'\r')) l.chop(1);
  return linhas;
}

// The answer the client writes for the database manager when it gives none.
void GravarRespostaSemRetorno(const QString& arquivo) {
  GravarTexto(arquivo, {QStringLiteral("g"), QString::fromUtf8(SemResposta)});
  GravarStatusArquivoGBD(arquivo, u'e');
}

// The first byte of the file; 0 while it is empty.
char LerStatus(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly))
    FalhaArquivo("ler", f);
  char c = 0;
  return f.getChar(&c) ? c : 0;
}

QString ArquivoGBD(const QString& extensao) {
  return ResolverCaminho(QStringLiteral("\\Db\\") + Pg.gNomeComputador + extensao);
}
}  // namespace

QString ArquivoRequisicaoGBD() { return ArquivoGBD(QStringLiteral(".req")); }
QString ArquivoRespostaGBD() { return ArquivoGBD(QStringLiteral(".res")); }

void GravarStatusArquivoGBD(const QString& arquivo, QChar status) {
  QFile f(arquivo);
  const char byte = status.toLatin1();
  if (!f.open(QIODevice::ReadWrite) || !f.seek(0) || !f.putChar(byte))
    FalhaArquivo("gravar", f);
}

QChar AguardarRespostaGBD(const QString& arquivoResposta) {
  const QDateTime inicio = Relogio::Agora();
  do {
    Relogio::Dormir(100);
    if (!QFileInfo::exists(arquivoResposta) && PrazoEsgotado(inicio)) GravarRespostaSemRetorno(arquivoResposta);
  } while (!QFileInfo::exists(arquivoResposta));

  // The answer is complete only once its first byte says so.
  const QDateTime existe = Relogio::Agora();
  char status = 0;
  for (;;) {
    Relogio::Dormir(50);
    status = LerStatus(arquivoResposta);
    if (status == 'e' || status == 'f') break;
    if (PrazoEsgotado(existe)) GravarRespostaSemRetorno(arquivoResposta);
  }
  Relogio::Dormir(50);
  return QChar::fromLatin1(status);
}

QString LerMensagemRespostaGBD(const QString& arquivoResposta) {
  const QStringList linhas = LerLinhas(arquivoResposta);
  QString mensagem;
  for (qsizetype i = 1; i < linhas.size(); ++i) mensagem += u'|' + linhas[i];
  return mensagem;
}

RespostaGBD ExecutarComandoGBD(const QString& comando, const QStringList& parametros, bool apagarRequisicao) {
  const QString requisicao = ArquivoRequisicaoGBD(), resposta = ArquivoRespostaGBD();
  QFile::remove(resposta);
  QFile::remove(requisicao);

  GravarTexto(requisicao, QStringList{QStringLiteral("g ") + comando} + parametros);
  GravarStatusArquivoGBD(requisicao, u'f');

  RespostaGBD r;
  r.ok = AguardarRespostaGBD(resposta) == u'f';
  r.linhas = LerLinhas(resposta);
  if (!r.ok) r.mensagem = LerMensagemRespostaGBD(resposta);

  QFile::remove(resposta);
  if (apagarRequisicao) QFile::remove(requisicao);
  return r;
}

QString LinhaSepMilhar() { return QStringLiteral("SepMilhar=") + SeparadorMilharAtual(); }
QString LinhaSepDecimal() { return QStringLiteral("SepDecimal=") + SeparadorDecimalAtual(); }
