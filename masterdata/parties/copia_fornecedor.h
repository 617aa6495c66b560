#pragma once
// A supplier copied into the customers: every column of `forneced` but its
// key that `cliente` has too, each converted to the customer column's type,
// in one statement, under a new customer code.  Returns that code.
int CopiarFornecedorParaCliente(int codFornecedor);
