#include "testsupport/rede/smtp_falso.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include "testsupport/rede/certificado_teste.h"

SmtpFalso::SmtpFalso(const QString& usuario, const QString& senha, const QStringList& opcoes)
    : processo_("smtp_falso.py", QStringList{"--pasta", caixa_.path(), "--usuario", usuario, "--senha", senha, "--cert",
                                             CertificadoLocal().certificado, "--chave", CertificadoLocal().chave} +
                                     opcoes) {}

int SmtpFalso::Recebidas() const { return static_cast<int>(QDir(caixa_.path()).entryList({"*.eml"}).size()); }

QJsonObject SmtpFalso::Mensagem(int n) const {
  QFile f(caixa_.filePath(QString::number(n) + ".json"));
  return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

QByteArray SmtpFalso::Anexo(int n, int i) const {
  QFile f(caixa_.filePath(QString("%1-anexo-%2").arg(n).arg(i)));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
