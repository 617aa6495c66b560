#include "masterdata/products/camera_produto.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/ini/caminho.h"
#include "foundation/processos.h"
#include "foundation/sessao/sessao.h"

QString CapturarFotoCamera() {
  const QFileInfo programa(ResolverCaminho(QStringLiteral("\\DemoWebCam")));
  if (!programa.isFile() || !programa.isExecutable()) return {};
  QDir::setCurrent(PastaSistema);
  ExecutarAguardandoMensagens({programa.absoluteFilePath()});
  const QString capturada = ResolverCaminho(QStringLiteral("\\ImagemCapturada.jpg"));
  return QFileInfo(capturada).isFile() ? capturada : QString();
}
