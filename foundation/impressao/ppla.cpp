#include "foundation/impressao/ppla.h"

#include "foundation/impressao/codificacao.h"

namespace {
QByteArray LinhasPPLA(std::initializer_list<QByteArray> comandos) {
  QByteArray r;
  for (const QByteArray& c : comandos) r += c + "\r\n";
  return r;
}
const QByteArray kStxPPLA(1, '\x02');
const QByteArray kSohPPLA(1, '\x01');
}  // namespace

QByteArray InicioEtiquetaPPLA(const FolhaPPLA& folha) {
  const QByteArray& STX = kStxPPLA;
  return LinhasPPLA({STX + "e", STX + "j", STX + "c" + CodificarCp1252(folha.sensor), STX + "KI503",
                     STX + "O0220", STX + "f" + CodificarCp1252(folha.avanco), STX + "KW0601",
                     STX + "KI7" + kSohPPLA, STX + "V0", STX + "L", "H" + CodificarCp1252(folha.temperatura), "PC",
                     "A2", "D11"});
}

QByteArray FimEtiquetaPPLA() { return LinhasPPLA({"^01", "Q0001", "E"}); }
