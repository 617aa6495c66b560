#include "production/planning/totais_centro_custo.h"

#include <QHash>

#include "business/sql_meu.h"
#include "production/planning/requisicoes_texto.h"
#include "reports/engine/rsof1.h"

TotalCentroCusto& TotaisCentroCusto::De(const QString& codigo) {
  for (TotalCentroCusto& t : itens_)
    if (t.codigo == codigo) return t;
  TotalCentroCusto novo;
  novo.codigo = codigo;
  itens_.push_back(novo);
  return itens_.back();
}

namespace {

QHash<QString, QString> NomesCentrosCusto() {
  QHash<QString, QString> nomes;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, cencus from cencus"));
  for (int l = 0; l < r.Linhas(); ++l) nomes.insert(TextoEm(r, l, 0), TextoEm(r, l, 1));
  return nomes;
}

}  // namespace

void TotaisCentroCusto::Imprimir(tRelSof1& r, const QString& titulo,
                                 const std::vector<std::pair<int, QString>>& colunas,
                                 const std::function<void(const TotalCentroCusto&, int)>& valores,
                                 const std::function<void()>& cabecalho) const {
  if (itens_.empty()) return;
  const QHash<QString, QString> nomes = NomesCentrosCusto();
  int& linha = r.texto.LinhaAtualTexto;
  r.ImprimeTexto(1, ++linha, RegraFinaRequisicao());
  r.ImprimeTexto(1, ++linha, titulo);
  r.ImprimeTexto(1, ++linha, QStringLiteral("Categoria"));
  for (const auto& [coluna, texto] : colunas) r.ImprimeTexto(coluna, linha, texto);
  r.ImprimeTexto(1, ++linha, RegraFinaRequisicao());
  for (const TotalCentroCusto& t : itens_) {
    if (r.texto.EjetarPagina) {
      r.EjectTexto();
      cabecalho();
    }
    r.ImprimeTexto(1, ++linha, t.codigo);
    if (nomes.contains(t.codigo)) r.ImprimeTexto(5, linha, nomes.value(t.codigo).left(20));
    valores(t, linha);
  }
}
