#include "foundation/geral/ativar_formulario.h"

#include <QApplication>
#include <QKeyEvent>

#include "foundation/db/dataset.h"
#include "foundation/geral/menu_padrao.h"
#include "foundation/geral/novonavi.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"
#include "foundation/ui/teclas_formulario.h"

namespace {
// An End key press on the focused control, as the keyboard gives it.
void TeclarFim(TForm& f) {
  QWidget* controle = ControleAtivo(f);
  if (!controle) return;
  QKeyEvent aperto(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
  QKeyEvent soltura(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
  QApplication::sendEvent(controle, &aperto);
  QApplication::sendEvent(controle, &soltura);
}

void MostrarProcurado(TDataSet& ds) {
  const QString ordem = ds.IndexFieldNames();
  struct Restaurar {
    TDataSet& ds;
    QString ordem;
    ~Restaurar() { ds.SetIndexFieldNames(ordem); }
  } restaurar{ds, ordem};
  ds.SetIndexFieldNames(Pg.gCampoProcurado);
  Pg.gCampoProcurado.clear();
  ds.FindKey({Pg.gValorProcurado});
}
}  // namespace

void AtivarFormulario(TForm& f) {
  auto* nav = Componente<tNavigatorNew>(&f, QStringLiteral("nav"));
  if (!nav) return;
  if (Pg.gAbrirInserir) {
    nav->FocarPrimeiroCampo();
    TeclarFim(f);
  } else if (Pg.pAbrirInserindo) {
    Pg.pAbrirInserindo = false;
    nav->Insert();
  } else if (const int n = ConverterInteiro(Pg.pAbrirConsultando); n > 0) {
    ExecutarEntradaLocalizar(f, n);
  } else if (!Pg.gCampoProcurado.isEmpty()) {
    if (TDataSet* ds = nav->DataSet()) MostrarProcurado(*ds);
  }
}
