// test-label: gui
// The register's instalment maintenance from its menus on a real database:
// the slip renumbering of every date or value change, the due day, the due
// dates from a start date, the split through the generator, the undo of a
// re-instalment, the offset with an advance and the twelve-month spread.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <functional>
#include <vector>

#include "business/grade_celulas.h"
#include "finance/receivables/cadrec.h"
#include "finance/receivables/gerparcelas.h"
#include "finance/receivables/movdatpro.h"
#include "finance/receivables/tests/cadrec_pelo_menu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "testsupport/outra_estacao.h"
#include "testsupport/pasta_teste.h"

namespace {

// The date and value changes of an instalment from the register's menus:
// the answers the change asks for, then its menu item.  tipMov and ope are
// what the real-estate log writes (the log keeps ope's first 10
// characters); motivo, what the slip renumbering notes.
struct OperacaoParcela {
  const char* nome;
  const char* motivo;
  const char* tipMov;
  const char* ope;
  std::function<void(DialogosRoteiro&)> responder;
  std::function<void(TcadRec&)> acionar;
};

std::vector<OperacaoParcela> OperacoesParcela() {
  return {
      {"dia", "Alterou Dia de Vencimento das parcelas", "Receber", "AltDiaVencimento",
       [](DialogosRoteiro& d) { d.EsperarValor("Nova Dia de Vcto:", 1, "15"); },
       [](TcadRec& f) { f.MudardiadeVencimento1->trigger(); }},
      {"valor", "Alterou Valor das parcelas", "Receber", "AltValor",
       [](DialogosRoteiro& d) { d.EsperarValor("Novo Valor:", 1, "120,00"); },
       [](TcadRec& f) { f.MudarValor1->trigger(); }},
      {"data", "Alterou Vencimento das parcelas", "Receber", "AltVencimento",
       [](DialogosRoteiro& d) { d.EsperarValor("Inicia em dd/mm/yyyy:", 1, "15/09/2026"); },
       [](TcadRec& f) { f.AlterarDatadeVencimento1->trigger(); }},
      {"prorrogação", "Prorrogou o Vencimento da Parcela", "Parcela", "AltVencimento",
       [](DialogosRoteiro& d) {
         d.EsperarModal("TmovDatPro", [](QWidget& w) {
           auto& m = dynamic_cast<TmovDatPro&>(w);
           m.eDatPro->setText("20/07/2026");
           m.Concluir->click();
           return m.ModalResult();
         });
       },
       [](TcadRec& f) { f.InformardatadeProrrogao1->trigger(); }},
  };
}

class CadRecManutencaoTeste : public CadRecPeloMenu {
protected:
  PastaTeste pasta;   // the generator keeps its choices under the program folder
  // The register on instalment `parcela` of the receivable; acao runs there.
  void NaParcela(int conta, long long parcela, std::function<void(TcadRec&)> acao) {
    PeloMenu([conta, parcela, acao](TcadRec& f) {
      ASSERT_TRUE(f.p->Locate("Cod", conta));
      ASSERT_TRUE(f.tParRec->Locate("Cod", parcela));
      acao(f);
    });
  }
  void Configurar(const QString& chave, const QString& valor) {
    Preparar(QString("delete from config where con = '%1';insert into config (con, val) values ('%1', '%2')")
                 .arg(chave, valor));
  }
  QString Parcelas(int conta) {
    return Texto(QString("select string_agg(trim(numpar) || ' ' || to_char(datven, 'DD/MM/YYYY') || ' ' || "
                         "coalesce(vlrpag, 0)::numeric(12,2) || ' ' || coalesce(pag, 0), ', ' order by datven, numpar) "
                         "from parrec where codrec = %1")
                     .arg(conta));
  }
};

// Every date or value change of an instalment that has a slip logs it and
// clears the number while AltNumBolPro is on; the postponement also drops
// the remittance mark and the wallet.
TEST_F(CadRecManutencaoTeste, RenumeracaoDoBoletoPorOperacao) {
  for (const OperacaoParcela& op : OperacoesParcela())
    for (const char* ligada : {"1", "0"})
      for (bool comBoleto : {true, false}) {
        SCOPED_TRACE(QString("%1 AltNumBolPro %2 boleto %3")
                         .arg(QString::fromUtf8(op.nome), QString::fromUtf8(ligada))
                         .arg(comBoleto)
                         .toStdString());
        Configurar("AltNumBolPro", ligada);
        Preparar(QString("delete from bloalt;update parrec set numblo = %1, gerrem = 1, datven = '2026-07-10', "
                         "vlrpag = 100, datpro = null where cod = 101;update dadcobrec set car = '09'")
                     .arg(comBoleto ? "'00012345678'" : "null"));
        NaParcela(10, 101, [&](TcadRec& f) {
          op.responder(dialogos);
          op.acionar(f);
        });
        Abrir();
        const bool renumera = comBoleto && QString(ligada) == "1";
        EXPECT_EQ(Contar("select count(*) from bloalt"), renumera ? 1 : 0);
        if (renumera) {
          EXPECT_TRUE(Texto("select obs from bloalt").contains(QString::fromUtf8(op.motivo)));
        }
        EXPECT_EQ(Texto("select coalesce(numblo, '') from parrec where cod = 101"),
                  comBoleto && !renumera ? "00012345678" : "");
        if (QString(op.nome) == QString::fromUtf8("prorrogação")) {
          const bool descarta = QString(ligada) == "1";
          EXPECT_EQ(Texto("select coalesce(gerrem, 0) || ':' || coalesce(car, '') from parrec p "
                          "join dadcobrec d on d.codparrec = p.cod where p.cod = 101"),
                    descarta ? "0:" : "1:09");
          EXPECT_EQ(Texto("select datpro::text from parrec where cod = 101"), "2026-07-20");
        }
      }
}

TEST_F(CadRecManutencaoTeste, DiaDeVencimentoEmFevereiroERecusas) {
  Preparar("insert into receber (cod, codcli, doc, datemi) values (20, 1, 'C-20', '2026-01-01');"
           "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values "
           "(201, 20, '1', '2026-01-15', 10, 0), (202, 20, '2', '2026-02-15', 10, 0),"
           "(203, 20, '3', '2028-02-15', 10, null), (204, 20, '4', '2026-03-15', 10, 1)");
  struct Recusa { const char* dia; const char* texto; };
  for (const Recusa& r : {Recusa{"31", "preferível dias de 01 a 30"}, Recusa{"32", "Não existem meses com mais de 31 dias"}}) {
    NaParcela(20, 201, [&](TcadRec& f) {
      dialogos.EsperarValor("Nova Dia de Vcto:", 1, r.dia);
      dialogos.EsperarMensagem(QString::fromUtf8(r.texto), 1);
      f.MudardiadeVencimento1->trigger();
    });
    Abrir();
  }
  EXPECT_EQ(Parcelas(20), "1 15/01/2026 10.00 0, 2 15/02/2026 10.00 0, 4 15/03/2026 10.00 1, 3 15/02/2028 10.00 0");
  NaParcela(20, 201, [&](TcadRec& f) {
    dialogos.EsperarValor("Nova Dia de Vcto:", 1, "30");
    f.MudardiadeVencimento1->trigger();
  });
  Abrir();
  EXPECT_EQ(Parcelas(20), "1 30/01/2026 10.00 0, 2 28/02/2026 10.00 0, 4 15/03/2026 10.00 1, 3 29/02/2028 10.00 0");
  EXPECT_EQ(Texto("select datpro::text from parrec where cod = 202"), "2026-02-28");
}

TEST_F(CadRecManutencaoTeste, DatasDeVencimentoA31DeJaneiro) {
  Preparar("update parrec set datpro = '2026-08-20' where cod = 102");
  NaParcela(10, 101, [&](TcadRec& f) {
    dialogos.EsperarValor("Inicia em dd/mm/yyyy:", 1, "31/01/2027");
    f.AlterarDatadeVencimento1->trigger();
  });
  Abrir();
  EXPECT_EQ(Parcelas(10), "3 10/05/2026 80.00 1, 1 31/01/2027 100.00 0, 2 28/02/2027 150.50 0");
  EXPECT_EQ(Texto("select coalesce(datpro::text, '-') from parrec where cod = 101"), "-");
  EXPECT_EQ(Texto("select datpro::text from parrec where cod = 102"), "2027-02-28");
  // A date that does not exist is refused.
  NaParcela(10, 101, [&](TcadRec& f) {
    dialogos.EsperarValor("Inicia em dd/mm/yyyy:", 1, "31/02/2027");
    dialogos.EsperarMensagem("preferivel dias de 01 a 30", 1);
    f.AlterarDatadeVencimento1->trigger();
  });
  Abrir();
  EXPECT_EQ(Texto("select datven::text from parrec where cod = 101"), "2027-01-31");
}

// The generator's review of three monthly instalments of 30,00.
int TresParcelasNoGerador(QWidget& w) {
  auto& g = dynamic_cast<TgerParcelas&>(w);
  EXPECT_FALSE(g.rbParcela->isVisibleTo(&g));   // a sale contract's value is always the total
  g.Mensal->click();
  g.Proximo();
  g.Proximo();
  g.edNumParTot->setText("3");
  g.Proximo();
  EXPECT_EQ(g.sgParcelas->rowCount(), 4);
  g.bConcluir->click();
  return g.ModalResult();
}

TEST_F(CadRecManutencaoTeste, GerarParcelasDeContratoDeVenda) {
  Preparar("update receber set tipcodmov = 101 where cod = 10;"
           "update parrec set numpar = '5', vlrpag = 90 where cod = 101;"
           "insert into chdevrec (codparrec, codchrec, orides) values (101, 77, 'O')");
  // A failure on the third row leaves the receivable as it was.
  Executar("create function falha_5c() returns trigger language plpgsql as "
           "$$ begin if new.numpar = '5c' then raise exception 'falha injetada'; end if; return new; end $$");
  Executar("create trigger t_falha_5c before insert on parrec for each row execute function falha_5c()");
  const QString antes = Parcelas(10);
  NaParcela(10, 101, [&](TcadRec& f) {
    EXPECT_TRUE(f.bGerPar->isVisibleTo(&f));
    dialogos.EsperarModal("TgerParcelas", TresParcelasNoGerador);
    dialogos.EsperarMensagem("falha injetada", 1);
    f.bGerPar->click();
  });
  Abrir();
  EXPECT_EQ(Parcelas(10), antes);
  EXPECT_EQ(Contar("select count(*) from chdevrec"), 1);

  Executar("drop trigger t_falha_5c on parrec");
  NaParcela(10, 101, [&](TcadRec& f) {
    dialogos.EsperarModal("TgerParcelas", TresParcelasNoGerador);
    f.GerarParcelas1->trigger();
  });
  Abrir();
  EXPECT_EQ(Parcelas(10), "3 10/05/2026 80.00 1, 5a 10/07/2026 30.00 0, 2 10/08/2026 150.50 0, "
                          "5b 10/08/2026 30.00 0, 5c 10/09/2026 30.00 0");
  EXPECT_EQ(Texto("select string_agg(distinct numblo, ',') from parrec where numpar like '5%'"), "00012345678");
  EXPECT_EQ(Contar("select count(*) from chdevrec c join parrec p on p.cod = c.codparrec "
                   "where c.codchrec = 77 and p.numpar in ('5b', '5c')"),
            2);
}

// Another workstation receives the instalment while the generator or the
// postponement dialog is open: the split and the postponement are written
// only while the instalment, locked, is still open, so it keeps its value,
// its due dates, its receipt and its slip, and the refusal is told.
TEST_F(CadRecManutencaoTeste, GerarParcelasEProrrogacaoRecusadasNaParcelaRecebidaDuranteODialogo) {
  Preparar("update receber set tipcodmov = 101 where cod = 10");
  const auto receber = [this] {
    OutraConexao()->ExecSQL("update parrec set pag = 1, datpag = '2026-06-20', codforpag = 3 where cod = 101");
  };
  const struct {
    const char* nome;
    const char* titulo;
    const char* texto;
    std::function<void()> dialogo;   // the dialog as the person fills it
    std::function<void(TcadRec&)> acionar;
  } casos[] = {
      {"gerar", "Gerar Parcelas", "Conta já recebida",
       [&] {
         dialogos.EsperarModal("TgerParcelas", [&](QWidget& w) {
           receber();
           return TresParcelasNoGerador(w);
         });
       },
       [](TcadRec& f) { f.GerarParcelas1->trigger(); }},
      {"prorrogar", "Não pode prorrogar", "A parcela 1 já está paga",
       [&] {
         dialogos.EsperarModal("TmovDatPro", [&](QWidget& w) {
           auto& m = dynamic_cast<TmovDatPro&>(w);
           m.eDatPro->setText("20/07/2026");
           receber();
           m.Concluir->click();
           return int(mrCancel);
         });
       },
       [](TcadRec& f) { f.InformardatadeProrrogao1->trigger(); }},
  };
  const QString parcela = "select numpar || ' ' || datven || ' ' || vlrpag::numeric(12,2) || ' ' || "
                          "coalesce(datpro::text, '-') || ' ' || valblopro::numeric(12,2) || ' ' || numblo "
                          "from parrec where cod = 101";
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Preparar("update parrec set pag = 0, datpag = null, codforpag = null where cod = 101");
    const QString antes = Texto(parcela);
    NaParcela(10, 101, [&](TcadRec& f) {
      c.dialogo();
      dialogos.EsperarMensagem(c.texto, 1);
      c.acionar(f);
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_EQ(dialogos.Pedidos().back().titulo, c.titulo);
      EXPECT_FALSE(conexao->InTransaction());
    });
    Abrir();
    EXPECT_EQ(Texto(parcela), antes);
    EXPECT_EQ(Contar("select count(*) from parrec where codrec = 10"), 3);
    EXPECT_EQ(Contar("select pag from parrec where cod = 101"), 1);
  }
}

// Another workstation changes the instalment's value while the generator is
// open: the split of the old value is refused and the instalment keeps the
// new one.
TEST_F(CadRecManutencaoTeste, GerarParcelasRecusadaNoValorMudadoDuranteODialogo) {
  Preparar("update receber set tipcodmov = 101 where cod = 10");
  NaParcela(10, 101, [&](TcadRec& f) {
    dialogos.EsperarModal("TgerParcelas", [&](QWidget& w) {
      OutraConexao()->ExecSQL("update parrec set vlrpag = 95 where cod = 101");
      return TresParcelasNoGerador(w);
    });
    dialogos.EsperarMensagem("O valor da parcela 101 foi alterado em outra estação", 1);
    f.GerarParcelas1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(dialogos.Pedidos().back().titulo, "Gerar Parcelas");
    EXPECT_FALSE(conexao->InTransaction());
  });
  Abrir();
  EXPECT_EQ(Contar("select count(*) from parrec where codrec = 10"), 3);
  EXPECT_EQ(Texto("select vlrpag::numeric(12,2)::text from parrec where cod = 101"), "95.00");
}

TEST_F(CadRecManutencaoTeste, GerarParcelasDeLocacaoRecusado) {
  Preparar("update receber set tipcodmov = 102 where cod = 10");
  NaParcela(10, 101, [&](TcadRec& f) {
    dialogos.EsperarMensagem("originadas por contrato de locação", 1);
    f.GerarParcelas1->trigger();
  });
  Abrir();
  EXPECT_EQ(Contar("select count(*) from parrec where codrec = 10"), 3);
}

// The real-estate modules show "Taxa de transferência" and log the changes.
TEST_F(CadRecManutencaoTeste, TaxaDeTransferenciaELogImobiliario) {
  NaParcela(10, 101, [](TcadRec& f) { EXPECT_FALSE(f.Taxadetransferencia1->isVisible()); });
  Abrir();
  (*modulos)->Imobiliaria = true;
  NaParcela(10, 101, [this](TcadRec& f) {
    EXPECT_TRUE(f.Taxadetransferencia1->isVisible());
    f.Taxadetransferencia1->trigger();
    dialogos.EsperarValor("Novo Valor:", 1, "90,00");
    f.MudarValor1->trigger();
  });
  Abrir();
  EXPECT_EQ(Contar("select tipcodmov from receber where cod = 10"), 108);
  EXPECT_EQ(Texto("select string_agg(trim(tipmov) || ' ' || codmov || ' ' || trim(ope), ', ') from log"),
            "Receber 10 AltValor");
  EXPECT_EQ(Texto("select string_agg(vlrpag::numeric(12,2)::text, ' ' order by cod) from parrec where codrec = 10"),
            "90.00 90.00 80.00");
}

// With the log asking a reason for each change the real-estate modules log,
// the reason is asked before the change's transaction opens (the dialog seam
// fails a question met inside one) and lands on the log row.
TEST_F(CadRecManutencaoTeste, MotivoDoLogPedidoAntesDaTransacao) {
  (*modulos)->Imobiliaria = true;
  for (const OperacaoParcela& op : OperacoesParcela()) {
    SCOPED_TRACE(op.nome);
    const QString ope = QString(op.ope).left(10);
    Preparar(QString("delete from log; delete from conlog; insert into conlog values ('%1', '%2')").arg(op.tipMov, ope));
    NaParcela(10, 101, [&](TcadRec& f) {
      op.responder(dialogos);
      dialogos.EsperarValor("Digite o Motivo da Operação: " + ope + ".", 1, "pedido do cliente");
      op.acionar(f);
    });
    Abrir();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto("select string_agg(distinct trim(tipmov) || ' ' || trim(ope) || ' ' || trim(mot), ', ') from log"),
              QString("%1 %2 pedido do cliente").arg(op.tipMov, QString(op.ope).left(10)));
  }
}

class DesfazerReparcelamentoTeste : public CadRecManutencaoTeste {
protected:
  void SetUp() override {
    CadRecManutencaoTeste::SetUp();
    if (HasFatalFailure()) return;
    // Batch 7 replaced instalments 8 and 9 of receivable 10 by R1 and R2.
    Preparar("insert into reprec (cod, codrec, datrep, codusu) values (7, 10, '2026-06-01', 1);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag, codreprec) values "
             "(111, 10, 'R1', '2026-09-10', 55, 0, 7), (112, 10, 'R2', '2026-10-10', 55, 0, 7);"
             "insert into parrecrep (codrec, numpar, datven, vlrpag, pag, numblo, codparrec, codreprec) values "
             "(10, '8', '2026-06-20', 50, 0, '000999', 108, 7), (10, '9', '2026-06-30', 60, 0, null, 109, 7)");
  }
  // "Desfazer Reparcelamento" on the instalment, answering the message it gives.
  void Desfazer(long long parcela, const char* mensagem) {
    NaParcela(10, parcela, [this, mensagem](TcadRec& f) {
      dialogos.EsperarMensagem(QString::fromUtf8(mensagem), 1);
      f.DesfazerReparcelamento1->trigger();
    });
    Abrir();
  }
};

TEST_F(DesfazerReparcelamentoTeste, LoteDesfeitoERemovido) {
  Desfazer(111, "Operação Concluída");
  EXPECT_EQ(Parcelas(10), "3 10/05/2026 80.00 1, 8 20/06/2026 50.00 0, 9 30/06/2026 60.00 0, "
                          "1 10/07/2026 100.00 0, 2 10/08/2026 150.50 0");
  EXPECT_EQ(Texto("select numblo from parrec where numpar = '8'"), "000999");
  EXPECT_EQ(Contar("select count(*) from parrec where codreprec is not null"), 0);
  EXPECT_EQ(Contar("select count(*) from parrecrep"), 0);
  EXPECT_EQ(Contar("select count(*) from reprec"), 0);
}

TEST_F(DesfazerReparcelamentoTeste, MotivoDoLogPedidoAntesDaTransacao) {
  Preparar("insert into conlog values ('Receber', 'Desfazer R')");
  NaParcela(10, 111, [this](TcadRec& f) {
    dialogos.EsperarValor("Digite o Motivo da Operação: Desfazer R.", 1, "erro de digitação");
    dialogos.EsperarMensagem("Operação Concluída", 1);
    f.DesfazerReparcelamento1->trigger();
  });
  Abrir();
  EXPECT_EQ(Texto("select trim(ope) || ': ' || trim(mot) from log"), "Desfazer R: erro de digitação");
  EXPECT_EQ(Contar("select count(*) from reprec"), 0);
}

TEST_F(DesfazerReparcelamentoTeste, RecusasNadaMudam) {
  struct Caso {
    const char* nome;
    const char* preparo;
    long long parcela;
    const char* texto;
  };
  const Caso casos[] = {
      {"parcela paga", "update parrec set pag = 1 where cod = 112", 111, "há parcelas pagas"},
      {"modelo antigo", "insert into config (con, val) values ('RepRec', '1')", 111, "reparcelar novo"},
      {"fora de lote", "", 101, "não faz parte de um reparcelamento"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Preparar(QString("delete from config where con = 'RepRec';update parrec set pag = 0 where cod = 112;") + c.preparo);
    Desfazer(c.parcela, c.texto);
    EXPECT_EQ(Contar("select count(*) from parrec where codreprec = 7"), 2);
    EXPECT_EQ(Contar("select count(*) from parrecrep"), 2);
  }
}

TEST_F(DesfazerReparcelamentoTeste, FalhaDepoisDeExcluirNadaPerde) {
  Executar("create function falha_restaurar() returns trigger language plpgsql as "
           "$$ begin raise exception 'restauração travada'; end $$");
  Executar("create trigger t_falha_restaurar before insert on parrec for each row execute function falha_restaurar()");
  Desfazer(112, "restauração travada");
  EXPECT_EQ(Contar("select count(*) from parrec where codreprec = 7"), 2);
  EXPECT_EQ(Contar("select count(*) from parrecrep"), 2);
  EXPECT_EQ(Contar("select count(*) from reprec"), 1);
}

class AdiantamentoTeste : public CadRecManutencaoTeste {
protected:
  void SetUp() override {
    CadRecManutencaoTeste::SetUp();
    if (HasFatalFailure()) return;
    // The customer's advance: instalment 301, received, with a balance.
    Preparar("insert into receber (cod, codcli, doc, datemi) values (30, 1, 'ADI', '2026-05-01');"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag, datpag, codforpag) values "
             "(301, 30, '1', '2026-05-01', 500, 1, '2026-05-01', 3)");
  }
  // "Abater com Adiantamento" on instalment 101 confirming the first advance;
  // antes runs while the panel is open.
  void Abater(std::function<void()> antes = {}) {
    NaParcela(10, 101, [this, antes](TcadRec& f) {
      dialogos.EsperarModal("fAdi", [antes, &f](QWidget&) {
        EXPECT_EQ(f.qAdi->RecordCount(), 1);
        if (antes) antes();
        return int(mrOk);
      });
      f.AbatercomAdiantamento1->trigger();
    });
    Abrir();
  }
};

TEST_F(AdiantamentoTeste, SaldoIgualExcluiOSaldo) {
  Preparar("insert into saladirec (codparrec, sal) values (301, 100)");
  Abater();
  EXPECT_EQ(Texto("select trim(numpar) || ' ' || pag || ' ' || codforpag || ' ' || codparrecadi || ' ' || datpag "
                  "from parrec where cod = 101"),
            "1 2 7 301 2026-06-10");
  EXPECT_EQ(Contar("select count(*) from saladirec"), 0);
  EXPECT_EQ(Contar("select count(*) from parrec where codrec = 10"), 3);
}

TEST_F(AdiantamentoTeste, ParcelaMaiorQueOSaldoDivide) {
  Preparar("insert into saladirec (codparrec, sal) values (301, 40)");
  Abater();
  EXPECT_EQ(Parcelas(10), "3 10/05/2026 80.00 1, 1a 10/07/2026 40.00 2, 1b 10/07/2026 60.00 0, 2 10/08/2026 150.50 0");
  EXPECT_EQ(Contar("select count(*) from saladirec"), 0);
}

TEST_F(AdiantamentoTeste, SaldoMaiorBaixaOSaldo) {
  Preparar("insert into saladirec (codparrec, sal) values (301, 250)");
  Abater();
  EXPECT_EQ(Texto("select sal::numeric(12,2)::text from saladirec"), "150.00");
}

TEST_F(AdiantamentoTeste, SemSaldoNadaGrava) {
  Preparar("insert into saladirec (codparrec, sal) values (301, 100)");
  Abater([this] { conexao->ExecSQL("delete from saladirec"); });
  EXPECT_EQ(Texto("select coalesce(pag, 0) || ' ' || vlrpag::numeric(12,2) from parrec where cod = 101"), "0 100.00");
}

TEST_F(AdiantamentoTeste, ParcelaRecebidaRecusada) {
  NaParcela(10, 103, [this](TcadRec& f) {
    dialogos.EsperarMensagem("Conta já recebida", 1);
    f.AbatercomAdiantamento1->trigger();
  });
  Abrir();
}

class DozeMesesTeste : public CadRecManutencaoTeste {
protected:
  // The double-click on "Vlr Boleto:", answering the refusal when one is given.
  void DuploClique(long long parcela, const char* recusa = nullptr) {
    NaParcela(40, parcela, [this, recusa](TcadRec& f) {
      ASSERT_NE(f.lValBlo, nullptr);
      if (recusa) dialogos.EsperarMensagem(QString::fromUtf8(recusa), 1);
      QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
      QApplication::sendEvent(f.lValBlo, &e);
    });
    Abrir();
  }
  void Conta40(const QString& parcelas) {
    Preparar("insert into receber (cod, codcli, doc, datemi) values (40, 2, 'D-40', '2026-06-01');"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag, datpro, numblo) values " +
             parcelas);
  }
};

TEST_F(DozeMesesTeste, MilEDuzentosEmDozeDeCem) {
  Conta40("(401, 40, '1', '2026-07-10', 1200, 0, '2026-07-10', '555')");
  DuploClique(401);
  EXPECT_EQ(Contar("select count(*) from parrec where codrec = 40"), 12);
  EXPECT_EQ(Contar("select count(*) from parrec where cod = 401"), 0);
  EXPECT_EQ(Texto("select string_agg(distinct vlrpag::numeric(12,2)::text || ' ' || datpro || ' ' || numblo, ',') "
                  "from parrec where codrec = 40"),
            "100.00 2026-07-10 555");
  EXPECT_EQ(Texto("select string_agg(to_char(datven, 'DD/MM/YY'), ' ' order by numpar::int) from parrec "
                  "where codrec = 40"),
            "10/07/26 10/08/26 10/09/26 10/10/26 10/11/26 10/12/26 10/01/27 10/02/27 10/03/27 10/04/27 10/05/27 "
            "10/06/27");
}

TEST_F(DozeMesesTeste, CentavosNaPrimeira) {
  Conta40("(401, 40, '1', '2026-07-10', 1000, 0, null, null)");
  DuploClique(401);
  EXPECT_EQ(Texto("select string_agg(vlrpag::numeric(12,2)::text, ' ' order by numpar::int) from parrec "
                  "where codrec = 40"),
            "83.37 83.33 83.33 83.33 83.33 83.33 83.33 83.33 83.33 83.33 83.33 83.33");
  EXPECT_EQ(Texto("select sum(vlrpag)::numeric(12,2)::text from parrec where codrec = 40"), "1000.00");
}

TEST_F(DozeMesesTeste, DesiguaisOuRecebidaRecusadas) {
  for (const char* segunda : {"(402, 40, '2', '2026-08-10', 700, 0, null, null)",
                              "(402, 40, '2', '2026-08-10', 600, 1, null, null)"}) {
    SCOPED_TRACE(segunda);
    Executar("delete from parrec where codrec = 40");
    Executar("delete from receber where cod = 40");
    Conta40(QString("(401, 40, '1', '2026-07-10', 600, 0, null, null), ") + segunda);
    DuploClique(401, "devem estar em aberto e ter o mesmo valor");
    EXPECT_EQ(Contar("select count(*) from parrec where codrec = 40"), 2);
  }
}

// Another workstation receives instalment 402 while the spread is deciding:
// the spread waits on the instalments, finds 402 received and refuses,
// and the receipt keeps its instalment.
TEST_F(DozeMesesTeste, RecebidaNaOutraEstacaoDuranteADivisaoRecusa) {
  Conta40("(401, 40, '1', '2026-07-10', 600, 0, null, null), (402, 40, '2', '2026-08-10', 600, 0, null, null)");
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update parrec set pag = 1, datpag = '2026-06-10' where cod = 402");
  bool esperou = false;
  NaParcela(40, 401, [&](TcadRec& f) {
    dialogos.EsperarMensagem("devem estar em aberto e ter o mesmo valor", 1);
    esperou = ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] {
      QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
      QApplication::sendEvent(f.lValBlo, &e);
    });
  });
  Abrir();
  EXPECT_TRUE(esperou);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Parcelas(40), "1 10/07/2026 600.00 0, 2 10/08/2026 600.00 1");
}

}  // namespace
