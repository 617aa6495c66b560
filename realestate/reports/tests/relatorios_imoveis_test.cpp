// test-label: db
// The property reports opened from the property register's menu: the
// financing simulation (its schedule, grid, totals and print), the
// inspection sheet and the development's price table, printed to text files
// compared with their expected pages.
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "realestate/registers/tests/banco_imoveis.h"
#include "realestate/reports/relcadvis.h"
#include "realestate/reports/relsimfin.h"
#include "realestate/reports/reltabpre.h"
#include "realestate/reports/simulacao_financiamento.h"

namespace {

Decimal D(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

QString Mes(const MesSimulacao& m) {
  return QStringLiteral("%1:%2:%3:%4:%5").arg(m.Pre).arg(m.ValPre.TextoSimples(), m.ValJur.TextoSimples(),
                                                         m.ValAmo.TextoSimples(), m.ValSalDev.TextoSimples());
}

// The worked schedules: the instalment, months that show the rule, totals.
TEST(SimulacaoFinanciamentoTeste, CronogramasTrabalhados) {
  struct Caso {
    const char *valor, *entrada;
    int n;
    const char* taxa;
    const char* parcela;
    std::vector<std::pair<int, const char*>> meses;
    const char* totais;
  };
  const Caso casos[] = {
      {"10000", "0", 10, "1", "1055.82",
       {{1, "1:1055.82:100:955.82:9044.18"}, {2, "2:1055.82:90.44:965.38:8078.8"}, {10, "10:1055.82:10.45:1045.37:0"}},
       "10558.2:558.2:10000:0"},
      {"120000", "20000", 24, "0.8", "4596.05",
       {{1, "1:4596.05:800:3796.05:96203.95"}, {23, "23:4596.05:72.66:4523.39:4559.62"},
        {24, "24:4596.05:36.48:4559.57:0"}},
       "110305.2:10305.25:99999.95:0"},
      {"10000", "0", 3, "0", "3333.33",
       {{1, "1:3333.33:0:3333.33:6666.67"}, {2, "2:3333.33:0:3333.33:3333.34"}, {3, "3:3333.33:0:3333.33:0"}},
       "9999.99:0:9999.99:0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    const SimulacaoFinanciamento s = SimularFinanciamento(D(c.valor), D(c.entrada), c.n, D(c.taxa));
    EXPECT_EQ(s.parcela, D(c.parcela));
    ASSERT_EQ(int(s.meses.size()), c.n);
    for (const auto& [mes, esperado] : c.meses) EXPECT_EQ(Mes(s.meses[size_t(mes - 1)]), QString::fromLatin1(esperado));
    EXPECT_EQ(QStringLiteral("%1:%2:%3:%4").arg(s.totPre.TextoSimples(), s.totJur.TextoSimples(), s.totAmo.TextoSimples(),
                                                s.totSalDev.TextoSimples()),
              QString::fromLatin1(c.totais));
  }
  EXPECT_TRUE(SimularFinanciamento(D("10000"), D("0"), 0, D("1")).meses.empty());
}

class RelatoriosImoveisTeste : public BancoImoveis {
protected:
  static QString Dourado(const char* nome) { return QStringLiteral("realestate/reports/tests/dados/") + QLatin1String(nome); }
};

// From the register: the property's code and price come filled; the
// schedule in the grid with its totals, then printed; no instalments gives
// the message and no schedule.
TEST_F(RelatoriosImoveisTeste, SimulacaoPeloCadastro) {
  QByteArray impresso;
  NoCadastro(1, [&](tCadImo& f) {
    dialogos.EsperarModal(QStringLiteral("tRelSimFin"), [&](QWidget& w) {
      auto& s = static_cast<tRelSimFin&>(w);
      EXPECT_EQ(s.eCodDesImo->text(), QStringLiteral("1"));
      EXPECT_EQ(s.eDesImo->text(), QStringLiteral("Casa da Praia"));
      EXPECT_EQ(s.eVal->text(), QStringLiteral("250000,00"));
      s.eVal->setText(QStringLiteral("120.000,00"));
      s.eValEnt->setText(QStringLiteral("20.000,00"));
      s.eNumPar->setText(QStringLiteral("24"));
      s.ePerJur->setText(QStringLiteral("0,8"));
      s.bConsultar->click();
      EXPECT_EQ(s.eValPar->text(), QStringLiteral("4.596,05"));
      EXPECT_EQ(s.gSim->rowCount(), 24);
      EXPECT_EQ(s.gSim->horizontalHeaderItem(4)->text(), QStringLiteral("Sal Devedor"));
      EXPECT_EQ(s.gSim->item(23, 3)->text(), QStringLiteral("4.559,57"));
      EXPECT_EQ(s.eTotAmo->text(), QStringLiteral("99.999,95"));
      EXPECT_EQ(s.eTotSalDev->text(), QStringLiteral("0,00"));
      impresso = TextoImpressoTeste(dialogos, gravadas, [&s] { s.bImprimir->click(); });
      s.eNumPar->setText(QStringLiteral("0"));
      dialogos.EsperarMensagem(QStringLiteral("Não existe itens para filtragem"), 1);
      s.bConsultar->click();
      EXPECT_EQ(s.gSim->rowCount(), 0);
      EXPECT_EQ(s.eValPar->text(), QString());
      return int(mrCancel);
    });
    f.SimulaodeFinanciamento1->trigger();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  CompararComDourado(impresso, Dourado("relsimfin.txt"));
}

// Two rooms of one type follow one heading; a long note continues at its
// column; a room of another type gets its own heading.
TEST_F(RelatoriosImoveisTeste, VistoriaPeloCadastro) {
  Preparar("insert into tipcomimo (cod, tipcomimo) values (1, 'Quarto'), (2, 'Cozinha');"
           "insert into parcomimo (cod, parcomimo) values (1, 'Piso'), (2, 'Paredes'), (3, 'Janela');"
           "insert into comimo (cod, codimo, codtipcom, comimo) values (1, 1, 1, 'Quarto 1'), (2, 1, 1, 'Quarto 2'), "
           "(3, 1, 2, 'Cozinha');"
           "insert into visimo (cod, codcomimo, codparcomimo, vis) values "
           "(1, 1, 1, 'Cerâmica nova, sem trincas'), "
           "(2, 1, 2, 'Pintura branca em bom estado, com uma pequena mancha de umidade perto do rodapé da parede "
           "da janela e um furo de prego acima da porta'), "
           "(3, 2, 3, 'Vidro trincado'), (4, 3, 1, 'Granito')");
  QByteArray impresso;
  NoCadastro(1, [&](tCadImo& f) {
    // The sheet is previewed first, then the form waits with its button.
    impresso = TextoImpressoTeste(dialogos, gravadas, [&] {
      dialogos.EsperarModal(QStringLiteral("tRelCadVis"), [](QWidget&) { return int(mrCancel); });
      f.Vistoria1->trigger();
    });
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  CompararComDourado(impresso, Dourado("relcadvis.txt"));
}

// Plans 24 and 12 marked print E+12 then E+24; a property with area 0 has
// no price per square metre; one with a sale contract and one blocked are
// left out of the list and the totals; the typed rate applies to every plan;
// the entry and financed parts are the current plan's (the first).
TEST_F(RelatoriosImoveisTeste, TabelaDePrecos) {
  Preparar("insert into loteamen (cod, lot) values (7, 'Jardim Sol');"
           "insert into tabpreimo (cod, codlot, numpar, porent, porpar, jurmes) values "
           "(1, 7, 24, 20, 80, 1), (2, 7, 12, 30, 70, 0.5), (3, 7, 36, 10, 90, 2);"
           "insert into imovel (cod, desimo, codlot, dat, qua, met, valimo) values "
           "(11, 'Lote 1', 7, '01', 'A', 360, 90000), (12, 'Lote 2', 7, '02', 'A', 0, 60000), "
           "(13, 'Lote 3', 7, '03', 'B', 400, 100000), (14, 'Lote 4', 7, '04', 'B', 300, 75000);"
           "update imovel set blo = 1 where cod = 14;"
           "insert into contrato (cod, codimo, tipcon, ativo, datinc) values (1, 13, 1, 1, '2026-01-10');"
           "insert into concli (codcon, codcli) values (1, 1)");
  const auto imprimir = [&](const QString& taxa) {
    QByteArray impresso;
    NoCadastro(1, [&](tCadImo& f) {
      dialogos.EsperarModal(QStringLiteral("tRelTabPre"), [&](QWidget& w) {
        auto& t = static_cast<tRelTabPre&>(w);
        t.eCodLot->setText(QStringLiteral("7"));
        emit t.eCodLot->editingFinished();
        EXPECT_EQ(t.eLot->text(), QStringLiteral("Jardim Sol"));
        EXPECT_EQ(t.gPla->rowCount(), 3);
        t.MarcarPlano(0, true);
        t.MarcarPlano(1, true);
        t.ePerJur->setText(taxa);
        impresso = TextoImpressoTeste(dialogos, gravadas, [&t] { t.bConsultar->click(); });
        return int(mrCancel);
      });
      f.TabeladePreos1->trigger();
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    return impresso;
  };
  CompararComDourado(imprimir(QString()), Dourado("reltabpre_planos.txt"));
  CompararComDourado(imprimir(QStringLiteral("1,5%")), Dourado("reltabpre_taxa.txt"));
  // A company that sells apartments heads the columns by apartment and areas.
  (*modulos)->Empreendimento = true;
  Preparar("update imovel set arepri = 60.5, aregar = 12, arecom = 8.25 where cod = 11");
  CompararComDourado(imprimir(QString()), Dourado("reltabpre_apartamentos.txt"));
}

TEST(NumerosDosPlanosTeste, OrdenadosAteOnze) {
  EXPECT_EQ(NumerosDosPlanos({"24", "12", "0", "x"}), (QList<int>{12, 24}));
  QStringList muitos;
  for (int i = 20; i > 7; --i) muitos << QString::number(i);
  EXPECT_EQ(NumerosDosPlanos(muitos), (QList<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
}

}  // namespace
