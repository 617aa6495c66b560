// test-label: db
// The composition editor's commands that fill a composition from outside or
// print it: the CAD bill-of-materials import, "Copiar de" on the composition
// and operations tabs, and the configurable technical sheet, each pressed
// as a person presses it, with the dialogs answered.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <QPicture>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTableWidget>

#include "production/orders/composition/tests/editor_composicao.h"
#include "reports/engine/rsof1.h"
#include "testsupport/saida_gravada.h"

namespace {

const char* const CabecalhoCad = "Código\tNível\tComponente\tProcesso\tComprimento\tLargura\tTotal\r\n";
const char* const EstruturaIncorreta = "Arquivo com estrutura incorreta";

// The database fails on inserting a line of quantity 2 into the shirt.
const char* const FuncaoFalha =
    "create function falha_commer() returns trigger language plpgsql as $f$ begin"
    " if new.codmermas = 1 and new.qua = 2 then raise exception 'falha injetada'; end if; return new; end $f$";
const char* const GatilhoFalha =
    "create trigger falha_commer before insert on commer for each row execute function falha_commer()";

class ComandosComposicao : public EditorComposicao {
protected:
  // The file chosen in "Selecionar o arquivo" for "Imp.TopSolid".
  // depois: the answers to what the import asks after the chooser.
  void Importar(const QByteArray& linhas, const std::function<void()>& depois = {}) {
    const QString caminho = pasta.filePath(QStringLiteral("bom.txt"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(CabecalhoCad) + linhas);
    f.close();
    dialogos.EsperarArquivo("Selecionar o arquivo", {caminho});
    if (depois) depois();
    Botao("bImpCad")->click();
  }
  // The panel of the references not imported, read as it shows.
  void EsperarNaoImportadas(QStringList* lidas) {
    dialogos.EsperarModal("frmRefNaoImp", [lidas](QWidget& w) {
      auto* g = w.findChild<QTableWidget*>("gRefNaoImp");
      EXPECT_NE(g, nullptr);
      if (!g) return int(mrOk);
      EXPECT_EQ(g->horizontalHeaderItem(0)->text(), "Referência");
      EXPECT_EQ(g->horizontalHeaderItem(1)->text(), "Insumo");
      for (int i = 0; i < g->rowCount(); ++i) *lidas << g->item(i, 0)->text() + "|" + g->item(i, 1)->text();
      return int(mrOk);
    });
  }
  void InjetarFalha() {
    conexao->ExecSQL(FuncaoFalha);
    conexao->ExecSQL(GatilhoFalha);
  }
  int LinhasDoProduto() { return Contar("select count(*) from commer where codmermas = 1"); }
  QTemporaryDir pasta;
};

TEST_F(ComandosComposicao, ImportALineDividesTheTotalByTheReferenceQuantity) {
  Abrir(2);
  Importar("BOT\t1\tParafuso\t\t10\t5\t4\r\n");
  EXPECT_EQ(Valor("select quarec::text || '/' || qua::text from commer where codmermas = 1 and codmersla = 11")
                .toString()
                .replace(QRegularExpression("0+(/|$)"), "\\1")
                .replace(QRegularExpression("\\.(/|$)"), "\\1"),
            "4/2");
  EXPECT_EQ(Valor("select codopepromer is null and obs is null from commer where codmersla = 11").toBool(), true);
  EXPECT_EQ(Grade("gCom")->rowCount(), 2) << "the grid reloads";
}

TEST_F(ComandosComposicao, ImportOfTheHeaderAloneWritesNothing) {
  Abrir(2);
  Importar("");
  EXPECT_EQ(LinhasDoProduto(), 1);
  EXPECT_TRUE(dialogos.Pedidos().size() == 1) << "only the chooser";
}

// Every reference that cannot be imported is listed once; the others go in.
TEST_F(ComandosComposicao, ImportListsOwnUnknownAndRepeatedReferencesOnce) {
  Abrir(2);
  QStringList lidas;
  Importar("CAM\t1\tA propria camisa\t\t1\t1\t1\r\n"
           "XYZ\t1\tDesconhecido\t\t1\t1\t1\r\n"
           "LIN\t2\tLinha\tCostura\t1\t1\t6\r\n"
           "XYZ\t2\tDesconhecido de novo\t\t1\t1\t1\r\n",
           [&] { EsperarNaoImportadas(&lidas); });
  EXPECT_EQ(lidas, QStringList({"CAM|A propria camisa", "XYZ|Desconhecido"}));
  EXPECT_EQ(LinhasDoProduto(), 2);
  EXPECT_EQ(Contar("select count(*) from commer where codmermas = 1 and codmersla = 21"), 1);
}

TEST_F(ComandosComposicao, ImportOfAnInactiveReferenceAsksToRecoverIt) {
  struct Caso {
    int resposta;          // 1 "&Recuperar", 2 "&Não Recuperar"
    int ativo, linhas;
    QStringList listadas;
  };
  for (const Caso& c : {Caso{1, 1, 2, {}}, Caso{2, 0, 1, {"LIN|Linha"}}}) {
    SCOPED_TRACE(c.resposta);
    conexao->ExecSQL("update mercador set ativo = 0, filtro = 1 where cod = 21");
    conexao->ExecSQL("delete from commer where codmersla = 21");
    Abrir(2);
    QStringList lidas;
    // The same reference twice: one question.
    Importar("LIN\t1\tLinha\t\t1\t1\t6\r\nLIN\t1\tLinha\t\t1\t1\t6\r\n", [&] {
      dialogos.EsperarMensagem("Referência LIN Excluída!", c.resposta);
      if (!c.listadas.isEmpty()) EsperarNaoImportadas(&lidas);
    });
    EXPECT_EQ(lidas, c.listadas);
    EXPECT_EQ(Contar("select ativo from mercador where cod = 21"), c.ativo);
    EXPECT_EQ(LinhasDoProduto(), c.resposta == 1 ? 3 : 1);
    const auto& legendas = dialogos.Pedidos().at(1).legendas;
    EXPECT_EQ(legendas, QStringList({"&Recuperar", "&Não Recuperar"}));
  }
}

// A required field missing, a total that is not a number, a failure while
// writing: nothing is kept, the recovered reference included.
TEST_F(ComandosComposicao, ImportFailuresKeepNothing) {
  conexao->ExecSQL("update mercador set ativo = 0 where cod = 21");
  struct Caso {
    const char* linhas;
    const char* mensagem;
    bool pergunta;
  };
  InjetarFalha();
  for (const Caso& c : {Caso{"LIN\t1\tLinha\t\t1\t1\t6\r\nBOT\t1\tBotao\t\t\t5\t4\r\n", EstruturaIncorreta, false},
                        Caso{"LIN\t1\tLinha\t\t1\t1\t6\r\nBOT\t1\tBotao\t\t1\t5\t4.5\r\n", "'4.5' não é um valor real válido.", false},
                        Caso{"LIN\t1\tLinha\t\t1\t1\t6\r\nBOT\t1\tBotao\t\t1\t5\t4\r\n", "falha injetada", true}}) {
    SCOPED_TRACE(c.linhas);
    Abrir(2);
    Importar(c.linhas, [&] {
      if (c.pergunta) dialogos.EsperarMensagem("Referência LIN Excluída!", 1);
      dialogos.EsperarMensagem(c.mensagem, 1);
    });
    EXPECT_EQ(LinhasDoProduto(), 1);
    EXPECT_EQ(Contar("select ativo from mercador where cod = 21"), 0);
    EXPECT_EQ(dialogos.Pedidos().back().titulo, "Não pode importar!");
  }
}

// The source: a jacket JAQ (41) with two general lines and operations 7
// (time 2, value 5, note) and 8.
class CopiasComposicao : public ComandosComposicao {
protected:
  void SetUp() override {
    ComandosComposicao::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into mercador (cod, codbar, mer, uni, valcus) values (41, 'JAQ', 'Jaqueta', 'PC', 0),"
             " (42, 'JAQ', 'Jaqueta G', 'PC', 0);"
             "insert into commer (cod, codmermas, codmersla, qua, quarec, obs) values (201, 42, 11, 1, 1, 'frente'),"
             " (202, 42, 21, 2, 2, null);"
             "insert into opeprome (cod, codmerpro, codopepro, tem, valuni, obs) values (70, 41, 7, 2, 5, 'copiada'),"
             " (71, 41, 8, 1, 0, null)");
  }
};

TEST_F(CopiasComposicao, CopyOfOperationsReplacesTheSharedOneAndAddsTheOthers) {
  Abrir();
  EscolherNaPesquisa(41);
  Botao("bCopOpe")->click();
  EXPECT_EQ(Valor("select tem::text || '|' || valuni::text || '|' || obs from opeprome where cod = 60").toString(),
            Valor("select tem::text || '|' || valuni::text || '|' || obs from opeprome where cod = 70").toString());
  EXPECT_EQ(Contar("select count(*) from opeprome where codmerpro = 1"), 2);
  EXPECT_EQ(Contar("select count(*) from opeprome where codmerpro = 41"), 2) << "the source stays";
  EXPECT_EQ(Grade("gOpe")->rowCount(), 2);
}

TEST_F(CopiasComposicao, CopyOfCompositionAddsTheSourceLinesToTheProductsOwn) {
  Abrir();
  EscolherNaPesquisa(41);   // the reference: its variant with lines is the source
  Botao("bCopCom")->click();
  EXPECT_EQ(Contar("select count(*) from commer where codmermas = 1"), 3);
  EXPECT_EQ(Contar("select count(*) from commer where codmermas = 1 and codmersla = 11 and obs = 'frente'"), 1);
  EXPECT_EQ(Grade("gCom")->rowCount(), 3);
}

TEST_F(CopiasComposicao, CopyFailingAtTheSecondLineLeavesNothing) {
  InjetarFalha();
  Abrir();
  EscolherNaPesquisa(41);
  dialogos.EsperarMensagem("falha injetada", 1);
  Botao("bCopCom")->click();
  EXPECT_EQ(LinhasDoProduto(), 1);
}

TEST_F(CopiasComposicao, CopyFromASourceWithoutLinesIsRefused) {
  struct Caso {
    const char* botao;
    int fonte;
    const char* mensagem;
  };
  for (const Caso& c : {Caso{"bCopCom", 21, "A referência que você selecionou não possui composição."},
                        Caso{"bCopOpe", 21, "O produto escolhido não possui operações."}}) {
    SCOPED_TRACE(c.botao);
    Abrir();
    EscolherNaPesquisa(c.fonte);
    dialogos.EsperarMensagem(c.mensagem, 1);
    Botao(c.botao)->click();
    EXPECT_EQ(LinhasDoProduto(), 1);
    EXPECT_EQ(Contar("select count(*) from opeprome where codmerpro = 1"), 1);
  }
}

// The configurable sheet: general lines 1 and 2, a size line 3 and a colour
// line 4 sum to 10.
TEST_F(ComandosComposicao, ConfigurableSheetSumsEveryLineOfTheGrids) {
  Preparar("update commer set qua = 1 where cod = 101;"
           "insert into commer (codmermas, codmersla, qua) values (1, 21, 2);"
           "insert into commertam (codmermas, codmersla, qua) values (1, 11, 3);"
           "insert into commerpad (codmermas, codmersla, qua) values (1, 21, 4)");
  Abrir();
  SaidasGravadas gravadas;
  QStringList desenho;
  dialogos.EsperarModal("tRelSof1", [&desenho](QWidget& w) {
    for (const QPicture& p : static_cast<tRelSof1&>(w).Paginas()) desenho += SaidasGravadas::Ler(p);
    return int(mrOk);
  });
  Botao("bImpFicTecCon")->click();
  const QString tudo = desenho.join('\n');
  EXPECT_TRUE(tudo.contains("\"   10,00\"") || tudo.contains("\"10,00\"")) << tudo.toStdString();
  EXPECT_TRUE(tudo.contains("\"Camisa branca P\"")) << "the header's product";
  EXPECT_TRUE(tudo.contains("\"Etiqueta\"")) << "a general line";
}

TEST_F(ComandosComposicao, SheetsOfAnEmptyCompositionAreRefused) {
  conexao->ExecSQL("delete from commer where codmermas = 1");
  Abrir();
  dialogos.EsperarMensagem("Esse produto não possui dados de composição para poder imprimir a ficha técnica.", 1);
  Botao("bImpFicTecCon")->click();
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Não pode imprimir!");
}

}  // namespace

namespace {

// From the menu no product is chosen yet: the commands that write do nothing.
TEST_F(ComandosComposicao, WithoutAProductTheCommandsWriteNothing) {
  AbrirPeloMenuPrincipal({"Produção", "Composição das Mercadorias"}, [&](QMdiArea& area) {
    QCoreApplication::processEvents();
    ASSERT_FALSE(area.subWindowList().isEmpty());
    auto* f = qobject_cast<TMovComMer*>(area.subWindowList().first()->widget());
    ASSERT_NE(f, nullptr);
    for (const char* b : {"bImpCad", "bCopCom", "bCopOpe"}) f->findChild<QPushButton*>(b)->click();
    EXPECT_TRUE(dialogos.Pedidos().empty()) << "nothing asked";
  });
  EXPECT_EQ(Contar("select count(*) from commer where codmermas = 0"), 0);
  EXPECT_EQ(Contar("select count(*) from commer"), 2);
}

}  // namespace
