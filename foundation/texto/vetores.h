#pragma once
#include <vector>

// Sorts the integers ascending, in place.
void OrdenarVetor(std::vector<int>& vetor);
