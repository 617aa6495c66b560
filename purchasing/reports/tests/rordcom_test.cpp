// test-label: db
// "Comercial > Relatórios > Ordem de Compra": which orders each situation
// choice prints (an order with one item served and one open is pending, one
// whose only open item was closed is completed with nothing pending, an
// order without items never prints), the confirmed choice, the items by
// size with their notes under month breaks, and the right a fresh
// installation does not grant.
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>

#include "foundation/geral/edit_find.h"
#include "foundation/ui/order.h"
#include "purchasing/reports/rordcom.h"
#include "purchasing/reports/tests/relatorio_compras_teste.h"

namespace {

// Order 40 (November, supplier 7, confirmed): CAM in P served in full, BOT
// in M still open.  41 (December, supplier 8, confirmed): BOT 4 with 1
// received, then closed.  42 (not confirmed): CAM in M, nothing received.
// 43 (confirmed) has no items.  44 (confirmed): CAM in P and M, nothing
// received.
class RelOrdComTeste : public RelatorioComprasTeste {
protected:
  void SetUp() override {
    RelatorioComprasTeste::SetUp();
    if (HasFatalFailure()) return;
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelOrdCom.ini"));
    Preparar(
        "insert into ordcom (cod, codfor, dat, datprefat, numped, codcat, obs) values "
        "(40, 7, '2026-11-10', '2026-11-20', 'F-40', 1, 'Entregar pela manhã'), "
        "(41, 8, '2026-12-02', '2026-12-10', 'F-41', 1, null), (42, 7, '2026-12-05', null, null, 1, null), "
        "(43, 8, '2026-12-06', null, 'F-43', 1, null), (44, 7, '2026-12-07', '2026-12-20', 'F-44', 1, null);"
        "insert into iteordcom (codordcom, codmer, quaped, quaent, val, ordenc) values "
        "(40, 1, 10, 10, 10, 0), (40, 2, 5, 0, 20, 0), (41, 2, 4, 1, 50, 1), (42, 3, 3, 0, 10, 0), "
        "(44, 1, 2, 0, 10, 0), (44, 3, 3, 0, 10.5, 0)");
  }
  void Conceder() {
    conexao->ExecSQL("update cadastro set valdef = 1 where lower(cad) = 'relordcom'");
    LiberarConsultasPermissao();
  }
  QByteArray Consultar(const std::function<void(TRelOrdCom&)>& filtros) {
    return RelatorioComprasTeste::Consultar<TRelOrdCom>(QStringLiteral("Ordem de Compra"), filtros, true);
  }
  // The orders printed, by the code that opens their lines (by supplier's
  // name while no order is chosen).
  static QStringList Ordens(const QByteArray& texto) {
    static const QRegularExpression linha(QStringLiteral("^ {0,5}(\\d{1,6}) "), QRegularExpression::MultilineOption);
    QStringList codigos;
    for (auto m = linha.globalMatch(QString::fromUtf8(texto)); m.hasNext();) codigos << m.next().captured(1);
    return codigos;
  }
};

TEST_F(RelOrdComTeste, SituacoesEConfirmacaoEscolhemAsOrdens) {
  Conceder();
  const struct {
    const char* caso;
    bool pendentes, parciais, efetivados;
    QRadioButton* TRelOrdCom::*confirmada;
    QStringList ordens;
  } casos[] = {
      {"nenhuma situação marcada: as duas", false, false, false, &TRelOrdCom::rbConAmb, {"40", "41", "42", "44"}},
      {"pendentes", true, false, false, &TRelOrdCom::rbConAmb, {"40", "42", "44"}},
      {"apenas parciais", true, true, false, &TRelOrdCom::rbConAmb, {"40"}},
      {"efetivados", false, false, true, &TRelOrdCom::rbConAmb, {"41"}},
      {"confirmadas", true, false, true, &TRelOrdCom::rbConSim, {"40", "41", "44"}},
      {"não confirmadas", true, false, true, &TRelOrdCom::rbConNao, {"42"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QByteArray texto = Consultar([&](TRelOrdCom& f) {
      f.cbSitPen->setChecked(c.pendentes);
      f.cbApePar->setChecked(c.parciais);
      f.cbSitEfe->setChecked(c.efetivados);
      (f.*c.confirmada)->setChecked(true);
    });
    QStringList ordens = Ordens(texto);
    ordens.sort();
    EXPECT_EQ(ordens, c.ordens);
  }
}

// Month breaks with their subtotals, the items by size (no " = " where the
// order has one size), the closed item pending nothing, the note.
TEST_F(RelOrdComTeste, ItensObservacaoEQuebraPorMes) {
  Conceder();
  CompararComDourado(Consultar([](TRelOrdCom& f) {
                       EXPECT_EQ(f.windowTitle(), "Relatório Ordem de Compra");
                       EXPECT_FALSE(f.cbApePar->isVisibleTo(&f));
                       EXPECT_FALSE(f.rgVisIte->isVisibleTo(&f));
                       f.rbConAmb->setChecked(true);
                       f.cbVisObs->setChecked(true);
                       f.cbVisIte->setChecked(true);
                       EXPECT_TRUE(f.rgVisIte->isVisibleTo(&f));
                       const int mes = int(f.lbOrd->Itens().size()) - 1;
                       f.lbOrd->SetChecked(mes, true);
                       f.lbOrd->setCurrentRow(mes);
                       for (int i = 0; i < mes; ++i) f.lbOrd->MoverParaCima();
                     }),
                     Dourado("relordcom_itens_meses.txt"));
}

// The pending quantity of the items, a supplier and a period filtered.
TEST_F(RelOrdComTeste, ItensPendentesDeUmFornecedorNoPeriodo) {
  Conceder();
  CompararComDourado(Consultar([](TRelOrdCom& f) {
                       f.rbConAmb->setChecked(true);
                       f.cbVisIte->setChecked(true);
                       f.rbVisItePen->setChecked(true);
                       f.eCodFor->EditCodigo()->setText("7");
                       f.eDatEmi->DatIni()->setText("01/12/2026");
                       f.eDatEmi->DatFin()->setText("31/12/2026");
                     }),
                     Dourado("relordcom_pendentes.txt"));
}

TEST_F(RelOrdComTeste, SemODireitoNaoAbre) {
  QMainWindow janela;
  auto* area = new QMdiArea;
  QMdiArea* anterior = AreaMdi();
  janela.setCentralWidget(area);
  DefinirAreaMdi(area);
  {
    Despachante despachante(janela);
    CriarMenuPrincipal(janela);
    dialogos.EsperarMensagem("não tem permissão", 1);
    QAction* comando = AcaoDoMenu(janela, {QStringLiteral("Comercial"), QStringLiteral("Relatórios"),
                                           QStringLiteral("Ordem de Compra")});
    ASSERT_NE(comando, nullptr);
    comando->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_TRUE(area->subWindowList().isEmpty());
    for (TForm* form : FormulariosDaAplicacao()) delete form;
  }
  DefinirAreaMdi(anterior);
}

// "Confirmada:", "Quantidade:" and the order list come back at the next
// opening, as every other filter of the report.
TEST_F(RelOrdComTeste, EscolhasVoltamNaProximaAbertura) {
  Conceder();
  NoRelatorioComercial<TRelOrdCom>(QStringLiteral("Ordem de Compra"), [](TRelOrdCom& f) {
    f.rbConNao->setChecked(true);
    f.cbVisIte->setChecked(true);
    f.rbVisIteAte->setChecked(true);
    f.lbOrd->SetChecked(1, true);
    EXPECT_TRUE(f.Close());
  });
  NoRelatorioComercial<TRelOrdCom>(QStringLiteral("Ordem de Compra"), [](TRelOrdCom& f) {
    EXPECT_TRUE(f.rbConNao->isChecked());
    EXPECT_FALSE(f.rbConSim->isChecked());
    EXPECT_TRUE(f.rbVisIteAte->isChecked());
    EXPECT_FALSE(f.rbVisItePed->isChecked());
    EXPECT_TRUE(f.rgVisIte->isVisibleTo(&f));
    EXPECT_TRUE(f.lbOrd->Checked(1));
  });
}

}  // namespace
