// test-label: db
// "Financeiro > Relatórios > Clientes por Mês Base": the active customers of
// a base month, a field an installation adds to its customers.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "foundation/ini/ini.h"
#include "sales/reports/relclimesbas.h"
#include "sales/reports/tests/banco_relatorios_venda.h"

namespace {

const QStringList kMenuRelCliMesBas = {"Financeiro", "Relatórios", "Clientes por Mês Base"};

// Base month 3: 1 "Sol" active, 2 "Lua" with ativo empty, 3 "Aurora"
// inactive; 4 "Beta" of month 4.
class RelCliMesBasTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    MudarDireito(QStringLiteral("RelCliMesBas"), 1);
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelCliMesBas.ini"));
    Preparar(
        "alter table cliente add column mesbas smallint;"
        "update cliente set mesbas = 3, ativo = 1 where cod = 1;"
        "update cliente set mesbas = 3, ativo = null where cod = 2;"
        "insert into cliente (cod, raz, ativo, mesbas) values (3, 'Aurora SA', 0, 3), (4, 'Beta Ltda', 1, 4)");
  }
  void DeclararCampo() {
    GravarValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("cliente.campos"), QStringLiteral("MesBas"),
                   QStringLiteral("smallint"));
  }
  // The form from its row; acao gets it.
  void NoForm(const std::function<void(TRelCliMesBas&)>& acao) {
    AbrirPeloMenuPrincipal(kMenuRelCliMesBas, [&](QMdiArea& area) {
      ASSERT_FALSE(area.subWindowList().isEmpty());
      auto* f = qobject_cast<TRelCliMesBas*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  QByteArray Imprimir(const QString& mes, bool codigoPrimeiro = false) {
    QByteArray texto;
    NoForm([&](TRelCliMesBas& f) {
      f.eMesBas->setText(mes);
      if (codigoPrimeiro) {
        f.lbOrd->setCurrentRow(1);
        f.SpeedButton4->click();
      }
      texto = TextoImpressoTeste(dialogos, gravadas, [&f] { f.BitBtn1->click(); });
    });
    return texto;
  }
  static QString Dourado(const char* nome) { return QStringLiteral("sales/reports/tests/dados/") + QLatin1String(nome); }
};

// Active and empty "ativo" listed by name; inactive and other months not.
TEST_F(RelCliMesBasTeste, AtivosDoMesPorNome) {
  DeclararCampo();
  CompararComDourado(Imprimir(QStringLiteral("3")), Dourado("relclimesbas_marco.txt"));
}

TEST_F(RelCliMesBasTeste, CodigoAcimaDeNomeOrdenaPorCodigo) {
  DeclararCampo();
  const QByteArray porNome = Imprimir(QStringLiteral("3"));
  EXPECT_LT(porNome.indexOf("Lua ME"), porNome.indexOf("Sol Com"));
  const QByteArray porCodigo = Imprimir(QStringLiteral("3"), true);
  EXPECT_LT(porCodigo.indexOf("Sol Com"), porCodigo.indexOf("Lua ME"));
}

// A month that is not a whole number from 1 to 12 stops the search.
TEST_F(RelCliMesBasTeste, MesInvalidoRecusado) {
  DeclararCampo();
  for (const char* mes : {"13", "x", "", "0"}) {
    SCOPED_TRACE(mes);
    dialogos.EsperarMensagem(QStringLiteral("Informe o mês base (1 a 12)."), 1);
    NoForm([&](TRelCliMesBas& f) {
      f.eMesBas->setText(QLatin1String(mes));
      f.BitBtn1->click();
    });
    EXPECT_TRUE(gravadas.Trabalhos().empty());
  }
}

// Without the field in the customers' dictionary the report cannot run:
// it says so and does not open.
TEST_F(RelCliMesBasTeste, SemCampoAvisaENaoAbre) {
  dialogos.EsperarMensagem(QStringLiteral("Cadastro Incompleto"), 1);
  AbrirPeloMenuPrincipal(kMenuRelCliMesBas, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
