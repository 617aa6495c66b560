#include "sales/reports/commissions/baixa_maoobra.h"

#include <exception>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"
#include "sales/reports/commissions/parcela_comissao.h"

namespace {
// A refusal inside an employee's transaction, with its message.
struct RecusaBaixaMaoObra {
  QString titulo, texto;
};

QString TextoSemFornecedor(const FuncionarioBaixaMaoObra& f) {
  return QStringLiteral("Funcionário ") + QString::number(f.CodVen) + QStringLiteral(" - ") + f.Ven +
         QStringLiteral(" não possui um código de fornecedor, preencha no cadastro de funcionário.");
}

// The employee's supplier, read again under a lock: a registered
// employee whose code was cleared meanwhile stops his settlement.
void ConferirFornecedorMaoObra(const FuncionarioBaixaMaoObra& f) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(codfor, 0) from vendedor where cod = $1 for share"), {f.CodVen});
  if (r.Linhas() > 0 && InteiroEm(r, 0, 0) == 0)
    throw RecusaBaixaMaoObra{QStringLiteral("Erro ao Movimentar"), TextoSemFornecedor(f)};
}

long long PagarMaoObra(const FuncionarioBaixaMaoObra& f, const PedidoBaixaMaoObra& p) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into pagar (codfor, doc, datlan, datemi, codcat, tipcodmov, pag) values "
                     "((select codfor from vendedor where cod = $1), 'Comissão', $2, $2, $3, 4, 0) returning cod"),
      {f.CodVen, Relogio::Hoje(), p.categoria});
  const long long pagar = TextoEm(r, 0, 0).toLongLong();
  InserirParcelaComissao(pagar, 1, p.data, f.total.Arredondar(2));
  return pagar;
}

// Marks only lines still pending: a line gone, or paid by another
// settlement since the list was made, stops this employee's settlement.
void MarcarMaoObra(const FuncionarioBaixaMaoObra& f, long long pagar) {
  const QString codigos = VetorPg(f.maoObra);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("update maoobr set codpag = $1 where cod = any($2::integer[]) and coalesce(codpag, 0) < 1"),
      {pagar, codigos});
  if (r.Afetadas() == f.maoObra.size()) return;
  const ResultadoPg existentes =
      ExecutarMeu(QStringLiteral("select count(*) from maoobr where cod = any($1::integer[])"), {codigos});
  if (InteiroEm(existentes, 0, 0) != f.maoObra.size())
    throw RecusaBaixaMaoObra{QStringLiteral("Erro ao baixar"), QStringLiteral("Movimento de Mão de Obra não encontrado")};
  throw RecusaBaixaMaoObra{QStringLiteral("Erro ao Movimentar"), QStringLiteral("Há comissões que já foram pagas")};
}
}  // namespace

FalhaBaixaMaoObra FuncionarioSemFornecedor(const QList<FuncionarioBaixaMaoObra>& funcionarios) {
  for (const FuncionarioBaixaMaoObra& f : funcionarios) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(codfor, 0) from vendedor where cod = $1"), {f.CodVen});
    if (r.Linhas() > 0 && InteiroEm(r, 0, 0) == 0)
      return {f.CodVen, QStringLiteral("Erro ao Movimentar"), TextoSemFornecedor(f)};
  }
  return {};
}

ResultadoBaixaMaoObra BaixarMaoObra(const PedidoBaixaMaoObra& p) {
  ResultadoBaixaMaoObra r;
  for (const FuncionarioBaixaMaoObra& f : p.funcionarios) {
    try {
      TransacaoGuarda transacao;
      ConferirFornecedorMaoObra(f);
      const long long pagar = PagarMaoObra(f, p);
      MarcarMaoObra(f, pagar);
      transacao.Confirmar();
      r.pagares << pagar;
    } catch (const RecusaBaixaMaoObra& e) {
      r.falhas << FalhaBaixaMaoObra{f.CodVen, e.titulo, e.texto};
    } catch (const std::exception& e) {
      r.falhas << FalhaBaixaMaoObra{f.CodVen, QStringLiteral("Erro"), TextoDaFalha(e)};
    }
  }
  return r;
}
