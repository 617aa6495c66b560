#pragma once
// The production procedures' tests on the shipped schema: user "1" with
// every right, company 4, the clock at 03/06/2024 09:00 and the production
// module on, all of it put back after each test.
#include <QString>
#include <memory>

#include "business/gbd.h"
#include "business/tests/banco_meu.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/modulos_teste.h"

class BancoProducao : public BancoMeu {
protected:
  void SetUp() override {
    BancoMeu::SetUp();
    if (HasFatalFailure()) return;
    pg_ = Pg;
    controle_ = ControlarAcesso;
    categoria_ = CategoriaAtual;
    Pg.gCodUsuario = "1";
    ControlarAcesso = false;
    CategoriaAtual = 4;
    UsarGBD = false;
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->Producao = true;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 6, 3), QTime(9, 0)); });
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    modulos.reset();
    Pg = pg_;
    ControlarAcesso = controle_;
    CategoriaAtual = categoria_;
    BancoMeu::TearDown();
  }

  // Runs each ";"-separated statement of sql.
  void Preparar(const char* sql) {
    for (const QString& s : QString(sql).split(u';', Qt::SkipEmptyParts)) conexao->ExecSQL(s);
  }

  // User 5 logs in, rights are checked, and the catalogue holds chave
  // with the default "0" and no grant for him.
  void SemDireito(const QString& chave) {
    conexao->ExecSQL("insert into cadastro (cad, valdef, mod, des) values ($1, 0, 'Teste', $1)", {chave});
    Pg.gCodUsuario = "5";
    ControlarAcesso = true;
    ReabrirAcessos();
  }

  std::unique_ptr<ModulosTeste> modulos;

private:
  tPg pg_;
  bool controle_ = false;
  int categoria_ = 0;
};
