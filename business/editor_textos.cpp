#include "business/editor_textos.h"

#include <QProcess>
#include <QStringList>

#include "business/configuracao.h"

bool AbrirNoEditorTextos(const QString& arquivo) {
  QStringList argumentos = QProcess::splitCommand(EditorTextos);
  if (argumentos.isEmpty()) return false;
  const QString programa = argumentos.takeFirst();
  argumentos << arquivo;
  return QProcess::startDetached(programa, argumentos);
}
