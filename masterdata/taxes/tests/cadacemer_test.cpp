// test-label: db
// The accessory registers from the main menu: possible goods chosen in the
// item entry dialog (one per size column with a quantity), goods that go
// with one of them, the accessories of a product through the lookup, and
// headers deleted after their items.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "business/conflito_estacoes.h"
#include "business/grade_celulas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/tratarexcecao.h"
#include "foundation/ui/aplicacao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/editbarr.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ui/form.h"
#include "masterdata/products/tests/banco_produtos.h"
#include "masterdata/taxes/cadacemer.h"
#include "masterdata/taxes/cadmerace.h"
#include "masterdata/taxes/documento_acessorio.h"
#include "masterdata/taxes/registro.h"
#include "sales/order/itementry/movinspro.h"
#include "shell/tests/janela_despachante.h"
#include "shell/menu_principal.h"
#include "testsupport/outra_estacao.h"

namespace {

class AcessoriosPeloMenu : public BancoProdutos, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    MontarJanela();
    RegistrarFormulariosImpostos();
    CriarMenuPrincipal(janela);
    auxiliares = InstalarAuxiliaresCampo({});
    InstalarAuxiliaresCampoPadrao();
    Exec("insert into mercador (cod, codbar, mer, uni, codtam) values (1, '10', 'Aro', 'UN', 'P'), "
         "(2, '10', 'Aro', 'UN', 'M'), (3, '10', 'Aro', 'UN', 'G'), (4, '12', 'Cubo', 'UN', null)");
  }
  void TearDown() override {
    DesmontarJanela();
    InstalarAuxiliaresCampo(auxiliares);
    BancoProdutos::TearDown();
  }
  template <typename F>
  F* Abrir(const QString& legenda) {
    QAction* linha = LinhaDoMenu(legenda);
    EXPECT_NE(linha, nullptr) << legenda.toStdString();
    if (!linha) return nullptr;
    EXPECT_TRUE(linha->isVisible());
    linha->trigger();
    EXPECT_EQ(area->subWindowList().size(), 1);
    return area->subWindowList().isEmpty() ? nullptr : qobject_cast<F*>(area->subWindowList().last()->widget());
  }
  static QString Coluna(const QTableWidget* g, int coluna) {
    QStringList r;
    for (int l = 0; l < g->rowCount(); ++l) r << Celula(g, l, coluna);
    return r.join(' ');
  }

  AuxiliaresCampo auxiliares;
};

TEST_F(AcessoriosPeloMenu, PossibilidadesPelaGradeDeTamanhosEConjugadosSomados) {
  auto* f = Abrir<tcadAceMer>(QStringLiteral("Acessórios das Mercadorias"));
  ASSERT_NE(f, nullptr);
  f->nav->Insert();
  f->p->FieldByName("AceMer")->SetAsString("Rodas");
  f->p->FieldByName("Ord")->SetAsInteger(1);
  // The dialog confirmed once with quantities under P and G, then cancelled.
  dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
    auto& d = static_cast<TmovInsPro&>(w);
    EXPECT_EQ(d.TipMov, "CadPedEnt");
    EXPECT_EQ(d.eQua->text(), "1");
    d.sgQua->setColumnCount(3);
    d.sgQua->setRowCount(3);
    const char* quantidades[] = {"1", "", "2"};
    for (int c = 0; c < 3; ++c) {
      DefinirCelula(d.sgQua, 0, c, QString::number(c + 1));
      DefinirCelula(d.sgQua, 2, c, quantidades[c]);
    }
    return int(mrOk);
  });
  dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  f->bIns->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select string_agg(codmer::text, ',' order by cod) from iteacemer"), "1,3") << "o cabeçalho foi gravado antes";
  EXPECT_EQ(Coluna(f->sgIte, DocumentoAcessorio::ColRef), "10 10");
  EXPECT_EQ(Coluna(f->sgIte, DocumentoAcessorio::ColTam), "P G");

  // The good that goes with the first possible good, twice with "Sim".
  f->sgIte->setCurrentCell(0, DocumentoAcessorio::ColRef);
  for (int vez = 0; vez < 2; ++vez) {
    dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      EXPECT_EQ(d.TipMov, "RelEtiMer");
      d.eCodMer->setFocus();
      QTest::keyClicks(d.eCodMer, "12");
      QTest::keyClick(d.eCodMer, Qt::Key_Return);
      d.eQua->setText("1,5");
      return int(mrOk);
    });
    if (vez == 1) dialogos.EsperarMensagem("Esse item já existe na lista", 1);
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
    f->bInsCon->click();
  }
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select string_agg(codacepri || '/' || codacesec || '/' || qua::float8, ',') from acecon"), "1/4/3");
  EXPECT_EQ(f->tAceCon->RecordCount(), 1);
  f->sgIte->setCurrentCell(1, DocumentoAcessorio::ColRef);
  EXPECT_EQ(f->tAceCon->RecordCount(), 0) << "a lista segue a possibilidade selecionada";

  // Deleting the accessory takes its items and keeps the conjugated goods.
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  f->nav->Delete();
  EXPECT_EQ(Contar("select count(*) from iteacemer"), 0);
  EXPECT_EQ(Contar("select count(*) from acemer"), 0);
  EXPECT_EQ(Contar("select count(*) from acecon"), 1);
}

// An item another workstation removed meanwhile stops the deletion with its
// own message, and the header stays.
TEST_F(AcessoriosPeloMenu, ExclusaoComItemJaRemovidoAvisaEMantemOCabecalho) {
  Exec("insert into acemer (cod, acemer, ord) values (5, 'Rodas', 1)");
  Exec("insert into iteacemer (cod, codacemer, codmer) values (51, 5, 1), (52, 5, 3)");
  auto* f = Abrir<tcadAceMer>(QStringLiteral("Acessórios das Mercadorias"));
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("cod", 5));
  ASSERT_EQ(f->sgIte->rowCount(), 2);
  Exec("delete from iteacemer where cod = 52");
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  dialogos.EsperarMensagem("Item não encontrado", 1);
  f->nav->Delete();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar("select count(*) from acemer where cod = 5"), 1);
  EXPECT_EQ(Contar("select count(*) from iteacemer where cod = 51"), 1) << "nada foi apagado";
}

TEST_F(AcessoriosPeloMenu, AcessoriosDoProdutoPelaPesquisaEExclusaoDoItem) {
  Exec("insert into acemer (cod, acemer, des, ord, mosdes) values (7, 'Rodas', 'Rd', 1, 1), (8, 'Freios', 'Fr', 2, 0)");
  auto* f = Abrir<tcadMerAce>(QStringLiteral("Relacionamento Mercadorias x Acessórios"));
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("cod", 4));
  // The lookup chooses two accessories, then is left without a choice.
  int vez = 0;
  for (const char* escolha : {"Freios", "Rodas", ""}) {
    dialogos.EsperarModal("FinGer", [escolha, &vez](QWidget& w) {
      ++vez;
      if (!escolha[0]) return int(mrCancel);
      static_cast<TFinGer&>(w).eFind->setText(QString::fromUtf8(escolha));
      return int(mrOk);
    });
  }
  f->bIns->click();
  EXPECT_EQ(vez, 3);
  EXPECT_EQ(Texto("select string_agg(codacemer::text, ',' order by cod) from merace where codmer = 4"), "8,7");
  EXPECT_EQ(Coluna(f->sgIte, DocumentoAcessorio::ColDes), "Freios Rodas");
  f->sgIte->setCurrentCell(0, DocumentoAcessorio::ColDes);
  f->bExc->click();
  EXPECT_EQ(Texto("select string_agg(codacemer::text, ',') from merace"), "7") << "sem pergunta";
  EXPECT_EQ(Coluna(f->sgIte, DocumentoAcessorio::ColDes), "Rodas");
}

// A product stored from this register takes the section the product register
// proposes for a new product (it shows no section), laid as "Geral" on an
// installation without sections; a blank one is refused with the
// framework's question, stays in insertion and is not stored, even when
// "Confirmar" is run by code rather than by a key or a click.  The section
// is decided again as the product is written: sections another workstation
// registered meanwhile refuse the proposed default one, and the default one
// laid meanwhile by another workstation's first product is not laid twice.
TEST_F(AcessoriosPeloMenu, ProdutoNovoComASecaoPropostaEEmBrancoRecusado) {
  Aplicacao::InstalarTratador([](std::exception_ptr erro) { TratarExcecao(erro); });   // as main() does
  struct Sem {
    ~Sem() { Aplicacao::InstalarTratador({}); }
  } semTratador;
  struct Caso {
    const char* secoes;   // the sections registered beforehand
    const char* outra;    // what another workstation writes once the product is typed ("" nothing)
    bool aberta;          // its transaction still open at "Confirmar", committed once this post waits on it
    int secao;            // the section the new product gets; 0: refused, nothing stored
    const char* depois;   // the sections afterwards
  };
  const Caso casos[] = {
      {"", "", false, 1, "1/Geral"},
      {"", "insert into secmer (cod, secmer, tip) values (7, 'Rodas', 0)", false, 0, "7/Rodas"},
      {"", "insert into secmer (cod, secmer, tip, ativo) values (1, 'Geral', 0, 1)", true, 1, "1/Geral"},
      {"insert into secmer (cod, secmer, tip) values (3, 'Peças', 0), (5, 'Rodas', 0)", "", false, 3, "3/Peças,5/Rodas"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.secoes) + " | " + c.outra);
    Exec("delete from mercador where cod > 4");
    Exec("select setval(pg_get_serial_sequence('mercador', 'cod'), 4)");   // the products above were given their codes
    Exec("delete from secmer");
    if (*c.secoes) Exec(c.secoes);
    auto* f = Abrir<tcadMerAce>(QStringLiteral("Relacionamento Mercadorias x Acessórios"));
    ASSERT_NE(f, nullptr);
    auto* confirmar = f->findChild<QAction*>(QStringLiteral("CONFIRMAR1"));
    ASSERT_NE(confirmar, nullptr);

    const int antes = Contar("select count(*) from mercador");
    f->findChild<QAction*>(QStringLiteral("Novo1"))->trigger();
    dialogos.EsperarMensagem("Cadastro Incompleto", 2);   // "Preencher o Campo"
    confirmar->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_TRUE(dialogos.Pedidos().back().texto.contains(QStringLiteral("está em branco")))
        << dialogos.Pedidos().back().texto.toStdString();
    EXPECT_EQ(f->p->State(), TDataSetState::dsInsert) << "o registro novo espera o preenchimento";
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_FALSE(area->subWindowList().last()->isHidden()) << "a janela fica aberta";
    EXPECT_EQ(Contar("select count(*) from mercador"), antes) << "em branco não é gravado";

    QTest::keyClicks(f->findChild<QLineEdit*>(QStringLiteral("eCodBar")), "30");
    QTest::keyClicks(f->findChild<QLineEdit*>(QStringLiteral("eMer")), "Selim");
    if (!c.secao) dialogos.EsperarMensagem("A seção 1 não está cadastrada em Seção de Mercadorias/Insumos.", 1);
    if (c.aberta) {
      std::unique_ptr<TConexao> outra = OutraConexao();
      outra->StartTransaction();
      outra->ExecSQL(QString::fromUtf8(c.outra));
      EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { confirmar->trigger(); }));
    } else {
      if (*c.outra) OutraConexao()->ExecSQL(QString::fromUtf8(c.outra));
      confirmar->trigger();
    }
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto("select coalesce(string_agg(trim(codbar) || '/' || trim(mer) || '/' || codsecmer, ','), '') "
                    "from mercador where cod > 4"),
              c.secao ? QStringLiteral("30/Selim/%1").arg(c.secao) : QString());
    if (c.secao) {
      EXPECT_EQ(Contar("select count(*) from secmer m join mercador p on p.codsecmer = m.cod where p.cod > 4"), 1)
          << "a seção existe";
    } else {
      f->p->Cancel();   // refused: the typed product waits, and is dropped
    }
    EXPECT_EQ(Texto("select string_agg(cod || '/' || trim(secmer), ',' order by cod) from secmer"),
              QString::fromUtf8(c.depois));
    area->closeAllSubWindows();
    QCoreApplication::processEvents();
    EXPECT_EQ(area->subWindowList().size(), 0);
  }
}

// The server aborting a write of these registers for a conflict between
// workstations: the user reads that another workstation was writing the
// same data and that nothing was written, not the server's words, and the
// table keeps its rows.
TEST_F(AcessoriosPeloMenu, ConflitoEntreEstacoesDitoEmPortuguesSemGravar) {
  Exec("insert into acemer (cod, acemer, ord) values (5, 'Rodas', 1), (8, 'Freios', 2)");
  Exec("insert into iteacemer (cod, codacemer, codmer) values (51, 5, 1)");
  Exec("insert into merace (codmer, codacemer) values (4, 5)");
  Exec("create or replace function impasse() returns trigger language plpgsql as $$ begin "
       "raise exception 'deadlock detected' using errcode = '40P01'; end $$");
  struct Caso {
    const char* gatilho;    // the write the server aborts
    const char* contagem;   // the rows that must stay as they were
    const char* cabecalho;  // the message's own words before the reason
    std::function<void()> agir;
  };
  const Caso casos[] = {
      {"before insert on merace", "select count(*) from merace", "Não foi possível inserir.",
       [this] {
         auto* f = Abrir<tcadMerAce>(QStringLiteral("Relacionamento Mercadorias x Acessórios"));
         ASSERT_NE(f, nullptr);
         ASSERT_TRUE(f->p->Locate("cod", 4));
         dialogos.EsperarModal("FinGer", [](QWidget& w) {
           static_cast<TFinGer&>(w).eFind->setText(QStringLiteral("Freios"));
           return int(mrOk);
         });
         dialogos.EsperarMensagem("Não foi possível inserir.", 1);
         f->bIns->click();
       }},
      {"before delete on merace", "select count(*) from merace", "Não pode baixar Estoque Estimado.",
       [this] {
         auto* f = Abrir<tcadMerAce>(QStringLiteral("Relacionamento Mercadorias x Acessórios"));
         ASSERT_NE(f, nullptr);
         ASSERT_TRUE(f->p->Locate("cod", 4));
         ASSERT_EQ(f->sgIte->rowCount(), 1);
         f->sgIte->setCurrentCell(0, DocumentoAcessorio::ColDes);
         dialogos.EsperarMensagem("Não pode baixar Estoque Estimado.", 1);
         f->bExc->click();
       }},
      {"before insert on acecon", "select count(*) from acecon", "Não foi possível inserir.",
       [this] {
         auto* f = Abrir<tcadAceMer>(QStringLiteral("Acessórios das Mercadorias"));
         ASSERT_NE(f, nullptr);
         ASSERT_TRUE(f->p->Locate("cod", 5));
         f->sgIte->setCurrentCell(0, DocumentoAcessorio::ColRef);
         dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
           auto& d = static_cast<TmovInsPro&>(w);
           d.eCodMer->setFocus();
           QTest::keyClicks(d.eCodMer, "12");
           QTest::keyClick(d.eCodMer, Qt::Key_Return);
           return int(mrOk);
         });
         dialogos.EsperarMensagem("Não foi possível inserir.", 1);
         dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
         f->bInsCon->click();
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.gatilho);
    Exec((std::string("create or replace trigger impasse ") + c.gatilho +
          " for each row execute function impasse()").c_str());
    const int antes = Contar(c.contagem);
    const size_t pedidos = dialogos.Pedidos().size();
    c.agir();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Contar(c.contagem), antes) << "nada foi gravado";
    QString texto;
    for (size_t i = pedidos; i < dialogos.Pedidos().size(); ++i)
      if (dialogos.Pedidos()[i].tipo == DialogosRoteiro::Tipo::Mensagem) texto = dialogos.Pedidos()[i].texto;
    EXPECT_EQ(texto, QString::fromUtf8(c.cabecalho) + QStringLiteral("||Mensagem:|") + TextoConflitoEstacoes);
    for (const char* tabela : {"merace", "acecon"}) Exec((std::string("drop trigger if exists impasse on ") + tabela).c_str());
    area->closeAllSubWindows();
    QCoreApplication::processEvents();
  }
}

}  // namespace
