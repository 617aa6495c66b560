// The file exchange with the companion program.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

#include "business/tec.h"
#include "business/tec_partes.h"
#include "foundation/erros.h"
#include "foundation/ini/cp1252.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/processos.h"
#include "foundation/relogio.h"

namespace {
const QString kPedidoTec = QStringLiteral("TEC.ENV");
const QString kRetornoTec = QStringLiteral("TEC.RET");
constexpr qint64 kPrazoTecMs = 3 * 60 * 1000;
constexpr int kPassoTecMs = 1000;

QString NaPastaDeTrabalho(const QString& nome) { return QDir::current().absoluteFilePath(nome); }

[[noreturn]] void FalhaArquivoTec(const QString& acao, const QFileDevice& f) {
  throw EArquivo(QStringLiteral("Não foi possível %1 o arquivo %2: %3").arg(acao, f.fileName(), f.errorString()),
                 f.fileName());
}

void GravarPedidoTec(const QStringList& linhas) {
  QSaveFile f(NaPastaDeTrabalho(kPedidoTec));
  if (!f.open(QIODevice::WriteOnly)) FalhaArquivoTec(QStringLiteral("criar"), f);
  f.write(Cp1252::CodificarSubstituindo(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  if (!f.commit()) FalhaArquivoTec(QStringLiteral("gravar"), f);
}

QStringList LerRetornoTec() {
  QFile f(NaPastaDeTrabalho(kRetornoTec));
  if (!f.open(QIODevice::ReadOnly)) FalhaArquivoTec(QStringLiteral("ler"), f);
  QStringList linhas = Cp1252::Decodificar(f.readAll()).split(u'\n');
  for (QString& l : linhas)
    if (l.endsWith(u'\r')) l.chop(1);
  return linhas;
}

void IniciarCompanheiro() {
  const QString programa = ProgramaTEC();
  if (!QProcess::startDetached(programa, {}, QDir::currentPath()))
    throw tMeuErro(QStringLiteral("Não foi possível executar o programa ") + programa);
}

// True once the companion has taken the request; false after three minutes.
bool AguardarCompanheiro() {
  const QString pedido = NaPastaDeTrabalho(kPedidoTec);
  const QDateTime inicio = Relogio::Agora();
  DescartarEntrada semEntrada;
  while (QFileInfo::exists(pedido)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    Relogio::Dormir(kPassoTecMs);
    if (inicio.msecsTo(Relogio::Agora()) > kPrazoTecMs) return false;
  }
  return true;
}
}  // namespace

QString ProgramaTEC() {
  const QString nome = LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("geral"),
                                   QStringLiteral("ProgramaTEC"), QStringLiteral("tec")).trimmed();
  // Only a file of the working folder: a path in the setting is not followed.
  const QString arquivo = QFileInfo(nome).fileName();
  return NaPastaDeTrabalho(arquivo.isEmpty() ? QStringLiteral("tec") : arquivo);
}

bool ProgramaTECPresente() {
  const QFileInfo programa(ProgramaTEC());
  return programa.isFile() && programa.isExecutable();
}

namespace tec {

void RespostaTEC::Ler(const QStringList& linhas) {
  valores_.clear();
  for (const QString& l : linhas) {
    const qsizetype igual = l.indexOf(u'=');
    if (igual >= 0 && !valores_.contains(l.left(igual))) valores_.insert(l.left(igual), l.mid(igual + 1));
  }
}

QString RespostaTEC::Entrada(const QString& nome) const { return valores_.value(nome + u' ').trimmed(); }

QString Linha(const QString& nome, const QString& valor) { return nome + QStringLiteral(" = ") + valor; }

void ApagarRetorno() { QFile::remove(NaPastaDeTrabalho(kRetornoTec)); }

bool Trocar(const QStringList& pedido, RespostaTEC& resposta) {
  // An answer left by an earlier exchange must never pass for this one's.
  ApagarRetorno();
  GravarPedidoTec(pedido);
  IniciarCompanheiro();
  if (!AguardarCompanheiro()) return false;
  resposta.Ler(LerRetornoTec());
  const QString situacao = resposta.Entrada(QStringLiteral("00-00"));
  if (situacao.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0) return true;
  if (situacao == QLatin1String("ERRO")) {
    ExibirMensagem(QString(), QStringLiteral("NUM.ERRO=") + resposta.Entrada(QStringLiteral("00-01")) +
                                  QStringLiteral("  ERRO=") + resposta.Entrada(QStringLiteral("00-02")), 0, 1);
    ApagarRetorno();
  }
  return false;
}

}  // namespace tec
