#include "foundation/texto/quebrar.h"

namespace {
constexpr QStringView Quebras = u" ,.;/-:\\*_\r";

// preenchimento repeated after linha up to largura (an empty fill pads nothing).
void Preencher(QString& linha, int largura, const QString& preenchimento) {
  if (preenchimento.isEmpty() || linha.size() >= largura) return;
  QString extra;
  while (linha.size() + extra.size() < largura) extra += preenchimento;
  linha += extra.left(largura - linha.size());
}

qsizetype PrimeiraQuebra(const QString& texto) {
  for (qsizetype i = 0; i < texto.size(); ++i)
    if (Quebras.contains(texto[i])) return i;
  return -1;
}
}  // namespace

void QuebrarTexto(const QString& texto, QString* const* linhas, int quantidade, const QString& preenchimento,
                  const int* larguras) {
  for (int i = 0; i < quantidade; ++i) linhas[i]->clear();
  QString resto = texto;
  int atual = 0;
  while (!resto.isEmpty() && atual < quantidade) {
    QString& linha = *linhas[atual];
    const int largura = larguras[atual];
    if (linha.size() >= largura) {
      ++atual;
      continue;
    }
    const qsizetype p = PrimeiraQuebra(resto);
    QString pedaco;
    bool novaLinha = false;
    if (p < 0) {
      pedaco = resto.left(largura - linha.size());
      resto.remove(0, pedaco.size());
    } else if (resto[p] == u'\r' && p + 1 < resto.size() && resto[p + 1] == u'\n') {
      pedaco = resto.left(p);
      resto.remove(0, p + 2);
      novaLinha = true;
    } else {
      pedaco = resto.left(p + 1);
      resto.remove(0, p + 1);
    }
    if (linha.size() + pedaco.size() > largura) {
      // The piece starts the next line, which it may overflow.
      Preencher(linha, largura, preenchimento);
      if (++atual >= quantidade) return;
    }
    linhas[atual]->append(pedaco);
    if (novaLinha) {
      Preencher(*linhas[atual], larguras[atual], preenchimento);
      ++atual;
    }
  }
  if (atual < quantidade && linhas[atual]->size() < larguras[atual])
    for (int i = atual; i < quantidade; ++i) Preencher(*linhas[i], larguras[i], preenchimento);
}
