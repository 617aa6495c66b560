// test-label: db
// The raw-material need of the production grid's "Novas", its print and
// the purchase requisition it raises, through the production order form's
// commands as the form runs them (its context given as the form gives it),
// with the rights and modules of a fresh installation.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <vector>

#include "business/grade_celulas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/registro.h"
#include "production/orders/comandos_producao.h"
#include "production/orders/demand/comandos_geracao.h"
#include "production/orders/necessidade_mp.h"
#include "production/orders/registro.h"
#include "production/orders/requisitions/tests/banco_requisicao.h"
#include "purchasing/registro.h"
#include "reports/engine/rsof1.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

// The cost-centre dialog of "Gerar Req.Compra" answered: the code typed
// into "Centro Custo:", then OK (1) or "Cancelar" (2).
DialogosRoteiro& CentroCusto(DialogosRoteiro& d, const char* codigo, int resposta) {
  return d.EsperarModal("fCenCusReqCom", [codigo, resposta](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Gerar Requisição de Compra"));
    if (auto* e = w.findChild<QLineEdit*>("eCodCenCus")) e->setText(QString::fromUtf8(codigo));
    else ADD_FAILURE() << "no \"Centro Custo:\" box";
    return resposta == 1 ? int(mrOk) : int(mrCancel);
  });
}

// Fabric TEC (30, cost 8.5) and lining FOR (33); products CAMA (31: 0.25 of
// fabric a piece) and CAMB (32: 0.5 of fabric a piece, noted "bolso", and 1
// of lining).  Fabric stock 1 at the current location; purchase order 40
// still open brings 0.5 of fabric, order 41 (a purchase took it) 7 more.
class NecessidadeMPBanco : public RequisicaoBanco {
protected:
  void SetUp() override {
    RequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!ComandoGeracaoRegistrado(ComandoGeracao::EstoqueMP)) RegistrarFormulariosProducao();
    if (!FormularioRegistrado(QStringLiteral("tcadCot"))) RegistrarComprasFormularios();
    estoqueAnterior_ = CodEstoqueAtual;
    CodEstoqueAtual = 3;
    Preparar(
        "insert into mercador (cod, codbar, mer, uni, codsecmer, valcus, ativo) values "
        "(30, 'TEC', 'Tecido Azul', 'M', 2, 8.5, 1), (31, 'CAMA', 'Camisa A', 'PC', 1, 0, 1), "
        "(32, 'CAMB', 'Camisa B', 'PC', 1, 0, 1), (33, 'FOR', 'Forro', 'M', 2, 2, 1);"
        "insert into commer (codmermas, codmersla, qua, obs) values (31, 30, 0.25, null), (32, 30, 0.5, 'bolso'), "
        "(32, 33, 1, null);"
        "insert into iteest (codest, codmer, estest, estatu) values (3, 30, 1, 1);"
        "insert into ordcom (cod, dat, temcom) values (40, '2026-03-01', 0), (41, '2026-03-01', 1);"
        "insert into iteordcom (codordcom, codmer, quaped) values (40, 30, 0.5), (41, 30, 7);"
        "insert into cencus (cod, cencus) values (7, 'Corte')");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CodEstoqueAtual = estoqueAnterior_;
    RequisicaoBanco::TearDown();
  }
  static LinhaDemanda Produto(int codMer, const QString& codBar, int novas) {
    LinhaDemanda l;
    l.CodMer = codMer, l.CodBar = codBar, l.Pro = novas;
    return l;
  }
  // The form's context after "Estoque" with these rows.
  void Contexto(const std::vector<LinhaDemanda>& produtos, bool exibirNecessidade) {
    produtos_ = produtos;
    c.Produtos = &produtos_;
    c.ExibirNecessidade = exibirNecessidade;
    c.Materiais = &materiais_;
    c.MostrarMateriais = [this] { ++mostrou_; };
    c.CentroCusto = &centro_;
  }
  void Rodar(ComandoGeracao comando) {
    ProcedimentoGeracao p = ComandoGeracaoRegistrado(comando);
    ASSERT_NE(p, nullptr);
    p(c);
  }
  QString Coluna(const char* campo) {
    for (int col = 0; col < materiais_.columnCount(); ++col)
      if (materiais_.horizontalHeaderItem(col)->data(Qt::UserRole).toString() == QLatin1String(campo)) {
        QStringList v;
        for (int l = 0; l < materiais_.rowCount(); ++l) v << Celula(&materiais_, l, col).trimmed();
        return v.join(u' ');
      }
    return "?";
  }
  QString Requisicoes() {
    return Texto("select coalesce(string_agg(c.codcencus || ' ' || c.dat || ' ' || c.hor || ' ' || c.envreq || ' ' || "
                 "c.codusu || ' ' || c.codcat || ':' || (select string_agg(i.codmer || 'x' || i.qua::float8 || '@' || "
                 "i.val::float8 || '/' || i.envcot || i.envreqcom, ' ' order by i.codmer) from itecot i where i.codcot = c.cod), "
                 "'|'), '') from cot c");
  }
  ContextoGeracao c;
  std::vector<LinhaDemanda> produtos_;
  QTableWidget materiais_;
  QString centro_;
  int mostrou_ = 0;
  int estoqueAnterior_ = 0;
};

// 10 pieces of CAMA use 2.5 of fabric: balance 1 + 0.5; to buy 2.5, or
// with the need option what the balance does not cover.
TEST_F(NecessidadeMPBanco, QuantidadeSaldoENovasComESemANecessidade) {
  for (const auto& [necessidade, novas] : std::vector<std::pair<bool, QString>>{{false, "2,50"}, {true, "1,00"}}) {
    Contexto({Produto(31, "CAMA", 10)}, necessidade);
    Rodar(ComandoGeracao::EstoqueMP);
    EXPECT_EQ(Coluna("CodBar"), "TEC");
    EXPECT_EQ(Coluna("Qua"), "2,50");
    EXPECT_EQ(Coluna("EstEst"), "1,00");
    EXPECT_EQ(Coluna("QuaOrdCom"), "0,50");
    EXPECT_EQ(Coluna("EstSal"), "1,50");
    EXPECT_EQ(Coluna("EstNov"), novas) << necessidade;
    EXPECT_EQ(mostrou_, necessidade ? 2 : 1);
  }
  // What the page shows: captions, and only "Novas" and the note typed into.
  EXPECT_EQ(materiais_.horizontalHeaderItem(2)->text(), "Matéria-Prima");
  EXPECT_EQ(materiais_.horizontalHeaderItem(9)->text(), "Ordem Compra");
  EXPECT_TRUE(materiais_.isColumnHidden(0));
  for (int col = 1; col < materiais_.columnCount(); ++col) {
    const bool editavel = materiais_.item(0, col)->flags() & Qt::ItemIsEditable;
    const QString campo = materiais_.horizontalHeaderItem(col)->data(Qt::UserRole).toString();
    EXPECT_EQ(editavel, campo == "EstNov" || campo == "ObsIns") << campo.toStdString();
  }
}

TEST_F(NecessidadeMPBanco, EstoqueNegativoAvisaENovasEhAQuantidade) {
  Preparar("update iteest set estest = -3 where codmer = 30; delete from iteordcom");
  Contexto({Produto(31, "CAMA", 10)}, true);
  dialogos.EsperarMensagem("existe uma ou mais Matérias-Primas com estoque negativo", 1);
  Rodar(ComandoGeracao::EstoqueMP);
  EXPECT_EQ(Coluna("EstNov"), "2,50");
  // Without the need option nothing is said.
  Contexto({Produto(31, "CAMA", 10)}, false);
  Rodar(ComandoGeracao::EstoqueMP);
}

TEST_F(NecessidadeMPBanco, SemProdutosRecusa) {
  Contexto({}, false);
  dialogos.EsperarMensagem("Não há nenhum produto a ser produzido", 1);
  Rodar(ComandoGeracao::EstoqueMP);
  EXPECT_EQ(mostrou_, 0);
}

// The same fabric with the same note is one row; another note is a row of
// its own, and the requisition holds one item with the sum of both.
TEST_F(NecessidadeMPBanco, NotasSeparamLinhasERequisicaoSomaOMaterial) {
  Preparar("update commer set obs = 'bolso' where codmermas = 31");
  Contexto({Produto(31, "CAMA", 4), Produto(31, "CAMA", 4)}, false);
  Rodar(ComandoGeracao::EstoqueMP);
  EXPECT_EQ(Coluna("Qua"), "2,00");
  Contexto({Produto(31, "CAMA", 4), Produto(32, "CAMB", 3)}, false);
  Preparar("update commer set obs = null where codmermas = 31");
  Rodar(ComandoGeracao::EstoqueMP);
  EXPECT_EQ(Coluna("CodBar"), "TEC TEC FOR");
  EXPECT_EQ(Coluna("ObsIns"), " bolso ");
  EXPECT_EQ(Coluna("EstNov"), "1,00 1,50 3,00");
  centro_ = "7";
  CentroCusto(dialogos, "7", 1)
      .EsperarMensagem("A Requisição de Compra foi gerada com sucesso.", 1)
      .EsperarModal("tcadCot", [this](QWidget& w) {
        // The requisition form stands on the new requisition.
        EXPECT_EQ(w.findChild<TDataSet*>("p")->FieldByName("cod")->AsInteger(), Contar("select max(cod) from cot"));
        EXPECT_FALSE(conexao->InTransaction());
        return int(mrOk);
      });
  Rodar(ComandoGeracao::GerarReqCompra);
  EXPECT_EQ(Requisicoes(), "7 2026-03-10 09:30:00 0 2 1:30x2.5@8.5/00 33x3@2/00");
}

TEST_F(NecessidadeMPBanco, ANovasCorrigidaPeloUsuarioEhOQueSeCompra) {
  Contexto({Produto(31, "CAMA", 10)}, false);
  Rodar(ComandoGeracao::EstoqueMP);
  materiais_.item(0, 11)->setText("4,125");
  CentroCusto(dialogos, "7", 1).EsperarMensagem("Concluído!", 1).EsperarModal("tcadCot", [](QWidget&) {
    return int(mrOk);
  });
  Rodar(ComandoGeracao::GerarReqCompra);
  EXPECT_EQ(Requisicoes(), "7 2026-03-10 09:30:00 0 2 1:30x4.125@8.5/00");
}

TEST_F(NecessidadeMPBanco, GerarRequisicaoRecusasEDialogoDeNovo) {
  // Without the grid filled.
  Contexto({Produto(31, "CAMA", 10)}, false);
  dialogos.EsperarMensagem("Você deve clicar em Estoque MP", 1);
  Rodar(ComandoGeracao::GerarReqCompra);
  // Every "Novas" at 0: said, and the cost centre asked again until "Cancelar".
  Rodar(ComandoGeracao::EstoqueMP);
  materiais_.item(0, 11)->setText("0");
  CentroCusto(dialogos, "99", 1).EsperarMensagem("Não foi informado o Centro de Custo.", 1);
  CentroCusto(dialogos, "7", 1).EsperarMensagem("Não existem novas quantidades a serem compradads.", 1);
  CentroCusto(dialogos, "", 2);
  Rodar(ComandoGeracao::GerarReqCompra);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Requisicoes(), "");
}

// "Centro Custo:" is a look-up on the cost centres (F3), the name shown
// beside the code chosen; a cancelled dialog writes nothing.
TEST_F(NecessidadeMPBanco, CentroCustoPelaPesquisaComONomeAoLado) {
  Contexto({Produto(31, "CAMA", 10)}, false);
  Rodar(ComandoGeracao::EstoqueMP);
  IncorporarArquivosIni(QStringLiteral("Fin"));   // the cost centres' table, as the start-up assembles it
  const AuxiliaresCampo antes = InstalarAuxiliaresCampo({});
  InstalarAuxiliaresCampoPadrao();   // as the program's start installs them
  QString nome;
  bool pesquisou = false;
  dialogos.EsperarModal("fCenCusReqCom", [&](QWidget& w) {
    auto* codigo = w.findChild<QLineEdit*>("eCodCenCus");
    dialogos.EsperarModal("FinGer", [&](QWidget& busca) {
      pesquisou = true;
      auto* f = qobject_cast<TFinGer*>(&busca);
      if (!f || !f->DataSetAtual() || !f->DataSetAtual()->Locate("cod", 7)) return int(mrCancel);
      return int(mrOk);
    });
    codigo->setFocus();
    QTest::keyClick(codigo, Qt::Key_F3);
    EXPECT_EQ(codigo->text(), "7");
    nome = w.findChild<QLabel*>("lCenCus")->text();
    return int(mrCancel);
  });
  Rodar(ComandoGeracao::GerarReqCompra);
  InstalarAuxiliaresCampo(antes);
  EXPECT_TRUE(pesquisou);
  EXPECT_EQ(nome, "Corte");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Requisicoes(), "");
}

TEST_F(NecessidadeMPBanco, FalhaAoGravarNaoDeixaRequisicao) {
  conexao->ExecSQL("create function recusa_itecot() returns trigger language plpgsql as $$ begin "
                   "raise exception 'item recusado'; end $$");
  conexao->ExecSQL("create trigger recusa_itecot before insert on itecot for each row execute function recusa_itecot()");
  Contexto({Produto(31, "CAMA", 10)}, false);
  Rodar(ComandoGeracao::EstoqueMP);
  CentroCusto(dialogos, "7", 1).EsperarMensagem("Não pode gerar Requisição de Compra!", 1);
  Rodar(ComandoGeracao::GerarReqCompra);
  EXPECT_EQ(Contar("select count(*) from cot"), 0);
  EXPECT_FALSE(conexao->InTransaction());
}

// Both ways of the right a fresh installation grants.
TEST_F(NecessidadeMPBanco, SemODireitoMovReqComRecusa) {
  Direito("MovReqCom", false);
  Contexto({Produto(31, "CAMA", 10)}, false);
  Rodar(ComandoGeracao::EstoqueMP);
  dialogos.EsperarMensagem("Você não tem permissão para gerar Requisição de Compra.", 1);
  Rodar(ComandoGeracao::GerarReqCompra);
  EXPECT_EQ(Contar("select count(*) from cot"), 0);
}

// Only the rows with "Novas" above 0, and their totals.
TEST_F(NecessidadeMPBanco, RelatorioDaNecessidade) {
  ASSERT_TRUE(DesviarLayoutParaArquivo(*pasta, "ini/movGerPro.ini", "necessidade.txt"));
  Contexto({Produto(31, "CAMA", 4), Produto(32, "CAMB", 5)}, true);
  c.Origem = OrigemDemanda::Pedido;
  c.Referencia = "CAMB";
  c.CodVen = 5;
  c.Ven = "Ana";
  c.PedidosEmAberto = true;
  Rodar(ComandoGeracao::EstoqueMP);
  EXPECT_EQ(Coluna("EstNov"), "0,00 1,00 5,00");
  SaidasGravadas gravadas;
  EsperarRelatorioEmArquivo(dialogos);
  Rodar(ComandoGeracao::ImprimirNecessidadeMP);
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  CompararComDourado(gravadas.Trabalhos()[0].bytes, "production/orders/tests/dados/necessidade_mp.txt");
}

TEST_F(NecessidadeMPBanco, RelatorioSemNovasRecusa) {
  Contexto({Produto(31, "CAMA", 10)}, false);
  dialogos.EsperarMensagem("Não há dados de necessidade de MP.", 1);
  Rodar(ComandoGeracao::ImprimirNecessidadeMP);
  Rodar(ComandoGeracao::EstoqueMP);
  materiais_.item(0, 11)->setText("0");
  dialogos.EsperarMensagem("Não há dados de necessidade de MP.", 1);
  Rodar(ComandoGeracao::ImprimirNecessidadeMP);
}

}  // namespace
