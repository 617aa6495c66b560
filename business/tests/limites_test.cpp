// test-label: db
// The checks that can stop a sale: the credit limit (0 is a limit, empty is
// none; an empty paid flag counts as unpaid; a release is not asked again),
// the debtor warning and the discount limits (the user's own limit, the
// general one, the products' maxima and their sentences), each released or
// not through the release dialog, played here by a fake that shows what it
// was handed.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <memory>

#include "business/configuracao.h"
#include "business/devedores.h"
#include "business/limites.h"
#include "business/tests/banco_meu.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

namespace falso {
class TMovCliDev : public TForm {
  Q_OBJECT
public:
  explicit TMovCliDev(QWidget* dono = nullptr) : TForm(dono) {
    eDadAdi = new QPlainTextEdit(this);
    eDadAdi->setObjectName("eDadAdi");
    ds = new TDataSource(this);
    ds->setObjectName("ds");
    DBGrid1 = new QWidget(this);
    DBGrid1->setObjectName("DBGrid1");
  }
  QPlainTextEdit* eDadAdi;
  TDataSource* ds;
  QWidget* DBGrid1;
};
}  // namespace falso

// What the release dialog was handed.
struct LiberacaoVista {
  QString cadastro, opcao, legenda;
  QStringList linhas;
  QStringList grade;   // "label=value;label=value" per row
  bool gradeVisivel = false;
};

class Limites : public BancoMeu {
protected:
  void SetUp() override {
    BancoMeu::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulario<falso::TMovCliDev>();
    pg_ = Pg;
    Pg.gCodUsuario = "1";
    Pg.gUsuario = "Maria";
    ControlarAcesso = true;
    SeparadorDecimal = u',';
    SeparadorMilhar = u'.';
    carencia_ = DiasCarenciaBloqueio;
    DiasCarenciaBloqueio = 0;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(9, 0)); });
    conexao->ExecSQL("insert into cliente (cod, fan, limcre) values (1, 'Ana', 0), (2, 'Bia', null), (3, 'Caio', 1000)");
    conexao->ExecSQL("insert into receber (cod, codcli) values (1, 1), (2, 3)");
    // customer 1: 50 unpaid and overdue, 30 with an empty paid flag, 20 paid
    conexao->ExecSQL("insert into parrec (codrec, numpar, datven, vlrpag, pag) values "
                     "(1, '1', '2026-05-01', 50, 0), (1, '2', '2026-05-20', 30, null), (1, '3', '2026-04-01', 20, 1), "
                     "(2, '1', '2026-07-01', 70, 0)");
    conexao->ExecSQL("insert into pedsai (cod, codcli, valliq, conrec) values (1, 1, 40, 0), (2, 1, 100, 1)");
    for (const char* d : {"CadPedSai.AviLimCre", "CadPed.AviLimCre", "CadPed.VenAciLimCre", "CadPed.AviCliDev",
                          "CadPed.ParCliDev", "CadPed.DesForFai"})
      Direito(d, 1);
    Direito("CadPed.DesForFai", 0);
  }
  void TearDown() override {
    ControlarAcesso = false;
    Pg = pg_;
    DiasCarenciaBloqueio = carencia_;
    Relogio::DefinirAgora({});
    BancoMeu::TearDown();
  }
  void Direito(const QString& cad, int valdef) {
    conexao->ExecSQL("delete from cadastro where cad = $1", {cad});
    conexao->ExecSQL("insert into cadastro (mod, cad, des, valdef) values ('Vendas', $1, $1, $2)", {cad, valdef});
    LiberarConsultasPermissao();
  }
  std::unique_ptr<Consulta> Abrir(const QString& sql) {
    auto q = std::make_unique<Consulta>();
    q->SetConnection(conexao);
    q->SQL << sql;
    q->Open();
    return q;
  }
  // Scripts the release dialog: records it and answers resposta.
  void Liberacao(DialogosRoteiro& d, LiberacaoVista& vista, int resposta) {
    d.EsperarModal("TMovCliDev", [&vista, resposta](QWidget& w) {
      auto& f = static_cast<falso::TMovCliDev&>(w);
      vista.cadastro = f.property("Cadastro").toString();
      vista.opcao = f.property("Opcao").toString();
      vista.legenda = f.windowTitle();
      vista.linhas = f.eDadAdi->toPlainText().split('\n');
      vista.gradeVisivel = !f.DBGrid1->isHidden();
      if (TDataSet* g = f.ds->DataSet())
        for (g->First(); !g->Eof(); g->Next()) {
          QStringList celulas;
          for (const char* c : {"datven", "vlrpag"})
            celulas << g->FieldByName(c)->DisplayLabel + "=" + g->FieldByName(c)->DisplayText();
          vista.grade << celulas.join(';');
        }
      return resposta;
    });
  }

  tPg pg_;
  std::uint16_t carencia_ = 0;
};

TEST_F(Limites, LimiteZeroParaEVazioNaoTemLimite) {
  const struct {
    int cliente;
    int aviLimCre;
    int limite;     // -1: none
    int saldo;      // -1: not computed
  } casos[] = {
      // 50 + 30 (empty paid flag) unpaid + the order without receivable 40
      {1, 1, 0, 120},
      {2, 1, -1, -1},
      {3, 1, 1000, 70},
      {3, 0, 1000, -1},   // the limit does not apply to this user
  };
  for (const auto& c : casos) {
    Direito("CadPed.AviLimCre", c.aviLimCre);
    auto cliente = Abrir("select * from cliente where cod = " + QString::number(c.cliente));
    Decimal limite, saldo;
    CalcularLimiteCredito("CadPed", cliente.get(), limite, saldo);
    EXPECT_EQ(limite, Decimal(c.limite)) << c.cliente;
    EXPECT_EQ(saldo, Decimal(c.saldo)) << c.cliente;
  }
}

TEST_F(Limites, AcimaDoLimitePedeLiberacaoUmaVez) {
  Decimal limite(0);
  LiberacaoVista vista;
  {
    DialogosRoteiro dialogos;
    Liberacao(dialogos, vista, 2);
    EXPECT_TRUE(VerificarLimiteCredito("CadPed", limite, "1-Ana\n7-Rui", Decimal(130)));
    EXPECT_EQ(limite, Decimal(0));
  }
  EXPECT_EQ(vista.cadastro, "CadPed");
  EXPECT_EQ(vista.opcao, "VenAciLimCre");
  EXPECT_EQ(vista.legenda, "Limite de Crédito");
  EXPECT_EQ(vista.linhas, (QStringList{"1-Ana", "7-Rui"}));
  EXPECT_FALSE(vista.gradeVisivel);
  {
    DialogosRoteiro dialogos;
    Liberacao(dialogos, vista, 1);
    EXPECT_FALSE(VerificarLimiteCredito("CadPed", limite, "1-Ana", Decimal(130)));
  }
  EXPECT_EQ(limite, Decimal(-1));
  DialogosRoteiro semDialogo;   // released: the same sale is not asked again
  EXPECT_FALSE(VerificarLimiteCredito("CadPed", limite, "1-Ana", Decimal(500)));
}

TEST_F(Limites, LimiteSoComODireitoDoPedidoDeVenda) {
  DialogosRoteiro semDialogo;
  Decimal limite(100);
  EXPECT_FALSE(VerificarLimiteCredito("CadPed", limite, "x", Decimal(100)));   // not above
  Direito("CadPedSai.AviLimCre", 0);   // the caller's area has it, the fixed key does not
  EXPECT_FALSE(VerificarLimiteCredito("CadPed", limite, "x", Decimal(500)));
}

TEST_F(Limites, DevedorComVencidasMostraAsParcelas) {
  AbrirListaClienteDevedor();
  LiberacaoVista vista;
  {
    DialogosRoteiro dialogos;
    Liberacao(dialogos, vista, 2);
    EXPECT_TRUE(AvisarClienteDevedor("CadPed", 1));
  }
  EXPECT_EQ(vista.opcao, "ParCliDev");
  EXPECT_EQ(vista.linhas, (QStringList{"Cliente: 1 - Ana", "01/05/2026 -     50,00", "20/05/2026 -     30,00"}));
  EXPECT_TRUE(vista.gradeVisivel);
  EXPECT_EQ(vista.grade, (QStringList{"Vencimento=01/05/2026;Valor=50,00", "Vencimento=20/05/2026;Valor=30,00"}));
  {
    DialogosRoteiro dialogos;
    Liberacao(dialogos, vista, 1);
    EXPECT_FALSE(AvisarClienteDevedor("CadPed", 1));
  }
  DialogosRoteiro semDialogo;
  EXPECT_FALSE(AvisarClienteDevedor("CadPed", 3));   // nothing overdue
  Direito("CadPed.AviCliDev", 0);
  EXPECT_FALSE(AvisarClienteDevedor("CadPed", 1));   // the warning does not apply
}

class LimitesDesconto : public Limites {
protected:
  void SetUp() override {
    Limites::SetUp();
    if (HasFatalFailure()) return;
    conexao->ExecSQL("create table venda_teste (cod integer, valbru numeric, valdestro numeric, fan text, ven text)");
    conexao->ExecSQL("insert into venda_teste values (1, 520, 20, 'Ana', 'Rui')");
    conexao->ExecSQL("create table itens_teste (cod serial, codbar text, pordes numeric, pordesmax numeric)");
  }
  void Itens(const QString& valores) {
    conexao->ExecSQL("delete from itens_teste");
    if (!valores.isEmpty()) conexao->ExecSQL("insert into itens_teste (codbar, pordes, pordesmax) values " + valores);
  }
  void Opcao(const QString& chave, const QString& valor) {
    conexao->ExecSQL("delete from config where con = $1", {chave});
    conexao->ExecSQL("insert into config (con, val) values ($1, $2)", {chave, valor});
  }
  // desconto: money on a base of 500 (5 = 1 %).
  bool Verificar(int desconto) {
    auto venda = Abrir("select * from venda_teste");
    auto itens = Abrir("select * from itens_teste order by cod");
    return VerificarLimiteDesconto("CadPed", venda.get(), itens.get(), Decimal(desconto));
  }
};

TEST_F(LimitesDesconto, SentencasDoPrimeiroLimiteUltrapassado) {
  const struct {
    const char* itens;
    const char* limiteUsuario;   // nullptr: none
    const char* limiteGeral;     // nullptr: none (default 100)
    int desconto;                // 25 = 5 %
    const char* mensagem;        // nullptr: passes without a message
  } casos[] = {
      {"('A', 30, 0)", nullptr, nullptr, 100, nullptr},   // no limit of either kind: 100
      {"('A', 30, 0)", "0", "40", 100,
       "Você tem permissão de conceder desconto de até 40,00% o desconto de 30% dado na ref A mais o desconto da "
       "venda ultrapassa esse limite."},
      {"('A', 30, 0)", "60", "40", 100, nullptr},
      {"('A', 45, 0)", "0", "40", 0,
       "Você tem permissão de conceder desconto de até 40,00% o desconto de 45% dado ao lancar o item ultrapassa "
       "esse limite."},
      {"('A', 1, 0)", "0", "40", 250, "Você tem permissão de conceder desconto de até 40,00% o desconto da venda foi de 50%."},
      {"('B', 0, 0), ('A', 8, 10)", nullptr, nullptr, 25,
       "A referência A tem um desconto máximo de 10,00% o desconto dado no item mais o desconto da venda ultrapassa "
       "esse limite."},
      {"('A', 12, 10)", nullptr, nullptr, 0,
       "A referência A tem um desconto máximo de 10,00% o desconto de 12% dado ao lancar o item ultrapassa esse limite."},
      {"('A', 2, 10)", nullptr, nullptr, 60,
       "A referência A tem um desconto máximo de 10,00% o desconto de 12% dado na venda ultrapassa esse limite."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE((c.itens + QString(" ") + QString::number(c.desconto)).toStdString());
    Itens(c.itens);
    conexao->ExecSQL("delete from config where con like 'LimDesPedSai%'");
    if (c.limiteUsuario) Opcao("LimDesPedSai.1", c.limiteUsuario);
    if (c.limiteGeral) Opcao("LimDesPedSai", c.limiteGeral);
    DialogosRoteiro dialogos;
    LiberacaoVista vista;
    if (c.mensagem) {
      dialogos.EsperarMensagem("Desconto acima do permitido", 1);
      Liberacao(dialogos, vista, 2);
    }
    EXPECT_EQ(Verificar(c.desconto), c.mensagem != nullptr);
    if (!c.mensagem) continue;
    EXPECT_EQ(dialogos.Pedidos().front().texto, QString::fromUtf8(c.mensagem));
    EXPECT_EQ(vista.opcao, "DesForFai");
    EXPECT_EQ(vista.legenda, "Desconto excessivo");
  }
}

TEST_F(LimitesDesconto, LiberacaoDoDescontoEDireitoDeConceder) {
  Itens("('A', 8, 10)");
  LiberacaoVista vista;
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Desconto acima do permitido", 1);
    Liberacao(dialogos, vista, 1);
    EXPECT_FALSE(Verificar(25));
  }
  EXPECT_EQ(vista.linhas, (QStringList{"Cliente..: Ana", "Vendedor.: Maria", "Vlr Bruto:     500,00",
                                       "% Desc...:       5,00"}));
  Direito("CadPed.DesForFai", 1);
  DialogosRoteiro semDialogo;
  EXPECT_FALSE(Verificar(25));
}

TEST_F(LimitesDesconto, DescontoDaVendaMaisOMaiorDoItemAcimaDoLimite) {
  Opcao("LimDesPedSai", "4");
  Itens("");   // no item stops the walk: the sale's discount alone is over the limit
  LiberacaoVista vista;
  {
    DialogosRoteiro dialogos;
    Liberacao(dialogos, vista, 2);
    EXPECT_TRUE(Verificar(25));
  }
  EXPECT_EQ(vista.linhas, (QStringList{"Cliente..: Ana", "Vendedor.: Rui", "Vlr Bruto:     520,00",
                                       "% Desc...:       5,00"}));
  DialogosRoteiro semDialogo;
  Opcao("LimDesPedSai", "5");
  EXPECT_FALSE(Verificar(25));
}

TEST_F(LimitesDesconto, VariasVendasSomamOLiquido) {
  conexao->ExecSQL("create table vendas_teste (cod integer, valliq numeric, fan text)");
  conexao->ExecSQL("insert into vendas_teste values (1, 200, 'Ana'), (2, 300, 'Ana')");
  Opcao("LimDesPedSai", "4");
  Itens("");
  auto vendas = Abrir("select * from vendas_teste order by cod");
  auto itens = Abrir("select * from itens_teste");
  DialogosRoteiro semDialogo;
  EXPECT_FALSE(VerificarLimiteDesconto("CadPed", vendas.get(), itens.get(), Decimal(20)));   // 4 % of 500
}
}  // namespace

#include "limites_test.moc"
