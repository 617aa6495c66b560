#include "nfe/model/colecao_nfe.h"

void ErroIndiceColecaoNFe(int indice) {
  throw std::out_of_range(QStringLiteral("Índice da lista fora dos limites (%1)").arg(indice).toStdString());
}
