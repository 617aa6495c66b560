#include "reports/engine/ppla.h"

#include "foundation/impressao/codificacao.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/preencher.h"

QByteArray RegistroTextoPPLA(int tamanhoFonte, int linha, int esquerda, const QString& texto) {
  const QString registro = QStringLiteral("3") + QString::number(tamanhoFonte / 4) + QStringLiteral("11000") +
                           CompletarZeros(linha, 4) + CompletarZeros(420 - esquerda + 1, 4) +
                           RemoverAcentos(texto);
  return CodificarCp850(registro) + "\r\n";
}
