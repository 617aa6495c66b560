#pragma once
// The receipt procedures' tests on the shipped schema: the run values of
// BancoFinanceiro, a fine of 2 %, simple interest of 3 % a month without
// grace, and the entry types, accounts, receivables and instalments most
// tests share; every run value touched is put back after each test.
#include <QString>
#include <QTableWidget>
#include <memory>

#include "business/configuracao.h"
#include "business/juros.h"
#include "business/quadro.h"
#include "business/tests/banco_financeiro.h"
#include "business/tests/taxas_cobranca_teste.h"

class BancoRecebimento : public BancoFinanceiro {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    DefinirTaxasCobrancaTeste();
    CorrecaoIniciada = false;
    AuxRecNov = true;
    ContaCaixaPadrao = 0;
    Preparar(
        "insert into tipcc (cod, tipcc) values (3, 'Receber'), (7, 'Troco'), (9, 'Desc. Duplicata'), "
        "(10, 'Tributos Desc. Dupl.'), (12, 'Dep Bloq'), (14, 'Receb Dinheiro');"
        "insert into cc (cod, sal, salblo) values (1, 0, 0), (5, 0, 0), (7, 100, 0);"
        "insert into receber (cod, codcli, codcat) values (1, 1, 2), (2, 1, 3);"
        "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values "
        "(10, 1, '1', '2026-06-01', 100, 0), (11, 1, '2', '2026-07-01', 100, 0), "
        "(12, 2, '1', '2026-06-01', 100, 0), (13, 2, 'AD', '2026-06-01', 300, 0)");
  }
  void TearDown() override {
    LimparTaxasCobrancaTeste();
    CorrecaoIniciada = false;
    AuxRecNov = false;
    ContaCaixaPadrao = 0;
    BancoFinanceiro::TearDown();
  }

  // A string grid of the rows given as ";"-separated cells, one text per
  // row; the titles live in the header.
  static std::unique_ptr<QTableWidget> Grade(const QStringList& linhas, int colunas) {
    auto g = std::make_unique<QTableWidget>(linhas.size(), colunas);
    for (int i = 0; i < linhas.size(); ++i) {
      const QStringList celulas = linhas[i].split(u';');
      for (int c = 0; c < colunas && c < celulas.size(); ++c) g->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
    return g;
  }

  // User 5 logs in, rights are checked, and the catalogue holds chave
  // with the default "0" and no grant for him.
  void SemDireito(const QString& chave) {
    conexao->ExecSQL("insert into cadastro (cad, valdef, mod, des) values ($1, 0, 'Teste', $1)", {chave});
    Pg.gCodUsuario = "5";
    ControlarAcesso = true;
    ReabrirAcessos();
  }

  // "cod:label:value:difference:paid:form:bank entry" of every instalment.
  QString Parcelas() {
    return Texto("select coalesce(string_agg(cod || ':' || trim(numpar) || ':' || coalesce(vlrpag::float8::text, '') || ':' "
                 "|| coalesce(vlrdif::float8::text, '') || ':' || pag || ':' || coalesce(codforpag, 0) || ':' || "
                 "coalesce(codlancc, 0), ' ' order by cod), '') from parrec");
  }
  // "account:value:type" of every bank entry.
  QString Lancamentos() {
    return Texto("select coalesce(string_agg(codcc || ':' || vlr::float8 || ':' || codtipcc, ' ' order by cod), '') "
                 "from lancc");
  }
  // "account:balance/blocked" of every account.
  QString Saldos() {
    return Texto("select string_agg(cod || ':' || sal::float8 || '/' || salblo::float8, ' ' order by cod) from cc");
  }
  // Everything the receipts write, for "nothing was written".
  int Escritas() {
    return Contar("select (select count(*) from lancc) + (select count(*) from chrec) + (select count(*) from chxrec) "
                  "+ (select count(*) from troparrec) + (select count(*) from saladirec) + (select count(*) from movevefin) "
                  "+ (select count(*) from parrec where pag = 1 or codparori is not null) + (select count(*) from log)");
  }
};
