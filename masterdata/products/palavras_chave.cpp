#include "masterdata/products/palavras_chave.h"

#include <QStringList>

#include "business/sql_meu.h"

QString PrimeiraPalavraDesconhecida(const QString& palavras, const std::function<bool(const QString&)>& existe) {
  for (const QString& parte : palavras.split(u',')) {
    const QString palavra = parte.trimmed();
    if (!palavra.isEmpty() && !existe(palavra)) return palavra;
  }
  return QString();
}

bool SubSecaoExiste(const QString& nome) {
  return InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from subsecmer where trim(subsecmer) = $1"), {nome}),
                   0, 0) > 0;
}
