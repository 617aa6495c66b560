#include "masterdata/products/camera_produto.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/ini/caminho.h"
#include "foundation/processos.h"
#include "foundation/sessao/sessao.h"

QString CaminhoCameraProduto() {
  const QFileInfo programa(ResolverCaminho(QStringLiteral("\\DemoWebCam")));
  return programa.isFile() && programa.isExecutable() ? programa.absoluteFilePath() : QString();
}

QString CapturarFotoCamera() {
  const QString programa = CaminhoCameraProduto();
  if (programa.isEmpty()) return {};
  QDir::setCurrent(PastaSistema);
  ExecutarAguardandoMensagens({programa});
  const QString capturada = ResolverCaminho(QStringLiteral("\\ImagemCapturada.jpg"));
  return QFileInfo(capturada).isFile() ? capturada : QString();
}
