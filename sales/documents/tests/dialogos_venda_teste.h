#pragma once
// What every test of the shared sale dialogs sets up: the dialogs registered
// as main() registers them, a session of user 1, a test folder and the
// scripted message boxes; afterwards the deferred deletes run and the
// permission queries are released before the database goes.  Included by
// the folder's test files; everything stays local to them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "foundation/db/conexao.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "sales/documents/registro.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

class DialogosVendaBase : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    RegistrarFormulariosDocumentosVenda();
    pgAnterior_ = Pg;
    Pg = tPg{};
    Pg.gCodUsuario = "1";
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    Pg = pgAnterior_;
    BancoTeste::TearDown();
  }
  void Exec(const char* sql) { conexao->ExecSQL(QString::fromUtf8(sql)); }

  PastaTeste pasta;
  DialogosRoteiro dialogos;

private:
  tPg pgAnterior_;
};

}  // namespace
