// test-label: db
// The customers' text reports, printed from their previews into files and
// compared with the expected ones: customers by type (all types, then one)
// and the credit report of one customer.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "foundation/db/dataset.h"
#include "foundation/relogio.h"
#include "masterdata/parties/cadcligen.h"
#include "masterdata/parties/reltipcli.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "reports/engine/rsof1.h"
#include "testsupport/saida_gravada.h"

namespace {

class RelatoriosParceiros : public BancoParceiros {
protected:
  void SetUp() override {
    BancoParceiros::SetUp();
    if (HasFatalFailure()) return;
    razaoAnterior = RegCli.Cadastro[EmpresaAtual].Razao;
    RegCli.Cadastro[EmpresaAtual].Razao = "Loja Central Ltda";
    filialAnterior = NomeFilial;
    NomeFilial = "Matriz";
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 12, 13), QTime(9, 5)); });
    nomeAnterior = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("NORVEL");
  }
  void TearDown() override {
    QCoreApplication::setApplicationName(nomeAnterior);
    Relogio::DefinirAgora({});
    RegCli.Cadastro[EmpresaAtual].Razao = razaoAnterior;
    NomeFilial = filialAnterior;
    BancoParceiros::TearDown();
  }
  // The shipped layout, printing to a file.
  void LayoutEmArquivo(const QString& nome) {
    QFile layout(pasta->Arquivo("ini/" + nome));
    ASSERT_TRUE(layout.exists()) << nome.toStdString();
    ASSERT_TRUE(layout.open(QIODevice::Append));
    layout.write("Arquivo=1\r\nSaida=saida.txt\r\n");
  }
  // Prints from the preview that acao opens; the text the engine wrote.
  QByteArray Imprimir(const std::function<void()>& acao, const QString& perguntaAntes = {}, int resposta = 0) {
    gravadas.Limpar();
    if (!perguntaAntes.isEmpty()) dialogos.EsperarMensagem(perguntaAntes, resposta);
    EsperarRelatorioEmArquivo(dialogos);
    acao();
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) return t.bytes;
    return {};
  }

  SaidasGravadas gravadas;
  QString razaoAnterior, filialAnterior, nomeAnterior;
};

TEST_F(RelatoriosParceiros, ClientesPorTipo) {
  LayoutEmArquivo("relTipCli.ini");
  // The person types of a real-estate installation (its part declares them).
  Exec("insert into tippes (cod, tippes) values (1, 'Comprador'), (2, 'Inquilino')");
  Exec("insert into cliente (cod, raz, fan, cgc, fon) values (1, 'Zeca', 'Zeca Bar', '111.444.777-35', '84 3211-0000'), "
       "(2, 'Ana', 'Ana Modas e Confecções de Roupas Finas', '11.222.333/0001-81', '84 99876-5432'), (3, 'Sem tipo', 'Sem', '', '')");
  Exec("insert into tippescli (codcli, codtippes) values (1, 2), (2, 1), (1, 1)");
  tRelTipCli f;
  f.lbOrd->setCurrentRow(1);
  f.bSobe->click();   // by trade name, then code
  CompararComDourado(Imprimir([&] { f.bConsultar->click(); }), "masterdata/parties/tests/dados/reltipcli_todos.txt");
  f.eCodTipCli->setText("2");
  EXPECT_EQ(f.eTipCli->text(), "Inquilino");
  CompararComDourado(Imprimir([&] { f.bImprime->click(); }), "masterdata/parties/tests/dados/reltipcli_inquilino.txt");
}

TEST_F(RelatoriosParceiros, PorTipoMaximizadoComRelogioEDicaNaBarra) {
  tRelTipCli f;
  EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(f.lStatusHora->text(), "09:05");
  EXPECT_EQ(f.lStatusData->text(), "13-12-26");
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  f.eCodTipCli->setFocus();
  Relogio::DefinirAgora([] { return QDateTime(QDate(2027, 1, 2), QTime(18, 40)); });
  EXPECT_TRUE(QTest::qWaitFor([&f] { return f.lStatusHora->text() == "18:40"; }, 3000));
  EXPECT_EQ(f.lStatusData->text(), "02-01-27");
  EXPECT_TRUE(QTest::qWaitFor([&f] { return f.lStatusDica->text() == "Tipo de pessoa do cliente; vazio lista todos"; }, 3000));
  f.lbOrd->setFocus();   // no hint of its own
  EXPECT_TRUE(QTest::qWaitFor([&f] { return f.lStatusDica->text().isEmpty(); }, 3000));
}

TEST_F(RelatoriosParceiros, CreditoDeUmCliente) {
  LayoutEmArquivo("cadCliGen.ini");
  Exec("alter table pedsai add column if not exists codven integer");
  Exec("insert into vendedor (cod, ven) values (51, 'Carlos Vendedor')");
  Exec("insert into cliente (cod, raz, fan, ativo) values (4, 'Ana Souza', 'Ana', 1), (5, 'Outro', 'Outro', 1)");
  Exec("insert into pedsai (cod, codcli, codven, dat, valbru, valliq) values (100, 4, 51, '2026-11-02', 1500, 1450.5), "
       "(101, 5, 51, '2026-11-03', 10, 10)");
  Exec("insert into salcrecli (cod, sal) values (1, 120.25), (2, 99)");
  Exec("insert into movcrecli (codmov, codcli, tipmov, dat, valcre, codsalcrecli) values "
       "(100, 4, 1, '2026-11-02', 145.05, 1), (7, 4, 2, '2026-11-20', 24.8, 1), (101, 5, 1, '2026-11-03', 1, 2)");
  tcadCliGen f;
  ASSERT_TRUE(f.p->Locate("cod", 4));
  dialogos.EsperarMensagem("A empresa não utiliza o recurso de crédito de cliente", 1);
  f.CreditodeCliente1->trigger();
  Exec("update config set val = '1' where con = 'UsaCreCli'");
  const QByteArray texto = Imprimir([&] { f.CreditodeCliente1->trigger(); },
                                    "Pode-se gerar para este ou para todos os clientes", 2);   // "Apenas Este"
  EXPECT_FALSE(texto.contains("Total Cliente"));
  CompararComDourado(texto, "masterdata/parties/tests/dados/credito_um_cliente.txt");
}

}  // namespace
