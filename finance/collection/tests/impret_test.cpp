// test-label: gui
// "Retorno" as a user works it: the folder of return files, a click on a
// file, the rows with what the database knows of each title, and
// "Receber" settling the paid ones into the file's account.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLineEdit>
#include <QTableWidget>
#include <memory>

#include "business/tests/banco_financeiro.h"
#include "finance/collection/impret.h"
#include "finance/collection/registro_cobranca.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saldo_conta_teste.h"

namespace {

const char* const kParcelaRecebidaRetorno =
    "select concat_ws('|', pag, to_char(datpag, 'DD/MM/YYYY'), coalesce(vlrdif, 0)::numeric(12,2)) from parrec where cod = 502";
const char* const kLancamentosRetorno =
    "select coalesce(string_agg(concat_ws('|', codcc, to_char(datlan, 'DD/MM/YYYY'), vlr::numeric(12,2), codtipcc), ',' "
    "order by cod), '') from lancc";

class ImpRetTeste : public BancoFinanceiro {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosCobranca();
    auxRecNov_ = AuxRecNov;
    // Account 1 is the Sicoob account of the file (agency 03069, account 000000012345).
    Preparar("insert into banco (cod, ban) values (756, 'Sicoob'), (1001, 'Conta 1');"
             "insert into cc (cod, codban, age, cc, sal, salblo, salexp) values (1, 756, '03069', '000000012345', 0, 0, 0);"
             "insert into cliente (cod, raz, fan, cgc) values (5, 'Padaria São João Ltda', 'PADARIA', '12.345.678/0001-99');"
             "insert into receber (cod, codcli) values (3, 5), (4, 5);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag, numblo) values "
             "  (501, 4, '1', '2027-01-20', 150.25, 0, '0000000101'),"
             "  (502, 3, '1', '2026-12-10', 100, 0, '0000000202')");
    pastaRetorno_ = pasta->Arquivo(QStringLiteral("retornos"));
    QDir().mkpath(pastaRetorno_);
    QFile::copy(PastaTeste::Fontes() + QStringLiteral("/finance/collection/tests/dados/retorno756_240.ret"),
                pastaRetorno_ + QStringLiteral("/CB151226.RET"));
  }
  void TearDown() override {
    form_.reset();
    AuxRecNov = auxRecNov_;
    BancoFinanceiro::TearDown();
  }
  // Opens the form, points it at the folder and clicks the file.
  TImpRet& Ler() {
    form_.reset(CriarFormulario(QStringLiteral("TImpRet")));
    auto& f = dynamic_cast<TImpRet&>(*form_);
    f.Edit1->setText(pastaRetorno_);
    EXPECT_EQ(f.FileListBox1->count(), 1);
    f.FileListBox1->setCurrentRow(0);
    emit f.FileListBox1->itemClicked(f.FileListBox1->item(0));
    return f;
  }
  static QString Celula(TImpRet& f, int linha, const QString& titulo) {
    for (int c = 0; c < f.DBGrid1->columnCount(); ++c)
      if (f.DBGrid1->horizontalHeaderItem(c)->text() == titulo)
        return f.DBGrid1->item(linha, c) ? f.DBGrid1->item(linha, c)->text() : QString();
    ADD_FAILURE() << "coluna " << titulo.toStdString();
    return {};
  }

  DialogosRoteiro dialogos;
  QString pastaRetorno_;
  std::unique_ptr<TForm> form_;
  bool auxRecNov_ = false;
};

TEST_F(ImpRetTeste, LeOArquivoEMostraCadaTituloComASituacaoDaParcela) {
  TImpRet& f = Ler();
  ASSERT_EQ(f.DBGrid1->rowCount(), 3);
  // Ordered by occurrence code.
  EXPECT_EQ(Celula(f, 0, "Cód"), "02");
  EXPECT_EQ(Celula(f, 0, "Descrição da Operação"), "Banco aceitou a remessa");
  EXPECT_EQ(Celula(f, 0, "Cliente"), "PADARIA");
  EXPECT_EQ(Celula(f, 0, "Movimento"), "Entrada Confirmada");
  EXPECT_EQ(Celula(f, 1, "Cód"), "03");
  EXPECT_EQ(Celula(f, 1, "Descrição da Operação"), "Não Encontrada");
  EXPECT_EQ(Celula(f, 2, "Cód"), "06");
  EXPECT_EQ(Celula(f, 2, "Vlr Pago"), "101,50");
  EXPECT_EQ(Celula(f, 2, "Vencimento"), "10/12/2026");
  EXPECT_EQ(Celula(f, 2, "Recebimento"), "14/12/2026");
  EXPECT_EQ(f.Linhas()[2].CodParRec, 502);
  EXPECT_EQ(f.Linhas()[2].Cgc, "012345678000199");
  EXPECT_EQ(f.eSomLiq->text(), "101,50");
  EXPECT_EQ(f.eDatRet->text(), "15/12/2026");
  EXPECT_EQ(f.DBGrid1->isColumnHidden(12), !UsaImobiliaria);
}

TEST_F(ImpRetTeste, ReceberLiquidaAParcelaPagaNaContaDoArquivo) {
  struct Caso {
    bool auxRecNov;
    const char* lancamentos;
  };
  const Caso casos[] = {
      // The entry falls on the credit date; through the account's own bank row
      // the whole amount paid, otherwise one "Receber" entry of the instalment's value.
      {true, "1|15/12/2026|101.50|14"},
      {false, "1|15/12/2026|100.00|3"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.auxRecNov ? "AuxRecNov" : "sem AuxRecNov");
    AuxRecNov = c.auxRecNov;
    TImpRet& f = Ler();
    dialogos.EsperarMensagem("Recebimento concluído", 1);
    f.Button1Click();
    EXPECT_EQ(f.Linhas()[2].Sit, "O");
    EXPECT_EQ(f.Linhas()[2].DesSit, "Recebida");
    EXPECT_EQ(Texto(kParcelaRecebidaRetorno), "1|14/12/2026|1.50");
    EXPECT_EQ(Texto(kLancamentosRetorno), c.lancamentos);
    EXPECT_TRUE(ConferirSaldoConta(1));
    // Read again, the row shows what the database now knows; receiving again pays nothing twice.
    TImpRet& outra = Ler();
    EXPECT_EQ(outra.Linhas()[2].DesSit, "Recebida");
    dialogos.EsperarMensagem("Recebimento concluído", 1);
    outra.Button1Click();
    EXPECT_EQ(Texto(kLancamentosRetorno), c.lancamentos);
    Preparar("delete from lancc; update cc set sal = 0;"
             "update parrec set pag = 0, datpag = null, vlrdif = null, codlancc = null, codforpag = null where cod = 502");
    Preparar("delete from movplaco");
  }
}

}  // namespace
