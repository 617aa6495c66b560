// test-label: db
// The remittance form as its openers use it (created by class name, given
// the instalment codes): the file it names and writes, the confirmation,
// the cancellation, the close refusal and the refusals, on a real database
// and a fixed clock.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QPointer>
#include <QTemporaryDir>

#include "business/tests/banco_financeiro.h"
#include "finance/collection/cnab/conferencia_cnab.h"
#include "finance/collection/cnab/escritores_remessa.h"
#include "finance/collection/cnab/registro_remessa.h"
#include "finance/collection/exprem.h"
#include "finance/collection/registro_cobranca.h"
#include "foundation/geral/criar_formulario.h"
#include "testsupport/saida_gravada.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"

namespace {

ResultadoRemessa EscritorQueFalha(const RemessaContexto&, const std::vector<TituloRemessa>&, ArquivoRemessa& a) {
  a.EscreverRegistro(QString(400, u' '), QStringLiteral("cabeçalho"));
  throw ErroRegistroRemessa(QStringLiteral("Parcela 101, posições 127-139: valor largo demais."));
}

class ExpRemTeste : public BancoFinanceiro {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosCobranca();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 30)); });
    ASSERT_TRUE(pastaRemessa.isValid());
    Preparar(QStringLiteral(
                 "insert into banco (cod, ban) values (237, 'Bradesco');"
                 "insert into cidade (cod, cid, uf) values (1, 'Curitiba', 'PR');"
                 "insert into cc (cod, codban, age, cc, ccdig, ced, pasarqrem, seqarqrem, padcna, raz, cgc) values"
                 " (4, 237, '1234', '98765', '4', '1234567', '%1', '00012', '400', 'Comércio Ltda',"
                 " '12.345.678/0001-95');"
                 "insert into carcobcc (codcc, car, pronumbol) values (4, '09', '00000000100');"
                 "insert into cliente (cod, cgc, raz, fan, rua, bai, codcid, cep) values"
                 " (10, '12345678909', 'José da Silva', 'Zé', 'Rua A, 1', 'Centro', 1, '80010000');"
                 "insert into receber (cod, codcli, datemi, doc) values (1, 10, '2026-03-01', 'D1');"
                 "insert into parrec (cod, codrec, numpar, vlrpag, datven, pag) values"
                 " (101, 1, '1', 100, '2026-04-10', 0), (102, 1, '2', 150, '2026-05-10', 0);"
                 "insert into dadcobrec (codparrec, car) values (101, '09'), (102, '09')")
                 .arg(pastaRemessa.path()));
  }
  void TearDown() override {
    for (auto& f : formularios) delete f.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BancoFinanceiro::TearDown();
  }
  // The form as the receivables list opens it, on account 4.
  tExpRem& Abrir(const QString& codigos, const QString& conta = QStringLiteral("4")) {
    auto* f = qobject_cast<tExpRem*>(CriarFormulario(QStringLiteral("tExpRem")));
    EXPECT_NE(f, nullptr);
    formularios.emplace_back(f);
    f->setProperty("CodParRec", codigos);
    if (!conta.isEmpty()) f->eCodCc->setText(conta);
    return *f;
  }
  QStringList Arquivos() { return QDir(pastaRemessa.path()).entryList(QDir::Files, QDir::Name); }
  QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QString Sequencia(int conta = 4) { return Texto(QStringLiteral("select trim(seqarqrem) from cc where cod = %1").arg(conta)); }
  QString Remetidas() {
    return Texto("select string_agg(cod || ':' || coalesce(gerrem, 0), ' ' order by cod) from parrec");
  }

  QTemporaryDir pastaRemessa;
  DialogosRoteiro dialogos;
  std::vector<QPointer<tExpRem>> formularios;  // a closed form frees itself
};

TEST_F(ExpRemTeste, ConsultarEscreveEConfirmarMarcaSoAsEscritas) {
  tExpRem& f = Abrir(QStringLiteral("101|102|"));
  EXPECT_EQ(f.windowTitle(), "Remessa");
  EXPECT_EQ(f.eCar->text(), "09");  // the account's only wallet
  EXPECT_EQ(f.eBan->text(), "Bradesco");
  EXPECT_EQ(f.eCgc->text(), "12345678000195");
  EXPECT_FALSE(f.bCon->isEnabled());
  f.bGerArq->click();
  EXPECT_EQ(f.NomArq, pastaRemessa.path() + "/Nrv00012.rem");
  EXPECT_EQ(Sequencia(), "00013");
  EXPECT_EQ(f.pc->currentIndex(), 1);
  EXPECT_TRUE(f.bCon->isEnabled());
  EXPECT_FALSE(f.bGerArq->isEnabled());
  EXPECT_EQ(f.CodParRec, "101,102");
  QByteArray arquivo = Ler(f.NomArq);
  EXPECT_TRUE(ConferirArquivoCnab(arquivo, 400).isEmpty());
  EXPECT_EQ(RegistrosCnab(arquivo).size(), 4);
  // Space on the second row leaves it out: red, and out of the file.
  f.DBGrid1->setCurrentCell(1, 0);
  QKeyEvent espaco(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QCoreApplication::sendEvent(f.DBGrid1, &espaco);
  EXPECT_EQ(f.DBGrid1->item(1, 0)->foreground().color(), QColor(Qt::red));
  arquivo = Ler(f.NomArq);
  ASSERT_EQ(RegistrosCnab(arquivo).size(), 3);
  EXPECT_EQ(RegistrosCnab(arquivo).at(1).mid(37, 3), "101");
  dialogos.EsperarMensagem("Arquivo de remessa gerado com sucesso.", 1);
  f.bCon->click();
  EXPECT_EQ(Remetidas(), "101:1 102:0");
  EXPECT_TRUE(QFile::exists(pastaRemessa.path() + "/Nrv00012.rem"));
  EXPECT_EQ(Texto("select string_agg(trim(numblo), ' ' order by cod) from parrec"), "00000000100 00000000101");
  // The next opening comes back on the user's last account.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  tExpRem& g = Abrir(QStringLiteral("102|"), QString());
  EXPECT_EQ(g.eCodCc->text(), "4");
  EXPECT_EQ(g.eCar->text(), "09");
}

TEST_F(ExpRemTeste, CancelaApagaEDevolveASequencia) {
  tExpRem& f = Abrir(QStringLiteral("101|"));
  f.bGerArq->click();
  ASSERT_FALSE(f.NomArq.isEmpty());
  dialogos.EsperarMensagem("O arquivo de remessa foi excluído.", 1);
  f.bCanClick();
  EXPECT_TRUE(Arquivos().isEmpty());
  EXPECT_EQ(Sequencia(), "00012");
  EXPECT_EQ(Remetidas(), "101:0 102:0");
  // The slip number given stays.
  EXPECT_EQ(Texto("select trim(numblo) from parrec where cod = 101"), "00000000100");

  // Once another workstation took the next sequence, it is not given back.
  tExpRem& g = Abrir(QStringLiteral("101|"));
  g.bGerArq->click();
  EXPECT_EQ(g.NomArq, pastaRemessa.path() + "/Nrv00012.rem");
  Executar("update cc set seqarqrem = '00014' where cod = 4");
  dialogos.EsperarMensagem("O arquivo de remessa foi excluído.", 1);
  g.bCanClick();
  EXPECT_EQ(Sequencia(), "00014");
}

// While the written file waits for "Gerar Arquivo", another workstation
// receives, deletes or remits instalment 102: the confirmation waits for
// it, names the instalment and marks nothing; with 102 left out of the file
// (space) it goes through.  One remitted before the file was made may go
// again.
TEST_F(ExpRemTeste, ConfirmarRecusaParcelaMudadaNaOutraEstacao) {
  struct Caso {
    const char* nome;
    const char* antes;       // before the form reads the instalments
    const char* outra;       // the other workstation, while the file waits
    const char* recusa;      // nullptr: confirmed at once
    const char* marcadas;    // gerrem after the refusal
    const char* confirmadas; // gerrem once confirmed
  };
  const Caso casos[] = {
      {"recebida", "", "update parrec set pag = 1 where cod = 102", "Parcela(102 - José da Silva) recebida em outra estação",
       "101:0 102:0", "101:1 102:0"},
      {"excluída", "", "delete from dadcobrec where codparrec = 102; delete from parrec where cod = 102",
       "Parcela(102 - José da Silva) excluída em outra estação", "101:0", "101:1"},
      {"remetida", "", "update parrec set gerrem = 1 where cod = 102",
       "Parcela(102 - José da Silva) enviada em outra remessa em outra estação", "101:0 102:1", "101:1 102:1"},
      {"remetida antes", "update parrec set gerrem = 1 where cod = 102", "", nullptr, "", "101:1 102:1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Preparar(QString::fromUtf8(c.antes));
    tExpRem& f = Abrir(QStringLiteral("101|102|"));
    f.bGerArq->click();
    ASSERT_FALSE(f.NomArq.isEmpty());
    if (c.recusa) {
      std::unique_ptr<TConexao> outra = OutraConexao();
      outra->StartTransaction();
      for (const QString& sql : QString::fromUtf8(c.outra).split(u';')) outra->ExecSQL(sql);
      dialogos.EsperarMensagem(QString::fromUtf8(c.recusa), 1);
      EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { f.bCon->click(); }));
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_EQ(Remetidas(), QString::fromUtf8(c.marcadas));
      EXPECT_FALSE(f.ConCan);
      f.DBGrid1->setCurrentCell(1, 0);
      QKeyEvent espaco(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
      QCoreApplication::sendEvent(f.DBGrid1, &espaco);
    }
    dialogos.EsperarMensagem("Arquivo de remessa gerado com sucesso.", 1);
    f.bCon->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Remetidas(), QString::fromUtf8(c.confirmadas));
    EXPECT_TRUE(f.ConCan);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Preparar("delete from dadcobrec; delete from parrec;"
             "insert into parrec (cod, codrec, numpar, vlrpag, datven, pag) values"
             " (101, 1, '1', 100, '2026-04-10', 0), (102, 1, '2', 150, '2026-05-10', 0);"
             "insert into dadcobrec (codparrec, car) values (101, '09'), (102, '09')");
  }
}

TEST_F(ExpRemTeste, FecharRecusadoEnquantoOArquivoEspera) {
  tExpRem& f = Abrir(QStringLiteral("101|"));
  f.bGerArq->click();
  f.pc->setCurrentIndex(0);
  dialogos.EsperarMensagem("Confirme ou Cancele a Remessa", 1);
  EXPECT_FALSE(f.Close());
  EXPECT_EQ(f.pc->currentIndex(), 1);
  dialogos.EsperarMensagem("O arquivo de remessa foi excluído.", 1);
  f.bCanClick();
  EXPECT_TRUE(f.ConCan);
}

TEST_F(ExpRemTeste, BancoOuPadraoSemLeiauteRecusados) {
  Preparar("update cc set codban = 999 where cod = 4");
  tExpRem& f = Abrir(QStringLiteral("101|"));
  dialogos.EsperarMensagem("Não existe leiaute de remessa para o banco 999 no padrão 400", 1);
  f.bGerArq->click();
  EXPECT_TRUE(f.NomArq.isEmpty());
  EXPECT_TRUE(f.bGerArq->isEnabled());
  Preparar("update cc set codban = 237, padcna = '500' where cod = 4");
  tExpRem& g = Abrir(QStringLiteral("101|"));
  dialogos.EsperarMensagem("Foi informado o padrão CNAB 500, mas esse padrão não é conhecido.", 1);
  g.bGerArq->click();
  EXPECT_TRUE(Arquivos().isEmpty());
  EXPECT_EQ(Sequencia(), "00012");
}

TEST_F(ExpRemTeste, EscritorQueFalhaNaoDeixaArquivo) {
  const LeiauteRemessa antes = RegistrarEscritorRemessa(237, QStringLiteral("400"), &EscritorQueFalha, 400);
  tExpRem& f = Abrir(QStringLiteral("101|"));
  dialogos.EsperarMensagem("posições 127-139", 1);
  f.bGerArq->click();
  RegistrarEscritorRemessa(237, QStringLiteral("400"), antes.escritor, antes.largura);
  EXPECT_TRUE(f.NomArq.isEmpty());
  EXPECT_TRUE(f.ConCan);
  EXPECT_TRUE(Arquivos().isEmpty());
  EXPECT_EQ(Sequencia(), "00012");
  EXPECT_EQ(Remetidas(), "101:0 102:0");
}

TEST_F(ExpRemTeste, Carteira1Do756SemSeteDigitosNaoEscreveNada) {
  Preparar("update cc set codban = 756 where cod = 4; update carcobcc set car = '1', modser = '01';"
           "update dadcobrec set car = '1'; update parrec set numblo = '000321' where cod = 101");
  tExpRem& f = Abrir(QStringLiteral("101|"));
  dialogos.EsperarMensagem("o nosso número deve ter 7 dígitos", 1);
  f.bGerArq->click();
  ASSERT_FALSE(dialogos.Pedidos().empty());
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Erro ao gerar remessa");
  EXPECT_EQ(dialogos.Pedidos().back().texto, "Parcela 1: o nosso número deve ter 7 dígitos na carteira 1");
  EXPECT_TRUE(f.NomArq.isEmpty());
  EXPECT_TRUE(Arquivos().isEmpty());
  EXPECT_EQ(Sequencia(), "00012");
  // Seven digits: the file is written whole and sound, and confirmed.
  Preparar("update parrec set numblo = '0000321' where cod = 101");
  tExpRem& g = Abrir(QStringLiteral("101|"));
  g.bGerArq->click();
  const QByteArray arquivo = Ler(g.NomArq);
  EXPECT_TRUE(ConferirArquivoCnab(arquivo, 400).isEmpty());
  ASSERT_EQ(RegistrosCnab(arquivo).size(), 3);
  EXPECT_EQ(RegistrosCnab(arquivo).at(1).mid(62, 11), "00000000321");
  dialogos.EsperarMensagem("Arquivo de remessa gerado com sucesso.", 1);
  g.bCon->click();
  EXPECT_EQ(Remetidas(), "101:1 102:0");
}

TEST_F(ExpRemTeste, PastaQueNaoExisteParaAntes) {
  Preparar("update cc set pasarqrem = '/nao/existe' where cod = 4");
  tExpRem& f = Abrir(QStringLiteral("101|"));
  EXPECT_EQ(f.ePasArqRem->toolTip(), "A pasta não existe ou não está disponível.");
  dialogos.EsperarMensagem("Pasta não encontrada", 1);
  f.bGerArq->click();
  EXPECT_EQ(Texto("select coalesce(trim(numblo), '-') from parrec where cod = 101"), "-");
}

TEST_F(ExpRemTeste, NomesPorDiaDo748EDaContaCorrespondenteDo756) {
  // Only the names matter here: the bank-237 writer stands in for the banks' own.
  const LeiauteRemessa a748 = RegistrarEscritorRemessa(748, QStringLiteral("400"), &GerarRemessa237_400, 400);
  const LeiauteRemessa a756 = RegistrarEscritorRemessa(756, QStringLiteral("240"), &GerarRemessa237_400, 400);
  Preparar("update cc set codban = 748, cc = '12345' where cod = 4; update carcobcc set car = '15';"
           "update dadcobrec set car = '15'");
  QStringList nomes;
  for (int i = 0; i < 10; ++i) {
    tExpRem& f = Abrir(QStringLiteral("101|"));
    f.bGerArq->click();
    nomes << QFileInfo(f.NomArq).fileName();
    dialogos.EsperarMensagem("gerado com sucesso", 1);
    f.bConClick();
  }
  EXPECT_EQ(nomes.first(), "12345305.crm");
  EXPECT_EQ(nomes.at(1), "12345305.rm2");
  EXPECT_EQ(nomes.last(), "12345305.rm0");
  tExpRem& onze = Abrir(QStringLiteral("101|"));
  dialogos.EsperarMensagem("Já foi enviado 10 arquivos neste dia.", 1);
  onze.bGerArq->click();
  EXPECT_TRUE(onze.NomArq.isEmpty());
  EXPECT_EQ(Sequencia(), "00022");

  Preparar("update cc set codban = 756, padcna = '240', codcccor = 5 where cod = 4;"
           "update dadcobrec set car = null where codparrec = 102;"
           "insert into cc (cod, codban) values (5, 756); insert into carcobcc (codcc, car, pronumbol) values"
           " (5, '1', '0000001')");
  nomes.clear();
  for (int i = 0; i < 2; ++i) {
    tExpRem& f = Abrir(QStringLiteral("102|"));
    f.bGerArq->click();
    nomes << QFileInfo(f.NomArq).fileName();
    dialogos.EsperarMensagem("gerado com sucesso", 1);
    f.bConClick();
  }
  RegistrarEscritorRemessa(748, QStringLiteral("400"), a748.escritor, a748.largura);
  RegistrarEscritorRemessa(756, QStringLiteral("240"), a756.escritor, a756.largura);
  EXPECT_EQ(nomes, QStringList({"CBR2026030501.REM", "CBR2026030502.REM"}));
}

// The 240-position files of banks 104, 341 and 756 written through the form
// as a user does it: the account typed, its only wallet taken, "Gerar"
// pressed; the file checked line by line, compared with the expected one and
// confirmed.  The bank-104 instalment that came without a wallet keeps the
// form's.
class ExpRem240Teste : public ExpRemTeste {
protected:
  void SetUp() override {
    ExpRemTeste::SetUp();
    if (HasFatalFailure()) return;
    Preparar(QStringLiteral(
                 "insert into banco (cod, ban) values (104, 'Caixa Econômica'), (341, 'Itaú'), (756, 'Sicoob');"
                 "insert into cc (cod, codban, age, agedig, cc, ccdig, ced, ceddig, pasarqrem, seqarqrem, padcna, raz,"
                 " cgc) values"
                 " (6, 104, '1234', '', '5678', '9', '123456', '7', '%1', '00001', '240', 'Comércio Ltda', '12.345.678/0001-95'),"
                 " (7, 341, '0057', '', '12345', '6', '', '', '%1', '00001', '240', 'Comércio Ltda', '12.345.678/0001-95'),"
                 " (8, 756, '3069', '', '123456', '7', '12345', '6', '%1', '00001', '240', 'Comércio Ltda', '12.345.678/0001-95');"
                 "insert into carcobcc (codcc, car, pronumbol, modser, ace, var) values"
                 " (6, '14', '0000000200', '2', 'N', ''), (7, '109', '00000300', '', 'N', ''),"
                 " (8, '1', '0000400', '', 'N', '01')")
                 .arg(pastaRemessa.path()));
  }
};

TEST_F(ExpRem240Teste, ArquivosDosBancos104_341E756PeloFormulario) {
  struct Caso {
    const char* conta;
    const char* carteiras;  // wallet of 101 (empty: none) and of 102
    const char* dourado;
    bool loteAvulso;        // bank 756 writes one batch without file header and trailer
    const char* carteira101;  // the wallet instalment 101 has after the file
  };
  const Caso casos[] = {
      {"6", "update dadcobrec set car = case codparrec when 101 then null else '14' end;"
            "update parrec set numblo = '0000000123' where cod = 101",
       "exprem_104.rem", false, "14"},
      {"7", "update dadcobrec set car = '109'", "exprem_341.rem", false, "109"},
      {"8", "update dadcobrec set car = '1'", "exprem_756.rem", true, "1"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.dourado);
    Preparar(QStringLiteral("update parrec set gerrem = 0, numblo = null;") + caso.carteiras);
    tExpRem& f = Abrir(QStringLiteral("101|102|"), QString());
    f.eCodCc->setText(caso.conta);
    ASSERT_FALSE(f.eCar->text().isEmpty());
    f.bGerArq->click();
    ASSERT_FALSE(f.NomArq.isEmpty());
    const QByteArray arquivo = Ler(f.NomArq);
    EXPECT_EQ(caso.loteAvulso ? ConferirLoteAvulsoCnab240(arquivo) : ConferirArquivoCnab(arquivo, 240), QStringList());
    CompararComDourado(arquivo, QStringLiteral("finance/collection/tests/dados/") + caso.dourado);
    EXPECT_EQ(Texto("select string_agg(coalesce(trim(car), '-'), ',') from dadcobrec where codparrec = 101"),
              caso.carteira101);
    dialogos.EsperarMensagem("Arquivo de remessa gerado com sucesso.", 1);
    f.bCon->click();
    EXPECT_EQ(Remetidas(), "101:1 102:1");
  }
}


// Every control of each page lies inside the page the form shows: a button
// below its page's edge cannot be reached ("Consultar" was cut off).
TEST_F(ExpRemTeste, CadaControleCabeNaSuaPagina) {
  tExpRem& f = Abrir(QStringLiteral("101|"));
  f.show();
  auto* paginas = f.findChild<QTabWidget*>(QStringLiteral("pc"));
  ASSERT_NE(paginas, nullptr);
  for (int i = 0; i < paginas->count(); ++i) {
    paginas->setCurrentIndex(i);
    QWidget* pagina = paginas->widget(i);
    for (QWidget* c : pagina->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (c->isVisible())
        EXPECT_TRUE(pagina->rect().contains(c->geometry()))
            << paginas->tabText(i).toStdString() << " " << c->objectName().toStdString();
  }
  paginas->setCurrentIndex(0);
  EXPECT_TRUE(f.bGerArq->isVisible());
}

}  // namespace
