#include "fiscal/sped/icmsipi/blocos_efd_icmipi.h"
#include "fiscal/sped/icmsipi/estado_efd_icmipi.h"

// The company declares no fixed-asset credit, no inventory and no other
// information: each block opens without data and closes with its count.
void BlocoG(EstadoEfdIcmIpi& e) {
  e.arquivo.Linha(QStringLiteral("G001"), {QStringLiteral("1")});
  e.arquivo.Linha(QStringLiteral("G990"), {QStringLiteral("2")});
}

void BlocoH(EstadoEfdIcmIpi& e) {
  e.arquivo.Linha(QStringLiteral("H001"), {QStringLiteral("1")});
  e.arquivo.Linha(QStringLiteral("H990"), {QStringLiteral("2")});
}

void Bloco1IcmIpi(EstadoEfdIcmIpi& e) {
  e.arquivo.Linha(QStringLiteral("1001"), {QStringLiteral("0")});
  QStringList nao;
  for (int i = 0; i < 9; ++i) nao << QStringLiteral("N");
  e.arquivo.Linha(QStringLiteral("1010"), nao);
  e.arquivo.Linha(QStringLiteral("1990"), {QStringLiteral("3")});
}
