// test-label: db
// "Financeiro > Relatórios > Cheques Emitidos": the issued cheques with the
// supplier of the payables each one paid, the history of the instalments,
// the situation boxes, the refused period and the empty report, read from
// the text its preview prints.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "business/tests/banco_pagar.h"
#include "finance/collection/tests/relatorios_cheques_teste.h"
#include "finance/payables/registro_impressao_cheques.h"
#include "finance/payables/relcheemi.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/edit_find.h"

namespace {

using relatorios_cheques_teste::MenuRelatoriosCheques;

// Account 1 (bank 1, agency 1234, "5555-5"): cheque 100 paid instalment 10
// of supplier 1 and 11 of supplier 2; 101 was reconciled and paid nothing;
// 102 has no situation.  Account 2: cheque 7.
class RelCheEmiTeste : public BancoPagar, public MenuRelatoriosCheques {
protected:
  void SetUp() override {
    BancoPagar::SetUp();
    if (HasFatalFailure()) return;
    relatorios_cheques_teste::EscreverLayoutTexto(*pasta, "RelCheEmi");
    RegistrarFormulariosImpressaoCheques();
    Preparar("insert into banco (cod, ban) values (1, 'Banco do Brasil');"
             "update cc set codban = 1, age = '1234', cc = '5555-5' where cod = 1;"
             "update cc set codban = 1, age = '1234', cc = '7777-7' where cod = 2;"
             "update pagar set datemi = '2026-05-20', obs = 'Papel' where cod = 1;"
             "update parpag set pag = 1, datpag = '2026-06-01', vlrdif = 5 where cod = 10;"
             "update parpag set pag = 1, datpag = '2026-06-01' where cod = 11;"
             "insert into chemi (codcc, ch, con, nom, datemi, datpre, vlr) values "
             "(1, '100', 0, 'Alfa e Beta', '2026-06-01', '2026-06-15', 205),"
             "(1, '101', 1, 'Avulso', '2026-06-02', '2026-06-02', 1234.56),"
             "(1, '102', null, 'Sem Situação', '2026-05-01', '2026-05-10', 40),"
             "(2, '7', 0, 'Outra Conta', '2026-06-03', '2026-06-03', 10);"
             "insert into chxpag (codparpag, codcc, ch) values (10, 1, '100'), (11, 1, '100')");
    AbrirMenu();
  }
  void TearDown() override {
    FecharMenu();
    BancoPagar::TearDown();
  }
  TRelCheEmi* AbrirRelatorio() { return Abrir<TRelCheEmi>(QStringLiteral("Cheques Emitidos")); }
  // The cheque numbers listed, in the report's order.
  static QStringList Cheques(TRelCheEmi& f) {
    QStringList r;
    for (f.q->First(); !f.q->Eof(); f.q->Next()) r << f.q->FieldByName("Ch")->AsString().trimmed();
    return r;
  }

};

// The cheque of two suppliers shows the larger code with its own name and,
// with the history, every instalment it paid; a cheque without payable
// shows 0 and no name; a reconciled one "Deposito".
TEST_F(RelCheEmiTeste, RelatorioComHistoricoComoODourado) {
  TRelCheEmi* f = AbrirRelatorio();
  ASSERT_NE(f, nullptr);
  f->eCodCc->setText("1");
  EXPECT_EQ(f->eCodBan->text(), "1");
  EXPECT_EQ(f->eCc->text(), "5555-5");
  f->cbHis->setChecked(true);
  const QByteArray texto = RodarRelatorio(f->bConsultar);
  CompararComDourado(texto, "finance/payables/tests/dados/relcheemi.txt");
  EXPECT_TRUE(texto.contains("     2 Beta"));
  EXPECT_TRUE(texto.contains(QByteArray("     0") + QByteArray(33, ' ') + "1"));
  EXPECT_TRUE(texto.contains("Deposito"));
  EXPECT_TRUE(texto.contains("Total Geral:"));
}

TEST_F(RelCheEmiTeste, FiltrosESituacoes) {
  const struct {
    const char* nome;
    const char* conta;
    const char* fornecedor;
    bool carteira, compensado;
    QStringList cheques;
  } casos[] = {
      {"nenhum filtro", "", "", false, false, {"100", "101", "102", "7"}},
      {"as duas situações", "", "", true, true, {"100", "101", "102", "7"}},
      {"carteira inclui a sem situação", "", "", true, false, {"100", "102", "7"}},
      {"compensado", "", "", false, true, {"101"}},
      {"conta", "1", "", false, false, {"100", "101", "102"}},
      {"fornecedor", "", "2", false, false, {"100"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TRelCheEmi* f = AbrirRelatorio();
    ASSERT_NE(f, nullptr);
    f->eCodCc->setText(c.conta);
    f->eFor->EditCodigo()->setText(c.fornecedor);
    f->cbCarteira->setChecked(c.carteira);
    f->cbCompensado->setChecked(c.compensado);
    RodarRelatorio(f->bConsultar);
    EXPECT_EQ(Cheques(*f), c.cheques);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(RelCheEmiTeste, ResultadoVazioImprimeUmaLinhaSemTotal) {
  TRelCheEmi* f = AbrirRelatorio();
  ASSERT_NE(f, nullptr);
  f->eCodCc->setText("2");
  f->cbCompensado->setChecked(true);
  const QByteArray texto = RodarRelatorio(f->bConsultar);
  EXPECT_TRUE(texto.contains("o existem informa"));
  EXPECT_FALSE(texto.contains("Total Geral:"));
}

// An issue period that ends before it starts is refused by the field,
// before the query runs.
TEST_F(RelCheEmiTeste, PeriodoInvertidoRecusado) {
  TRelCheEmi* f = AbrirRelatorio();
  ASSERT_NE(f, nullptr);
  f->eEmi->DatIni()->setText("10/06/2026");
  f->eEmi->DatFin()->setText("01/06/2026");
  dialogos.EsperarMensagem("está maior que a data inicial", 1);
  EXPECT_THROW(f->ConsultarClick(), tMeuErro);
  EXPECT_FALSE(f->q->Active());
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
