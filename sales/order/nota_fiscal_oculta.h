#pragma once
// The hidden nota fiscal form of the run: made at its first use, by its
// registered name, and kept until the application quits (or until someone
// frees it: the next use makes another).  The newer sales form imports the
// answers of its invoice requests and sends its NFC-e through it.
class NotaFiscalVenda;

// Null while no registered form implements NotaFiscalVenda.
NotaFiscalVenda* NotaFiscalOcultaVenda();
