// test-label: gui
// The chart-of-accounts report opened from the menu: the detailed listing
// and the summary by level against their goldens, the bank balances and
// totals by the right, the level styles, the cancelled monthly summary
// staying unticked, and the two pie charts.
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QSpinBox>

#include "finance/treasury/planocontas/graficos_plano_contas.h"
#include "finance/treasury/planocontas/impressao_plano_contas.h"
#include "finance/treasury/planocontas/rplacon.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/radiogroup.h"

namespace {

class RelatorioPlanoContas : public RelatoriosTesouraria {
protected:
  RelatorioPlanoContas() { UsarCabecalho("Loja Central Ltda", "NORVEL", QDateTime(QDate(2026, 4, 2), QTime(9, 15))); }
  void SetUp() override {
    RelatoriosTesouraria::SetUp();
    if (HasFatalFailure()) return;
    LayoutEmArquivo(QStringLiteral("RelPlaCon_Det.ini"));
    LayoutEmArquivo(QStringLiteral("RelPlaCon_Res.ini"));
    Preparar(
        "insert into banco (cod, ban) values (1, 'Banco Azul');"
        "insert into cc (cod, codban, cc, sal) values (1, 1, '1234-5', 1500.25);"
        "insert into lancc (cod, codcc, vlr) values (30, 1, 600);"
        "insert into placon (cod, codseq, placon, codplacon, ativo) values (1, '1', 'Despesas', null, 1), "
        "(2, '1.01', 'Aluguel', 1, 1), (3, '1.02', 'Energia', 1, 1), (4, '2', 'Receitas', null, 1), "
        "(5, '2.01', 'Vendas', 4, 1), (6, '1.01.001', 'Sala', 2, 1);"
        "insert into cencus (cod, cencus, codcencus) values (1, 'Administração', null), (2, 'Loja', null);"
        "insert into forneced (cod, fan) values (1, 'Papelaria Sol');"
        "insert into cliente (cod, fan) values (1, 'Cliente Lua');"
        "insert into mercador (cod, codbar, mer) values (1, '789100', 'Parafuso');"
        "insert into pagar (cod, codfor, doc, datemi, codcat, obs) values (10, 1, 'NF 10', '2026-02-05', 1, 'Aluguel fev');"
        "insert into parpag (cod, codpag, numpar, vlrpag, datven, pag, datpag, codlancc) values "
        "(101, 10, '1', 600, '2026-02-10', 1, '2026-02-10', 30), (102, 10, '2', 400, '2026-03-10', 0, null, null);"
        "insert into movplaco (codmov, tipmov, codplacon, codcencus, val) values (10, 2, 6, 1, 700), (10, 2, 3, 2, 300);"
        "insert into receber (cod, codcli, doc, datemi, codcat) values (20, 1, 'R 20', '2026-03-06', 1);"
        "insert into parrec (cod, codrec, numpar, vlrpag, datven, pag) values (201, 20, '1', 500, '2026-03-15', 0);"
        "insert into movplaco (codmov, tipmov, codplacon, codcencus, val) values (20, 3, 5, 1, 500);"
        "insert into reqmat (cod, entsai, dat, codplacon, codcencus) values (1, 'S', '2026-03-12', 3, 2);"
        "insert into itereqma (codreqmat, codmer, qua, val) values (1, 1, 4, 2.5)");
  }
  TRelPlaCon* Abrir() {
    auto* f = AbrirPeloMenu<TRelPlaCon>("Re&latórios", "Plano de Contas");
    if (!f) ADD_FAILURE() << "o formulário não abriu";
    return f;
  }
  void Periodo(TRelPlaCon& f) {
    f.eDatEmiIni->setText("01/02/2026");
    f.eDatEmiFin->setText("31/03/2026");
  }
  QByteArray Consultar(TRelPlaCon& f) {
    return Imprimir([&f] { f.bConsultar->click(); });
  }
};

TEST_F(RelatorioPlanoContas, DetalhadoComSubtotaisEItensDaRequisicao) {
  UsuarioComRegras({});
  TRelPlaCon* f = Abrir();
  ASSERT_NE(f, nullptr);
  Periodo(*f);
  f->eDatReqIni->setText("01/03/2026");
  f->eDatReqFin->setText("31/03/2026");
  f->rgTipRel->SetItemIndex(0);
  EXPECT_TRUE(f->cbExiIte->isChecked());
  EXPECT_FALSE(f->cbResMen->isEnabled());
  f->cbSom->setChecked(true);
  f->rgVis->SetItemIndex(1);
  CompararComDourado(Consultar(*f), Dourado("plano_contas_detalhado.txt"));
}

TEST_F(RelatorioPlanoContas, ResumoMensalAteONivel2ComSaldoInicial) {
  TRelPlaCon* f = Abrir();
  ASSERT_NE(f, nullptr);
  Periodo(*f);
  f->cbResMen->setChecked(true);
  f->cbSalIni->setChecked(true);
  f->eImpNiv->setValue(2);
  const QByteArray texto = Consultar(*f);
  CompararComDourado(texto, Dourado("plano_contas_resumo_mensal.txt"));
  // The level-3 account is summed into its parent, never printed.
  EXPECT_FALSE(texto.contains("Sala"));
}

// A user who never closed the window has no saved level: the summary then
// prints every level, not only the first.
TEST_F(RelatorioPlanoContas, PrimeiroResumoDeUmUsuarioNovoTemTodosOsNiveis) {
  TRelPlaCon* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->eImpNiv->value(), 0);
  Periodo(*f);
  const QByteArray texto = Consultar(*f);
  for (const char* conta : {"Despesas", "Aluguel", "Energia", "Sala"}) EXPECT_TRUE(texto.contains(conta)) << conta;
}

// The totals per bank account follow the right; the per-centre ones do not.
TEST_F(RelatorioPlanoContas, TotalPorContaBancariaSoComODireito) {
  for (bool direito : {true, false}) {
    SCOPED_TRACE(direito);
    UsuarioComRegras(direito ? QStringList{} : QStringList{"RelPlaCon.VisSalConCor"});
    TRelPlaCon* f = Abrir();
    ASSERT_NE(f, nullptr);
    Periodo(*f);
    f->rgTipRel->SetItemIndex(0);
    const QByteArray texto = Consultar(*f);
    EXPECT_EQ(texto.contains("Total por Conta Bancaria"), direito);
    EXPECT_TRUE(texto.contains("Total por Centro de Custo"));
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(RelatorioPlanoContas, SemValoresSoCabecalhoEFechamento) {
  TRelPlaCon* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->eDatEmiIni->setText("01/01/2030");
  f->eDatEmiFin->setText("31/01/2030");
  const QByteArray texto = Consultar(*f);
  EXPECT_TRUE(texto.contains("Relatorio de Plano de Contas"));
  EXPECT_TRUE(texto.contains("Receitas.......:"));
  EXPECT_FALSE(texto.contains("Aluguel"));
  EXPECT_FALSE(texto.contains("Vendas"));
}

TEST_F(RelatorioPlanoContas, ResumoMensalCanceladoFicaDesmarcado) {
  TRelPlaCon* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->cbResMen->setChecked(true);
  dialogos.EsperarMensagem("Resumo mensal cancelado", 1);
  Consultar(*f);
  EXPECT_FALSE(f->cbResMen->isChecked());
}

TEST_F(RelatorioPlanoContas, ContaNaoEncontradaTiraOFiltro) {
  TRelPlaCon* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->eCodPlaCon->setText("1.02");
  EXPECT_EQ(f->ePlaCon->text(), "Energia");
  EXPECT_EQ(f->ePlaConCod->text(), "3");
  f->eCodPlaCon->setText("7.77");
  EXPECT_EQ(f->ePlaCon->text(), "não encontrado");
  EXPECT_TRUE(f->ePlaConCod->text().isEmpty());
}

struct CasoNivel {
  int nivel, tamanho, coluna;
};

TEST(ColunaDoNivelPlano, ArredondaAoParMaisProximo) {
  const CasoNivel casos[] = {{2, 8, 5}, {2, 12, 3}, {1, 8, 3}, {3, 10, 4}, {2, 28, 1}};
  for (const CasoNivel& c : casos) EXPECT_EQ(ColunaNivelPlano(c.nivel, c.tamanho), c.coluna) << c.tamanho;
}

// A level's font chosen on the panel is kept and indents its codes.
TEST_F(RelatorioPlanoContas, EstiloDoNivelGravadoEUsado) {
  TRelPlaCon* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->bFormatar->click();
  EXPECT_FALSE(f->pFormatar->isHidden());
  dialogos.EsperarModal("FontDialog", [](QWidget& w) {
    auto& d = static_cast<QFontDialog&>(w);
    QFont fonte = d.currentFont();
    fonte.setPointSize(12);
    d.setCurrentFont(fonte);
    return int(QDialog::Accepted);
  });
  f->FormatarNivel(2);
  EXPECT_EQ(f->rotulosNivel[1]->font().pointSize(), 12);
  {
    const TIni ini(PastaSistema + "\\RelPlaCon.ini");
    EXPECT_EQ(ini.ReadInteger("EstiloNivel2", "FontSize"), 12);
  }
  Periodo(*f);
  f->eImpNiv->setValue(0);
  const QByteArray texto = Consultar(*f);
  // Level 2 at 14 / 12 → column 3; level 1 (size 8) codes at column 3 too.
  EXPECT_TRUE(texto.contains("\n  1.01"));
  f->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // A new window reads the style back.
  TRelPlaCon* outra = Abrir();
  ASSERT_NE(outra, nullptr);
  EXPECT_EQ(outra->rotulosNivel[1]->font().pointSize(), 12);
}

struct CasoPizza {
  const char* nome;
  QList<int> valores;
  QList<int> menores;
};

TEST(PizzaPlanoContas, DivideMaioresEMenores) {
  const CasoPizza casos[] = {
      {"um decimo", {-60, -30, -6, -4}, {-4}},
      {"iguais", {-25, -25, -25, -25}, {}},
      {"muitos pequenos", {-90, -2, -2, -2, -2, -2}, {-2, -2, -2, -2}},
  };
  for (const CasoPizza& c : casos) {
    SCOPED_TRACE(c.nome);
    std::vector<FatiaPlano> fatias;
    for (int v : c.valores) fatias.push_back({QString::number(v), Decimal(v)});
    const DivisaoPizzaPlano d = DividirPizzaPlano(fatias);
    QList<int> menores;
    for (const FatiaPlano& f : d.menores) menores << int(f.valor.ParaDouble());
    EXPECT_EQ(menores, c.menores);
    EXPECT_EQ(d.maiores.size() + d.menores.size(), size_t(c.valores.size()));
  }
}

QStringList FatiasDoGrafico(QChartView& v) {
  QStringList fatias;
  for (QAbstractSeries* s : v.chart()->series())
    for (QPieSlice* p : static_cast<QPieSeries*>(s)->slices())
      fatias << p->label() + u'=' + QString::number(p->value(), 'f', 2);
  return fatias;
}

TEST_F(RelatorioPlanoContas, GraficosAposCadaConsulta) {
  TRelPlaCon* f = Abrir();
  ASSERT_NE(f, nullptr);
  Periodo(*f);
  f->eImpNiv->setValue(2);
  Consultar(*f);
  EXPECT_EQ(f->Chart1->chart()->title(), "Plano de Contas Maiores");
  EXPECT_EQ(FatiasDoGrafico(*f->Chart1), (QStringList{"Energia=300.00", "Aluguel=700.00"}));
  EXPECT_TRUE(FatiasDoGrafico(*f->Chart2).isEmpty());
  f->rgTipRel->SetItemIndex(0);
  Consultar(*f);
  EXPECT_EQ(f->Chart2->chart()->title(), "Centro de Custo Menores");
  EXPECT_EQ(FatiasDoGrafico(*f->Chart1), (QStringList{"Loja=300.00", "Administração=700.00"}));
}

}  // namespace
