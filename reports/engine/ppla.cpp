#include "reports/engine/ppla.h"

#include "foundation/impressao/codificacao.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/preencher.h"

namespace {
QByteArray Linhas(std::initializer_list<QByteArray> comandos) {
  QByteArray r;
  for (const QByteArray& c : comandos) r += c + "\r\n";
  return r;
}
const QByteArray STX(1, '\x02');
const QByteArray SOH(1, '\x01');
}  // namespace

QByteArray InicioEtiquetaPPLA() {
  return Linhas({STX + "e", STX + "j", STX + "c0000", STX + "KI503", STX + "O0220", STX + "f323",
                 STX + "KW0601", STX + "KI7" + SOH, STX + "V0", STX + "L", "H12", "PC", "A2", "D11"});
}

QByteArray FimEtiquetaPPLA() { return Linhas({"^01", "Q0001", "E"}); }

QByteArray RegistroTextoPPLA(int tamanhoFonte, int linha, int esquerda, const QString& texto) {
  const QString registro = QStringLiteral("3") + QString::number(tamanhoFonte / 4) + QStringLiteral("11000") +
                           CompletarZeros(linha, 4) + CompletarZeros(420 - esquerda + 1, 4) +
                           RemoverAcentos(texto);
  return CodificarCp850(registro) + "\r\n";
}
