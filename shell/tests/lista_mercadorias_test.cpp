// test-label: db
// "Lista de Mercadorias" of the menu: the product lookup; F10, the key that
// opens it anywhere, does not open a second one inside it.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "shell/menu_principal.h"
#include "shell/temporizadores.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

class ListaMercadorias : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    QFile dicionario(pasta.Arquivo("ini/tabelas.ini"));
    ASSERT_TRUE(dicionario.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dicionario.write("[tabelas]\r\nmercador=Mercadorias|Cadastros\r\n"
                     "[mercador.campos]\r\ncod=integer*\r\nmer=character(40)\r\n");
    dicionario.close();
    conexao->ExecSQL("drop table if exists mercador");   // a shape of its own in place of the shipped one
    conexao->ExecSQL("create table mercador (cod integer primary key, mer character(40))");
    conexao->ExecSQL("insert into mercador values (1, 'CANETA'), (2, 'LAPIS')");
    pgAnterior = Pg;
    Pg.gCodUsuario = "1";
  }
  void TearDown() override {
    Pg = pgAnterior;
    BancoTeste::TearDown();
  }

  PastaTeste pasta;
  tPg pgAnterior;
};

TEST_F(ListaMercadorias, F10DentroDaListaNaoAbreOutra) {
  QMainWindow janela;
  CriarMenuPrincipal(janela);
  janela.show();
  TemporizadoresJanela temporizadores(janela);
  temporizadores.Timer1->stop();
  temporizadores.LigarTeclasGlobais();

  DialogosRoteiro dialogos;   // a second lookup would be an unscripted dialog
  int teclas = 0;
  dialogos.EsperarModal("FinGer", [&](QWidget& lista) {
    lista.winId();   // the lookup's own window receives the key
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_F10, Qt::NoModifier);
    QApplication::sendEvent(lista.windowHandle(), &solta);
    ++teclas;
    return int(mrCancel);
  });
  QAction* item = janela.findChild<QAction*>("ListadeMercadorias1");
  ASSERT_NE(item, nullptr);
  item->trigger();
  EXPECT_EQ(teclas, 1);
  EXPECT_EQ(dialogos.Pedidos().size(), 1u);
  temporizadores.Parar();
}

}  // namespace
