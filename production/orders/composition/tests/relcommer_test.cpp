// test-label: db
// "Produção > Relatórios > Composição de Mercadorias" and the editor's
// "Imprimir": the bill of materials level by level with its values, shares
// and cost sum, on fixed expected files.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "production/orders/composition/relcommer.h"
#include "production/orders/composition/tests/editor_composicao.h"
#include "reports/engine/rsof1.h"
#include "testsupport/saida_gravada.h"

namespace {

// Over the shirt: buttons BOT × 4 and thread LIN × 2.5 join the label ETI;
// the label's ribbon FIT is itself made of the cloth TEC, so the shirt's
// composition goes three levels down; FIT's calculated cost differs from
// its stored one.
const char* const DadosRelatorio =
    "insert into mercador (cod, codbar, mer, uni, valcus, valcuscal) values (61, 'TEC', 'Tecido', 'M', 3, 0);"
    "update mercador set valcuscal = 1.25 where cod = 51;"
    "insert into commer (codmermas, codmersla, qua, quarec) values (1, 11, 4, 4), (1, 21, 2.5, 2.5), (51, 61, 0.5, 0.5)";

class RelatorioComposicao : public EditorComposicao {
protected:
  void SetUp() override {
    EditorComposicao::SetUp();
    if (HasFatalFailure()) return;
    Preparar(DadosRelatorio);
    // The right an administrator grants: the catalogue leaves it off.
    conexao->ExecSQL("update cadastro set valdef = 1 where cad = 'RelComMer'");
    ReabrirAcessos();
    QFile layout(pasta->Arquivo("ini/RelComMer.ini"));
    ASSERT_TRUE(layout.open(QIODevice::Append));
    layout.write("Arquivo=1\r\nSaida=composicao.txt\r\n");
  }
  // The preview prints to the layout's file.
  void EsperarRelatorio() {
    EsperarRelatorioEmArquivo(dialogos);
  }
  static QByteArray Texto(const SaidasGravadas& gravadas) {
    QByteArray texto;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    return texto;
  }
  // From the menu, with the reference and the level typed.
  QByteArray PeloMenu(const QString& referencia, const QString& nivel) {
    SaidasGravadas gravadas;
    AbrirPeloMenuPrincipal({"Produção", "Relatórios", "Composição de Mercadorias"}, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<TRelComMer*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      f->eCodMer->setText(referencia);
      f->eNiv->setText(nivel);
      EsperarRelatorio();
      f->bPes->click();
    });
    return Texto(gravadas);
  }
  static QByteArray SomaCusto(const QByteArray& texto) {
    for (const QByteArray& l : texto.split('\n'))
      if (l.startsWith("Soma Custo:")) return l.trimmed();
    return {};
  }
};

// An installation whose products carry notes prints the shirt's as "Detalhes".
TEST_F(RelatorioComposicao, EveryProductWithItsSubAssembliesLevelByLevel) {
  conexao->ExecSQL("alter table mercador add column obs text");
  conexao->ExecSQL("update mercador set obs = 'Lavar a mao' || chr(13) || chr(10) || 'Nao secar' where cod = 1");
  const QByteArray texto = PeloMenu({}, {});
  CompararComDourado(texto, "production/orders/composition/tests/dados/composicao_todos.txt");
}

TEST_F(RelatorioComposicao, UpToLevelOneKeepsTheCostSum) {
  const QByteArray inteiro = PeloMenu("CAM", {});
  const QByteArray nivel1 = PeloMenu("CAM", "1");
  CompararComDourado(nivel1, "production/orders/composition/tests/dados/composicao_nivel1.txt");
  EXPECT_FALSE(SomaCusto(nivel1).isEmpty());
  EXPECT_EQ(SomaCusto(nivel1), SomaCusto(inteiro));
}

TEST_F(RelatorioComposicao, InputsWithoutCostShareZero) {
  conexao->ExecSQL("update mercador set valcus = 0, valcuscal = 0");
  CompararComDourado(PeloMenu("CAM", "2"), "production/orders/composition/tests/dados/composicao_custo_zero.txt");
}

TEST_F(RelatorioComposicao, AReferenceWithoutCompositionPrintsNoProduct) {
  const QByteArray texto = PeloMenu("BOT", {});
  EXPECT_TRUE(texto.contains("Relatorio de Composicao de Mercadoria")) << "the text printer's code page has no accents";
  EXPECT_FALSE(texto.contains("Mercadoria: "));
}

TEST_F(RelatorioComposicao, WithoutTheRightTheMenuRefuses) {
  conexao->ExecSQL("update cadastro set valdef = 0 where cad = 'RelComMer'");
  ReabrirAcessos();
  dialogos.EsperarMensagem("Composição de Mercadorias", 1);
  AbrirPeloMenuPrincipal({"Produção", "Relatórios", "Composição de Mercadorias"}, [&](QMdiArea& area) {
    EXPECT_TRUE(area.subWindowList().isEmpty());
  });
}

// The editor fixes the product and hands over its expenses grid.
TEST_F(RelatorioComposicao, FromTheEditorWithTheExpensesGrid) {
  Abrir();
  SaidasGravadas gravadas;
  dialogos.EsperarModal("RelComMer", [this](QWidget& w) {
    auto& f = static_cast<TRelComMer&>(w);
    EXPECT_EQ(f.eCodMer->text(), "CAM");
    EXPECT_FALSE(f.eCodMer->isEnabled());
    EXPECT_EQ(f.eMer->text(), "Camisa branca P");
    EXPECT_NE(f.sg, nullptr);
    EsperarRelatorio();
    f.bPes->click();
    return int(mrOk);
  });
  Botao("bImpCom")->click();
  CompararComDourado(Texto(gravadas), "production/orders/composition/tests/dados/composicao_editor.txt");
}

}  // namespace

namespace {

// Seventy inputs: the page is ejected past line 60 and the header repeated.
TEST_F(RelatorioComposicao, ALongLevelGoesOnANewPageWithItsHeader) {
  conexao->ExecSQL("insert into mercador (cod, codbar, mer, uni, valcus) select 1000 + n, 'P' || lpad(n::text, 3, '0'),"
                   " 'Peca ' || n, 'UN', 1 from generate_series(1, 70) n");
  conexao->ExecSQL("insert into commer (codmermas, codmersla, qua) select 1, 1000 + n, 1 from generate_series(1, 70) n");
  const QByteArray texto = PeloMenu("CAM", "1");
  const QList<QByteArray> paginas = texto.split('\f');
  ASSERT_GE(paginas.size(), 2);
  EXPECT_TRUE(paginas[1].contains("Pag: 02"));
  EXPECT_TRUE(paginas[1].contains("Codigo       Niv Componente"));
  EXPECT_EQ(paginas[0].count("\r\n") + 1, 61) << "the line past 60 ends the first page";
  EXPECT_TRUE(paginas[1].contains("Soma Custo:"));
}

}  // namespace
