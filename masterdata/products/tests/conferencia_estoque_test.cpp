// test-label: db
// The stock recount from the product register's menu: the documents that
// move stock summed per variant, the companies of the current stock
// location only, the fiscal stock from the invoices, differences below half
// a cent left alone, the refusal of a branch that receives its data, and
// "Cancelar" keeping the batches already written.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "business/secoes.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/conferencia_estoque_cadastro.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/prices/registro.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/registro.h"
#include "masterdata/products/tests/banco_produtos.h"

namespace {

class ConferenciaEstoqueForm : public RegistroProdutosTeste {
protected:
  void SetUp() override {
    RegistroProdutosTeste::SetUp();
    if (HasFatalFailure()) return;
    auto& empresa = RegCli.Cadastro[EmpresaAtual];
    empresa.CadMer_Padrao = empresa.CadMer_Tamanho = empresa.Producao = false;
    empresa.NotaFiscal = empresa.Vendas = true;
    categoriaAnterior = CategoriaAtual;
    estoqueAnterior = CodEstoqueAtual;
    CategoriaAtual = 1;
    CodEstoqueAtual = 1;
    // Document tables and columns other modules declare; the recount reads
    // whatever this installation has.
    Exec("alter table vencon add column if not exists pen integer");
    Exec("alter table notfis add column if not exists can integer");
    Exec("alter table notfis add column if not exists ent integer");
    Exec("create table if not exists itenotfi (cod serial primary key, cnotfis integer, codmer integer, "
         "qua numeric, cfo character(4))");
    Exec("insert into secmer (cod, secmer, tip) values (1, 'Confecção', 0)");
    secoesAnteriores = SecoesProdutoAcabado;
    CarregarTiposSecao();
    Exec("insert into categori (cod, cat, codest) values (1, 'Matriz', 1), (2, 'Filial', 2)");
    Exec("insert into mercador (cod, codbar, mer, codsecmer, ativo, filtro) values "
         "(1, 'A', 'Camisa', 1, null, 0), (2, 'B', 'Calça', 1, 1, 0), (3, 'C', 'Meia', 1, 1, 0), "
         "(4, 'D', 'Inativo', 1, 0, 0)");
    Exec("insert into iteest (codest, codmer, estest) values (1, 1, 0), (1, 2, 4.004), (1, 3, 1), (1, 4, 0), "
         "(2, 1, 77)");
    // A: purchases 10, sales 3, a purchase return 1, a pending consignment
    // out 2 -> 4; another company's sale and a consignment not pending
    // do not count.
    Exec("insert into pedent (cod, codcat) values (1, 1)");
    Exec("insert into itepeden (codped, codmer, qua) values (1, 1, 6), (1, 1, 4), (1, 2, 4)");
    Exec("insert into pedsai (cod, codcat, exportou) values (1, 1, 1), (2, 2, 0)");
    Exec("insert into itepedsa (codped, codmer, quaven) values (1, 1, 3), (2, 1, 5)");
    Exec("insert into devcom (cod, codcat) values (1, 1)");
    Exec("insert into itedevco (coddevcom, codmer, qua) values (1, 1, 1)");
    Exec("insert into vencon (cod, entsai, pen, codcat) values (1, 'S', 1, 1), (2, 'S', 0, 1)");
    Exec("insert into itevenco (codvencon, codmer, qua) values (1, 1, 2), (2, 1, 7)");
    Exec("insert into transfer (cod, sitdes, codcat) values (1, 2, 1), (2, 1, 1)");
    Exec("insert into itetra (codtra, codmer, qua) values (1, 3, 9), (2, 3, 100)");
    // Fiscal stock of A: in 6, out 1; a cancelled invoice and a CFOP that
    // moves no fiscal stock do not count -> 5.
    Exec("insert into cfo (cfo, tipmovfis) values ('1102', 1), ('5102', 1), ('5949', 0) on conflict do nothing");
    Exec("update cfo set tipmovfis = 0 where cfo = '5949'");
    Exec("insert into notfis (c, cod, ent, can) values (1, 1, 1, 0), (2, 2, 0, 0), (3, 3, 1, 1)");
    Exec("insert into itenotfi (cnotfis, codmer, qua, cfo) values (1, 1, 6, '1102'), (2, 1, 1, '5102'), "
         "(3, 1, 100, '1102'), (1, 1, 50, '5949')");
  }
  void TearDown() override {
    SecoesProdutoAcabado = secoesAnteriores;
    CategoriaAtual = categoriaAnterior;
    CodEstoqueAtual = estoqueAnterior;
    RegistroProdutosTeste::TearDown();
  }
  QString Estoque(int codmer, int codest = 1) {
    return ExecutarMeu(QStringLiteral("select round(estest, 3)::text from iteest where codest = $1 and codmer = $2"),
                       {codest, codmer})
        .Texto(0, 0);
  }
  QString EstoqueFiscal(int codmer) {
    return ExecutarMeu(QStringLiteral("select coalesce(round(estfis::numeric, 2)::text, '') from mercador where cod = $1"),
                       {codmer})
        .Texto(0, 0);
  }

  decltype(SecoesProdutoAcabado) secoesAnteriores{};
  int categoriaAnterior = -1, estoqueAnterior = 0;
};

TEST_F(ConferenciaEstoqueForm, TodosSomaOsDocumentosDaEmpresaEAsNotas) {
  tcadMer& f = AbrirRegistro();
  QAction* todos = f.findChild<QAction*>("Todos1");
  ASSERT_TRUE(todos->isVisible());
  dialogos.EsperarMensagem("Conferir o estoque de todos os produtos?", 1)
      .EsperarMensagem("TODOS outros Terminais deverm sair do Sistema.", 1);
  todos->trigger();
  EXPECT_EQ(Estoque(1), "4.000");
  EXPECT_EQ(Estoque(2), "4.004") << "4.004 and 4.000 agree at two decimals";
  EXPECT_EQ(Estoque(3), "0.000") << "a transfer counts only with production";
  EXPECT_EQ(Estoque(4), "0.000") << "an inactive variant is not recounted";
  EXPECT_EQ(Estoque(1, 2), "77.000") << "another stock location is not written";
  EXPECT_EQ(EstoqueFiscal(1), "5.00");
  ASSERT_EQ(f.UltimasCorrecoesEstoque.size(), 3) << f.UltimasCorrecoesEstoque.join('\n').toStdString();
  for (const QString& linha : f.UltimasCorrecoesEstoque)
    EXPECT_TRUE(linha.startsWith("A: ") || linha.startsWith("C: ")) << linha.toStdString();
}

// The main window's scheduled check and the invoice form's check before a
// send reach the register by its name: the recount runs unasked.
TEST_F(ConferenciaEstoqueForm, OutraParteDoSistemaConfereSemPerguntas) {
  EXPECT_TRUE(ConferirEstoqueCadastroProdutos());
  EXPECT_EQ(Estoque(1), "4.000");
  EXPECT_EQ(EstoqueFiscal(1), "5.00");
}

// The items refer to their invoice by its key c: numbers shuffled among the
// invoices change nothing.
TEST_F(ConferenciaEstoqueForm, NotasLigadasPelaChaveENaoPeloNumero) {
  Exec("update notfis set cod = case c when 1 then 2 when 2 then 3 else 1 end");
  tcadMer& f = AbrirRegistro();
  dialogos.EsperarMensagem("Conferir o estoque de todos os produtos?", 1)
      .EsperarMensagem("TODOS outros Terminais deverm sair do Sistema.", 1);
  f.findChild<QAction*>("Todos1")->trigger();
  EXPECT_EQ(EstoqueFiscal(1), "5.00");
}

TEST_F(ConferenciaEstoqueForm, TransferenciasContamSoComProducao) {
  RegCli.Cadastro[EmpresaAtual].Producao = true;
  tcadMer& f = AbrirRegistro();
  f.Conferir1Click();
  EXPECT_EQ(Estoque(3), "9.000");
  EXPECT_EQ(Estoque(1), "4.000");
}

// "Atual" recounts the reference on screen only and asks nothing first.
TEST_F(ConferenciaEstoqueForm, AtualSoAReferenciaNaTela) {
  tcadMer& f = AbrirRegistro();
  ASSERT_TRUE(f.p->Locate("CodBar", "C"));
  dialogos.EsperarMensagem("TODOS outros Terminais", 1);
  f.findChild<QAction*>("Atual1")->trigger();
  EXPECT_EQ(Estoque(3), "0.000");
  EXPECT_EQ(Estoque(1), "0.000");
  EXPECT_EQ(EstoqueFiscal(1), "");
}

// A branch that receives sales (the export mark exists, nothing exported)
// does not recount: told from the menu, silent for other forms.
TEST_F(ConferenciaEstoqueForm, FilialQueRecebeDadosNaoConfere) {
  Exec("update pedsai set exportou = 0");
  tcadMer& f = AbrirRegistro();
  dialogos.EsperarMensagem("Essa filial recebe dados de outras filiais, não pode conferir", 1);
  f.findChild<QAction*>("Todos1")->trigger();
  f.Conferir1Click();
  EXPECT_EQ(Estoque(1), "0.000");
  EXPECT_EQ(dialogos.Pedidos().size(), 1u);
}

TEST_F(ConferenciaEstoqueForm, NaoNaPerguntaNaoEscreveNada) {
  tcadMer& f = AbrirRegistro();
  dialogos.EsperarMensagem("Conferir o estoque de todos os produtos?", 2);
  f.findChild<QAction*>("Todos1")->trigger();
  EXPECT_EQ(Estoque(1), "0.000");
}

// One statement per batch, whatever the number of variants in it.
TEST_F(ConferenciaEstoqueForm, UmComandoPorLote) {
  tcadMer& f = AbrirRegistro();
  Exec("insert into mercador (cod, codbar, mer, codsecmer, ativo, filtro) "
       "select g, 'X' || g, 'Item', 1, 1, 0 from generate_series(10, 209) g");
  Exec("insert into iteest (codest, codmer, estest) select 1, g, 1 from generate_series(10, 209) g");
  f.Conferir1Click();   // the indexes on CodMer are made once
  auto comandos = [&f](int lote) {
    f.vLoteConferir = lote;
    const long long antes = Conexao->ComandosEnviados();
    f.Conferir1Click();
    return Conexao->ComandosEnviados() - antes;
  };
  const long long umLote = comandos(1000), tresLotes = comandos(100);
  EXPECT_EQ(tresLotes - umLote, 2) << "203 variants: three batches of 100 against one";
  Exec("insert into mercador (cod, codbar, mer, codsecmer, ativo, filtro) "
       "select g, 'Y' || g, 'Item', 1, 1, 0 from generate_series(300, 699) g");
  EXPECT_EQ(comandos(1000), umLote) << "603 variants in one batch: as many statements as 203";
  EXPECT_EQ(ExecutarMeu("select count(*) from iteest where codest = 1 and estest = 0 and codmer >= 10").Texto(0, 0),
            "200");
}

// "Cancelar" stops after the batch being written; what was written stays.
TEST_F(ConferenciaEstoqueForm, CancelarMantemOLoteGravado) {
  Exec("update iteest set estest = 50 where codest = 1");
  tcadMer& f = AbrirRegistro();
  f.vLoteConferir = 1;
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "fCalculando") {
        auto* botao = w->findChild<QPushButton*>("bCancelar");
        QObject::connect(w->findChild<QProgressBar*>("gProgresso"), &QProgressBar::valueChanged, botao,
                         [botao](int v) { if (v == 1) botao->click(); });
      }
  });
  f.Conferir1Click();
  EXPECT_EQ(Estoque(3), "0.000") << "the last variant is recounted first";
  EXPECT_EQ(Estoque(2), "50.000");
  EXPECT_EQ(Estoque(1), "50.000");
}

// The batches find the stock rows and the document items by variant: the
// recount gives each table it reads by variant an index on CodMer, once.
TEST_F(ConferenciaEstoqueForm, IndicesPorVarianteCriadosUmaVez) {
  tcadMer& f = AbrirRegistro();
  const auto indices = [] {
    return ExecutarMeu("select string_agg(tablename, ',' order by tablename) from pg_indexes "
                       "where schemaname = current_schema() and indexdef like '%(codmer)' "
                       "and tablename in ('iteest', 'itepeden', 'itepedsa')")
        .Texto(0, 0);
  };
  ASSERT_EQ(indices(), "");
  f.Conferir1Click();
  EXPECT_EQ(indices(), "iteest,itepeden,itepedsa");
  f.Conferir1Click();
  EXPECT_EQ(indices(), "iteest,itepeden,itepedsa");
  EXPECT_EQ(Estoque(1), "4.000");
}

// A batch reads the items of its range of codes; an inactive variant inside
// that range, with documents, keeps its stock as it is.
TEST_F(ConferenciaEstoqueForm, InativoDentroDaFaixaDoLoteFicaComoEsta) {
  Exec("insert into mercador (cod, codbar, mer, codsecmer, ativo, filtro) values (5, 'E', 'Cinto', 1, 1, 0)");
  Exec("insert into iteest (codest, codmer, estest) values (1, 5, 9)");
  Exec("insert into itepeden (codped, codmer, qua) values (1, 4, 30), (1, 5, 2)");
  tcadMer& f = AbrirRegistro();
  f.Conferir1Click();
  EXPECT_EQ(Estoque(4), "0.000");
  EXPECT_EQ(Estoque(5), "2.000");
  EXPECT_EQ(Estoque(1), "4.000");
}

}  // namespace
