// test-label: gui
// The sales order form's smaller operations as a person uses them,
// offscreen on a real database: sets of two references, the customer
// register, the commission on every item, consignment and the "VC" label,
// the invoicing panel's CFOP lookups.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QFontMetrics>
#include <QLayout>
#include <QTest>
#include <memory>

#include "business/gbd.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "sales/order/tests/form_venda_teste.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/cadpedsainew.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/caixa_tef.h"
#include "sales/documents/escace.h"
#include "sales/documents/escolha_acessorios.h"
#include "sales/documents/registro.h"
#include "sales/documents/visultcom.h"
#include "foundation/ui/registro.h"
#include "sales/order/itementry/movvenven.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/layout_grade_venda.h"
#include "sales/order/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"

namespace {
class OperacoesVendaForm : public FormVendaTeste {
protected:
  void SetUp() override {
    FormVendaTeste::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->Financeiro = true;
    UsaCreditoCliente = false;
    Pg = tPg{};
    Pg.gCodUsuario = "1";
    Exec("insert into cliente (cod, raz, fan, ativo, blo) values (1, 'Ana Ltda', 'Ana', 1, 0), (2, 'Bia', 'Bia', 0, 0)");
    Exec("insert into mercador (cod, codbar, mer, uni, valven, codsubsecmer, ativo) values"
         " (7, '200', 'Meia', 'UN', 10, 1, 1), (8, '300', 'Luva', 'UN', 5, 1, 1)");
    Exec("insert into iteest (codest, codmer, estest, estatu) values (3, 7, 50, 50), (3, 8, 50, 50)");
    Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, valcom, pordesvis, bai, codcom, conrec,"
         " codtrodev, valdestro, notfisimp, codpedsairec, vencon) values"
         " (10, '2026-05-04', 1, 1, 1, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),"
         " (11, '2026-05-04', 2, 1, 1, 50, 50, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1),"
         " (12, '2026-05-05', 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0)");
    Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (40, 10, 7, 5, 10, 0),"
         " (41, 10, 8, 10, 5, 0), (42, 11, 7, 5, 10, 0)");
    Exec("insert into parped (codped, tip, dat, val) values (10, 'V', '2026-06-01', 100)");
    MudarDireito("CadPedSai.Alt", 1);
    MudarDireito("CadPedSai.VisTotPed", 1);
    ControlarAcesso = true;
  }
  void TearDown() override {
    Pg = tPg{};
    FormVendaTeste::TearDown();
  }
  int Contar(const QString& sql) { return Texto(sql).toInt(); }
};

// The sets dialog: partner reference "300", the quantity typed into the
// first column, confirmed.
std::function<int(QWidget&)> ConjuntoComQuantidade(const QString& quantidade) {
  return [quantidade](QWidget& w) {
    auto& d = static_cast<TmovInsPro&>(w);
    EXPECT_TRUE(d.pCon->isVisibleTo(&d));
    EXPECT_FALSE(d.pValVen->isVisibleTo(&d));
    d.eCodMer->setFocus();
    QTest::keyClicks(d.eCodMer, "200");
    QTest::keyClick(d.eCodMer, Qt::Key_Return);
    d.eCodMer_n1->setText("300");
    if (d.sgQua->columnCount() == 0 || !d.sgQua->item(2, 0)) {
      ADD_FAILURE() << "grade de quantidades vazia";
      return mrCancel;
    }
    d.sgQua->item(2, 0)->setText(quantidade);
    return mrOk;
  };
}

TEST_F(OperacoesVendaForm, ConjuntoComZeroApagaOParEmQualquerOrdem) {
  auto f = Abrir(10);
  dialogos.EsperarModal("TmovInsPro", ConjuntoComQuantidade("3"));
  dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return mrCancel; });
  f->DefinirConjuntos1->trigger();
  EXPECT_EQ(Texto("select codmer1 || '+' || codmer2 || 'x' || qua::float8 from conpedsa where codpedsai = 10"),
            "7+8x3");
  Exec("update conpedsa set codmer1 = 8, codmer2 = 7");
  dialogos.EsperarModal("TmovInsPro", ConjuntoComQuantidade("0"));
  dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return mrCancel; });
  f->DefinirConjuntos1->trigger();
  EXPECT_EQ(Contar("select count(*) from conpedsa"), 0);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(OperacoesVendaForm, CadastroDoClienteSoParaClienteAtivo) {
  {
    auto f = Abrir(11);
    dialogos.EsperarMensagem("Cliente excluído", 1);
    f->CadastrodoCliente1->trigger();
    EXPECT_TRUE(Pg.gAbrirQuem.isEmpty());
  }
  Exec("delete from cliente where cod = 2");
  {
    auto f = Abrir(11);
    dialogos.EsperarMensagem("Cliente não encontrado", 1);
    f->CadastrodoCliente1->trigger();
    EXPECT_TRUE(Pg.gAbrirQuem.isEmpty());
  }
  auto f = Abrir(10);
  Pg.gTentouAbrir = true;
  f->CadastrodoCliente1->trigger();
  EXPECT_EQ(Pg.gAbrirQuem, "cliente");
  EXPECT_EQ(Pg.gCampoProcurado, "cod");
  EXPECT_EQ(Pg.gValorProcurado, "1");
  EXPECT_FALSE(Pg.gTentouAbrir);
}

TEST_F(OperacoesVendaForm, ComissaoEmTodosOsItens) {
  auto f = Abrir(10);
  dialogos.EsperarValor("Porcentual", 1, "5");
  f->AtribuirPorcentagemComissonosItens1->trigger();
  EXPECT_EQ(Texto("select string_agg(porcom::float8::text, ',' order by cod) from itepedsa where codped = 10"), "5,5");
  EXPECT_EQ(Texto("select porcom::float8 from itepedsa where cod = 42"), "0");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(OperacoesVendaForm, ComissaoRecusadaEmVendaBaixadaOuComComissaoPaga) {
  auto f = Abrir(11);
  dialogos.EsperarMensagem("Venda já baixada", 1);
  f->AtribuirPorcentagemComissonosItens1->trigger();
  Exec("update pedsai set bai = 0, codcom = 3 where cod = 11");
  f->p->Refresh();
  dialogos.EsperarMensagem("Venda com Comissão já paga", 1);
  f->AtribuirPorcentagemComissonosItens1->trigger();
  EXPECT_EQ(Texto("select porcom::float8 from itepedsa where cod = 42"), "0");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// Another workstation exports, posts or commissions the sale while the
// percentage is being typed: the items are written only once the sale,
// locked, still takes a change of its items, so they keep their commission
// and the refusal is told in the window's words.
TEST_F(OperacoesVendaForm, ComissaoRecusadaQuandoAVendaMudaDuranteAPergunta) {
  const struct {
    const char* outra;
    const char* texto;
  } casos[] = {
      {"update pedsai set exportou = 1 where cod = 10", "Venda já exportada"},
      {"update pedsai set bai = 1 where cod = 10", "Venda já baixada, estorne a venda para poder alterar"},
      {"update pedsai set codcom = 3 where cod = 10", "Venda com Comissão já paga"},
  };
  auto f = Abrir(10);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.outra);
    dialogos.EsperarValor("Porcentual", 1, "5", [&] { OutraConexao()->ExecSQL(c.outra); });
    dialogos.EsperarMensagem(c.texto, 1);
    f->AtribuirPorcentagemComissonosItens1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(dialogos.Pedidos().back().titulo, "Não pode Alterar");
    EXPECT_FALSE(conexao->InTransaction());
    EXPECT_EQ(Texto("select string_agg(porcom::float8::text, ',' order by cod) from itepedsa where codped = 10"), "0,0");
    Exec("update pedsai set exportou = 0, bai = 0, codcom = 0 where cod = 10");
    f->p->Refresh();
  }
}

TEST_F(OperacoesVendaForm, VendaEmConsignacaoMarcaAVenda) {
  TIni("\\ini\\config.ini").WriteString("geral", "Consignacao", "1");
  auto f = Abrir(11);
  EXPECT_FALSE(f->lVC->isVisibleTo(f.get()));
  Exec("update pedsai set bai = 0, codcli = 1 where cod = 11");
  f->p->Refresh();
  f->VendaemConsignao1->trigger();
  EXPECT_EQ(Contar("select vencon from pedsai where cod = 11"), 0);
}

TEST_F(OperacoesVendaForm, RotuloVCPerguntaUmaVezEPulaVendaComReceber) {
  MudarDireito("cadrec", 1);
  auto f = Abrir(10);
  ASSERT_TRUE(f->lVC->isVisibleTo(f.get()));
  dialogos.EsperarMensagem("Gerar o financeiro de 1 venda(s) em consignação?", 1);
  QTest::mouseClick(f->lVC, Qt::LeftButton);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar("select conrec from pedsai where cod = 10"), 1);
  EXPECT_EQ(Contar("select count(*) from receber where codped = 10"), 1);
  EXPECT_EQ(Contar("select count(*) from receber where codped in (11, 12)"), 0);
}

TEST_F(OperacoesVendaForm, RotuloVCPedeAcessoAoReceber) {
  MudarDireito("cadrec", 0);
  auto f = Abrir(10);
  dialogos.EsperarMensagem("", 1);
  f->lVenConClick();
  EXPECT_EQ(Contar("select count(*) from receber"), 0);
}

TEST_F(OperacoesVendaForm, BuscasDeCfopDoFaturamento) {
  Exec("insert into catcfo (cod, catcfo) values (5, 'Venda')");
  Exec("insert into cfo (cfo, desnotfis) values ('5102', 'Venda de mercadoria')");
  auto f = Abrir(10);
  QTest::keyClicks(f->eCodCfoFat, "5");
  EXPECT_EQ(f->eNatOpe->text(), "Venda");
  QTest::keyClicks(f->eCodCfoFat, "102");
  EXPECT_EQ(f->eNatOpe->text(), "Venda de mercadoria");
  QTest::keyClicks(f->eCodCatCfo, "5");
  EXPECT_EQ(f->eCatCfo->text(), "Venda");
  EXPECT_EQ(f->eNatOpe->text(), "Venda");
}
TEST_F(OperacoesVendaForm, TrocarVendedorComODireito) {
  TIni("\\ini\\config.ini").WriteString("Instalacao." + QString::number(EmpresaAtual), "MostrarTrocarVendedor", "1");
  Exec("insert into vendedor (cod, ven) values (1, 'Beto'), (4, 'Duda')");
  MudarDireito("CadPedSai.AltVenPosExp", 0);
  auto f = Abrir(10);
  EXPECT_TRUE(f->rocarVendedor1->isVisible());
  dialogos.EsperarMensagem("Sem permissão para alterar", 1);
  f->rocarVendedor1->trigger();
  MudarDireito("CadPedSai.AltVenPosExp", 1);
  dialogos.EsperarValor("Trocar Vendedor", 1, "4");
  f->rocarVendedor1->trigger();
  EXPECT_EQ(Contar("select codven from pedsai where cod = 10"), 4);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// Widths of the text "M" per point size decide, so the check asks the
// same font whether one more point would still fit.
TEST_F(OperacoesVendaForm, GradeEstreitaMantemAFonteELargaCresce) {
  // The product name is declared longer than 30 characters: the grid starts
  // at 8 points.
  const int inicial = 8;
  auto f = Abrir(10);
  f->sgIte->resize(200, 200);
  f->LayoutGrid();
  EXPECT_EQ(f->sgIte->font().pointSize(), inicial);
  EXPECT_TRUE(f->LayoutFeito());

  auto g = Abrir(10);
  g->sgIte->resize(2400, 200);
  g->LayoutGrid();
  const int tamanho = g->sgIte->font().pointSize();
  EXPECT_GT(tamanho, inicial);
  int soma = 0;
  for (int c = 0; c < g->sgIte->columnCount(); ++c) soma += (g->sgIte->isColumnHidden(c) ? 0 : g->sgIte->columnWidth(c)) + 1;
  EXPECT_LE(soma, 2400 - 15);
  EXPECT_TRUE(g->sgIte->isColumnHidden(0));
  EXPECT_EQ(g->sgTot->font().pointSize(), tamanho);
  EXPECT_EQ(g->sgTot->columnWidth(4), g->sgIte->columnWidth(4));
  QFont maior = g->sgIte->font();
  maior.setPointSize(tamanho + 1);
  OpcoesLayoutGradeVenda o;
  o.LarguraReferencia = (g->sgIte->columnWidth(3) - 4) / QFontMetrics(g->sgIte->font()).horizontalAdvance('M');
  o.LarguraDescricao = (g->sgIte->columnWidth(4) - 4) / QFontMetrics(g->sgIte->font()).horizontalAdvance('M');
  o.DigitosQuantidade = 6;
  o.Custo = !g->sgIte->isColumnHidden(10);
  o.Comissao = !g->sgIte->isColumnHidden(9);
  o.DescontoItem = !g->sgIte->isColumnHidden(20);
  EXPECT_FALSE(CabeGradeVenda(LargurasGradeVenda(maior, o), 2400));
}
Decimal DecimalAcessorioTeste(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

namespace falso {
// The accessory chooser: the groups and choices the test sets.
class TmovEscAce : public TForm, public EscolhaAcessorios {
public:
  explicit TmovEscAce(QWidget* dono) : TForm(dono) { setObjectName("TmovEscAce"); }
  void Preparar(int codMer, const QString& legenda, const QString& valor, const Decimal& porRea) override {
    recebido = QString::number(codMer) + "|" + legenda + "|" + valor.trimmed() + "|" + porRea.TextoSimples();
  }
  bool ListarAcessorios() override { return temAcessorios; }
  bool MostrarModal() override { return ShowModal() == mrOk; }
  Decimal ValorEscolhido() const override { return DecimalAcessorioTeste(valor); }
  QString DescricaoEscolhida() const override { return "Capa preta, Alça"; }
  std::vector<AcessorioEscolhido> Escolhidos() const override { return escolhidos; }
  static inline bool temAcessorios = true;
  static inline const char* valor = "35";
  static inline std::vector<AcessorioEscolhido> escolhidos;
  static inline QString recebido;
};

// The cash register with TEF: the printer's state the test sets, and the
// sales it was asked to run.
class tMovCaiTef : public TForm, public CaixaTef {
public:
  explicit tMovCaiTef(QWidget* dono) : TForm(dono) {}
  int EstadoImpressora() override { return estado; }
  void EfetuarVenda(int codPedSai) override { vendas.push_back(codPedSai); }
  static inline int estado = 1;
  static inline std::vector<int> vendas;
};
}  // namespace falso

// Item 40 (product 7, reference "200") of quantity 1 at 100.00 in a sale of
// 150.00; accessory products 20 and 21 in stock.
class AcessoriosVendaForm : public OperacoesVendaForm {
protected:
  void SetUp() override {
    OperacoesVendaForm::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulario<falso::TmovEscAce>("TmovEscAce");
    falso::TmovEscAce::temAcessorios = true;
    falso::TmovEscAce::valor = "35";
    falso::TmovEscAce::escolhidos = {{20, DecimalAcessorioTeste("1")}, {21, DecimalAcessorioTeste("2")}};
    falso::TmovEscAce::recebido.clear();
    Exec("insert into mercador (cod, codbar, mer, uni, valven, codsubsecmer, ativo) values"
         " (20, 'CAPA', 'Capa', 'UN', 20, 1, 1), (21, 'ALCA', 'Alca', 'UN', 15, 1, 1)");
    Exec("insert into iteest (codest, codmer, estest, estatu) values (3, 20, 10, 10), (3, 21, 10, 10)");
    Exec("update itepedsa set quaven = 1, valven = 100 where cod = 40");
    Exec("update pedsai set valbru = 150, valliq = 150 where cod = 10");
  }
  // The form on sale 10 with item 40 selected.
  std::unique_ptr<tcadPedSai> AbrirNoItem() {
    auto f = Abrir(10);
    f->sgIte->setCurrentCell(f->LinhaDoItem(40), 4);
    return f;
  }
};

TEST_F(AcessoriosVendaForm, AcessoriosSomamAoItemEViramItensLigados) {
  auto f = AbrirNoItem();
  ASSERT_TRUE(f->AcessoriosMercadoria1->isVisible());
  EXPECT_EQ(f->AcessoriosMercadoria1->text(), "Acessórios do Produto");
  dialogos.EsperarModal("TmovEscAce", [](QWidget&) { return mrOk; });
  f->AcessoriosMercadoria1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(falso::TmovEscAce::recebido, "7|Mercadoria: 200 - Meia|100,00|0");
  EXPECT_EQ(Texto("select valven::float8 || '/' || coditepedsai from itepedsa where cod = 40"), "135/-1");
  EXPECT_EQ(Texto("select valbru::float8 from pedsai where cod = 10"), "185");
  EXPECT_EQ(Texto("select string_agg(codmer || 'x' || quaven::float8 || '=' || valven::float8, ',' order by codmer) "
                  "from itepedsa where coditepedsai = 40"),
            "20x1=0,21x2=0");
  EXPECT_EQ(Texto("select string_agg(estest::float8::text, ',' order by codmer) from iteest where codmer in (20, 21)"),
            "9,8");
  EXPECT_EQ(Texto("select des from desips where coditepedsai = 40"), "Capa preta, Alça");
  // The accessories fold into their main item's row.
  EXPECT_EQ(f->sgIte->rowCount(), 2);
  const int linha = f->LinhaDoItem(40);
  ASSERT_GE(linha, 0);
  EXPECT_EQ(f->sgIte->item(linha, 7)->text().trimmed(), "135,00");
  EXPECT_TRUE(f->sgIte->item(linha, 4)->text().contains("Capa preta, Alça"));

  // Deleting the main item takes its accessories and their stock back.
  f->sgIte->setCurrentCell(f->LinhaDoItem(40), 4);
  dialogos.EsperarMensagem("Deseja excluir o item selecionado?", 1);
  f->SpeedButton1->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar("select count(*) from itepedsa where cod = 40 or coditepedsai = 40"), 0);
  EXPECT_EQ(Texto("select string_agg(estest::float8::text, ',' order by codmer) from iteest where codmer in (20, 21)"),
            "10,10");
  EXPECT_EQ(Texto("select valbru::float8 from pedsai where cod = 10"), "50");
}

TEST_F(AcessoriosVendaForm, TextoDoItemGanhaOsAcessoriosNumaNovaLinha) {
  Exec("insert into desips (coditepedsai, des) values (40, 'cano longo')");
  auto f = AbrirNoItem();
  dialogos.EsperarModal("TmovEscAce", [](QWidget&) { return mrOk; });
  f->AcessoriosMercadoria1->trigger();
  EXPECT_EQ(Texto("select replace(des, chr(13) || chr(10), '|') from desips where coditepedsai = 40"),
            "cano longo|Capa preta, Alça");
}

TEST_F(AcessoriosVendaForm, VendaBaixadaSemAcessoriosOuCanceladoNadaMuda) {
  struct Caso {
    const char* nome;
    bool baixada, temAcessorios;
    int resposta;
  };
  for (const Caso& c : {Caso{"baixada", true, true, mrOk}, Caso{"sem acessórios", false, false, mrOk},
                        Caso{"cancelado", false, true, mrCancel}}) {
    Exec(QString("update pedsai set bai = %1 where cod = 10").arg(c.baixada ? 1 : 0));
    falso::TmovEscAce::temAcessorios = c.temAcessorios;
    auto f = AbrirNoItem();
    if (c.baixada) dialogos.EsperarMensagem("Venda já baixada", 1);
    if (!c.baixada && c.temAcessorios) dialogos.EsperarModal("TmovEscAce", [c](QWidget&) { return c.resposta; });
    f->AcessoriosMercadoria1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u) << c.nome;
    EXPECT_EQ(Texto("select valven::float8 || '/' || coalesce(coditepedsai, 0) from itepedsa where cod = 40"), "100/0")
        << c.nome;
    EXPECT_EQ(Contar("select count(*) from itepedsa where coditepedsai = 40"), 0) << c.nome;
  }
}

TEST_F(AcessoriosVendaForm, FalhaNumAcessorioNaoGuardaNada) {
  Exec("create function falha_acessorio() returns trigger language plpgsql as $$ begin raise exception "
       "'acessorio travado'; end $$");
  Exec("create trigger falha_acessorio before insert on itepedsa for each row when (new.codmer = 21) "
       "execute function falha_acessorio()");
  auto f = AbrirNoItem();
  dialogos.EsperarModal("TmovEscAce", [](QWidget&) { return mrOk; });
  dialogos.EsperarMensagem("Não pode Alterar Acessórios", 1);
  f->AcessoriosMercadoria1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(dialogos.Pedidos().back().texto.contains("acessorio travado"));
  EXPECT_EQ(Texto("select valven::float8 || '/' || coalesce(coditepedsai, 0) from itepedsa where cod = 40"), "100/0");
  EXPECT_EQ(Contar("select count(*) from itepedsa where codmer in (20, 21)"), 0);
  EXPECT_EQ(Contar("select count(*) from desips"), 0);
  EXPECT_EQ(Texto("select string_agg(estest::float8::text, ',' order by codmer) from iteest where codmer in (20, 21)"),
            "10,10");
  EXPECT_EQ(Texto("select valbru::float8 from pedsai where cod = 10"), "150");
}

// The real chooser: item 40's product has the group "Cor" whose default
// is Capa (20.00, a component of the product); picking Alca (15.00) lowers
// the item by the difference and brings Alca in as a linked item.  The
// composition is the production module's: the installation has it on.
TEST_F(AcessoriosVendaForm, EscolhaRegistradaTrocaOPadraoPelaDiferenca) {
  (*modulos)->Producao = true;
  RegistrarFormulario<TmovEscAce>();
  Exec("insert into acemer (cod, acemer, mosdes) values (1, 'Cor', 1)");
  Exec("insert into iteacemer (codacemer, codmer) values (1, 20), (1, 21)");
  Exec("insert into merace (codmer, codacemer, qua) values (7, 1, 1)");
  Exec("insert into commer (codmermas, codmersla, qua) values (7, 20, 1)");
  auto f = AbrirNoItem();
  dialogos.EsperarModal("TmovEscAce", [](QWidget& w) {
    auto& d = static_cast<TmovEscAce&>(w);
    EXPECT_EQ(d.tv1->topLevelItem(0)->text(0), "*Cor -> Capa R$     20,00");
    const QList<QListWidgetItem*> alca = d.lb2->findItems("Alca", Qt::MatchExactly);
    if (alca.size() != 1) return int(mrCancel);
    QTest::mouseClick(d.lb2->viewport(), Qt::LeftButton, {}, d.lb2->visualItemRect(alca.first()).center());
    return int(mrOk);
  });
  f->AcessoriosMercadoria1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select valven::float8 || '/' || coditepedsai from itepedsa where cod = 40"), "95/-1");
  EXPECT_EQ(Texto("select string_agg(codmer || 'x' || quaven::float8, ',') from itepedsa where coditepedsai = 40"), "21x1");
  EXPECT_EQ(Texto("select des from desips where coditepedsai = 40"), "Alca ");
}

// With the right InsAceAut a new item's accessories are offered at once.
TEST_F(AcessoriosVendaForm, ItemNovoOfereceOsAcessoriosComODireito) {
  MudarDireito("CadPedSai.InsAceAut", 1);
  auto f = Abrir(10);
  dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
    auto& d = static_cast<TmovInsPro&>(w);
    d.eCodMer->setFocus();
    QTest::keyClicks(d.eCodMer, "300");
    QTest::keyClick(d.eCodMer, Qt::Key_Return);
    if (d.sgQua->columnCount() == 0 || !d.sgQua->item(2, 0)) return int(mrCancel);
    d.sgQua->item(2, 0)->setText("1");
    return int(mrOk);
  });
  dialogos.EsperarModal("TmovEscAce", [](QWidget&) { return mrOk; });
  dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return mrCancel; });
  f->BitBtn1->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  const QString novo = Texto("select max(cod) from itepedsa where codped = 10 and codmer = 8");
  EXPECT_EQ(falso::TmovEscAce::recebido.section('|', 0, 1), "8|Mercadoria: 300 - Luva");
  EXPECT_EQ(Texto("select coditepedsai from itepedsa where cod = " + novo), "-1");
  EXPECT_EQ(Contar("select count(*) from itepedsa where coditepedsai = " + novo), 2);
}

TEST_F(OperacoesVendaForm, GerarTefSoComImpressoraProntaEmVendaSemDocumentoNemFinanceiro) {
  RegistrarFormulario<falso::tMovCaiTef>("tMovCaiTef");
  struct Caso {
    const char* nome;
    int notFisImp, bai, estado;
    const char* mensagem;
    bool efetua;
  };
  for (const Caso& c : {Caso{"com documento fiscal", 1, 0, 1, "A venda já possui documento fiscal.", false},
                        Caso{"com financeiro", 0, 1, 1, "Venda já possui financeiro.", false},
                        Caso{"impressora indisponível", 0, 0, 0, nullptr, false},
                        Caso{"pronta", 0, 0, 1, nullptr, true}}) {
    Exec(QString("update pedsai set notfisimp = %1, bai = %2 where cod = 10").arg(c.notFisImp).arg(c.bai));
    falso::tMovCaiTef::estado = c.estado;
    falso::tMovCaiTef::vendas.clear();
    auto f = Abrir(10);
    ASSERT_TRUE(f->GerarTEF1->isVisible());
    EXPECT_EQ(f->GerarTEF1->shortcut(), QKeySequence(Qt::Key_F8));
    if (c.mensagem) dialogos.EsperarMensagem(c.mensagem, 1);
    f->GerarTEF1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u) << c.nome;
    EXPECT_EQ(falso::tMovCaiTef::vendas, c.efetua ? std::vector<int>{10} : std::vector<int>{}) << c.nome;
  }
}

// The last-sales window beside the item dialog follows the reference
// entered and shows the sale's customer's sales of it.
TEST_F(OperacoesVendaForm, UltimasVendasSeguemAReferenciaDoClienteDaVenda) {
  RegistrarFormulariosDocumentosVenda();
  MudarDireito("CadPedSai.VisUltVen", 1);
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (50, 12, 7, 3, 9.5, 0)");
  auto f = Abrir(10);
  QString referencia;
  QStringList vendas;
  dialogos.EsperarModal("TmovInsPro", [&](QWidget& w) {
    auto& d = static_cast<TmovInsPro&>(w);
    d.eCodMer->setFocus();
    QTest::keyClicks(d.eCodMer, "200");
    // The code entered, the person moves on.
    d.eQua->setFocus();
    emit d.eCodMer->editingFinished();
    QTest::qWait(1300);
    for (QWidget* j : QApplication::topLevelWidgets())
      if (auto* janela = qobject_cast<TmovVisUltCom*>(j); janela && janela->isVisible()) {
        referencia = janela->lPro->text();
        for (janela->qUltVen->First(); !janela->qUltVen->Eof(); janela->qUltVen->Next())
          vendas << janela->qUltVen->FieldByName("codcli")->AsString() + ":" +
                        janela->qUltVen->FieldByName("quaven")->AsCurrency().TextoSimples();
      }
    return int(mrCancel);
  });
  f->BitBtn1->click();
  EXPECT_EQ(referencia, "200");
  vendas.sort();
  EXPECT_EQ(vendas.join(","), "1:3,1:5");
}

// The auxiliary sellers' panel sits beside the instalment panel from the
// start, on the sale shown; unticking the menu item takes it away.
TEST_F(OperacoesVendaForm, VendedoresAuxiliaresNoFormularioDesdeOInicio) {
  Exec("insert into vendedor (cod, ven) values (4, 'Ana')");
  Exec("insert into venven (codpedsai, codven, porcom) values (10, 4, 2)");
  MudarDireito("CadPedSai.VisConPag", 1);   // the instalment panel shown
  auto f = Abrir(10);
  ASSERT_NE(f->VendedoresAuxiliares(), nullptr);
  EXPECT_TRUE(f->VendedoresAuxiliares1->isChecked());
  QWidget* painel = f->VendedoresAuxiliares()->pVenVen;
  EXPECT_TRUE(f->isAncestorOf(painel));
  EXPECT_FALSE(painel->isHidden());
  f->layout()->activate();   // placed by the form's layout
  EXPECT_EQ(painel->x(), f->pInfPag->x() + f->pInfPag->width() + 2);   // 2 pixels right of it
  EXPECT_EQ(painel->y(), f->pInfPag->y());
  EXPECT_GE(painel->width(), painel->sizeHint().width());   // its buttons whole
  EXPECT_EQ(f->VendedoresAuxiliares()->tVenVen->FieldByName("codven")->AsInteger(), 4);
  f->VendedoresAuxiliares1->trigger();
  EXPECT_EQ(f->VendedoresAuxiliares(), nullptr);
}

// The instalment plan shows its due dates and amounts by their titles; the
// instalment's company only where instalments carry their own company.
TEST_F(OperacoesVendaForm, ParcelasComVencimentoEValor) {
  const bool antes = CodCatParPed;
  for (bool porEmpresa : {false, true}) {
    CodCatParPed = porEmpresa;
    auto f = Abrir(10);
    const QAbstractItemModel* m = f->grdParPed->model();
    QStringList titulos;
    for (int c = 0; c < m->columnCount(); ++c) titulos << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    QStringList esperados{"Vencimento", "Valor"};
    if (porEmpresa) esperados << "Empresa";
    EXPECT_EQ(titulos, esperados) << porEmpresa;
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->data(m->index(0, 0)).toString(), "01/06/2026");
  }
  CodCatParPed = antes;
}

// The exchange grids: the reference titled in full, widths in characters of
// the grid's own font, the colour and size columns only where the company
// uses them, a small type with colours; the totals row alike.
TEST_F(OperacoesVendaForm, GradesDaTrocaPelasVariacoesDaEmpresa) {
  const struct {
    bool cor, tamanho;
  } casos[] = {{true, true}, {false, false}, {false, true}};
  for (const auto& caso : casos) {
    (*modulos)->CadMer_Padrao = caso.cor;
    (*modulos)->CadMer_Tamanho = caso.tamanho;
    auto f = Abrir(10);
    const QTableWidget* g = f->sgIteTroDev;
    const int fator = QFontMetrics(g->font()).horizontalAdvance('M');
    const std::string rotulo = std::to_string(caso.cor) + std::to_string(caso.tamanho);
    EXPECT_EQ(g->horizontalHeaderItem(3)->text(), "Referência") << rotulo;
    EXPECT_EQ(g->horizontalHeaderItem(4)->text(), "Mercadoria") << rotulo;
    EXPECT_EQ(g->columnWidth(3), fator * 13 + 4) << rotulo;
    EXPECT_EQ(g->columnWidth(4), fator * 65 + 4) << rotulo;
    EXPECT_EQ(g->columnWidth(8), fator * 9 + 4) << rotulo;
    EXPECT_EQ(g->isColumnHidden(15), !caso.tamanho) << rotulo;
    EXPECT_EQ(g->isColumnHidden(16), !caso.cor) << rotulo;
    EXPECT_EQ(g->isColumnHidden(17), !caso.cor) << rotulo;
    EXPECT_TRUE(g->isColumnHidden(2) && g->isColumnHidden(9) && g->isColumnHidden(14)) << rotulo;
    if (caso.cor) {
      EXPECT_EQ(g->font().pointSize(), 8);
      EXPECT_EQ(g->columnWidth(17), fator * 20 + 4);
    }
    EXPECT_EQ(f->sgTotTroDev->font(), g->font()) << rotulo;
    EXPECT_EQ(f->sgTotTroDev->columnWidth(4), g->columnWidth(4)) << rotulo;
    EXPECT_EQ(f->sgTotTroDev->isColumnHidden(16), g->isColumnHidden(16)) << rotulo;
  }
}

// The marketing type in the header: its code and name for a user with the
// right, hidden from the others.
TEST_F(OperacoesVendaForm, TipoDeMarketingNoCabecalhoSoComODireito) {
  Exec("insert into tipmar (cod, nom) values (6, 'Rádio'), (7, 'Jornal')");
  Exec("update pedsai set codtipmar = 6 where cod = 10");
  auto sem = Abrir(10);
  EXPECT_TRUE(sem->eCodTipMar->isHidden());
  EXPECT_TRUE(sem->eTipMar->isHidden());
  MudarDireito("CadPedSai.ExitipMar", 1);
  auto f = Abrir(10);
  EXPECT_FALSE(f->eCodTipMar->isHidden());
  EXPECT_EQ(f->eCodTipMar->text(), "6");
  EXPECT_EQ(f->eTipMar->text(), "Rádio");
  f->p->Locate("cod", 11);
  EXPECT_EQ(f->eTipMar->text(), "");
  f->p->Locate("cod", 10);
  f->p->Edit();
  Digitar(f->eCodTipMar, "7");
  EXPECT_EQ(f->eTipMar->text(), "Jornal");
  f->p->Post();
  EXPECT_EQ(Texto("select codtipmar from pedsai where cod = 10"), "7");
}
}  // namespace

namespace {
// "Cadastro de Vendas": a difference of 15.00 on an item of 2 units raises
// its unit value by 15.00 and the sale's gross value by 30.00; the chosen
// accessories are items of their own with their stock, and deleting the
// sale takes them and their stock back.
TEST_F(AcessoriosVendaForm, VendaNovaAcessoriosComEstoqueSaemComAVenda) {
  falso::TmovEscAce::valor = "15";
  Exec("update itepedsa set quaven = 2 where cod = 40");
  Exec("update pedsai set valbru = 250, valliq = 250 where cod = 10");
  MudarDireito("cadPedSai.Exc", 1);
  auto f = Abrir<tcadPedSaiNew>(10);
  f->sgIte->setCurrentCell(f->LinhaDoItem(40), 4);
  dialogos.EsperarModal("TmovEscAce", [](QWidget&) { return mrOk; });
  f->AcessoriosMercadoria1->trigger();
  EXPECT_EQ(falso::TmovEscAce::recebido, "7|Mercadoria: 200 - Meia|100,00|0");
  EXPECT_EQ(Texto("select valven::float8 || '/' || coditepedsai from itepedsa where cod = 40"), "115/-1");
  EXPECT_EQ(Texto("select valbru::float8 from pedsai where cod = 10"), "280");
  EXPECT_EQ(Texto("select string_agg(codmer || 'x' || quaven::float8 || '=' || valven::float8, ',' order by codmer) "
                  "from itepedsa where coditepedsai = 40"),
            "20x1=0,21x2=0");
  EXPECT_EQ(Texto("select string_agg(estest::float8::text, ',' order by codmer) from iteest where codmer in (20, 21)"),
            "9,8");
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  f->nav->Delete();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar("select count(*) from itepedsa where codped = 10"), 0);
  EXPECT_EQ(Texto("select string_agg(estest::float8::text, ',' order by codmer) from iteest where codmer in (20, 21)"),
            "10,10");
}

// A set typed for sizes P (2) and M (0) on "Cadastro de Vendas": the pair
// of size P is written, the pair of size M, stored the other way round,
// deleted.
TEST_F(OperacoesVendaForm, VendaNovaConjuntoPorTamanho) {
  (*modulos)->CadMer_Tamanho = true;
  Exec("update mercador set codtam = 'P'");
  Exec("insert into mercador (cod, codbar, mer, uni, valven, codsubsecmer, ativo, codtam) values"
       " (9, '200', 'Meia M', 'UN', 10, 1, 1, 'M'), (10, '300', 'Luva M', 'UN', 5, 1, 1, 'M')");
  Exec("insert into conpedsa (codpedsai, codmer1, codmer2, qua) values (10, 10, 9, 4)");
  auto f = Abrir<tcadPedSaiNew>(10);
  dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
    auto& d = static_cast<TmovInsPro&>(w);
    EXPECT_TRUE(d.pCon->isVisibleTo(&d));
    d.eCodMer->setFocus();
    QTest::keyClicks(d.eCodMer, "200");
    QTest::keyClick(d.eCodMer, Qt::Key_Return);
    d.eCodMer_n1->setText("300");
    d.sgQua->setColumnCount(2);
    d.sgQua->setRowCount(3);
    const char* valores[2][3] = {{"7", "P", "2"}, {"9", "M", "0"}};
    for (int c = 0; c < 2; ++c)
      for (int l = 0; l < 3; ++l) d.sgQua->setItem(l, c, new QTableWidgetItem(valores[c][l]));
    return int(mrOk);
  });
  dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return mrCancel; });
  f->DefinirConjuntos1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select string_agg(codmer1 || '+' || codmer2 || 'x' || qua::float8, ' ') from conpedsa"), "7+8x2");
}
// "Atribuir Porcentagem Comissão nos Itens" on "Cadastro de Vendas": 5 on
// every item of the sale, the readjust percentage of the next item entry
// untouched.
TEST_F(OperacoesVendaForm, VendaNovaComissaoEmTodosOsItensMantemOReajuste) {
  auto f = Abrir<tcadPedSaiNew>(10);
  f->PorRea = Decimal(7);
  dialogos.EsperarValor("Porcentual", 1, "5");
  f->AtribuirPorcentagemComissonosItens1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select string_agg(porcom::float8::text, ',' order by cod) from itepedsa where codped = 10"), "5,5");
  EXPECT_EQ(Texto("select porcom::float8 from itepedsa where cod = 42"), "0");
  EXPECT_EQ(f->PorRea, Decimal(7));
}
}  // namespace
