// test-label: db
// The customer's city found as a person finds it: a name typed in the box
// beside the city code, or F3 in the code, which opens the city lookup;
// the code box then shows the code of the city chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <memory>
#include <functional>

#include "foundation/db/dataset.h"
#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/dbedit.h"
#include "masterdata/parties/cadcligen.h"
#include "masterdata/parties/registro.h"
#include "masterdata/parties/tests/banco_parceiros.h"

namespace {

class CidadeDoCliente : public BancoParceiros {
protected:
  void SetUp() override {
    BancoParceiros::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosParceiros();
    auxiliares_ = InstalarAuxiliaresCampo({});
    InstalarAuxiliaresCampoPadrao();
    // Codes far from any other number the person might know.
    Exec("insert into cidade (cod, cid, uf, codibg) values (4101, 'Recife', 'PE', 2611606), "
         "(4102, 'Natal', 'RN', 2408102), (4103, 'Bom Jesus', 'PI', 2201903), (4104, 'Bom Jesus', 'RS', 4302303)");
  }
  void TearDown() override {
    InstalarAuxiliaresCampo(auxiliares_);
    BancoParceiros::TearDown();
  }
  // A new customer named, the city given by acao, posted; its city code.
  QString NovoClienteComCidade(const std::function<void(tcadCliGen&)>& acao, QString* mostrado = nullptr) {
    // Created as the menu creates it (the shared key handlers with it) and
    // shown, so keys and focus go where a person's go.
    QPointer<tcadCliGen> criado;
    EXPECT_NE(CriarFormulario(criado), nullptr);
    if (!criado) return {};
    std::unique_ptr<tcadCliGen> dono(criado.data());
    tcadCliGen& f = *dono;
    f.show();
    QApplication::setActiveWindow(&f);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    f.nav->Insert();
    Digitar(f.eRaz, "Nova Loja");
    acao(f);
    if (mostrado) *mostrado = f.eCodCid->text();
    f.nav->Post();
    return Texto("select coalesce(codcid::text, 'nenhuma') from cliente where trim(raz) = 'Nova Loja'");
  }
  AuxiliaresCampo auxiliares_;
};

TEST_F(CidadeDoCliente, NomeDigitadoAchaACidade) {
  QString mostrado;
  EXPECT_EQ(NovoClienteComCidade(
                [](tcadCliGen& f) {
                  Digitar(f.eCid, "recife");
                  QTest::keyClick(f.eCid, Qt::Key_Tab);
                },
                &mostrado),
            "4101");
  EXPECT_EQ(mostrado, "4101");
}

// F3 in the code, and a name that two states share, open the city lookup:
// the city chosen there is the customer's (a name of two states still
// gets the register's warning).
TEST_F(CidadeDoCliente, F3OuNomeDeDoisEstadosAbremAPesquisaDeCidades) {
  struct Caso {
    const char* como;
    std::function<void(tcadCliGen&)> acao;
    const char* escolhida;
    const char* esperado;
    const char* aviso;   // the register's own warning for the city chosen
  };
  const Caso casos[] = {
      {"F3", [](tcadCliGen& f) {
         f.eCodCid->setFocus();
         QTest::keyClick(f.eCodCid, Qt::Key_F3);
       }, "Natal", "4102", ""},
      {"nome de dois estados", [](tcadCliGen& f) {
         Digitar(f.eCid, "Bom Jesus");
         QTest::keyClick(f.eCid, Qt::Key_Tab);
       }, "Bom Jesus", "4103", "Cidade com mesmo nome em mais de um Estado"},
      {"pesquisa cancelada", [](tcadCliGen& f) {
         f.eCodCid->setFocus();
         QTest::keyClick(f.eCodCid, Qt::Key_F3);
       }, "", "nenhuma", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.como);
    Exec("delete from cliente");
    bool abriu = false;
    dialogos.EsperarModal("FinGer", [&](QWidget& w) {
      abriu = true;
      if (!*c.escolhida) return int(mrCancel);
      QTest::keyClicks(static_cast<TFinGer&>(w).eFind, QString::fromUtf8(c.escolhida));
      return int(mrOk);
    });
    if (*c.aviso) dialogos.EsperarMensagem(QString::fromUtf8(c.aviso), 1);
    QString mostrado;
    EXPECT_EQ(NovoClienteComCidade(c.acao, &mostrado), c.esperado);
    EXPECT_TRUE(abriu);
    if (*c.escolhida) EXPECT_EQ(mostrado, c.esperado);
  }
}

}  // namespace
