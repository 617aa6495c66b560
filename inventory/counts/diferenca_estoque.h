#pragma once
// The stock difference document's work, without windows: a new header,
// the guard of the documents a count conclusion wrote, and the deletions
// that give the stock back.  Items are written by InserirItemMercadoria
// ("DifEst"), which moves both stocks by the document's direction.
#include <QString>

// The texts of the guard of a count's documents.
extern const QString TextoDiferencaDoBalanco;   // "Diferença de Estoque criada ao Concluir Balanço ..."

// A new document of the direction ("S" or "E"), dated today, of the current
// company when one is set; its code.
int CriarDiferencaEstoque(const QString& entSai);

// The document was written by a count conclusion (OriBal 1), read now.
bool DiferencaDoBalanco(int codDifEst);

// Deletes one item and gives its stock back (an "S" item returns, an "E"
// item leaves), in one transaction under the header's lock.  False after
// the message (item missing, count document, stock refused).
bool ExcluirItemDiferenca(int codDifEst, int codItem);

// Deletes the document: every item's stock given back, the items and the
// header, all in one transaction; any failure keeps everything.  False
// after the message.
bool ExcluirDiferencaEstoque(int codDifEst);
