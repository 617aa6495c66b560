#include <gtest/gtest.h>

#include "platform/cups_impressao.h"

namespace {

// No print server is needed: every call must give a clear answer quickly
// when the server cannot be reached.
TEST(CupsSemServidor, RespondeSemTravar) {
  for (const char* servidor : {"/nao/existe/cups.sock", "127.0.0.1:1"}) {
    SistemaImpressaoCups cups(QString::fromLatin1(servidor), 2000);
    EstadoImpressora estado;
    QString erro;
    EXPECT_FALSE(cups.LerEstado(QStringLiteral("Epson"), estado, erro)) << servidor;
    EXPECT_TRUE(erro.contains(QStringLiteral("indisponível"))) << erro.toStdString();
    EXPECT_TRUE(cups.Impressoras().isEmpty());
    EXPECT_TRUE(cups.ImpressoraPadrao().isEmpty());
    EXPECT_TRUE(cups.Driver(QStringLiteral("Epson")).isEmpty());
    EXPECT_FALSE(cups.LimparFila(QStringLiteral("Epson")));
    erro.clear();
    EXPECT_FALSE(cups.EnviarBruto(QStringLiteral("Epson"), "x", QStringLiteral("t"), erro));
    EXPECT_FALSE(erro.isEmpty());
  }
}

TEST(CupsStatus, EstadoEMotivosViramOStatusDoPrograma) {
  struct Caso {
    int estado;
    QStringList motivos;
    int status;
  } casos[] = {
      {3, {QStringLiteral("none")}, 0},
      {3, {}, 0},
      {4, {}, 1024},
      {5, {QStringLiteral("paused")}, 1},
      {3, {QStringLiteral("media-empty-error")}, 16},
      {3, {QStringLiteral("media-jam-error")}, 8},
      {3, {QStringLiteral("offline-report")}, 128},
      {3, {QStringLiteral("toner-low-warning")}, 131072},
      {3, {QStringLiteral("media-empty-error"), QStringLiteral("offline-report")}, 144},
      {5, {QStringLiteral("paused"), QStringLiteral("offline-report")}, 129},
      {3, {QStringLiteral("cups-insecure-filter-warning")}, 0},
      {4, {QStringLiteral("door-open-error")}, 2},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(SistemaImpressaoCups::StatusDe(c.estado, c.motivos), c.status) << c.motivos.join(',').toStdString();
}

}  // namespace
