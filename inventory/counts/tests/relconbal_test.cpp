// test-label: db
// "Comercial > Relatórios > Balanço" and the count form's "Consultar
// Balanço": the readings of one count per variant, in size columns with
// colours or one line per reference without them, with cost and sale
// values and totals, on fixed expected files.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <functional>

#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/movbal.h"
#include "inventory/counts/relconbal.h"
#include "inventory/counts/tests/banco_balanco.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "inventory/registro.h"
#include "reports/engine/rsof1.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

// A count of CAM in sizes P and G (colour Azul, one price; P read twice),
// BLU by its alternative code, and a code that designates two products; a
// second, open count.
class RelConBalForm : public BalancoBanco {
protected:
  void SetUp() override {
    BalancoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tRelConBal"))) RegistrarFormulariosEstoque();
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    Preparar("insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3);"
             "insert into padmer (cod, padmer) values ('01', 'Azul');"
             "update mercador set valcus = 8, valven = 30 where cod in (1, 2);"
             "update mercador set valcus = 5, valven = 12 where cod = 3;"
             "insert into itetabpr (codtabpre, codmer, valven) values (1, 2, 20)");
    ASSERT_TRUE(DesviarLayoutParaArquivo(*pasta, "ini/RelConBal.ini", "balanco.txt"));
    concluido = ReiniciarBalanco({});
    Ler(concluido, "000001", 2);
    Ler(concluido, "000001", 1);
    Ler(concluido, "000002", 3);
    Ler(concluido, "789001", 1);
    {
      DialogosRoteiro d;
      d.EsperarMensagem("mais de uma mercadoria", 1);
      Ler(concluido, "000099", 1);
      d.EsperarMensagem("Sucesso", 1);
      ConcluirBalanco(concluido);
    }
    Hoje(kDia.addDays(1));
    aberto = ReiniciarBalanco({});
    Ler(aberto, "000012", 1);
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BalancoBanco::TearDown();
  }
  // The count report run: the preview prints to the layout's file.
  void EsperarRelatorio() {
    EsperarRelatorioEmArquivo(dialogos);
  }
  // The report of the chosen count from "Comercial > Relatórios > Balanço".
  QByteArray Relatorio(int codBal) {
    SaidasGravadas gravadas;
    AbrirPeloMenuPrincipal({"Comercial", "Relatórios", "Balanço"}, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<tRelConBal*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      ASSERT_EQ(f->cbBal->count(), 2);
      EXPECT_EQ(f->cbBal->itemText(0), "11/03/2026");   // open: its start
      EXPECT_EQ(f->cbBal->itemText(1), "10/03/2026");   // concluded: its conclusion
      // Nothing chosen: nothing happens.
      f->bCon->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      f->cbBal->setCurrentIndex(f->cbBal->findData(codBal));
      dialogos.EsperarMensagem("O código lido no balanço: 000099 não foi encontrado.", 1);
      EsperarRelatorio();
      f->bCon->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
    QByteArray texto;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    return texto;
  }

  DialogosRoteiro dialogos;
  int concluido = 0, aberto = 0;
};

TEST_F(RelConBalForm, SizesAndColoursPrintOnlyTheSizesRead) {
  CompararComDourado(Relatorio(concluido), "inventory/counts/tests/dados/balanco_tamanhos.txt");
}

TEST_F(RelConBalForm, WithoutVariantsEachReferencePrintsOnOneLine) {
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = false;
  CompararComDourado(Relatorio(concluido), "inventory/counts/tests/dados/balanco_sem_variantes.txt");
}

TEST_F(RelConBalForm, TheCountFormReportsItsCurrentCountWhenNoneIsChosen) {
  SaidasGravadas gravadas;
  AbrirPeloMenuPrincipal({"Comercial", "Balanço"}, [&](QMdiArea& area) {
    ASSERT_EQ(area.subWindowList().size(), 1);
    auto* f = qobject_cast<TmovBal*>(area.subWindowList().first()->widget());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->ConsultarBalano1->isVisible());
    dialogos.EsperarModal("RelConBal", [&](QWidget& w) {
      auto& r = static_cast<tRelConBal&>(w);
      EXPECT_TRUE(r.mBal);
      EsperarRelatorio();
      r.bCon->click();
      return int(mrOk);
    });
    f->ConsultarBalano1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  QByteArray texto;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
  EXPECT_TRUE(texto.contains("SAI"));
  EXPECT_FALSE(texto.contains("CAM"));
}

}  // namespace
