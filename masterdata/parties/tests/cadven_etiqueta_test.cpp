// test-label: db
// The employee's production label from the seller register reached from the
// main menu: the item shows only while the label form exists, the quantity
// is asked again until it is a whole number above zero, and the label form
// receives the employee's ticked line in its employee kind.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "foundation/geral/criar_formulario.h"
#include "foundation/ui/registro.h"
#include "masterdata/parties/cadven.h"
#include "masterdata/parties/registro.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"

namespace {

// The label form as the register reaches it by name: what it was handed
// when shown.
class EtiquetasFalsasCadVen : public TForm {
  Q_OBJECT
public:
  explicit EtiquetasFalsasCadVen(QWidget* dono) : TForm(dono) {
    for (const char* nome : {"lbMer", "lbFun"}) {
      auto* lista = new QListWidget(this);
      lista->setObjectName(QLatin1String(nome));
    }
  }
  Q_INVOKABLE void SomarQtdeEtiqueta() { somou = property("vTipEti").toInt() == 2; }
  // What the form holds once shown: each list's lines with their marks,
  // its kind and whether it totalled them in that kind.
  QStringList Conteudo() const {
    QStringList linhas;
    for (const char* nome : {"lbMer", "lbFun"}) {
      const auto* lista = findChild<QListWidget*>(QLatin1String(nome));
      for (int i = 0; i < lista->count(); ++i)
        linhas << QLatin1String(nome) + u'=' + lista->item(i)->text() +
                      (lista->item(i)->checkState() == Qt::Checked ? u'+' : u'-');
    }
    return linhas << property("vTipEti").toString() << (somou ? "somou" : "-");
  }
  bool somou = false;
};

class EtiquetaFuncionario : public BancoParceiros, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoParceiros::SetUp();
    if (HasFatalFailure()) return;
    MontarJanela();
    RegistrarFormulariosParceiros();
    CriarMenuPrincipal(janela);
    Exec("insert into vendedor (cod, ven, ativo) values (7, 'Ana Costa', 1)");
  }
  void TearDown() override {
    DesmontarJanela();
    BancoParceiros::TearDown();
  }
  tcadVen& AbrirPeloMenu() {
    LinhaDoMenu(QStringLiteral("F&uncionário/Vendedor"))->trigger();
    auto* f = qobject_cast<tcadVen*>(area->subWindowList().last()->widget());
    EXPECT_NE(f, nullptr);
    return *f;
  }
  // The quantity panel as it opens (first with "1", again with what was
  // refused): typed over, then confirmed.
  void Quantidade(const QString& texto, const QString& mostrado) {
    dialogos.EsperarModal("fQuaEti", [texto, mostrado](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), "Etiqueta de Funcionário para Produção");
      auto* e = w.findChild<QLineEdit*>("eQuaEti");
      EXPECT_EQ(e->text(), mostrado);
      e->selectAll();
      QTest::keyClick(e, Qt::Key_Delete);
      QTest::keyClicks(e, texto);
      w.findChild<QPushButton*>("bConQuaEti")->click();
      return int(mrNone);
    });
  }
};

// The item follows the label form's registration (a registration lasts
// for the program's life: the case without it comes first).
TEST_F(EtiquetaFuncionario, QuantidadeRecusadaAteSerInteiroPositivo) {
  ASSERT_FALSE(FormularioRegistrado("tRelEtiMer"));
  tcadVen& sem = AbrirPeloMenu();
  EXPECT_FALSE(sem.EtiquetaProducao1->isVisible());
  sem.close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(area->subWindowList().isEmpty());
  RegistrarFormulario<EtiquetasFalsasCadVen>("tRelEtiMer");
  tcadVen& f = AbrirPeloMenu();
  ASSERT_TRUE(f.EtiquetaProducao1->isVisible());
  ASSERT_TRUE(f.p->Locate("cod", 7));
  QString mostrado = "1";
  for (const char* errada : {"0", "-2", "dois", "1,5", ""}) {
    SCOPED_TRACE(errada);
    Quantidade(QString::fromUtf8(errada), mostrado);
    dialogos.EsperarMensagem("Quantidade de etiqueta está incorreta.", 1);
    mostrado = QString::fromUtf8(errada);
  }
  Quantidade("3", "");
  QStringList mostrada;
  dialogos.EsperarModal("EtiquetasFalsasCadVen", [&mostrada](QWidget& w) {
    mostrada = static_cast<EtiquetasFalsasCadVen&>(w).Conteudo();
    return int(mrOk);
  });
  f.EtiquetaProducao1->trigger();
  EXPECT_EQ(mostrada, QStringList({"lbFun=7\t7\tAna Costa\t3\t\t\t\t+", "2", "somou"}));
}

TEST_F(EtiquetaFuncionario, PainelCanceladoNaoGeraEtiqueta) {
  RegistrarFormulario<EtiquetasFalsasCadVen>("tRelEtiMer");
  tcadVen& f = AbrirPeloMenu();
  dialogos.EsperarModal("fQuaEti", [](QWidget& w) {
    w.findChild<QPushButton*>("bCanQuaEti")->click();
    return int(mrNone);
  });
  f.EtiquetaProducao1->trigger();   // no label form asked for: the seam would fail the test
}

}  // namespace

#include "cadven_etiqueta_test.moc"
