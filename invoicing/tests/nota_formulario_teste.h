#pragma once
// The ground of the invoice form's output tests: a database with the
// invoicing module on, the form's rights, a fixed clock, the company's NF-e
// settings file, and the form opened on a model as a person opens it.
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/erros.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/empresa.h"
#include "testsupport/banco_cadastro_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"

namespace {

// The ground every invoice form test stands on: the forms registered, the
// invoicing module on, the form's rights, the clock fixed at `agora`; the
// model and series in use restored after.
class NotaFormularioBase : public BancoCadastroTeste {
protected:
  void SetUp() override {
    BancoCadastroTeste::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFaturamentoFormularios();
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->NotaFiscal = true;
    Relogio::DefinirAgora([this] { return agora; });
    modeloAnterior = gModNotFis, serieAnterior = gSerNotFis;
    SemearCatalogoPermissoes(LinhasPermissao());
    MudarDireito("CadNotFis", 1);
    MudarDireito("CadNotFis.AssOpeNotFis", 0);
    ControlarAcesso = true;
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ControlarAcesso = false;
    Relogio::DefinirAgora({});
    gModNotFis = modeloAnterior, gSerNotFis = serieAnterior;
    modulos.reset();
    BancoCadastroTeste::TearDown();
  }
  void Exec(const QString& sql) { conexao->ExecSQL(sql); }
  void GravarNFe(const QByteArray& texto) {
    QFile f(pasta->Arquivo(QStringLiteral("ini/NFe%1.ini").arg(CategoriaAtual)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
    f.close();
    LerEmitenteNFe();
  }
  // Typed into the named edit as a person types, then Enter.
  static void Digitar(QWidget& f, const char* nome, const QString& texto) {
    auto* e = f.findChild<QLineEdit*>(QLatin1String(nome));
    ASSERT_NE(e, nullptr) << nome;
    e->setFocus();
    e->selectAll();
    if (texto.isEmpty())
      QTest::keyClick(e, Qt::Key_Delete);
    else
      QTest::keyClicks(e, texto);
    QTest::keyClick(e, Qt::Key_Return);
  }
  // A command the form may refuse (the refusal aborts silently).
  template <class A>
  static void Tentar(A acao) {
    try {
      acao();
    } catch (const tMeuErro&) {
    }
  }

  QDateTime agora{QDate(2026, 6, 15), QTime(10, 0)};
  DialogosRoteiro dialogos;
  std::unique_ptr<ModulosTeste> modulos;
  QString modeloAnterior, serieAnterior;
};

// The output tests: the model in use kept in the configuration table.
class NotaFormularioTeste : public NotaFormularioBase {
protected:
  void SetUp() override {
    NotaFormularioBase::SetUp();
    if (HasFatalFailure()) return;
    conexao->ExecSQL("insert into config (con, val) values ('ModNotFis', '55')");
  }
  void Modelo(const QString& modelo) {
    conexao->ExecSQL("update config set val = $1 where con = 'ModNotFis'", {modelo});
  }
  void OpcaoInstalacao(const QString& chave, const QString& valor) {
    TIni ini(QStringLiteral("\\ini\\config.ini"));
    ini.WriteString(QStringLiteral("Instalacao.") + QString::number(EmpresaAtual), chave, valor);
  }
  template <class F = tCadNotFisNew>
  std::unique_ptr<F> Abrir() {
    auto f = std::make_unique<F>();
    f->Show();
    return f;
  }
};

}  // namespace
