#include "foundation/ui/componentes.h"

#include "foundation/ui/form.h"

namespace {
bool Interno(const QObject* o) { return o->objectName().startsWith(QLatin1String("qt_")); }

void Visitar(const QObject* pai, std::vector<QObject*>& saida) {
  for (QObject* filho : pai->children()) {
    // Qt's own parts (a scroll area's viewport) are not components, but the
    // controls placed inside them are.
    if (!Interno(filho) && !filho->objectName().isEmpty()) saida.push_back(filho);
    if (!qobject_cast<TForm*>(filho)) Visitar(filho, saida);
  }
}

int Indice(const std::vector<QObject*>& todos, const QString& nome) {
  for (size_t i = 0; i < todos.size(); ++i)
    if (todos[i]->objectName().compare(nome, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}
}  // namespace

std::vector<QObject*> Componentes(const QObject* dono) {
  std::vector<QObject*> saida;
  if (dono) Visitar(dono, saida);
  return saida;
}

int LocalizarComponente(const QObject* dono, const QString& nome) {
  return Indice(Componentes(dono), nome);
}

QObject* Componente(const QObject* dono, const QString& nome) {
  const std::vector<QObject*> todos = Componentes(dono);
  const int i = Indice(todos, nome);
  return i < 0 ? nullptr : todos[i];
}

QString NomeClasse(const char* qualificado) {
  const QString nome = QString::fromLatin1(qualificado);
  const qsizetype p = nome.lastIndexOf(QLatin1String("::"));
  return p < 0 ? nome : nome.mid(p + 2);
}

QString NomeClasse(const QObject* objeto) {
  return objeto ? NomeClasse(objeto->metaObject()->className()) : QString();
}

QString ChaveFormulario(const QObject* formulario) { return NomeClasse(formulario).mid(1); }
