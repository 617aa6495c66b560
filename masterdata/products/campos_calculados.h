#pragma once
// The calculated fixed fields of the products: section
// "mercador.CamposFixosCalculados" of \ini\tabelas.ini lists field =
// formula; every product row written gets, for each listed field it has,
// the formula's value over that row (operands "mercador.field").
#include <QString>

#include "foundation/erros.h"

class Tabela;

// A formula that could not be computed, with the field it was for.
class ECampoFixoCalculado : public EConvertError {
public:
  ECampoFixoCalculado(QString campo, const EConvertError& e) : EConvertError(e), Campo(std::move(campo)) {}
  QString Campo;
};

// Sets the fields on the current row of the product table (in edit or
// insert); a formula that cannot be computed raises ECampoFixoCalculado.
void AplicarCamposFixosCalculados(Tabela& mercador);

// The same on every stored variant of the reference but the product's own
// row (codProprio), each posted; joins the caller's transaction.
void AplicarCamposFixosCalculadosVariantes(const QString& referencia, int codProprio);
