#pragma once
// The requisition's fixture on the shipped schema: company 1 on stock
// location 3, rights as a fresh installation has them, a fixed clock, three
// products with stock (A 1: 10/10, B 2: 3/0, C 3: 20/20) and a reservation
// (ResMer 50) whose item 60 delivered 12 of 20 units of A.
#include <QDateTime>

#include "business/tests/banco_vendas.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"

inline const QDate kDiaReq(2026, 3, 10);

class RequisicaoBanco : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirAgora([] { return QDateTime(kDiaReq, QTime(9, 30)); });
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("2");
    Pg.gUsuario = QStringLiteral("BIA");
    CategoriaAtual = 1;
    TabelaPrecoPadrao = 1;
    (*modulos)->Producao = true;
    Preparar(
        "insert into usuario (cod, usu) values (2, 'BIA') on conflict do nothing;"
        "insert into categori (cod, cat, codest) values (1, 'Loja', 3), (2, 'Fábrica', 3);"
        "insert into secmer (cod, secmer, tip) values (1, 'Acabados', 0), (2, 'Insumos', 1), (3, 'Revenda', 8);"
        "insert into mercador (cod, codbar, mer, uni, codsecmer, valven, ativo) values "
        "(1, 'AAA', 'Produto A', 'UN', 1, 10, 1), (2, 'BBB', 'Produto B', 'KG', 2, 4.5, 1), "
        "(3, 'CCC', 'Produto C', 'UN', 3, 7, 1);"
        "insert into itetabpr (codtabpre, codmer, valven) values (1, 1, 20);"
        "insert into iteest (codest, codmer, estest, estatu) values (3, 1, 10, 10), (3, 2, 3, 0), (3, 3, 20, 20);"
        "insert into resmer (cod, dat, temreqmat) values (50, '2026-03-01', 1);"
        "insert into iteresmer (cod, codresmer, codmer, quaped, quaent) values (60, 50, 1, 20, 12)");
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = false;
    RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = false;
    CategoriaAtual = 0;
    TabelaPrecoPadrao = 0;
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg = pgAnterior_;
    BancoVendas::TearDown();
  }
  // A right of the catalogue as the administrator sets it for everyone.
  void Direito(const QString& chave, bool concedido) {
    conexao->ExecSQL(QStringLiteral("update cadastro set valdef = %1 where lower(cad) = lower('%2')")
                         .arg(concedido ? 1 : 0)
                         .arg(chave));
    LiberarConsultasPermissao();
  }
  // A requisition written as the form leaves it: header, items, stock moved.
  int Requisicao(const QString& entSai, const QString& itens, const QString& dat = "2026-03-10") {
    const int cod = Contar(QStringLiteral("insert into reqmat (dat, entsai, pen, codcat) values ('%1', '%2', 1, 1) "
                                          "returning cod")
                               .arg(dat, entSai));
    for (const QString& par : itens.split(u' ', Qt::SkipEmptyParts)) {
      const QStringList p = par.split(u':');
      conexao->ExecSQL(QStringLiteral("insert into itereqma (codreqmat, codmer, qua, val, coditeresmer) "
                                      "values (%1, %2, %3, 1, %4)")
                           .arg(cod)
                           .arg(p[0], p[1], p.size() > 2 ? p[2] : QStringLiteral("null")));
      conexao->ExecSQL(QStringLiteral("update iteest set estest = estest %1 %2, estatu = estatu %1 %2 "
                                      "where codest = 3 and codmer = %3")
                           .arg(entSai == QLatin1String("S") ? QStringLiteral("-") : QStringLiteral("+"))
                           .arg(p[1], p[0]));
    }
    return cod;
  }
  // "product:qty" of the requisition's items, by item.
  QString Itens(int cod) {
    return Texto(QStringLiteral("select coalesce(string_agg(codmer || ':' || qua::float8, ' ' order by cod), '') "
                                "from itereqma where codreqmat = %1")
                     .arg(cod));
  }
  DialogosRoteiro dialogos;

private:
  decltype(Pg) pgAnterior_;
};
