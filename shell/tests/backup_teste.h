#pragma once
// The backup form as a person reaches it: the program started over a fresh
// database and program folder, the clock at 28/06/2019, the backups going
// to a folder of the test, and the means to read an archive back.
#include <QAction>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <archive.h>
#include <archive_entry.h>
#include <functional>
#include <map>

#include "foundation/arquivos/compactacao.h"
#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "platform/compactador_libarchive.h"
#include "shell/backups.h"
#include "shell/tests/janela_programa.h"
#include "testsupport/dialogos_roteiro.h"

namespace {
class BackupTeste : public JanelaPrograma {
protected:
  void SetUp() override {
    JanelaPrograma::SetUp();
    if (HasFatalFailure()) return;
    Hora(10, 0);
    Relogio::DefinirDormir([](int) {});
    InstalarCompactadorLibarchive();   // as main() does
    ConfigBackups("caminhoBackup", destino.path());
    ConfigBackups("caminhoTemp", temporaria.path());
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    Relogio::DefinirDormir({});
    InstalarBibliotecaCompactacao(nullptr);
    JanelaPrograma::TearDown();
  }
  void Hora(int h, int m) {
    Relogio::DefinirAgora([h, m] { return QDateTime(QDate(2019, 6, 28), QTime(h, m)); });
  }
  static void ConfigBackups(const QString& chave, const QString& valor) {
    TPerfil("\\ini\\config.ini").WriteString("Backups", chave, valor);
  }
  static QString LerConfigBackups(const QString& chave) {
    return TPerfil("\\ini\\config.ini").ReadString("Backups", chave);
  }
  static void Escrever(const QString& caminho, const QByteArray& dados = "dados") {
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
  }
  TFormBackups* Form() { return janela.findChild<TFormBackups*>(); }
  // A dump program in the program folder (where the backup looks first):
  // a shell script whose body runs with the real pg_dump's path in $REAL
  // and the dump file in $ARQ.
  void PgDumpDaPasta(const QString& corpo) {
    const QString real = QStandardPaths::findExecutable("pg_dump");
    ASSERT_FALSE(real.isEmpty());
    const QString script = pasta.Arquivo("pg_dump");
    Escrever(script, ("#!/bin/sh\nREAL='" + real + "'\nARQ=\"${11}\"\n" + corpo + "\n").toUtf8());
    ASSERT_TRUE(QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner | QFile::ExeGroup));
  }
  // For tests whose subject is not the dump: the real dump program runs for
  // the first of them in the test program, and every later one gets a copy
  // of that dump (a dump of the shipped schema takes seconds of the server).
  void DumpFeitoUmaVez() {
    static QTemporaryDir guardado;   // lives as long as the test program
    const QString dump = guardado.filePath(QStringLiteral("dump.backup"));
    PgDumpDaPasta("if [ -s '" + dump + "' ]; then cp '" + dump + "' \"$ARQ\"; else \"$REAL\" \"$@\" && cp \"$ARQ\" '" +
                  dump + "'; fi");
  }
  // Waits (at most two minutes) for the worker and its last signals.
  static bool Aguardar(TFormBackups& f) {
    QElapsedTimer relogio;
    relogio.start();
    while (f.Trabalhando() && relogio.elapsed() < 120000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(2);
    }
    QCoreApplication::processEvents();
    return !f.Trabalhando();
  }
  // "Backup" of the main menu; prepara works on the form before "Fazer
  // backup"; the messages expected meanwhile are answered OK.  The memo as
  // it ended.
  QString FazerBackup(const QStringList& mensagens = {}, const std::function<void(TFormBackups&)>& prepara = {}) {
    QString memo;
    dialogos.EsperarModal("FormBackups", [&](QWidget& w) {
      auto& f = static_cast<TFormBackups&>(w);
      if (prepara) prepara(f);
      f.bFazerBackup->click();
      EXPECT_TRUE(Aguardar(f));
      memo = f.memStatus->toPlainText();
      return int(mrCancel);
    });
    for (const QString& m : mensagens) dialogos.EsperarMensagem(m, 1);
    QAction* item = janela.findChild<QAction*>("Backup1");
    EXPECT_NE(item, nullptr);
    if (item) item->trigger();
    return memo;
  }

  // The archive's entries and their contents, read with libarchive.
  static std::map<QString, QByteArray> LerArquivo(const QString& caminho) {
    std::map<QString, QByteArray> entradas;
    archive* a = archive_read_new();
    archive_read_support_format_all(a);
    archive_read_support_filter_all(a);
    EXPECT_EQ(archive_read_open_filename(a, caminho.toLocal8Bit().constData(), 65536), ARCHIVE_OK) << caminho.toStdString();
    archive_entry* e = nullptr;
    while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
      QByteArray dados;
      char bloco[65536];
      la_ssize_t n;
      while ((n = archive_read_data(a, bloco, sizeof bloco)) > 0) dados.append(bloco, n);
      entradas[QString::fromUtf8(archive_entry_pathname_utf8(e))] = dados;
    }
    archive_read_free(a);
    return entradas;
  }

  DialogosRoteiro dialogos;
  QTemporaryDir destino;
  QTemporaryDir temporaria;
};
}  // namespace
