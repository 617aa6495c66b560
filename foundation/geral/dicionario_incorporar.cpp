// Assembling the dictionary and the lookups from the module parts.
#include <QDateTime>
#include <QFileInfo>
#include <QSet>

#include "foundation/geral/dicionario.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/ini/perfil.h"

namespace {

const QString SecaoData = QStringLiteral("data");

// The packed date-time of the workstations' file system: the date in the
// high 16 bits, the time (two-second units) in the low 16 bits.
quint32 DataHoraCompactada(const QDateTime& momento) {
  const QDate d = momento.date();
  const QTime t = momento.time();
  const quint32 ano = static_cast<quint32>(qBound(0, d.year() - 1980, 127));
  const quint32 data = (ano << 9) | (static_cast<quint32>(d.month()) << 5) | static_cast<quint32>(d.day());
  const quint32 hora = (static_cast<quint32>(t.hour()) << 11) | (static_cast<quint32>(t.minute()) << 5) |
                       static_cast<quint32>(t.second() / 2);
  return (data << 16) | hora;
}

// Every key of every section of the part goes into the target: added or
// overwritten, never removed.  The first occurrence of a key answers, as
// everywhere the program reads the file.
void CopiarChaves(const TIni& parte, TPerfil& alvo) {
  QSet<QString> vistas;
  for (const QString& secao : parte.ReadSections()) {
    if (secao.isEmpty() || vistas.contains(secao.toCaseFolded())) continue;
    vistas.insert(secao.toCaseFolded());
    for (const QString& chave : parte.ReadSection(secao)) alvo.WriteString(secao, chave, parte.ReadString(secao, chave));
  }
}

// One pair: a part into its target, when the part's stamp changed.
void IncorporarParte(const QString& modulo, const QString& nomeParte, const QString& alvoArquivo) {
  const QString parteArquivo = QStringLiteral("\\ini\\") + nomeParte;
  TPerfil alvo(alvoArquivo);
  const long long carimbo = CarimboArquivo(parteArquivo);
  if (alvo.ReadString(SecaoData, nomeParte, QStringLiteral("0")).trimmed().toLongLong() == carimbo) return;

  // One write of the target for the whole part, however many keys it has.
  alvo.IniciarLote();
  alvo.WriteString(SecaoData, nomeParte, QString::number(carimbo));
  if (modulo.toLower() != QStringLiteral("ger")) alvo.WriteString(SecaoData, QStringLiteral("tabger.ini"), QStringLiteral("0"));
  CopiarChaves(TIni(parteArquivo), alvo);
  alvo.WriteString(SecaoData, QStringLiteral("geral"), QStringLiteral("0"));
  alvo.ConcluirLote();
}

}  // namespace

long long CarimboArquivo(const QString& caminho) {
  const QFileInfo info(ResolverCaminho(caminho));
  if (!info.exists()) return 0;
  return DataHoraCompactada(info.lastModified()) / 100;
}

void IncorporarArquivosIni(const QString& modulos) {
  for (const QString& item : modulos.split(u',')) {
    const QString modulo = item.trimmed();
    if (modulo.isEmpty()) continue;
    IncorporarParte(modulo, QStringLiteral("tab") + modulo + QStringLiteral(".ini"), QStringLiteral("\\ini\\tabelas.ini"));
    IncorporarParte(modulo, QStringLiteral("fin") + modulo + QStringLiteral(".ini"), QStringLiteral("\\ini\\find.ini"));
  }
}
