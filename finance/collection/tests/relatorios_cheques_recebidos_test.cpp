// test-label: db
// "Financeiro > Relatórios > Cheques Recebidos / Cheques Devolvidos": the
// statements, the returned-cheque marks, the card operators' fee, the order
// list kept per user, the real-estate category test and the pages, read
// from the text each report's preview prints.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "business/tests/banco_financeiro.h"
#include "finance/collection/registro_relatorios_cheques.h"
#include "finance/collection/relchedev.h"
#include "finance/collection/relcherec.h"
#include "finance/collection/tests/relatorios_cheques_teste.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"

namespace {

using relatorios_cheques_teste::MenuRelatoriosCheques;

// Customers 1 "Ana Souza" (a cheque returned four years ago), 2 "Bruno
// Lima" (one returned for good last month) and 3 "Carla" (none).  Cheques: 123 of bank 1 paying Ana's instalment; card
// receipt 9 of operator 995 (1,5 %) paying Bruno's; card 10 of operator 905
// paying nothing; a money row of code 1000; cheque 500 of bank 341, Ana's,
// returned on 05/06/2026 after its instalment was paid, deposited on
// 02/06/2026; cheque 600 of Bruno's returned for good with an unpaid
// instalment; 88 of bank 1 paying Carla's.
class RelatoriosChequesRecebidos : public BancoFinanceiro, public MenuRelatoriosCheques {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    for (const char* nome : {"RelCheRec", "RelCheDev"}) relatorios_cheques_teste::EscreverLayoutTexto(*pasta, nome);
    RegistrarFormulariosRelatoriosCheques();
    Preparar(
        "insert into categori (cod, cat) values (1, 'Matriz'), (2, 'Filial');"
        "insert into banco (cod, ban, poradm) values (1, 'Banco do Brasil', 0), (341, 'Itaú', 0), "
        "(995, 'Ipe Cartoes', 1.5), (905, 'Tucano Pagamentos', 2), (1000, 'Dinheiro', 0);"
        "insert into cc (cod, codban, cc, sal, salblo) values (1, 1, '5555-5', 0, 0);"
        "insert into cliente (cod, raz, fan, fon) values (1, 'Ana Souza Comércio de Tecidos', 'Ana Souza', '4133334444'), "
        "(2, 'Bruno Lima', 'Bruno', '4199998888'), (3, 'Carla', 'Carla', '');"
        "insert into receber (cod, codcli, codcat) values (1, 1, 1), (2, 2, 2), (3, 1, 1), (4, 2, 2), (5, 3, 1);"
        "insert into parrec (cod, codrec, pag, vlrpag, datpag, datven) values "
        "(11, 1, 1, 333.33, '2026-06-01', '2026-06-01'), (21, 2, 1, 333.33, '2026-06-03', '2026-06-03'), "
        "(31, 3, 1, 100, '2026-06-01', '2026-06-01'), (32, 3, 1, 20, '2026-06-01', '2026-06-01'), "
        "(41, 4, 0, 60, null, '2026-05-01'), (99, 3, 1, 10, '2022-06-01', '2022-06-01'), (51, 5, 1, 25, '2026-06-01', '2026-06-01');"
        "insert into chrec (cod, codban, age, numcon, ch, vlr, datpre, emi, con, codcc, his, datdev) values "
        "(1, 1, '0001', '1234-5', '123', 333.33, '2026-06-20', 'Ana Souza', 0, 1, '', null),"
        "(2, 995, '', '', '9', 333.33, '2026-07-03', 'Bruno', 1, 1, '', null),"
        "(3, 905, '77', '88', '10', 50, '2026-06-04', 'Balcão', 2, 1, 'Venda balcão', null),"
        "(4, 1000, '', '', '0', 70, '2026-06-04', '', 0, 1, '', null),"
        "(5, 341, '0200', '9-9', '500', 120, '2026-06-02', 'Ana Souza', -1, 1, '', '2026-06-05'),"
        "(6, 1, '0001', '44', '600', 60, '2026-05-01', 'Bruno', -2, 1, '', '2026-05-10'),"
        "(7, 1, '0001', '44', '77', 10, '2022-06-01', 'Ana Souza', -1, 1, '', '2022-06-05'),"
        "(8, 1, '0001', '66', '88', 25, '2026-06-25', 'Carla', 0, 1, '', null);"
        "insert into chxrec (codparrec, codchrec) values (11, 1), (21, 2), (31, 5), (32, 5), (99, 7), (51, 8);"
        "insert into lancc (cod, datlan, codcc, vlr) values (1, '2026-06-02', 1, 120);"
        "insert into chrecdep (codchrec, codlancc) values (5, 1);"
        "insert into chdevrec (codparrec, codchrec, orides) values (99, 7, 'O'), (41, 6, 'D')");
    AbrirMenu();
  }
  void TearDown() override {
    FecharMenu();
    BancoFinanceiro::TearDown();
  }
  TRelCheRec* AbrirRecebidos() { return Abrir<TRelCheRec>(QStringLiteral("Cheques Recebidos")); }
  TRelCheDev* AbrirDevolvidos() { return Abrir<TRelCheDev>(QStringLiteral("Cheques Devolvidos")); }
  static QStringList Cheques(const Consulta& q) {
    QStringList r;
    auto& c = const_cast<Consulta&>(q);
    for (c.First(); !c.Eof(); c.Next()) r << c.FieldByName("Ch")->AsString().trimmed();
    return r;
  }
};

// Without any filter the statement still carries "where" and the limit
// below the money rows; the page is the golden one: operator 995 shows its
// name, 905 agency and account, the fee of 1,5 % on 333,33 is 5,00 (4,99995
// to four decimals), Ana's cheque returned four years ago marks her "#",
// Bruno's of last month "*", Carla has no mark, a cheque without customer
// shows its history.
TEST_F(RelatoriosChequesRecebidos, RecebidosSemFiltroComoODourado) {
  TRelCheRec* f = AbrirRecebidos();
  ASSERT_NE(f, nullptr);
  const QByteArray texto = RodarRelatorio(f->bConsultar);
  EXPECT_TRUE(f->q->SQL.contains(QStringLiteral("where chRec.codban<1000"))) << f->q->SQL.join(u'\n').toStdString();
  EXPECT_EQ(Cheques(*f->q), (QStringList{"10", "123", "500", "600", "77", "88", "9"}));
  CompararComDourado(texto, "finance/collection/tests/dados/relcherec.txt");
  EXPECT_TRUE(texto.contains(Cp("   995 Ipe Cartoes")));
  EXPECT_TRUE(texto.contains("  905 77   88"));
  EXPECT_TRUE(texto.contains("   333,33    5,00    328,33"));
  EXPECT_TRUE(texto.contains("Venda balc"));
  EXPECT_TRUE(texto.contains("Carla\r\n"));
}

TEST_F(RelatoriosChequesRecebidos, MarcaDeChequesDevolvidos) {
  const struct {
    double dias;
    const char* marca;
  } casos[] = {{365.24, "*"},  {365.25, "**"}, {730.49, "**"}, {730.5, "***"},
               {1095.74, "***"}, {1095.75, "#"}, {4 * 365.25, "#"}};
  for (const auto& c : casos) EXPECT_EQ(MarcaChequesDevolvidos(c.dias), c.marca) << c.dias;
}

TEST_F(RelatoriosChequesRecebidos, TaxaDeAdministracaoEmQuatroCasas) {
  EXPECT_EQ(TaxaAdministracaoCheque(*Decimal::Ler(u"333,33"), 1.5).Formatar(4, false), "5,0000");
  EXPECT_EQ(TaxaAdministracaoCheque(*Decimal::Ler(u"100,01"), 2.5).Formatar(4, false), "2,5003");
}

TEST_F(RelatoriosChequesRecebidos, FiltrosDosRecebidos) {
  const struct {
    const char* nome;
    std::function<void(TRelCheRec&)> preencher;
    QStringList cheques;
  } casos[] = {
      {"cartão", [](TRelCheRec& f) { f.rbCartao->setChecked(true); }, {"10", "9"}},
      {"cheque", [](TRelCheRec& f) { f.rbCheque->setChecked(true); }, {"123", "500", "600", "77", "88"}},
      {"cliente", [](TRelCheRec& f) { f.eCodCli->setText("2"); }, {"9"}},
      {"categorias", [](TRelCheRec& f) { f.eCodCat->setText("2, 1"); }, {"123", "500", "77", "88", "9"}},
      {"bancos", [](TRelCheRec& f) { f.eCodBan->setText("341,905"); }, {"10", "500"}},
      {"situações", [](TRelCheRec& f) { f.cbDep->setChecked(true); f.cbDev->setChecked(true); }, {"500", "77", "9"}},
      {"recebimento", [](TRelCheRec& f) { f.eDatIniRec->setText("02/06/2026"); f.eDatFinRec->setText("30/06/2026"); }, {"9"}},
      {"pré-datado", [](TRelCheRec& f) { f.eDatIniPre->setText("01/06/2026"); f.eDatFinPre->setText("04/06/2026"); }, {"10", "500"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TRelCheRec* f = AbrirRecebidos();
    ASSERT_NE(f, nullptr);
    // The filters of the case before come back with the form: cleared.
    for (QLineEdit* e : {f->eDatIniRec, f->eDatFinRec, f->eDatIniPre, f->eDatFinPre, f->eCodCli, f->eCodCat,
                         f->eCodBan, f->eCodCc})
      e->clear();
    for (QCheckBox* b : {f->cbCar, f->cbDep, f->cbPag, f->cbDev}) b->setChecked(false);
    f->rbAmbos->setChecked(true);
    c.preencher(*f);
    RodarRelatorio(f->bConsultar);
    QStringList achados = Cheques(*f->q);
    achados.sort();
    EXPECT_EQ(achados, c.cheques);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// "Valor" moved to the top is kept for the next use and sorts first.
TEST_F(RelatoriosChequesRecebidos, OrdemMovidaLembradaEUsada) {
  TRelCheRec* f = AbrirRecebidos();
  ASSERT_NE(f, nullptr);
  f->lbOrd->setCurrentRow(3);
  for (int i = 0; i < 3; ++i) f->bSobe->click();
  EXPECT_EQ(f->lbOrd->item(0)->text(), "Valor");
  f->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  f = AbrirRecebidos();
  ASSERT_NE(f, nullptr);
  QStringList ordem;
  for (int i = 0; i < f->lbOrd->count(); ++i) ordem << f->lbOrd->item(i)->text();
  EXPECT_EQ(ordem, (QStringList{"Valor", "Cheque", "Pré-Datado", "Cod. Banco"}));
  RodarRelatorio(f->bConsultar);
  const qsizetype o = f->q->SQL.indexOf("order by");
  ASSERT_GE(o, 0);
  EXPECT_EQ(f->q->SQL.mid(o + 1), (QStringList{"ChRec.Vlr", ",ChRec.Ch", ",ChRec.DatPre", ",ChRec.CodBan"}));
  EXPECT_EQ(Cheques(*f->q).first(), "77");
}

// In a real-estate installation a category the user may not move stops the
// report; without the module the same category is a plain filter.
TEST_F(RelatoriosChequesRecebidos, CategoriaProibidaNoImobiliario) {
  Preparar("insert into cadastro (cod, cad) values (900, 'CadCat.Mov-1');"
           "insert into acesso (codusu, codcad, lib) values (1, 900, 1)");
  for (bool imobiliario : {true, false}) {
    SCOPED_TRACE(imobiliario);
    (*modulos)->Imobiliaria = imobiliario;
    TRelCheRec* f = AbrirRecebidos();
    ASSERT_NE(f, nullptr);
    f->eCodCat->setText("2");
    if (imobiliario) {
      dialogos.EsperarMensagem("Categoria 2", 1);
      f->bConsultar->click();
      EXPECT_FALSE(f->q->Active());
    } else {
      RodarRelatorio(f->bConsultar);
      EXPECT_EQ(Cheques(*f->q), QStringList{"9"});
    }
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(RelatoriosChequesRecebidos, VazioPerguntaSeImprime) {
  TRelCheRec* f = AbrirRecebidos();
  ASSERT_NE(f, nullptr);
  f->eCodCli->setText("9");
  dialogos.EsperarMensagem("Imprimir mesmo assim", 2);
  f->bConsultar->click();
  EXPECT_TRUE(gravadas.Trabalhos().empty());
  dialogos.EsperarMensagem("Nenhuma informação para esta filtragem", 1);
  const QByteArray texto = RodarRelatorio(f->bConsultar);
  EXPECT_TRUE(texto.contains("Total Geral:"));
}

// Mode 1: the cheque returned in the period whose instalments were paid,
// dated by its deposit; mode 2 lists the cheque returned for good whatever
// the period.
TEST_F(RelatoriosChequesRecebidos, DevolvidosComoODourado) {
  TRelCheDev* f = AbrirDevolvidos();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->rbTro->isHidden());
  f->eDatIni->setText("01/06/2026");
  f->eDatFin->setText("30/06/2026");
  QByteArray texto = RodarRelatorio(f->bPesquisar);
  ASSERT_EQ(f->tDad.size(), 1u);
  EXPECT_EQ(f->tDad[0].DatLan, QDate(2026, 6, 2));
  EXPECT_TRUE(texto.contains("Fone"));
  CompararComDourado(texto, "finance/collection/tests/dados/relchedev_1.txt");
  f->rbNaoRecDef->setChecked(true);
  texto = RodarRelatorio(f->bPesquisar);
  CompararComDourado(texto, "finance/collection/tests/dados/relchedev_2.txt");
  f->eDatIni->setText("01/01/2020");
  f->eDatFin->setText("31/01/2020");
  const QByteArray outro = RodarRelatorio(f->bPesquisar);
  EXPECT_EQ(outro.mid(outro.indexOf("Cheques n")), texto.mid(texto.indexOf("Cheques n")));
}

TEST_F(RelatoriosChequesRecebidos, DevolvidosSemFoneNoImobiliario) {
  (*modulos)->Imobiliaria = true;
  TRelCheDev* f = AbrirDevolvidos();
  ASSERT_NE(f, nullptr);
  f->eDatIni->setText("01/06/2026");
  f->eDatFin->setText("30/06/2026");
  const QByteArray texto = RodarRelatorio(f->bPesquisar);
  EXPECT_FALSE(texto.contains("Fone"));
  EXPECT_FALSE(texto.contains("4133334444"));
}

// Exchanged cheque 901 of the property "Casa Centro" (two exchange
// records in the period: the second repeats the cheque and is skipped; a
// third, of "Loja Praia", shows the cheque again without values), the
// returned cheques up to the period's end, one of them (950) without links
// or records on its own line, and the totals.
TEST_F(RelatoriosChequesRecebidos, TrocadosNoImobiliarioComoODourado) {
  (*modulos)->Imobiliaria = true;
  Preparar("insert into imovel (cod, desimo, codlot) values (7, 'Casa Centro', 3), (8, 'Loja Praia', 4);"
           "insert into contrato (cod, codimo) values (70, 7), (80, 8);"
           "insert into receber (cod, codcli, codcat, codmov) values (6, 1, 1, 70), (7, 1, 1, 80);"
           "insert into parrec (cod, codrec, pag, vlrpag, datpag, datven) values "
           "(61, 6, 1, 200, '2026-06-05', '2026-06-05'), (71, 7, 1, 10, '2026-06-05', '2026-06-05');"
           "insert into chrec (cod, codban, ch, vlr, datpre, con, codcc, datdev) values "
           "(9, 1, '901', 200, '2026-06-01', 3, 1, null), (10, 1, '950', 30, '2026-06-01', -1, 1, '2026-06-15');"
           "insert into chdevrec (codparrec, codchrec, orides, datdev, valpag, valtotch) values "
           "(61, 9, 'O', '2026-06-05', 50, 200), (61, 9, 'O', '2026-06-20', 170, 200), "
           "(71, 9, 'O', '2026-06-25', 10, 200)");
  TRelCheDev* f = AbrirDevolvidos();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->rbTro->isHidden());
  f->rbTro->setChecked(true);
  f->eDatIni->setText("01/06/2026");
  f->eDatFin->setText("30/06/2026");
  const QByteArray texto = RodarRelatorio(f->bPesquisar);
  CompararComDourado(texto, "finance/collection/tests/dados/relchedev_trocados.txt");
  EXPECT_TRUE(texto.contains("e trocados"));
  EXPECT_TRUE(texto.contains("0000901/001"));
  EXPECT_TRUE(texto.contains(QByteArray("Loja Praia  04  0000901/001") + "\r\n"));
  EXPECT_TRUE(texto.contains("0000950/001      30,00"));
  EXPECT_TRUE(texto.contains("Totais de Cheque: "));
}

TEST_F(RelatoriosChequesRecebidos, DataInvalidaEncerraComErroDeConversao) {
  TRelCheDev* f = AbrirDevolvidos();
  ASSERT_NE(f, nullptr);
  f->eDatIni->setText("31/02/2026");
  f->eDatFin->setText("30/06/2026");
  EXPECT_THROW(f->PesquisarClick(), EConvertError);
}

}  // namespace
