#pragma once
// What every saved bank account has besides its row and its rights (which
// come with the row, foundation/geral/chaves_registro.h): a bank row
// 1000 + code that lets a payment name the account itself as its bank,
// written once.
#include <QString>

struct ContaSalva {
  int cod = 0;
  int codBan = 0;
  QString age;
  QString cc;
  QString nomeBanco;
};

// The bank row; false when it could not be written.
bool GarantirBancoConta(const ContaSalva& conta);
