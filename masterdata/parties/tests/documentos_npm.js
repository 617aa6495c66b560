// The verdict of two npm validators on each document given: "1" when both
// take it as a valid CPF or CNPJ, "0" when both refuse it; they disagreeing
// ends the run with an error.
const bu = require('@brazilian-utils/brazilian-utils');
const validador = require('cpf-cnpj-validator');

for (const doc of process.argv.slice(2)) {
  const a = bu.isValidCPF(doc) || bu.isValidCNPJ(doc);
  const b = validador.cpf.isValid(doc) || validador.cnpj.isValid(doc);
  if (a !== b) {
    console.error('validators disagree on ' + doc);
    process.exit(1);
  }
  console.log(a ? '1' : '0');
}
