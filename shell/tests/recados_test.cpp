// test-label: db
// Messages between users on the real server: the unread messages of the
// current user are shown every 10 minutes; "Lido" marks one read, "Responder"
// answers the sender first; sending writes one unread row stamped by the
// program's clock.
#include "shell/recados.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "shell/temporizadores.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/usuario_teste.h"

namespace {
class Recados : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    conexao->ExecSQL("insert into usuario (cod, usu) values (1, 'ANA'), (2, 'BIA')");
    conexao->ExecSQL("insert into usurec (codusuori, codusudes, rec, lid) values "
                     "(2, 1, 'Reunião às 15h', 0), (2, 1, 'já lido', 1), (1, 2, 'para a Bia', 0), "
                     "(2, 9, 'para ninguém', 0)");
    codAnterior = Pg.gCodUsuario;
    Pg.gCodUsuario = "1";
    recados = new RecadosUsuarios(janela);
    timer.setInterval(600000);
    timer.start();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 12, 13), QTime(10, 5, 7)); });
  }
  void TearDown() override {
    Relogio::DefinirAgora(nullptr);
    Pg.gCodUsuario = codAnterior;
    BancoTeste::TearDown();
  }
  QString Valor(const QString& sql) {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << sql;
    q.Open();
    return q.IsEmpty() ? QString("<nenhum>") : q.Fields().front()->AsString().trimmed();
  }
  static void Clicar(QWidget& w, const char* nome) {
    auto* b = w.findChild<QPushButton*>(nome);
    ASSERT_NE(b, nullptr) << nome;
    b->click();
  }

  QString codAnterior;
  QMainWindow janela;
  RecadosUsuarios* recados = nullptr;
  QTimer timer;
};

TEST_F(Recados, MostraNaoLidosEMarcaLido) {
  DialogosRoteiro dialogos;
  int linhas = -1;
  QString remetente;
  QStringList titulos;
  dialogos.EsperarModal("fRecRec", [&](QWidget& w) {
    auto* grade = w.findChild<TDBGrid*>("dgUsuRec");
    linhas = grade ? grade->model()->rowCount() : -1;
    if (grade) titulos = usuario::TitulosDasColunas(*grade->model());
    remetente = recados->dgUsuRec->DataSource()->DataSet()->FieldByName("usu")->AsString().trimmed();
    Clicar(w, "bLido");
    return 1;
  });
  recados->tUsuEnvRecTimer(timer);
  EXPECT_EQ(linhas, 1);
  EXPECT_EQ(remetente, "BIA");
  // The columns are titled, none by its field name.
  EXPECT_EQ(titulos, QStringList({"Cód. Remetente", "Remetente", "Data", "Hora", "Recado", "Código"}));
  EXPECT_EQ(Valor("select lid from usurec where rec = 'Reunião às 15h'"), "1");
  EXPECT_EQ(Valor("select lid from usurec where rec = 'para a Bia'"), "0");  // someone else's
  EXPECT_TRUE(timer.isActive());

  DialogosRoteiro nada;  // all read: nothing shows at the next tick
  recados->tUsuEnvRecTimer(timer);
  EXPECT_TRUE(timer.isActive());
}

TEST_F(Recados, NaoLidoVoltaNoProximoTique) {
  DialogosRoteiro dialogos;
  dialogos.EsperarModal("fRecRec", [](QWidget&) { return 2; });
  dialogos.EsperarModal("fRecRec", [](QWidget&) { return 2; });
  recados->tUsuEnvRecTimer(timer);
  recados->tUsuEnvRecTimer(timer);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(Recados, ResponderEnviaAoRemetenteEMarcaLido) {
  DialogosRoteiro dialogos;
  QString destinatario, nome;
  dialogos.EsperarModal("fRecRec", [&](QWidget& w) {
    Clicar(w, "bResponder");
    return 1;
  });
  dialogos.EsperarModal("fEnvRec", [&](QWidget& w) {
    destinatario = w.findChild<QLineEdit*>("eCodUsuDes")->text();
    // The recipient is a search on the users: its name shows beside the code.
    auto* busca = w.findChild<tEditFind*>("eCodUsuDes");
    nome = busca ? busca->EditDescricao()->text().trimmed() : QString("<sem busca>");
    w.findChild<QLineEdit*>("eRec")->setText("  Combinado  ");
    Clicar(w, "bCon");
    return 1;
  });
  dialogos.EsperarMensagem("Recado Enviado com Sucesso", 1);
  recados->tUsuEnvRecTimer(timer);
  EXPECT_EQ(destinatario, "2");
  EXPECT_EQ(nome, "BIA");
  EXPECT_EQ(Valor("select lid from usurec where rec = 'Reunião às 15h'"), "1");
  EXPECT_EQ(Valor("select codusuori || '>' || codusudes || ' ' || lid || ' ' || horrec || ' ' || "
                  "to_char(datrec, 'DD/MM/YYYY HH24:MI:SS') from usurec where rec like '%Combinado%'"),
            "1>2 0 10:05:07 13/12/2026 10:05:07");
  ASSERT_GE(dialogos.Pedidos().size(), 3u);
  EXPECT_EQ(dialogos.Pedidos()[2].texto, "Combinado");
}

TEST_F(Recados, EnviarComDestinatarioVazioGravaVazio) {
  DialogosRoteiro dialogos;
  dialogos.EsperarModal("fEnvRec", [&](QWidget& w) {
    w.findChild<QLineEdit*>("eRec")->setText("sem destino");
    Clicar(w, "bCon");
    return 1;
  });
  dialogos.EsperarMensagem("Recado Enviado com Sucesso", 1);
  recados->EnviarRecado1Click();
  EXPECT_EQ(Valor("select coalesce(codusudes::text, 'nulo') from usurec where rec = 'sem destino'"), "nulo");
}
// A form holds its transaction open (its work waits on a dialog) when the
// main window's message tick comes: the tick does nothing, so the form's
// work is neither joined nor committed; the next tick without it shows the
// messages.
TEST_F(Recados, TiqueComTransacaoDeUmFormularioAbertaEspera) {
  DialogosRoteiro dialogos;
  TemporizadoresJanela temporizadores(janela);
  temporizadores.tUsuEnvRec->setInterval(0);
  conexao->StartTransaction();
  conexao->ExecSQL("insert into usuario (cod, usu) values (3, 'CAIO')");
  temporizadores.tUsuEnvRec->start();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(conexao->InTransaction());
  conexao->Rollback();
  EXPECT_EQ(Valor("select count(*) from usuario where cod = 3"), "0");
  EXPECT_TRUE(dialogos.Pedidos().empty());

  bool mostrou = false;
  dialogos.EsperarModal("fRecRec", [&](QWidget&) {
    mostrou = true;
    temporizadores.tUsuEnvRec->stop();
    return 2;
  });
  for (int i = 0; i < 50 && !mostrou; ++i) QCoreApplication::processEvents();
  temporizadores.Parar();
  EXPECT_TRUE(mostrou);
}

}  // namespace
