#pragma once
// Whether a letter typed into a product or colour code opens its lookup
// (LetraAbreBuscaProduto, LetraAbreBuscaCor): only where no active code
// begins with a letter, since then a letter cannot start a code.  Decided at
// start-up with the sales module; a table that does not exist yet leaves
// its flag as it is.
//
// A code "begins with a letter" when it lies in the range "a" to "z"
// compared without regard to case (references in capitals count too,
// whatever the database's collation).
void DefinirLetrasCodigos();
