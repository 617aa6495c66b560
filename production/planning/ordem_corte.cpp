#include "production/planning/ordem_corte.h"

#include <QVariant>
#include <exception>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"

namespace {

// A refusal found under lock: the transaction rolls back and its words reach the form.
struct RecusaOrdemCorte {
  FalhaOrdemCorte falha;
};

// Runs passo in one transaction; an error of the server becomes the heading
// titulo and the text texto followed by the error's own words.
template <typename Passo>
FalhaOrdemCorte EmTransacaoOrdemCorte(const QString& titulo, const QString& texto, Passo passo) {
  try {
    TransacaoGuarda transacao;
    passo();
    transacao.Confirmar();
    return {};
  } catch (const RecusaOrdemCorte& r) {
    return r.falha;
  } catch (const std::exception& e) {
    return {titulo, texto + TextoDaFalha(e)};
  }
}

const QString kTextoFalhaExclusaoOrdemCorte = QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|");

void ApagarItemOrdemCorte(int codOrdCor, int codItem, const FalhaOrdemCorte& ausente) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod from iteordcor where cod = $1 and codordcor = $2 for update"), {codItem, codOrdCor});
  if (r.Linhas() == 0) throw RecusaOrdemCorte{ausente};
  ExecutarMeu(QStringLiteral("delete from iteordcor where cod = $1"), {codItem});
}

}  // namespace

FalhaOrdemCorte InserirItensOrdemCorte(int codOrdCor, const QList<VarianteOrdemCorte>& variantes, const Decimal& val,
                                       QList<int>& inseridos) {
  QList<int> novos;
  FalhaOrdemCorte f = EmTransacaoOrdemCorte(
      QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível inserir.||Mensagem:|"), [&] {
        for (const VarianteOrdemCorte& v : variantes) {
          if (!(v.Qua > Decimal())) continue;
          const ResultadoPg r = ExecutarMeu(
              QStringLiteral("insert into iteordcor (codordcor, codmer, qua, val) values ($1, $2, $3, $4) returning cod"),
              {codOrdCor, v.CodMer, QVariant::fromValue(v.Qua), QVariant::fromValue(val)});
          novos << InteiroEm(r, 0, 0);
        }
      });
  inseridos = f.Vazia() ? novos : QList<int>();
  return f;
}

FalhaOrdemCorte ExcluirItemOrdemCorte(int codOrdCor, int codItem) {
  return EmTransacaoOrdemCorte(QStringLiteral("Erro Desconhecido"), kTextoFalhaExclusaoOrdemCorte, [&] {
    ApagarItemOrdemCorte(codOrdCor, codItem, {QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos")});
  });
}

FalhaOrdemCorte ExcluirOrdemCorte(int codOrdCor, const QList<int>& itens) {
  return EmTransacaoOrdemCorte(QStringLiteral("Erro Desconhecido"), kTextoFalhaExclusaoOrdemCorte, [&] {
    ExecutarMeu(QStringLiteral("select cod from ordcor where cod = $1 for update"), {codOrdCor});
    for (int cod : itens)
      ApagarItemOrdemCorte(codOrdCor, cod, {QStringLiteral("Erro ao Excluir"), QStringLiteral("Item não encontrado")});
    // The links would point to nothing once the order is gone.
    ExecutarMeu(QStringLiteral("delete from ordcorpedsai where codordcor = $1"), {codOrdCor});
    ExecutarMeu(QStringLiteral("delete from ordcor where cod = $1"), {codOrdCor});
  });
}

FalhaOrdemCorte VincularPedidoOrdemCorte(int codOrdCor, int codPedSai) {
  return EmTransacaoOrdemCorte(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível inserir.||Mensagem:|"), [&] {
    ExecutarMeu(QStringLiteral("insert into ordcorpedsai (codordcor, codpedsai) values ($1, $2)"), {codOrdCor, codPedSai});
  });
}

FalhaOrdemCorte DesvincularPedidoOrdemCorte(int codLigacao) {
  return EmTransacaoOrdemCorte(QStringLiteral("Erro Desconhecido"), QString(), [&] {
    ExecutarMeu(QStringLiteral("delete from ordcorpedsai where cod = $1"), {codLigacao});
  });
}
