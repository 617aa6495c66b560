#include "testsupport/rede/servidor_ftp_teste.h"

#include <QFile>

#include "foundation/ini/ini.h"

ServidorFtpTeste::ServidorFtpTeste(const QString& usuario, const QString& senha)
    : usuario_(usuario), anterior_(InstalarTransferencias(&curl_)) {
  ftp_ = std::make_unique<ProcessoFalso>(
      QStringLiteral("ftp_falso.py"),
      QStringList{QStringLiteral("--pasta"), pasta_.path(), QStringLiteral("--usuario"), usuario,
                  QStringLiteral("--senha"), senha});
}

ServidorFtpTeste::~ServidorFtpTeste() {
  ftp_.reset();
  InstalarTransferencias(anterior_);
}

QByteArray ServidorFtpTeste::Ler(const QString& relativo) const {
  QFile f(Arquivo(relativo));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ServidorFtpTeste::GravarConta(const QString& secao, const QString& chaveServidor, const QString& senha) const {
  TIni servicos(QStringLiteral("\\ini\\servicos.ini"));
  servicos.WriteString(secao, chaveServidor, Servidor());
  servicos.WriteString(secao, QStringLiteral("Usuario"), usuario_);
  servicos.WriteString(secao, QStringLiteral("Senha"), senha);
}
