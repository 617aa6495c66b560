#pragma once
// The items of a note for the NF-e mapping (leitura_nota_nfe.h).
struct NotaEntradaNFe;

// Fills nota.itens (by cod) from the note's key nota.c.
void LerItensNotaNFe(NotaEntradaNFe& nota);
