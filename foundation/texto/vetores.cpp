#include "foundation/texto/vetores.h"

#include <algorithm>

void OrdenarVetor(std::vector<int>& vetor) { std::sort(vetor.begin(), vetor.end()); }
