#pragma once
// The refusals that guard every change of a sale, as one table: the state
// of the sale, the operation, and the message (heading and text) of the
// first guard that refuses.  No database, no widgets: the form reads the
// state and shows the message.
#include <QString>

enum class OperacaoVenda { Editar, Excluir, InserirItens, AlterarItem, ExcluirItem, TeclaCliente };

struct EstadoVenda {
  bool exportou = false;
  int bai = 0, codCom = 0, codTroDev = 0, codCat = 0;
  bool itensConsignados = false;   // some item has `OriCon` 1
  bool editando = false;           // the header is being edited
  bool clienteBloqueado = false;   // `CodCli` is read-only
};

struct RecusaVenda {
  QString cabecalho, texto;
  int imagem = 1;
  bool recusa() const { return !texto.isEmpty(); }
};

// empresaAtual: the current company (0: none chosen).
RecusaVenda GuardaVenda(OperacaoVenda operacao, const EstadoVenda& venda, int empresaAtual);
