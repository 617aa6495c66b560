// test-label: db
// "Imprimir > Etiquetas de Mercadorias" of the requisition form: shown only
// where the label form exists, it hands the form one ticked product line
// per item, with the default table's price, and the form sums them.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

#include "foundation/db/dataset.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "production/orders/registro.h"
#include "production/orders/requisitions/cadreqmat.h"
#include "production/orders/requisitions/tests/banco_requisicao.h"

namespace {

// The label form as the caller protocol sees it: its product list and the sum.
class EtiquetasFalsasReq : public TForm {
  Q_OBJECT
public:
  explicit EtiquetasFalsasReq(QWidget* dono) : TForm(dono) {
    setObjectName(QStringLiteral("relEtiMer"));
    lbMer = new QListWidget(this);
    lbMer->setObjectName(QStringLiteral("lbMer"));
  }
  Q_INVOKABLE void SomarQtdeEtiqueta() { somou = true; }
  QListWidget* lbMer;
  bool somou = false;
};

class EtiquetasReq : public RequisicaoBanco {
protected:
  void SetUp() override {
    RequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tcadReqMat"))) RegistrarFormulariosProducao();
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RequisicaoBanco::TearDown();
  }
  void Abrir(const std::function<void(tcadReqMat&)>& acao) {
    AbrirPeloMenuPrincipal({"Comercial", "Requisição de Materiais"}, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<tcadReqMat*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
  }
};

TEST_F(EtiquetasReq, SemOFormularioDeEtiquetasNaoHaOComando) {
  if (FormularioRegistrado(QStringLiteral("tRelEtiMer"))) GTEST_SKIP() << "the label form is registered in this program";
  Abrir([](tcadReqMat& f) { EXPECT_EQ(f.Etiquetas1, nullptr); });
}

TEST_F(EtiquetasReq, AsLinhasQueOFormularioDeEtiquetasRecebe) {
  RegistrarFormulario(QStringLiteral("tRelEtiMer"), [](QWidget* dono) -> TForm* { return new EtiquetasFalsasReq(dono); });
  Preparar("insert into marca (cod, mar) values (3, 'Norte');"
           "insert into padmer (cod, padmer) values ('01', 'Azul');"
           "update mercador set codmar = 3, codean = '7890000000017', desfor = 'Fornecido A', codpad = '01', "
           "codtam = 'P' where cod = 1");
  const int cod = Requisicao("S", "1:2.6 3:1 2:4");
  Abrir([&](tcadReqMat& f) {
    ASSERT_NE(f.Etiquetas1, nullptr);
    ASSERT_TRUE(f.p->Locate(QStringLiteral("cod"), cod));
    QStringList recebidas;
    bool somou = false;
    dialogos.EsperarModal("relEtiMer", [&](QWidget& w) {
      auto& e = static_cast<EtiquetasFalsasReq&>(w);
      somou = e.somou;
      for (int i = 0; i < e.lbMer->count(); ++i) {
        EXPECT_EQ(e.lbMer->item(i)->checkState(), Qt::Checked);
        recebidas << e.lbMer->item(i)->text();
      }
      return int(mrOk);
    });
    f.Etiquetas1->trigger();
    EXPECT_TRUE(somou);
    // Table 1 prices A at 20 and lacks B and C: their price is left empty.
    EXPECT_EQ(recebidas,
              QStringList({"1\t3\tAAA\tProduto A\tUN\t     20,00\t\t\t\t\t\t\t01\tAzul\tP\tNorte\t7890000000017\t\t\tFornecido A\t\t\t",
                           "3\t1\tCCC\tProduto C\tUN\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t",
                           "2\t4\tBBB\tProduto B\tKG\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t"}));
  });
}

}  // namespace

#include "etiquetas_requisicao_test.moc"
