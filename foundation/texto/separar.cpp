#include "foundation/texto/separar.h"

#include "foundation/texto/aparar.h"
#include "foundation/texto/substituir.h"

void SepararTexto(QString& texto, QString* const* itens, int quantidade, const QString& delimitador) {
  for (int i = 0; i < quantidade; ++i) itens[i]->clear();
  for (int i = 0; i < quantidade && !texto.isEmpty(); ++i) {
    const qsizetype p = delimitador.isEmpty() ? -1 : texto.indexOf(delimitador);
    if (p < 0) {
      *itens[i] = texto;
      texto.clear();
      return;
    }
    *itens[i] = texto.left(p);
    texto = texto.mid(p + delimitador.size());
  }
}

namespace {
bool ElementoDaLista(const QString& lista, const QString& item, const QString& delimitador) {
  const QStringList elementos = delimitador.isEmpty() ? QStringList{lista} : lista.split(delimitador);
  for (const QString& e : elementos)
    if (RemoverEspacos(e) == item) return true;
  return false;
}
}  // namespace

QString JuntarListaSemRepetir(const QString& itens, const QString& lista, const QString& delimitador) {
  QString r = lista;
  QString resto = itens;
  while (!resto.isEmpty()) {
    QString item;
    SepararTexto(resto, {&item}, delimitador);
    item = RemoverEspacos(item);
    if (!item.isEmpty() && !ElementoDaLista(r, item, delimitador)) r += delimitador + item;
  }
  if (!delimitador.isEmpty()) {
    if (r.startsWith(delimitador)) r.remove(0, delimitador.size());
    const QString dobrado = delimitador + delimitador;
    while (r.contains(dobrado)) r = SubstituirTodos(dobrado, delimitador, r);
  }
  return RemoverEspacosEsquerda(r);
}

int LocalizarNaLista(const QStringList& lista, const QString& texto) {
  return static_cast<int>(lista.indexOf(texto));
}
