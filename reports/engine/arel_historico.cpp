#include "reports/engine/arel_historico.h"

#include <algorithm>

#include "foundation/db/dataset.h"
#include "reports/engine/formatos.h"

namespace {

constexpr int kVendasNoHistorico = 11;
constexpr int kLarguraColunaHistorico = 13;

QString LinhaReferenciaHistorico(const QString& referencia, double quantidade) {
  return referencia + QStringLiteral(" : ") + FormatarGeral(quantidade).rightJustified(3, u' ');
}

}  // namespace

QStringList LinhasHistoricoCompras(const std::vector<VendaHistorico>& vendas) {
  const size_t inicio = vendas.size() > kVendasNoHistorico ? vendas.size() - kVendasNoHistorico : 0;
  std::vector<QStringList> colunas;
  for (size_t i = inicio; i < vendas.size(); ++i) {
    const VendaHistorico& v = vendas[i];
    QStringList c{v.data.toString(QStringLiteral("dd/MM/yy")),
                  QStringLiteral("  ") + QString::number(v.cod).rightJustified(4, u'0')};
    c += v.linhas;
    colunas.push_back(c);
  }
  qsizetype altura = 0;
  for (const QStringList& c : colunas) altura = std::max(altura, c.size());
  QStringList linhas;
  for (qsizetype l = 0; l < altura; ++l) {
    QString linha;
    for (const QStringList& c : colunas)
      linha += c.value(l).leftJustified(kLarguraColunaHistorico, u' ', true);
    while (linha.endsWith(u' ')) linha.chop(1);
    linhas << linha;
  }
  return linhas;
}

std::vector<VendaHistorico> LerHistoricoCompras(TConexao& conexao, int codCli,
                                                const std::function<void(int codMer)>& naoEncontrado) {
  Consulta q;
  q.SetConnection(&conexao);
  q.SQL = QStringList{QStringLiteral(
      "select p.cod, p.dat, i.codmer, i.quaven, m.cod as achou, coalesce(m.codbar, '') as codbar "
      "from pedsai p left join itepedsa i on i.codped = p.cod left join mercador m on m.cod = i.codmer "
      "where p.codcli = :cli order by p.cod, i.cod")};
  q.SetParam(QStringLiteral("cli"), codCli);
  q.Open();
  std::vector<VendaHistorico> vendas;
  QString referencia;
  double quantidade = 0;
  bool emCorrida = false;
  auto fecharCorrida = [&] {
    if (emCorrida) vendas.back().linhas << LinhaReferenciaHistorico(referencia, quantidade);
    emCorrida = false;
  };
  for (; !q.Eof(); q.Next()) {
    const int cod = q.FieldByName(QStringLiteral("cod"))->AsInteger();
    if (vendas.empty() || vendas.back().cod != cod) {
      fecharCorrida();
      vendas.push_back({q.FieldByName(QStringLiteral("dat"))->AsDate(), cod, {}});
    }
    if (q.FieldByName(QStringLiteral("codmer"))->IsNull()) continue;   // a sale without items
    if (q.FieldByName(QStringLiteral("achou"))->IsNull()) {
      if (naoEncontrado) naoEncontrado(q.FieldByName(QStringLiteral("codmer"))->AsInteger());
      continue;
    }
    const QString ref = q.FieldByName(QStringLiteral("codbar"))->AsString().left(2);
    const double qtd = q.FieldByName(QStringLiteral("quaven"))->AsFloat();
    if (emCorrida && ref == referencia) {
      quantidade += qtd;
      continue;
    }
    fecharCorrida();
    referencia = ref;
    quantidade = qtd;
    emCorrida = true;
  }
  fecharCorrida();
  return vendas;
}
