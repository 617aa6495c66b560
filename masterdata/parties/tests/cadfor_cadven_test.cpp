// test-label: db
// The supplier and seller registers: the supplier's document checks, the
// cascade discount, the copy of a supplier into the customers, the seller
// codes; and the main menu's rows that open the three registers.
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "masterdata/parties/cadcligen.h"
#include "masterdata/parties/cadfor.h"
#include "masterdata/parties/cadven.h"
#include "masterdata/parties/registro.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "shell/tests/janela_despachante.h"
#include "shell/menu_principal.h"

namespace {

class CadForTeste : public BancoParceiros {
protected:
  static bool NovoFornecedor(tcadFor& f, const QString& raz, const QString& cgc) {
    return NovoComDocumento(f, f.eRaz, raz, cgc);
  }
};

TEST_F(CadForTeste, DocumentoConferidoFormatadoENaoRepetido) {
  tcadFor f;
  dialogos.EsperarMensagem("CNPJ/CPF Incorreto", 1);
  EXPECT_FALSE(NovoFornecedor(f, "Fornecedor A", "11.222.333/0001-82"));
  EXPECT_TRUE(NovoFornecedor(f, "Fornecedor A", "11222333000181"));
  EXPECT_EQ(Texto("select cgc from forneced"), "11.222.333/0001-81");
  EXPECT_EQ(Texto("select fan from forneced"), "Fornecedor A");
  dialogos.EsperarMensagem("Código:   1|Raz Soc:  Fornecedor A|Fantasia: Fornecedor A", 1);
  EXPECT_FALSE(NovoFornecedor(f, "Fornecedor B", "11.222.333/0001-81"));
  // The all-zero CPF is a document like any other here.
  EXPECT_TRUE(NovoFornecedor(f, "Fornecedor C", "000.000.000-00"));
  dialogos.EsperarMensagem("CNPJ/CPF já existe", 1);
  EXPECT_FALSE(NovoFornecedor(f, "Fornecedor D", "00000000000"));
  // Without document a repeated name is refused.
  dialogos.EsperarMensagem("O fornecedor 1 possui o mesmo nome", 1);
  EXPECT_FALSE(NovoFornecedor(f, "FORNECEDOR A", ""));
  EXPECT_EQ(Contar("select count(*) from forneced"), 2);
}

TEST_F(CadForTeste, DescontoPadraoEmCascata) {
  tcadFor f;
  f.nav->Insert();
  Digitar(f.eRaz, "Fornecedor Desconto");
  for (TDBEdit* e : {f.eDes1, f.eDes2, f.eDes3, f.eDes4}) f.p->FieldByName(e->DataField())->SetAsString("10");
  f.nav->Post();
  EXPECT_EQ(Texto("select despad::numeric(10,4)::text from forneced"), "34.3900");
}

TEST_F(CadForTeste, CepDigitadoPelaMascaraGuardadoSemHifen) {
  tcadFor f;
  f.nav->Insert();
  Digitar(f.eRaz, "Fornecedor Cep");
  Digitar(f.eCep, "89010025");
  EXPECT_EQ(f.eCep->text(), "89010-025");
  f.nav->Post();
  EXPECT_EQ(Texto("select trim(cep) from forneced"), "89010025");
}

// Every column of the list has a caption, never the field's bare name.
TEST_F(CadForTeste, ListaComLegendaEmCadaColuna) {
  // The test schema carries every module's columns, the real-estate part's
  // broker commission among them: its captions come with that part.
  IncorporarArquivosIni(QStringLiteral("Imo"));
  tcadFor f;
  f.show();
  auto* lista = f.findChild<QAction*>("Lista1");
  ASSERT_NE(lista, nullptr);
  if (!f.DBGrid1->isVisible()) {
    dialogos.EsperarMensagem("Exibindo Lista", 1);
    lista->trigger();   // "Exibir > Lista"
  }
  ASSERT_TRUE(f.DBGrid1->isVisible());
  QAbstractItemModel* m = f.DBGrid1->model();
  ASSERT_GT(m->columnCount(), 0);
  QStringList titulos;
  for (int c = 0; c < m->columnCount(); ++c) {
    const TField* campo = f.DBGrid1->Modelo()->Campo(c);
    ASSERT_NE(campo, nullptr);
    EXPECT_FALSE(campo->DisplayLabel.isEmpty()) << campo->FieldName().toStdString();
    titulos << m->headerData(c, Qt::Horizontal).toString();
  }
  for (const char* legenda : {"Representante", "CFOP", "Desconto 1", "Desconto Padrão", "Frete", "Tipo de Pessoa"})
    EXPECT_TRUE(titulos.contains(QString::fromUtf8(legenda))) << legenda;
}

TEST_F(CadForTeste, CopiaParaClientesComCodigoProprio) {
  Exec("insert into cidade (cod, cid, uf) values (3, 'Natal', 'RN')");
  Exec("insert into cliente (raz) values ('Cliente Antigo'), ('Outro')");
  Exec("insert into forneced (cod, raz, fan, cgc, codcid, fon, ativo) values "
       "(1, 'Fornece Ltda', 'Fornece', '11.444.777/0001-61', 3, '84 1234-5678901234567890', 1)");
  tcadFor f;
  ASSERT_TRUE(f.p->Locate("cod", 1));
  dialogos.EsperarMensagem("Confirma cadastrar o fornecedor |Fornece|como cliente?", 1);
  dialogos.EsperarMensagem("O fornecedor foi cadastrado como cliente", 1);
  f.CadastrarcomoCliente1->trigger();
  EXPECT_EQ(Texto("select cod || ' ' || trim(raz) || ' ' || trim(fan) || ' ' || cgc || ' ' || codcid from cliente "
                  "where raz = 'Fornece Ltda'"),
            "3 Fornece Ltda Fornece 11.444.777/0001-61 3");
  // The customer's phone is shorter: the copy keeps what fits.
  EXPECT_EQ(Texto("select trim(fon) from cliente where cod = 3"), "84 1234-567890123456");
  // A second copy is refused by the document.
  dialogos.EsperarMensagem("Confirma cadastrar", 1);
  dialogos.EsperarMensagem("CNPJ/CPF já cadastro em Clientes", 1);
  f.CadastrarcomoCliente1->trigger();
  EXPECT_EQ(Contar("select count(*) from cliente"), 3);
}

// The next control the Tab key reaches.
QWidget* ProximoNaTabulacao(QWidget* w) {
  QWidget* proximo = w->nextInFocusChain();
  while (proximo != w && !(proximo->focusPolicy() & Qt::TabFocus)) proximo = proximo->nextInFocusChain();
  return proximo;
}

TEST_F(CadForTeste, TabulacaoPelaPosicaoNoPainel) {
  tcadFor f;
  EXPECT_EQ(ProximoNaTabulacao(f.eRaz), f.eFan);
  // The city's name and state beside its code are read, not typed: Tab
  // goes on to the postal code.
  EXPECT_EQ(ProximoNaTabulacao(f.eCodCid), f.eCep);
  tcadCliGen c;
  EXPECT_EQ(ProximoNaTabulacao(c.eLog), c.eNum);   // the number sits on the street's line
}

TEST_F(CadForTeste, AlterarSoHabilitadoNavegando) {
  Exec("insert into forneced (cod, raz) values (1, 'Fornece')");
  tcadFor f;
  f.Timer1Timer();
  EXPECT_TRUE(f.ALTERAR1->isEnabled());
  EXPECT_EQ(f.ALTERAR1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
  f.nav->Edit();
  f.Timer1Timer();
  EXPECT_FALSE(f.ALTERAR1->isEnabled());
  EXPECT_TRUE(f.ALTERAR1->shortcut().isEmpty());
}

struct CasoCodigoVendedor {
  const char* existentes;   // values for insert, or empty
  int esperado;
};

TEST_F(CadForTeste, CodigoDoNovoVendedor) {
  const CasoCodigoVendedor casos[] = {{"", 50},
                                      {"(1,'A'),(2,'B'),(3,'C'),(4,'D'),(5,'E'),(6,'F'),(7,'G'),(8,'H'),(9,'I'),"
                                       "(10,'J'),(11,'K'),(12,'L')",
                                       50},
                                      {"(60,'A'),(73,'B')", 74}};
  for (const CasoCodigoVendedor& c : casos) {
    Exec("delete from vendedor");
    if (*c.existentes) Exec(QString("insert into vendedor (cod, ven) values ") + c.existentes);
    tcadVen f;
    f.nav->Insert();
    Digitar(f.eVen, "Novo");
    f.nav->Post();
    EXPECT_EQ(Contar("select max(cod) from vendedor"), c.esperado) << c.existentes;
    EXPECT_EQ(f.eCod->text(), QString::number(c.esperado));
  }
}

// The seller statement's start and opening balance are kept in the seller
// register, typed on its form.
TEST_F(CadForTeste, VendedorGuardaInicioESaldoDoExtrato) {
  tcadVen f;
  auto* inicio = f.findChild<TDBEdit*>(QStringLiteral("eDatIniExt"));
  auto* saldo = f.findChild<TDBEdit*>(QStringLiteral("eSalIniExt"));
  ASSERT_NE(inicio, nullptr);
  ASSERT_NE(saldo, nullptr);
  f.nav->Insert();
  Digitar(f.eVen, "Ana");
  Digitar(inicio, "02/06/2026");
  Digitar(saldo, "10,50");
  f.nav->Post();
  EXPECT_EQ(Texto("select to_char(datiniext, 'DD/MM/YYYY') || ' ' || (saliniext = 10.5)::text from vendedor"),
            "02/06/2026 true");
}

// From the main menu: the three rows show once the forms are registered
// and open their registers.
class MenuParceiros : public BancoParceiros, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoParceiros::SetUp();
    if (HasFatalFailure()) return;
    MontarJanela();
  }
  void TearDown() override {
    DesmontarJanela();
    BancoParceiros::TearDown();
  }

};

TEST_F(MenuParceiros, LinhasAbremOsCadastros) {
  RegistrarFormulariosParceiros();
  CriarMenuPrincipal(janela);
  Exec("insert into cliente (cod, raz, ativo) values (1, 'Cliente Um', 1)");
  const struct {
    const char* legenda;
    const char* titulo;
  } linhas[] = {{"&Clientes", "Cadastro de Clientes"},
                {"&Fornecedores", "Cadastro de Fornecedor"},
                {"F&uncionário/Vendedor", "Cadastro de Funcionários"}};
  for (const auto& l : linhas) {
    QAction* a = LinhaDoMenu(QString::fromUtf8(l.legenda));
    ASSERT_NE(a, nullptr) << l.legenda;
    EXPECT_TRUE(a->isVisible()) << l.legenda;
    a->trigger();
  }
  ASSERT_EQ(area->subWindowList().size(), 3);
  auto* cli = qobject_cast<tcadCliGen*>(area->subWindowList().first()->widget());
  ASSERT_NE(cli, nullptr);
  EXPECT_TRUE(cli->windowTitle().startsWith("Cadastro de Clientes"));
  EXPECT_EQ(cli->eRaz->text(), "Cliente Um");
}

}  // namespace
