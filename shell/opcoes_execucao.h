#pragma once
// The options of the run kept in the config table, loaded once at start-up
// into the run values of foundation/sessao/sessao.h.  Without the table
// nothing is read and nothing is written.

// The options of the company choice, in their order: a missing key is
// inserted with its default and the run takes the default ("TipCobJur"
// excepted: empty until the next start).  A text that is not a number reads
// as 0.  Corrections: "tabelapreco" is never inserted, and a stored empty
// one is deleted; "ConPagLimMed" stored as "1000" or "10000" and
// "LimPorVenCon" stored as 100 are rewritten with the default.  Also
// "CodCatPad" makes CategoriaAtual and CodEstoqueAtual (1 for company 0),
// "CodCaiPad" ContaCaixaPadrao, "tabelapreco" TabelaPrecoPadrao and the main
// window's vCodTabPre.
void CorrigirEstoque();

// The invoicing values: "FatAgrNotFis", "AuxRecNov", "UsaGra", "ModNotFis",
// "SerNotFis", "SerManDocFis" (each inserted with its default when
// missing), the manifest model "58", and the right "CadPedSai.ManRef" of the
// logged-in user (a key of the sales module: off without it).
void LerValoresNotaFiscal();
