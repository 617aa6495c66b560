// test-label: db
// The windows of the main menu by keyboard and screen reader: each opens
// with the keys inside it and closes by Escape from there; every control
// that can take the focus is published with the name a user reads beside it.
#include <QAbstractItemView>
#include <QAccessible>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

#include "app/inicio.h"
#include "app/tests/controles_sem_nome.h"
#include "app/tests/janelas_teste.h"
#include "finance/payables/cadpag.h"
#include "foundation/componente.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/formulario_cadastro.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/tratarexcecao.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/aplicacao.h"

namespace {

bool Dentro(const QWidget& janela, const QWidget* w) { return w && (w == &janela || janela.isAncestorOf(w)); }

class JanelasPeloTeclado : public JanelasAbertasPeloMenu {
protected:
  // Opens the item from the menu; for the window it opens (in the area or
  // modally) tells where the keys are, then presses Escape where they are.
  // Returns the faults met.
  QStringList AbrirEFecharComEsc(const QStringList& caminho) {
    QStringList faltas;
    const QString nome = caminho.join(QStringLiteral(" > "));
    int vistas = 0;
    auto conferir = [&](QWidget& form, const std::function<bool()>& fechou) {
      ++vistas;
      QWidget* foco = QApplication::focusWidget();
      if (!Dentro(form, foco)) {
        faltas << nome + QStringLiteral(": foco fora da janela (") +
                      (foco ? QString::fromUtf8(foco->metaObject()->className()) + u' ' + foco->objectName()
                            : QStringLiteral("nenhum")) +
                      u')';
        return;
      }
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      dialogos.fechando = true;
      QApplication::sendEvent(foco, &esc);
      dialogos.fechando = false;
      Processar();
      if (!fechou()) faltas << nome + QStringLiteral(": Esc não fechou a janela");
    };
    dialogos.janela = nome;
    dialogos.aoAbrirModal = [&](QWidget& w) {
      Processar();
      auto* f = qobject_cast<TForm*>(&w);
      conferir(w, [f] { return !f || !f->Modal(); });
    };
    const QList<QMdiSubWindow*> antes = janela->Area()->subWindowList();
    const QWidgetList soltasAntes = QApplication::topLevelWidgets();
    QAction* acao = Item(caminho);
    if (!acao) return {nome + QStringLiteral(": item não achado")};
    acao->trigger();
    Processar();
    dialogos.aoAbrirModal = {};
    // A window of its own beside the main window (the calculator, the
    // calendar): it takes the keys itself as it opens.
    QList<QPointer<QWidget>> soltas;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!soltasAntes.contains(w)) soltas << w;
    for (const QPointer<QWidget>& w : soltas) {
      auto* f = qobject_cast<TForm*>(w.data());
      if (!f || !f->isVisible() || f->Modal()) continue;
      QPointer<QWidget> vigia(f);
      conferir(*f, [vigia] { return !vigia || !vigia->isVisible(); });
      if (vigia && vigia->isVisible()) vigia->close();
      Processar();
    }
    for (QMdiSubWindow* s : janela->Area()->subWindowList()) {
      if (antes.contains(s) || !s->widget() || !s->isVisible()) continue;
      QPointer<QMdiSubWindow> vigia(s);
      conferir(*s->widget(), [vigia] { return !vigia || !vigia->isVisible(); });
      if (vigia && vigia->isVisible()) vigia->close();
      Processar();
    }
    if (vistas == 0) faltas << nome + QStringLiteral(": nenhuma janela aberta");
    return faltas;
  }

  // The controls of the window that take the focus and are published with
  // no name or with a mnemonic's "&"; the panes that take the Tab.
  static QStringList SemNome(const QString& onde, QWidget& janela) {
    QStringList sem;
    for (QWidget* w : janela.findChildren<QWidget*>()) {
      if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || ParteDeOutroControle(*w) ||
          w->focusProxy())
        continue;
      const QString classe = QString::fromUtf8(w->metaObject()->className());
      if (w->metaObject() == &QScrollArea::staticMetaObject) {
        sem << onde + QStringLiteral(": painel na ordem do Tab ") + w->objectName();
        continue;
      }
      const QString nome = NomeAcessivel(*w);
      if (nome.isEmpty() || nome.contains(u'&'))
        sem << onde + QStringLiteral(": ") + classe + u' ' + w->objectName() + QStringLiteral(" [") + nome + u']';
    }
    return sem;
  }
};

TEST_F(JanelasPeloTeclado, CadaJanelaAbreComOFocoDentroEFechaComEsc) {
  Iniciar();
  QStringList faltas;
  for (const QStringList& caminho :
       {QStringList{"Cadastros", "Clientes"}, QStringList{"Comercial", "Alterar Valores Merc./Ins."},
        QStringList{"Utilitários", "Informação Comerc. Cliente"}, QStringList{"Cadastros", "Produtos"}})
    faltas << AbrirEFecharComEsc(caminho);
  EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
  EXPECT_TRUE(falhas.empty());
}

// Windows whose every box is a composite (a period, a code with its
// description) or that have no box at all: the keys are inside them as
// they open, and Escape closes them from there.
TEST_F(JanelasPeloTeclado, RelatoriosECalculadoraFechamComEsc) {
  Iniciar();
  QStringList faltas;
  for (const QStringList& caminho :
       {QStringList{"Faturamento", "Relatórios", "Nota Fiscal"}, QStringList{"Utilitários", "Relatório Log"},
        QStringList{"Financeiro", "Comissão Vendedor 3"}, QStringList{"Comercial", "Relatórios", "Cheques das Vendas"},
        QStringList{"Utilitários", "Calculadora"}, QStringList{"Utilitários", "Calendário"}})
    faltas << AbrirEFecharComEsc(caminho);
  EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
  EXPECT_TRUE(falhas.empty());
}

TEST_F(JanelasPeloTeclado, OperacoesDeProducaoFechaComEsc) {
  LigarModulos();
  Iniciar();
  const QStringList faltas = AbrirEFecharComEsc({"Cadastros", "Produção", "Operações de Produção"});
  EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

// A register closed by Escape leaves the keys on something a user can act
// on, published by name: the main window's own controls when it was the
// last one open, never the hidden register nor nothing.
TEST_F(JanelasPeloTeclado, FocoDepoisDeFecharComEsc) {
  Iniciar();
  const auto conferirFoco = [&](const char* passo, QWidget* dentro) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr) << passo;
    EXPECT_TRUE(foco->isVisible()) << passo << ' ' << foco->metaObject()->className();
    EXPECT_FALSE(NomeAcessivel(*foco).isEmpty()) << passo << ' ' << foco->metaObject()->className();
    if (dentro) EXPECT_TRUE(Dentro(*dentro, foco)) << passo << ' ' << foco->metaObject()->className();
  };
  const auto abrir = [&](const QStringList& caminho) -> QPointer<QWidget> {
    const QList<QMdiSubWindow*> antes = janela->Area()->subWindowList();
    QAction* acao = Item(caminho);
    if (!acao) return nullptr;
    acao->trigger();
    Processar();
    for (QMdiSubWindow* s : janela->Area()->subWindowList())
      if (!antes.contains(s) && s->widget() && s->isVisible()) return s->widget();
    return nullptr;
  };
  const auto esc = [&] {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    dialogos.fechando = true;
    QApplication::sendEvent(foco, &tecla);
    dialogos.fechando = false;
    Processar();
  };
  // Alone in the area: the main window takes the keys back.
  // A register freed as it closes counts as closed.
  const auto fechada = [](const QPointer<QWidget>& w) { return !w || !w->isVisible(); };
  QPointer<QWidget> clientes = abrir({"Cadastros", "Clientes"});
  ASSERT_NE(clientes, nullptr);
  conferirFoco("Clientes aberto", clientes);
  esc();
  ASSERT_TRUE(fechada(clientes));
  conferirFoco("Clientes fechado", janela.get());
}

// A user who holds every right starts the program and logs in: the keys
// are on a control of the main window a user acts on, published by name;
// so again once "Configurações > Senha" is closed by Escape and the main
// window is active again, and once the control that held them is gone.
TEST_F(JanelasPeloTeclado, FocoDepoisDoLoginComTodosOsDireitos) {
  Iniciar();   // the first start: the catalogue seeded, every right granted
  if (HasFatalFailure()) return;
  EncerrarProgramaTeste(janela, doTeste_);
  janela = std::make_unique<JanelaPrincipal>();
  OpcoesInicio opcoes;
  opcoes.pasta = pasta.Caminho();
  ASSERT_TRUE(IniciarSistema(*janela, opcoes));
  ASSERT_TRUE(VerificarPermissao(QStringLiteral("ExiTelIni"), QStringLiteral("MovCot")));
  Processar();
  const auto conferir = [&](const char* passo) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr) << passo;
    EXPECT_EQ(foco->window(), janela.get()) << passo;
    EXPECT_TRUE(foco->isVisible() && foco->isEnabled()) << passo;
    EXPECT_FALSE(NomeAcessivel(*foco).isEmpty()) << passo << ' ' << foco->metaObject()->className();
  };
  conferir("o login");
  QAction* senha = Item({"Configurações", "Senha"});
  ASSERT_NE(senha, nullptr);
  senha->trigger();   // the check's seam leaves it with Escape
  Processar();
  janela->activateWindow();   // the window manager hands the keys back to the main window
  Processar();
  conferir("Senha fechada com Esc");
  // The control that holds the keys goes away under them (a panel redrawn).
  auto* passageiro = new QLineEdit(janela->centralWidget());
  passageiro->setAccessibleName(QStringLiteral("passageiro"));
  passageiro->show();
  passageiro->setFocus();
  Processar();
  ASSERT_EQ(QApplication::focusWidget(), passageiro);
  delete passageiro;
  Processar();
  conferir("o controle em foco apagado");
}

// After the login the keys are on something a user can act on, and the
// main menu bar is published by name; the first road's windows publish
// every control that takes the focus by the caption beside it.
TEST_F(JanelasPeloTeclado, ControlesDaPrimeiraEstradaTemNome) {
  Iniciar();
  QWidget* foco = QApplication::focusWidget();
  ASSERT_NE(foco, nullptr);
  EXPECT_TRUE(foco->window() == janela.get());
  EXPECT_FALSE(NomeAcessivel(*foco).isEmpty());
  QMenuBar* barra = BarraMenuPrincipal(*janela);
  ASSERT_NE(barra, nullptr);
  EXPECT_FALSE(NomeAcessivel(*barra).isEmpty());
  QStringList sem;
  for (const QStringList& caminho : {QStringList{"Cadastros", "Clientes"}, QStringList{"Cadastros", "Produtos"},
                                     QStringList{"Comercial", "Vendas"}, QStringList{"Configurações", "Usuários"}}) {
    const QString nome = caminho.join(QStringLiteral(" > "));
    dialogos.janela = nome;
    dialogos.aoAbrirModal = [&](QWidget& w) {
      Processar();
      sem << SemNome(nome, w);
    };
    const QList<QMdiSubWindow*> antes = janela->Area()->subWindowList();
    QAction* acao = Item(caminho);
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    Processar();
    dialogos.aoAbrirModal = {};
    for (QMdiSubWindow* s : janela->Area()->subWindowList()) {
      if (antes.contains(s) || !s->widget() || !s->isVisible()) continue;
      sem << SemNome(nome, *s->widget());
      dialogos.fechando = true;
      s->close();
      dialogos.fechando = false;
      Processar();
    }
  }
  EXPECT_TRUE(sem.isEmpty()) << sem.join(u'\n').toStdString();
}

// A panel a window shows as it opens is read like the rest of it:
// "Transporte" of a stored order opens with the focus in its carrier's box,
// named by the caption beside it.  The product register's "Localizar" and
// "Ordem" read the fields' captions, never the key's names.
TEST_F(JanelasPeloTeclado, TransporteEOrdensLidosPelasLegendas) {
  Iniciar();
  if (HasFatalFailure()) return;
  Conexao->ExecSQL(QStringLiteral("insert into ped (cod, temven, valbru) values (50, 1, 50)"));
  QString foco = QStringLiteral("(Transporte não abriu)");
  QStringList sem;
  dialogos.janela = QStringLiteral("Comercial > Pedido");
  dialogos.aoAbrirModal = [&](QWidget& w) {
    if (!w.inherits("TMovTraVol")) return;
    Processar();
    QWidget* f = QApplication::focusWidget();
    foco = f && w.isAncestorOf(f) ? f->objectName() + QStringLiteral(" [") + NomeAcessivel(*f) + u']'
                                  : QStringLiteral("(fora da janela)");
    sem << SemNome(QStringLiteral("Transporte"), w);
  };
  const QList<QMdiSubWindow*> antes = janela->Area()->subWindowList();
  QAction* pedido = Item({"Comercial", "Pedido"});
  ASSERT_NE(pedido, nullptr);
  pedido->trigger();
  Processar();
  QMdiSubWindow* sub = Filha("tcadPed");
  ASSERT_NE(sub, nullptr);
  auto* transporte = sub->widget()->findChild<QAction*>(QStringLiteral("Transporte1"));
  ASSERT_NE(transporte, nullptr);
  transporte->trigger();
  Processar();
  dialogos.aoAbrirModal = {};
  EXPECT_EQ(foco.toStdString(), "eCodTra [Transport.:]");
  EXPECT_TRUE(sem.isEmpty()) << sem.join(u'\n').toStdString();
  dialogos.fechando = true;
  for (QMdiSubWindow* s : janela->Area()->subWindowList())
    if (!antes.contains(s)) s->close();
  Processar();
  dialogos.fechando = false;

  QStringList localizar, ordem;
  dialogos.janela = QStringLiteral("Cadastros > Produtos");
  dialogos.aoAbrirModal = [&](QWidget& w) {
    if (!w.inherits("tcadMer")) return;
    for (const auto& [nome, lista] : {std::pair{"Localizar", &localizar}, std::pair{"miOrdem", &ordem}})
      if (auto* menu = w.findChild<QMenu*>(QString::fromLatin1(nome)))
        for (QAction* a : menu->actions())
          if (a->isVisible()) *lista << TextoVisivel(a->text());
  };
  QAction* produtos = Item({"Cadastros", "Produtos"});
  ASSERT_NE(produtos, nullptr);
  produtos->trigger();
  Processar();
  dialogos.aoAbrirModal = {};
  EXPECT_TRUE(localizar.contains(QStringLiteral("Referência, Cor, Tamanho"))) << localizar.join(" | ").toStdString();
  EXPECT_TRUE(ordem.contains(QStringLiteral("Referência, Cor, Tamanho"))) << ordem.join(" | ").toStdString();
  EXPECT_TRUE(falhas.empty());
}

// The registers of the main menu (a window with a navigator over a data set
// and a menu bar), each opened from the menu and handed to a check while it
// is open, in the MDI area or run modally; then closed.
class CadastrosDoMenu : public JanelasPeloTeclado {
protected:
  using Conferencia = std::function<void(const QString& caminho, TForm& cadastro)>;

  // The key as a user presses it: an open menu takes it, else the focus.
  static void Tecla(int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* alvo = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    if (alvo) QTest::keyClick(alvo, static_cast<Qt::Key>(tecla), mod);
    Processar();
  }

  static TDataSet* Registro(TForm& f) { return Navegador(f) ? Navegador(f)->DataSet() : nullptr; }

  // A new record by keys from the window's box: Ctrl+Insert, or else "Novo"
  // of its "Cadastro" menu (some registers leave Ctrl+Insert to the grid
  // that holds the focus); false when the register did not start one.
  // A register that starts no record here (the messages it showed instead
  // are listed with it) is a fault of the walk: with every right granted,
  // as a fresh installation has them, each register of the menu inserts.
  bool Inserir(TForm& f) {
    QApplication::setActiveWindow(f.window());
    Processar();
    if (QWidget* foco = f.focusWidget()) foco->setFocus();
    const auto inserindo = [&f] { return Registro(f) && Registro(f)->State() == TDataSetState::dsInsert; };
    QStringList mensagens;
    const auto aoFalhar = dialogos.aoFalhar;
    dialogos.aoFalhar = [&mensagens](const QString& t) { mensagens << t; };
    Tecla(Qt::Key_Insert, Qt::ControlModifier);
    if (!inserindo()) {
      if (auto* novo = Componente<QAction>(&f, QStringLiteral("Novo1"))) {
        auto* menu = qobject_cast<QMenu*>(novo->parent());
        Tecla(QKeySequence::mnemonic(menu->title())[0].key(), Qt::AltModifier);
        if (QApplication::activePopupWidget() == menu) Tecla(QKeySequence::mnemonic(novo->text())[0].key());
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        if (inserindo()) semCtrlInsert << cadastros.value(cadastros.size() - 1);
      }
    }
    dialogos.aoFalhar = aoFalhar;
    if (!inserindo()) naoInserem << cadastros.value(cadastros.size() - 1) + QStringLiteral(" [") + mensagens.join(" / ") + u']';
    return inserindo();
  }

  void ConferirJanela(const QString& caminho, QWidget& janela, const Conferencia& conferir) {
    QPointer<TForm> f = qobject_cast<TForm*>(&janela);
    if (!f || !f->findChild<QMenuBar*>() || !Registro(*f)) return;
    cadastros << caminho;
    conferir(caminho, *f);
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (!f) return;   // a check that closed it
    if (TDataSet* ds = Registro(*f); ds && ds->Editando()) ds->Cancel();
  }

  // escolher: the menu paths to open (empty: every register of the menu).
  void PercorrerCadastros(const Conferencia& conferir, const std::function<bool(const QString&)>& escolher = {}) {
    for (const ItemMenuPrincipal& item : ItensMenuPrincipal()) {
      if (escolher && !escolher(SemMnemonico(item.caminho))) continue;
      QAction* acao = AcaoDaLinha(*janela, item);
      if (!AbreJanela(item) || !MotivoNaoAberta(item, acao, false).isEmpty()) continue;
      const QString caminho = SemMnemonico(item.caminho);
      dialogos.janela = caminho;
      dialogos.aoAbrirModal = [&](QWidget& w) {
        Processar();
        ConferirJanela(caminho, w, conferir);
      };
      const QList<QMdiSubWindow*> antes = janela->Area()->subWindowList();
      acao->trigger();
      Processar();
      dialogos.aoAbrirModal = {};
      for (QMdiSubWindow* s : janela->Area()->subWindowList()) {
        if (antes.contains(s) || !s->widget()) continue;
        const QPointer<QMdiSubWindow> vigia(s);
        if (s->isVisible()) ConferirJanela(caminho, *s->widget(), conferir);
        if (!vigia) continue;   // a check that closed it
        dialogos.fechando = true;
        s->close();
        dialogos.fechando = false;
        Processar();
        if (vigia && janela->Area()->subWindowList().contains(s)) delete s;
      }
    }
    std::cout << "Cadastros conferidos (" << cadastros.size() << "): " << cadastros.join("; ").toStdString() << "\n";
  }


  // Every fault of the walk, printed with the registers where Ctrl+Insert
  // left the insert to the menu.
  void Relatar() {
    semCtrlInsert.removeDuplicates();
    naoInserem.removeDuplicates();
    std::cout << "Inseridos por \"Novo\" do menu (" << semCtrlInsert.size() << "): " << semCtrlInsert.join("; ").toStdString()
              << "\nSem registro novo aqui (" << naoInserem.size() << "): " << naoInserem.join("; ").toStdString() << "\n";
    for (const Falha& f : falhas) std::cout << "  " << f.Chave().toStdString() << "  [" << f.detalhe.toStdString() << "]\n";
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
    QStringList semMotivo;
    for (const QString& n : naoInserem)
      if (!InsereForaDoRegistro().contains(n.section(QStringLiteral(" ["), 0, 0))) semMotivo << n;
    EXPECT_TRUE(semMotivo.isEmpty()) << semMotivo.join(u'\n').toStdString();
    EXPECT_TRUE(falhas.empty());
  }

  QStringList cadastros, faltas, semCtrlInsert, naoInserem;

  // The registers whose new record starts outside the navigator's data set,
  // each with the reason; any other register must start one by the keys.
  static QStringList InsereForaDoRegistro() {
    static const struct {
      const char* caminho;
      const char* motivo;
    } lista[] = {
        {"Comercial > Vendas", "the new-sale panel takes the insert over"},
        {"Comercial > Orçamento", "the insert waits for the customer panel, which the walk answers by cancelling"},
        {"Comercial > Movimento Consignado (Entrada/Saída)", "asks the kind of movement first; the walk answers none"},
        {"Comercial > Consignação de Fornecedor", "asks the kind of movement first; the walk answers none"},
        {"Comercial > Requisição de Materiais", "asks the kind of movement first; the walk answers none"},
        {"Produção > Requisição de Materiais", "the same register from the production menu"},
        {"Comercial > Diferenças de Estoque", "asks which kind of count first; the walk answers none"},
        {"Financeiro > Cheques Emitidos", "a cheque is inserted through its own dialog"},
        {"Financeiro > Cheques Recebidos", "a cheque is inserted through its own dialog"},
    };
    QStringList caminhos;
    for (const auto& c : lista) caminhos << QString::fromUtf8(c.caminho);
    return caminhos;
  }
};

// Every register with a menu bar: a new record (Ctrl+Insert) is dropped by
// "Cancelar" of its "Cadastro" menu opened by Alt and chosen by Enter, by
// Space and by the item's letter.  The keys are the open menu's: none
// reaches the box behind (a letter there would open a look-up, Enter would
// move on and leave the record in insert).
class MenusDosCadastros : public CadastrosDoMenu {
protected:
  enum class Escolha { Enter, Espaco, Letra };

  static QString NomeEscolha(Escolha e) {
    return e == Escolha::Enter ? QStringLiteral("Enter") : e == Escolha::Espaco ? QStringLiteral("Espaço") : QStringLiteral("letra");
  }

  // "Cancelar" of the register's standard menu, when shown.
  static QAction* CancelarDoCadastro(TForm& f) {
    auto* cancelar = Componente<QAction>(&f, QStringLiteral("CANCELAR1"));
    auto* menu = cancelar ? qobject_cast<QMenu*>(cancelar->parent()) : nullptr;
    return menu && menu->menuAction()->isVisible() && cancelar->isVisible() ? cancelar : nullptr;
  }

  // One way of choosing "Cancelar" on the new record; the fault met, or empty.
  static QString CancelarPeloMenu(TForm& f, QAction& cancelar, Escolha escolha) {
    auto* menu = qobject_cast<QMenu*>(cancelar.parent());
    Tecla(QKeySequence::mnemonic(menu->title())[0].key(), Qt::AltModifier);
    if (QApplication::activePopupWidget() != menu) return QStringLiteral("Alt não abriu ") + TextoVisivel(menu->title());
    if (escolha == Escolha::Letra) {
      Tecla(QKeySequence::mnemonic(cancelar.text())[0].key());
    } else {
      for (int i = 0; i < menu->actions().size() && menu->activeAction() != &cancelar; ++i) Tecla(Qt::Key_Up);
      if (menu->activeAction() != &cancelar) return QStringLiteral("as setas não chegam a Cancelar");
      Tecla(escolha == Escolha::Enter ? Qt::Key_Return : Qt::Key_Space);
    }
    if (QApplication::activePopupWidget()) return QStringLiteral("o menu ficou aberto");
    if (Registro(f)->State() == TDataSetState::dsInsert) return QStringLiteral("o registro ficou em inserção");
    return {};
  }
};

TEST_F(MenusDosCadastros, CancelarEscolhidoPorEnterEspacoELetra) {
  Iniciar();
  QStringList canceladas;
  PercorrerCadastros([&](const QString& caminho, TForm& f) {
    QAction* cancelar = CancelarDoCadastro(f);
    if (!cancelar) {
      faltas << caminho + QStringLiteral(": sem Cancelar no menu");
      return;
    }
    for (Escolha e : {Escolha::Enter, Escolha::Espaco, Escolha::Letra}) {
      if (!Inserir(f)) return;
      if (const QString falta = CancelarPeloMenu(f, *cancelar, e); !falta.isEmpty())
        faltas << caminho + u' ' + NomeEscolha(e) + QStringLiteral(": ") + falta;
      else if (e == Escolha::Letra)
        canceladas << caminho;
    }
  });
  std::cout << "Novos registros cancelados pelo menu (" << canceladas.size() << "): " << canceladas.join("; ").toStdString()
            << "\n";
  for (const char* c : {"Cadastros > Clientes", "Cadastros > Fornecedores", "Cadastros > Produtos",
                        "Financeiro > Despesas (Contas a Pagar)"})
    EXPECT_TRUE(canceladas.contains(QString::fromUtf8(c))) << c;
  Relatar();
}

// Every module on, as an installation that bought them all has them: each
// register of the menu starts a new record by its keys (a right its
// navigator checks missing from the catalogue refuses the insert), and one
// Alt+F on that blank record tells whatever it tells once (a close bound
// twice refuses twice).
TEST_F(CadastrosDoMenu, ComOsModulosLigadosCadaCadastroIniciaUmRegistro) {
  LigarModulos();
  Iniciar();
  QStringList fechados;
  PercorrerCadastros([&](const QString& caminho, TForm& f) {
    if (!Inserir(f)) return;
    QStringList mensagens;
    const auto aoFalhar = dialogos.aoFalhar;
    dialogos.aoFalhar = [&mensagens](const QString& t) { mensagens << t; };
    const QPointer<TForm> vivo(&f);
    Tecla(Qt::Key_F, Qt::AltModifier);
    dialogos.aoFalhar = aoFalhar;
    if (!vivo || !vivo->isVisible()) fechados << caminho;
    for (const QString& m : mensagens)
      if (mensagens.count(m) > 1) {
        faltas << caminho + QStringLiteral(" Alt+F: dito ") + QString::number(mensagens.count(m)) +
                      QStringLiteral(" vezes: ") + m;
        break;
      }
  });
  std::cout << "Fechados por Alt+F (" << fechados.size() << "): " << fechados.join("; ").toStdString() << "\n";
  Relatar();
}

// The fields without which a row means nothing, each with a register of the
// menu that stores that table: a new record left blank (Ctrl+Insert, or
// "Novo") is stored neither by "Confirmar" (Ctrl+Shift+Enter) nor by
// "Fechar" (Alt+F), whose close posts what is pending, whatever the invoice
// switch: the framework's "Cadastro Incompleto", told once per key, names
// one of the fields, the register stays open and the table keeps its rows.  A register added
// later with such a field belongs here.
struct CampoExigido {
  const char* caminho;
  const char* tabela;
  const char* campos;         // separated by ';'
  const char* caixa = "";     // a box the register's own check asks for first, filled before posting
};
const CampoExigido kCamposExigidos[] = {
    {"Cadastros > Clientes", "cliente", "Raz"},
    {"Cadastros > Fornecedores", "forneced", "Raz"},
    {"Cadastros > Funcionário/Vendedor", "vendedor", "ven"},
    {"Cadastros > Outros Cadastros (Tipos) > Seção de Mercadorias/Insumos", "SecMer", "SecMer;Tip"},
    {"Cadastros > Outros Cadastros (Tipos) > Relacionamento Mercadorias x Acessórios", "Mercador", "codBar;Mer;CodSecMer"},
    {"Comercial > Tabela de Preço", "TabPre", "TabPre"},
    {"Cadastros > Plano de Contas", "PlaCon", "CodSeq;PlaCon"},
    {"Cadastros > Conta Corrente", "CC", "CodBan;cc"},
    {"Cadastros > Outros Cadastros (Tipos) > Banco", "Banco", "cod"},
    {"Cadastros > Outros Cadastros (Tipos) > Conta Corrente", "TipCC", "TipCC"},
    {"Configurações > Usuários", "usuario", "Usu;Log", "eSen"},   // the password is asked first
    {"Comercial > Pedido", "Ped", "CodCli;CodVen"},
    {"Comercial > Trocas e Devoluções", "TroDev", "CodCli;CodVen"},
    {"Comercial > Devolução de Compras", "DevCom", "CodFor"},
    {"Financeiro > Receitas (Contas a Receber)", "receber", "CodCli"},
    {"Financeiro > Despesas (Contas a Pagar)", "pagar", "CodFor"},
    {"Produção > Transferências", "Transfer", "CodPedPro;CodCelDes"},
    {"Faturamento > Manifesto de Documentos Fiscais Eletrônico - MDF-e", "ManDocFis",
     "DatEmi;HorEmi;UniCar;CodUniFedDes"},
};

class ObrigatoriosDosCadastros : public CadastrosDoMenu {
protected:
  // One way of posting the blank record: the messages shown, or the fault met.
  QString GravarEmBranco(TForm& form, const CampoExigido& c, int tecla, Qt::KeyboardModifiers mod, QStringList& mensagens) {
    const QString tabela = QString::fromUtf8(c.tabela);
    const int antes = Contar("select count(*) from " + tabela);
    if (!Inserir(form)) return QStringLiteral("não inseriu");
    if (*c.caixa) {
      auto* caixa = Componente<QLineEdit>(&form, QString::fromUtf8(c.caixa));
      if (!caixa) return QStringLiteral("sem a caixa ") + c.caixa;
      QTest::keyClicks(caixa, QStringLiteral("s3nha"));
    }
    const auto aoFalhar = dialogos.aoFalhar;
    dialogos.aoFalhar = [&mensagens](const QString& t) { mensagens << t; };
    // The receivable's and the payable's own question on a blank one comes
    // first; "Sim" leaves the record to the required fields.
    dialogos.responder = [&mensagens](const QString& titulo, const QString&) -> std::optional<int> {
      if (titulo != QStringLiteral("Conta em Branco")) return std::nullopt;
      mensagens << titulo;
      return 1;
    };
    const QPointer<TForm> f(&form);
    Tecla(tecla, mod);
    dialogos.aoFalhar = aoFalhar;
    dialogos.responder = {};
    if (Contar("select count(*) from " + tabela) != antes) return QStringLiteral("gravou o registro em branco");
    if (!f || !f->isVisible()) return QStringLiteral("a janela fechou");
    if (mensagens.isEmpty()) return QStringLiteral("nenhuma mensagem");
    return {};
  }

  // Every register of the table, blank by both keys; the invoice switch as
  // given, every module on.
  void Conferir(bool notaFiscal) {
    Aplicacao::InstalarTratador([](std::exception_ptr erro) { TratarExcecao(erro); });   // as main() does
    struct Sem {
      ~Sem() { Aplicacao::InstalarTratador({}); }
    } semTratador;
    LigarModulos();
    if (!notaFiscal) {
      QFile config(pasta.Arquivo("ini/config.ini"));   // the modules' section is the last one
      ASSERT_TRUE(config.open(QIODevice::Append));
      config.write("NotaFiscal=0\r\n");
    }
    Iniciar();
    ASSERT_EQ(RegCli.Cadastro[EmpresaAtual].NotaFiscal, notaFiscal);
    std::map<QString, const CampoExigido*> porCaminho;
    for (const CampoExigido& c : kCamposExigidos) porCaminho[QString::fromUtf8(c.caminho)] = &c;
    QStringList conferidos;
    PercorrerCadastros(
        [&](const QString& caminho, TForm& f) {
          const CampoExigido& c = *porCaminho.at(caminho);
          // The captions the framework's message may name (never a column's name).
          QStringList rotulos;
          for (const QString& campo : QString::fromUtf8(c.campos).split(u';')) {
            const TField* campoDoRegistro = Registro(f)->FindField(campo);
            if (!campoDoRegistro)
              faltas << caminho + QStringLiteral(": sem o campo ") + campo;
            else if (campoDoRegistro->DisplayLabel.isEmpty())
              faltas << caminho + QStringLiteral(": o campo ") + campo + QStringLiteral(" sem legenda");
            else
              rotulos << u'\'' + campoDoRegistro->DisplayLabel + u'\'';
          }
          const struct {
            const char* como;
            int tecla;
            Qt::KeyboardModifiers mod;
          } modos[] = {{"Confirmar", Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier},
                       {"Fechar", Qt::Key_F, Qt::AltModifier}};
          const QPointer<TForm> vivo(&f);
          for (const auto& m : modos) {
            if (!vivo) break;
            QStringList mensagens;
            QString falta = GravarEmBranco(f, c, m.tecla, m.mod, mensagens);
            const auto eIncompleto = [](const QString& t) { return t.startsWith(QStringLiteral("Cadastro Incompleto")); };
            const auto incompleto = std::find_if(mensagens.begin(), mensagens.end(), eIncompleto);
            const auto recusas = std::count_if(mensagens.begin(), mensagens.end(), eIncompleto);
            if (falta.isEmpty() && incompleto == mensagens.end())
              falta = QStringLiteral("sem \"Cadastro Incompleto\"");
            else if (falta.isEmpty() && recusas > 1)
              falta = QStringLiteral("\"Cadastro Incompleto\" dito ") + QString::number(recusas) + QStringLiteral(" vezes");
            else if (falta.isEmpty() && std::none_of(rotulos.begin(), rotulos.end(),
                                                     [&](const QString& r) { return incompleto->contains(r); }))
              falta = QStringLiteral("a mensagem não nomeia ") + rotulos.join(QStringLiteral(" nem "));
            if (!falta.isEmpty())
              faltas << caminho + u' ' + QString::fromUtf8(m.como) + QStringLiteral(": ") + falta + QStringLiteral(" [") +
                            mensagens.join(QStringLiteral(" / ")) + u']';
            if (vivo && Registro(f)->Editando()) Registro(f)->Cancel();
          }
          conferidos << caminho;
        },
        [&](const QString& caminho) { return porCaminho.count(caminho) > 0; });
    // A register the menu hides with this switch (the invoicing menu without
    // it) is not reached by a user: listed, not a fault.
    QStringList ocultos;
    for (const auto& [caminho, c] : porCaminho) {
      if (conferidos.contains(caminho)) continue;
      QAction* acao = AcaoDoMenu(static_cast<const QWidget&>(*janela), caminho.split(QStringLiteral(" > ")));
      if (acao && !VisivelNoMenu(acao))
        ocultos << caminho;
      else
        faltas << caminho + QStringLiteral(": não conferido");
    }
    std::cout << "Ocultos pelo menu (" << ocultos.size() << "): " << ocultos.join("; ").toStdString() << "\n";
    if (notaFiscal) {
      EXPECT_TRUE(ocultos.isEmpty()) << ocultos.join(", ").toStdString();
    }
    Relatar();
  }
};

TEST_F(ObrigatoriosDosCadastros, CadastroEmBrancoRecusadoComNotaFiscal) { Conferir(true); }
TEST_F(ObrigatoriosDosCadastros, CadastroEmBrancoRecusadoSemNotaFiscal) { Conferir(false); }

// "Alterar" of a stored cheque with one of its required fields emptied is
// refused by "Confirmar" with the framework's message; the row keeps its
// value.  Issued cheques: number, payee, value and both dates; received
// cheques: the value.
TEST_F(ObrigatoriosDosCadastros, ChequeAlteradoSemCampoExigidoNaoEGravado) {
  Aplicacao::InstalarTratador([](std::exception_ptr erro) { TratarExcecao(erro); });
  struct Sem {
    ~Sem() { Aplicacao::InstalarTratador({}); }
  } semTratador;
  Iniciar();
  Conexao->ExecSQL("insert into cc (codban, cc, ativo) values (1, '123', 1)");
  const QString conta = Texto("select max(cod) from cc");
  Conexao->ExecSQL("insert into chemi (codcc, ch, nom, vlr, datemi, datpre, con) values (" + conta +
                   ", '7', 'Fulano', 10, current_date, current_date, 0)");
  Conexao->ExecSQL("insert into chrec (vlr, datemi, datpre) values (10, current_date, current_date)");
  const struct {
    const char* caminho;
    const char* tabela;
    const char* campo;
  } casos[] = {{"Financeiro > Cheques Emitidos", "chemi", "ch"},     {"Financeiro > Cheques Emitidos", "chemi", "Nom"},
               {"Financeiro > Cheques Emitidos", "chemi", "Vlr"},    {"Financeiro > Cheques Emitidos", "chemi", "DatEmi"},
               {"Financeiro > Cheques Emitidos", "chemi", "DatPre"}, {"Financeiro > Cheques Recebidos", "chrec", "Vlr"}};
  QStringList vistos;
  PercorrerCadastros(
      [&](const QString& caminho, TForm& f) {
        for (const auto& c : casos) {
          if (caminho != QString::fromUtf8(c.caminho)) continue;
          vistos << caminho + u' ' + QString::fromUtf8(c.campo);
          const QString guardado = "select count(*) from " + QString::fromUtf8(c.tabela) + " where " + c.campo + " is not null";
          const int antes = Contar(guardado);
          TDataSet* ds = Registro(f);
          ASSERT_FALSE(ds->IsEmpty()) << caminho.toStdString();
          ds->Edit();   // "Alterar"
          ds->FieldByName(QString::fromUtf8(c.campo))->Clear();
          QStringList mensagens;
          dialogos.aoFalhar = [&mensagens](const QString& t) { mensagens << t; };
          Tecla(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
          EXPECT_EQ(Contar(guardado), antes) << c.campo;
          ASSERT_EQ(mensagens.size(), 1) << c.campo << ": " << mensagens.join(" / ").toStdString();
          EXPECT_TRUE(mensagens[0].startsWith(QStringLiteral("Cadastro Incompleto"))) << mensagens[0].toStdString();
          if (ds->Editando()) ds->Cancel();
        }
      },
      [](const QString& caminho) { return caminho.startsWith(QStringLiteral("Financeiro > Cheques Re")) ||
                                          caminho == QStringLiteral("Financeiro > Cheques Emitidos"); });
  EXPECT_EQ(vistos.size(), std::size(casos)) << vistos.join(", ").toStdString();
}

// A required text of blanks is blank: three spaces in the customer's
// "Razão Social" are refused as an empty one.
TEST_F(ObrigatoriosDosCadastros, RazaoSocialSoDeEspacosNaoEGravada) {
  Aplicacao::InstalarTratador([](std::exception_ptr erro) { TratarExcecao(erro); });
  struct Sem {
    ~Sem() { Aplicacao::InstalarTratador({}); }
  } semTratador;
  Iniciar();
  bool visto = false;
  PercorrerCadastros(
      [&](const QString&, TForm& f) {
        visto = true;
        const int antes = Contar("select count(*) from cliente");
        ASSERT_TRUE(Inserir(f));
        auto* razao = Componente<QLineEdit>(&f, QStringLiteral("eRaz"));
        ASSERT_NE(razao, nullptr);
        razao->setFocus();
        QTest::keyClicks(razao, QStringLiteral("   "));
        QStringList mensagens;
        dialogos.aoFalhar = [&mensagens](const QString& t) { mensagens << t; };
        Tecla(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Contar("select count(*) from cliente"), antes);
        ASSERT_EQ(mensagens.size(), 1) << mensagens.join(" / ").toStdString();
        EXPECT_TRUE(mensagens[0].contains(QStringLiteral("'Razão Social' está em branco"))) << mensagens[0].toStdString();
      },
      [](const QString& caminho) { return caminho == QStringLiteral("Cadastros > Clientes"); });
  EXPECT_TRUE(visto);
}

// Escape over typed work that only a confirm button writes asks
// A new record the person has not touched holds no work of his: Escape
// leaves it, and the register, without asking.  The defaults a register
// writes as the record starts (the customer's and the payable's "Cadastro:"
// date, a category, a seller) are the program's.  Every register of the
// menu, with the modules on.
TEST_F(MenusDosCadastros, EscNoRegistroNovoIntocadoSaiSemPerguntar) {
  LigarModulos();
  Iniciar();
  if (HasFatalFailure()) return;
  PercorrerCadastros([&](const QString& caminho, TForm& f) {
    if (!Inserir(f)) return;
    const QPointer<TForm> vivo(&f);
    bool perguntou = false;
    dialogos.responder = [&perguntou](const QString&, const QString& texto) -> std::optional<int> {
      if (texto != QStringLiteral("Descartar o que foi digitado?")) return std::nullopt;
      perguntou = true;
      return 2;
    };
    Tecla(Qt::Key_Escape);
    dialogos.responder = {};
    if (perguntou)
      faltas << caminho + QStringLiteral(": perguntou se descarta o que foi digitado");
    else if (vivo && vivo->isVisible() && Registro(*vivo) && Registro(*vivo)->State() == TDataSetState::dsInsert)
      faltas << caminho + QStringLiteral(": Esc deixou o registro novo");
  });
  EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
  EXPECT_TRUE(falhas.empty());
}

// "Descartar o que foi digitado?": Não leaves the window open with what was
// typed, Sim closes it and nothing is written.  A message to another user,
// the installation's options (which store as they close) and a new payable
// of the payables register, each opened from the main menu.
class EscComDigitacao : public JanelasPeloTeclado {
protected:
  struct Caso {
    QStringList caminho;
    const char* janela;                            // the window to type in: its name or class
    // Types by keys; the box typed into (the focus may have moved on).
    std::function<QWidget*(QWidget& janela)> digitar;
    std::function<bool()> gravou;                  // anything typed was written
  };

  static constexpr char kMarca[] = "Qz7";

  static QWidget* DigitarEm(QWidget* caixa) {
    if (!caixa) return nullptr;
    caixa->setFocus();
    QTest::keyClicks(caixa, QString::fromLatin1(kMarca));
    return caixa;
  }
  static QLineEdit* PrimeiraCaixa(QWidget& janela) {
    for (QLineEdit* e : janela.findChildren<QLineEdit*>())
      if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) return e;
    return nullptr;
  }
  static bool ContemMarca(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) && f.readAll().contains(kMarca);
  }

  // Escape where the focus is, answered; faults met.
  QStringList EscRespondido(QWidget& janela, QWidget& caixa, int resposta) {
    QStringList perguntas;
    dialogos.responder = [&perguntas, resposta](const QString&, const QString& texto) -> std::optional<int> {
      perguntas << texto;
      return resposta;
    };
    QWidget* foco = QApplication::focusWidget();
    QTest::keyClick(foco && janela.isAncestorOf(foco) ? foco : &caixa, Qt::Key_Escape);
    Processar();
    dialogos.responder = {};
    QStringList faltas;
    if (perguntas != QStringList{QStringLiteral("Descartar o que foi digitado?")})
      faltas << QStringLiteral("perguntas: ") + perguntas.join(QStringLiteral(" / "));
    const bool aberta = janela.isVisible();
    if (resposta == 2 && !aberta) faltas << QStringLiteral("Não fechou a janela");
    if (resposta == 2 && aberta) {
      const QString texto = caixa.property("text").toString();
      if (!texto.contains(QString::fromLatin1(kMarca))) faltas << QStringLiteral("Não perdeu o que foi digitado");
    }
    if (resposta == 1 && aberta) faltas << QStringLiteral("Sim não fechou a janela");
    return faltas;
  }

  QStringList Conferir(const Caso& c) {
    const QString nome = c.caminho.join(QStringLiteral(" > "));
    QStringList faltas;
    bool vista = false;
    dialogos.janela = nome;
    dialogos.aoAbrirModal = [&](QWidget& w) {
      if (w.objectName() != QLatin1String(c.janela) && !w.inherits(c.janela)) return;
      vista = true;
      Processar();
      QPointer<QWidget> caixa = c.digitar(w);
      if (!caixa) {
        faltas << nome + QStringLiteral(": nada digitado");
        return;
      }
      for (const QString& f : EscRespondido(w, *caixa, 2)) faltas << nome + QStringLiteral(": ") + f;
      if (w.isVisible() && caixa)
        for (const QString& f : EscRespondido(w, *caixa, 1)) faltas << nome + QStringLiteral(": ") + f;
    };
    QAction* acao = Item(c.caminho);
    if (!acao) return {nome + QStringLiteral(": item não achado")};
    acao->trigger();
    Processar();
    dialogos.aoAbrirModal = {};
    if (!vista) faltas << nome + QStringLiteral(": janela não aberta");
    if (c.gravou()) faltas << nome + QStringLiteral(": gravou o que foi descartado");
    return faltas;
  }
};

TEST_F(EscComDigitacao, PerguntaAntesDeDescartarENaoGrava) {
  Iniciar();
  const QString config = pasta.Arquivo("ini/config.ini");
  const int despesas = Contar("select count(*) from pagar");
  const Caso casos[] = {
      {{"Utilitários", "Enviar Recado"}, "fEnvRec",
       [](QWidget& w) { return DigitarEm(w.findChild<QLineEdit*>(QStringLiteral("eRec"))); },
       [this] { return Contar("select count(*) from usurec") > 0; }},
      {{"Configurações", "Opções"}, "tgetCon", [](QWidget& w) { return DigitarEm(PrimeiraCaixa(w)); },
       [config] { return ContemMarca(config); }},
      {{"Financeiro", "Despesas (Contas a Pagar)"}, "TCadPag",
       [](QWidget& w) -> QWidget* {
         auto& f = static_cast<TCadPag&>(w);
         QApplication::setActiveWindow(&f);
         f.eDoc->setFocus();
         QTest::keyClick(f.eDoc, Qt::Key_Insert, Qt::ControlModifier);   // "Novo"
         if (f.p->State() != TDataSetState::dsInsert) return nullptr;
         DigitarEm(f.eDoc);
         QTest::keyClick(f.eDoc, Qt::Key_Tab);   // Escape in the box itself only reverts the box
         return f.eDoc;
       },
       [this, despesas] { return Contar("select count(*) from pagar") != despesas; }},
  };
  QStringList faltas;
  for (const Caso& c : casos) faltas << Conferir(c);
  EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
  EXPECT_TRUE(falhas.empty());
}

}  // namespace
