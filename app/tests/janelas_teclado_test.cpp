// test-label: db
// The windows of the main menu by keyboard and screen reader: each opens
// with the keys inside it and closes by Escape from there; every control
// that can take the focus is published with the name a user reads beside it.
#include <QAbstractItemView>
#include <QAccessible>
#include <QPointer>
#include <QScrollArea>

#include "app/inicio.h"
#include "app/tests/controles_sem_nome.h"
#include "app/tests/janelas_teste.h"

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

}  // namespace
