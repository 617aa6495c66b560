// Reads lines "typeable line;barcode;reference date yyyy-mm-dd" and writes,
// for each, what two independent npm validators make of them:
// "line ok;barcode ok;bank;amount in cents;due date yyyy-mm-dd".
const { boletoBancario, boletoBancarioCodigoBarras } = require('boleto-brasileiro-validator');
const { getBoletoInfo } = require('@brazilian-utils/brazilian-utils');

const dia = (d) =>
  d ? `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}` : '';

const linhas = require('fs').readFileSync(0, 'utf8').split('\n').filter((l) => l.length > 0);
for (const l of linhas) {
  const [linha, codigo, referencia] = l.split(';');
  const [a, m, d] = referencia.split('-').map(Number);
  const info = getBoletoInfo(linha.replace(/[ .]/g, ''), { referenceDate: new Date(a, m - 1, d) });
  console.log([
    boletoBancario(linha, true),
    boletoBancarioCodigoBarras(codigo),
    info ? info.bankCode : '',
    info ? info.amount : '',
    info ? dia(info.expirationDate) : '',
  ].join(';'));
}
