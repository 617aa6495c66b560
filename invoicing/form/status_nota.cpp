#include "invoicing/form/status_nota.h"

#include <QFile>
#include <QTextStream>

#include "foundation/ini/caminho.h"

QString TextoSitNfe(const QString& sitNfe) {
  const QString v = sitNfe.trimmed();
  if (v.isEmpty()) return QStringLiteral("Em Digitação");
  bool ok = false;
  const int n = v.toInt(&ok);
  if (!ok) return {};
  switch (n) {
    case 0: return QStringLiteral("Em Digitação");
    case 1: return QStringLiteral("Favor re-enviar");
    case 2: return QStringLiteral("Falha na Validação");
    case 3: return QStringLiteral("Autorizado o Uso");
    case 4: return QStringLiteral("Inutilizada");
    case 5: return QStringLiteral("Cancelada");
    case 6: return QStringLiteral("Denegada");
    case 7: return QStringLiteral("Off-Line");
    default: return {};
  }
}

QString TextoSitFre(int sitFre) {
  switch (sitFre) {
    case 0: return QStringLiteral("Por conta do Remetente");
    case 1: return QStringLiteral("Por conta do Destinatário");
    case 2: return QStringLiteral("Por conta de Terceiros");
    case 3: return QStringLiteral("Transporte Próprio/Remetente");
    case 4: return QStringLiteral("Transporte Próprio/Destinatário");
    case 9: return QStringLiteral("Sem Ocorrência de Transporte");
    default: return {};
  }
}

QString PastaModeloNota(const QString& modelo) {
  return modelo.trimmed() == QLatin1String("65") ? QStringLiteral("NFCe") : QStringLiteral("NFe");
}

QString MotivoCan(const QString& chave, int tipo, const QString& pasta) {
  const bool denegada = tipo == 6;
  const QString sufixo = denegada ? u'-' + pasta : QStringLiteral("-Can");
  const QString tag = denegada ? QStringLiteral("xMotivo") : QStringLiteral("xJust");
  QString arquivo = ResolverCaminho(QStringLiteral("\\Db\\xml\\") + pasta + u'\\' + pasta + chave + sufixo +
                                    QStringLiteral(".Xml"));
  if (!QFile::exists(arquivo))
    arquivo = ResolverCaminho(QStringLiteral("\\Db\\xml\\nfe\\") + chave + sufixo + QStringLiteral(".Xml"));
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QTextStream in(&f);
  const QString abre = u'<' + tag, fecha = QStringLiteral("</") + tag;
  while (!in.atEnd()) {
    const QString linha = in.readLine();
    const int inicio = linha.indexOf(abre);
    if (inicio < 0) continue;
    const int maior = linha.indexOf(u'>', inicio);
    const int fim = maior < 0 ? -1 : linha.indexOf(fecha, maior + 1);
    return fim < 0 ? QString() : linha.mid(maior + 1, fim - maior - 1);
  }
  return {};
}
