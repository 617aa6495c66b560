// The list of bases of a workstation and opening one of them.
#include "shell/bd_lst.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"
#include "foundation/sessao/sessao.h"

namespace {

const QString Geral = QStringLiteral("geral");

QString ArquivoDaBase(const QString& base, const QString& relativo) {
  return ResolverCaminho(base + QLatin1Char('/') + relativo);
}

QString ConfigDaBase(const QString& base) { return ArquivoDaBase(base, QStringLiteral("ini/config.ini")); }

// The parts of the dictionary a base may carry, copied from the master.
const QStringList PartesDicionario = {
    QStringLiteral("TabFin.ini"), QStringLiteral("FinFin.ini"), QStringLiteral("TabVen.ini"), QStringLiteral("FinVen.ini"),
    QStringLiteral("TabNf.ini"),  QStringLiteral("FinNf.ini"),  QStringLiteral("TabPro.ini"), QStringLiteral("FinPro.ini"),
    QStringLiteral("TabHot.ini"), QStringLiteral("FinHot.ini"), QStringLiteral("TabAca.ini"), QStringLiteral("FinAca.ini"),
    QStringLiteral("TabImo.ini"), QStringLiteral("TabGui.ini"), QStringLiteral("FinGui.ini"), QStringLiteral("TabObr.ini"),
    QStringLiteral("TabOrc.ini"), QStringLiteral("FinOrc.ini"), QStringLiteral("TabFol.ini"), QStringLiteral("FinFol.ini"),
    QStringLiteral("TabMec.ini"), QStringLiteral("FinMec.ini")};

}  // namespace

QString CompletarBase(const QString& linha, const QString& pastaBases) {
  const QString l = linha.trimmed();
  // A drive or network path, or an absolute path of this system: as it is.
  const bool caminho = l.startsWith(QLatin1Char('/')) ||
                       (l.size() > 1 && (l[1] == QLatin1Char(':') || l[1] == QLatin1Char('\\')));
  if (caminho) return QString(l).replace(QLatin1Char('\\'), QLatin1Char('/'));
  return pastaBases + QLatin1Char('/') + QString(l).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool BaseListavel(const QString& base, const QString& titulo) {
  const QString config = ConfigDaBase(base);
  if (!QFileInfo(config).isFile()) return false;
  if (TPerfil(config).ReadString(Geral, QStringLiteral("BancoDeDados"), QStringLiteral("paradox"))
          .compare(QStringLiteral("PostgreSql"), Qt::CaseInsensitive) != 0)
    return false;
  const QString tabelas = ArquivoDaBase(base, QStringLiteral("ini/tabelas.ini"));
  if (!QFileInfo(tabelas).isFile()) return true;
  // A base with the real-estate part belongs to the other product.
  const bool imobiliaria =
      TPerfil(tabelas).ReadSection(QStringLiteral("data")).contains(QStringLiteral("tabImo.ini"), Qt::CaseInsensitive);
  return imobiliaria == (titulo != QStringLiteral("NORVEL"));
}

std::vector<BaseListada> LerListaBases(const QString& arquivo, const QString& pastaBases, const QString& titulo) {
  std::vector<BaseListada> bases;
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return bases;
  QTextStream in(&f);
  while (!in.atEnd()) {
    const QString linha = in.readLine();
    if (linha.trimmed().isEmpty()) continue;
    const QString base = CompletarBase(linha, pastaBases);
    if (BaseListavel(base, titulo)) bases.push_back({base, QFileInfo(ConfigDaBase(base)).lastModified().date()});
  }
  return bases;
}

std::vector<BaseListada> BasesRecentes(const std::vector<BaseListada>& bases, const QDate& hoje) {
  std::vector<BaseListada> recentes;
  for (const BaseListada& b : bases)
    if (b.modificacao.isValid() && b.modificacao >= hoje.addDays(-1)) recentes.push_back(b);
  return recentes;
}

QString PastaBasesPadrao(const QString& pasta) {
  return TPerfil(pasta + QStringLiteral("/ini/config.ini"))
      .ReadString(Geral, QStringLiteral("PastaBases"), pasta + QStringLiteral("/bases"));
}

QString PastaMestraPadrao(const QString& pasta) {
  return TPerfil(pasta + QStringLiteral("/ini/config.ini")).ReadString(Geral, QStringLiteral("PastaMestra"), pasta);
}

void AbrirBase(const QString& base) {
  for (const QString& trava : {QStringLiteral("db/PDOXUSRS.LCK"), QStringLiteral("db/PARADOX.LCK")})
    QFile::remove(ArquivoDaBase(base, trava));
  if (!QDir::setCurrent(base))
    throw EArquivo(QStringLiteral("Não foi possível abrir a pasta ") + base, base);
  TPerfil config(ConfigDaBase(base));
  config.WriteString(Geral, QStringLiteral("Dir"), base);
  config.WriteString(Geral, QStringLiteral("DirTmp"), QDir::tempPath());
  const QString tabger = ArquivoDaBase(base, QStringLiteral("ini/tabger.ini"));
  if (TPerfil(tabger).ReadString(Geral, QStringLiteral("BancoDeDados")).compare(QStringLiteral("interbase"), Qt::CaseInsensitive) != 0)
    config.WriteString(Geral, QStringLiteral("DirTab"), base + QStringLiteral("/db"));
  PastaSistema = base;
}

void AtualizarArquivosIni(const QString& base, const QString& mestra) {
  const QString ini = ArquivoDaBase(base, QStringLiteral("ini"));
  QDir().mkpath(ini);
  QFile::remove(ArquivoDaBase(base, QStringLiteral("ini/tabelas.ini")));
  QFile::remove(ArquivoDaBase(base, QStringLiteral("ini/find.ini")));
  for (const QString& parte : PartesDicionario) {
    const QString origem = ArquivoDaBase(mestra, QStringLiteral("ini/") + parte);
    if (!QFileInfo(origem).isFile()) continue;
    const QString destino = ArquivoDaBase(base, QStringLiteral("ini/") + parte);
    QFile::remove(destino);
    QFile::copy(origem, destino);
  }
}
