#include "testsupport/sefaz_falsa/sefaz_falsa.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "testsupport/pasta_teste.h"
#include "testsupport/rede/processo_falso.h"

SefazFalsa::SefazFalsa(const QString& certificado, const QString& chave, const QString& ca) {
  QDir(pasta_.path()).mkpath(QStringLiteral("respostas"));
  processo_ = std::make_unique<ProcessoFalso>(
      PastaTeste::Fontes() + QStringLiteral("/testsupport/sefaz_falsa/sefaz_falsa.py"),
      QStringList{certificado, chave, ca, pasta_.filePath(QStringLiteral("respostas")),
                  pasta_.filePath(QStringLiteral("registro.jsonl"))});
}

SefazFalsa::~SefazFalsa() = default;

int SefazFalsa::Porta() const { return processo_->Porta(); }

QString SefazFalsa::Url(const QString& caminho) const {
  return QStringLiteral("https://127.0.0.1:%1%2").arg(Porta()).arg(caminho);
}

void SefazFalsa::Responder(const QString& raiz, const QStringList& respostas) {
  const QString pasta = pasta_.filePath(QStringLiteral("respostas/") + raiz);
  QDir(pasta).removeRecursively();
  QDir().mkpath(pasta);
  for (int i = 0; i < respostas.size(); ++i) {
    QFile f(pasta + QStringLiteral("/%1.xml").arg(i + 1, 3, 10, QLatin1Char('0')));
    if (f.open(QIODevice::WriteOnly)) f.write(respostas[i].toUtf8());
  }
}

QList<SefazFalsa::Pedido> SefazFalsa::Pedidos() const {
  QList<Pedido> pedidos;
  QFile f(pasta_.filePath(QStringLiteral("registro.jsonl")));
  if (!f.open(QIODevice::ReadOnly)) return pedidos;
  for (const QByteArray& linha : f.readAll().split('\n')) {
    if (linha.trimmed().isEmpty()) continue;
    const QJsonObject o = QJsonDocument::fromJson(linha).object();
    pedidos.append({o.value(QStringLiteral("caminho")).toString(), o.value(QStringLiteral("tipo")).toString(),
                    o.value(QStringLiteral("corpo")).toString()});
  }
  return pedidos;
}
