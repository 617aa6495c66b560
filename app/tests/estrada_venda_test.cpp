// test-label: db
// A new shop's main road through the windows, as its supervisor walks it
// on a fresh installation: the program folder laid by the installation
// script over an empty database, the program assembled as main() assembles
// it, the first start (the supervisor registered from the login), rights
// granted in the user register, a customer of a real city and a product
// registered, a sale of two typed references recorded from "Comercial >
// Vendas" on either sales form, its instalments split and the sale
// received into a receivable; then a sale whose first item the database
// refuses, which leaves no header behind.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <utility>

#include "app/janela_principal.h"
#include "app/montagem.h"
#include "app/tests/programa_encerrado.h"
#include "finance/receivables/cadrec.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/novonavi.h"
#include "masterdata/parties/cadcligen.h"
#include "masterdata/products/cadmer.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ui/editbarr.h"
#include "shell/tique.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/cadpedsainew.h"
#include "sales/order/itementry/movinspro.h"
#include "shell/cadusu.h"
#include "shell/estado_janela.h"
#include "shell/getsen.h"
#include "shell/inicio.h"
#include "testsupport/banco_teste.h"
#include "testsupport/config_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

// The rights the road needs beyond a fresh supervisor's defaults.
const char* const DireitosEstrada[] = {"CadCli.Ins",          "CadCli.Alt",          "CadMer",        "CadMer.Ins",
                                       "CadMer.Alt",          "CadPedSai",           "CadPedSai.Ins", "CadPedSai.Alt",
                                       "CadPedSai.CodVenNul", "CadPedSai.VisConPag", "CadRec"};
const char* const AvisoPermissoes = "é necessário fechar o sistema para que as alterações tenham efeito";


class EstradaVenda : public BancoTesteVazio, public ::testing::WithParamInterface<const char*> {
protected:
  void SetUp() override {
    BancoTesteVazio::SetUp();
    if (HasFatalFailure()) return;
    doTeste_ = Conexao;
    pastaAnterior_ = PastaSistema;
    ASSERT_TRUE(pasta_.isValid());
    LancarPasta();
    if (HasFatalFailure()) return;
    MontarPrograma();
    DefinirNumLock({});
    janela_ = std::make_unique<JanelaPrincipal>();
  }
  void TearDown() override {
    EncerrarProgramaTeste(janela_, doTeste_);
    PastaSistema = pastaAnterior_;
    BancoTesteVazio::TearDown();
  }

  // The installation script over a folder whose config.ini already names
  // the test's database, as an installation pointed at its server.
  void LancarPasta() {
    QDir(pasta_.path()).mkpath(QStringLiteral("ini"));
    ASSERT_TRUE(GravarConfigBancoTeste(pasta_.filePath(QStringLiteral("ini/config.ini")), nomeBanco));
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("BUILD_DIR"), pasta_.filePath(QStringLiteral("sem-build")));
    script.setProcessEnvironment(ambiente);
    script.start(QStringLiteral("bash"), {PastaTeste::Fontes() + QStringLiteral("/scripts/pasta.sh"), PastaTeste::Fontes(),
                                          pasta_.path()});
    ASSERT_TRUE(script.waitForFinished(120000));
    ASSERT_EQ(script.exitCode(), 0) << script.readAll().toStdString();
    ASSERT_TRUE(QFile::exists(pasta_.filePath(QStringLiteral("CIDADE.txt"))));
  }

  // The first start: the login finds no user, the supervisor is registered
  // in the user register it opens, then logs in.
  void PrimeiraPartida() {
    dialogos.EsperarModal(QStringLiteral("TfGetSen"), [this](QWidget& w) {
      auto& f = static_cast<TfGetSen&>(w);
      f.Timer1Timer();
      f.EditLogin->setText(QStringLiteral("super"));
      f.Editsenha->setText(QStringLiteral("s1"));
      f.BitBtn2Click();
      return f.ModalResult();
    });
    dialogos.EsperarMensagem(QStringLiteral("Favor cadastrar o supervisor"), 1);
    dialogos.EsperarModal(QStringLiteral("TcadUsu"), [](QWidget& w) {
      auto& f = static_cast<TcadUsu&>(w);
      EXPECT_EQ(f.p->State(), TDataSetState::dsInsert);
      f.p->FieldByName(QStringLiteral("usu"))->SetAsString(QStringLiteral("SUPERVISOR"));
      f.p->FieldByName(QStringLiteral("log"))->SetAsString(QStringLiteral("super"));
      f.eSen->setText(QStringLiteral("s1"));
      f.p->Post();
      return int(mrOk);
    });
    dialogos.EsperarMensagem(QString::fromUtf8(AvisoPermissoes), 1);
    OpcoesInicio opcoes;
    opcoes.pasta = pasta_.path();
    ASSERT_TRUE(ExecutarInicio(*janela_, opcoes));
    EXPECT_EQ(Pg.gCodUsuario, QStringLiteral("1"));
    EXPECT_TRUE(ControlarAcesso);
  }

  QAction* Menu(const char* nome) {
    auto* a = janela_->findChild<QAction*>(QLatin1String(nome));
    EXPECT_NE(a, nullptr) << nome;
    return a;
  }

  // The user register from the main menu: the supervisor's grant of each
  // right, in the rights list of its form.
  void Conceder(const QStringList& chaves) {
    dialogos.EsperarModal(QStringLiteral("TcadUsu"), [&chaves](QWidget& w) {
      auto& f = static_cast<TcadUsu&>(w);
      EXPECT_TRUE(f.p->Locate(QStringLiteral("cod"), 1));
      for (const QString& chave : chaves) {
        const QString formulario = chave.section(u'.', 0, 0);
        QTreeWidgetItem* achado = nullptr;
        for (QTreeWidgetItem* no : f.tv->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
          if (no->data(0, Qt::UserRole + 1).toString().compare(formulario, Qt::CaseInsensitive) == 0) achado = no;
        if (!achado) {
          ADD_FAILURE() << "sem o formulário " << formulario.toStdString();
          continue;
        }
        f.tv->setCurrentItem(achado);
        QListWidgetItem* linha = nullptr;
        for (int i = 0; i < f.clCad->count(); ++i)
          if (f.clCad->item(i)->text().section(u'|', 0, 0).compare(chave, Qt::CaseInsensitive) == 0)
            linha = f.clCad->item(i);
        if (!linha) {
          ADD_FAILURE() << "sem o direito " << chave.toStdString();
          continue;
        }
        linha->setCheckState(Qt::Checked);
      }
      return int(mrOk);
    });
    dialogos.EsperarMensagem(QString::fromUtf8(AvisoPermissoes), 1);
    Menu("Usurios1")->trigger();
  }

  // A command of the main menu by its captions (menu, then command).
  QAction* Comando(const QString& menu, const QString& comando) {
    for (QMenu* m : janela_->findChildren<QMenu*>())
      if (m->title() == menu)
        for (QAction* a : m->actions())
          if (a->text() == comando) return a;
    ADD_FAILURE() << "sem o comando " << comando.toStdString();
    return nullptr;
  }

  // The MDI form of class F the last command opened.
  template <class F>
  F* Aberto() {
    for (QMdiSubWindow* s : Area()->subWindowList())
      if (auto* f = qobject_cast<F*>(s->widget())) return f;
    ADD_FAILURE() << "formulário não aberto";
    return nullptr;
  }

  // "Cadastros > Clientes": a company of Curitiba, its city chosen by code
  // as the lookup shows it.
  void CadastrarCliente() {
    Comando(QStringLiteral("&Cadastros"), QStringLiteral("&Clientes"))->trigger();
    auto* f = Aberto<tcadCliGen>();
    ASSERT_NE(f, nullptr);
    f->nav->Insert();
    const QString cidade = Texto(QStringLiteral("select cod from cidade where codibg = 4106902"));
    const std::pair<const char*, QString> campos[] = {
        {"Raz", QStringLiteral("Cliente Teste Ltda")}, {"Fan", QStringLiteral("Cliente")},
        {"Cgc", QStringLiteral("11.222.333/0001-81")}, {"Ins", QStringLiteral("9044016688")},
        {"Log", QStringLiteral("Rua XV")},             {"Num", QStringLiteral("10")},
        {"Bai", QStringLiteral("Centro")},             {"Cep", QStringLiteral("80010-000")},
        {"CodCid", cidade},                            {"Fon", QStringLiteral("4133334444")},
        {"email", QStringLiteral("compras@cliente.com.br")}};
    for (const auto& [campo, valor] : campos)
      if (TField* c = f->p->FindField(QLatin1String(campo))) c->SetAsString(valor);
    f->nav->Post();
    cliente_ = Texto(QStringLiteral("select max(cod) from cliente"));
    ASSERT_FALSE(cliente_.isEmpty());
    delete f;
  }

  // "Cadastros > Produtos": a reference with its price, unit, NCM and tax class.
  void CadastrarProduto(const QString& referencia, const QString& nome, const QString& valor) {
    dialogos.EsperarModal(QStringLiteral("tcadMer"), [&](QWidget& w) {
      auto& f = static_cast<tcadMer&>(w);
      f.p->Append();
      const std::pair<const char*, QString> campos[] = {
          {"CodBar", referencia}, {"Mer", nome}, {"Uni", QStringLiteral("UN")}, {"ValVen", valor},
          {"Ncm", QStringLiteral("61159500")}};
      for (const auto& [campo, v] : campos)
        if (TField* c = f.p->FindField(QLatin1String(campo))) c->SetAsString(v);
      f.p->Post();
      return int(mrOk);
    });
    Menu("Mercadoria1")->trigger();
    EXPECT_EQ(Texto(QStringLiteral("select count(*) from mercador where codbar = '") + referencia + u'\''),
              QStringLiteral("1"));
  }

  // One turn of the item dialog: the reference typed, Enter, the quantity,
  // "Adicionar".
  void EsperarItem(const QString& referencia, const QString& quantidade) {
    dialogos.EsperarModal(QStringLiteral("TmovInsPro"), [referencia, quantidade](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      d.eCodMer->setFocus();
      QTest::keyClicks(d.eCodMer, referencia);
      QTest::keyClick(d.eCodMer, Qt::Key_Return);
      d.eQua->setFocus();
      d.eQua->selectAll();
      QTest::keyClicks(d.eQua, quantidade);
      d.bAdi->click();
      return d.ModalResult();
    });
  }

  // "Comercial > Vendas": the sales form the configuration names.
  tcadPedSai* AbrirVendas() {
    GravarTabelaConfig(QStringLiteral("NfeNew"), QString::fromLatin1(GetParam()));
    Menu("Orcamento1")->trigger();
    auto* f = Aberto<tcadPedSai>();
    if (!f) return nullptr;
    EXPECT_EQ(QString::fromLatin1(f->metaObject()->className()),
              QString::fromLatin1(GetParam()) == QLatin1String("1") ? QStringLiteral("tcadPedSaiNew")
                                                                    : QStringLiteral("tcadPedSai"));
    return f;
  }

  // "Novo": the new-sale panel with the customer, then the item turns
  // itens scripts, the last one closing the dialog.
  void NovaVenda(tcadPedSai& f, const std::function<void()>& itens) {
    dialogos.EsperarModal(QStringLiteral("fInsPed"), [&f, this](QWidget&) {
      f.eCodCli_n1->setFocus();
      QTest::keyClicks(f.eCodCli_n1, cliente_);
      f.Timer1Timer();
      EXPECT_TRUE(f.BitBtn->isEnabled()) << f.eCliIns->text().toStdString();
      if (!f.BitBtn->isEnabled()) return int(mrCancel);
      f.BitBtn->click();
      return int(mrOk);
    });
    itens();
    dialogos.EsperarModal(QStringLiteral("TmovInsPro"), [](QWidget&) { return int(mrCancel); });
    try {
      f.nav->Insert();   // the header waits for the new-sale panel
    } catch (const tMeuErro&) {
    }
    // The form's timer takes the insert over.
    QTest::qWait(300);
  }

  // A sale of two typed references.
  tcadPedSai* RegistrarVenda() {
    tcadPedSai* f = AbrirVendas();
    if (!f) return nullptr;
    NovaVenda(*f, [this] {
      EsperarItem(QStringLiteral("200"), QStringLiteral("2"));
      EsperarItem(QStringLiteral("300"), QStringLiteral("1"));
    });
    return f;
  }

  // "Parcelamento": the list the form made emptied with "Excluir", then
  // "ReCriar Parcelas" opens the quick split: no down payment, two
  // instalments, "Aplicar".
  void Parcelar(tcadPedSai& f) {
    ASSERT_TRUE(f.pInfPag->isVisibleTo(&f));
    while (f.tParPed->Active() && !f.tParPed->IsEmpty()) f.SpeedButton9->click();
    f.bReCriPar->click();
    ASSERT_TRUE(f.pCriPar->isVisibleTo(&f));
    f.eNumPar->setText(QStringLiteral("2"));
    f.Button1->click();
    EXPECT_TRUE(f.pDesPar->isVisibleTo(&f));
  }

  // "Receber": the stock posted, the receivable made and its register shown
  // on it; the code of the receivable it showed and its instalments.
  std::pair<int, int> Receber(tcadPedSai& f) {
    std::pair<int, int> visto{0, 0};
    dialogos.EsperarModal(QStringLiteral("TcadRec"), [&visto](QWidget& w) {
      auto& cad = dynamic_cast<TcadRec&>(w);
      visto = {cad.ReceberAtual(), cad.tParRec->RecordCount()};
      return int(mrCancel);
    });
    EXPECT_TRUE(f.bRec->isVisibleTo(&f));
    f.bRec->click();
    return visto;
  }

  QMdiArea* Area() { return janela_->Area(); }

  QString cliente_;
  QTemporaryDir pasta_;
  QString pastaAnterior_;
  TConexao* doTeste_ = nullptr;
  DialogosRoteiro dialogos;
  std::unique_ptr<JanelaPrincipal> janela_;
};

TEST_P(EstradaVenda, DaInstalacaoAVenda) {
  ASSERT_NO_FATAL_FAILURE(PrimeiraPartida());
  // The installation's cities, its first company and the supervisor's right on it.
  EXPECT_GT(Contar(QStringLiteral("select count(*) from cidade where codibg = 4106902")), 0);
  EXPECT_EQ(Texto(QStringLiteral("select count(*) from categori")), QStringLiteral("1"));
  EXPECT_EQ(Texto(QStringLiteral("select a.lib from acesso a join cadastro c on c.cod = a.codcad "
                                 "where a.codusu = 1 and c.cad = 'CadCat.Mov-1'")),
            QStringLiteral("1"));
  EXPECT_FALSE(QFile::exists(pasta_.filePath(QStringLiteral("CIDADE.txt"))));   // imported
  QStringList direitos;
  for (const char* d : DireitosEstrada) direitos << QLatin1String(d);
  Conceder(direitos);
  EXPECT_TRUE(VerificarAcesso(QStringLiteral("CadPedSai"), false));
  ASSERT_NO_FATAL_FAILURE(CadastrarCliente());
  CadastrarProduto(QStringLiteral("200"), QStringLiteral("Meia"), QStringLiteral("20"));
  CadastrarProduto(QStringLiteral("300"), QStringLiteral("Camiseta"), QStringLiteral("35,50"));
  tcadPedSai* f = RegistrarVenda();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  const QString venda = Texto(QStringLiteral("select max(cod) from pedsai"));
  ASSERT_FALSE(venda.isEmpty());
  EXPECT_EQ(f->p->FieldByName(QStringLiteral("cod"))->AsString(), venda);
  EXPECT_EQ(Texto(QStringLiteral("select codcli from pedsai where cod = ") + venda), cliente_);
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(m.codbar || 'x' || i.quaven::float8 || '@' || i.valven::float8, ' ' "
                                 "order by m.codbar) from itepedsa i join mercador m on m.cod = i.codmer where "
                                 "i.codped = ") + venda),
            QStringLiteral("200x2@20 300x1@35.5"));

  // Two instalments of the net value, then "Receber".
  ASSERT_NO_FATAL_FAILURE(Parcelar(*f));
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(val::numeric(10,2)::text, ' ' order by dat) from parped "
                                 "where tip = 'V' and codped = ") + venda),
            QStringLiteral("37.75 37.75"));
  const auto [contaVista, parcelasVistas] = Receber(*f);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto(QStringLiteral("select bai || ':' || conrec from pedsai where cod = ") + venda), QStringLiteral("1:1"));
  const QString conta = Texto(QStringLiteral("select max(cod) from receber where codped = ") + venda);
  ASSERT_FALSE(conta.isEmpty());
  EXPECT_EQ(QString::number(contaVista), conta);
  EXPECT_EQ(parcelasVistas, 2);
  EXPECT_EQ(Texto(QStringLiteral("select count(*) || ':' || sum(vlrpag)::numeric(10,2) || ':' || "
                                 "count(*) filter (where coalesce(pag, 0) = 0) from parrec where codrec = ") + conta),
            QStringLiteral("2:75.50:2"));
  EXPECT_EQ(Texto(QStringLiteral("select codcli from receber where cod = ") + conta), cliente_);

  // A second sale whose first item the database refuses: the header goes
  // with the item, and the next item, once it goes in, writes the sale anew.
  Executar(QStringLiteral("create function recusar_item_teste() returns trigger language plpgsql as "
                          "$$ begin raise exception 'item recusado pelo servidor'; end $$"));
  Executar(QStringLiteral("create trigger recusar_item_teste before insert on itepedsa for each row "
                          "execute function recusar_item_teste()"));
  int vendasNaRecusa = -1;
  NovaVenda(*f, [this, &vendasNaRecusa] {
    EsperarItem(QStringLiteral("200"), QStringLiteral("2"));
    dialogos.EsperarMensagem(QStringLiteral("Erro ao inserir item"), 1, [this, &vendasNaRecusa] {
      vendasNaRecusa = Contar(QStringLiteral("select count(*) from pedsai"));
      Executar(QStringLiteral("drop trigger recusar_item_teste on itepedsa"));
    });
    EsperarItem(QStringLiteral("300"), QStringLiteral("1"));
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(vendasNaRecusa, 1);
  const QString segunda = Texto(QStringLiteral("select max(cod) from pedsai"));
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from pedsai")), 2);
  EXPECT_EQ(f->p->FieldByName(QStringLiteral("cod"))->AsString(), segunda);
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(m.codbar || 'x' || i.quaven::float8, ' ') from itepedsa i "
                                 "join mercador m on m.cod = i.codmer where i.codped = ") + segunda),
            QStringLiteral("300x1"));
}


INSTANTIATE_TEST_SUITE_P(FormulariosVenda, EstradaVenda, ::testing::Values("0", "1"));

}  // namespace
