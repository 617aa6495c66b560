#pragma once
// What every saved bank account has besides its row: its own movement and
// slip-printing rights in the permission catalogue ("CadCc.Mov-<code>",
// "ImpBol.Mov-<code>", granted by default) and a bank row 1000 + code that
// lets a payment name the account itself as its bank.  Each is written once.
#include <QString>

struct ContaSalva {
  int cod = 0;
  int codBan = 0;
  QString age;
  QString cc;
  QString nomeBanco;
};

// The rights: a failure is left silent (the start-up seeding writes them
// again).
void GarantirDireitosConta(const ContaSalva& conta);
// The bank row; false when it could not be written.
bool GarantirBancoConta(const ContaSalva& conta);
