// test-label: db
// "Gerar cópia como saída" and "Gerar devolução total do consignado" of the
// consignment register as a person uses them: the direction is checked
// first, the insert panel comes locked on the movement's party, and the new
// movement, its lines (the stored quantities, not the grid's rounded text)
// and their stock are all kept or none.
#include <gtest/gtest.h>

#include <QAction>
#include <memory>

#include "foundation/db/conexao.h"

#include "foundation/geral/banco.h"
#include "sales/documents/tests/registro_consignado_form_teste.h"
#include "shell/opcoes_execucao.h"
#include "testsupport/outra_estacao.h"

namespace {

class CopiaConsignadoForm : public RegistroConsignadoForm {
protected:
  void TearDown() override {
    LimPorVenCon = limPorAnterior_;
    CategoriaAtual = 0;
    RegistroConsignadoForm::TearDown();
  }
  // The least efficiency as the start-up reads it from the config table.
  void LimitePorcento(int limite) {
    GravarTabelaConfig(QStringLiteral("LimPorVenCon"), QString::number(limite));
    CorrigirEstoque();
    CodEstoqueAtual = 3;
  }
  // The copy command on movement mov, its panel confirmed as shown, then
  // the message that ends it.
  void Copiar(tcadVenCon& f, int mov, bool devolucao, const QString& mensagem) {
    Ir(f, mov);
    dialogos.EsperarModal(QStringLiteral("fIns"), [&f, devolucao](QWidget&) {
      EXPECT_EQ(f.eEntSaiIns->text(), devolucao ? "Entrada" : "Saída");
      EXPECT_EQ(f.eDatIns->text(), "10/03/2026");
      EXPECT_EQ(f.eCodCliIns->text(), "1");
      EXPECT_EQ(f.eCodVenIns->text(), "1");
      for (QLineEdit* e : {f.eEntSaiIns, f.eDatIns, f.eCodCliIns, f.eCodVenIns, f.eCodCatIns}) EXPECT_FALSE(e->isEnabled());
      return int(mrOk);
    });
    dialogos.EsperarMensagem(mensagem, 1);
    (devolucao ? f.Gerardevolucaototal1 : f.Gerarcopiacomosada1)->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_TRUE(f.eCodCliIns->isEnabled());
  }
  QString Movimentos() { return Texto("select string_agg(cod::text, ',' order by cod) from vencon"); }

private:
  int limPorAnterior_ = LimPorVenCon;
};

// Each command needs its direction: nothing is asked or written otherwise.
TEST_F(CopiaConsignadoForm, DirecaoErradaRecusaSemMudarNada) {
  struct Caso {
    int movimento;
    bool devolucao;
    const char* texto;
  };
  const Caso casos[] = {
      {21, false, "Este consignado não é de entrada!"},
      {22, true, "Este consignado não é de saída. Só é possível realizar uma devolução total de um consignado de saída!"},
  };
  AbrirCliente([&](tcadVenCon& f) {
    EXPECT_TRUE(f.Gerarcopiacomosada1->isVisible());
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.movimento);
      Ir(f, c.movimento);
      dialogos.EsperarMensagem(QString::fromUtf8(c.texto), 1);
      (c.devolucao ? f.Gerardevolucaototal1 : f.Gerarcopiacomosada1)->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    }
  });
  EXPECT_EQ(Movimentos(), "21,22,23");
  EXPECT_EQ(Estoque(1), "50/50");
}

// Supplier mode has no copy commands.
TEST_F(CopiaConsignadoForm, ModoFornecedorNaoMostraAsCopias) {
  AbrirRegistro(QStringLiteral("Consignação de Fornecedor"), [](tcadVenCon& f) {
    EXPECT_FALSE(f.Gerarcopiacomosada1->isVisible());
    EXPECT_FALSE(f.Gerardevolucaototal1->isVisible());
  });
}

// An entry copied as exit: the new header, every line with its stored
// quantity (1.256, shown as 1,26) and observation, and both stocks out.
TEST_F(CopiaConsignadoForm, CopiaComoSaidaGravaCabecalhoLinhasEEstoque) {
  conexao->ExecSQL(QStringLiteral("insert into itevenco (codvencon, codmer, qua, val, obs) values "
                                  "(22, 2, 1.256, 4, 'azul'), (22, 1, 2, 10, null)"));
  AbrirCliente([&](tcadVenCon& f) {
    Ir(f, 22);
    ASSERT_EQ(f.sgIte->rowCount(), 2);
    Copiar(f, 22, false, QStringLiteral("Movimento gerado com sucesso!"));
    const int novo = Contar("select cod from vencon where cod not in (21, 22, 23)");
    EXPECT_EQ(f.CodigoAtual(), novo);
    EXPECT_EQ(f.sgIte->rowCount(), 2);
    EXPECT_FALSE(conexao->InTransaction());
  });
  EXPECT_EQ(Texto("select entsai || pen || clifor || codcli || codven || dat::text from vencon where cod not in (21, 22, "
                  "23)"),
            "S1C112026-03-10");
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || qua::float8 || '@' || val::float8 || ':' || coalesce(obs, '-'), "
                  "' ' order by codmer) from itevenco where codvencon not in (21, 22, 23)"),
            "1:2@10:- 2:1.256@4:azul");
  EXPECT_EQ(Estoque(1), "48/48");
  EXPECT_EQ(Estoque(2), "48.744/48.744");
}

// An entry of products 2 and 1, in that order, copied as exit while a sale
// at another workstation has moved product 1 and goes on to move 2: taking
// its rows in the lines' order the copy would hold 2 and wait on 1, and the
// two would deadlock.  In product order the copy waits on 1, the sale moves
// 2 and commits, the copy then finishes: the stock is what both say.
TEST_F(CopiaConsignadoForm, UmaCopiaEUmaVendaNosMesmosProdutosEsperamUmaPelaOutra) {
  conexao->ExecSQL(QStringLiteral("insert into itevenco (codvencon, codmer, qua, val) values "
                                  "(22, 2, 3, 4), (22, 1, 2, 10)"));
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update iteest set estest = estest - 5, estatu = estatu - 5 where codest = 3 and codmer = 1");
  AbrirCliente([&](tcadVenCon& f) {
    Ir(f, 22);
    ASSERT_EQ(f.sgIte->rowCount(), 2);
    EXPECT_TRUE(ConfirmarOutraNaEspera(
        *outra, *OutraConexao("OBSERVADOR-usuario3"),
        [&] { Copiar(f, 22, false, QStringLiteral("Movimento gerado com sucesso!")); },
        [&] { outra->ExecSQL("update iteest set estest = estest - 7, estatu = estatu - 7 where codest = 3 and codmer = 2"); }));
    EXPECT_FALSE(conexao->InTransaction());
  });
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || qua::float8, ' ' order by cod) from itevenco "
                  "where codvencon not in (21, 22, 23)"),
            "2:3 1:2");
  EXPECT_EQ(Estoque(1), "43/43");
  EXPECT_EQ(Estoque(2), "40/40");
}

// A total return of an exit whose pieces partly came back is refused on
// the short row and leaves no movement, line or stock move.
TEST_F(CopiaConsignadoForm, DevolucaoTotalDeSaidaJaDevolvidaEmParteNadaGrava) {
  conexao->ExecSQL(QStringLiteral("insert into itevenco (codvencon, codmer, qua, val) values (21, 2, 3, 4), (22, 2, 2, 4)"));
  AbrirCliente([&](tcadVenCon& f) {
    Copiar(f, 21, true, QStringLiteral("Quantidade do acerto menor que quantidade devolvida."));
    EXPECT_EQ(f.CodigoAtual(), 21);
  });
  EXPECT_EQ(Movimentos(), "21,22,23");
  EXPECT_EQ(Contar("select count(*) from itevenco"), 3);
  EXPECT_EQ(Estoque(1), "50/50");
  EXPECT_EQ(Estoque(2), "50/50");
}

// Another workstation returns pieces of the same exit and holds its
// movement while the total return runs: the return waits for it, counts
// those pieces and is refused, leaving no movement, line or stock move.
TEST_F(CopiaConsignadoForm, DevolucaoTotalEsperaADevolucaoDeOutraEstacao) {
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("with m as (select cod from vencon where cod = 22 for update) "
                 "insert into itevenco (codvencon, codmer, qua, val) select cod, 1, 2, 10 from m");
  AbrirCliente([&](tcadVenCon& f) {
    EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] {
      Copiar(f, 21, true, QStringLiteral("Quantidade do acerto menor que quantidade devolvida."));
    }));
    EXPECT_FALSE(conexao->InTransaction());
  });
  EXPECT_EQ(Movimentos(), "21,22,23");
  EXPECT_EQ(Texto("select string_agg(codvencon || ':' || qua::float8, ' ' order by cod) from itevenco"), "21:5 22:2");
  EXPECT_EQ(Estoque(1), "50/50");
}

// Below the least efficiency a total return is refused, unless the user
// may go past the limit (CadVenCon.SemLim): then every piece comes back in.
TEST_F(CopiaConsignadoForm, EficienciaAbaixoDoLimiteSoComSemLim) {
  ExecutarVariosPedido(*conexao, "insert into vencon (cod, entsai, codcli, pen, dat, codven, clifor) values "
                                 "(24, 'S', 1, 1, '2026-03-09', 1, 'C');"
                                 "insert into itevenco (codvencon, codmer, qua, val) values (24, 2, 10, 4), (22, 2, 4, 4)");
  LimitePorcento(80);
  for (int semLim : {0, 1}) {
    SCOPED_TRACE(semLim);
    MudarDireito(QStringLiteral("CadVenCon.SemLim"), semLim);
    AbrirCliente([&](tcadVenCon& f) {
      Copiar(f, 21, true,
             semLim ? QStringLiteral("Movimento gerado com sucesso!")
                    : QStringLiteral("% das peças retiradas, que é inferior o limite mínimo de 80%. Você não poderá "
                                     "receber mais produtos desse cliente até fazer acerto."));
    });
    EXPECT_EQ(Contar("select count(*) from vencon"), semLim ? 5 : 4);
    EXPECT_EQ(Estoque(1), semLim ? "55/55" : "50/50");
  }
  EXPECT_EQ(Texto("select entsai || ':' || string_agg(codmer || 'x' || qua::float8 || '@' || val::float8, ' ') from "
                  "vencon join itevenco on codvencon = vencon.cod where vencon.cod not in (21, 22, 23, 24) group by entsai"),
            "E:1x5@10");
}

}  // namespace
