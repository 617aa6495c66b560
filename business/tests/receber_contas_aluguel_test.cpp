// test-label: db
// A rental instalment received in part: its events split between the
// received instalment and the remainder, the charges paid before the rent.
#include <gtest/gtest.h>

#include "business/receber_contas.h"
#include "business/tests/banco_recebimento.h"

namespace {

class ReceberAluguel : public BancoRecebimento {
protected:
  void SetUp() override {
    BancoRecebimento::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->Imobiliaria = true;
    // Receivable 3 comes from a rental contract: rent 1000 and condominium
    // 200 on instalment 20, rent 800 and water 50 on instalment 21.
    Preparar("insert into receber (cod, codcli, codcat, tipcodmov, codmov) values (3, 1, 2, 102, 40);"
             "insert into parrec (cod, codrec, numpar, vlrpag, pag) values (20, 3, '1', 1200, 0), (21, 3, '2', 850, 0);"
             "insert into movevefin (codmov, codevefin, tipmov, valeve, moteve) values "
             "(20, 10, 5, 1000, 'Aluguel'), (20, 30, 5, 200, 'Condominio'), (21, 10, 5, 800, 'Aluguel'), "
             "(21, 40, 5, 50, 'Agua')");
  }
  bool Receber(const QStringList& linhas) {
    auto g = Grade(linhas, 10);
    return ReceberContas(g.get(), "2", "10/06/2026", "", "1", nullptr, Decimal(), Decimal(), "", false);
  }
  // "kind:value:reason" of the events of an instalment.
  QString Eventos(const QString& codMov) {
    return Texto("select coalesce(string_agg(codevefin || ':' || valeve::float8 || ':' || coalesce(trim(moteve), ''), ' ' "
                 "order by cod), '') from movevefin where tipmov = 5 and codmov = " + codMov);
  }
  QString Restante(int origem) {
    return Texto(QString("select cod from parrec where codparori = %1").arg(origem));
  }
};

TEST_F(ReceberAluguel, RecebidoExatamenteOAluguel) {
  ASSERT_TRUE(Receber({"20;3;1;;1200;0;1200;1000;-200;10/07/2026"})) << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Eventos("20"), "10:1000:Aluguel");
  const QString y = Restante(20);
  EXPECT_EQ(Eventos(y), "30:200:Evento Automático");
  EXPECT_EQ(Texto("select trim(numpar) || ':' || vlrpag::float8 from parrec where cod = " + y), "1b:200");
}

TEST_F(ReceberAluguel, CobreOsEncargosEParteDoAluguel) {
  ASSERT_TRUE(Receber({"20;3;1;;1200;0;1200;700;-500;10/07/2026"})) << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Eventos("20"), "10:500:Aluguel - Parcial 30:200:Condominio");
  const QString y = Restante(20);
  EXPECT_EQ(Eventos(y), "10:500:Parcial");
  EXPECT_EQ(Texto("select vlrpag::float8 from parrec where cod = " + y), "500");
}

TEST_F(ReceberAluguel, MenosQueOsEncargos) {
  ASSERT_TRUE(Receber({"20;3;1;;1200;0;1200;100;-1100;10/07/2026"})) << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Eventos("20"), "10:0:Aluguel 30:100:Condominio - Parcial");
  const QString y = Restante(20);
  EXPECT_EQ(Eventos(y), "10:1000:Parcial 30:100:Parcial");
  EXPECT_EQ(Texto("select vlrpag::float8 from parrec where cod = " + y), "1100");
}

TEST_F(ReceberAluguel, OAcrescimoContaEntreOsEncargos) {
  ASSERT_TRUE(Receber({"20;3;1;;1200;20;1220;700;-520;10/07/2026"})) << qPrintable(UltimaMensagemErro);
  const QString y = Restante(20);
  EXPECT_EQ(Texto("select valeve::float8 from movevefin where codmov = 20 and codevefin = 10"), "480");
  EXPECT_EQ(Eventos(y), "10:520:Parcial");
  // The surcharge stays below the 2 % fine of 1200, so it is interest.
  EXPECT_EQ(Texto("select valeve::float8 from movevefin where codmov = 20 and codevefin = 15"), "20");
}

TEST_F(ReceberAluguel, DuasParcelasCadaUmaComSeusEventos) {
  ASSERT_TRUE(Receber({"20;3;1;;1200;0;1200;700;-500;10/07/2026", "21;3;2;;850;0;850;800;-50;10/07/2026"}))
      << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Eventos(Restante(20)), "10:500:Parcial");
  EXPECT_EQ(Eventos("21"), "10:800:Aluguel");
  EXPECT_EQ(Eventos(Restante(21)), "40:50:Evento Automático");
}

TEST_F(ReceberAluguel, SemModuloImobiliarioORestanteLevaADiferenca) {
  (*modulos)->Imobiliaria = false;
  ASSERT_TRUE(Receber({"20;3;1;;1200;0;1200;700;-500;10/07/2026"})) << qPrintable(UltimaMensagemErro);
  EXPECT_EQ(Eventos("20"), "10:1000:Aluguel 30:200:Condominio");
  EXPECT_EQ(Texto("select vlrpag::float8 from parrec where codparori = 20"), "500");
  EXPECT_EQ(Eventos(Restante(20)), "");
}

}  // namespace
