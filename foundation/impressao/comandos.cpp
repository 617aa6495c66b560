#include "foundation/impressao/comandos.h"

#include <QStringList>

#include "foundation/erros.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/ini/perfil.h"
#include "foundation/texto/numeros.h"

tComImp ComandosImpressora;

namespace {

const QString kArquivoComImp = QStringLiteral("\\ini\\ComImp.ini");
const QString kExemplo = QStringLiteral("27,87,49");

// A key of a driver section: the default read for a missing key and the
// field it fills, in the order the template is written.
struct Codigo {
  QString chave;
  QString padrao;
  QByteArray* campo;
};

QList<Codigo> Codigos(tComImp& c) {
  auto ch = [](const char* s) { return QString::fromLatin1(s); };
  return {
      {ch("liga.ReIniImp"), {}, &c.liga.ReInicalizaImp},
      {ch("liga.EspLinZer"), {}, &c.liga.EspacoLinhaZero},
      {ch("liga.tamanhoDuplo"), {}, &c.liga.TamanhoDuplo},
      {ch("liga.Italico"), {}, &c.liga.Italico},
      {ch("liga.Sublinhado"), {}, &c.liga.Sublinhado},
      {ch("liga.Negrito"), {}, &c.liga.Negrito},
      {ch("liga.Condencado"), ch("15"), &c.liga.Condencado},
      {ch("liga.Normal"), ch("18"), &c.liga.Normal},
      {ch("liga.Centralizado"), {}, &c.liga.Centralizado},
      {ch("liga.Draft"), {}, &c.liga.Draft},
      {ch("desl.TamanhoDuplo"), {}, &c.desl.TamanhoDuplo},
      {ch("desl.Italico"), {}, &c.desl.Italico},
      {ch("desl.Sublinhado"), {}, &c.desl.Sublinhado},
      {ch("desl.Negrito"), {}, &c.desl.Negrito},
  };
}

}  // namespace

QByteArray CodigosParaCaracteres(const QString& codigos) {
  QByteArray r;
  if (codigos.trimmed().isEmpty()) return r;
  for (const QString& parte : codigos.split(QLatin1Char(','))) {
    int codigo = 0;
    if (!LerInteiro(parte.trimmed(), codigo) || codigo < 0 || codigo > 255)
      throw EConvertError(QStringLiteral("'%1' não é um código de caractere válido").arg(parte));
    r += static_cast<char>(codigo);
  }
  return r;
}

void CarregarComandosImpressora(const QString& impressora) {
  if (impressora.isEmpty()) {   // no printer at all: no codes, nothing to record
    ComandosImpressora = tComImp{};
    return;
  }
  const QString driver = LerDriverImpressora(impressora);
  TPerfil ini(kArquivoComImp);
  ini.IniciarLote();
  ini.WriteString(QStringLiteral("Impressoras"), impressora, driver);
  tComImp novos;
  if (!driver.isEmpty()) {
    const bool completa = !ini.ReadString(driver, QStringLiteral("ComandoExemplo")).isEmpty();
    if (!completa) ini.WriteString(driver, QStringLiteral("ComandoExemplo"), kExemplo);
    for (const Codigo& c : Codigos(novos)) {
      const QString valor = ini.ReadString(driver, c.chave, c.padrao);
      *c.campo = CodigosParaCaracteres(valor);
      if (completa) continue;
      // The template shows the reset a new section should send.
      const bool reset = c.campo == &novos.liga.ReInicalizaImp && valor.isEmpty();
      ini.WriteString(driver, c.chave, reset ? QStringLiteral("27,64") : valor);
    }
  }
  ini.ConcluirLote();
  ComandosImpressora = novos;
}
