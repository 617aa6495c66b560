// test-label: unit
// The camera program's stand-in as the program folder gets it: laid by the
// folder's layout script from the build, found by the product register
// where it looks, and leaving its capture in the program folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include "foundation/ini/ini.h"
#include "foundation/geral/programas_externos.h"
#include "testsupport/pasta_teste.h"

namespace {

TEST(CameraPastaPrograma, PastaDoProgramaTrazACameraDoBuild) {
  PastaTeste pasta;
  // A server of its own in the configuration: the layout starts no cluster.
  GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("geral"), QStringLiteral("Server"),
                 QStringLiteral("servidor-do-teste"));
  QProcess layout;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("BUILD_DIR"), QStringLiteral(SISTEMA_BUILD));
  layout.setProcessEnvironment(ambiente);
  layout.start(QStringLiteral("/bin/bash"), {QStringLiteral(SISTEMA_FONTES "/scripts/pasta.sh"),
                                             QStringLiteral(SISTEMA_FONTES), pasta.Caminho()});
  ASSERT_TRUE(layout.waitForFinished(60000));
  ASSERT_EQ(layout.exitCode(), 0) << layout.readAllStandardError().toStdString();

  const QString camera = CaminhoProgramaOpcional(QStringLiteral("DemoWebCam"));
  ASSERT_FALSE(camera.isEmpty());
  EXPECT_EQ(QFileInfo(camera).dir().absolutePath(), QFileInfo(pasta.Caminho()).absoluteFilePath());

  // The stand-in runs from there and leaves the capture where the register reads it.
  QImage imagem(8, 6, QImage::Format_RGB32);
  imagem.fill(Qt::green);
  ASSERT_TRUE(imagem.save(pasta.Arquivo(QStringLiteral("origem.png")), "PNG"));
  QProcess captura;
  captura.setWorkingDirectory(pasta.Caminho());
  captura.start(camera, {QStringLiteral("--arquivo"), pasta.Arquivo(QStringLiteral("origem.png"))});
  ASSERT_TRUE(captura.waitForFinished(30000));
  EXPECT_EQ(captura.exitCode(), 0);
  EXPECT_FALSE(QImage(pasta.Arquivo(QStringLiteral("ImagemCapturada.jpg"))).isNull());
}

}  // namespace
