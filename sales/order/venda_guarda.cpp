#include "sales/order/venda_guarda.h"

#include "business/sql_meu.h"
#include "foundation/mensagem.h"

EstadoVendaGravada LerEstadoVenda(int codVenda) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(bai, 0), coalesce(exportou, 0), coalesce(codcom, 0), codcfo from pedsai "
                     "where cod = $1"),
      {codVenda});
  EstadoVendaGravada e;
  if (r.Linhas() == 0) return e;
  e.existe = true;
  e.bai = InteiroEm(r, 0, 0), e.exportou = InteiroEm(r, 0, 1), e.codCom = InteiroEm(r, 0, 2);
  e.codCfo = TextoEm(r, 0, 3);
  return e;
}

bool VendaAceitaAlteracao(int codVenda, const QString& cabecalho) {
  const EstadoVendaGravada e = LerEstadoVenda(codVenda);
  if (!e.existe) {
    ExibirMensagem(cabecalho, QStringLiteral("Venda não encontrada"), 1, 1);
    return false;
  }
  if (e.bai != 1) return true;
  ExibirMensagem(cabecalho, QStringLiteral("Venda já baixada"), 1, 1);
  return false;
}
