// Reads 12-digit bodies, one per line, and writes each with our check digit
// ("body digit"), for the comparison with an independent implementation.
#include <iostream>
#include <string>

#include "masterdata/products/ean13.h"

int main() {
  std::string linha;
  while (std::getline(std::cin, linha))
    std::cout << linha << ' ' << DigitoEan13(QString::fromStdString(linha)) << '\n';
  return 0;
}
