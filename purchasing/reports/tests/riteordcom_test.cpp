// test-label: db
// "Comercial > Relatórios > Itens da Ordem de Compra" as a fresh
// installation grants it, with colours and sizes on: what is still to be
// received per reference, colour and unit value with its sizes, closed
// items still listed, a date interval with a bad end refused, typed values
// that never reach the query as text, and nothing when nothing is open.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "foundation/geral/edit_find.h"
#include "foundation/ini/ini.h"
#include "purchasing/reports/riteordcom.h"
#include "purchasing/reports/tests/relatorio_compras_teste.h"

namespace {

// Order 30 (supplier 7): CAM in P 10 ordered with 4 received and CAM in M 3
// with nothing received, both at 100 (one line, 6 under P and 3 under M);
// CAM in M at 60 (a line of its own); BOT fully received (out) and BOT 4
// with 1 received but closed (still listed).  Order 31 (supplier 8) is all
// received.
class RelIteOrdComTeste : public RelatorioComprasTeste {
protected:
  void SetUp() override {
    RelatorioComprasTeste::SetUp();
    if (HasFatalFailure()) return;
    Preparar(
        "insert into ordcom (cod, codfor, dat, codcat) values (30, 7, '2026-12-01', 1), (31, 8, '2026-12-03', 1);"
        "insert into iteordcom (codordcom, codmer, quaped, quaent, val, ordenc) values "
        "(30, 1, 10, 4, 100, 0), (30, 3, 3, null, 100, 0), (30, 3, 2, 0, 60, 0), (30, 2, 5, 5, 95, 0), "
        "(30, 2, 4, 1, 95, 1), (31, 2, 2, 2, 95, 0)");
  }
  QByteArray Consultar(const std::function<void(trelIteOrdCom&)>& filtros, bool imprime = true) {
    return RelatorioComprasTeste::Consultar<trelIteOrdCom>(QStringLiteral("Itens da Ordem de Compra"), filtros,
                                                          imprime);
  }
};

TEST_F(RelIteOrdComTeste, ItensEmAbertoPorReferenciaComTamanhos) {
  CompararComDourado(Consultar([](trelIteOrdCom& f) {
                       EXPECT_EQ(f.windowTitle(), "Relatório de Itens Ordem de Compra");
                       f.rbReferencia->setChecked(true);
                       f.eCodFor->setText("7");
                       EXPECT_EQ(f.eFor->text(), "Atacado Sul");
                       f.eDatIni->setText("01/12/2026");
                       f.eDatFin->setText("31/12/2026");
                     }),
                     Dourado("relitordcom_referencia.txt"));
}

// Without sizes only "Totais:" closes the list, ordered by name.
TEST_F(RelIteOrdComTeste, SemTamanhosSoOsTotais) {
  (*modulos)->CadMer_Tamanho = false;
  CompararComDourado(Consultar([](trelIteOrdCom&) {}), Dourado("relitordcom_sem_tamanhos.txt"));
}

TEST_F(RelIteOrdComTeste, NadaEmAbertoNadaImprime) {
  const struct {
    const char* caso;
    std::function<void(trelIteOrdCom&)> filtros;
  } casos[] = {
      {"ordem toda recebida", [](trelIteOrdCom& f) { f.eCodFor->setText("8"); }},
      {"referência com aspas", [](trelIteOrdCom& f) { f.eCodMer->setText("X' or '1'='1"); }},
      {"lista que não é de números", [](trelIteOrdCom& f) { f.eCodCat->setText("1) or (1=1"); }},
      {"emissão fora do período",
       [](trelIteOrdCom& f) {
         f.eDatIni->setText("01/11/2026");
         f.eDatFin->setText("30/11/2026");
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_TRUE(Consultar(c.filtros, false).isEmpty());
  }
}

// A valid start with an end that is no date is refused, not run unfiltered.
TEST_F(RelIteOrdComTeste, FimDoPeriodoInvalidoRecusado) {
  dialogos.EsperarMensagem("A data final não é válida", 1);
  EXPECT_TRUE(Consultar(
                  [](trelIteOrdCom& f) {
                    f.eDatIni->setText("01/12/2026");
                    f.eDatFin->setText("15/13/2026");
                  },
                  false)
                  .isEmpty());
}

TEST_F(RelIteOrdComTeste, MaximizadoComBarraESemColecaoNoDicionario) {
  Consultar(
      [](trelIteOrdCom& f) {
        EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
        EXPECT_FALSE(f.eCodColMer->isVisibleTo(&f));
        f.Timer1Timer();
        EXPECT_EQ(f.lHora->text(), "10:30");
        EXPECT_EQ(f.lData->text(), "15-12-26");
        EXPECT_EQ(f.Timer1->interval(), 300);
        f.eCodMer->setText("CAM");
        EXPECT_EQ(f.eMer->text(), "Camisa");
        EXPECT_EQ(f.eCodPro->text(), "1");
        f.eCodMer->setText("NADA");
      },
      false);
}

// Where the dictionary gives products a collection, "Coleção:" shows and
// narrows the items to the collection typed: CAM in M alone, its name in
// the page header.
TEST_F(RelIteOrdComTeste, ColecaoQuandoODicionarioADeclara) {
  GravarValorIni("\\ini\\tabelas.ini", "mercador.campos", "CodColMer", "integer");
  GravarValorIni("\\ini\\tabelas.ini", "ColMer.campos", "Cod", "integer*");
  GravarValorIni("\\ini\\tabelas.ini", "ColMer.campos", "ColMer", "character(40)");
  Preparar(
      "alter table mercador add column codcolmer integer;"
      "create table colmer (cod integer primary key, colmer character(40));"
      "insert into colmer values (5, 'Verão');"
      "update mercador set codcolmer = 5 where cod = 3");
  const QByteArray texto = Consultar([](trelIteOrdCom& f) {
    EXPECT_TRUE(f.eCodColMer->isVisibleTo(&f));
    f.eCodColMer->EditCodigo()->setText("5");
  });
  EXPECT_TRUE(texto.contains("Colecao: "));
  EXPECT_TRUE(texto.contains("Camisa"));
  EXPECT_FALSE(texto.contains("Bota"));
  EXPECT_TRUE(texto.contains("    M\r\n    5")) << texto.toStdString();
}

// "Ordem" comes back at the next opening with the other filters.
TEST_F(RelIteOrdComTeste, OrdemVoltaNaProximaAbertura) {
  NoRelatorioComercial<trelIteOrdCom>(QStringLiteral("Itens da Ordem de Compra"), [](trelIteOrdCom& f) {
    EXPECT_TRUE(f.rbDescricao->isChecked());
    f.rbReferencia->setChecked(true);
    f.eDatIni->setText(QStringLiteral("01/12/2026"));
    EXPECT_TRUE(f.Close());
  });
  NoRelatorioComercial<trelIteOrdCom>(QStringLiteral("Itens da Ordem de Compra"), [](trelIteOrdCom& f) {
    EXPECT_TRUE(f.rbReferencia->isChecked());
    EXPECT_FALSE(f.rbDescricao->isChecked());
    EXPECT_EQ(f.eDatIni->text(), QStringLiteral("01/12/2026"));
  });
}

}  // namespace
