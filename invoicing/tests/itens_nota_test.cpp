// test-label: gui
// Items in and out of a note through the "Produtos" buttons: one
// transaction per column of the product dialog with its tax rows, fiscal
// stock and the note's totals; the deletion giving all of it back; the
// refusals of a note whose document may no longer change.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QStyleOptionViewItem>
#include <QPushButton>
#include <QTableWidget>

#include "invoicing/tests/nota_cabecalho_teste.h"
#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/dbgrid.h"
#include "masterdata/taxes/registro.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "testsupport/outra_estacao.h"

namespace {

// A column of the product dialog's grid: the variant and its quantity.
struct ColunaProduto {
  const char* codigo;
  const char* quantidade;
};

class ItensNota : public NotaCabecalhoTeste {
protected:
  void SetUp() override {
    NotaCabecalhoTeste::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosEntradaItens();
    RegistrarFormulariosImpostos();
    Exec("insert into mercador (cod, codbar, mer, uni, codclafis, codtriicm, codsitopesimnac, estfis) values "
         "(7, '200', 'Meia', '', 'A', 0, 102, 10), (8, '300', 'Cinto', 'PC', 'A', 0, 102, 10)");
    Exec("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval) values ('5102', 1, 'A', 'SP', 10, 100)");
  }
  // The dialog confirmed once with the columns and the typed value, then left;
  // a message expected before the dialog comes back, when given.
  void Confirmar(std::vector<ColunaProduto> colunas, const char* valor, const char* mensagem = nullptr) {
    dialogos.EsperarModal("TmovInsPro", [colunas, valor](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      d.sgQua->setColumnCount(static_cast<int>(colunas.size()));
      for (int c = 0; c < static_cast<int>(colunas.size()); ++c) {
        d.sgQua->setItem(0, c, new QTableWidgetItem(QString::fromLatin1(colunas[c].codigo)));
        d.sgQua->setItem(2, c, new QTableWidgetItem(QString::fromLatin1(colunas[c].quantidade)));
      }
      d.eVal->setText(QString::fromUtf8(valor));
      return int(mrOk);
    });
    if (mensagem) dialogos.EsperarMensagem(QString::fromUtf8(mensagem), 1);
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  }
  QString Totais() {
    return Texto("select valbru::numeric(12,2) || '/' || valliq::numeric(12,2) || '/' || qua::numeric(12,4) "
                 "from notfis where c = 1");
  }
  QString Estoques() {
    return Texto("select string_agg(cod || '=' || estfis::numeric(12,2), ',' order by cod) from mercador");
  }
};

TEST_F(ItensNota, UmItemPorColunaComImpostosEstoqueETotais) {
  Nota(1, 10, "valbru = 0, valliq = 0, qua = 0");
  Exec("insert into parnotfi (cnotfis, num, dat, val) values (1, '1', '2026-07-15', 30)");
  auto f = Abrir<tCadNotFisNew>();
  EXPECT_FALSE(f->SpeedButton3->isEnabled());
  Confirmar({{"7", "2"}, {"8", "0"}, {"8", "1"}}, "10,00");
  f->SpeedButton2->click();
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || uni || ':' || qua::numeric(12,2) || ':' || cfo || ':' || "
                  "codtriicm, ',' order by cod) from itenotfi"),
            "7:UN:2.00:5102:0,8:PC:1.00:5102:0");
  EXPECT_EQ(Texto("select count(*) from impnf"), "2");
  // 30.00 of goods less the 10 % ICMS the note deducts.
  EXPECT_EQ(Totais(), "30.00/27.00/3.0000");
  EXPECT_EQ(Estoques(), "7=8.00,8=9.00");
  EXPECT_EQ(Texto("select count(*) from parnotfi"), "0");
  EXPECT_EQ(f->qIte->RecordCount(), 2);
  // Out again: everything back.
  f->qIte->First();
  f->SpeedButton1->click();
  f->qIte->First();
  f->SpeedButton1->click();
  EXPECT_EQ(Totais(), "0.00/0.00/0.0000");
  EXPECT_EQ(Estoques(), "7=10.00,8=10.00");
  EXPECT_EQ(Texto("select count(*) from impnf"), "0");
}

// Each column of the dialog is its own transaction: a tax failure on the
// second one takes back only its item, stock and totals.
TEST_F(ItensNota, FalhaNosImpostosDaSegundaColunaDesfazSoEla) {
  Nota(1, 10, "valbru = 0, valliq = 0, qua = 0");
  // The first column's ICMS is 2.00, the second's 1.00.
  Exec("alter table impnf add constraint impnf_teste check (valimp > 1.5) not valid");
  auto f = Abrir<tCadNotFisNew>();
  // The second column's failure is told before the dialog comes back.
  Confirmar({{"7", "2"}, {"8", "1"}}, "10,00", "Erro ao inserir impostos no item");
  f->SpeedButton2->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select string_agg(codmer::text, ',' order by cod) from itenotfi"), "7");
  EXPECT_EQ(Texto("select count(*) from impnf"), "1");
  EXPECT_EQ(Totais(), "20.00/18.00/2.0000");
  EXPECT_EQ(Estoques(), "7=8.00,8=10.00");
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(ItensNota, NotaDeEntradaRecebeEstoque) {
  Nota(1, 10, "valbru = 0, valliq = 0, qua = 0, ent = 1, cfop = '1102'");
  Exec("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval) values ('1102', 1, 'A', 'SP', 10, 100)");
  auto f = Abrir<tCadNotFisNew>();
  Confirmar({{"7", "3"}}, "5,00");
  f->SpeedButton2->click();
  EXPECT_EQ(Estoques(), "7=13.00,8=10.00");
  f->SpeedButton1->click();
  EXPECT_EQ(Estoques(), "7=10.00,8=10.00");
}

TEST_F(ItensNota, ExclusaoTiraOsImpostosComSeuSinal) {
  Nota(1, 10, "valbru = 100, valliq = 107.5, qua = 1");
  Item(1, 1, "1", "100", "5102", 7);
  Exec("insert into impnf (coditenotfis, codimp, valimp) values (1, 2, 10), (1, 1, 2.5)");
  Exec("insert into parnotfi (cnotfis, num, dat, val) values (1, '1', '2026-07-15', 107.5)");
  auto f = Abrir<tCadNotFisNew>();
  // A tax row of a tax no longer registered keeps the item, its taxes and the plan.
  Exec("insert into impnf (coditenotfis, codimp, valimp) values (1, 99, 1)");
  f->SpeedButton1->click();
  EXPECT_EQ(Texto("select count(*) || '/' || (select count(*) from parnotfi) from itenotfi"), "1/1");
  EXPECT_EQ(Totais(), "100.00/107.50/1.0000");
  Exec("delete from impnf where codimp = 99");
  f->SpeedButton1->click();
  EXPECT_EQ(Totais(), "0.00/0.00/0.0000");
  EXPECT_EQ(Estoques(), "7=11.00,8=10.00");
  EXPECT_EQ(Texto("select (select count(*) from itenotfi) || '/' || (select count(*) from impnf) || '/' || "
                  "(select count(*) from parnotfi)"),
            "0/0/0");
}

TEST_F(ItensNota, SituacaoDoRegimeEValorComTodasAsCasas) {
  GravarNFe("[Emitente]\r\nCnpj=11.222.333/0001-81\r\nUf=SP\r\nCRT=1\r\n");
  Exec("insert into config (con, val) values ('ForValUniVen', '8.6')");
  Exec("insert into triicmcf (codclafis, codcfo, codtriicm) values ('B', '5102', 60)");
  Exec("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval) values ('5102', 1, 'B', 'SP', 10, 100)");
  Exec("insert into mercador (cod, codbar, mer, uni, codclafis, codtriicm, codsitopesimnac) values "
       "(9, '400', 'Bota', 'PR', 'B', 0, 101)");
  Nota(1, 10, "valbru = 0, valliq = 0, qua = 0");
  auto f = Abrir<tCadNotFisNew>();
  Confirmar({{"7", "1"}, {"9", "1"}}, "1,234567");
  f->SpeedButton2->click();
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || codtriicm || ':' || valven::text, ',' order by cod) "
                  "from itenotfi"),
            "7:102:1.2345670000,9:60:1.2345670000");
}

TEST_F(ItensNota, NotaQueNaoPodeMudarRecusaItens) {
  Nota(1, 10, "valbru = 10, valliq = 10, qua = 1");
  Item(1, 1, "1", "10");
  auto f = Abrir<tCadNotFisNew>();
  const struct {
    const char* status;
    const char* texto;
  } casos[] = {{"sitnfe = 1", "Nota Fiscal em processo"},
               {"sitnfe = 0, imp = 1", "Nota Fiscal Impressa"},
               {"sitnfe = 3, imp = 0", "Nota Fiscal Eletrônica Autorizada"},
               {"sitnfe = 5, imp = 0", "Nota Fiscal Eletrônica Cancelada"}};
  for (const auto& c : casos) {
    Exec(QStringLiteral("update notfis set %1").arg(QLatin1String(c.status)));
    f->p->Refresh();
    dialogos.EsperarMensagem(QString::fromUtf8(c.texto), 1);
    Tentar([&] { f->BitBtn1Click(); });
    dialogos.EsperarMensagem(QString::fromUtf8(c.texto), 1);
    Tentar([&] { f->SpeedButton1Click(); });
  }
  EXPECT_EQ(Texto("select count(*) from itenotfi"), "1");
}

// Another workstation changes the note (or deletes the item) after this
// form read it, while the user is in the command: each command takes its
// guard again on the note locked in its transaction, refuses with the
// guard's words and writes nothing (no item, no tax row, no stock, no
// totals, the plan kept).
TEST_F(ItensNota, MudadaEmOutraEstacaoRecusaOsComandos) {
  Nota(1, 10, "valbru = 10, valliq = 10, qua = 1");
  Item(1, 1, "1", "10", "5102", 7);
  Exec("insert into impnf (coditenotfis, codimp, valimp) values (1, 1, 1)");
  Exec("insert into parnotfi (cnotfis, num, dat, val) values (1, '1', '2026-07-15', 10)");
  auto noDialogo = [this](const char* sql) {
    return [this, sql](FormNotaFiscal& f, const QString& mensagem) {
      dialogos.EsperarModal("TmovInsPro", [this, sql](QWidget& w) {
        OutraConexao()->ExecSQL(QString::fromLatin1(sql));
        auto& d = static_cast<TmovInsPro&>(w);
        d.sgQua->setColumnCount(2);
        for (int c = 0; c < 2; ++c) {
          d.sgQua->setItem(0, c, new QTableWidgetItem(QStringLiteral("8")));
          d.sgQua->setItem(2, c, new QTableWidgetItem(QStringLiteral("1")));
        }
        d.eVal->setText(QStringLiteral("10,00"));
        return int(mrOk);
      });
      dialogos.EsperarMensagem(mensagem, 1);
      f.SpeedButton2->click();
    };
  };
  auto excluirDepois = [this](const char* sql) {
    return [this, sql](FormNotaFiscal& f, const QString& mensagem) {
      OutraConexao()->ExecSQL(QString::fromLatin1(sql));
      dialogos.EsperarMensagem(mensagem, 1);
      f.SpeedButton1->click();
    };
  };
  auto naoCadastrado = [this](FormNotaFiscal& f, const QString& mensagem) {
    dialogos.EsperarModal("fCliFor", [this](QWidget& w) {
      OutraConexao()->ExecSQL("update notfis set sitnfe = 1 where c = 1");
      for (auto [nome, valor] : {std::pair{"eInsMer", "Avulso"}, std::pair{"eInsQua", "2"}, std::pair{"eInsVal", "5"}})
        w.findChild<QLineEdit*>(QLatin1String(nome))->setText(QString::fromUtf8(valor));
      return 1;
    });
    dialogos.EsperarMensagem(mensagem, 1);
    f.InserirItemnocadastrado1->trigger();
  };
  const struct {
    const char* nome;
    std::function<void(FormNotaFiscal&, const QString&)> comando;
    const char* mensagem;
  } casos[] = {
      {"inserido: autorizada durante o diálogo", noDialogo("update notfis set sitnfe = 3 where c = 1"),
       "Nota Fiscal Eletrônica Autorizada"},
      {"inserido: impressa durante o diálogo", noDialogo("update notfis set imp = 1 where c = 1"),
       "Nota Fiscal Impressa"},
      {"excluído: enviada antes", excluirDepois("update notfis set sitnfe = 1 where c = 1"), "Nota Fiscal em processo"},
      {"excluído: cancelada antes", excluirDepois("update notfis set sitnfe = 5 where c = 1"),
       "Nota Fiscal Eletrônica Cancelada"},
      {"não cadastrado: enviada durante o painel", naoCadastrado, "Nota Fiscal em processo"},
  };
  const QString itens = Texto("select string_agg(cod || ':' || codmer, ',') from itenotfi");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    auto f = Abrir<tCadNotFisNew>();
    Tentar([&] { c.comando(*f, QString::fromUtf8(c.mensagem)); });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_FALSE(conexao->InTransaction());
    EXPECT_EQ(Texto("select string_agg(cod || ':' || codmer, ',') from itenotfi"), itens);
    EXPECT_EQ(Texto("select (select count(*) from impnf) || '/' || (select count(*) from parnotfi)"), "1/1");
    EXPECT_EQ(Totais(), "10.00/10.00/1.0000");
    EXPECT_EQ(Estoques(), "7=10.00,8=10.00");
    f.reset();
    Exec("update notfis set sitnfe = null, imp = 0 where c = 1");
  }
}

// The item's description, remark and purchase order typed while another
// workstation sends or prints the note: the statement decides on the note
// as stored now, so the signed item keeps its texts and the window says why.
TEST_F(ItensNota, TextosDoItemNaoMudamNaNotaEnviadaEmOutraEstacao) {
  Exec("alter table itenotfi add column if not exists obs text");
  Nota(1, 10, "valbru = 10, valliq = 10, qua = 1");
  Item(1, 1, "1", "10", "5102", 7);
  Exec("update itenotfi set mer = 'Meia', obs = 'azul', numpedcom = 'PC-1', numitepedcom = 1");
  auto outra = [this](const char* sql) {
    return [this, sql] { OutraConexao()->ExecSQL(QString::fromLatin1(sql)); };
  };
  const struct {
    const char* nome;
    std::function<void(FormNotaFiscal&, const QString&)> comando;
    const char* mensagem;
  } casos[] = {
      {"pedido de compra",
       [&](FormNotaFiscal& f, const QString& mensagem) {
         dialogos.EsperarModal("fCliFor", [&](QWidget& w) {
           outra("update notfis set imp = 1 where c = 1")();
           w.findChild<QLineEdit*>("eNumPedCom")->setText("PC-9");
           return 1;
         });
         dialogos.EsperarMensagem(mensagem, 1);
         f.EditarDadosdoPedidodeCompraItemSelecionado1->trigger();
       },
       "Nota Fiscal Impressa."},
      {"descrição",
       [&](FormNotaFiscal& f, const QString& mensagem) {
         dialogos.EsperarValor("Descrição", 1, "Meia longa", outra("update notfis set sitnfe = 1 where c = 1"));
         dialogos.EsperarMensagem(mensagem, 1);
         f.Alterardescriodoitem1->trigger();
       },
       "Nota Fiscal não está em digitação."},
      {"observação",
       [&](FormNotaFiscal& f, const QString& mensagem) {
         dialogos.EsperarValor("Obs", 1, "verde", outra("update notfis set sitnfe = 3 where c = 1"));
         dialogos.EsperarMensagem(mensagem, 1);
         f.EditarObservacaoItens(true);
       },
       "Nota Fiscal Eletrônica Autorizada"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    auto f = Abrir<tCadNotFisNew>();
    f->qIte->First();   // the row the user picks
    c.comando(*f, QString::fromUtf8(c.mensagem));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto("select mer || '/' || obs || '/' || numpedcom || '/' || numitepedcom from itenotfi"),
              "Meia/azul/PC-1/1");
    f.reset();
    Exec("update notfis set sitnfe = null, imp = 0 where c = 1");
  }
}

// Two workstations delete the same item at once: the second waits on the
// note the first holds and, once the first commits, finds the item gone
// and gives nothing back to stock a second time.
TEST_F(ItensNota, MesmoItemExcluidoEmDuasEstacoesDevolveOEstoqueUmaVez) {
  Nota(1, 10, "valbru = 20, valliq = 20, qua = 2");
  Item(1, 1, "1", "10", "5102", 7);
  Item(2, 1, "1", "10", "5102", 8);
  auto f = Abrir<tCadNotFisNew>();
  ASSERT_EQ(f->qIte->FieldByName("cod")->AsInteger(), 1);
  // The other workstation's deletion, as its form writes it: the note
  // first, then the stock and the item.
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update notfis set valbru = 10, valliq = 10, qua = 1 where c = 1");
  outra->ExecSQL("update mercador set estfis = estfis + 1 where cod = 7");
  outra->ExecSQL("delete from itenotfi where cod = 1");
  dialogos.EsperarMensagem("Favor re-indexar os arquivos", 1);
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { f->SpeedButton1->click(); }));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(Estoques(), "7=11.00,8=10.00");
  EXPECT_EQ(Totais(), "10.00/10.00/1.0000");
  EXPECT_EQ(Texto("select string_agg(cod::text, ',') from itenotfi"), "2");
  EXPECT_EQ(f->qIte->RecordCount(), 1);
}

TEST_F(ItensNota, GradeMostraTotalEstoqueEVermelho) {
  Exec("update mercador set estfis = case cod when 7 then -0.0001 else -0.0002 end");
  Nota(1, 10, "valbru = 4.13, valliq = 4.13, qua = 4");
  Item(1, 1, "3", "1.375", "5102", 7);
  Item(2, 1, "1", "0", "5102", 8);
  auto f = Abrir<tCadNotFisNew>();
  QStringList vistos;
  for (f->qIte->First(); !f->qIte->Eof(); f->qIte->Next()) {
    const QVariant estoque = f->qIte->FieldByName(QStringLiteral("EstFis"))->Value();
    vistos << f->qIte->FieldByName(QStringLiteral("valtot"))->AsCurrency().TextoSimples() + ':' +
                  (EstoqueNegativoItem(estoque) ? "vermelho" : "normal");
  }
  EXPECT_EQ(vistos, (QStringList{"4.13:normal", "0:vermelho"}));
  EXPECT_FALSE(EstoqueNegativoItem(QVariant()));
}

// What the grid shows of each item's product and declaration comes with the
// items themselves: the stock the insertion moved, and the declaration as
// soon as it is typed (only an import note shows one).
TEST_F(ItensNota, GradeReleEstoqueEDeclaracaoComOsItens) {
  Nota(1, 10, "valbru = 0, valliq = 0, qua = 0");
  auto f = Abrir<tCadNotFisNew>();
  Confirmar({{"7", "2"}, {"8", "1"}}, "10,00");
  f->SpeedButton2->click();
  const auto grade = [&] {
    QStringList linhas;
    for (f->qIte->First(); !f->qIte->Eof(); f->qIte->Next())
      linhas << f->qIte->FieldByName(QStringLiteral("EstFis"))->AsCurrency().TextoSimples() + ':' +
                    (f->qIte->FieldByName(QStringLiteral("TemDecImp"))->AsBoolean() ? "DI" : "-");
    return linhas;
  };
  EXPECT_EQ(grade(), (QStringList{"8:-", "9:-"}));
  // Another product's stock as it stands when the next item comes in.
  Exec("update mercador set estfis = -3 where cod = 7");
  Confirmar({{"8", "1"}}, "10,00");
  f->SpeedButton2->click();
  EXPECT_EQ(grade(), (QStringList{"-3:-", "8:-", "8:-"}));
  Exec("update notfis set cfop = '3102'");
  f->p->Refresh();
  f->qIte->Last();
  dialogos.EsperarModal("fCliFor", [](QWidget& w) {
    w.findChild<QLineEdit*>(QStringLiteral("eNumDecImp"))->setText(QStringLiteral("DI123"));
    return 1;
  });
  f->DeclaraodeImportao1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(grade(), (QStringList{"-3:-", "8:-", "8:DI"}));
}

// Where items have a remark, the description column shows it after the
// description: the same width as a description holding both words.
TEST_F(ItensNota, DescricaoDaGradeComAObservacao) {
  Exec("alter table itenotfi add column if not exists obs text");
  Nota(1, 10, "valbru = 3, valliq = 3, qua = 3");
  Item(1, 1, "1", "1", "5102", 7);
  Item(2, 1, "1", "1", "5102", 7);
  Item(3, 1, "1", "1", "5102", 7);
  Exec("update itenotfi set mer = case cod when 2 then 'Meia lote 5' else 'Meia' end, "
       "obs = case cod when 1 then 'lote 5' end");
  auto f = Abrir<tCadNotFisNew>();
  auto* grade = f->grdIte;
  ASSERT_NE(grade, nullptr);
  const int coluna = grade->ColunaDoCampo(QStringLiteral("Mer"));
  ASSERT_GE(coluna, 0);
  QStyleOptionViewItem opcao;
  opcao.font = grade->font();
  const auto largura = [&](int linha) {
    return grade->itemDelegate()->sizeHint(opcao, grade->model()->index(linha, coluna)).width();
  };
  EXPECT_EQ(largura(0), largura(1));
  EXPECT_GT(largura(0), largura(2));
}

TEST_F(ItensNota, ItemNaoCadastradoComCodigoProprio) {
  Nota(1, 10, "valbru = 0, valliq = 0, qua = 0");
  Exec("insert into parnotfi (cnotfis, num, dat, val) values (1, '1', '2026-07-15', 30)");
  auto f = Abrir<tCadNotFisNew>();
  QString cfopProposto;
  dialogos.EsperarModal("fCliFor", [&](QWidget& w) {
    cfopProposto = w.findChild<QLineEdit*>("eInsCfo")->text();
    for (auto [nome, valor] : {std::pair{"eInsMer", "Serviço avulso"}, std::pair{"eInsUni", "UN"},
                               std::pair{"eInsQua", "2"}, std::pair{"eInsVal", "5,00"}})
      w.findChild<QLineEdit*>(QLatin1String(nome))->setText(QString::fromUtf8(valor));
    return 1;
  });
  f->InserirItemnocadastrado1->trigger();
  EXPECT_EQ(cfopProposto, "5102");
  EXPECT_EQ(Texto("select (codmer = cod)::text || '/' || (trim(codbar) = cod::text)::text || '/' || mer from itenotfi"),
            "true/true/Serviço avulso");
  EXPECT_EQ(Totais(), "10.00/10.00/2.0000");
  EXPECT_EQ(Texto("select (select count(*) from impnf) || '/' || (select count(*) from parnotfi)"), "0/1");
  EXPECT_EQ(Estoques(), "7=10.00,8=10.00");
  // The description and the purchase order of the item.
  dialogos.EsperarValor("Descrição", 1, "Serviço de entrega");
  f->Alterardescriodoitem1->trigger();
  dialogos.EsperarModal("fCliFor", [](QWidget& w) {
    w.findChild<QLineEdit*>("eNumPedCom")->setText("PC-9");
    w.findChild<QLineEdit*>("eNumItePedCom")->setText("3");
    return 1;
  });
  f->EditarDadosdoPedidodeCompraItemSelecionado1->trigger();
  EXPECT_EQ(Texto("select mer || '/' || numpedcom || '/' || numitepedcom from itenotfi"), "Serviço de entrega/PC-9/3");
}

// The panel groups its fields under "Campos Obrigatórios" and "Campos
// Opcionais"; CFOP, origin and situation code are look-ups (F3), the CFOP
// and the situation show their descriptions, and the situation follows
// the regime: CSOSN of Simples Nacional for CRT 1, the ICMS's CST above it.
TEST_F(ItensNota, ItemNaoCadastradoComPesquisas) {
  Exec("insert into cfo (cfo, desnotfis, tipmovfis) values ('5933', 'Prestação de serviço', 1)");
  Exec("delete from orimer where cod = 2");
  Exec("insert into orimer (cod, orimer) values (2, 'Estrangeira - Mercado interno')");
  Exec("delete from sitopesimnac where cod = 102");
  Exec("insert into sitopesimnac (cod, sitopesimnac) values (102, 'Sem permissão de crédito')");
  Exec("delete from triicm where cod = 41");
  Exec("insert into triicm (cod, triicm) values (41, 'Não tributada')");
  Nota(1, 10, "valbru = 0, valliq = 0, qua = 0");
  auto f = Abrir<tCadNotFisNew>();
  IncorporarArquivosIni(QStringLiteral("Fin,Ven,NF"));   // the tables looked up, as the start-up assembles them
  const AuxiliaresCampo antes = InstalarAuxiliaresCampo({});
  InstalarAuxiliaresCampoPadrao();   // as the program's start installs them
  // A look-up answered by the row whose field holds the value.
  auto escolher = [this](QLineEdit* e, const char* campo, const QVariant& valor) {
    dialogos.EsperarModal("FinGer", [campo, valor](QWidget& w) {
      auto* busca = qobject_cast<TFinGer*>(&w);
      if (!busca || !busca->DataSetAtual() || !busca->DataSetAtual()->Locate(QLatin1String(campo), valor))
        return int(mrCancel);
      return int(mrOk);
    });
    e->setFocus();
    QTest::keyClick(e, Qt::Key_F3);
  };
  struct Caso {
    const char* crt;
    const char* legenda;
    int situacao;
    const char* descricao;
  };
  for (const Caso& c : {Caso{"1", "CSOSN:", 102, "Sem permissão de crédito"}, Caso{"3", "CST:", 41, "Não tributada"}}) {
    SCOPED_TRACE(c.crt);
    GravarNFe("[Emitente]\r\nCnpj=11.222.333/0001-81\r\nUf=SP\r\nCRT=" + QByteArray(c.crt) + "\r\n");
    QStringList grupos;
    QString legenda, cfoInicial, cfo, situacao;
    dialogos.EsperarModal("fCliFor", [&](QWidget& w) {
      for (auto* g : w.findChildren<QGroupBox*>()) grupos << g->title();
      legenda = w.findChild<QLabel*>("lInsTri")->text();
      cfoInicial = w.findChild<QLabel*>("lInsCfoDes")->text();
      escolher(w.findChild<QLineEdit*>("eInsCfo"), "cfo", QStringLiteral("5933"));
      cfo = w.findChild<QLineEdit*>("eInsCfo")->text() + '=' + w.findChild<QLabel*>("lInsCfoDes")->text();
      escolher(w.findChild<QLineEdit*>("eInsOri"), "cod", 2);
      escolher(w.findChild<QLineEdit*>("eInsTri"), "cod", c.situacao);
      situacao = w.findChild<QLineEdit*>("eInsTri")->text() + '=' + w.findChild<QLabel*>("lInsTriDes")->text();
      for (auto [nome, valor] : {std::pair{"eInsMer", "Montagem"}, std::pair{"eInsUni", "UN"},
                                 std::pair{"eInsQua", "1"}, std::pair{"eInsVal", "8,00"}})
        w.findChild<QLineEdit*>(QLatin1String(nome))->setText(QString::fromUtf8(valor));
      return 1;
    });
    f->InserirItemnocadastrado1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(grupos, (QStringList{QString::fromUtf8("Campos Obrigatórios"), "Campos Opcionais"}));
    EXPECT_EQ(legenda, QString::fromUtf8(c.legenda));
    EXPECT_EQ(cfoInicial, "Venda de mercadoria") << "the note's CFOP with its description";
    EXPECT_EQ(cfo, QString::fromUtf8("5933=Prestação de serviço"));
    EXPECT_EQ(situacao, QString::number(c.situacao) + '=' + QString::fromUtf8(c.descricao));
    EXPECT_EQ(Texto("select cfo || '/' || codorimer || '/' || codtriicm from itenotfi order by cod desc limit 1"),
              "5933/2/" + QString::number(c.situacao));
  }
  InstalarAuxiliaresCampo(antes);
}

TEST_F(ItensNota, ItemNaoCadastradoRecusadoNoRegimeNormalComContabil) {
  GravarNFe("[Emitente]\r\nCnpj=11.222.333/0001-81\r\nUf=SP\r\nCRT=3\r\n");
  Nota(1, 10, "valbru = 0, valliq = 0, qua = 0");
  auto& empresa = RegCli.Cadastro[EmpresaAtual];
  const bool antes = empresa.ModContabil;
  empresa.ModContabil = true;
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem("é necessário que o produto esteja previamente cadastrado", 1);
  f->InserirItemnocadastrado1->trigger();
  empresa.ModContabil = antes;
  EXPECT_EQ(Texto("select count(*) from itenotfi"), "0");
}

}  // namespace
