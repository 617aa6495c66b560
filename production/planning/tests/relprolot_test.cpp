// test-label: db
// "Produção > Relatórios > Produção por Lote": per transfer its batch and the
// references it carried as a size grid, with and without colours, the batch
// filter and the period that needs both dates.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include "production/planning/relprolot.h"
#include "production/planning/tests/banco_relatorios_requisicao.h"

namespace {

const QStringList kMenuRelProLot = {"Produção", "Relatórios", "Produção por Lote"};

// "Camiseta" CAM in sizes P and M and colours Azul and Verde, "Calça" CAL
// in size G.  Transfer 71 (order 900, from "Corte", batch L1, 02/03): CAM
// P Azul 3, M Azul 5, P Verde 2, CAL G 4.  Transfer 72 (order 901, batch
// L2, 05/03): CAM M Verde 6.
class RelProLotForm : public RelatoriosRequisicaoBanco {
protected:
  void SetUp() override {
    RelatoriosRequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    Direito(QStringLiteral("relProLot"), true);
    SaidaEmArquivo("relProLot.ini");
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
    Preparar(
        "insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3);"
        "insert into padmer (cod, padmer) values ('1', 'Azul'), ('2', 'Verde');"
        "insert into mercador (cod, codbar, mer, uni, codtam, codpad) values "
        "(11, 'CAM', 'Camiseta', 'UN', 'P', '1'), (12, 'CAM', 'Camiseta', 'UN', 'M', '1'), "
        "(13, 'CAM', 'Camiseta', 'UN', 'P', '2'), (14, 'CAM', 'Camiseta', 'UN', 'M', '2'), "
        "(15, 'CAL', 'Calça', 'UN', 'G', '1');"
        "insert into transfer (cod, codpedpro, codcelori, dat) values (71, 900, 7, '2026-03-02'), "
        "(72, 901, 8, '2026-03-05');"
        "insert into itetra (codtra, codmer, qua, numlot) values (71, 11, 3, 'L1'), (71, 12, 5, 'L1'), "
        "(71, 13, 2, 'L1'), (71, 15, 4, 'L1'), (72, 14, 6, 'L2')");
  }
  QByteArray Relatorio(const QString& lote, const QString& ini, const QString& fim) {
    return Rodar<trelProLot>(kMenuRelProLot, [&](trelProLot& f) {
             f.eNumLot->setText(lote);
             f.eDatIni->setText(ini);
             f.eDatFin->setText(fim);
           }, [](trelProLot& f) { f.bImp->click(); }).value(0);
  }
};

TEST_F(RelProLotForm, SizeGridsPerTransferWithAndWithoutColours) {
  struct Caso {
    bool cores;
    const char* dourado;
  } casos[] = {{true, "production/planning/tests/dados/relprolot_cores.txt"},
               {false, "production/planning/tests/dados/relprolot.txt"}};
  for (const Caso& c : casos) {
    RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = c.cores;
    CompararComDourado(Relatorio("", "", ""), QString::fromLatin1(c.dourado));
  }
}

TEST_F(RelProLotForm, BatchAndPeriodFilters) {
  struct Caso {
    const char *lote, *ini, *fim;
    bool t71, t72;
  } casos[] = {
      {"L2", "", "", false, true},
      {"", "01/03/2026", "03/03/2026", true, false},
      // Only the start date: no period at all.
      {"", "03/03/2026", "", true, true},
      // Quotes in the batch are data, not part of the query.
      {"L1' or '1'='1", "", "", false, false},
  };
  for (const Caso& c : casos) {
    const QByteArray texto = Relatorio(c.lote, c.ini, c.fim);
    EXPECT_EQ(texto.contains("Transf: 71"), c.t71) << c.lote << c.ini << texto.toStdString();
    EXPECT_EQ(texto.contains("Transf: 72"), c.t72) << c.lote << c.ini << texto.toStdString();
  }
}

TEST_F(RelProLotForm, TheStatusLineShowsTimeDateAndTheHint) {
  Rodar<trelProLot>(kMenuRelProLot, [](trelProLot& f) {
    EXPECT_TRUE(f.isMaximized());
    f.eNumLot->setFocus();
    f.AtualizarStatus();
    EXPECT_EQ(f.lStatus->text(), "09:30   10-03-26   Lote das transferências; vazio lista todos");
  }, [](trelProLot&) {}, 0);
}

}  // namespace
