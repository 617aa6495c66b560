#pragma once
// A fresh database with the shipped schema, a program folder whose
// dictionary holds the sales part (tables, captions), a session of user 1
// with every right, and the dialog seam answering as the test says.
#include <QString>

#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/dicionario.h"
#include "testsupport/banco_cadastro_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

class BancoProdutos : public BancoCadastroTeste {
protected:
  void SetUp() override {
    BancoCadastroTeste::SetUp();
    if (HasFatalFailure()) return;
    IncorporarArquivosIni(QStringLiteral("Ven"));
  }
  void Exec(const char* sql) { conexao->ExecSQL(QString::fromUtf8(sql)); }

  DialogosRoteiro dialogos;
};
