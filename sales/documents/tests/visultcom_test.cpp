// test-label: db
// The last purchases or sales window beside a document's item entry: the
// column formats of the options, the purchases of every variant of the
// reference typed, the sales to the customer with the days since and the
// exchange mark, and the caller's one-second follow of the item dialog.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/form.h"
#include "sales/documents/acompanhamento_item.h"
#include "sales/documents/registro.h"
#include "sales/documents/visultcom.h"
#include "sales/documents/tests/dialogos_venda_teste.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
namespace falso {
// The item entry dialog as the side window reads it: its product-code edit,
// its product name and its product table.
class TmovInsPro : public TForm {
public:
  TmovInsPro() {
    setObjectName("movInsPro");
    eCodMer = new QLineEdit(this);
    eCodMer->setObjectName("eCodMer");
    eMer = new QLineEdit(this);
    eMer->setObjectName("eMer");
    eQua = new QLineEdit(this);
    eQua->setObjectName("eQua");
    tMer = new Tabela(this);
    tMer->setObjectName("tMer");
    tMer->SetConnection(Conexao);
    tMer->SetTableName("mercador");
    tMer->Open();
    setGeometry(100, 80, 400, 300);
  }
  // The person typed the product's code and left the code edit.
  void Escolher(int cod) {
    ASSERT_TRUE(tMer->Locate("cod", cod));
    eMer->setText(tMer->FieldByName("mer")->AsString());
    eQua->setFocus();
  }
  QLineEdit* eCodMer;
  QLineEdit* eMer;
  QLineEdit* eQua;
  Tabela* tMer;
};
}  // namespace falso

class UltimasComprasTeste : public DialogosVendaBase {
protected:
  void SetUp() override {
    DialogosVendaBase::SetUp();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 10), QTime(15, 0)); });
    // The purchase, sale, customer and exchange tables of other modules,
    // with the columns the window reads, where the shipped schema lacks them.
    for (const char* sql : {
             "alter table mercador add column if not exists codtam character(4), "
             "add column if not exists codpad integer",
             "alter table pedent add column if not exists dat date, add column if not exists codfor integer",
             "alter table pedsai add column if not exists dat date, add column if not exists codcli integer",
             "create table if not exists itepeden (cod serial primary key, codped integer, codmer integer, "
             "qua numeric, val numeric)",
             "create table if not exists cliente (cod serial primary key)",
             "alter table cliente add column if not exists fan character(60)",
             "create table if not exists trodev (cod serial primary key)",
             "alter table trodev add column if not exists codcli integer",
         })
      Exec(sql);
    Exec("insert into mercador (cod, codbar, mer, codtam) values (20, 'REF20', 'Blusa P', 'P'), "
         "(21, 'REF20', 'Blusa M', 'M'), (22, 'REF20', 'Blusa G', 'G'), (23, 'REF2', 'Meia', ''), "
         "(30, 'REF30', 'Boné', '')");
    Exec("insert into forneced (cod, raz, fan) values (1, 'Malhas Sul Ltda', 'Malhas Sul'), "
         "(2, 'Fios Norte Ltda', 'Fios Norte')");
    Exec("insert into pedent (cod, dat, codfor) values (1, '2026-01-05', 1), (2, '2026-02-20', 2), "
         "(3, '2026-03-01', 1)");
    Exec("insert into itepeden (codped, codmer, qua, val) values (1, 20, 10, 12.5), (2, 21, 4, 13), "
         "(3, 22, 6, 14), (3, 23, 100, 1), (2, 30, 1, 9)");
  }
  void TearDown() override {
    acompanhamento.reset();
    dialogo.reset();
    Relogio::DefinirAgora({});
    DialogosVendaBase::TearDown();
  }

  void Abrir(AcompanhamentoItem::Tipo tipo, int codCli = 0) {
    dialogo = std::make_unique<falso::TmovInsPro>();
    dialogo->show();
    acompanhamento = std::make_unique<AcompanhamentoItem>(*dialogo, tipo, [codCli] { return codCli; });
    ASSERT_TRUE(acompanhamento->Janela());
  }
  TmovVisUltCom& Janela() { return *acompanhamento->Janela(); }
  // The rows of the data set the grid shows, the fields given joined by "|".
  QStringList Linhas(const QStringList& campos) {
    TDataSet* ds = Janela().dsUltCom->DataSet();
    QStringList r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      QStringList l;
      for (const QString& c : campos) l << ds->FieldByName(c)->DisplayText().trimmed();
      r << l.join('|');
    }
    return r;
  }

  std::unique_ptr<falso::TmovInsPro> dialogo;
  std::unique_ptr<AcompanhamentoItem> acompanhamento;
};

struct CasoFormato {
  const char* valor;       // nullptr: no option stored
  int largura;
  const char* formato;
  bool mensagem;           // "Erro de configuração"
};

TEST_F(UltimasComprasTeste, FormatoDaQuantidadeVemDaOpcao) {
  const CasoFormato casos[] = {
      {"8.3", 11, "#,##0.000", false},
      {"6.x", 6, "#,##0.", false},
      {nullptr, 8, "#,##0.00", false},
      {"x.2", 8, "#,##0.00", true},
  };
  for (const CasoFormato& c : casos) {
    SCOPED_TRACE(c.valor ? c.valor : "padrão");
    Exec("delete from config where con in ('ForQuaCom', 'ForValCom')");
    if (c.valor) conexao->ExecSQL("insert into config (con, val) values ('ForQuaCom', $1)", {QString(c.valor)});
    if (c.mensagem) dialogos.EsperarMensagem("ForQuaCom", 1);
    Abrir(AcompanhamentoItem::Tipo::Compras);
    dialogo->Escolher(20);
    acompanhamento->Acompanhar();
    const TField* qua = Janela().qUltCom->FieldByName("qua");
    EXPECT_EQ(qua->DisplayWidth, c.largura);
    EXPECT_EQ(qua->DisplayFormat, c.formato);
    EXPECT_EQ(Janela().qUltCom->FieldByName("val")->DisplayFormat, "#,##0.00");
    EXPECT_EQ(Texto("select val from config where con = 'ForValCom'"), "6.2");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    if (c.mensagem) {
      EXPECT_EQ(dialogos.Pedidos().back().titulo, "Erro de configuração");
    }
    acompanhamento.reset();
  }
}

TEST_F(UltimasComprasTeste, ComprasDeTodasAsVariantesDaReferenciaMaisNovasPrimeiro) {
  Abrir(AcompanhamentoItem::Tipo::Compras);
  EXPECT_EQ(Janela().Caption(), "Últimas Compras");
  EXPECT_EQ(Janela().vSqlUltCom.count("/*codmer*/"), 1);
  dialogo->Escolher(21);
  acompanhamento->Acompanhar();
  EXPECT_EQ(Janela().lPro->text(), "REF20");
  EXPECT_EQ(Linhas({"dat", "fan", "qua"}),
            QStringList({"01/03/2026|Malhas Sul|6,00", "20/02/2026|Fios Norte|4,00", "05/01/2026|Malhas Sul|10,00"}));
  EXPECT_EQ(Janela().CodigosDaReferencia("REF20"), QList<int>({20, 21, 22}));
}

TEST_F(UltimasComprasTeste, AcompanhaODialogoSoForaDoCodigoEComOutroProduto) {
  Abrir(AcompanhamentoItem::Tipo::Compras);
  EXPECT_EQ(acompanhamento->Temporizador()->interval(), 1000);
  // Beside the dialog, with its top and height.
  EXPECT_EQ(Janela().frameGeometry().left(), dialogo->frameGeometry().right() + 1);
  EXPECT_EQ(Janela().frameGeometry().top(), dialogo->frameGeometry().top());
  EXPECT_EQ(Janela().height(), dialogo->height());

  // Still in the code edit: the product is not taken yet.
  dialogo->Escolher(30);
  dialogo->eCodMer->setFocus();
  acompanhamento->Acompanhar();
  EXPECT_EQ(Janela().lPro->text(), "Referência");
  dialogo->eQua->setFocus();
  acompanhamento->Acompanhar();
  EXPECT_EQ(Janela().lPro->text(), "REF30");
  EXPECT_EQ(Linhas({"fan"}), QStringList({"Fios Norte"}));

  // No name: nothing to show yet.
  dialogo->Escolher(20);
  dialogo->eMer->clear();
  acompanhamento->Acompanhar();
  EXPECT_EQ(Janela().lPro->text(), "REF30");

  // Freed with the entry.
  QPointer<TmovVisUltCom> janela(&Janela());
  acompanhamento.reset();
  EXPECT_TRUE(janela.isNull());
}

TEST_F(UltimasComprasTeste, VendasAoClienteComDiasETroca) {
  Exec("insert into cliente (cod, fan) values (1, 'Loja Ana'), (2, 'Loja Bia')");
  Exec("insert into pedsai (cod, dat, codcli) values (1, '2026-03-10', 1), (2, '2026-03-01', 1), "
       "(3, '2026-03-05', 2)");
  Exec("insert into itepedsa (codped, codmer, quaven, valven) values (1, 20, 2, 30), (2, 21, 1, 31), "
       "(3, 21, 5, 29), (1, 30, 1, 9)");
  // The customer exchanged the small one; another customer the medium one.
  Exec("insert into trodev (cod, codcli) values (1, 1), (2, 2)");
  Exec("insert into itetrode (codtrodev, codmer, qua) values (1, 20, 1), (2, 21, 1)");
  Abrir(AcompanhamentoItem::Tipo::Vendas, 1);
  EXPECT_EQ(Janela().Caption(), "Últimas Vendas do item");
  EXPECT_EQ(Janela().dsUltCom->DataSet(), Janela().qUltVen);
  dialogo->Escolher(22);
  acompanhamento->Acompanhar();
  EXPECT_EQ(Linhas({"dat", "codmer", "QuaDia", "Tro"}),
            QStringList({"10/03|20|0|SIM", "01/03|21|9|NÃO"}));   // the sales' dates "dd/mm"
  EXPECT_FALSE(Janela().qUltVen->FieldByName("codtam")->Visible);

  // Sizes in use: their column shows.
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
  dialogo->Escolher(30);
  acompanhamento->Acompanhar();
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = false;
  EXPECT_TRUE(Janela().qUltVen->FieldByName("codtam")->Visible);
  EXPECT_EQ(Linhas({"codmer", "Tro"}), QStringList({"30|NÃO"}));
}

// A query that cannot run stops the refresh instead of failing every second.
TEST_F(UltimasComprasTeste, FalhaParaOTemporizador) {
  Abrir(AcompanhamentoItem::Tipo::Compras);
  ASSERT_TRUE(acompanhamento->Temporizador()->isActive());
  Exec("alter table itepeden rename column qua to qua_antiga");
  dialogo->Escolher(20);
  dialogo->eQua->setFocus();
  acompanhamento->Acompanhar();
  EXPECT_FALSE(acompanhamento->Temporizador()->isActive());
}

}  // namespace
