// A backup end to end: a database of 100,000 rows and a data folder of
// 100 MB (half text that packs well, half random bytes that do not), made by
// the backup's own work (copy, pg_dump, 7z through libarchive, copy to the
// target, test), against pg_dump and "7zz a" run by hand on the same data.
// Prints the wall times and the archive sizes; never fails.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <exception>

#include "bench/banco_bench.h"
#include "foundation/db/conexao.h"
#include "foundation/sessao/sessao.h"
#include "platform/compactador_libarchive.h"
#include "shell/backup_geracao.h"

namespace {
constexpr int kLinhasBench = 100000;
constexpr int kArquivosBench = 100;
constexpr int kTamanhoArquivoBench = 1024 * 1024;

void PrepararBanco(TConexao& c) {
  c.ExecSQL("create table bench_itens (cod integer primary key, nom text, val numeric(15,4), dat date)");
  c.ExecSQL(QStringLiteral("insert into bench_itens select g, 'Produto de número ' || g || ' com descrição', "
                           "g * 1.25, date '2019-01-01' + (g % 365) from generate_series(1, %1) g")
                .arg(kLinhasBench));
}

void PrepararPasta(const QString& pasta) {
  QDir().mkpath(pasta + "/db");
  QRandomGenerator gerador(42);
  for (int i = 0; i < kArquivosBench; ++i) {
    QByteArray dados;
    dados.reserve(kTamanhoArquivoBench);
    if (i % 2 == 0) {
      while (dados.size() < kTamanhoArquivoBench)
        dados += QStringLiteral("%1;Cliente %2;Rua %3, %4;%5,%6\r\n")
                     .arg(dados.size())
                     .arg(gerador.bounded(100000))
                     .arg(gerador.bounded(1000))
                     .arg(gerador.bounded(9999))
                     .arg(gerador.bounded(100000))
                     .arg(gerador.bounded(100))
                     .toUtf8();
      dados.truncate(kTamanhoArquivoBench);
    } else {
      dados.resize(kTamanhoArquivoBench);
      gerador.fillRange(reinterpret_cast<quint32*>(dados.data()), kTamanhoArquivoBench / 4);
    }
    QFile f(pasta + QStringLiteral("/db/dados%1.bin").arg(i));
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("não foi possível criar os dados");
    f.write(dados);
  }
}

int Rodar(const QString& programa, const QStringList& argumentos, const QStringList& ambiente = {}) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.setStandardOutputFile(QProcess::nullDevice());
  if (!ambiente.isEmpty()) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString& v : ambiente) e.insert(v.section('=', 0, 0), v.section('=', 1));
    p.setProcessEnvironment(e);
  }
  p.start(programa, argumentos);
  p.waitForFinished(-1);
  return p.exitCode();
}

void Imprimir(const char* nome, qint64 ms, qint64 bytes) {
  std::printf("%-32s %8lld ms %12lld bytes\n", nome, static_cast<long long>(ms), static_cast<long long>(bytes));
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  try {
    BancoBench banco("bench_backup");
    PrepararBanco(banco.Conexao());
    QTemporaryDir raiz;
    const QString pasta = raiz.filePath("norvel");
    PrepararPasta(pasta);
    PastaSistema = pasta;
    InstalarCompactadorLibarchive();

    PedidoBackup p;
    p.fontes = {pasta};
    p.subpastas = {"db", "ini", "modelos"};
    p.arquivo = raiz.filePath("backup.7z");
    p.pastaTemp = raiz.filePath("tmp/norvelTmp");
    p.banco = banco.Conexao().Parametros;
    p.pgDump = LocalizarPgDump();
    QElapsedTimer t;
    t.start();
    const ResultadoBackup r = gerarTodoBackup(p, {});
    const qint64 msBackup = t.elapsed();
    if (!r.ok) std::printf("o backup falhou\n");
    Imprimir("backup (copia, dump, 7z, teste)", msBackup, QFileInfo(p.arquivo).size());

    const QString sete = QStandardPaths::findExecutable("7zz");
    if (sete.isEmpty() || p.pgDump.isEmpty()) {
      std::printf("7zz ou pg_dump ausente: sem comparação\n");
      return 0;
    }
    const QString manual = raiz.filePath("manual");
    QDir().mkpath(manual);
    t.restart();
    QStringList ambiente;
    if (!p.banco.Senha.isEmpty()) ambiente << "PGPASSWORD=" + p.banco.Senha;
    Rodar(p.pgDump, {"-h", p.banco.Servidor, "-p", QString::number(p.banco.Porta), "-U", p.banco.Usuario, "-F", "c",
                     "-b", "-f", manual + "/" + banco.Nome() + ".backup", banco.Nome()},
          ambiente);
    Rodar(sete, {"a", raiz.filePath("manual.7z"), manual + "/" + banco.Nome() + ".backup", pasta + "/db"});
    Rodar(sete, {"t", raiz.filePath("manual.7z")});
    const qint64 msManual = t.elapsed();
    Imprimir("pg_dump + 7zz a + 7zz t", msManual, QFileInfo(raiz.filePath("manual.7z")).size());
    std::printf("razão de tempo: %.2f\n", msManual > 0 ? double(msBackup) / double(msManual) : 0.0);
  } catch (const std::exception& e) {
    std::printf("bench_backup: %s\n", e.what());
  }
  return 0;
}
