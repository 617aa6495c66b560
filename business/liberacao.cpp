#include "business/liberacao.h"

#include <QPlainTextEdit>
#include <QWidget>
#include <memory>

#include "foundation/geral/criar_formulario.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"

bool LiberarOperacao(const QString& cadastro, const QString& opcao, const QString& legenda,
                     const QStringList& linhas, TDataSet* grade, double outrosValores) {
  const QString classe = QStringLiteral("TMovCliDev");
  if (!FormularioRegistrado(classe)) return false;
  std::unique_ptr<TForm> dialogo(CriarFormulario(classe));
  if (!dialogo) return false;
  dialogo->setProperty("Cadastro", cadastro);
  dialogo->setProperty("Opcao", opcao);
  dialogo->setProperty("OutrosValores", outrosValores);
  dialogo->SetCaption(legenda);
  if (auto* memo = dialogo->findChild<QPlainTextEdit*>(QStringLiteral("eDadAdi"))) memo->setPlainText(linhas.join(u'\n'));
  auto* ds = dialogo->findChild<TDataSource*>(QStringLiteral("ds"));
  if (grade && ds) {
    ds->SetDataSet(grade);
  } else if (auto* g = dialogo->findChild<QWidget*>(QStringLiteral("DBGrid1"))) {
    g->hide();
  }
  return dialogo->ShowModal() == mrOk;
}
