#include "foundation/geral/log_erros.h"

#include <QDateTime>
#include <QRegularExpression>

#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

QString EmUmaLinha(QString texto) {
  static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
  return texto.replace(quebra, QStringLiteral(" "));
}

void RegistrarErroNaoReconhecido(const QString& mensagem) noexcept { RegistrarNoLog(mensagem); }

void RegistrarNoLog(const QString& mensagem) noexcept {
  try {
    const QDateTime agora = Relogio::Agora();
    const QString texto = EmUmaLinha(mensagem);
    TPerfil log(QStringLiteral("\\ini\\log.ini"));
    log.WriteString(agora.toString(QStringLiteral("dd/MM/yyyy")),
                    Pg.gNomeComputador + QLatin1Char(' ') + Pg.gUsuario + QLatin1Char(' ') +
                        agora.toString(QStringLiteral("hh:mm:ss")),
                    Pg.Janelas + QStringLiteral(" - ") + texto + QLatin1Char(' '));
  } catch (...) {
    // The message is still shown; the log is only an aid.
  }
}
