// test-label: db
// The factory's end of a new shop's main road: a fresh installation starts
// without its production menu; the installer switches the production
// module on in the installation's configuration and the program starts
// again with it.  The supervisor grants the road's rights and the
// production order form's, registers the two references and a thread, gives
// the socks their thread in "Produção > Composição das Mercadorias", and
// sells both references; "Produção > Ordem de Produção pelas Vendas" lists
// the sale, compares it with stock and production, and turns the new
// pieces into production orders of that sale, the socks' one with its
// material requisition taking the thread out of stock.
#include <QFile>
#include <QCheckBox>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "foundation/geral/fin_ger.h"
#include "foundation/geral/novonavi.h"
#include "production/orders/composition/movcommer.h"
#include "production/orders/demand/grade_produtos.h"
#include "production/orders/demand/movgerpro.h"
#include "app/tests/estrada_venda_teste.h"

namespace {

class EstradaProducao : public EstradaVenda {
protected:
  // The production module's switch of the installation's first company,
  // where the installer writes it.
  void LigarProducao() {
    QFile config(pasta_.filePath(QStringLiteral("ini/config.ini")));
    ASSERT_TRUE(config.open(QIODevice::Append));
    config.write("\r\n[Instalacao.0]\r\nProducao=1\r\n");
  }

  bool ProducaoVisivel() {
    Assentar();
    QAction* producao = AcaoDoMenu(*janela_, {QStringLiteral("Produção")});
    return producao && producao->isVisible();
  }
  // The production registers of the dictionary's table menu.
  bool CadastroEtapasVisivel() {
    Assentar();
    QAction* cadastros = AcaoDoMenu(*janela_, {QStringLiteral("Cadastros"), QStringLiteral("Produção")});
    QAction* etapas = AcaoDoMenu(*janela_, {QStringLiteral("Cadastros"), QStringLiteral("Produção"),
                                            QStringLiteral("Operações de Produção")});
    return cadastros && cadastros->isVisible() && etapas && etapas->isVisible();
  }

  // The order dialog's first answer: OK without a stage is refused; F3 in
  // "Etapa:" opens the stages' lookup, empty on a new installation, whose
  // "Inserir" opens the stages' register; the stage typed there comes back
  // to the lookup, is chosen and fills the box.
  void CadastrarEtapaPelaPesquisa(QWidget& dialogo) {
    dialogos.EsperarMensagem(QStringLiteral("Etapa não informada"), 1);
    usuario::PressionarBotao(dialogo, QStringLiteral("OK"));
    EXPECT_EQ(static_cast<TForm&>(dialogo).ModalResult(), 0);
    auto* etapa = dialogo.findChild<QLineEdit*>(QStringLiteral("eCodEtaDes"));
    ASSERT_NE(etapa, nullptr);
    dialogos.EsperarModal(QStringLiteral("FinGer"), [this](QWidget& w) {
      auto* busca = qobject_cast<TFinGer*>(&w);
      EXPECT_NE(busca, nullptr);
      if (!busca || !busca->DataSetAtual()) return int(mrCancel);
      EXPECT_TRUE(busca->DataSetAtual()->IsEmpty());
      EXPECT_TRUE(busca->inserir->isEnabled());
      dialogos.EsperarModal(QStringLiteral("cadOpePro"), [](QWidget& c) {
        auto& cadastro = static_cast<TForm&>(c);
        usuario::Ativar(cadastro);
        usuario::DigitarNoCampo(cadastro, QStringLiteral("OpePro"), QStringLiteral("Corte"));
        usuario::DigitarNoCampo(cadastro, QStringLiteral("Tip"), QStringLiteral("0"));
        usuario::PressionarNavegador(*cadastro.findChild<tNavigatorNew*>(), "fPost");
        return int(mrOk);
      });
      usuario::Pressionar(busca->inserir);
      // The main window opens the register at its next tick; the lookup
      // searches for the new stage once the register has closed.
      EXPECT_TRUE(QTest::qWaitFor([busca] { return !busca->DataSetAtual()->IsEmpty(); }, 5000));
      EXPECT_TRUE(busca->DataSetAtual()->Locate(QStringLiteral("opepro"), QStringLiteral("Corte")));
      return int(mrOk);
    });
    etapa->setFocus();
    usuario::TeclaNoFoco(Qt::Key_F3);
    EXPECT_EQ(etapa->text().trimmed(), Texto(QStringLiteral("select cod from opepro where opepro = 'Corte'")));
  }
  // "Produção > Composição das Mercadorias": "Localizar > Referência"
  // picks the product in the lookup; a general line of the material and
  // its quantity per piece, confirmed.
  void ComporProduto(const QString& produto, const QString& material, const QString& quantidade) {
    Menu("Produção|Composição das Mercadorias")->trigger();
    auto* f = Aberto<TMovComMer>();
    ASSERT_NE(f, nullptr);
    dialogos.EsperarModal(QStringLiteral("FinGer"), [produto](QWidget& w) {
      auto* busca = qobject_cast<TFinGer*>(&w);
      EXPECT_NE(busca, nullptr);
      if (!busca || !busca->DataSetAtual()) return int(mrCancel);
      EXPECT_TRUE(busca->DataSetAtual()->Locate(QStringLiteral("codbar"), produto));
      return int(mrOk);
    });
    f->Referencia1->trigger();
    EXPECT_EQ(f->eCodBar->text().trimmed(), produto);
    usuario::EscolherPagina(*f->pc, QStringLiteral("Composição"));
    usuario::Pressionar(f->findChild<QPushButton*>(QStringLiteral("bInsCom")));
    usuario::Digitar(f->findChild<QLineEdit*>(QStringLiteral("eInsCom")), material);
    usuario::Digitar(f->findChild<QLineEdit*>(QStringLiteral("eQuaCom")), quantidade);
    usuario::Pressionar(f->findChild<QPushButton*>(QStringLiteral("bConCom")));
    f->close();
  }

  // The grid's "reference:cell" rows of one column.
  static QString Coluna(const TmovGerPro& f, int coluna) {
    QStringList r;
    for (int l = 0; l < f.tPro->rowCount(); ++l) {
      const auto celula = [&](int c) { return f.tPro->item(l, c) ? f.tPro->item(l, c)->text().trimmed() : QString(); };
      r << celula(ColunaProduto::CodBar) + u':' + celula(coluna);
    }
    return r.join(u' ');
  }
};

TEST_P(EstradaProducao, VendaViraOrdemDeProducaoComRequisicao) {
  ASSERT_NO_FATAL_FAILURE(PrimeiraPartida());
  // A fresh installation has no production.
  EXPECT_FALSE(ProducaoVisivel());
  EXPECT_FALSE(CadastroEtapasVisivel());
  ASSERT_NO_FATAL_FAILURE(LigarProducao());
  ASSERT_NO_FATAL_FAILURE(Reiniciar());
  EXPECT_TRUE(ProducaoVisivel());
  EXPECT_TRUE(CadastroEtapasVisivel());

  QStringList direitos;
  for (const char* d : DireitosEstrada) direitos << QLatin1String(d);
  direitos << QStringLiteral("MovGerPro");
  Conceder(direitos);
  ASSERT_NO_FATAL_FAILURE(CadastrarCliente());
  CadastrarProduto(QStringLiteral("200"), QStringLiteral("Meia"), QStringLiteral("20"));
  CadastrarProduto(QStringLiteral("300"), QStringLiteral("Camiseta"), QStringLiteral("35,50"));
  CadastrarProduto(QStringLiteral("900"), QStringLiteral("Linha"), QStringLiteral("1"));
  ASSERT_NO_FATAL_FAILURE(ComporProduto(QStringLiteral("200"), QStringLiteral("900"), QStringLiteral("0,25")));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(a.codbar || '<' || b.codbar || ':' || c.qua::float8, ' ') from commer c "
                                 "join mercador a on a.cod = c.codmermas join mercador b on b.cod = c.codmersla")),
            QStringLiteral("200<900:0.25"));

  tcadPedSai* venda = RegistrarVenda();
  ASSERT_NE(venda, nullptr);
  const QString pedido = Texto(QStringLiteral("select max(cod) from pedsai"));
  venda->close();

  Menu("Produção|Ordem de Produção pelas Vendas")->trigger();
  auto* f = Aberto<TmovGerPro>();
  ASSERT_NE(f, nullptr);
  const QString hoje = Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy"));
  usuario::Digitar(f->eDatIni, hoje);
  usuario::Digitar(f->eDatFin, hoje);
  usuario::Pressionar(f->bApl);
  ASSERT_EQ(f->Documentos().size(), 1u);
  EXPECT_EQ(f->Documentos()[0].Cod, pedido.toInt());
  // Showing the need: the sale took its pieces out of the stock as it was
  // typed, and they are counted once.
  usuario::Pressionar(f->cbExiNecPro);
  usuario::Pressionar(f->bEst);
  // Nothing in stock or in production: every piece sold is new.
  EXPECT_EQ(Coluna(*f, ColunaProduto::EstEst), QStringLiteral("200:-2,00 300:-1,00"));
  EXPECT_EQ(Coluna(*f, ColunaProduto::EstPro), QStringLiteral("200:0,00 300:0,00"));
  EXPECT_EQ(Coluna(*f, ColunaProduto::Pro), QStringLiteral("200:2,00 300:1,00"));

  // One order per row.  No stage is registered yet: the first dialog
  // refuses OK without one, then registers it through F3's lookup and its
  // "Inserir"; the second takes it typed.  The answers are taken in order:
  // what the second order and the list of generated orders ask comes after
  // the first dialog's own questions.
  dialogos.EsperarModal(QStringLiteral("fInsTra"), [this](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Inserindo Transferência"));
    CadastrarEtapaPelaPesquisa(w);
    usuario::PressionarBotao(w, QStringLiteral("OK"));
    dialogos.EsperarModal(QStringLiteral("fInsTra"), [this](QWidget& segundo) {
      usuario::Digitar(segundo.findChild<QLineEdit*>(QStringLiteral("eCodEtaDes")),
                       Texto(QStringLiteral("select cod from opepro where opepro = 'Corte'")));
      usuario::PressionarBotao(segundo, QStringLiteral("OK"));
      return static_cast<TForm&>(segundo).ModalResult();
    });
    dialogos.EsperarModal(QStringLiteral("fTraGer"), [](QWidget& lista) { return usuario::Fechar(lista); });
    return static_cast<TForm&>(w).ModalResult();
  });
  usuario::Pressionar(f->bGerPro);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(t.codpedsai || ':' || t.sta || ':' || m.codbar || 'x' || i.qua::float8, "
                                 "' ' order by m.codbar) from transfer t join itetra i on i.codtra = t.cod "
                                 "join mercador m on m.cod = i.codmer")),
            pedido + QStringLiteral(":0:200x2 ") + pedido + QStringLiteral(":0:300x1"));
  // The socks' order takes its thread out by requisition.
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(r.entsai || ':' || m.codbar || 'x' || i.qua::float8 || ':' || "
                                 "(r.codpedpro = t.codpedpro), ' ') from itereqma i join reqmat r on r.cod = i.codreqmat "
                                 "join mercador m on m.cod = i.codmer join transfer t on t.codpedpro = r.codpedpro "
                                 "join itetra it on it.codtra = t.cod join mercador p on p.cod = it.codmer "
                                 "where p.codbar = '200'")),
            QStringLiteral("S:900x0.5:true"));
  EXPECT_EQ(Texto(QStringLiteral("select e.estest::float8 || '/' || coalesce(e.estatu, 0)::float8 from iteest e "
                                 "join mercador m on m.cod = e.codmer where m.codbar = '900'")),
            QStringLiteral("-0.5/-0.5"));
  // Listed again at once, the new orders count as in production, and the
  // same sale asks for nothing more.
  EXPECT_EQ(Coluna(*f, ColunaProduto::EstPro), QStringLiteral("200:2,00 300:1,00"));
  EXPECT_EQ(Coluna(*f, ColunaProduto::Pro), QStringLiteral("200:0,00 300:0,00"));
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(distinct o.opepro, ' ') from transfer t "
                                 "join opepro o on o.cod = t.codetades")),
            QStringLiteral("Corte"));
  f->close();
}

// The sale is the road's means here, not its subject: one sales form does.
INSTANTIATE_TEST_SUITE_P(FormulariosVenda, EstradaProducao, ::testing::Values("0"));

}  // namespace
