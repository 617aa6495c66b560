// test-label: db
// "Comercial > Relatórios > Histórico de Movimentação do Cliente": the
// purchases of a customer or a plate, newest first, with instalments and
// items, closing with what was bought, is overdue and is to fall due.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "business/configuracao.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "sales/reports/relhismovcli.h"
#include "sales/reports/tests/banco_relatorios_venda.h"

namespace {

const QStringList kMenuRelHisMovCli = {"Comercial", "Relatórios", "Histórico de Movimentação do Cliente"};

// Customer 1 "Mercado Sol" (contact Rita) bought 101 (01/06, no
// receivable), 103 (03/06, 330,00: 110,00 paid 01/06 before the sale,
// 110,00 due 10/06 open and overdue, 110,00 due today open) and 107 (10/06,
// 200,00, seller 2, no receivable).  Fine 2 %, no interest, no grace.
class RelHisMovCliTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    MudarDireito(QStringLiteral("RelHisMovCli"), 1);
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelHisMovCli.ini"));
    juroAnterior_ = PercentualJuroMes, multaAnterior_ = PercentualMulta, carenciaAnterior_ = DiasCarencia;
    PercentualJuroMes = 0, PercentualMulta = 2, DiasCarencia = {0, 0};
    Preparar(
        "update cliente set con = 'Rita', fon = '5332221111', email = 'rita@sol.com.br' where cod = 1;"
        "insert into mercador (cod, codbar, mer) values (1, '1001', 'Parafuso sextavado'), (2, '1002', 'Porca'), "
        "(3, '1003', 'Arruela lisa');"
        "insert into pedsai (cod, dat, codcli, codven, valliq) values (107, '2026-06-10', 1, 2, 200);"
        "insert into itepedsa (codped, codmer, quaven, valven) values (107, 3, 2, 100);"
        "insert into desips (coditepedsai, des) select cod, 'Tampa azul sob medida' from itepedsa "
        "where codped = 103 and codmer = 1;"
        "delete from parrec where codrec = 1; delete from receber where cod = 1;"
        "insert into receber (cod, codped, codcli) values (3, 103, 1);"
        "insert into parrec (codrec, numpar, datven, vlrpag, pag, datpag) values "
        "(3, '1', '2026-06-01', 110, 1, '2026-06-01'), (3, '2', '2026-06-10', 110, 0, null), "
        "(3, '3', '2026-06-16', 110, 0, null)");
  }
  void TearDown() override {
    PercentualJuroMes = juroAnterior_, PercentualMulta = multaAnterior_, DiasCarencia = carenciaAnterior_;
    RelatoriosVendaBanco::TearDown();
  }
  void NoForm(const std::function<void(TRelHisMovCli&)>& acao) {
    AbrirPeloMenuPrincipal(kMenuRelHisMovCli, [&](QMdiArea& area) {
      ASSERT_FALSE(area.subWindowList().isEmpty());
      auto* f = qobject_cast<TRelHisMovCli*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  QByteArray Imprimir(const QString& cliente, bool parcelas = true, bool itens = true) {
    QByteArray texto;
    NoForm([&](TRelHisMovCli& f) {
      f.eCodCli->SetText(cliente);
      f.cbExiPar->setChecked(parcelas);
      f.cbExiIte->setChecked(itens);
      texto = TextoImpressoTeste(dialogos, gravadas, [&f] { f.BitBtn1->click(); });
    });
    return texto;
  }
  static QByteArray Linha(const QByteArray& texto, const QByteArray& contendo) {
    for (const QByteArray& l : texto.split('\n'))
      if (l.contains(contendo)) return l;
    return {};
  }
  static QString Dourado(const char* nome) { return QStringLiteral("sales/reports/tests/dados/") + QLatin1String(nome); }

private:
  float juroAnterior_ = 0, multaAnterior_ = 0;
  std::array<std::uint16_t, 2> carenciaAnterior_{};
};

// The paid instalment before the sale's day has a negative term; the one
// due 10/06 is overdue with the fine; the one due today is to fall due
// without charge.
TEST_F(RelHisMovCliTeste, HistoricoComParcelasEItens) {
  const QByteArray texto = Imprimir(QStringLiteral("1"));
  CompararComDourado(texto, Dourado("relhismovcli_sol.txt"));
  EXPECT_EQ(Linha(texto, "01/06/2026  01/06/2026").mid(46, 3), QByteArray(" -2"));
  const QByteArray vencida = Linha(texto, "10/06/2026  em aberto");
  EXPECT_EQ(vencida.mid(46, 3), QByteArray(" 13"));
  EXPECT_EQ(vencida.mid(51).trimmed(), QByteArray("2,20"));
  EXPECT_EQ(Linha(texto, "16/06/2026  em aberto").mid(51).trimmed(), QByteArray("0,00"));
  EXPECT_TRUE(Linha(texto, "Total Vencido.:").contains("112,20"));
  EXPECT_TRUE(Linha(texto, "Total a Vencer:").contains("110,00"));
  EXPECT_EQ(texto.count("conta no receber nao encontrada"), 2);
}

// Without instalments nothing is overdue and the first average term is 0.
TEST_F(RelHisMovCliTeste, SemParcelasNadaVencido) {
  const QByteArray texto = Imprimir(QStringLiteral("1"), false, false);
  EXPECT_FALSE(texto.contains("parcelamento"));
  EXPECT_TRUE(Linha(texto, "Total Comprado:").contains("Prazo Medio.: 0,00"));
  EXPECT_TRUE(Linha(texto, "Total Vencido.:").contains("0,00"));
  EXPECT_TRUE(Linha(texto, "Total Pecas:").trimmed().endsWith("     7"));
}

// Without the right to see other sellers' sales a user sees only those of
// his own seller code; the others are counted in the closing note.
TEST_F(RelHisMovCliTeste, VendasDeOutrosVendedores) {
  Pg.gCodVendedor = QStringLiteral("1");
  for (const int direito : {1, 0}) {
    SCOPED_TRACE(direito);
    MudarDireito(QStringLiteral("CadPedSai.VisVenOutVen"), direito);
    const QByteArray texto = Imprimir(QStringLiteral("1"), false, false);
    EXPECT_EQ(texto.contains("Venda: 107"), direito == 1);
    EXPECT_TRUE(texto.contains("Venda: 103"));
    EXPECT_EQ(texto.contains("Obs: Existem vendas de outros vendedores"), direito == 0);
  }
}

// A customer or a plate is required; the plate is asked for only where the
// sales have one.
TEST_F(RelHisMovCliTeste, SemClienteNemPlaca) {
  struct Caso {
    bool comPlaca;
    const char* mensagem;
  };
  for (const Caso& c : {Caso{false, "É necessário informar um cliente"},
                        Caso{true, "É necessário informar um cliente ou uma placa"}}) {
    SCOPED_TRACE(c.mensagem);
    if (c.comPlaca)
      GravarValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("PedSai.campos"), QStringLiteral("PlaVei"),
                     QStringLiteral("character(8)"));
    dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    NoForm([&](TRelHisMovCli& f) {
      EXPECT_EQ(f.ePlaVei->isHidden(), !c.comPlaca);
      f.BitBtn1->click();
    });
    EXPECT_TRUE(gravadas.Trabalhos().empty());
  }
}

// The plate finds its sales whatever the case typed, and the sale block
// shows it.
TEST_F(RelHisMovCliTeste, PesquisaPorPlaca) {
  Preparar("alter table pedsai add column plavei character(8); update pedsai set plavei = 'ABC1D23' where cod = 103");
  GravarValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("PedSai.campos"), QStringLiteral("PlaVei"),
                 QStringLiteral("character(8)"));
  QByteArray texto;
  NoForm([&](TRelHisMovCli& f) {
    f.ePlaVei->setText(QStringLiteral("abc1d23"));
    texto = TextoImpressoTeste(dialogos, gravadas, [&f] { f.BitBtn1->click(); });
  });
  EXPECT_TRUE(texto.contains("Venda: 103"));
  EXPECT_FALSE(texto.contains("Venda: 107"));
  EXPECT_TRUE(texto.contains("Placa: ABC1D23"));
}

// An unknown customer: the header with an empty contact and zero totals,
// no line of an empty result.
TEST_F(RelHisMovCliTeste, ClienteSemVendas) {
  const QByteArray texto = Imprimir(QStringLiteral("99"));
  EXPECT_FALSE(texto.contains("Venda:"));
  EXPECT_TRUE(Linha(texto, "Contato..:").trimmed() == "Contato..:");
  EXPECT_TRUE(Linha(texto, "Total a Receb.:").contains("0,00"));
}

}  // namespace
