#pragma once
// The steps of PrepararFormulario (preparar_formulario.h), one file each.
#include <QString>

class TForm;
class TIni;

// Every table and query of the form: closed and bound to Conexao.
void LigarDadosFormulario(TForm& form);
// Opens the data sets by their Tag, sizes the data-aware edits, captions the
// "@AUTO" labels and the main table's fields.
void AbrirDadosFormulario(TForm& form, const QString& tabela, const TIni& dicionario);
// Back to the record (and the order) the user left.
void RestaurarRegistro(TForm& form, const TIni& config, const QString& secao);
// A lookup asked for this register (Pg.gAbrirQuem): insert with the
// searched value pre-filled when asked; then the exchange is mirrored.
void AtenderPedidoDaBusca(TForm& form);
// Closing a register opened for a lookup: the searched field's value goes
// back (Pg.gValorProcurado) and the lookup is told (Pg.gFechouCadastro).
void DevolverValorABusca(TForm& form);
// A request no register took (refused by the rights, not available, or the
// register already open): it ends here, as if the register had closed on
// nothing, so that neither the next register opened nor the next lookup
// finds it, and whoever waits for the register goes on.
void EncerrarPedidoNaoAtendido();
