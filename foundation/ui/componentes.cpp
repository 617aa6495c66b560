#include "foundation/ui/componentes.h"

#include <QLayout>

#include "foundation/ui/form.h"

namespace {
bool Interno(const QObject* o) { return o->objectName().startsWith(QLatin1String("qt_")); }

// Layouts only place the controls (the form description names them all);
// they hold no component.
bool Disposicao(const QObject* o) { return qobject_cast<const QLayout*>(o) != nullptr; }

// Hands every component under pai to visita, in order, until it answers
// true (then true: the visit stopped there).
template <class F>
bool Visitar(const QObject* pai, F& visita) {
  for (QObject* filho : pai->children()) {
    if (Disposicao(filho)) continue;
    // Qt's own parts (a scroll area's viewport) are not components, but the
    // controls placed inside them are.
    if (!Interno(filho) && !filho->objectName().isEmpty() && visita(filho)) return true;
    if (!qobject_cast<TForm*>(filho) && Visitar(filho, visita)) return true;
  }
  return false;
}

bool Chamado(const QObject* o, const QString& nome) {
  return o->objectName().compare(nome, Qt::CaseInsensitive) == 0;
}
}  // namespace

std::vector<QObject*> Componentes(const QObject* dono) {
  std::vector<QObject*> saida;
  auto juntar = [&saida](QObject* o) {
    saida.push_back(o);
    return false;
  };
  if (dono) Visitar(dono, juntar);
  return saida;
}

// Looking a component up stops at the first match: the key handlers look
// up components on every key press.
int LocalizarComponente(const QObject* dono, const QString& nome) {
  int indice = -1;
  auto achou = [&](QObject* o) {
    ++indice;
    return Chamado(o, nome);
  };
  return dono && Visitar(dono, achou) ? indice : -1;
}

QObject* Componente(const QObject* dono, const QString& nome) {
  QObject* achado = nullptr;
  auto achou = [&](QObject* o) {
    if (!Chamado(o, nome)) return false;
    achado = o;
    return true;
  };
  if (dono) Visitar(dono, achou);
  return achado;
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
