// Starting programs by argument vector and waiting for them.
#include "foundation/processos.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Counts the events of one type that reach it.
class ContadorEventos : public QObject {
public:
  explicit ContadorEventos(QEvent::Type tipo) : tipo_(tipo) {}
  int vezes = 0;

protected:
  bool event(QEvent* e) override {
    if (e->type() == tipo_) ++vezes;
    return QObject::event(e);
  }

private:
  QEvent::Type tipo_;
};
}  // namespace

TEST(Processos, CodigoDeSaidaENenhumaShell) {
  EXPECT_EQ(ExecutarAguardando({"sh", "-c", "exit 3"}), 3);
  // An argument is never read by a shell: the ";" reaches the program as is.
  QTemporaryDir pasta;
  const QString alvo = pasta.filePath("criado; touch outro");
  EXPECT_EQ(ExecutarAguardando({"touch", alvo}), 0);
  EXPECT_TRUE(QFile::exists(alvo));
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"criado; touch outro"});
  EXPECT_EQ(ExecutarAguardando({"/nao/existe/programa"}), -1);
  EXPECT_EQ(ExecutarAguardando({}), -1);
}

TEST(Processos, EsperaComMensagensDescartaTeclasMasRodaOResto) {
  ContadorEventos teclas(QEvent::KeyPress);
  QCoreApplication::postEvent(&teclas, new QEvent(QEvent::KeyPress));
  bool temporizador = false;
  QTimer::singleShot(0, [&] { temporizador = true; });
  EXPECT_EQ(ExecutarAguardandoMensagens({"sh", "-c", "sleep 0.2; exit 5"}), 5);
  EXPECT_TRUE(temporizador);
  QCoreApplication::processEvents();
  EXPECT_EQ(teclas.vezes, 0);   // thrown away while waiting, not delivered later
  // Afterwards input flows again.
  QCoreApplication::postEvent(&teclas, new QEvent(QEvent::KeyPress));
  QCoreApplication::processEvents();
  EXPECT_EQ(teclas.vezes, 1);
}

// Variables given for the child reach it and nowhere else.
TEST(Processos, VariaveisSoNoAmbienteDoFilho) {
  ASSERT_TRUE(qgetenv("NORVEL_TESTE_SEGREDO").isEmpty());
  EXPECT_EQ(ExecutarAguardando({"sh", "-c", "test \"$NORVEL_TESTE_SEGREDO\" = 's3 =nh@'"},
                               QStringList{"NORVEL_TESTE_SEGREDO=s3 =nh@"}),
            0);
  EXPECT_EQ(ExecutarAguardando({"sh", "-c", "test -n \"$HOME$PATH\""}, QStringList{"OUTRA=1"}), 0);
  EXPECT_TRUE(qgetenv("NORVEL_TESTE_SEGREDO").isEmpty());
  EXPECT_EQ(ExecutarAguardando({"/nao/existe/programa"}, QStringList{"A=1"}), -1);
}
