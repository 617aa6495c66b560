// test-label: gui
// The receivables list's other commands on its marked rows: the category
// change, customer labels, the simplified slip, the postponement, the grid
// keys and the column order kept when the list closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <initializer_list>

#include "finance/receivables/relrec.h"
#include "finance/receivables/tests/relrec_pelo_menu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/registro.h"

namespace {

// The customer-label form: its query q with the where marker.
TForm* EtiquetasFalsasOperacoes(QWidget* dono) {
  auto* f = new TForm(dono);
  f->setObjectName(QStringLiteral("tRelEtiCli"));
  auto* q = new Consulta(f);
  q->setObjectName(QStringLiteral("q"));
  q->SQL = {QStringLiteral("select cod, raz from cliente"), QStringLiteral("/*w*/ order by raz")};
  return f;
}

// Receivable 20 of customer 2 (category 2): 201 open, due 10/07/2026.
class RelRecOperacoesTeste : public RelRecPeloMenu {
protected:
  void SetUp() override {
    RelRecPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    categorias_ = CategoriasPermitidas;
    RegistrarFormulario(QStringLiteral("tRelEtiCli"), EtiquetasFalsasOperacoes);
    Preparar("insert into receber (cod, codcli, doc, datemi, datlan, codcat) values "
             "(20, 2, '7', '2026-06-01', '2026-06-01', 2);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag) values "
             "(201, 20, '1', '2026-07-10', 40, 0, 0)");
  }
  void TearDown() override {
    CategoriasPermitidas = categorias_;
    RelRecPeloMenu::TearDown();
  }

private:
  QString categorias_;
};

TEST_F(RelRecOperacoesTeste, MudarCategoriaSoParaPermitida) {
  CategoriasPermitidas = QStringLiteral("1,2,3");
  Preparar("insert into categori (cod, cat) values (1, 'Matriz'), (2, 'Filial'), (3, 'Loja'), (4, 'Outra')");
  NaLista([this](TRelRec& l) {
    Marcar(l, {101, 201});
    struct {
      const char* codigo;
      const char* mensagem;
    } recusas[] = {{"", "Informe a nova categoria"}, {"4", "Categoria 4 não permitida"}};
    for (const auto& r : recusas) {
      l.eCodCat_Nov->setText(QString::fromUtf8(r.codigo));
      dialogos.EsperarMensagem(QString::fromUtf8(r.mensagem), 1);
      l.Button1->click();
    }
    EXPECT_EQ(Texto("select string_agg(cod || ':' || codcat, ',' order by cod) from receber"), "10:1,20:2");
    l.eCodCat_Nov->setText(QStringLiteral("3"));
    l.Button1->click();
    return int(mrCancel);
  });
  EXPECT_EQ(Texto("select string_agg(cod || ':' || codcat, ',' order by cod) from receber"), "10:3,20:3");
}

TEST_F(RelRecOperacoesTeste, EtiquetasAteQuinhentosClientes) {
  // With customers 1 and 2, 500 distinct customers; one more is refused.
  Preparar("update cliente set raz = fan;"
           "insert into cliente (cod, fan, raz, ativo) select g, 'Cliente ' || g, 'Cliente ' || g, 1 "
           "from generate_series(3, 501) g;"
           "insert into receber (cod, codcli, doc, datemi, datlan, codcat) "
           "select 1000 + g, g, 'E' || g, '2026-06-01', '2026-06-01', 1 from generate_series(3, 500) g;"
           "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag) "
           "select 5000 + g, 1000 + g, '1', '2026-07-10', 10, 0, 0 from generate_series(3, 500) g");
  QString sql;
  NaLista([&](TRelRec& l) {
    l.dgnLis->SelectAll(1);
    dialogos.EsperarModal("tRelEtiCli", [&sql](QWidget& w) {
      sql = w.findChild<Consulta*>("q")->SQL.join(u' ');
      return int(mrCancel);
    });
    l.EtiquetadeCliente1->trigger();
    return int(mrCancel);
  });
  EXPECT_TRUE(sql.startsWith("select cod, raz from cliente where cliente.cod in (")) << sql.left(80).toStdString();
  EXPECT_TRUE(sql.endsWith(") order by raz"));
  // "cod, raz" and one code per customer, though customer 1 has two instalments.
  EXPECT_EQ(sql.count(u','), 500);

  Preparar("insert into receber (cod, codcli, doc, datemi, datlan, codcat) values (1501, 501, 'E501', '2026-06-01', "
           "'2026-06-01', 1);"
           "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag) values (5501, 1501, '1', '2026-07-10', 10, 0, 0)");
  NaLista([this](TRelRec& l) {
    l.dgnLis->SelectAll(1);
    dialogos.EsperarMensagem(QStringLiteral("Só é permitido emitir até 500 etiquetas por vez"), 1);
    l.EtiquetadeCliente1->trigger();
    l.dgnLis->SelectAll(0);
    dialogos.EsperarMensagem(QStringLiteral("Favor selecionar um ou mais clientes para emitir etiqueta"), 1);
    l.EtiquetadeCliente1->trigger();
    return int(mrCancel);
  });
}

// The simplified slip refuses open rows (without a real-estate module) and
// holds for its own request only.
TEST_F(RelRecOperacoesTeste, BoletoSimplificadoSoParaOPedido) {
  NaLista([this](TRelRec& l) {
    ListarTodas(l);
    Marcar(l, {101});
    dialogos.EsperarMensagem(QStringLiteral("Existem parcelas NÃO pagas selecionadas"), 1);
    l.ImprimirBoletoSimplificado1->trigger();
    EXPECT_EQ(l.cdLis->RecordCount(), 4);
    Marcar(l, {101, 103});
    bool simplificado = false, depois = true;
    dialogos.EsperarModal("tmovEmiRec", [&simplificado](QWidget& w) {
      simplificado = w.property("vBolSim").toBool();
      return int(mrCancel);
    });
    l.ImprimirBoletoSimplificado1->trigger();
    dialogos.EsperarModal("tmovEmiRec", [&depois](QWidget& w) {
      depois = w.property("vBolSim").toBool();
      return int(mrCancel);
    });
    l.BitBtn56->click();
    EXPECT_TRUE(simplificado);
    EXPECT_FALSE(depois);
    return Fechar(l);
  });
}

TEST_F(RelRecOperacoesTeste, ProrrogacaoRecusaContaPagaEAtualizaAsLinhas) {
  NaLista([this](TRelRec& l) {
    ListarTodas(l);
    Marcar(l, {101, 201});
    l.cdLis->Locate(QStringLiteral("Cod"), 103);
    dialogos.EsperarMensagem(QStringLiteral("Selecione uma conta a receber"), 1);
    l.ProrrogarVencimento1->trigger();
    l.cdLis->Locate(QStringLiteral("Cod"), 102);
    QString contas;
    dialogos.EsperarModal("TmovDatPro", [&contas, this](QWidget& w) {
      contas = w.property("Contas").toString();
      Preparar("update parrec set datpro = '2026-08-01', valblopro = 123.45 where cod in (101, 201)");
      return int(mrOk);
    });
    l.ProrrogarVencimento1->trigger();
    EXPECT_EQ(contas, QStringLiteral("101,201"));
    EXPECT_TRUE(l.cdLis->Locate(QStringLiteral("Cod"), 101));
    EXPECT_EQ(l.cdLis->FieldByName("DatPro")->AsString(), QStringLiteral("01/08/2026"));
    EXPECT_EQ(l.cdLis->FieldByName("ValBloPro")->AsCurrency(), Decimal::LerSimples(u"123.45").value());
    EXPECT_EQ(l.cdLis->FieldByName("NumBlo")->AsString(), QString());
    return Fechar(l);
  });
  UsuarioComum({"CadRec.ProVenBol"});
  NaLista([this](TRelRec& l) {
    dialogos.EsperarMensagem(QStringLiteral("prorrogar vencimento de boleto"), 1);
    l.ProrrogarVencimento1->trigger();
    return int(mrCancel);
  });
}

// Deleting goes through the register: a rental instalment is refused and
// the next marked one deleted after the register's question.
TEST_F(RelRecOperacoesTeste, ExcluirPeloCadastro) {
  Preparar("update receber set tipcodmov = 102 where cod = 20");
  NaLista([this](TRelRec& l) {
    Marcar(l, {201, 102});
    dialogos.EsperarMensagem(QStringLiteral("Contrato originado por contrato"), 1);
    dialogos.EsperarMensagem(QStringLiteral("Excluir a parcela?"), 1);
    l.Excluir1->trigger();
    EXPECT_EQ(l.cdLis->RecordCount(), 3);   // the rows stay until the list is applied again
    return int(mrCancel);
  });
  EXPECT_EQ(Texto("select string_agg(cod::text, ',' order by cod) from parrec"), "101,103,201");
}

// Each line of the names memo is the start of a name, matched literally.
TEST_F(RelRecOperacoesTeste, MemoDeNomesBuscaOsCodigos) {
  const bool faturar = OpcoesReceber.FaturarReceitas;
  OpcoesReceber.FaturarReceitas = true;
  Preparar("insert into cliente (cod, fan, raz, ativo) values (3, 'Bar X', 'O''Brien Comércio', 1), (4, 'CasaXBoa', '', 1)");
  NaLista([this](TRelRec& l) {
    EXPECT_FALSE(l.mNomCli->isHidden());
    l.mNomCli->setPlainText(QStringLiteral("o'brien\ncasa_"));
    dialogos.EsperarMensagem(QStringLiteral("CASA_"), 1);
    QTest::mouseDClick(l.mNomCli->viewport(), Qt::LeftButton);
    EXPECT_EQ(l.eCodCli->text(), QStringLiteral("3,"));
    l.mNomCli->clear();
    QTest::mouseDClick(l.mNomCli->viewport(), Qt::LeftButton);
    EXPECT_EQ(l.eCodCli->text(), QString());
    return int(mrCancel);
  });
  OpcoesReceber.FaturarReceitas = faturar;
}

// A double-click on the observation opens the customer register on the
// row's customer; the row then says the text comes with the next listing.
TEST_F(RelRecOperacoesTeste, ObservacaoAbreOCadastroDoCliente) {
  RegistrarFormulario(QStringLiteral("tcadCliGen"), [](QWidget* d) {
    auto* f = new TForm(d);
    f->setObjectName(QStringLiteral("tcadCliGen"));
    return f;
  });
  NaLista([this](TRelRec& l) {
    l.cdLis->Locate(QStringLiteral("Cod"), 201);
    QString procurado;
    dialogos.EsperarModal("tcadCliGen", [&procurado](QWidget&) {
      procurado = Pg.gAbrirQuem + '|' + Pg.gCampoProcurado + '|' + Pg.gValorProcurado;
      return int(mrCancel);
    });
    QTest::mouseDClick(l.DBMemo1->viewport(), Qt::LeftButton);
    EXPECT_EQ(procurado, QStringLiteral("cliente|cod|2"));
    EXPECT_EQ(l.cdLis->FieldByName("ObsCli")->AsString(),
              QStringLiteral("O conteúdo será atualizado na próxima vez que usar o botão Aplicar"));
    EXPECT_EQ(l.DBMemo1->toPlainText(), l.cdLis->FieldByName("ObsCli")->AsString());
    return int(mrCancel);
  });
}

// Overdue open rows are written in red, the others in black.
TEST_F(RelRecOperacoesTeste, AtrasadasAbertasEmVermelho) {
  Preparar("insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag) values "
           "(104, 10, '4', '2026-05-20', 30, 0, 0)");
  NaLista([this](TRelRec& l) {
    ListarTodas(l);
    QMap<int, QColor> cores;
    for (int linha = 0; linha < l.cdLis->RecordCount(); ++linha) {
      const int recNo = l.dgnLis->Modelo()->RecNoDaLinha(linha);
      cores[l.cdLis->ValorNaLinha(recNo, l.cdLis->FieldByName("Cod")).toInt()] = l.dgnLis->CorTextoLinha(linha);
    }
    EXPECT_EQ(cores.value(104), QColor(Qt::red));
    EXPECT_EQ(cores.value(103), QColor(Qt::black));   // received
    EXPECT_EQ(cores.value(101), QColor(Qt::black));   // not due
    return Fechar(l);
  });
}

// Ctrl with a key ticks the row; Enter receives what is ticked.
TEST_F(RelRecOperacoesTeste, TeclasDaGrade) {
  NaLista([this](TRelRec& l) {
    l.cdLis->Locate(QStringLiteral("Cod"), 201);
    QTest::keyClick(l.dgnLis, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(l.cdLis->FieldByName("Sel")->AsBoolean());
    QTest::keyClick(l.dgnLis, Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(l.cdLis->FieldByName("Sel")->AsBoolean());
    dialogos.EsperarMensagem(QStringLiteral("Não existem itens selecionados"), 1);
    l.dgnLis->setFocus();
    QTest::keyClick(l.dgnLis, Qt::Key_Return);
    return int(mrCancel);
  });
}

TEST_F(RelRecOperacoesTeste, OrdemDasColunasGuardadaAoFechar) {
  NaLista([](TRelRec& l) {
    l.dgnLis->SetColsOrder(QStringLiteral("Sel,Cli,CodRec"));
    l.close();
    return int(mrCancel);
  });
  const QString ordem = LerValorIni(ResolverCaminho(QStringLiteral("\\ini\\telas.ini")), QStringLiteral("RelRec.layout"),
                                    QStringLiteral("dgnLis.Colunas"));
  EXPECT_TRUE(ordem.startsWith(QStringLiteral("Sel,Cli,CodRec,"))) << ordem.toStdString();
  NaLista([&ordem](TRelRec& l) {
    EXPECT_EQ(l.dgnLis->GetColsOrder(), ordem);
    return int(mrCancel);
  });
}

}  // namespace
