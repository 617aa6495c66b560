#pragma once
// The shared fixture of the main-road scenarios: a fresh installation laid
// by the installation script over an empty database, the program assembled
// as main() assembles it, the supervisor's first start and what the road's
// user does through the windows (rights granted in the user register, the
// registers of customers and products, "Comercial > Vendas" on the sales
// form the configuration names, the instalments, "Receber").
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPicture>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <memory>
#include <utility>

#include "app/janela_principal.h"
#include "app/montagem.h"
#include "app/tests/controles_sem_nome.h"
#include "app/tests/programa_encerrado.h"
#include "finance/receivables/cadrec.h"
#include "finance/receivables/movconpag.h"
#include "finance/treasury/cadcc.h"
#include "finance/treasury/livro/rlivcai.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/form.h"
#include "inventory/counts/inibal.h"
#include "inventory/counts/movbal.h"
#include "masterdata/parties/cadcligen.h"
#include "masterdata/products/cadmer.h"
#include "production/orders/requisitions/cadreqmat.h"
#include "purchasing/entry/cpedent.h"
#include "purchasing/orders/cordcom.h"
#include "purchasing/quotation/ccot.h"
#include "purchasing/quotation/cotacao.h"
#include "purchasing/quotation/movcot.h"
#include "purchasing/reports/ritecot.h"
#include "purchasing/reports/riteordcom.h"
#include "purchasing/reports/rneccom.h"
#include "purchasing/reports/rordcom.h"
#include "purchasing/returns/cdevcom.h"
#include "reports/engine/rsof1.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/cadpedsainew.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/reports/relpedsai.h"
#include "shell/cadusu.h"
#include "shell/estado_janela.h"
#include "shell/getsen.h"
#include "shell/inicio.h"
#include "shell/tique.h"
#include "testsupport/banco_teste.h"
#include "testsupport/config_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/menu_teste.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"
#include "testsupport/usuario_teste.h"


// The rights the road needs beyond a fresh supervisor's defaults.
const char* const DireitosEstrada[] = {"CadCli.Ins",          "CadCli.Alt",          "CadMer",        "CadMer.Ins",
                                       "CadMer.Alt",          "CadPedSai",           "CadPedSai.Ins", "CadPedSai.Alt",
                                       "CadPedSai.CodVenNul", "CadPedSai.VisConPag", "CadRec",        "CadPedEnt",
                                       "CadPedEnt.Ins",       "CadPedEnt.Alt",       "CadPag",
                                       "CadOrdCom",           "MovCot",        "relOrdCom",
                                       "RelPedSai"};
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
    EsperarLogin(true);
    dialogos.EsperarMensagem(QStringLiteral("Favor cadastrar o supervisor"), 1);
    dialogos.EsperarModal(QStringLiteral("TcadUsu"), [](QWidget& w) {
      auto& f = static_cast<TcadUsu&>(w);
      usuario::Ativar(f);
      EXPECT_EQ(f.p->State(), TDataSetState::dsInsert);
      usuario::DigitarNoCampo(f, QStringLiteral("usu"), QStringLiteral("SUPERVISOR"));
      usuario::DigitarNoCampo(f, QStringLiteral("log"), QStringLiteral("super"));
      usuario::Digitar(f.eSen, QStringLiteral("s1"));
      usuario::PressionarNavegador(*f.nav, "fPost");
      EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
      return usuario::Fechar(f);
    });
    dialogos.EsperarMensagem(QString::fromUtf8(AvisoPermissoes), 1);
    ASSERT_NO_FATAL_FAILURE(Iniciar());
  }

  // The login: on a first start the window's own check finds no user and
  // the supervisor is registered first; then his name typed in "Login:",
  // Tab, the password, Enter.
  void EsperarLogin(bool primeira = false) {
    dialogos.EsperarModal(QStringLiteral("TfGetSen"), [primeira](QWidget& w) {
      auto& f = static_cast<TfGetSen&>(w);
      usuario::Ativar(f);
      if (primeira) {
        EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.Timer1->isActive(); }, 5000));
      }
      usuario::Ativar(f);
      usuario::Digitar(f.EditLogin, QStringLiteral("super"));
      usuario::TeclaNoFoco(Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), f.Editsenha);
      usuario::DigitarNoFoco(QStringLiteral("s1"));
      usuario::TeclaNoFoco(Qt::Key_Return);
      return f.ModalResult();
    });
  }

  void Iniciar() {
    OpcoesInicio opcoes;
    opcoes.pasta = pasta_.path();
    ASSERT_TRUE(ExecutarInicio(*janela_, opcoes));
    janela_->show();   // as main() shows it once the start-up is through
    EXPECT_EQ(Pg.gCodUsuario, QStringLiteral("1"));
    EXPECT_TRUE(ControlarAcesso);
  }

  // What the user register tells after a grant ("é necessário fechar o
  // sistema..."): the program closed and started again, the supervisor
  // logging in.
  void Reiniciar() {
    EncerrarProgramaTeste(janela_, doTeste_);
    janela_ = std::make_unique<JanelaPrincipal>();
    EsperarLogin();
    ASSERT_NO_FATAL_FAILURE(Iniciar());
  }

  // Between two commands the program's pending work is done, the forms
  // closed before among it (their deletion waits for the event loop).
  static void Assentar() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // A command of the main menu by its captions ("Comercial|Vendas"), as
  // the user finds it there, visible and enabled.
  QAction* Menu(const char* caminho) {
    Assentar();
    QAction* a = AcaoDoMenu(*janela_, QString::fromUtf8(caminho).split(u'|'));
    EXPECT_NE(a, nullptr) << "sem o comando " << caminho;
    if (a) {
      EXPECT_TRUE(a->isVisible() && a->isEnabled()) << caminho;
    }
    return a;
  }

  // The user register from the main menu: the supervisor's grant of each
  // right, in the rights list of its form.
  void Conceder(const QStringList& chaves) {
    dialogos.EsperarModal(QStringLiteral("TcadUsu"), [&chaves](QWidget& w) {
      auto& f = static_cast<TcadUsu&>(w);
      usuario::Ativar(f);
      // The register opens on the shop's only user, the supervisor.
      EXPECT_EQ(f.p->FieldByName(QStringLiteral("cod"))->AsInteger(), 1);
      for (const QString& chave : chaves) {
        const QString formulario = chave.section(u'.', 0, 0);
        QTreeWidgetItem* achado = nullptr;
        // Every node, captions with "/" among them ("Funcionário/Vendedor").
        for (QTreeWidgetItemIterator no(f.tv); *no; ++no)
          if ((*no)->data(0, Qt::UserRole + 1).toString().compare(formulario, Qt::CaseInsensitive) == 0) achado = *no;
        if (!achado) {
          ADD_FAILURE() << "sem o formulário " << formulario.toStdString();
          continue;
        }
        usuario::ClicarLinha(*f.tv, f.tv->indexFromItem(achado));
        QListWidgetItem* linha = nullptr;
        for (int i = 0; i < f.clCad->count(); ++i)
          if (f.clCad->item(i)->text().section(u'|', 0, 0).compare(chave, Qt::CaseInsensitive) == 0)
            linha = f.clCad->item(i);
        if (!linha) {
          ADD_FAILURE() << "sem o direito " << chave.toStdString();
          continue;
        }
        // A right the catalogue already gives stays as it is.
        if (linha->checkState() == Qt::Checked) continue;
        usuario::ClicarLinha(*f.clCad, f.clCad->indexFromItem(linha));
        usuario::TeclaNoFoco(Qt::Key_Space);
        EXPECT_EQ(linha->checkState(), Qt::Checked) << chave.toStdString();
      }
      return usuario::Fechar(f);
    });
    dialogos.EsperarMensagem(QString::fromUtf8(AvisoPermissoes), 1);
    Menu("Configurações|Usuários")->trigger();
  }

  // A command of the main menu by its captions (menu, then command).
  QAction* Comando(const QString& menu, const QString& comando) {
    Assentar();
    for (QMenu* m : janela_->findChildren<QMenu*>())
      if (m->title() == menu)
        for (QAction* a : m->actions())
          if (a->text() == comando) return a;
    ADD_FAILURE() << "sem o comando " << comando.toStdString();
    return nullptr;
  }

  // The MDI form of class F the last command opened: the one on the
  // screen (a form closed earlier may still wait for its deletion).
  template <class F>
  F* Aberto() {
    QCoreApplication::processEvents();
    for (QMdiSubWindow* s : Area()->subWindowList())
      if (auto* f = qobject_cast<F*>(s->widget()); f && s->isVisible()) return f;
    ADD_FAILURE() << "formulário não aberto";
    return nullptr;
  }

  // "Cadastros > Clientes": a company of Curitiba, its city chosen by code
  // as the lookup shows it.
  void CadastrarCliente() {
    Comando(QStringLiteral("&Cadastros"), QStringLiteral("&Clientes"))->trigger();
    auto* f = Aberto<tcadCliGen>();
    ASSERT_NE(f, nullptr);
    usuario::PressionarNavegador(*f->nav, "fInsert");
    const QString cidade = Texto(QStringLiteral("select cod from cidade where codibg = 4106902"));
    const std::pair<const char*, QString> campos[] = {
        {"Raz", QStringLiteral("Cliente Teste Ltda")}, {"Fan", QStringLiteral("Cliente")},
        {"Cgc", QStringLiteral("11.222.333/0001-81")}, {"Ins", QStringLiteral("9044016688")},
        {"Log", QStringLiteral("Rua XV")},             {"Num", QStringLiteral("10")},
        {"Bai", QStringLiteral("Centro")},             {"Cep", QStringLiteral("80010-000")},
        {"CodCid", cidade},                            {"Fon", QStringLiteral("4133334444")},
        {"email", QStringLiteral("compras@cliente.com.br")}};
    for (const auto& [campo, valor] : campos)
      if (f->p->FindField(QLatin1String(campo))) usuario::DigitarNoCampo(*f, QLatin1String(campo), valor, f->p);
    usuario::PressionarNavegador(*f->nav, "fPost");
    cliente_ = Texto(QStringLiteral("select max(cod) from cliente"));
    ASSERT_FALSE(cliente_.isEmpty());
    delete f;
  }

  // "Cadastros > Produtos": a reference with its price, unit and NCM, and
  // the further fields given (name, value).
  void CadastrarProduto(const QString& referencia, const QString& nome, const QString& valor,
                        const QList<std::pair<QString, QString>>& outros = {}) {
    dialogos.EsperarModal(QStringLiteral("tcadMer"), [&](QWidget& w) {
      auto& f = static_cast<tcadMer&>(w);
      usuario::Ativar(f);
      usuario::PressionarNavegador(*f.nav, "fInsert");
      QList<std::pair<QString, QString>> campos = {
          {QStringLiteral("CodBar"), referencia}, {QStringLiteral("Mer"), nome}, {QStringLiteral("Uni"), QStringLiteral("UN")},
          {QStringLiteral("ValVen"), valor},      {QStringLiteral("Ncm"), QStringLiteral("61159500")}};
      campos << outros;
      for (const auto& [campo, v] : campos) {
        EXPECT_NE(f.p->FindField(campo), nullptr) << campo.toStdString();
        usuario::DigitarNoCampo(f, campo, v, f.p);
      }
      usuario::PressionarNavegador(*f.nav, "fPost");
      return usuario::Fechar(w);
    });
    Menu("Cadastros|Produtos")->trigger();
    EXPECT_EQ(Texto(QStringLiteral("select count(*) from mercador where codbar = '") + referencia + u'\''),
              QStringLiteral("1"));
  }

  // One turn of the item dialog: the reference typed where the dialog
  // opens ("Referência"), Enter, a click into "Qtde.:" and the quantity,
  // the unit value when given, "Adicionar".
  static int ItemDigitado(QWidget& w, const QString& referencia, const QString& quantidade, const QString& valor) {
    auto& d = static_cast<TmovInsPro&>(w);
    usuario::Ativar(d);
    EXPECT_EQ(ControlesSemNome(d), QStringList{}) << "Produto";
    EXPECT_EQ(NomeAcessivel(*d.eQua), QStringLiteral("Qtde.:"));
    EXPECT_EQ(QApplication::focusWidget(), d.eCodMer);
    usuario::DigitarNoFoco(referencia, usuario::RitmoPessoa);
    usuario::TeclaNoFoco(Qt::Key_Return);
    usuario::Digitar(d.eQua, quantidade);
    if (!valor.isEmpty()) usuario::Digitar(d.eVal, valor);
    usuario::Pressionar(d.bAdi);
    return d.ModalResult();
  }
  void EsperarItem(const QString& referencia, const QString& quantidade, const QString& valor = {}) {
    dialogos.EsperarModal(QStringLiteral("TmovInsPro"), [referencia, quantidade, valor](QWidget& w) {
      return ItemDigitado(w, referencia, quantidade, valor);
    });
  }
  // The item dialog opened again: "Terminar".
  void TerminarItens() {
    dialogos.EsperarModal(QStringLiteral("TmovInsPro"), [](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      usuario::Pressionar(d.bTer);
      return d.ModalResult();
    });
  }

  // A command of "Comercial" by its caption.
  QAction* ItemComercial(const QString& texto) { return Comando(QStringLiteral("Co&mercial"), texto); }
  QAction* Compras() { return ItemComercial(QStringLiteral("Compras")); }

  // "Comercial > Compras": a new purchase (invoice number typed) and one
  // turn of the item dialog with the reference, quantity and unit value.
  void RegistrarCompra(const QString& referencia, const QString& quantidade, const QString& valor) {
    QAction* compras = Compras();
    ASSERT_NE(compras, nullptr);
    compras->trigger();
    auto* f = Aberto<tcadPedEnt>();
    ASSERT_NE(f, nullptr);
    usuario::PressionarNavegador(*f->nav, "fInsert");
    usuario::DigitarNoCampo(*f, QStringLiteral("NumNot"), QStringLiteral("1001"), f->p);
    EsperarItemComValor(referencia, quantidade, valor);
    usuario::Pressionar(f->bIns);
    f->close();
  }

  // One turn of the item dialog with the unit value typed, then "Terminar"
  // when it opens again.
  void EsperarItemComValor(const QString& referencia, const QString& quantidade, const QString& valor) {
    EsperarItem(referencia, quantidade, valor);
    TerminarItens();
  }

  // "Comercial > Devolução de Compras": one of the 4 of "300" bought from
  // supplier 1 goes back at 12,00 (a new return, one turn of the item
  // dialog, "&Inserir"); both stocks of the product fall by 1.
  void DevolverParteDaCompra() {
    const QString estoque = QStringLiteral("from iteest e join mercador m on m.cod = e.codmer where m.codbar = '300'");
    const QString antes = Texto(QStringLiteral("select e.estest::float8 || '/' || coalesce(e.estatu, 0)::float8 ") + estoque);
    ASSERT_NO_FATAL_FAILURE(DevolverCompra(1, QStringLiteral("300"), QStringLiteral("1"), QStringLiteral("12,00")));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto(QStringLiteral("select d.codfor || ':' || i.qua::float8 || '@' || i.val::float8 || ':' || "
                                   "d.valliq::float8 from devcom d join itedevco i on i.coddevcom = d.cod")),
              QStringLiteral("1:1@12:12"));
    EXPECT_EQ(Texto(QStringLiteral("select (e.estest + 1)::float8 || '/' || (coalesce(e.estatu, 0) + 1)::float8 ") + estoque),
              antes);
  }
  // "Comercial > Requisição de Materiais": the factory takes 2 of "300"
  // out of stock (a new output, one turn of the item dialog) and gives them
  // back ("E&xcluir" of the item); both stocks fall by 2 and come back.
  void RequisitarMaterial() {
    const QString estoque = QStringLiteral("select e.estest::float8 || '/' || coalesce(e.estatu, 0)::float8 from iteest e "
                                           "join mercador m on m.cod = e.codmer where m.codbar = '300'");
    const QString antes = Texto(estoque);
    QAction* requisicao = ItemComercial(QStringLiteral("Requisição de Materiais"));
    ASSERT_NE(requisicao, nullptr);
    ASSERT_TRUE(requisicao->isVisible());
    requisicao->trigger();
    auto* f = Aberto<tcadReqMat>();
    ASSERT_NE(f, nullptr);
    dialogos.EsperarMensagem(QStringLiteral("O movimento é uma:"), 1);
    usuario::PressionarNavegador(*f->nav, "fInsert");
    QCoreApplication::processEvents();
    EXPECT_EQ(f->eEntSai->text(), QStringLiteral("SAIDA"));
    EsperarItem(QStringLiteral("300"), QStringLiteral("2"));
    TerminarItens();
    usuario::Pressionar(f->BitBtn1);
    EXPECT_EQ(Texto(QStringLiteral("select (e.estest + 2)::float8 || '/' || (coalesce(e.estatu, 0) + 2)::float8 from "
                                   "iteest e join mercador m on m.cod = e.codmer where m.codbar = '300'")),
              antes);
    ASSERT_EQ(f->sgIte->rowCount(), 1);
    f->sgIte->setCurrentCell(0, 3);
    usuario::Pressionar(f->SpeedButton1);
    EXPECT_EQ(Texto(estoque), antes);
    EXPECT_EQ(f->sgIte->rowCount(), 0);
    f->close();
  }
  void DevolverCompra(int fornecedor, const QString& referencia, const QString& quantidade, const QString& valor) {
    QAction* devolucao = ItemComercial(QStringLiteral("Devolução de Compras"));
    ASSERT_NE(devolucao, nullptr);
    ASSERT_TRUE(devolucao->isVisible());
    devolucao->trigger();
    auto* f = Aberto<tcadDevCom>();
    ASSERT_NE(f, nullptr);
    usuario::PressionarNavegador(*f->nav, "fInsert");
    usuario::DigitarNoCampo(*f, QStringLiteral("CodFor"), QString::number(fornecedor), f->p);
    EsperarItemComValor(referencia, quantidade, valor);
    usuario::Pressionar(f->BitBtn1);
    f->close();
  }

  // "Comercial > Balanço": a whole-shop count started, the product read
  // by its internal code with the quantity on the shelf, and concluded.
  void ContarEstoque(const QString& referencia, const QString& quantidade) {
    QAction* balanco = ItemComercial(QStringLiteral("Balanço"));
    ASSERT_NE(balanco, nullptr);
    ASSERT_TRUE(balanco->isVisible());
    balanco->trigger();
    auto* f = Aberto<TmovBal>();
    ASSERT_NE(f, nullptr);
    dialogos.EsperarModal(QStringLiteral("pIniBal"), [](QWidget& w) {
      auto& d = static_cast<TmovIniBal&>(w);
      d.bIni->click();
      return d.ModalResult();
    });
    f->eQua->setText(quantidade);
    f->eLei->setText(Texto(QStringLiteral("select lpad(cod::text, 6, '0') from mercador where codbar = '") + referencia +
                           QStringLiteral("'")));
    f->bAdi->click();
    dialogos.EsperarMensagem(QStringLiteral("Confirma?"), 1);
    dialogos.EsperarMensagem(QStringLiteral("Balanço concluído com Sucesso!"), 1);
    f->bConBal->click();
    QCoreApplication::processEvents();
  }

  // The last purchase's "Condições de Pagamento": the condition typed in
  // the conditions dialog ("Nova condição"), "Confirma"; its payables generated and shown in
  // the payables register, which the user closes.
  void LancarCondicaoCompra(const QString& condicao) {
    QAction* compras = Compras();
    ASSERT_NE(compras, nullptr);
    compras->trigger();
    auto* f = Aberto<tcadPedEnt>();
    ASSERT_NE(f, nullptr);
    // The register opens on the latest purchase, the one just entered.
    ASSERT_EQ(f->p->FieldByName(QStringLiteral("cod"))->AsString(), Texto(QStringLiteral("select max(cod) from pedent")));
    // A fresh installation has no condition registered: the dialog says so
    // and the user types one.
    dialogos.EsperarMensagem(QStringLiteral("Não existe Condições de Pagamento cadastrada"), 1);
    dialogos.EsperarModal(QStringLiteral("TmovConPag"), [condicao](QWidget& w) {
      auto& d = dynamic_cast<TmovConPag&>(w);
      usuario::Ativar(d);
      usuario::Digitar(d.eNovCon, condicao);
      usuario::TeclaNoFoco(Qt::Key_Return);
      usuario::Pressionar(d.bConfirma);
      return d.ModalResult();
    });
    dialogos.EsperarModal(QStringLiteral("TCadPag"), [](QWidget& w) { return usuario::Fechar(w); });
    ASSERT_TRUE(f->CondicoesPagamento1->isVisible());
    f->CondicoesPagamento1->trigger();
    f->close();
  }

  // "Comercial > Ordem de Compra": an order to the supplier with one turn of
  // the item dialog, then "Movimento > Gerar Compra" of everything ordered,
  // its purchase shown and closed.
  void ReceberOrdemCompra(int fornecedor, const QString& referencia, const QString& quantidade, const QString& valor) {
    QAction* ordens = ItemComercial(QStringLiteral("Ordem de Compra"));
    ASSERT_NE(ordens, nullptr);
    ordens->trigger();
    auto* f = Aberto<tCadOrdCom>();
    ASSERT_NE(f, nullptr);
    usuario::PressionarNavegador(*f->nav, "fInsert");
    usuario::DigitarNoCampo(*f, QStringLiteral("CodFor"), QString::number(fornecedor), f->p);
    EsperarItemComValor(referencia, quantidade, valor);
    usuario::Pressionar(f->BitBtn1);
    dialogos.EsperarModal(QStringLiteral("fGerCom"), [](QWidget& w) {
      auto* g = w.findChild<QTableWidget*>(QStringLiteral("dbOrdCom"));
      usuario::Ativar(w);
      for (int l = 0; g && l < g->rowCount(); ++l) {
        usuario::ClicarLinha(*g, g->model()->index(l, 0));
        usuario::TeclaNoFoco(Qt::Key_Space);
        EXPECT_EQ(g->item(l, 0)->checkState(), Qt::Checked);
      }
      usuario::PressionarBotao(w, QStringLiteral("Confirma"));
      return static_cast<TForm&>(w).ModalResult();
    });
    dialogos.EsperarModal(QStringLiteral("fEnvPedSai"), [](QWidget& w) {
      usuario::PressionarBotao(w, QStringLiteral("Gerar Compra"));
      return static_cast<TForm&>(w).ModalResult();
    });
    dialogos.EsperarModal(QStringLiteral("tcadPedEnt"), [](QWidget& w) { return usuario::Fechar(w); });
    f->GerarCompra1->trigger();
    f->close();
  }

  // "Comercial > Relatórios > Ordem de Compra": the orders served are
  // listed (the preview shown, then closed); "Itens da Ordem de Compra"
  // finds nothing still to be received and shows nothing.
  void RelatoriosOrdemCompra() {
    QAction* ordens = Comando(QStringLiteral("&Relatórios"), QStringLiteral("Ordem de Compra"));
    ASSERT_NE(ordens, nullptr);
    ordens->trigger();
    auto* f = Aberto<TRelOrdCom>();
    ASSERT_NE(f, nullptr);
    if (!f->cbSitEfe->isChecked()) usuario::Pressionar(f->cbSitEfe);
    usuario::Pressionar(f->rbConAmb);
    dialogos.EsperarModal(QStringLiteral("tRelSof1"), [](QWidget& w) { return usuario::Fechar(w); });
    usuario::Pressionar(f->bImp);
    f->close();
    QAction* itens = Comando(QStringLiteral("&Relatórios"), QStringLiteral("Itens da Ordem de Compra"));
    ASSERT_NE(itens, nullptr);
    itens->trigger();
    auto* g = Aberto<trelIteOrdCom>();
    ASSERT_NE(g, nullptr);
    usuario::Pressionar(g->bImp);
    g->close();
  }

  // "Comercial > Requisição de Compra": a works site asks for a typed
  // reference; then "Comercial > Cotação" quotes the open item.  Returns the
  // grid's rows ("material:quantity@first price").
  QString RequisitarECotar(const QString& referencia, const QString& quantidade) {
    Conexao->ExecSQL(QStringLiteral("insert into cencus (cencus) values ('Obra Centro')"));
    const int centro = Texto(QStringLiteral("select max(cod) from cencus")).toInt();
    QAction* requisicao = ItemComercial(QStringLiteral("Requisição de Compra"));
    if (!requisicao) return QStringLiteral("sem menu");
    dialogos.EsperarModal(QStringLiteral("tcadCot"), [this, centro, referencia, quantidade](QWidget& w) {
      auto& f = static_cast<tcadCot&>(w);
      usuario::Ativar(f);
      usuario::PressionarNavegador(*f.nav, "fInsert");
      usuario::DigitarNoCampo(f, QStringLiteral("CodCenCus"), QString::number(centro), f.p);
      EsperarItem(referencia, quantidade);
      TerminarItens();
      usuario::Pressionar(f.bIns);
      return usuario::Fechar(w);
    });
    requisicao->trigger();
    QCoreApplication::processEvents();
    QAction* cotacao = ItemComercial(QStringLiteral("Cotação"));
    if (!cotacao) return QStringLiteral("sem menu");
    // Opening, the quotation offers to go straight to those above the
    // ceiling; there are none yet.
    dialogos.EsperarMensagem(QStringLiteral("Cotação Acima Teto"), 2);
    cotacao->trigger();
    auto* f = Aberto<TMovCot>();
    if (!f) return QStringLiteral("sem janela");
    usuario::Pressionar(f->bCotar);
    QStringList linhas;
    TabelaMemoria& t = *f->cotacao->tCot;
    for (t.First(); !t.Eof(); t.Next())
      linhas << t.FieldByName(QStringLiteral("Mat"))->AsString() + ":" +
                    t.FieldByName(QStringLiteral("QuaCot"))->AsCurrency().TextoSimples() + "@" +
                    t.FieldByName(QStringLiteral("ValUni1"))->AsCurrency().TextoSimples();
    // "Relatórios > Insumos": the quotation on the screen previewed.
    dialogos.EsperarModal(QStringLiteral("tRelSof1"), [](QWidget& w) { return usuario::Fechar(w); });
    f->Insumos1->trigger();
    f->close();
    return linhas.join(u' ');
  }

  // "Comercial > Relatórios > <legenda>": the report form consulted as it
  // opens; the texts drawn on its preview's pages.
  template <class F>
  QString ConsultarRelatorioComercial(const QString& legenda) {
    QAction* comando = Comando(QStringLiteral("&Relatórios"), legenda);
    if (!comando) return QStringLiteral("sem menu");
    comando->trigger();
    auto* f = Aberto<F>();
    if (!f) return QStringLiteral("sem janela");
    QStringList textos;
    dialogos.EsperarModal(QStringLiteral("tRelSof1"), [&textos](QWidget& w) {
      for (const QPicture& p : static_cast<tRelSof1&>(w).Paginas()) textos << SaidasGravadas::Ler(p);
      return usuario::Fechar(w);
    });
    usuario::Pressionar(f->bImp);
    f->close();
    return textos.join(u'\n');
  }

  // "Comercial > Relatórios > Vendas" on the sale's day, as a user asks it
  // ("Consultar"): the sale's row, "sale|customer code|customer|gross|net",
  // or why there is none.
  QString VendaNoRelatorioDeVendas(const QString& venda) {
    QAction* comando = Comando(QStringLiteral("&Relatórios"), QStringLiteral("Vendas"));
    if (!comando) return QStringLiteral("sem menu");
    comando->trigger();
    auto* f = Aberto<tRelPedSai>();
    if (!f) return QStringLiteral("sem janela");
    const QString dia = Texto(QStringLiteral("select to_char(dat, 'DD/MM/YYYY') from pedsai where cod = ") + venda);
    f->eDatIni->setText(dia);
    f->eDatFin->setText(dia);
    usuario::Pressionar(f->Button1);
    QString linha = QStringLiteral("venda ausente do relatório");
    for (int l = 1; l < f->sg->rowCount(); ++l) {
      const auto celula = [&](int c) { return f->sg->item(l, c) ? f->sg->item(l, c)->text().trimmed() : QString(); };
      if (celula(3) == venda)
        linha = QStringList{celula(3), celula(5), celula(6), celula(7), celula(11)}.join(u'|');
    }
    f->close();
    return linha;
  }

  // "Comercial > Vendas": the sales form the configuration names.
  tcadPedSai* AbrirVendas() {
    GravarTabelaConfig(QStringLiteral("NfeNew"), QString::fromLatin1(GetParam()));
    Menu("Comercial|Vendas")->trigger();
    auto* f = Aberto<tcadPedSai>();
    if (!f) return nullptr;
    EXPECT_EQ(QString::fromLatin1(f->metaObject()->className()),
              QString::fromLatin1(GetParam()) == QLatin1String("1") ? QStringLiteral("tcadPedSaiNew")
                                                                    : QStringLiteral("tcadPedSai"));
    return f;
  }

  // "Novo": the new-sale panel with the customer (and the seller, when
  // given, typed over the one the customer brought), then the item turns
  // itens scripts, the last one closing the dialog.
  void NovaVenda(tcadPedSai& f, const std::function<void()>& itens, const QString& vendedor = {}) {
    dialogos.EsperarModal(QStringLiteral("fInsPed"), [&f, this, vendedor](QWidget& w) {
      usuario::Ativar(w);
      EXPECT_EQ(ControlesSemNome(w), QStringList{}) << "Inserindo Venda";
      EXPECT_EQ(NomeAcessivel(*f.eCodCli_n1), QStringLiteral("Cliente:"));
      usuario::Digitar(f.eCodCli_n1, cliente_);
      if (!vendedor.isEmpty()) {
        EXPECT_FALSE(f.eCodVen_n1->isReadOnly());
        usuario::Digitar(f.eCodVen_n1, vendedor);
        EXPECT_FALSE(f.eVenIns->text().trimmed().isEmpty()) << "vendedor " << vendedor.toStdString();
      }
      EXPECT_TRUE(f.BitBtn->isEnabled()) << f.eCliIns->text().toStdString();
      if (!f.BitBtn->isEnabled()) return int(mrCancel);
      usuario::Pressionar(f.BitBtn);
      return static_cast<TForm&>(w).ModalResult();
    });
    itens();
    TerminarItens();
    // "Novo": the header waits for the new-sale panel, which the form's
    // timer opens.
    usuario::PressionarNavegador(*f.nav, "fInsert");
    EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.InserirPedido; }, 5000));
  }

  // A sale of two typed references, by the seller when one is given.
  tcadPedSai* RegistrarVenda(const QString& vendedor = {}) {
    tcadPedSai* f = AbrirVendas();
    if (!f) return nullptr;
    NovaVenda(
        *f,
        [this] {
          EsperarItem(QStringLiteral("200"), QStringLiteral("2"));
          EsperarItem(QStringLiteral("300"), QStringLiteral("1"));
        },
        vendedor);
    return f;
  }

  // "Parcelamento": the list the form made emptied with "Excluir", then
  // "ReCriar Parcelas" opens the quick split: no down payment, two
  // instalments, "Aplicar".
  void Parcelar(tcadPedSai& f) {
    ASSERT_TRUE(f.pInfPag->isVisibleTo(&f));
    while (f.tParPed->Active() && !f.tParPed->IsEmpty()) usuario::Pressionar(f.SpeedButton9);
    usuario::Pressionar(f.bReCriPar);
    ASSERT_TRUE(f.pCriPar->isVisibleTo(&f));
    usuario::Digitar(f.eNumPar, QStringLiteral("2"));
    usuario::Pressionar(f.Button1);
    EXPECT_TRUE(f.pDesPar->isVisibleTo(&f));
  }

  // "Receber": the stock posted, the receivable made and its register shown
  // on it; the code of the receivable it showed and its instalments.
  std::pair<int, int> Receber(tcadPedSai& f) {
    std::pair<int, int> visto{0, 0};
    dialogos.EsperarModal(QStringLiteral("TcadRec"), [&visto](QWidget& w) {
      auto& cad = dynamic_cast<TcadRec&>(w);
      visto = {cad.ReceberAtual(), cad.tParRec->RecordCount()};
      return usuario::Fechar(w);
    });
    EXPECT_TRUE(f.bRec->isVisibleTo(&f));
    usuario::Pressionar(f.bRec);
    return visto;
  }

  // A fresh installation has no bank account: "Cadastros > Conta Corrente"
  // saves the shop's cash box (the cash-box bank code, its name typed) with
  // the rights to register accounts and print the cash book granted; then
  // "Financeiro > Relatórios > Livro Caixa" shows that account's day.
  // Answers what the preview drew on the line of the caption rotulo after
  // the caption itself.
  QString LivroCaixaDoDia(const QString& rotulo) {
    Conceder({QStringLiteral("CadCC"), QStringLiteral("CadCC.Ins"), QStringLiteral("RelLivCai")});
    QAction* contas = Comando(QStringLiteral("&Cadastros"), QStringLiteral("C&onta Corrente"));
    if (!contas) return QStringLiteral("sem menu");
    contas->trigger();
    auto* cadastro = Aberto<tcadCC>();
    if (!cadastro) return QStringLiteral("sem cadastro");
    usuario::PressionarNavegador(*cadastro->nav, "fInsert");
    usuario::DigitarNoCampo(*cadastro, QStringLiteral("CodBan"), QStringLiteral("999"), cadastro->p);
    usuario::DigitarNoCampo(*cadastro, QStringLiteral("cc"), QStringLiteral("Caixa Loja"), cadastro->p);
    usuario::PressionarNavegador(*cadastro->nav, "fPost");
    const QString conta = cadastro->p->FieldByName(QStringLiteral("cod"))->AsString();
    cadastro->close();
    QAction* livro = Comando(QStringLiteral("Re&latórios"), QStringLiteral("Livro Caixa"));
    if (!livro) return QStringLiteral("sem menu");
    livro->trigger();
    auto* f = Aberto<tRelLivCai>();
    if (!f) return QStringLiteral("sem livro caixa");
    usuario::Digitar(f->eDat, Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
    usuario::Digitar(f->eCodCc, conta);
    QStringList desenhado;
    dialogos.EsperarModal(QStringLiteral("tRelSof1"), [&desenhado](QWidget& w) {
      for (const QPicture& pagina : static_cast<tRelSof1&>(w).Paginas()) desenhado << SaidasGravadas::Ler(pagina);
      return usuario::Fechar(w);
    });
    usuario::Pressionar(f->Button1);
    f->close();
    // Each drawn line is 'texto x y "text" ...', the texts of one line joined.
    static const QRegularExpression texto(QStringLiteral("^texto \\d+ \\d+ \"(.*)\" "));
    for (const QString& objeto : desenhado) {
      const QString linha = texto.match(objeto).captured(1);
      if (linha.startsWith(rotulo)) return linha.mid(rotulo.size()).trimmed();
    }
    return QStringLiteral("sem a linha");
  }

  QMdiArea* Area() { return janela_->Area(); }

  QString cliente_;
  QTemporaryDir pasta_;
  QString pastaAnterior_;
  TConexao* doTeste_ = nullptr;
  DialogosRoteiro dialogos;
  std::unique_ptr<JanelaPrincipal> janela_;
};
