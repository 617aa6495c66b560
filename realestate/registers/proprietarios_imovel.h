#pragma once
// What the owner forms write: the property's administration contract and
// the owner, customer-owner and canvasser rows, and the shares already
// recorded that the new ones complete to 100 %.
#include <QString>
#include <functional>

#include "foundation/decimal.h"

struct ContratoAdministracao {
  int codImo = 0;
  int tipAdm = 0;
  QString datAss;   // "dd/mm/yyyy"
  Decimal preAlu;
  int temAdm = 0;
};

void GravarContratoAdministracao(const ContratoAdministracao& c);

// The property's recorded shares: of its supplier owners ("forimo"), of
// its customer owners ("cliimo") or of its canvassers ("angimo"); with
// bloquear, the property row is locked first, so that another workstation
// adding shares waits until this one is written.
Decimal PartesRegistradas(const QString& tabela, int codImo, bool bloquear = false);

class TForm;

// The owner forms' "Confirmar": the question (when perguntar), then the
// writing; a failure is shown and leaves the form open, a success closes it
// with OK.
void ConfirmarGravacaoProprietarios(TForm& form, bool perguntar, const std::function<void()>& gravar);
