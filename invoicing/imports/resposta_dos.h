#pragma once
// The answer file of a load (romaneio) of the former DOS system.  The load,
// its party, its items and their products are read from the legacy tables
// (read-only) in the folder of the option LocImpNotFis; their file names
// are the keys of section [SistemaDos] of \ini\config.ini:
//   Romaneios (ROMANEIO.DB), ItensRomaneio (ITEROM.DB), Produtos
//   (PRODUTO.DB), Fornecedores (FORNEC.DB), Clientes (CLIENTE.DB),
//   Lojas (LOJA.DB).
// The answer is written as "Req.tmp" of the print folder and renamed
// "Req.res" when whole; any failure is told and leaves no answer.
#include <QString>

// cha: the load number right-aligned in 8 characters and the movement code;
// codSitOpeSimNac: the Simples Nacional operation code of every product.
void GeraArquivoDos(const QString& pastaImpressao, const QString& cha, const QString& codSitOpeSimNac);
