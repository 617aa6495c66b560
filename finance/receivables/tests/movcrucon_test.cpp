// test-label: gui
// "Cheques do Pagar" from the register: the payable's instalments by its
// code, the refusals, and the passed-on cheques registered again for the
// receivable instalment, which is received by cheque today.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "finance/receivables/movcrucon.h"
#include "finance/receivables/tests/cadrec_pelo_menu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "testsupport/outra_estacao.h"

namespace {

class MovCruConTeste : public CadRecPeloMenu {
protected:
  void SetUp() override {
    CadRecPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    // Payable 50: 501 paid with two customer cheques passed on, 502 in cash.
    Preparar("insert into pagar (cod) values (50);"
             "insert into parpag (cod, codpag, numpar, datven, vlrpag, pag, codforpag) values "
             "(501, 50, '1', '2026-06-01', 130, 1, 4), (502, 50, '2', '2026-07-01', 70, 1, 3);"
             "insert into chrec (cod, codban, ch, vlr, con, codcat, emi) values "
             "(61, 1, '000101', 80, 2, 9, 'Fulano'), (62, 1, '000102', 50, 2, 9, 'Beltrano');"
             "insert into chreppag (codchrec, codparpag) values (61, 501), (62, 501)");
  }
  // "Cheques do Pagar" on the instalment; acao works in the dialog.
  void Cruzar(long long parcela, std::function<int(TmovCruCon&)> acao) {
    PeloMenu([this, parcela, acao](TcadRec& f) {
      ASSERT_TRUE(f.tParRec->Locate("Cod", parcela));
      dialogos.EsperarModal("TmovCruCon", [acao](QWidget& w) { return acao(dynamic_cast<TmovCruCon&>(w)); });
      f.ChequesdoPagar1->trigger();
    });
    Abrir();
  }
};

TEST_F(MovCruConTeste, PagoEmDinheiroRecusadoEDepoisCruzado) {
  Cruzar(101, [this](TmovCruCon& d) {
    EXPECT_EQ(d.windowTitle(), "Cruzamento de Contas");
    EXPECT_TRUE(d.tParPag->IsEmpty());
    Digitar(d.eCodPag, "50");
    EXPECT_EQ(d.tParPag->RecordCount(), 2);
    EXPECT_TRUE(d.tParPag->Locate("cod", 502));
    dialogos.EsperarMensagem("A Conta a Pagar tem que ser baixada com cheque de cliente", 1);
    d.BitBtn1->click();
    EXPECT_EQ(Contar("select count(*) from chxrec"), 0);
    EXPECT_TRUE(d.tParPag->Locate("cod", 501));
    dialogos.EsperarMensagem("Cruzamento realizado com sucesso", 1);
    d.BitBtn1->click();
    return d.ModalResult();
  });
  EXPECT_EQ(Texto("select pag || ' ' || codforpag || ' ' || datpag from parrec where cod = 101"), "1 1 2026-06-10");
  EXPECT_EQ(Texto("select string_agg(trim(c.ch) || ' ' || c.vlr::numeric(12,2) || ' ' || c.con || ' ' || c.codcat || "
                  "' ' || trim(c.emi), ', ' order by c.ch) from chxrec x join chrec c on c.cod = x.codchrec "
                  "where x.codparrec = 101"),
            "000101 80.00 0 1 Fulano, 000102 50.00 0 1 Beltrano");
  EXPECT_EQ(Contar("select count(*) from chrec where cod in (61, 62) and con = 2"), 2);   // the originals stay
}

TEST_F(MovCruConTeste, ParcelaFechadaRecusada) {
  Cruzar(103, [this](TmovCruCon& d) {
    Digitar(d.eCodPag, "50");
    EXPECT_TRUE(d.tParPag->Locate("cod", 501));
    dialogos.EsperarMensagem("A Conta a Receber tem que estar em aberto", 1);
    d.BitBtn1->click();
    return int(mrCancel);
  });
  EXPECT_EQ(Contar("select count(*) from chrec"), 2);
  EXPECT_EQ(Contar("select count(*) from chxrec"), 0);
}

// Another workstation is receiving 101 when the offset is confirmed: the
// offset waits for it, finds the instalment received on the locked row and
// writes nothing.
TEST_F(MovCruConTeste, RecebidaNaOutraEstacaoDuranteOCruzamentoRecusada) {
  std::unique_ptr<TConexao> outra = OutraConexao();
  Cruzar(101, [this, &outra](TmovCruCon& d) {
    Digitar(d.eCodPag, "50");
    EXPECT_TRUE(d.tParPag->Locate("cod", 501));
    dialogos.EsperarMensagem("A Conta a Receber tem que estar em aberto", 1);
    outra->StartTransaction();
    outra->ExecSQL("update parrec set pag = 1, codforpag = 2, datpag = '2026-06-10' where cod = 101");
    EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { d.BitBtn1->click(); }));
    return int(mrCancel);
  });
  EXPECT_EQ(Texto("select pag || ' ' || codforpag from parrec where cod = 101"), "1 2");
  EXPECT_EQ(Contar("select count(*) from chrec"), 2);
  EXPECT_EQ(Contar("select count(*) from chxrec"), 0);
}

}  // namespace
