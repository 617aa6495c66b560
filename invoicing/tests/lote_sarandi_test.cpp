// test-label: db
// "Movimento > Nota Fiscal de Serviços Eletrônica > Sarandi > Exportar":
// the day's service notes chosen in the panel become the city's batch file
// (fixed expected file), and only then are they marked issued; a
// cancelled folder choice or a failed write marks nothing.  The field
// formatter as one table.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>

#include "business/sql_meu.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "invoicing/nfse/lote_sarandi.h"
#include "invoicing/tests/nota_formulario_teste.h"

namespace {

class LoteSarandi : public NotaFormularioTeste {
protected:
  void SetUp() override {
    NotaFormularioTeste::SetUp();
    if (HasFatalFailure()) return;
    aplicacao_ = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("NORVEL"));
    Modelo("01");
    GravarNFe("[Emitente]\r\nIM=1234567\r\n");
    Exec("insert into cliente (cod, raz, email) values (7, 'João', 'joao@exemplo.com.br')");
    // The form opens on the last note: the cancelled one comes first.
    Nota(1, 50, "1", "", "Cancelada", 0, "5", 5);
    Nota(2, 1234.56, "11.222.333/0001-81", "isento", "Ação Técnica Ltda", 7, "5");
    Nota(3, 80, "123.456.789-09", "9012345678", "Maria José", 0, "0");
    Exec("insert into itenotfi (cnotfis, mer, codser, qua, valven) values "
         "(2, 'Manutenção de computadores', '01.07', 1, 1234.56)");
    Exec("update notfis set valbru = valliq, valout = 0, qua = 1 where c = 2");
    QDir().mkpath(pasta->Arquivo("lote"));
  }
  void TearDown() override {
    QCoreApplication::setApplicationName(aplicacao_);
    NotaFormularioTeste::TearDown();
  }
  void Nota(int c, double valor, const QString& cgc, const QString& insEst, const QString& nome, int codCli,
            const QString& numero, int sitNfe = 0) {
    conexao->ExecSQL(
        "insert into notfis (c, cod, mod, ser, datemi, proter, sitnfe, valbru, valout, valliq, cgc, insest, "
        "razsoc, rua, bai, cid, uf, cep, codcli, cfop, natope, imp, can) values ($1, $1 + 40, '01', '004', "
        "'2026-06-15', 'P', $7, 0, $2, $2, $3, $4, $5, 'Rua São João, ' || $6, 'Vila Operária', 'Sarandi', "
        "'PR', '87111-000', $8, '5933', 'Serviço', 0, 0)",
        {c, valor, cgc, insEst, nome, numero, sitNfe, codCli});
  }
  int SitNfe(int c) {
    return InteiroEm(ExecutarMeu("select sitnfe from notfis where c = $1", {c}), 0, 0);
  }
  // Confirms the panel as it comes (every note ticked), after reading
  // what it offers.
  void ConfirmarPainel(QStringList& oferecidas) {
    dialogos.EsperarModal("fCliFor", [this, &oferecidas](QWidget&) {
      TabelaMemoria& t = *form->tNotFisEnv;
      for (t.First(); !t.Eof(); t.Next()) oferecidas << t.FieldByName("RazSoc")->AsString();
      return 1;
    });
  }
  QString Arquivo() const { return pasta->Arquivo("lote/NFE_LOTE-20260615.Txt"); }

  std::unique_ptr<tCadNotFisNew> form;
  QString aplicacao_;
};

TEST_F(LoteSarandi, ArquivoDoDiaComoOEsperadoEDepoisAsNotasMarcadas) {
  form = Abrir();
  QStringList oferecidas;
  ConfirmarPainel(oferecidas);
  dialogos.EsperarArquivo("Escolha uma Pasta", {pasta->Arquivo("lote")});
  dialogos.EsperarMensagem("Arquivo de Nota Fiscal de Serviço em Lote Gravado na Pasta\r" + Arquivo(), 1);
  form->Exportar1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  // The cancelled note is not offered.
  EXPECT_EQ(oferecidas, QStringList({"Ação Técnica Ltda", "Maria José"}));
  QFile f(Arquivo());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray gravado = f.readAll();
  QFile esperado(PastaTeste::Fontes() + "/invoicing/tests/dados/NFE_LOTE-20260615.Txt");
  ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
  EXPECT_EQ(gravado.toStdString(), esperado.readAll().toStdString());
  const QList<QByteArray> linhas = gravado.split('\n');
  ASSERT_EQ(linhas.size(), 5);  // four lines and the end after the last
  EXPECT_EQ(linhas[0].size(), 33);
  EXPECT_EQ(linhas[1].size(), 719);
  EXPECT_EQ(linhas[2].size(), 719);  // no item: positions 15-21 blank
  EXPECT_EQ(linhas[3].size(), 42);
  EXPECT_EQ(linhas[1].mid(22, 15), "000000000123456");
  EXPECT_EQ(linhas[1].mid(37, 15), "000000000123456");
  EXPECT_EQ(linhas[1].mid(75, 8), "        ");  // "isento" in lower case
  EXPECT_EQ(linhas[2].mid(14, 7), "       ");
  EXPECT_EQ(SitNfe(2), 3);
  EXPECT_EQ(SitNfe(3), 3);
  EXPECT_EQ(SitNfe(1), 5);
}

TEST_F(LoteSarandi, PastaNaoEscolhidaNaoMarcaNada) {
  form = Abrir();
  QStringList oferecidas;
  ConfirmarPainel(oferecidas);
  dialogos.EsperarArquivo("Escolha uma Pasta", {});
  form->Exportar1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_FALSE(QFile::exists(Arquivo()));
  EXPECT_EQ(SitNfe(2), 0);
  EXPECT_EQ(SitNfe(3), 0);
}

TEST_F(LoteSarandi, FalhaAoGravarNaoMarcaNada) {
  // A folder where the file should go: the rename over it fails.
  QDir().mkpath(Arquivo());
  form = Abrir();
  QStringList oferecidas;
  ConfirmarPainel(oferecidas);
  dialogos.EsperarArquivo("Escolha uma Pasta", {pasta->Arquivo("lote")});
  dialogos.EsperarMensagem("Não foi possível gravar o arquivo", 1);
  form->Exportar1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(SitNfe(2), 0);
  EXPECT_EQ(SitNfe(3), 0);
}

TEST_F(LoteSarandi, SemNotasDoDiaNenhumArquivo) {
  agora = agora.addDays(1);
  form = Abrir();
  QStringList oferecidas;
  ConfirmarPainel(oferecidas);
  form->Exportar1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(oferecidas.isEmpty());
  EXPECT_TRUE(QDir(pasta->Arquivo("lote")).isEmpty());
}

struct CasoCampoLote {
  QVariant valor;
  int tamanho, tipo;
  const char* esperado;
};

TEST(FormatarCampoLote, TiposTamanhosEAcentos) {
  const QDate dia(2026, 6, 5);
  const CasoCampoLote casos[] = {
      {QStringLiteral("Ação"), 6, 1, "ACAO  "},
      {QStringLiteral("Conceição do Sul"), 8, 1, "CONCEICA"},
      {dia, 6, 3, "050626"},
      {dia, 8, 3, "05062026"},
      {dia, 7, 3, ""},
      {1234.5, 10, 4, "0000123450"},
      {QStringLiteral("12.345-6"), 9, 5, "000123456"},
      {QStringLiteral("1234567890"), 4, 5, "1234"},
      {QDateTime(dia, QTime(8, 5, 9)), 6, 6, "080509"},
      {dia, 8, 7, "20260605"},
  };
  for (const CasoCampoLote& c : casos) {
    SCOPED_TRACE(c.valor.toString().toStdString() + " " + std::to_string(c.tipo));
    EXPECT_EQ(FormatarCampoLote(c.valor, c.tamanho, c.tipo), QString::fromUtf8(c.esperado));
  }
}

}  // namespace
