// test-label: gui
// The account statement: its text for one account and month against the
// golden file, the balances it computes against the balance rule, the
// per-account rights of an all-accounts run, and the maintenance that puts
// wrong stored balances right.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <memory>

#include "business/saldo_conta.h"
#include "finance/treasury/relcc.h"
#include "finance/treasury/tests/banco_conciliacao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/rsof1.h"
#include "shell/despachante.h"
#include "testsupport/menu_teste.h"
#include "testsupport/usuario_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

class RelCcTeste : public BancoConciliacao {
protected:
  void SetUp() override {
    BancoConciliacao::SetUp();
    if (HasFatalFailure()) return;
    razao_ = RegCli.Cadastro[EmpresaAtual].Razao;
    filial_ = NomeFilial;
    RegCli.Cadastro[EmpresaAtual].Razao = QStringLiteral("Comércio Exemplo Ltda");
    NomeFilial = QStringLiteral("Matriz");
    QFile layout(pasta->Arquivo(QStringLiteral("ini/RelCc.ini")));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nArquivo=1\r\nSaida=relcc.txt\r\n");
  }
  void TearDown() override {
    RegCli.Cadastro[EmpresaAtual].Razao = razao_;
    NomeFilial = filial_;
    BancoConciliacao::TearDown();
  }
  std::unique_ptr<TRelCc> Formulario() {
    return std::unique_ptr<TRelCc>(dynamic_cast<TRelCc*>(CriarFormulario(QStringLiteral("TRelCc"))));
  }
  // The calculator protocol: one date, no preview, one account.
  SaldoConta Calcular(TRelCc& f, int conta, const QDate& data) {
    const QString d = data.toString(QStringLiteral("dd/MM/yyyy"));
    f.eDatIni->setText(d);
    f.eDatFin->setText(d);
    f.gVisRel = false;
    f.eCodCc->setText(QString::number(conta));
    f.button10Click();
    return {f.gSalConCor, f.gSalBlo};
  }
  // "Consultar" with the preview printing to the layout's text file.
  QByteArray Consultar(TRelCc& f) {
    dialogos.EsperarModal("tRelSof1", [](QWidget& w) {
      static_cast<tRelSof1&>(w).bImpClick();
      return int(mrOk);
    });
    dialogos.EsperarMensagem(QStringLiteral("O relatório gerou o arquivo"), 1);
    f.button10->click();
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) return t.bytes;
    ADD_FAILURE() << "nenhuma saída de texto";
    return {};
  }

  SaidasGravadas gravadas;

private:
  QString razao_, filial_;
};

TEST_F(RelCcTeste, ExtratoDeUmMesComoODourado) {
  TIni(QStringLiteral("\\ini\\config.ini")).WriteString(QStringLiteral("Instalacao.0"), QStringLiteral("ExtratoCentroCusto"),
                                                      QStringLiteral("1"));
  Preparar(
      "insert into forneced (cod, fan) values (1, 'Aluguéis Centro'), (2, 'Energia Sul');"
      "insert into vendedor (cod, ven) values (9, 'Carlos Vendas');"
      "insert into cliente (cod, fan) values (1, 'Padaria Estrela'), (2, 'Mercado Boa Vista');"
      "insert into cencus (cod, cencus) values (1, 'Loja'), (2, 'Fábrica');"
      "insert into lancc (cod, codcc, datlan, codtipcc, vlr, tem, doc) values "
      "  (1, 1, '2026-05-20', 21, 100, 0, 'rendimento maio'),"
      "  (2, 1, '2026-06-02', 1, 0, 1, '000777'),"
      "  (3, 1, '2026-06-03', 2, -300, 1, null),"
      "  (4, 1, '2026-06-04', 3, 150, 1, null),"
      "  (5, 1, '2026-06-05', 4, 80, 1, 'Dep 12'),"
      "  (6, 1, '2026-06-06', 12, -50, 1, null),"
      "  (7, 1, '2026-06-08', 13, 20, 1, null),"
      "  (8, 1, '2026-06-09', 14, 25, 1, null),"
      "  (9, 1, '2026-06-09', 20, -25, 1, 'tarifa'),"
      "  (10, 2, '2026-06-09', 21, 999, 1, 'outra conta');"
      "update chemi set con = 1, datcon = '2026-06-02' where ch = '000777';"
      "insert into chemi (codcc, ch, nom, vlr, con, datpre, his) values "
      "  (1, '000779', 'Oficina Rápida', 45, 0, '2026-05-25', 'conserto');"
      "insert into pagar (cod, codfor, doc, obs, tipcodmov, codmov) values (30, 1, 'NF 555', 'aluguel junho', 0, 0),"
      "  (31, 2, 'Luz', 'débito automático', 3, 9), (32, 2, 'Água', 'outra conta', 0, 0);"
      "insert into parpag (cod, codpag, numpar, vlrpag, vlrdif, pag, codlancc, datven, codforpag) values "
      "  (1, 30, '1', 100, 0, 1, 3, '2026-06-03', 3), (2, 30, '2', 100, 0, 1, 3, '2026-06-03', 3),"
      "  (3, 30, '3', 100, 5, 1, 3, '2026-06-03', 3),"
      "  (4, 31, '1', 60, 0, 0, null, '2026-06-15', 3), (5, 32, '1', 70, 0, 0, null, '2026-06-15', 3);"
      "insert into parpagcc (codparpag, codcc) values (4, 1), (5, 2);"
      "insert into chxpag (codparpag, codcc, ch) values (1, 1, '000777');"
      "insert into movplaco (codmov, tipmov, codplacon, codcencus, val) values "
      "  (30, 2, 1, 1, 200), (30, 2, 1, 2, 105), (40, 3, 1, 2, 150);"
      "insert into receber (cod, codcli, doc, obs, codmov) values (40, 1, 'NF 901', 'venda balcão', 0),"
      "  (41, 2, 'NF 902', 'cheque', 7001);"
      "insert into parrec (cod, codrec, numpar, vlrpag, vlrdif, pag, codlancc) values "
      "  (1, 40, '1', 150, 0, 1, 4), (2, 41, '2', 25, 0, 1, null);"
      "insert into chrec (cod, ch, vlr, con) values (5, '12', 25, 1);"
      "insert into chxrec (codchrec, codparrec) values (5, 2);"
      "insert into chrecdep (codchrec, codlancc) values (5, 8)");
  auto f = Formulario();
  f->eCodCc->setText(QStringLiteral("1"));
  EXPECT_EQ(f->eBan->text(), QStringLiteral("Banco do Brasil"));
  // The codes stand beside their names.
  EXPECT_EQ(f->eCodBan->text(), QStringLiteral("1"));
  EXPECT_EQ(f->eCodCat->text(), QStringLiteral("1"));
  EXPECT_EQ(f->eCat->text(), QStringLiteral("Matriz"));
  f->eDatIni->setText(QStringLiteral("01/06/2026"));
  f->eDatFin->setText(QStringLiteral("30/06/2026"));
  for (QCheckBox* c : {f->cbSalDia, f->cbPre, f->cbChe}) c->setChecked(true);
  const QByteArray texto = Consultar(*f);
  CompararComDourado(texto, QStringLiteral("finance/treasury/tests/dados/extrato_conta.txt"));
  // The balance adds the payable entry's -300 once, not its instalments'.
  // Cheques not cleared count on their pre-dated day when asked for: 000779
  // before the period, 000778 within it.
  EXPECT_EQ(f->gSalConCor, Decimal(1000 + 100 - 45 - 70 - 300 + 150 + 80 - 50 + 20 + 25 - 25 - 30));
  EXPECT_EQ(f->gSalBlo, Decimal(30));
  EXPECT_EQ(f->eCodCc->text(), QStringLiteral("1"));
}

// Random postings and cheques over a year; the statement's balance at the
// end of any day is the rule's, with an instalment unlike its entry.
TEST_F(RelCcTeste, SaldoDoExtratoEhODaRegra) {
  QRandomGenerator aleatorio(20260610);
  const int tipos[] = {20, 21, 4, 12, 13, 9};
  Preparar("insert into pagar (cod) values (1); insert into parpag (codpag, vlrpag, vlrdif, codlancc, pag) values "
           "(1, 60, 0, 900, 1), (1, 30, 7, 900, 1)");
  for (int i = 0; i < 200; ++i) {
    const QDate data = QDate(2026, 1, 1).addDays(aleatorio.bounded(365));
    const int tipo = tipos[aleatorio.bounded(6)];
    const Decimal valor = Decimal::DeBruto(qint64(aleatorio.bounded(1, 100000)) * 100);
    const bool debito = tipo == 20 || tipo == 12 || tipo == 9;
    LancarContaCorrente({1, data, tipo, debito ? -valor : valor, QString(), std::nullopt});
  }
  Preparar("insert into lancc (cod, codcc, datlan, codtipcc, vlr, tem) values (900, 1, '2026-03-10', 2, -90, 1);"
           "update cc set sal = sal - 90 where cod = 1;"
           "update chemi set con = 1, datcon = '2026-04-01' where ch = '000777';"
           "update cc set sal = sal - 70 where cod = 1");
  ASSERT_TRUE(ConferirSaldoConta(1));
  auto f = Formulario();
  for (const QDate& dia : {QDate(2026, 1, 1), QDate(2026, 3, 10), QDate(2026, 4, 1), QDate(2026, 7, 15), QDate(2026, 12, 31)}) {
    const SaldoConta extrato = Calcular(*f, 1, dia);
    const SaldoConta regra = SaldoPelaRegra(1, dia);
    EXPECT_EQ(extrato.sal, regra.sal) << dia.toString().toStdString();
    EXPECT_EQ(extrato.salBlo, regra.salBlo) << dia.toString().toStdString();
    EXPECT_EQ(extrato.sal, SaldoContaNaData(1, dia).sal) << dia.toString().toStdString();
  }
  EXPECT_TRUE(gravadas.Trabalhos().empty());   // the calculator prints nothing
}

TEST_F(RelCcTeste, TodasAsContasSoAsQueOUsuarioMovimenta) {
  UsuarioComum({QStringLiteral("CadCc.Mov-2")});
  auto f = Formulario();
  f->eDatIni->setText(QStringLiteral("10/06/2026"));
  f->eDatFin->setText(QStringLiteral("10/06/2026"));
  f->gVisRel = false;
  f->button10Click();
  EXPECT_EQ(f->gSalConCor, Decimal(1000));
  // The account itself asks for its right by name.
  dialogos.EsperarMensagem(QStringLiteral("movimentar a conta 2"), 1);
  f->eCodCc->setText(QStringLiteral("2"));
  f->gSalConCor = Decimal(-1);
  f->button10Click();
  EXPECT_EQ(f->gSalConCor, Decimal(-1));
}

TEST_F(RelCcTeste, ContaInexistenteAvisa) {
  auto f = Formulario();
  f->eDatIni->setText(QStringLiteral("10/06/2026"));
  f->eDatFin->setText(QStringLiteral("10/06/2026"));
  f->gVisRel = false;
  f->eCodCc->setText(QStringLiteral("77"));
  dialogos.EsperarMensagem(QStringLiteral("Conta Corrente 77 não encontrada"), 1);
  f->button10Click();
}

// "Conta/Caixa:" typed in the window opened from the menu: the account's
// number, bank and category fill in beside it; a code that does not exist
// reads "não encontrado" beside it, the rest empty; no code, all empty.
TEST_F(RelCcTeste, ContaDigitadaPreencheOuDizQueNaoExiste) {
  Despachante despachante(janela);
  QAction* item = AcaoDoMenu(janela, {"Financeiro", "Relatórios", "Movimentação Bancária"});
  ASSERT_NE(item, nullptr);
  item->trigger();
  std::unique_ptr<TRelCc> f;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* aberto = qobject_cast<TRelCc*>(w)) f.reset(aberto);
  ASSERT_NE(f, nullptr);
  const struct {
    const char* digitado;
    QStringList caixas;   // number, bank code and name, category code and name
  } casos[] = {
      {"2", {"9876-0", "2", "Caixa Econômica", "1", "Matriz"}},
      {"77", {"não encontrado", "", "", "", ""}},
      {"1", {"1234-5", "1", "Banco do Brasil", "1", "Matriz"}},
      {"", {"", "", "", "", ""}},
  };
  for (const auto& c : casos) {
    usuario::Digitar(f->eCodCc, QString::fromUtf8(c.digitado));
    if (!*c.digitado) QTest::keyClick(f->eCodCc, Qt::Key_Delete);
    const QStringList vistas = {f->eCc->text(), f->eCodBan->text(), f->eBan->text(), f->eCodCat->text(),
                                f->eCat->text()};
    EXPECT_EQ(vistas, c.caixas) << c.digitado;
  }
}

TEST_F(RelCcTeste, VerificarBancoDeDadosCorrigeOSaldo) {
  Preparar("insert into lancc (codcc, datlan, codtipcc, vlr, tem) values (1, '2026-06-01', 12, -40, 1);"
           "update cc set sal = 5, salblo = 0 where cod = 1");
  // The structure check reads a dictionary; one without tables changes none.
  QFile dicionario(pasta->Arquivo(QStringLiteral("ini/tabelas.ini")));
  ASSERT_TRUE(dicionario.open(QIODevice::WriteOnly | QIODevice::Truncate));
  dicionario.write("[geral]\r\nconferido=1\r\n[tabelas]\r\n");
  dicionario.close();
  QAction* item = Item(QStringLiteral("Verificar Banco de Dados"));
  ASSERT_NE(item, nullptr);
  dialogos.EsperarMensagem(QStringLiteral("Banco de dados verificado."), 1);
  item->trigger();
  EXPECT_TRUE(ConferirSaldoConta(1));
  EXPECT_TRUE(ConferirSaldoConta(2));
  EXPECT_EQ(Saldos(), QStringLiteral("1:960.00/40.00 2:500.00/0.00"));
}

}  // namespace
