#include "foundation/documentos/inscricao.h"

#include "foundation/erros.h"
#include "foundation/texto/filtros.h"

namespace {
const BibliotecaInscricao*& Instalada() {
  static const BibliotecaInscricao* biblioteca = nullptr;
  return biblioteca;
}
}  // namespace

void DefinirBibliotecaInscricao(const BibliotecaInscricao* biblioteca) { Instalada() = biblioteca; }

bool ValidarInscricaoEstadual(const QString& numero, const QString& uf) {
  const QString limpo = SomenteLetrasNumeros(QString(numero).remove(QStringLiteral("ME")));
  const BibliotecaInscricao* biblioteca = Instalada();
  if (!biblioteca) return true;
  if (!biblioteca->ConsisteInscricaoEstadual)
    throw tMeuErro(QStringLiteral("Entrypoint Download não encontrado na Dll"));
  return biblioteca->ConsisteInscricaoEstadual(limpo.toLatin1().constData(), uf.toLatin1().constData()) == 0;
}
