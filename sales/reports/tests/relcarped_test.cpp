// test-label: db
// "Produção > Relatórios > Carteira de Pedidos": what the sales of a period
// sold, per reference, colour and price, with sizes where the company's
// products have them.
#include <QLineEdit>
#include <QPushButton>

#include "foundation/geral/edit_find.h"
#include "foundation/ui/radiogroup.h"
#include "sales/reports/relcarped.h"
#include "sales/reports/tests/banco_relatorios_venda.h"

namespace {

const QStringList kMenuCarPed = {"Produção", "Relatórios", "Carteira de Pedidos"};

// T-shirts CAM in blue P and M and in colour XX (no row in PadMer), and
// trousers CAL; sale 201 on 05/06, 202 on 06/06, 203 in July.
class RelCarPedTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->Producao = true;
    MudarDireito(QStringLiteral("relCarPed"), 1);
    LayoutEmArquivoTeste(*pasta, QStringLiteral("MovCai.ini"));
    cores_ = RegCli.Cadastro[EmpresaAtual].CadMer_Padrao;
    tamanhos_ = RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho;
    Preparar(
        "delete from itepedsa;"
        "insert into padmer (cod, padmer) values ('AZ', 'Azul');"
        "delete from tamanho;"
        "insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3);"
        "insert into secmer (cod, secmer) values (1, 'Roupas');"
        "insert into mercador (cod, codbar, mer, codpad, codtam, codsecmer) values "
        "(11, 'CAM', 'Camiseta', 'AZ', 'P', 1), (12, 'CAM', 'Camiseta', 'AZ', 'M', 1), "
        "(13, 'CAM', 'Camiseta', 'XX', 'G', 1), (21, 'CAL', 'Calça', 'AZ', 'M', null);"
        "insert into pedsai (cod, dat, codcli, valbru, valliq) values "
        "(201, '2026-06-05', 1, 100, 90), (202, '2026-06-06', 2, 100, 100), (203, '2026-07-01', 1, 10, 10);"
        "insert into itepedsa (codped, codmer, quaven, valven) values (201, 11, 2, 25), (201, 12, 2, 25), "
        "(202, 11, 1, 25), (202, 13, 1, 30), (202, 21, 1, 45.5), (203, 21, 1, 10)");
  }
  void TearDown() override {
    RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = cores_;
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = tamanhos_;
    RelatoriosVendaBanco::TearDown();
  }
  // Opens the report from its menu row, fills the period and the order and
  // presses "Consultar".
  void Consultar(const QString& inicio, const QString& fim, int ordem) {
    AbrirPeloMenuPrincipal(kMenuCarPed, [&](QMdiArea& area) {
      ASSERT_FALSE(area.subWindowList().isEmpty());
      auto* f = qobject_cast<trelCarPed*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      for (tEditFind* e : {f->eCodSecMer, f->eCodMer, f->eCodCli}) e->Clear();
      f->eDatIni->setText(inicio);
      f->eDatFin->setText(fim);
      f->rgOrd->SetItemIndex(ordem);
      f->bImp->click();
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  QByteArray Imprimir(const QString& inicio, const QString& fim, int ordem) {
    return TextoImpressoTeste(dialogos, gravadas, [&] { Consultar(inicio, fim, ordem); });
  }
  static QString Dourado(const char* nome) { return QStringLiteral("sales/reports/tests/dados/") + QLatin1String(nome); }

private:
  bool cores_ = false, tamanhos_ = false;
};

// The same reference, colour and price in two sales is one line, another
// price a line of its own; a colour code PadMer lacks prints as the code.
// With sizes each reference has its totals; without, only the grand ones.
TEST_F(RelCarPedTeste, ListagemComESemTamanhos) {
  struct Caso {
    bool cores, tamanhos;
    int ordem;
    const char* dourado;
  };
  const Caso casos[] = {{true, false, 0, "relcarped_cores.txt"}, {true, true, 1, "relcarped_tamanhos.txt"}};
  for (const Caso& c : casos) {
    RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = c.cores;
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = c.tamanhos;
    CompararComDourado(Imprimir(QStringLiteral("01/06/2026"), QStringLiteral("30/06/2026"), c.ordem),
                       Dourado(c.dourado));
  }
}

// No sale in the period: nothing printed and nothing said.
TEST_F(RelCarPedTeste, SemVendaNadaAcontece) {
  gravadas.Limpar();
  Consultar(QStringLiteral("01/01/2025"), QStringLiteral("31/01/2025"), 0);
  EXPECT_TRUE(gravadas.Trabalhos().empty());
}

}  // namespace
