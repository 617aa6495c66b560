// test-label: gui
// "Financeiro > Relatórios > Contas a Receber" opened from the main menu:
// one printed line per source instalment (the instalments split from it
// by partial payments summed into it), the period filter, the date check,
// and no instalment written by the report.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <memory>

#include "finance/receivables/registro.h"
#include "finance/receivables/relconrec.h"
#include "finance/receivables/tests/banco_receber.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/rsof1.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

const char* const kParcelasConRecTeste =
    "select string_agg(concat_ws(':', cod, codparori, vlrpag, pag), ',' order by cod) from parrec";

class RelConRecTeste : public BancoReceber {
protected:
  void SetUp() override {
    BancoReceber::SetUp();
    if (HasFatalFailure()) return;
    razao_ = RegCli.Cadastro[EmpresaAtual].Razao;
    filial_ = NomeFilial;
    RegCli.Cadastro[EmpresaAtual].Razao = QStringLiteral("Comércio Teste Ltda");
    NomeFilial = QStringLiteral("Matriz");
    RegistrarFormulariosReceber();
    despachante = std::make_unique<Despachante>(janela);
    CriarMenuPrincipal(janela);
    // Instalment 102 was received in part: 104 carries what was left.
    Preparar("update cliente set raz = 'Padaria Pão Quente Sociedade Anônima Ltda' where cod = 1;"
             "update cliente set raz = 'Bar do Zé' where cod = 2;"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag, codparori) values "
             "(104, 10, '2a', '2026-09-10', 49.5, 0, 102);"
             "insert into receber (cod, codcli, datemi) values (13, 2, '2026-03-01');"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values (131, 13, '1', '2026-04-01', 1234.56, 0)");
    QDir(pasta->Caminho()).mkpath("ini");
    QFile layout(pasta->Arquivo("ini/RelConRec.ini"));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nArquivo=1\r\nSaida=conrec.txt\r\n");
  }
  void TearDown() override {
    form.reset();
    RegCli.Cadastro[EmpresaAtual].Razao = razao_;
    NomeFilial = filial_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    BancoReceber::TearDown();
  }
  TRelConRec* AbrirPeloMenu() {
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == QStringLiteral("Contas a Receber")) a->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TRelConRec*>(w)) {
        form.reset(f);
        return f;
      }
    return nullptr;
  }
  // "Pesquisar" with the dates typed; the printed text.
  QByteArray Pesquisar(TRelConRec& f, const QString& inicio, const QString& fim) {
    f.eDatIni->setText(inicio);
    f.eDatFin->setText(fim);
    SaidasGravadas gravadas;
    dialogos.EsperarModal("tRelSof1", [](QWidget& w) {
      static_cast<tRelSof1&>(w).bImpClick();
      return int(mrOk);
    });
    dialogos.EsperarMensagem(QStringLiteral("O relatório gerou o arquivo"), 1);
    f.bPes->click();
    QByteArray texto;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    return texto;
  }

  QMainWindow janela;
  std::unique_ptr<Despachante> despachante;
  std::unique_ptr<TRelConRec> form;
  DialogosRoteiro dialogos;
  QString razao_, filial_;
};

TEST_F(RelConRecTeste, SemDatasListaTudoPorParcelaDeOrigem) {
  const QString antes = Texto(kParcelasConRecTeste);
  TRelConRec* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Relatório de Contas a Receber"));
  const QByteArray texto = Pesquisar(*f, QString(), QString());
  CompararComDourado(texto, QStringLiteral("finance/receivables/tests/dados/relconrec_tudo.txt"));
  // The partial payment's rest is summed into its origin, which gives the
  // earlier due date.
  EXPECT_TRUE(texto.contains("200,00"));
  EXPECT_TRUE(texto.contains("10/08/26"));
  EXPECT_FALSE(texto.contains("10/09/26"));
  EXPECT_TRUE(texto.contains("Total Geral:"));
  EXPECT_EQ(Texto(kParcelasConRecTeste), antes);
}

TEST_F(RelConRecTeste, PeriodoDeEmissaoFiltraOsRecebiveis) {
  TRelConRec* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  const QByteArray texto = Pesquisar(*f, QStringLiteral("01/05/2026"), QStringLiteral("30/06/2026"));
  EXPECT_TRUE(texto.contains("Periodo: 01/05/2026  30/06/2026"));
  EXPECT_FALSE(texto.contains("Bar do Z"));
  EXPECT_EQ(texto.count("Padaria Pao Quente Sociedade A"), 3);
  EXPECT_TRUE(texto.contains("    380,00"));
}

TEST_F(RelConRecTeste, DataInvalidaNaoPesquisa) {
  TRelConRec* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  for (const auto& [inicio, fim] : std::vector<std::pair<QString, QString>>{{"31/02/2026", "30/06/2026"},
                                                                            {"01/05/2026", ""}}) {
    f->eDatIni->setText(inicio);
    f->eDatFin->setText(fim);
    dialogos.EsperarMensagem(QStringLiteral("Data inicial ou final incorreta"), 1);
    f->bPes->click();   // no print run follows (it would be an unscripted window)
    EXPECT_FALSE(f->q->Active()) << qPrintable(inicio);
  }
}

}  // namespace
