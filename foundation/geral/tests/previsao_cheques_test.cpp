// test-label: db
// The expected dates of recent card receipts.  The tables belong to the
// receivables and treasury subsystems; the test declares what it needs.
#include "foundation/geral/previsao_cheques.h"

#include <gtest/gtest.h>

#include "foundation/geral/tests/banco_geral.h"

namespace {
class PrevisaoChequesTeste : public BancoGeral {
protected:
  // Its own banco and chrec tables, not the shipped ones.
  PrevisaoChequesTeste() : BancoGeral(Modelo::Vazio) {}
  void SetUp() override {
    BancoGeral::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2019, 3, 20), QTime(9, 0)); });
    conexao->ExecSQL("create table banco (cod integer primary key, ban varchar(30), credeb char(1))");
    conexao->ExecSQL("insert into banco values (901, 'Crédito parcelado', 'C'), (902, 'Débito', 'D'), "
                     "(903, 'Crédito à vista', 'V'), (904, 'Outro', 'X'), (905, 'Sem tipo', null), (10, 'Banco', 'C')");
    conexao->ExecSQL("create table chrec (cod serial primary key, ch varchar(20), datemi date, datpre date, "
                     "codban integer, con integer)");
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    BancoGeral::TearDown();
  }
  void Inserir(const QVariant& ch, const char* emissao, int banco, int con = 0) {
    conexao->ExecSQL("insert into chrec (ch, datemi, datpre, codban, con) values ($1, $2, '2000-01-01', $3, $4)",
                     {ch, emissao, banco, con});
  }
  QString Prevista(int cod) {
    return Texto("select to_char(datpre, 'DD/MM/YYYY') from chrec where cod = " + QString::number(cod));
  }
};
}  // namespace

TEST_F(PrevisaoChequesTeste, ParcelasDoMesmoComprovante) {
  Inserir("A1", "2019-03-01", 901);
  Inserir("A1", "2019-03-01", 901);
  Inserir("A1", "2019-03-01", 901);
  AtualizarPrevisaoCheques();
  // 31/03/2019 is a Sunday.
  EXPECT_EQ(Prevista(1), "01/04/2019");
  EXPECT_EQ(Prevista(2), "30/04/2019");
  EXPECT_EQ(Prevista(3), "30/05/2019");
}

TEST_F(PrevisaoChequesTeste, TiposEFiltros) {
  Inserir("B1", "2019-03-14", 902);   // debit: + 1 day, a Friday
  Inserir("C1", "2019-03-14", 903);   // credit in one payment: + 30, a Saturday
  Inserir("D1", "2019-03-14", 904);   // an unknown kind: left alone
  Inserir("E1", "2019-03-14", 905);   // no kind
  Inserir("F1", "2019-01-10", 902);   // older than 45 days
  Inserir("G1", "2019-03-14", 902, 1);   // reconciled
  Inserir("H1", "2019-03-14", 10);    // not a card operator
  Inserir(QVariant(), "2019-03-14", 902);   // no voucher number
  AtualizarPrevisaoCheques();
  EXPECT_EQ(Prevista(1), "15/03/2019");
  EXPECT_EQ(Prevista(2), "15/04/2019");
  for (int cod = 3; cod <= 8; ++cod) EXPECT_EQ(Prevista(cod), "01/01/2000") << cod;
}
