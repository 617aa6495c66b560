#include "shell/estoque_negativo.h"

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {
RelatorioMovimentacao& Relatorio() {
  static RelatorioMovimentacao r;
  return r;
}

// The newest stock count, or a null date.
QDate UltimoBalanco() {
  Tabela bal;
  bal.SetConnection(Conexao);
  bal.SetTableName(QStringLiteral("bal"));
  if (CategoriaAtual != -1 && EmpresaEscolhidaAoEntrar) {
    bal.SetFilter(QStringLiteral("CodCat = ") + QString::number(CategoriaAtual));
    bal.SetFiltered(true);
  }
  bal.Open();
  bal.Last();
  if (bal.IsEmpty()) return {};
  return bal.FieldByName(QStringLiteral("datcon"))->AsDate();
}

// CodBar of the first product below zero at the current stock location;
// empty when none.
QString PrimeiroNegativo(bool& ha) {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select mercador.codbar from iteest left join mercador on mercador.cod = iteest.codmer")
        << QStringLiteral("where (mercador.ativo = 1 or mercador.ativo is null) and estest < -0.0009")
        << QStringLiteral("and iteest.codest = :codest");
  q.SetParam(QStringLiteral("codest"), CodEstoqueAtual);
  q.Open();
  ha = !q.IsEmpty();
  return ha ? q.FieldByName(QStringLiteral("codbar"))->AsString() : QString();
}
}  // namespace

RelatorioMovimentacao DefinirRelatorioMovimentacao(RelatorioMovimentacao relatorio) {
  RelatorioMovimentacao anterior = std::move(Relatorio());
  Relatorio() = std::move(relatorio);
  return anterior;
}

QString ConferirEstoqueNegativo() {
  if (!ExisteTabela(QStringLiteral("bal"))) return {};
  const QDate datCon = UltimoBalanco();
  if (!datCon.isValid()) return QStringLiteral("-1");
  const QString vBalCon = datCon.toString(QStringLiteral("dd/MM/yyyy"));
  const QDate hoje = Relogio::Hoje();
  if (!Relatorio() || hoje >= datCon.addDays(7)) return vBalCon;
  bool ha = false;
  const QString codBar = PrimeiroNegativo(ha);
  if (!ha) return vBalCon;
  if (ExibirMensagem(QStringLiteral("Estoque Negativo"),
                     QStringLiteral("Já existem peças com estoque negativo, e foi feito um balanço recentemente!!|"
                                    "Deseja visualizar o relatório de Movimentação de Mercadorias?"),
                     2, 2) != 1)
    return vBalCon;
  Relatorio()({codBar, hoje > datCon ? datCon.addDays(1) : datCon, hoje});
  return vBalCon;
}
