// The camera capture stand-in: the picture taken is left as
// ImagemCapturada.jpg in the working folder (the program folder), as the
// registers expect; nothing is left when no picture is taken.
//
//   DemoWebCam                    asks for the picture file
//   DemoWebCam --arquivo <file>   takes that file without asking
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QStringList>

namespace {
QString OrigemCaptura(const QStringList& argumentos) {
  const qsizetype i = argumentos.indexOf(QStringLiteral("--arquivo"));
  if (i > 0 && i + 1 < argumentos.size()) return argumentos[i + 1];
  return QFileDialog::getOpenFileName(nullptr, QStringLiteral("Capturar imagem"), QString(),
                                      QStringLiteral("Imagens (*.jpg *.jpeg *.png *.bmp)"));
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString origem = OrigemCaptura(QCoreApplication::arguments());
  if (origem.isEmpty()) return 1;
  const QImage imagem(origem);
  if (imagem.isNull()) return 1;
  return imagem.save(QStringLiteral("ImagemCapturada.jpg"), "JPG") ? 0 : 1;
}
