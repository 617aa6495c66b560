#include "foundation/ini/falha_gravacao.h"

#include <QDateTime>

#include "foundation/erros.h"
#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

void RegistrarFalhaGravacao(const QString& mensagem) noexcept {
  try {
    const QDateTime agora = Relogio::Agora();
    QString texto = mensagem;
    texto.replace(QLatin1String("\r\n"), QLatin1String(" "));
    TPerfil log(QStringLiteral("\\ini\\log.ini"));
    log.WriteString(agora.toString(QStringLiteral("dd/MM/yyyy")),
                    Pg.gNomeComputador + QLatin1Char('-') + agora.toString(QStringLiteral("hh:mm:ss")),
                    Pg.Janelas + QStringLiteral(" - ") + texto);
  } catch (...) {
    // Nowhere left to report it.
  }
}

void GravarNaLiberacao(const std::function<void()>& gravar, const QString& arquivo) noexcept {
  try {
    gravar();
  } catch (const EArquivo& e) {
    RegistrarFalhaGravacao(e.Mensagem());
  } catch (...) {
    RegistrarFalhaGravacao(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
  }
}
