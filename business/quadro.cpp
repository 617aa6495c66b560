#include "business/quadro.h"

#include "business/conflito_estacoes.h"
#include "foundation/erros.h"

QString UltimaMensagemErro;

// The program's own errors keep their message as what() in UTF-8, so one
// reading serves them and every other exception alike.
// A conflict between workstations is told in words, not as the server's text.
QString TextoDaFalha(const std::exception& e) {
  if (ConflitoEntreEstacoes(e)) return TextoConflitoEstacoes;
  return QString::fromUtf8(e.what());
}

const QString TextoConflitoEstacoes =
    QStringLiteral("Outra estação está gravando os mesmos dados. Nada foi gravado: tente novamente.");

bool ConflitoEntreEstacoes(const std::exception& e) {
  const auto* banco = dynamic_cast<const EDatabaseError*>(&e);
  return banco && (banco->SqlState() == QLatin1String("40P01") || banco->SqlState() == QLatin1String("40001"));
}
