// test-label: db
// "Comercial > Relatórios > Diferença do Balanço": the items of a count's
// difference documents with the previous count, the movement between the
// two counts, the stock before, the quantity read and the difference,
// without values and at sale or cost price, on fixed expected files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "foundation/geral/permissoes.h"
#include "foundation/ui/contador.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/banco_balanco.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "inventory/movement/reldifbal.h"
#include "inventory/registro.h"
#include "reports/engine/rsof1.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

// Count 1 on 05/03 reads CAM P 8 of 10 (1 "Sobrou"), CAM G 5 and BLU 4
// as they stand.  Then CAM P sells 1 and CAM G is bought 3.  Count 2 on
// 10/03 reads CAM P 6 of 7 ("Sobrou" 1), CAM G 10 of 8 ("Faltou" 2) and
// no BLU ("Sobrou" 4).
class RelDifBalForm : public BalancoBanco {
protected:
  void SetUp() override {
    BalancoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tRelDifBal"))) RegistrarFormulariosEstoque();
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    Preparar("insert into padmer (cod, padmer) values ('01', 'Azul Marinho');"
             "update mercador set valcus = 8, valven = 30 where cod in (1, 2);"
             "update mercador set valcus = 5, valven = 12 where cod = 3;"
             "insert into itetabpr (codtabpre, codmer, valven) values (1, 2, 25), (1, 3, 14)");
    ASSERT_TRUE(DesviarLayoutParaArquivo(*pasta, "ini/RelDifBal.ini", "diferenca.txt"));
    Hoje(QDate(2026, 3, 5));
    primeiro = ReiniciarBalanco({});
    Ler(primeiro, "000001", 8);
    Ler(primeiro, "000002", 5);
    Ler(primeiro, "789001", 4);
    Concluir(primeiro);
    Preparar("insert into pedsai (cod, dat, codcat) values (70, '2026-03-07', 1);"
             "insert into itepedsa (codped, codmer, quaven, valven) values (70, 1, 1, 30);"
             "insert into pedent (cod, dat, codcat) values (71, '2026-03-08', 1);"
             "insert into itepeden (codped, codmer, qua, val) values (71, 2, 3, 8)");
    Hoje(kDia);
    segundo = ReiniciarBalanco({});
    Ler(segundo, "000001", 6);
    Ler(segundo, "000002", 10);
    Concluir(segundo);
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BalancoBanco::TearDown();
  }
  void Concluir(int codBal) {
    DialogosRoteiro d;
    d.EsperarMensagem("Sucesso", 1);
    ConcluirBalanco(codBal);
  }
  QByteArray Relatorio(int codBal, const std::function<void(tRelDifBal&)>& preparar) {
    SaidasGravadas gravadas;
    AbrirPeloMenuPrincipal({"Comercial", "Relatórios", "Diferença do Balanço"}, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<tRelDifBal*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      ASSERT_EQ(f->cbBal->count(), 2);
      EXPECT_EQ(f->cbBal->itemText(0), "05/03/2026");
      EXPECT_EQ(f->cbBal->itemText(1), "10/03/2026");
      f->bCon->click();   // no count chosen: nothing happens
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      f->cbBal->setCurrentIndex(f->cbBal->findData(codBal));
      preparar(*f);
      EsperarRelatorioEmArquivo(dialogos);
      f->bCon->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
    QByteArray texto;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    return texto;
  }

  DialogosRoteiro dialogos;
  int primeiro = 0, segundo = 0;
};

TEST_F(RelDifBalForm, DifferencesWithoutValuesAtSaleAndAtCost) {
  const std::pair<int, const char*> casos[] = {
      {0, "diferenca_nenhum.txt"}, {1, "diferenca_venda.txt"}, {2, "diferenca_custo.txt"}};
  for (const auto& [valor, dourado] : casos) {
    SCOPED_TRACE(dourado);
    const QByteArray texto = Relatorio(segundo, [valor](tRelDifBal& f) { f.rgVisVal->SetItemIndex(valor); });
    CompararComDourado(texto, QStringLiteral("inventory/movement/tests/dados/") + dourado);
  }
}

// The progress panels a form puts up, as they come: caption, whether they
// can be cancelled, rows to count.
class VigiaProgresso : public QObject {
public:
  VigiaProgresso() { qApp->installEventFilter(this); }
  ~VigiaProgresso() override { qApp->removeEventFilter(this); }
  QStringList vistos;

protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::ShowToParent)
      if (auto* c = qobject_cast<tContador*>(o))
        vistos << c->Legenda1()->text() + u'|' + QString::number(c->Botao()->isVisibleTo(c)) + u'|' +
                      QString::number(c->MaxValue());
    return false;
  }
};

// While the items of the difference documents are counted the shared
// progress panel says so, with no "Cancelar".
TEST_F(RelDifBalForm, CountingShowsTheProgressPanel) {
  VigiaProgresso vigia;
  const QByteArray texto = Relatorio(segundo, [](tRelDifBal&) {});
  EXPECT_FALSE(texto.isEmpty());
  EXPECT_EQ(vigia.vistos, QStringList({"Gerando informações.|0|3"}));
}

TEST_F(RelDifBalForm, TheFirstCountHasNoPreviousReadingsAndCountsFromTheStart) {
  const QByteArray texto = Relatorio(primeiro, [](tRelDifBal&) {});
  // CAM P: nothing before, 10 in from the first document, 10 before, 8 read.
  EXPECT_TRUE(texto.contains("CAM           Azul  P                   0,00     10,00     10,00                   8,00"
                             "              Sobrou          2,00"))
      << texto.toStdString();
}

}  // namespace
