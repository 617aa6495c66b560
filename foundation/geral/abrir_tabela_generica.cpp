#include "foundation/geral/abrir_tabela_generica.h"

#include <QAction>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/cadgen.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/pesquisar_tabela.h"
#include "foundation/ui/form.h"

namespace {
QString TabelaDaEntrada(const QAction& entrada) {
  const QString nome = entrada.objectName();
  return nome.startsWith(QLatin1String("mi")) ? nome.mid(2) : nome;
}

}  // namespace

QString ChaveTabelaGenerica(const QString& tabela) { return QStringLiteral("cad") + tabela; }

TForm* AbrirTabelaGenerica(QAction* entrada) {
  if (!entrada) return nullptr;
  const QString tabela = TabelaDaEntrada(*entrada);
  const QString chave = ChaveTabelaGenerica(tabela);
  if (tabela.isEmpty() || !VerificarAcesso(chave, true)) return nullptr;
  const bool modal = BuscaAberta() || !AreaMdi();
  auto* f = qobject_cast<tcadGen*>(CriarFormulario(QStringLiteral("tcadGen")));
  if (!f) return nullptr;
  f->p->SetTableName(tabela);
  f->SetName(chave);
  // Inserting, changing and deleting answer to the table's own rights.
  f->nav->ChavePropria = chave;
  if (!modal) {
    f->Show();
    return f;
  }
  std::unique_ptr<tcadGen> dono(f);
  f->ShowModal();
  return nullptr;
}
