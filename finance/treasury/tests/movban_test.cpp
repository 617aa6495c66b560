// test-label: gui
// The reconciliation opened from the main menu: entries typed, transferred,
// cheques cleared, pending entries reversed and confirmed; after each case
// the balances are what the balance rule gives.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "finance/treasury/conciliacao.h"
#include "finance/treasury/movban.h"
#include "finance/treasury/tests/banco_conciliacao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ui/registro.h"
#include "testsupport/outra_estacao.h"

namespace {

class MovBanTeste : public BancoConciliacao {
protected:
  // The work to do in the reconciliation while it is open from the menu.
  void NaConciliacao(std::function<void(TmovBan&)> acao) {
    PeloMenu("TmovBan", [acao](QWidget& w) { acao(dynamic_cast<TmovBan&>(w)); });
  }
  static void Lancar(TmovBan& f, const QString& data, const QString& doc, const QString& tipo, const QString& valor) {
    f.eDat->setText(data);
    f.edDocumento->setText(doc);
    Digitar(f.edTipo, tipo);
    if (!f.eVlr->isReadOnly()) f.eVlr->setText(valor);
    f.btlancar->click();
  }
  void Conferir() {
    EXPECT_TRUE(ConferirSaldoConta(1));
    EXPECT_TRUE(ConferirSaldoConta(2));
  }
  static QString Pendentes(TmovBan& f) {
    QStringList linhas;
    for (int i = 0; i < f.gPendentes->rowCount(); ++i) {
      QStringList c;
      for (int j = 0; j < 4; ++j) c << f.gPendentes->item(i, j)->text();
      linhas << c.join(u'|');
    }
    return linhas.join(u',');
  }
};

TEST(ConciliacaoRegras, DistanciaPropostaETextosDeTransferencia) {
  const QDate hoje(2026, 6, 10);
  EXPECT_FALSE(DataLancamentoDistante(hoje.addDays(-90), hoje));
  EXPECT_FALSE(DataLancamentoDistante(hoje.addDays(90), hoje));
  EXPECT_TRUE(DataLancamentoDistante(hoje.addDays(-91), hoje));
  EXPECT_TRUE(DataLancamentoDistante(hoje.addDays(91), hoje));
  EXPECT_EQ(PropostaConfirmarSaldo(QDate(2025, 3, 15)), QDate(2025, 2, 28));
  EXPECT_EQ(PropostaConfirmarSaldo(QDate(2025, 3, 31)), QDate(2025, 3, 31));
  EXPECT_EQ(DocumentoOrigemTransferencia(QString(), 2, false), QStringLiteral(" Transf: 2"));
  EXPECT_EQ(DocumentoOrigemTransferencia(QStringLiteral("doc"), 2, false), QStringLiteral("doc"));
  EXPECT_EQ(DocumentoOrigemTransferencia(QStringLiteral("Sangria"), 2, true), QStringLiteral("Sangria Transf: 2"));
  EXPECT_EQ(DocumentoDestinoTransferencia(1, QString()), QStringLiteral("Transf: 1"));
  EXPECT_EQ(DocumentoDestinoTransferencia(1, QStringLiteral("doc")), QStringLiteral("Transf: 1 - doc"));
}

TEST_F(MovBanTeste, TiposDoUsuarioTomamOSinalDoTipo) {
  NaConciliacao([this](TmovBan& f) {
    EXPECT_EQ(f.eConta->text(), QStringLiteral("1"));
    EXPECT_EQ(f.eBan->text(), QStringLiteral("Banco do Brasil"));
    EXPECT_EQ(f.eDat->displayText(), QStringLiteral("__/06/2026"));
    EXPECT_EQ(f.gTipos->rowCount(), 16);
    Lancar(f, "09/06/2026", "tarifa junho", "20", "12,5");
    Lancar(f, "10/06/2026", "", "21", "40");
    EXPECT_EQ(f.eSal->text(), QStringLiteral("1.027,50"));
    EXPECT_TRUE(f.edTipo->text().isEmpty());
  });
  AbrirConciliacao();
  EXPECT_EQ(Lancamentos(), QStringLiteral("1|09/06/2026|20|tarifa junho|-12.50|1,1|10/06/2026|21||40.00|1"));
  Conferir();
}

TEST_F(MovBanTeste, RecusasNaoGravamNada) {
  const struct {
    const char* tipo;
    const char* data;
    const char* valor;
    const char* mensagem;
  } casos[] = {
      {"", "10/06/2026", "5", "Campo \"Tipo\" não foi informado"},
      {"2", "10/06/2026", "5", "Para pagamento e recebimentos"},
      {"3", "10/06/2026", "5", "Para pagamento e recebimentos"},
      {"20", "31/02/2026", "5", "Data Incorreta"},
      {"99", "10/06/2026", "5", "Tipo de Lançamento incorreto"},
      {"20", "10/06/2026", "0", "Valor tem que ser maior que zero"},
      {"20", "10/06/2026", "", "Valor tem que ser maior que zero"},
      {"20", "10/06/2026", "-5", "Valor tem que ser maior que zero"},
  };
  NaConciliacao([&](TmovBan& f) {
    for (const auto& c : casos) {
      dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
      Lancar(f, c.data, "x", c.tipo, c.valor);
    }
  });
  AbrirConciliacao();
  EXPECT_EQ(Lancamentos(), QString());
  Conferir();
}

TEST_F(MovBanTeste, DataDistantePerguntaAntes) {
  NaConciliacao([this](TmovBan& f) {
    dialogos.EsperarMensagem(QStringLiteral("muito distante"), 1);   // "Sim": change it
    Lancar(f, "10/03/2026", "", "20", "5");
    dialogos.EsperarMensagem(QStringLiteral("muito distante"), 2);   // "Não": go on
    Lancar(f, "10/03/2026", "", "20", "5");
  });
  AbrirConciliacao();
  EXPECT_EQ(Lancamentos(), QStringLiteral("1|10/03/2026|20||-5.00|1"));
  Conferir();
}

TEST_F(MovBanTeste, TransferenciaComESemDocumento) {
  NaConciliacao([this](TmovBan& f) {
    for (const char* doc : {"", "TED 55"}) {
      dialogos.EsperarModal("movBanTra", [](QWidget& d) {
        auto* codigo = d.findChild<QLineEdit*>(QStringLiteral("eCodCcTra"));
        auto* confirmar = d.findChild<QPushButton*>(QStringLiteral("bConfirmar"));
        Digitar(codigo, "9");
        EXPECT_FALSE(confirmar->isEnabled());
        Digitar(codigo, "2");
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("eBancoTra"))->text(), QStringLiteral("Caixa Econômica"));
        confirmar->click();
        return int(mrOk);
      });
      Lancar(f, "10/06/2026", doc, "6", "100");
    }
    dialogos.EsperarModal("movBanTra", [](QWidget&) { return int(mrCancel); });
    dialogos.EsperarMensagem(QStringLiteral("Transferência não executada"), 1);
    Lancar(f, "10/06/2026", "", "6", "100");
  });
  AbrirConciliacao();
  EXPECT_EQ(Lancamentos(), QStringLiteral("1|10/06/2026|6| Transf: 2|-100.00|1,2|10/06/2026|4|Transf: 1|100.00|1,"
                                          "1|10/06/2026|6|TED 55|-100.00|1,2|10/06/2026|4|Transf: 1 - TED 55|100.00|1"));
  EXPECT_EQ(Saldos(), QStringLiteral("1:800.00/0.00 2:700.00/0.00"));
  Conferir();
}

TEST_F(MovBanTeste, ChequeCompensadoListadoNegativoEstornadoEConfirmado) {
  NaConciliacao([this](TmovBan& f) {
    Lancar(f, "10/06/2026", "000777", "1", "");
    EXPECT_EQ(Saldos(), QStringLiteral("1:930.00/0.00 2:500.00/0.00"));
    Conferir();
    dialogos.EsperarMensagem(QStringLiteral("O cheque já está conciliado"), 1);
    Lancar(f, "10/06/2026", "000777", "1", "");
    // A cheque number the account never issued is a plain debit.
    Lancar(f, "10/06/2026", "123", "1", "15");
    f.bPendentes->click();
    EXPECT_EQ(Pendentes(f), QStringLiteral("10/06/26|000777|-70,00|Cheque,10/06/26|123|-15,00|Cheque"));
    EXPECT_EQ(f.eSalAnt->text(), QStringLiteral("1.000,00"));
    dialogos.EsperarMensagem(QStringLiteral("Continuar?"), 1);
    dialogos.EsperarMensagem(QStringLiteral("Lançamento estornado"), 1);
    f.bEstorna->click();   // the first row: the cleared cheque
    EXPECT_EQ(Texto("select con || '|' || coalesce(datcon::text, '-') from chemi where ch = '000777'"), QStringLiteral("0|-"));
    EXPECT_EQ(Saldos(), QStringLiteral("1:985.00/0.00 2:500.00/0.00"));
    Conferir();
    Lancar(f, "10/06/2026", "000777", "1", "");
    dialogos.EsperarValor(QStringLiteral("Confirmar saldo até:"), 1, QStringLiteral("10/06/2026"));
    dialogos.EsperarMensagem(QStringLiteral("Saldo confirmado"), 1);
    f.bPendentes->click();
    f.bConfirma->click();
  });
  AbrirConciliacao();
  // Confirmation deletes the clearing entry: the reconciled cheque stands for it.
  EXPECT_EQ(Lancamentos(), QStringLiteral("1|10/06/2026|1|123|-15.00|0"));
  EXPECT_EQ(Texto("select con from chemi where ch = '000777'"), QStringLiteral("1"));
  Conferir();
}

TEST_F(MovBanTeste, EstornoDesfazOQueOLancamentoQuitou) {
  Preparar(
      "insert into lancc (cod, codcc, datlan, codtipcc, vlr, tem, doc) values "
      "  (50, 1, '2026-06-01', 2, -200, 1, null), (51, 1, '2026-06-02', 3, 150, 1, null),"
      "  (52, 1, '2026-06-03', 4, 80, 1, null), (53, 1, '2026-06-04', 12, -50, 1, null),"
      "  (54, 1, '2026-06-05', 14, 25, 1, null);"
      "update cc set sal = 1000 - 200 + 150 + 80 - 50 + 25, salblo = 50 where cod = 1;"
      "insert into pagar (cod) values (1);"
      "insert into parpag (cod, codpag, pag, datpag, vlrdif, codforpag, codlancc) values "
      "  (1, 1, 1, '2026-06-01', 5, 3, 50), (2, 1, 1, '2026-06-01', 0, 2, 50);"
      "insert into parpagcc (codparpag) values (1);"
      "insert into receber (cod) values (1);"
      "insert into parrec (cod, codrec, pag, datpag, vlrdif, codforpag, codlancc) values (1, 1, 1, '2026-06-02', 2, 1, 51);"
      "insert into chrec (cod, ch, vlr, con) values (7, '1', 80, 1);"
      "insert into chrecdep (codchrec, codlancc) values (7, 52)");
  ASSERT_TRUE(ConferirSaldoConta(1));
  NaConciliacao([this](TmovBan& f) {
    f.bPendentes->click();
    ASSERT_EQ(f.gPendentes->rowCount(), 5);
    dialogos.EsperarMensagem(QStringLiteral("Continuar?"), 1);
    dialogos.EsperarMensagem(QStringLiteral("Para estorno de recebimentos"), 1);
    f.gPendentes->selectRow(4);
    f.bEstorna->click();
    for (int linha = 3; linha >= 0; --linha) {
      dialogos.EsperarMensagem(QStringLiteral("Continuar?"), 1);
      dialogos.EsperarMensagem(QStringLiteral("Lançamento estornado"), 1);
      f.gPendentes->selectRow(linha);
      f.bEstorna->click();
      Conferir();
    }
  });
  AbrirConciliacao();
  EXPECT_EQ(Lancamentos(), QStringLiteral("1|05/06/2026|14||25.00|1"));
  EXPECT_EQ(Saldos(), QStringLiteral("1:1025.00/0.00 2:500.00/0.00"));
  // An instalment on automatic debit keeps its payment form.
  EXPECT_EQ(Texto("select string_agg(concat_ws('|', cod, pag, coalesce(datpag::text, '-'), coalesce(vlrdif::text, '-'), "
                  "coalesce(codforpag::text, '-'), codlancc), ',' order by cod) from parpag"),
            QStringLiteral("1|0|-|-|3|50,2|0|-|-|-|50"));
  EXPECT_EQ(Texto("select concat_ws('|', pag, coalesce(codforpag::text, '-'), coalesce(datpag::text, '-'), codlancc) "
                  "from parrec"),
            QStringLiteral("0|-|-|51"));
  EXPECT_EQ(Texto("select con from chrec where cod = 7"), QStringLiteral("0"));
  EXPECT_EQ(Contar("select count(*) from chrecdep"), 0);
}

// Another workstation reverses the payment of the instalments entry 50
// paid (instalments locked first, then the entry) while this one reverses
// the entry here: this one waits on the instalments, the other takes the
// entry and finishes, and the entry it removed is not reversed again.
TEST_F(MovBanTeste, EstornoDoPagamentoNaOutraEstacaoNaoEEstornadoDeNovo) {
  Preparar("insert into lancc (cod, codcc, datlan, codtipcc, vlr, tem) values (50, 1, '2026-06-01', 2, -200, 1);"
           "update cc set sal = 800 where cod = 1;"
           "insert into pagar (cod) values (1);"
           "insert into parpag (cod, codpag, pag, datpag, vlrdif, codforpag, codlancc) values "
           "  (1, 1, 1, '2026-06-01', 0, 3, 50), (2, 1, 1, '2026-06-01', 0, 3, 50)");
  ASSERT_TRUE(ConferirSaldoConta(1));
  NaConciliacao([this](TmovBan& f) {
    f.bPendentes->click();
    ASSERT_EQ(f.gPendentes->rowCount(), 1);
    std::unique_ptr<TConexao> outra = OutraConexao();
    outra->StartTransaction();
    outra->ExecSQL("select cod from parpag where cod in (1, 2) order by cod for update");
    dialogos.EsperarMensagem(QStringLiteral("Continuar?"), 1);
    EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { f.bEstorna->click(); },
                                       [&] {
                                         outra->ExecSQL("select cod from lancc where cod = 50 for update");
                                         outra->ExecSQL("update parpag set pag = 0, datpag = null, codforpag = null "
                                                        "where codlancc = 50");
                                         outra->ExecSQL("delete from lancc where cod = 50");
                                         outra->ExecSQL("update cc set sal = sal + 200 where cod = 1");
                                       }));
    EXPECT_EQ(f.gPendentes->rowCount(), 0);
  });
  AbrirConciliacao();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Saldos(), QStringLiteral("1:1000.00/0.00 2:500.00/0.00"));
  EXPECT_EQ(Texto("select string_agg(cod || '|' || pag, ',' order by cod) from parpag"), QStringLiteral("1|0,2|0"));
  Conferir();
}

TEST_F(MovBanTeste, EstornoDeDepositoComChequeAusenteNaoMudaNada) {
  Preparar("insert into lancc (cod, codcc, datlan, codtipcc, vlr, tem) values (60, 1, '2026-06-03', 4, 80, 1);"
           "update cc set sal = 1080 where cod = 1;"
           "insert into chrecdep (codchrec, codlancc) values (404, 60)");
  NaConciliacao([this](TmovBan& f) {
    f.bPendentes->click();
    dialogos.EsperarMensagem(QStringLiteral("Continuar?"), 1);
    dialogos.EsperarMensagem(QStringLiteral("Favor reindexar"), 1);
    f.bEstorna->click();
  });
  AbrirConciliacao();
  EXPECT_EQ(Lancamentos(), QStringLiteral("1|03/06/2026|4||80.00|1"));
  EXPECT_EQ(Contar("select count(*) from chrecdep"), 1);
  Conferir();
}

TEST_F(MovBanTeste, ConfirmaAteUmaDataEEstornaSaldoDesdeOutra) {
  Preparar("insert into lancc (codcc, datlan, codtipcc, vlr, tem) values "
           "(1, '2026-05-20', 20, -10, 1), (1, '2026-05-31', 20, -20, 1), (1, '2026-06-05', 21, 30, 1);"
           "update cc set sal = 1000 where cod = 1");
  NaConciliacao([this](TmovBan& f) {
    f.bPendentes->click();
    EXPECT_TRUE(f.bEstornaSaldo->isVisible());
    dialogos.EsperarValor(QStringLiteral("Confirmar saldo até:"), 1, QStringLiteral("31/05/2026"));
    dialogos.EsperarMensagem(QStringLiteral("Saldo confirmado"), 1);
    f.bConfirma->click();
    EXPECT_FALSE(f.pPendentes->isVisible());
    EXPECT_EQ(Texto("select string_agg(tem::text, '' order by cod) from lancc"), QStringLiteral("001"));
    f.bPendentes->click();
    EXPECT_EQ(f.gPendentes->rowCount(), 1);
    dialogos.EsperarValor(QStringLiteral("Estornar saldo a partir de:"), 1, QStringLiteral("25/05/2026"));
    dialogos.EsperarMensagem(QStringLiteral("pendentes a partir de"), 1);
    f.bEstornaSaldo->click();
  });
  AbrirConciliacao();
  EXPECT_EQ(Texto("select string_agg(tem::text, '' order by cod) from lancc"), QStringLiteral("011"));
  Conferir();
}

TEST_F(MovBanTeste, FalhaNaContaNaoDeixaLancamento) {
  conexao->ExecSQL("create function recusar_cc() returns trigger language plpgsql as "
                   "$$ begin raise exception 'conta travada'; end $$");
  conexao->ExecSQL("create trigger recusar_cc before update on cc for each row execute function recusar_cc()");
  NaConciliacao([this](TmovBan& f) {
    dialogos.EsperarMensagem(QStringLiteral("conta travada"), 1);
    Lancar(f, "10/06/2026", "", "20", "5");
    EXPECT_EQ(f.edTipo->text(), QStringLiteral("20"));   // the entry stays typed
  });
  AbrirConciliacao();
  EXPECT_EQ(Lancamentos(), QString());
}

TEST_F(MovBanTeste, SemDireitoNaContaFecha) {
  UsuarioComum({QStringLiteral("CadCc.Mov-1")});
  dialogos.EsperarMensagem(QStringLiteral("movimentar essa conta"), 1);
  NaConciliacao([this](TmovBan& f) {
    EXPECT_TRUE(f.vNotPod);
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
  });
  AbrirConciliacao();
  EXPECT_EQ(Lancamentos(), QString());
}

TEST_F(MovBanTeste, SemEstornaSaldoOBotaoNaoAparece) {
  UsuarioComum({QStringLiteral("MovBan.EstSal")});
  NaConciliacao([](TmovBan& f) {
    f.bPendentes->click();
    EXPECT_TRUE(f.bConfirma->isVisible());
    EXPECT_FALSE(f.bEstornaSaldo->isVisible());
  });
  AbrirConciliacao();
}

TEST_F(MovBanTeste, TransferenciaDoLivroCaixaSemMostrar) {
  for (const char* destino : {"2", "9"}) {
    std::unique_ptr<TForm> form(CriarFormulario(QStringLiteral("TmovBan")));
    auto& f = dynamic_cast<TmovBan&>(*form);
    f.setProperty("LivCai", true);
    f.setProperty("CodCcAtu", QStringLiteral("1"));
    f.setProperty("CodCcTra", QString::fromLatin1(destino));
    f.BitBtn3Click();
    ASSERT_FALSE(f.vNotPod);
    f.eDat->setText(QStringLiteral("10/06/2026"));
    f.edTipo->setText(QStringLiteral("6"));
    f.eVlr->setText(QStringLiteral("60"));
    if (QLatin1String(destino) == QLatin1String("9"))
      dialogos.EsperarMensagem(QStringLiteral("Transferência não executada"), 1);
    f.btlancarClick();
    EXPECT_FALSE(f.isVisible());
  }
  EXPECT_EQ(Lancamentos(), QStringLiteral("1|10/06/2026|6| Transf: 2|-60.00|1,2|10/06/2026|4|Transf: 1|60.00|1"));
  Conferir();
}

// A stand-in for the returned-cheque dialog: it records the date given.
class TmovCheDevTeste : public TForm {
public:
  explicit TmovCheDevTeste(QWidget* dono) : TForm(dono) {
    setObjectName(QStringLiteral("movCheDev"));
    auto* data = new QLineEdit(this);
    data->setObjectName(QStringLiteral("eDat"));
  }
};

TEST_F(MovBanTeste, ChequeDeClienteDevolvidoAbreADevolucaoDatada) {
  RegistrarFormulario(QStringLiteral("TmovCheDev"), [](QWidget* dono) -> TForm* { return new TmovCheDevTeste(dono); });
  QString data;
  NaConciliacao([&](TmovBan& f) {
    dialogos.EsperarModal("movCheDev", [&data](QWidget& w) {
      data = w.findChild<QLineEdit*>(QStringLiteral("eDat"))->text();
      return int(mrOk);
    });
    Lancar(f, "08/06/2026", "", "8", "10");
    EXPECT_TRUE(f.edTipo->text().isEmpty());
  });
  AbrirConciliacao();
  EXPECT_EQ(data, QStringLiteral("08/06/2026"));
  EXPECT_EQ(Lancamentos(), QString());
}

}  // namespace

namespace {

TEST_F(MovBanTeste, RelatorioAbreOExtratoNaConta) {
  contaEscolhida = QStringLiteral("2");
  NaConciliacao([this](TmovBan& f) {
    dialogos.EsperarModal("RelCc", [](QWidget& w) {
      EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("eCodCc"))->text(), QStringLiteral("2"));
      EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("eBan"))->text(), QStringLiteral("Caixa Econômica"));
      return int(mrCancel);
    });
    f.bRelatorio->click();
  });
  AbrirConciliacao();
}

TEST_F(MovBanTeste, LivroCaixaAbreComOsPendentes) {
  Preparar("insert into lancc (codcc, datlan, codtipcc, vlr, tem, doc) values (1, '2026-06-09', 21, 15, 1, 'troco');"
           "update cc set sal = 1015 where cod = 1");
  std::unique_ptr<TForm> form(CriarFormulario(QStringLiteral("TmovBan")));
  form->setProperty("LivCai", true);
  form->setProperty("CodCcAtu", QStringLiteral("1"));
  dialogos.EsperarModal("movBan", [](QWidget& w) {
    auto& f = dynamic_cast<TmovBan&>(w);
    EXPECT_TRUE(f.pPendentes->isVisible());
    EXPECT_FALSE(f.bPendentes->isEnabled());
    EXPECT_EQ(f.gPendentes->rowCount(), 1);
    EXPECT_EQ(f.eSalAnt->text(), QStringLiteral("1.000,00"));
    // The cash book keeps the typed entry after a posting.
    Lancar(f, "10/06/2026", "sangria", "20", "5");
    EXPECT_EQ(f.edTipo->text(), QStringLiteral("20"));
    EXPECT_EQ(f.gPendentes->rowCount(), 2);
    return int(mrCancel);
  });
  form->ShowModal();
  EXPECT_TRUE(ConferirSaldoConta(1));
}

}  // namespace
