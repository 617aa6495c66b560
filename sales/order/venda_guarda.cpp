#include "sales/order/venda_guarda.h"

#include "business/bloqueio_parcelas.h"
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

std::optional<EstadoVenda> BloquearEstadoVenda(int codVenda, int& conRec) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(exportou, 0), coalesce(bai, 0), coalesce(codcom, 0), coalesce(codtrodev, 0), "
                     "coalesce(codcat, 0), coalesce(conrec, 0), (exists (select 1 from itepedsa "
                     "where itepedsa.codped = pedsai.cod and itepedsa.oricon = 1))::int from pedsai where cod = $1 "
                     "for update"),
      {codVenda});
  if (r.Linhas() == 0) return std::nullopt;
  EstadoVenda e;
  e.exportou = InteiroEm(r, 0, 0) == 1, e.bai = InteiroEm(r, 0, 1), e.codCom = InteiroEm(r, 0, 2);
  e.codTroDev = InteiroEm(r, 0, 3), e.codCat = InteiroEm(r, 0, 4);
  e.itensConsignados = InteiroEm(r, 0, 6) == 1;
  conRec = InteiroEm(r, 0, 5);
  return e;
}

void BloquearVendaNaoBaixada(int codVenda, const QString& cabecalho) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(bai, 0) from pedsai where cod = $1 for update"), {codVenda});
  if (r.Linhas() == 0) throw RecusaSobBloqueio{cabecalho, QStringLiteral("Venda não encontrada")};
  if (InteiroEm(r, 0, 0) == 1) throw RecusaSobBloqueio{cabecalho, QStringLiteral("Venda já baixada")};
}
