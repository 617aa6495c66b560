#pragma once
// What the component's tests share: the message of the engine's exception
// an action raises, and an endpoint table of the test's own.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>

#include "nfe/model/excecao_dfe.h"
#include "testsupport/pasta_teste.h"

namespace apoio_componente {

inline QString Erro(const std::function<void()>& acao) {
  try {
    acao();
  } catch (const EVAZaDFeException& e) {
    return e.Mensagem();
  }
  return QStringLiteral("(nada levantado)");
}

// The table written as "tabela.ini" in the program folder; its path.
inline QString GravarTabela(const PastaTeste& pasta, const QByteArray& texto) {
  const QString arquivo = pasta.Arquivo(QStringLiteral("tabela.ini"));
  QFile f(arquivo);
  if (f.open(QIODevice::WriteOnly)) f.write(texto);
  return arquivo;
}

}  // namespace apoio_componente
