// test-label: db
// The cash book opened from the menu over one day of every source: the
// detailed, summary, 80 mm and summed-by-customer prints against their
// goldens, the sums handed to the closing assistant and the assistant's
// panel, the refusals of "Consultar", the cheque-account correction as the
// form opens, a transfer and the pending entries.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "finance/treasury/livro/rlivcai.h"
#include "finance/treasury/movban.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/modulos_teste.h"

namespace {

Decimal ValorLivroForm(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

class LivroCaixaForm : public RelatoriosTesouraria {
protected:
  LivroCaixaForm() { UsarCabecalho("Loja Central Ltda", "NORVEL", QDateTime(QDate(2026, 3, 9), QTime(18, 0))); }
  void SetUp() override {
    RelatoriosTesouraria::SetUp();
    if (HasFatalFailure()) return;
    // A shop with the sales module: the receipts carry their sale marks.
    const tRegCliCad instalacao = RegCli.Cadastro[EmpresaAtual];
    modulos.emplace();
    modulos->Atual() = instalacao;
    modulos->Atual().Vendas = true;
    LayoutEmArquivo(QStringLiteral("MovCai.ini"));
    Preparar(
        "insert into banco (cod, ban, poradm) values (1, 'Banco Azul', 0), (341, 'Banco Laranja', 0), (901, 'Cartão Visa', 2.5);"
        "insert into categori (cod, cat) values (1, 'Loja'), (2, 'Filial');"
        "insert into cc (cod, codban, cc, codcat, uticai, ativo) values (1, 1, 'Caixa Loja', 1, 1, 1), (2, 1, '555-1', 1, 0, 1);"
        "delete from tipcc;"
        "insert into tipcc (cod, tipcc, debcre) values (2, 'Pagamento', 'D'), (3, 'Recebimento', 'C'), (4, 'Depósito', 'C'),"
        "(6, 'Transferência', 'D'), (7, 'Troco', 'D'), (14, 'Recebimento Dinheiro', 'C');"
        "insert into cliente (cod, fan) values (1, 'Maria Clara'), (2, 'João Lima');"
        "insert into forneced (cod, fan) values (1, 'Energia Sul');"
        "insert into pedsai (cod, dat, valliq, nummes, codcat, codpedsairec) values "
        "(50, '2026-03-09', 100, '120101', 1, 500), (51, '2026-03-01', 80, '110101', 1, 501), (52, '2026-03-09', 60, '120102', 1, 0);"
        "insert into receber (cod, codcli, codcat, codped, codpedsairec, obs) values (20, 1, 1, 50, 500, ''), (21, 2, 1, 51, 501, ''),"
        "(22, 2, 1, null, 0, 'Diferença de troca de cheque devolvido'), (23, 1, 1, 52, 0, ''), (24, 2, 1, null, 0, '');"
        "insert into parrec (cod, codrec, numpar, vlrpag, vlrdif, datpag, pag, codforpag, codlancc) values "
        "(201, 20, '1', 100, 0, '2026-03-09', 1, 0, null), (211, 21, '1', 80, 0, '2026-03-09', 1, 0, null),"
        "(221, 22, '1', 30, 0, '2026-03-09', 1, 0, null), (231, 23, '1', 60, 0, null, 0, 0, null),"
        "(241, 24, '1', 40, 2, '2026-03-09', 1, 3, 900);"
        "insert into chrec (cod, codban, ch, emi, datpre, vlr, codcc, con) values "
        "(1, 1001, '', 'Maria Clara', '2026-03-09', 50, 1, 1), (2, 901, '77', 'Maria Clara', '2026-03-09', 50, null, 0),"
        "(3, 341, '123', 'João Lima', '2026-03-09', 30, null, 0), (4, 341, '456', 'João Lima', '2026-03-20', 50, null, 0),"
        "(5, 1001, '', 'João Lima', '2026-03-09', 30, 1, 1);"
        "insert into chxrec (codparrec, codchrec) values (201, 1), (201, 2), (211, 3), (211, 4), (221, 5);"
        "insert into pagar (cod, codfor, obs) values (30, 1, 'Conta de luz');"
        "insert into parpag (cod, codpag, numpar, vlrpag, vlrdif, datpag, pag, codforpag, codlancc, obs) values "
        "(301, 30, '1', 45, 0, '2026-03-09', 1, 1, null, ''), (302, 30, '2', 25, 0, '2026-03-09', 1, 3, 901, 'Parcela de março');"
        "insert into chxpag (codparpag, codcc, ch) values (301, 1, '900');"
        "insert into lancc (cod, codcc, datlan, vlr, codtipcc, tem, doc) values "
        "(900, 1, '2026-03-09', 42, 3, 1, ''), (901, 1, '2026-03-09', -25, 2, 1, ''),"
        "(902, 1, '2026-03-09', -60, 6, 1, 'Depósito banco'), (903, 1, '2026-03-09', 50, 14, 1, ''),"
        "(904, 1, '2026-03-09', -5, 7, 1, ''), (905, 1, '2026-03-08', 200, 14, 1, ''), (906, 1, '2026-03-01', 100, 4, 0, '');"
        "insert into troparrec (codparrec, codlancc) values (201, 904)");
  }
  tRelLivCai* Abrir(const QString& conta = QStringLiteral("1")) {
    auto* f = AbrirPeloMenu<tRelLivCai>("Re&latórios", "Livro Caixa");
    if (!f) return nullptr;
    f->eDat->setText(QStringLiteral("09/03/2026"));
    f->eCodCc->setText(conta);
    return f;
  }
  void TearDown() override {
    RelatoriosTesouraria::TearDown();
    modulos.reset();
  }
  QByteArray Consultar(tRelLivCai& f) {
    return RelatoriosTesouraria::Imprimir([&f] { f.Button1->click(); });
  }
  std::optional<ModulosTeste> modulos;
};

TEST_F(LivroCaixaForm, DetalhadoComoODouradoESomasDoDia) {
  tRelLivCai* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->eCc->text(), QStringLiteral("Caixa Loja"));
  EXPECT_EQ(f->eCodCat->text(), QStringLiteral("1"));
  EXPECT_FALSE(f->bAssFec->isEnabled());
  CompararComDourado(Consultar(*f), Dourado("livro_caixa_detalhado.txt"));
  // Cash: 50 of a receipt, 42 through the account; out: 25 paid through
  // the account, a transfer of 60 and the linked change of 5.
  EXPECT_EQ(f->SomaEntDin, ValorLivroForm("92"));
  EXPECT_EQ(f->SomaSaiDin, ValorLivroForm("90"));
  EXPECT_EQ(f->SaldoAnt, ValorLivroForm("300"));   // a pending entry of the day before counts
  EXPECT_EQ(f->ValDinCai, ValorLivroForm("302"));
  EXPECT_TRUE(f->bAssFec->isEnabled());
  f->eDat->setText(QStringLiteral("10/03/2026"));
  EXPECT_FALSE(f->bAssFec->isEnabled());
}

TEST_F(LivroCaixaForm, ResumidoOitentaESomarClienteComoOsDourados) {
  struct Caso {
    const char* dourado;
    bool resumido, oitenta, somar;
  };
  const Caso casos[] = {{"livro_caixa_resumido.txt", true, false, false},
                        {"livro_caixa_80mm.txt", false, true, false},
                        {"livro_caixa_somar_cliente.txt", false, false, true}};
  for (const Caso& c : casos) {
    tRelLivCai* f = Abrir();
    ASSERT_NE(f, nullptr);
    (c.resumido ? f->rbResumido : f->rbDetalhado)->setChecked(true);
    f->cbImpRed->setChecked(c.oitenta);
    f->cbAgrCli->setChecked(c.somar);
    CompararComDourado(Consultar(*f), Dourado(c.dourado));
    EXPECT_EQ(f->ValDinCai, ValorLivroForm("302")) << c.dourado;
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Reopened, the cash book has the user's date, account and order back; the
// listing and the boxes are chosen again at every opening.
TEST_F(LivroCaixaForm, LembraSoDataContaEOrdem) {
  Exec(QStringLiteral("update config set val = '1' where con = 'LivCaiComanda'"));
  tRelLivCai* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->lbOrd->setCurrentRow(f->lbOrd->count() - 1);
  const QString ultimo = f->lbOrd->currentItem()->text();
  f->bSobe->click();
  f->rbResumido->setChecked(true);
  for (QCheckBox* c : {f->cbCheNaoCon, f->cbAgrCli, f->cbImpRed, f->cbComanda}) c->setChecked(true);
  f->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  auto* g = AbrirPeloMenu<tRelLivCai>("Re&latórios", "Livro Caixa");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->eDat->text(), "09/03/2026");
  EXPECT_EQ(g->eCodCc->text(), "1");
  EXPECT_EQ(g->eCc->text(), "Caixa Loja");
  EXPECT_EQ(g->lbOrd->item(g->lbOrd->count() - 2)->text(), ultimo);
  EXPECT_TRUE(g->rbDetalhado->isChecked());
  for (QCheckBox* c : {g->cbCheNaoCon, g->cbAgrCli, g->cbImpRed, g->cbComanda}) EXPECT_FALSE(c->isChecked()) << c->text().toStdString();
}

// A shop's database has no contract or property tables: the cash book
// reads its day without them.
TEST_F(LivroCaixaForm, LojaSemAsTabelasDeContratos) {
  Exec(QStringLiteral("drop table contrato"));
  Exec(QStringLiteral("drop table imovel"));
  tRelLivCai* f = Abrir();
  ASSERT_NE(f, nullptr);
  Consultar(*f);
  EXPECT_EQ(f->SomaEntDin, ValorLivroForm("92"));
  EXPECT_TRUE(f->bAssFec->isEnabled());
}

// "Somar Cliente" joins only consecutive rows of one customer.
TEST_F(LivroCaixaForm, SomarClienteSoJuntaLinhasSeguidas) {
  Preparar(
      "insert into receber (cod, codcli, codcat, codpedsairec, obs) values (25, 1, 1, 0, ''), (26, 2, 1, 0, ''), (27, 1, 1, 0, '');"
      "insert into parrec (cod, codrec, numpar, vlrpag, datpag, pag) values (251, 25, '1', 10, '2026-03-09', 1),"
      "(261, 26, '1', 11, '2026-03-09', 1), (271, 27, '1', 12, '2026-03-09', 1);"
      "insert into chrec (cod, codban, emi, datpre, vlr, codcc) values (11, 1001, 'A', '2026-03-09', 10, 1),"
      "(12, 1001, 'A', '2026-03-09', 11, 1), (13, 1001, 'A', '2026-03-09', 12, 1), (14, 1001, 'A', '2026-03-09', 13, 1);"
      "insert into chxrec (codparrec, codchrec) values (251, 11), (251, 12), (261, 13), (271, 14);"
      "delete from chxrec where codchrec in (1, 2, 3, 4, 5)");
  tRelLivCai* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->cbAgrCli->setChecked(true);
  const QString texto = QString::fromUtf8(Consultar(*f));
  // Maria 10 + 11 on one line, João 12, Maria 13 again on a line of her own.
  EXPECT_TRUE(texto.contains(QStringLiteral("Dinheiro Maria Clara")));
  EXPECT_EQ(texto.count(QStringLiteral("Maria Clara")), 2) << qPrintable(texto);
  EXPECT_TRUE(texto.contains(QStringLiteral("21,00")));
  EXPECT_EQ(f->SomaEntDin, ValorLivroForm("88"));   // 46 of money rows + 42 through the account
}

TEST_F(LivroCaixaForm, RecusasDeConsultar) {
  tRelLivCai* f = Abrir(QStringLiteral("1,2"));
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem(QStringLiteral("Favor informar somente uma conta."), 1);
  f->Button1->click();
  f->eCodCc->clear();
  dialogos.EsperarMensagem(QStringLiteral("Informe um caixa"), 1);
  f->Button1->click();
  EXPECT_FALSE(f->bAssFec->isEnabled());   // nothing computed for this account
  f->eCodCc->setText(QStringLiteral("1"));
  f->eDat->setText(QStringLiteral("10/03/2026"));
  dialogos.EsperarMensagem(QStringLiteral("data maior que o dia de hoje"), 2);
  f->Button1->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_FALSE(f->bAssFec->isEnabled());
}

// The right to move the account, both ways.
TEST_F(LivroCaixaForm, DireitoDeMovimentarAConta) {
  UsuarioComRegras({QStringLiteral("CadCc.Mov-1")});
  tRelLivCai* f = Abrir();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem(QStringLiteral("Você não tem permissão para movimentar essa conta"), 1);
  f->Button1->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_FALSE(f->bAssFec->isEnabled());
  f->eCodCc->setText(QStringLiteral("2"));
  Consultar(*f);
  EXPECT_TRUE(f->bAssFec->isEnabled());
}

// The company had no sale of the day: the sales are read without it, the
// field is cleared on screen and the account keeps its company.
TEST_F(LivroCaixaForm, EmpresaSemVendasNaoMudaAConta) {
  Exec(QStringLiteral("update cc set codcat = 2 where cod = 1"));
  tRelLivCai* f = Abrir();
  ASSERT_NE(f, nullptr);
  const QString texto = QString::fromUtf8(Consultar(*f));
  EXPECT_TRUE(texto.contains(QStringLiteral("Quantidade de Vendas"))) << qPrintable(texto);
  EXPECT_TRUE(f->eCodCat->text().isEmpty());
  EXPECT_EQ(Texto(QStringLiteral("select codcat from cc where cod = 1")), QStringLiteral("2"));
}

TEST_F(LivroCaixaForm, CorrecaoDaContaDosChequesAoAbrir) {
  struct Caso {
    const char* categoria;
    const char* caixa;
    const char* esperado;   // accounts of cheques 2, 3, 4 and of cheque 1
  };
  const Caso casos[] = {{"1", "2", "2,2,2|1"}, {"1", "", ",,|1"}, {"1", "0", ",,|1"}, {"0", "2", ",,|1"}};
  for (const Caso& c : casos) {
    Exec(QStringLiteral("update chrec set codcc = null where cod in (2, 3, 4)"));
    Exec(QStringLiteral("delete from config where con in ('CodCatPad', 'CodCaiPad')"));
    Exec(QStringLiteral("insert into config (con, val) values ('CodCatPad', $1), ('CodCaiPad', $2)"),
         {QString::fromLatin1(c.categoria), QString::fromLatin1(c.caixa)});
    tRelLivCai* f = Abrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(coalesce(codcc::text, ''), ',' order by cod) filter (where cod in (2, 3, 4)) "
                                   "|| '|' || max(codcc) filter (where cod = 1) from chrec")),
              QString::fromLatin1(c.esperado))
        << c.categoria << "/" << c.caixa;
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The assistant's panel over the last run: a step with a difference keeps
// its place, matching steps pass, the last one closes with the verdict,
// and a second opening starts again at step 1.
TEST_F(LivroCaixaForm, AssistenteDeFechamento) {
  tRelLivCai* f = Abrir();
  ASSERT_NE(f, nullptr);
  Consultar(*f);
  ASSERT_TRUE(f->bAssFec->isEnabled());
  auto passo = [f](int i, const char* valor) {
    f->eValor[i]->setText(QString::fromUtf8(valor));
    f->bProximo->click();
  };
  dialogos.EsperarModal(QStringLiteral("fAssistenteFechamento"), [&](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Assistente Fechamento de Caixa"));
    EXPECT_TRUE(f->pPasso[0]->isVisibleTo(f->pAssFec));
    EXPECT_FALSE(f->pPasso[1]->isVisibleTo(f->pAssFec));
    EXPECT_EQ(f->lMarca[0]->text(), QStringLiteral("→"));
    passo(0, "302,001");                       // exact comparison
    EXPECT_TRUE(f->pPasso[0]->isEnabled());
    passo(0, "302");
    EXPECT_EQ(f->lMarca[0]->text(), QStringLiteral("✓"));
    EXPECT_FALSE(f->pPasso[0]->isEnabled());
    passo(1, "300,011");                       // beyond a cent
    passo(1, "300,01");                        // within a cent
    passo(2, "92");
    passo(3, "90");
    return static_cast<TForm&>(w).ModalResult();
  });
  dialogos.EsperarMensagem(QStringLiteral("Tem mais dinheiro no caixa do que no sistema"), 1);
  dialogos.EsperarMensagem(QStringLiteral("Saldo Inicial Diferente"), 1);
  dialogos.EsperarMensagem(QStringLiteral("O assistente não encontrou nenhum erro."), 1);
  f->bAssFec->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  dialogos.EsperarModal(QStringLiteral("fAssistenteFechamento"), [&](QWidget&) {
    EXPECT_EQ(f->lMarca[0]->text(), QStringLiteral("→"));
    EXPECT_TRUE(f->eValor[3]->text().isEmpty());
    EXPECT_FALSE(f->pPasso[3]->isVisibleTo(f->pAssFec));
    return int(mrCancel);
  });
  f->bAssFec->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// "Transferir" posts a transfer of the typed value from this account to
// the chosen one on the report date.
TEST_F(LivroCaixaForm, TransferirLancaNaOutraConta) {
  tRelLivCai* f = Abrir();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarModal(QStringLiteral("fTransferencia"), [f](QWidget& w) {
    f->eCodCcTra->setText(QStringLiteral("2"));
    EXPECT_EQ(f->eCcTra->text(), QStringLiteral("555-1"));
    f->eVlrTra->setText(QStringLiteral("35,50"));
    f->bConfirmarTra->click();
    return static_cast<TForm&>(w).ModalResult();
  });
  f->Button2->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  // The transfer out of this account and the deposit into the other.
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(codcc || ':' || codtipcc || ':' || vlr::numeric(10,2) || ':' || datlan, ' ' "
                                 "order by codcc) from lancc where cod < 900")),
            QStringLiteral("1:6:-35.50:2026-03-09 2:4:35.50:2026-03-09"));
}

// "Pendentes" needs the right to open the bank entries, both ways.
TEST_F(LivroCaixaForm, PendentesPedeODireitoDosLancamentos) {
  UsuarioComRegras({QStringLiteral("MovBan")});
  tRelLivCai* f = Abrir();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem(QStringLiteral("Seu usuário não tem permissão para acessar"), 1);
  f->bMovPen->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  UsuarioComRegras({});
  dialogos.EsperarModal(QStringLiteral("TmovBan"), [](QWidget& w) {
    auto& banco = static_cast<TmovBan&>(w);
    EXPECT_TRUE(banco.LivCai);
    EXPECT_EQ(banco.Conta(), 1);
    EXPECT_TRUE(banco.pPendentes->isVisibleTo(&banco));
    return int(mrCancel);
  });
  f->bMovPen->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// With the comanda option, "Somar Comanda" shows and lists each sale met
// once, summed by its comanda group; without it the box is hidden.
TEST_F(LivroCaixaForm, SomarComandaComOsGrupos) {
  tRelLivCai* sem = Abrir();
  ASSERT_NE(sem, nullptr);
  EXPECT_TRUE(sem->cbComanda->isHidden());
  sem->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Exec(QStringLiteral("update config set val = '1' where con = 'LivCaiComanda'"));
  tRelLivCai* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->cbComanda->isHidden());
  f->cbComanda->setChecked(true);
  CompararComDourado(Consultar(*f), Dourado("livro_caixa_comanda.txt"));
}

// A real-estate office's day on top of the shop's: the cash receipt of a
// rented flat's instalment (contract, property and the user who received
// it), an instalment settled by a deposit entry, and two cheques of the
// account returned on the day that had paid one instalment, replaced by
// cash, a cheque at sight and a pre-dated cheque of the same bank.
class LivroCaixaImobiliario : public LivroCaixaForm {
protected:
  void SetUp() override {
    LivroCaixaForm::SetUp();
    if (HasFatalFailure()) return;
    Preparar(
        "insert into banco (cod, ban) values (237, 'Banco Verde');"
        "insert into usuario (cod, usu) values (3, 'Ana Souza');"
        "insert into imovel (cod, desimo) values (5, 'Apartamento 302 Edifício Solar das Palmeiras');"
        "insert into contrato (cod, codimo) values (70, 5);"
        "update receber set codmov = 70 where cod = 20;"
        "update parrec set codusu = 3, datven = '2026-03-10' where cod = 201;"
        "update parrec set datven = '2026-03-05' where cod in (211, 241);"
        "insert into receber (cod, codcli, codcat, codmov, codpedsairec, obs) values (28, 1, 1, 70, 0, ''),"
        "(29, 2, 1, null, 0, 'Taxa de condomínio');"
        "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, datpag, pag, codforpag, codlancc) values "
        "(281, 28, '4', '2026-03-01', 150, 0, '2026-03-01', 1, 0, null),"
        "(291, 29, '2', '2026-03-08', 75, 0, '2026-03-09', 1, 0, 907);"
        "insert into lancc (cod, codcc, datlan, vlr, codtipcc, tem, doc) values (907, 1, '2026-03-09', 75, 4, 1, 'Boleto 12');"
        "insert into chrec (cod, codban, ch, age, numcon, emi, datemi, datpre, vlr, codcc, con) values "
        "(20, 341, '777', '0101', '5555', 'Maria Clara', '2026-03-01', '2026-03-05', 120, 1, 0),"
        "(24, 341, '778', '0101', '5555', 'Maria Clara', '2026-03-01', '2026-03-05', 30, 1, 0),"
        "(21, 1001, '', '', '', 'Maria Clara', '2026-03-09', '2026-03-09', 50, 1, 1),"
        "(22, 237, '888', '0202', '6666', 'Maria Clara', '2026-03-09', '2026-03-09', 60, null, 0),"
        "(23, 237, '889', '0202', '6666', 'Maria Clara', '2026-03-09', '2026-04-09', 40, null, 0);"
        "insert into chxrec (codparrec, codchrec) values (281, 20), (281, 24), (281, 21), (281, 22), (281, 23);"
        "insert into chdevrec (codparrec, codchrec, datdev) values (281, 20, '2026-03-09'), (281, 24, '2026-03-09')");
  }
};

// With the real-estate module each receipt is followed by its instalment,
// contract and user, the change of the instalment and a blank line, and
// the totals by the day's cheque exchanges, each replacing row once; the
// shop's legend, sale columns, cards and sales are left out.  Without the
// module the same day prints as a shop's.
TEST_F(LivroCaixaImobiliario, DetalhesDoContratoETrocasSoComOModulo) {
  for (const bool imobiliaria : {true, false}) {
    modulos->Atual().Imobiliaria = imobiliaria;
    tRelLivCai* f = Abrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->cbAgrCli->isHidden(), imobiliaria);
    const QByteArray impresso = Consultar(*f);
    // Cash 50 of the flat, 42 through the account and the deposit of 75.
    EXPECT_EQ(f->SomaEntDin, ValorLivroForm("167")) << imobiliaria;
    EXPECT_EQ(f->SomaSaiDin, ValorLivroForm("90")) << imobiliaria;
    if (imobiliaria) {
      CompararComDourado(impresso, Dourado("livro_caixa_imobiliario.txt"));
    } else {
      const QString texto = QString::fromUtf8(impresso);
      for (const char* ausente : {"Par: ", "Con: 70", "Recebimento Avulso", "Troca de cheques"})
        EXPECT_FALSE(texto.contains(QString::fromLatin1(ausente))) << ausente;
      EXPECT_TRUE(texto.contains(QStringLiteral("Quantidade de Vendas")));
    }
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// In the summary a real-estate day keeps only the totals and the exchanges.
TEST_F(LivroCaixaImobiliario, ResumidoSoComTotaisETrocas) {
  modulos->Atual().Imobiliaria = true;
  tRelLivCai* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->rbResumido->setChecked(true);
  const QString texto = QString::fromUtf8(Consultar(*f));
  EXPECT_FALSE(texto.contains(QStringLiteral("Par: "))) << qPrintable(texto);
  EXPECT_TRUE(texto.contains(QStringLiteral("Totais Troca de Cheque")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Dinheiro: 50,00")));
  EXPECT_EQ(f->ValDinCai, ValorLivroForm("377"));
}
}  // namespace
