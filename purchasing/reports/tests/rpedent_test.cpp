// test-label: db
// "Comercial > Relatórios > Compras" with the rights of a fresh
// installation: one line per purchase valued gross + taxes + freight -
// discount, the average ticket, month breaks with exact subtotals, typed
// filters that never reach the query as text, and nothing when no purchase
// matches.
#include "foundation/geral/edit_find.h"
#include "foundation/ui/order.h"
#include "purchasing/reports/rpedent.h"
#include "purchasing/reports/tests/relatorio_compras_teste.h"

namespace {

class RelPedEntTeste : public RelatorioComprasTeste {
protected:
  QByteArray Consultar(const std::function<void(trelPedEnt&)>& filtros, bool imprime = true) {
    return RelatorioComprasTeste::Consultar<trelPedEnt>(QStringLiteral("Compras"), filtros, imprime);
  }
};

TEST_F(RelPedEntTeste, SemFiltroTodasAsCompras) {
  CompararComDourado(Consultar([](trelPedEnt&) {}), Dourado("relpedent_todas.txt"));
}

// Supplier 7 in November: 10 units worth 1,000.00, an average of 100,00.
TEST_F(RelPedEntTeste, FornecedorEPeriodoDaoOTiketMedio) {
  CompararComDourado(Consultar([](trelPedEnt& f) {
                       f.eCodFor->EditCodigo()->setText("7");
                       f.eDatIni->setText("01/11/2026");
                       f.eDatFin->setText("30/11/2026");
                     }),
                     Dourado("relpedent_tiket.txt"));
}

// The month ticked and moved first: a subtotal each time the month
// changes, the December one exact at 1,234,667.89.
TEST_F(RelPedEntTeste, QuebraPorMesComSubtotais) {
  CompararComDourado(Consultar([](trelPedEnt& f) {
                       const int mes = int(f.lbOrd->Itens().size()) - 1;
                       f.lbOrd->SetChecked(mes, true);
                       f.lbOrd->setCurrentRow(mes);
                       for (int i = 0; i < mes; ++i) f.lbOrd->MoverParaCima();
                     }),
                     Dourado("relpedent_meses.txt"));
}

// A fresh installation gives both reports no default, so a user holds them
// only when the supervisor grants them (as the fixture's user was).
TEST_F(RelPedEntTeste, InstalacaoNovaNaoConcedeOsRelatorios) {
  EXPECT_EQ(Texto("select string_agg(cad || '=' || coalesce(valdef::text, '-'), ' ' order by lower(cad)) from cadastro "
                  "where lower(cad) in ('reldevcom', 'relitecom', 'relpedent')"),
            "RelDevCom=1 relIteCom=- relPedEnt=-");
  EXPECT_TRUE(VerificarAcesso("relPedEnt", false));
  Preparar("insert into usuario (cod, usu) values (2, 'BETO')");
  Pg.gCodUsuario = QStringLiteral("2");
  EXPECT_FALSE(VerificarAcesso("relPedEnt", false));
  EXPECT_FALSE(VerificarAcesso("relIteCom", false));
  EXPECT_TRUE(VerificarAcesso("RelDevCom", false));
}

// The supervisor takes the right away again in the user register.
TEST_F(RelPedEntTeste, SemODireitoNaoAbre) {
  for (const DireitoCatalogo& d : LerCatalogo())
    if (!d.cad.compare(QLatin1String("relPedEnt"), Qt::CaseInsensitive)) GravarConcessao(1, d.cod, false, false, QString());
  LiberarConsultasPermissao();
  dialogos.EsperarMensagem("não tem permissão", 1);
  EXPECT_FALSE(AbriuRelatorioComercial(QStringLiteral("Compras")));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(RelPedEntTeste, NadaCombinaNadaImprime) {
  const struct {
    const char* caso;
    std::function<void(trelPedEnt&)> filtros;
  } casos[] = {
      {"fornecedor sem compras", [](trelPedEnt& f) { f.eCodFor->EditCodigo()->setText("9"); }},
      {"referência com aspas", [](trelPedEnt& f) { f.eCodMer->EditCodigo()->setText("X' or '1'='1"); }},
      {"lista que não é de números", [](trelPedEnt& f) { f.eCodCat->EditCodigo()->setText("1) or (1=1"); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_TRUE(Consultar(c.filtros, false).isEmpty());
  }
}

}  // namespace
