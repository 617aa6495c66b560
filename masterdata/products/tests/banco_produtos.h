#pragma once
// A fresh database with the shipped schema, a program folder whose
// dictionary holds the sales part (tables, captions), a session of user 1
// with every right, and the dialog seam answering as the test says.
#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include "business/secoes.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/dicionario.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/prices/registro.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/registro.h"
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

// The product register as the menu opens it, with its forms and its
// operations registered; the company record is put back at the end.
class RegistroProdutosTeste : public BancoProdutos {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosProdutos();
    RegistrarFormulariosPrecos();
    RegistrarOperacoesProdutos();
    empresaAnterior = RegCli.Cadastro[EmpresaAtual];
    secoesAnteriores = SecoesProdutoAcabado;
  }
  void TearDown() override {
    delete form.data();
    RemoverOperacoesProdutos();
    RegCli.Cadastro[EmpresaAtual] = empresaAnterior;
    SecoesProdutoAcabado = secoesAnteriores;
    BancoProdutos::TearDown();
  }
  tcadMer& AbrirRegistro() {
    delete form.data();
    form = qobject_cast<tcadMer*>(CriarFormulario(QStringLiteral("tcadMer")));
    EXPECT_NE(form.data(), nullptr);
    form->setProperty("MerIns", QStringLiteral("M"));
    form->Show();
    QCoreApplication::processEvents();
    return *form;
  }
  // Runs the register's menu item, which must show.
  void ItemRegistro(const char* nome) {
    QAction* item = AbrirRegistro().findChild<QAction*>(nome);
    ASSERT_TRUE(item && item->isVisible()) << nome;
    item->trigger();
  }

  // The sections just inserted tell the register which ones list products,
  // as at start-up with the sales module on.
  void CarregarSecoes() {
    RegCli.Cadastro[EmpresaAtual].Vendas = true;
    CarregarTiposSecao();
  }

  QPointer<tcadMer> form;
  tRegCliCad empresaAnterior;
  ListaSecoes secoesAnteriores{};
};
