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
#include <functional>
#include <memory>
#include <utility>

#include "app/janela_principal.h"
#include "app/montagem.h"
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
#include "shell/cadusu.h"
#include "shell/estado_janela.h"
#include "shell/getsen.h"
#include "shell/inicio.h"
#include "shell/tique.h"
#include "testsupport/banco_teste.h"
#include "testsupport/config_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"


// The rights the road needs beyond a fresh supervisor's defaults.
const char* const DireitosEstrada[] = {"CadCli.Ins",          "CadCli.Alt",          "CadMer",        "CadMer.Ins",
                                       "CadMer.Alt",          "CadPedSai",           "CadPedSai.Ins", "CadPedSai.Alt",
                                       "CadPedSai.CodVenNul", "CadPedSai.VisConPag", "CadRec",        "CadPedEnt",
                                       "CadPedEnt.Ins",       "CadPedEnt.Alt",       "CadPag",
                                       "CadOrdCom",           "MovCot",        "relOrdCom"};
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
    EsperarLogin();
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
    ASSERT_NO_FATAL_FAILURE(Iniciar());
  }

  // The login: the supervisor's name and password, "OK".
  void EsperarLogin() {
    dialogos.EsperarModal(QStringLiteral("TfGetSen"), [](QWidget& w) {
      auto& f = static_cast<TfGetSen&>(w);
      f.Timer1Timer();
      f.EditLogin->setText(QStringLiteral("super"));
      f.Editsenha->setText(QStringLiteral("s1"));
      f.BitBtn2Click();
      return f.ModalResult();
    });
  }

  void Iniciar() {
    OpcoesInicio opcoes;
    opcoes.pasta = pasta_.path();
    ASSERT_TRUE(ExecutarInicio(*janela_, opcoes));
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

  // A command of the main menu by its name; the open forms' own commands
  // (a sales form has its "Orcamento1" too) are not the menu's.
  QAction* Menu(const char* nome) {
    for (QAction* a : janela_->findChildren<QAction*>(QLatin1String(nome))) {
      bool doFormulario = false;
      for (QObject* o = a->parent(); o && !doFormulario; o = o->parent()) doFormulario = qobject_cast<QMdiSubWindow*>(o);
      if (!doFormulario) return a;
    }
    ADD_FAILURE() << "sem o comando " << nome;
    return nullptr;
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

  // "Cadastros > Produtos": a reference with its price, unit and NCM, and
  // the further fields given (name, value).
  void CadastrarProduto(const QString& referencia, const QString& nome, const QString& valor,
                        const QList<std::pair<QString, QString>>& outros = {}) {
    dialogos.EsperarModal(QStringLiteral("tcadMer"), [&](QWidget& w) {
      auto& f = static_cast<tcadMer&>(w);
      f.p->Append();
      QList<std::pair<QString, QString>> campos = {
          {QStringLiteral("CodBar"), referencia}, {QStringLiteral("Mer"), nome}, {QStringLiteral("Uni"), QStringLiteral("UN")},
          {QStringLiteral("ValVen"), valor},      {QStringLiteral("Ncm"), QStringLiteral("61159500")}};
      campos << outros;
      for (const auto& [campo, v] : campos) {
        TField* c = f.p->FindField(campo);
        EXPECT_NE(c, nullptr) << campo.toStdString();
        if (c) c->SetAsString(v);
      }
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
    f->nav->Insert();
    f->p->FieldByName(QStringLiteral("NumNot"))->SetAsString(QStringLiteral("1001"));
    EsperarItemComValor(referencia, quantidade, valor);
    f->bIns->click();
    f->close();
  }

  // One turn of the item dialog with the unit value typed, then the dialog
  // cancelled when it opens again.
  void EsperarItemComValor(const QString& referencia, const QString& quantidade, const QString& valor) {
    dialogos.EsperarModal(QStringLiteral("TmovInsPro"), [referencia, quantidade, valor](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      d.eCodMer->setFocus();
      QTest::keyClicks(d.eCodMer, referencia);
      QTest::keyClick(d.eCodMer, Qt::Key_Return);
      d.eQua->setFocus();
      d.eQua->selectAll();
      QTest::keyClicks(d.eQua, quantidade);
      d.eVal->setText(valor);
      d.bAdi->click();
      return d.ModalResult();
    });
    dialogos.EsperarModal(QStringLiteral("TmovInsPro"), [](QWidget&) { return int(mrCancel); });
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
  void DevolverCompra(int fornecedor, const QString& referencia, const QString& quantidade, const QString& valor) {
    QAction* devolucao = ItemComercial(QStringLiteral("Devolução de Compras"));
    ASSERT_NE(devolucao, nullptr);
    ASSERT_TRUE(devolucao->isVisible());
    devolucao->trigger();
    auto* f = Aberto<tcadDevCom>();
    ASSERT_NE(f, nullptr);
    f->nav->Insert();
    f->p->FieldByName(QStringLiteral("CodFor"))->SetAsInteger(fornecedor);
    EsperarItemComValor(referencia, quantidade, valor);
    f->BitBtn1->click();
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
    ASSERT_TRUE(f->p->Locate(QStringLiteral("cod"), Texto(QStringLiteral("select max(cod) from pedent")).toInt()));
    // A fresh installation has no condition registered: the dialog says so
    // and the user types one.
    dialogos.EsperarMensagem(QStringLiteral("Não existe Condições de Pagamento cadastrada"), 1);
    dialogos.EsperarModal(QStringLiteral("TmovConPag"), [condicao](QWidget& w) {
      auto& d = dynamic_cast<TmovConPag&>(w);
      d.NovaCondicao(condicao);
      d.bConfirma->click();
      return d.ModalResult();
    });
    dialogos.EsperarModal(QStringLiteral("TCadPag"), [](QWidget&) { return int(mrCancel); });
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
    f->nav->Insert();
    f->p->FieldByName(QStringLiteral("CodFor"))->SetAsInteger(fornecedor);
    EsperarItemComValor(referencia, quantidade, valor);
    f->BitBtn1->click();
    dialogos.EsperarModal(QStringLiteral("fGerCom"), [](QWidget& w) {
      auto* g = w.findChild<QTableWidget*>(QStringLiteral("dbOrdCom"));
      for (int l = 0; g && l < g->rowCount(); ++l) g->item(l, 0)->setCheckState(Qt::Checked);
      return int(mrOk);
    });
    dialogos.EsperarModal(QStringLiteral("fEnvPedSai"), [](QWidget&) { return int(mrOk); });
    dialogos.EsperarModal(QStringLiteral("tcadPedEnt"), [](QWidget&) { return int(mrCancel); });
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
    f->cbSitEfe->setChecked(true);
    f->rbConAmb->setChecked(true);
    dialogos.EsperarModal(QStringLiteral("tRelSof1"), [](QWidget&) { return int(mrCancel); });
    f->bImp->click();
    f->close();
    QAction* itens = Comando(QStringLiteral("&Relatórios"), QStringLiteral("Itens da Ordem de Compra"));
    ASSERT_NE(itens, nullptr);
    itens->trigger();
    auto* g = Aberto<trelIteOrdCom>();
    ASSERT_NE(g, nullptr);
    g->bImp->click();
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
      f.nav->Insert();
      f.p->FieldByName(QStringLiteral("CodCenCus"))->SetAsInteger(centro);
      dialogos.EsperarModal(QStringLiteral("TmovInsPro"), [referencia, quantidade](QWidget& d) {
        auto& i = static_cast<TmovInsPro&>(d);
        i.eCodMer->setFocus();
        QTest::keyClicks(i.eCodMer, referencia);
        QTest::keyClick(i.eCodMer, Qt::Key_Return);
        i.eQua->setFocus();
        i.eQua->selectAll();
        QTest::keyClicks(i.eQua, quantidade);
        i.bAdi->click();
        return i.ModalResult();
      });
      dialogos.EsperarModal(QStringLiteral("TmovInsPro"), [](QWidget&) { return int(mrCancel); });
      f.bIns->click();
      return int(mrOk);
    });
    requisicao->trigger();
    QCoreApplication::processEvents();
    QAction* cotacao = ItemComercial(QStringLiteral("Cotação"));
    if (!cotacao) return QStringLiteral("sem menu");
    cotacao->trigger();
    auto* f = Aberto<TMovCot>();
    if (!f) return QStringLiteral("sem janela");
    f->bCotar->click();
    QStringList linhas;
    TabelaMemoria& t = *f->cotacao->tCot;
    for (t.First(); !t.Eof(); t.Next())
      linhas << t.FieldByName(QStringLiteral("Mat"))->AsString() + ":" +
                    t.FieldByName(QStringLiteral("QuaCot"))->AsCurrency().TextoSimples() + "@" +
                    t.FieldByName(QStringLiteral("ValUni1"))->AsCurrency().TextoSimples();
    // "Relatórios > Insumos": the quotation on the screen previewed.
    dialogos.EsperarModal(QStringLiteral("tRelSof1"), [](QWidget&) { return int(mrOk); });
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
      return int(mrCancel);
    });
    f->bImp->click();
    f->close();
    return textos.join(u'\n');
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
    cadastro->nav->Insert();
    cadastro->p->FieldByName(QStringLiteral("CodBan"))->SetAsString(QStringLiteral("999"));
    cadastro->p->FieldByName(QStringLiteral("cc"))->SetAsString(QStringLiteral("Caixa Loja"));
    cadastro->nav->Post();
    const QString conta = cadastro->p->FieldByName(QStringLiteral("cod"))->AsString();
    cadastro->close();
    QAction* livro = Comando(QStringLiteral("Re&latórios"), QStringLiteral("Livro Caixa"));
    if (!livro) return QStringLiteral("sem menu");
    livro->trigger();
    auto* f = Aberto<tRelLivCai>();
    if (!f) return QStringLiteral("sem livro caixa");
    f->eDat->setText(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
    f->eCodCc->setText(conta);
    QStringList desenhado;
    dialogos.EsperarModal(QStringLiteral("tRelSof1"), [&desenhado](QWidget& w) {
      for (const QPicture& pagina : static_cast<tRelSof1&>(w).Paginas()) desenhado << SaidasGravadas::Ler(pagina);
      return int(mrOk);
    });
    f->Button1->click();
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
