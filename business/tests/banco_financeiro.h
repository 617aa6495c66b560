#pragma once
// The run values the money procedures' tests share on the shipped schema:
// user "1" with every right, no database manager, the finance module on,
// the Brazilian separators and the clock at 10/06/2026 09:00; everything
// touched is put back after each test.
#include <QString>
#include <memory>

#include "business/gbd.h"
#include "business/tests/banco_meu.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/modulos_teste.h"

class BancoFinanceiro : public BancoMeu {
protected:
  void SetUp() override {
    BancoMeu::SetUp();
    if (HasFatalFailure()) return;
    pg_ = Pg;
    controle_ = ControlarAcesso;
    Pg.gCodUsuario = "1";
    ControlarAcesso = false;
    UsarGBD = false;
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->Financeiro = true;
    SeparadorDecimal = u',';
    SeparadorMilhar = u'.';
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(9, 0)); });
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    modulos.reset();
    Pg = pg_;
    ControlarAcesso = controle_;
    UsarGBD = false;
    SeparadorDecimal = u',';
    SeparadorMilhar = u'.';
    BancoMeu::TearDown();
  }

  // Runs each ";"-separated statement of sql on the program's connection
  // (inside a transaction the test holds, unlike Executar).
  void Preparar(const QString& sql) {
    for (const QString& s : sql.split(u';', Qt::SkipEmptyParts))
      if (!s.trimmed().isEmpty()) conexao->ExecSQL(s);
  }

  std::unique_ptr<ModulosTeste> modulos;

private:
  tPg pg_;
  bool controle_ = false;
};
