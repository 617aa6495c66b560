// test-label: gui
// "Requisição de Materiais" > "Gerar" of the purchase form opened from
// "Comercial > Compras": the dialog's rows, each press of "Gerar Requisção"
// making one output requisition linked to the purchase items, and the rows
// refused or left out.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "purchasing/entry/gerreqmat.h"
#include "purchasing/entry/tests/compra_menu_teste.h"

namespace {

class GerReqMat : public CompraMenuTeste {
protected:
  void SetUp() override {
    CompraMenuTeste::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into placon (cod, codseq, placon) values (10, '1.01', 'Materiais'), (11, '3.02', 'Consumo');"
             "insert into cencus (cod, cencus) values (5, 'Obra');"
             "insert into mercador (cod, codbar, mer, codplacon) values (1, 'R1', 'Cimento', 10), (2, 'R2', 'Areia', null), "
             "(3, 'R3', 'Brita', null);"
             "insert into iteest (codest, codmer, estest, estatu) select 3, g, 100, 100 from generate_series(1, 3) g;"
             "insert into pedent (cod, dat, bai, valbru, valimp) values (20, current_date, 0, 0, 0);"
             "insert into itepeden (cod, codped, codmer, qua, val) values (200, 20, 1, 3, 2), (201, 20, 2, 4, 1.5), "
             "(202, 20, 3, 1, 9)");
  }
  // The dialog opened from the menu on purchase 20; acao works in it.
  void Gerar(std::function<void(TmovGerReqMat&)> acao) {
    tcadPedEnt* f = Abrir();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->p->Locate(QStringLiteral("cod"), 20));
    dialogos.EsperarModal("TmovGerReqMat", [acao](QWidget& w) {
      acao(dynamic_cast<TmovGerReqMat&>(w));
      return int(mrCancel);
    });
    Comando(*f, "GerarReqMat1");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  static void Qtd(TmovGerReqMat& d, int linha, const QString& qtd) { d.gIte->item(linha, 3)->setText(qtd); }
  static void Pressionar(TmovGerReqMat& d) { d.findChild<QPushButton*>(QStringLiteral("bGerReqMat"))->click(); }
  static QString Coluna(TmovGerReqMat& d, int coluna) {
    QStringList v;
    for (int r = 0; r < d.gIte->rowCount(); ++r) v << d.gIte->item(r, coluna)->text();
    return v.join(u' ');
  }
  QString Requisicoes() {
    return Texto("select coalesce(string_agg(q.cod || ':' || q.entsai || q.pen || ' ' || coalesce(q.codcencus::text, '-') || "
                 "' ' || coalesce(q.codplacon::text, '-') || ' [' || (select string_agg(i.codmer || 'x' || i.qua::float8 || "
                 "'@' || coalesce(i.codplacon::text, '-'), ' ' order by i.cod) from itereqma i where i.codreqmat = q.cod) "
                 "|| ']', ', ' order by q.cod), '') from reqmat q");
  }
  QString Vinculos() {
    return Texto("select string_agg(coalesce(coditereqmat, 0)::text, ' ' order by cod) from itepeden");
  }
};

// Two presses: the first issues rows 1 and 3 (row 2 at 0 is left out
// silently), the second row 2 and refuses the rows already issued.
TEST_F(GerReqMat, DuasRequisicoesAsEmitidasRecusadasNaSegunda) {
  Gerar([this](TmovGerReqMat& d) {
    EXPECT_EQ(Coluna(d, 0), "NÃO NÃO NÃO");
    EXPECT_EQ(Coluna(d, 5), "10  ");   // the product's own account
    d.eCodCenCus->EditCodigo()->setText("5");
    d.eCodPlaCon->EditCodigo()->setText("3.02");
    Qtd(d, 1, "0");
    Qtd(d, 2, "0,5");
    Pressionar(d);
    EXPECT_EQ(Coluna(d, 0), "SIM NÃO SIM");
    Qtd(d, 1, "4");
    dialogos.EsperarMensagem("'R1 - Cimento', pois ele já foi gerado", 1);
    dialogos.EsperarMensagem("'R3 - Brita', pois ele já foi gerado", 1);
    Pressionar(d);
    EXPECT_EQ(Coluna(d, 0), "SIM SIM SIM");
  });
  const QString r = Requisicoes();
  EXPECT_EQ(r.section(", ", 0, 0).section(':', 1), "S1 5 11 [1x3@10 3x0.5@11]");
  EXPECT_EQ(r.section(", ", 1, 1).section(':', 1), "S1 5 11 [2x4@11]");
  EXPECT_EQ(Texto("select count(*) from itepeden i join itereqma r on r.cod = i.coditereqmat and r.codmer = i.codmer"),
            "3");
  // Both stocks go down.
  EXPECT_EQ(Estoques(), "1:97/97 2:96/96 3:99.5/99.5");
}

TEST_F(GerReqMat, TodasJaEmitidasUmaRecusaPorLinhaESemRequisicao) {
  Preparar("insert into reqmat (cod, entsai, pen, codcencus, codplacon) values (70, 'S', 1, 5, 11);"
           "insert into itereqma (cod, codreqmat, codmer, qua, codplacon) values (700, 70, 1, 3, 0), (701, 70, 2, 4, 10), "
           "(702, 70, 3, 1, null);"
           "update itepeden set coditereqmat = cod + 500");
  Gerar([this](TmovGerReqMat& d) {
    // An issued row shows its item's account, else its requisition's, and
    // the requisition's centre.
    EXPECT_EQ(Coluna(d, 5), "11 10 11");
    EXPECT_EQ(Coluna(d, 7), "5 5 5");
    for (const char* m : {"requisiçao 700.", "requisiçao 701.", "requisiçao 702."}) dialogos.EsperarMensagem(m, 1);
    Pressionar(d);
  });
  EXPECT_EQ(Texto("select count(*) from reqmat"), "1");
  EXPECT_EQ(Estoques(), "1:100/100 2:100/100 3:100/100");
}

// A row whose stock refuses is left out, told; the others are issued and
// linked.
TEST_F(GerReqMat, FalhaDeEstoqueDeixaALinhaDeFora) {
  conexao->ExecSQL("create function recusa_estoque_req() returns trigger language plpgsql as $$ begin "
                   "if new.codmer = 2 then raise exception 'estoque bloqueado'; end if; return new; end $$");
  conexao->ExecSQL("create trigger recusa before update on iteest for each row execute function recusa_estoque_req()");
  Gerar([this](TmovGerReqMat& d) {
    dialogos.EsperarMensagem("estoque bloqueado", 1);
    Pressionar(d);
    EXPECT_EQ(Coluna(d, 0), "SIM NÃO SIM");
  });
  EXPECT_EQ(Requisicoes().section(':', 1), "S1 - - [1x3@10 3x1@-]");
  EXPECT_EQ(Vinculos().section(' ', 1, 1), "0");
  EXPECT_EQ(Estoques(), "1:97/97 2:100/100 3:99/99");
}

}  // namespace
