#include "nfe/services/tabela_servicos.h"

void TabelaServicos::Carregar(const QStringList& linhas) {
  secoes_.clear();
  Chaves* atual = nullptr;
  for (const QString& bruta : linhas) {
    const QString linha = bruta.trimmed();
    if (linha.isEmpty() || linha.startsWith(u';')) continue;
    if (linha.startsWith(u'[') && linha.endsWith(u']')) {
      atual = &secoes_[Dobrar(linha.mid(1, linha.size() - 2).trimmed())];
      continue;
    }
    const qsizetype igual = linha.indexOf(u'=');
    if (!atual || igual <= 0) continue;
    atual->append({linha.left(igual).trimmed(), linha.mid(igual + 1).trimmed()});
  }
  carregada_ = true;
}

bool TabelaServicos::SecaoExiste(const QString& secao) const { return secoes_.contains(Dobrar(secao.trimmed())); }

const TabelaServicos::Chaves& TabelaServicos::ChavesDaSecao(const QString& secao) const {
  static const Chaves nenhuma;
  const auto it = secoes_.constFind(Dobrar(secao.trimmed()));
  return it == secoes_.cend() ? nenhuma : *it;
}

QString TabelaServicos::Ler(const QString& secao, const QString& chave) const {
  for (const auto& [nome, valor] : ChavesDaSecao(secao))
    if (nome.compare(chave, Qt::CaseInsensitive) == 0) return valor;
  return {};
}
