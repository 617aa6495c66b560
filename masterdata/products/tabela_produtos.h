#pragma once
// The product table exchange between installations: "Exportar" writes the
// product tables into Tabela.Txt of the program folder (the exchange line
// format), zips it into exportar.zip and mails it to the product-table
// mailbox; "Importar Internet" fetches the newest table from there, takes
// only tabela.txt out of the zip and imports it (Importa); "Importar c:"
// imports a file placed by hand.
//
// The mailbox is section [TabelaProdutos] of \ini\servicos.ini (a file
// readable only by the installation): ServidorPop, ServidorSmtp, Porta
// (587), Endereco (the mailbox), Usuario, Senha, Remetente and
// NomeRemetente (the sending account and its display name).
//
// Installation options (keys of Instalacao.<EmpresaAtual> in
// \ini\config.ini, "1" to turn on):
//   ExpTabGenEst      genmer and estmer travel too
//   ExpTabVendedor    vendedor travels too
//   ArqImpTabPro      the file "Importar c:" reads (a path; empty: the
//                     item does nothing)
#include <QString>
#include <QStringList>

#include "business/intercambio_exportacao.h"

class tcadMer;

// The tables in the order they travel, with the optional groups.
QStringList TabelasExportacaoProdutos(bool producao, bool generos, bool vendedores);

// Writes the tables into arquivo (the exchange line format), stamped with
// the program's clock.
void GravarTabelaProdutos(const QString& arquivo, const ProgressoTabelasIntercambio& progresso = {});

void ExportarTabelaProdutos(tcadMer& f);
void ImportarTabelaProdutosInternet(tcadMer& f);
void ImportarTabelaProdutosArquivo(tcadMer& f);
