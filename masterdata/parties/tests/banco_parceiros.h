#pragma once
// A fresh database with the shipped schema, a program folder whose
// dictionary holds the financial and sales parts, a session of user 1 with
// every right, a temporary folder of its own, the installation's switches
// put back at the end, and the dialog seam answering as the test says.
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/erros.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/banco_cadastro_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

class BancoParceiros : public BancoCadastroTeste {
protected:
  void SetUp() override {
    BancoCadastroTeste::SetUp();
    if (HasFatalFailure()) return;
    IncorporarArquivosIni(QStringLiteral("Fin"));
    IncorporarArquivosIni(QStringLiteral("Ven"));
    tmpAnterior = PastaArquivosTemporarios;
    PastaArquivosTemporarios = pasta->Arquivo(QStringLiteral("tmp"));
    QDir().mkpath(PastaArquivosTemporarios);
    regAnterior = RegCli.Cadastro[EmpresaAtual];
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RegCli.Cadastro[EmpresaAtual] = regAnterior;
    PastaArquivosTemporarios = tmpAnterior;
    BancoCadastroTeste::TearDown();
  }
  void Exec(const QString& sql) { conexao->ExecSQL(sql); }
  // What a person types: the edit takes the focus and the keys.
  static void Digitar(QLineEdit* e, const QString& texto) {
    e->setFocus();
    e->selectAll();
    if (texto.isEmpty())
      QTest::keyClick(e, Qt::Key_Delete);
    else
      QTest::keyClicks(e, texto);
  }
  // A new record with its name and document typed and posted; false when
  // the post was refused (the insert is then dropped).
  template <class Formulario>
  static bool NovoComDocumento(Formulario& f, QLineEdit* nome, const QString& texto, const QString& cgc) {
    f.nav->Insert();
    Digitar(nome, texto);
    Digitar(f.eCgc, cgc);
    try {
      f.nav->Post();
    } catch (const tMeuErro&) {
      f.p->Cancel();
      return false;
    }
    return true;
  }
  // A key of the catalogue with its default for every user; access checked.
  void Direito(const QString& cad, int valdef) {
    conexao->ExecSQL("insert into cadastro (mod, cad, des, valdef) values ('Teste', $1, $1, $2)", {cad, valdef});
    LiberarConsultasPermissao();
    ControlarAcesso = true;
  }

  DialogosRoteiro dialogos;
  QString tmpAnterior;
  tRegCliCad regAnterior;
};
