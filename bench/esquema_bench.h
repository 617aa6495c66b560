#pragma once
// A benchmark's ground: a program folder holding the shipped dictionary
// parts it names (tab<parte>.ini under ini/), a private database with their
// schema made, and the session's connection on it until the end.  The
// including target defines SISTEMA_FONTES (the source tree).
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "bench/banco_bench.h"
#include "business/estoque.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"

struct EsquemaBench {
  QTemporaryDir pasta;
  std::unique_ptr<BancoBench> banco;

  EsquemaBench(const QString& nome, const QStringList& partes) {
    PastaSistema = pasta.path();
    QDir().mkpath(pasta.path() + "/ini");
    for (const QString& parte : partes)
      QFile::copy(QStringLiteral(SISTEMA_FONTES) + "/resources/ini/tab" + parte + ".ini",
                  pasta.path() + "/ini/tab" + parte + ".ini");
    banco = std::make_unique<BancoBench>(nome);
    Conexao = &banco->Conexao();
    IncorporarArquivosIni(partes.join(u','));
    ConferirTabelas("", false, nullptr, nullptr, "");
    // What the start-up's upkeep adds to the dictionary's schema, so the
    // figures are those of a shop's database.
    if (ExisteTabela(QStringLiteral("iteest"))) Conexao->ExecSQL(QString::fromLatin1(SqlIndiceEstoqueUnico));
  }
  ~EsquemaBench() { Conexao = nullptr; }
  EsquemaBench(const EsquemaBench&) = delete;
  EsquemaBench& operator=(const EsquemaBench&) = delete;
};
