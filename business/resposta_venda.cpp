#include "business/resposta_venda.h"

QString LinhaRespostaVenda::Valor(const QString& nome) const {
  for (const auto& [item, valor] : itens)
    if (item.trimmed().compare(nome, Qt::CaseInsensitive) == 0) return valor;
  return {};
}

std::vector<LinhaRespostaVenda> LerRespostaVenda(const QByteArray& conteudo) {
  std::vector<LinhaRespostaVenda> linhas;
  QList<QByteArray> brutas = conteudo.split('\n');
  if (!brutas.isEmpty() && brutas.back().isEmpty()) brutas.removeLast();   // the last line end
  for (const QByteArray& bruta : brutas) {
    const QByteArray semFim = bruta.endsWith('\r') ? bruta.chopped(1) : bruta;
    LinhaIntercambio lida = LerLinhaIntercambio(semFim);
    LinhaRespostaVenda linha;
    linha.vazia = semFim.trimmed().isEmpty();
    linha.chave = lida.tabela.trimmed();
    linha.itens = std::move(lida.itens);
    linhas.push_back(std::move(linha));
  }
  return linhas;
}
