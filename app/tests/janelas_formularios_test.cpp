// test-label: db
// Windows inside the main area, and windows opened from other windows.
#include "app/tests/janelas_teste.h"
#include "foundation/geral/novonavi.h"
#include "production/orders/transfers/cadtrapro.h"

namespace {

TEST_F(JanelasAbertasPeloMenu, FormulariosMdiCabemNaArea) {
  Iniciar();
  const QSize area = janela->Area()->viewport()->size();
  Item({"Cadastros", "Unidade de Medida"})->trigger();
  Processar();
  QMdiSubWindow* pequeno = Filha("tcadUniMed");
  ASSERT_NE(pequeno, nullptr);
  EXPECT_FALSE(pequeno->isMaximized());
  EXPECT_EQ(pequeno->pos(), QPoint(0, 0));
  EXPECT_GE(pequeno->widget()->width(), pequeno->widget()->sizeHint().width());
  EXPECT_LE(pequeno->width(), area.width());
  EXPECT_LE(pequeno->height(), area.height());

  DialogosRoteiro roteiro;   // the sale form opens without a question
  Item({"Comercial", "Vendas"})->trigger();
  Processar();
  QMdiSubWindow* venda = Filha("tcadPedSai");
  ASSERT_NE(venda, nullptr);
  EXPECT_TRUE(venda->isMaximized());
  EXPECT_EQ(venda->size(), area);
  venda->close();
  pequeno->close();
  Processar();
}

// The invoice form's model dialog closed: told once, and the form closes
// with it; the program goes on.
TEST_F(JanelasAbertasPeloMenu, FecharOModeloDaNotaFechaANota) {
  Iniciar();
  for (const char* item : {"Emitir Nota Fiscal", "Lançar Nota Fiscal Recebida"}) {
    SCOPED_TRACE(item);
    {
      DialogosRoteiro roteiro;
      roteiro.EsperarModal("fModNotFis", [](QWidget& w) {
        w.close();   // the window's close button
        return int(mrCancel);
      });
      roteiro.EsperarMensagem("Você deve escolher um modelo de nota fiscal.", 1);
      Item({"Faturamento", QString::fromUtf8(item)})->trigger();
      Processar();
    }
    EXPECT_EQ(Filha("tCadNotFis"), nullptr);
    EXPECT_TRUE(janela->isVisible());
  }
}

// The bank statement opens on the accounts' lookup; cancelled, the form
// closes itself and the program goes on.
TEST_F(JanelasAbertasPeloMenu, ExtratoDeContaAbreAPesquisaDeContas) {
  Iniciar();
  QString titulo;
  {
    DialogosRoteiro roteiro;
    roteiro.EsperarModal("FinGer", [&](QWidget& w) {
      titulo = w.windowTitle();
      return int(mrCancel);
    });
    // With no account chosen the form closes itself on its first tick.
    roteiro.EsperarModal("TmovBan", [](QWidget& w) {
      w.show();
      Processar();
      return int(mrCancel);
    });
    Item({"Financeiro", "Extrato de Conta Corrente (Movimentação Bancária)"})->trigger();
    Processar();
  }
  EXPECT_EQ(titulo, QStringLiteral("Encontrar Contas Correntes"));
  EXPECT_TRUE(janela->isVisible());
}

// The transfer form's dialogs "Nova Transferência" and "Nova Requisição"
// (its "Movimento" menu, no row of the main menu), with the pieces by colour
// and size and without them, checked as the menu's windows are: every box
// and caption inside the dialog and clear of the others.
TEST_F(JanelasAbertasPeloMenu, DialogosDeEnvioDaTransferencia) {
  LigarModulos();
  if (HasFatalFailure()) return;
  Iniciar();
  if (HasFatalFailure()) return;
  for (const char* sql :
       {"insert into cencus (cod, cencus) values (10, 'Corte'), (20, 'Oficina Externa')",
        "insert into opepro (cod, opepro, tip, codcencus, ord) values (1, 'Corte', 0, 10, 1), (2, 'Costura', 1, 20, 2)",
        "insert into tamanho (tam, ord) values ('P', 1), ('M', 2)", "insert into padmer (cod, padmer) values ('01', 'Azul')",
        "insert into mercador (cod, codbar, mer, uni, codtam, codpad, ativo) values "
        "(1, 'AAA', 'Camisa', 'UN', 'P', '01', 1), (2, 'AAA', 'Camisa', 'UN', 'M', '01', 1)",
        "insert into transfer (cod, codpedpro, dat, codetades, codceldes, sitdes, sta) values "
        "(1, 700, '2026-03-01', 1, 10, 0, 0)",
        "insert into itetra (codtra, codmer, qua, val) values (1, 1, 10, 2), (1, 2, 5, 2)"})
    Conexao->ExecSQL(QString::fromLatin1(sql));
  const auto empresa = RegCli.Cadastro[EmpresaAtual];
  Item({"Produção", "Transferências"})->trigger();
  Processar();
  QMdiSubWindow* s = Filha("tcadTraPro");
  ASSERT_NE(s, nullptr);
  auto* f = qobject_cast<tcadTraPro*>(s->widget());
  ASSERT_NE(f, nullptr);
  f->nav->Last();
  Processar();
  for (bool grade : {true, false}) {
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = grade;
    const QString sufixo = grade ? QStringLiteral(" (cores e tamanhos)") : QString();
    AbrirEConferir(QStringLiteral("Produção > Transferências > Movimento > Enviar para Próxima Etapa") + sufixo,
                   f->EnviarProximaEtapa1);
    AbrirEConferir(QStringLiteral("Produção > Transferências > Movimento > Gerar Requisição de Saída") + sufixo,
                   f->GerarRequisicaoSaida1);
  }
  RegCli.Cadastro[EmpresaAtual] = empresa;
  s->close();
  Processar();
  Relatar();
}

}  // namespace
