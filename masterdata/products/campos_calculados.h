#pragma once
// The calculated fixed fields of the products: section
// "mercador.CamposFixosCalculados" of \ini\tabelas.ini lists field =
// formula; every product row written gets, for each listed field it has,
// the formula's value over that row (operands "mercador.field").
class Tabela;

// Sets the fields on the current row of the product table (in edit or
// insert); a formula that cannot be computed raises EConvertError.
void AplicarCamposFixosCalculados(Tabela& mercador);
