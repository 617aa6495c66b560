#include "foundation/ui/registro.h"

#include <map>

#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"

namespace {
struct Entrada {
  QString classe;
  FabricaFormulario fabrica;
  const QMetaObject* meta = nullptr;
};

std::map<QString, Entrada>& registro() {
  static std::map<QString, Entrada> r;
  return r;
}

const Entrada* Procurar(const QString& classe) {
  auto it = registro().find(classe.toLower());
  return it == registro().end() ? nullptr : &it->second;
}
}  // namespace

void RegistrarFormulario(const QString& classe, FabricaFormulario fabrica, const QMetaObject* meta) {
  registro()[classe.toLower()] = Entrada{classe, std::move(fabrica), meta};
}

bool FormularioRegistrado(const QString& classe) { return Procurar(classe) != nullptr; }

void DesregistrarFormulario(const QString& classe) { registro().erase(classe.toLower()); }

bool FormularioTemMetodo(const QString& classe, const char* assinatura) {
  const Entrada* e = Procurar(classe);
  if (!e || !e->meta) return false;
  return e->meta->indexOfMethod(QMetaObject::normalizedSignature(assinatura).constData()) >= 0;
}

TForm* CriarPorClasse(const QString& classe, QWidget* dono) {
  const Entrada* e = Procurar(classe);
  if (!e) return nullptr;
  TForm* f = e->fabrica(dono);
  if (f && f->objectName().isEmpty()) f->setObjectName(ChaveFormulario(f));
  return f;
}

QStringList FormulariosRegistrados() {
  QStringList nomes;
  for (const auto& [chave, e] : registro()) nomes << e.classe;
  return nomes;
}
