// test-label: db
// Every window of the main menu as a user sees it.  The program is
// assembled and started as main() does (shipped dictionary, fresh database
// and program folder, the real login), on a 1366x768 screen, by a user who
// holds every right of the catalogue; then each item of the menu table
// that opens a window is triggered and the window it opens (in the MDI area
// or modally) is checked: captions, grid headers, sizes, menus, title, the
// main menu bar still shown, no message but the ones the window shows on
// opening, no exception, the program still running.  Every fault of the run
// is reported at once, as a table; the faults not yet mended are listed
// below and the list may only shrink.
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include "app/janela_principal.h"
#include "app/montagem.h"
#include "app/tests/programa_encerrado.h"
#include "app/tests/inspecao_janela.h"
#include "app/tests/posicao_janela.h"
#include "foundation/db/conexao.h"
#include "foundation/dialogos.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/senha.h"
#include "foundation/ui/form.h"
#include "shell/cadusu_direitos.h"
#include "shell/getsen.h"
#include "shell/inicio.h"
#include "shell/menu_principal.h"
#include "shell/menu_principal_itens.h"
#include "testsupport/banco_teste.h"
#include "testsupport/config_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/menu_teste.h"
#include "testsupport/pasta_teste.h"

namespace {

// The screen of the check: 1366x768 at 96 dpi, set before the application
// object exists (the offscreen platform reads it once).
const bool kTela = [] {
  static QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("tela.json"));
  QFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1366, "height": 768,
              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  f.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + arquivo).toUtf8());
  return true;
}();

const QSize kTamanhoTela(1366, 768);

// Commands of the menu that open a window; every other command runs an
// operation (backups of images, exports, imports, corrective routines,
// updates, the end of the program...) and is listed, not run.
// The rate of ICMS credit is a value question, not a window: it is listed
// with the operations.
const std::set<QString> kComandosQueAbremJanela{
    "TrocarSenha",   "Usuarios",    "Opcoes",      "TabelaGenerica",         "Calculadora",
    "Calendario",    "ListaMercadorias", "Backup", "DadosDocumentosFiscais",
    "ExecutarSql",   "EnviarRecado", "VendasPorConvenio", "ReceberConta",
};

// The messages a window shows as it opens on a fresh installation or as it
// closes, as its own description has it, and the answer given: menu path,
// excerpt of the heading or text, answer.
struct MensagemAbertura {
  const char* caminho;
  const char* trecho;
  int resposta;
};
const MensagemAbertura kMensagensAbertura[] = {
    {"Faturamento|Emitir Nota Fiscal", "Não existem notas emitidas para esse modelo/serie", 1},
    {"Faturamento|Lançar Nota Fiscal Recebida", "Não existem notas emitidas para esse modelo/serie", 1},
    {"Configurações|Usuários", "Caso tenha alterado alguma permissão", 1},
    {"Comercial|Caixa", "Não existe caixa com este nome", 1},
    {"Comercial|Cotação", "Não existe itens para serem enviados aos fornecedores", 1},
};

// The modal questions a window asks as it opens, answered as its own
// description allows (checked first, like every window): menu path, the
// question's window, answer.  Every other modal window is cancelled.
struct DialogoAbertura {
  const char* caminho;
  const char* nome;
  int resposta;
};
const DialogoAbertura kDialogosAbertura[] = {
    {"Faturamento|Emitir Nota Fiscal", "fModNotFis", mrOk},
    {"Faturamento|Lançar Nota Fiscal Recebida", "fModNotFis", mrOk},
};

// Grid titles and captions that are also column names, as the window's own
// description gives them ("Uni" over the unit of every item grid, "Qua" over
// the calendar's Wednesdays): menu path (empty: any window) and component.
struct TextoDado {
  const char* caminho;
  const char* componente;
};
const TextoDado kTextosDados[] = {
    {"", "sgIte.Uni"},
    {"Comercial|Vendas", "sgIte.Ref"},
    {"Comercial|Acerto de Consignado (Fecha Movimento)", "DBGrid1.Uni"},
    {"Comercial|Acerto de Consignado de Fornecedor (Fecha Movimento)", "DBGrid1.Uni"},
    {"Utilitários|Calendário", "Panel5"},
    {"Comercial|Compra por Representante", "gMer.Uni"},
    {"Comercial|Compras", "lValImpT"},
};

// Faults not yet mended: "menu path | kind | component".  A new fault fails
// the check; so does a listed one that no longer occurs (take it out).
// None is left; the empty entry only keeps the list a valid array.
const char* const kFalhasConhecidas[] = {
    "",
};

QString SemMnemonico(const char* caminho) { return QString::fromUtf8(caminho).remove(u'&').replace(u'|', QStringLiteral(" > ")); }

// The seam during the check: the login is the user's; each modal window is
// checked and cancelled; the opening messages of the window are answered
// and listed; any other message is a fault.
class DialogosConferencia : public Dialogos {
public:
  std::function<void(QWidget&)> aoAbrirModal;
  std::function<void(const QString&)> aoFalhar;
  std::function<bool(TfGetSen&)> login;
  QString janela;              // the menu path of the window being checked
  QStringList respondidas;     // the opening messages answered
  bool fechando = false;       // messages while a window closes are answered "no"

  int Mensagem(const QString& titulo, const QString& texto, int, int botoes) override {
    if (botoes == 0) return 0;
    for (const MensagemAbertura& m : kMensagensAbertura) {
      if (!*m.trecho || SemMnemonico(m.caminho) != janela) continue;
      if (titulo.contains(QString::fromUtf8(m.trecho)) || texto.contains(QString::fromUtf8(m.trecho))) {
        respondidas << janela + QStringLiteral(": ") + titulo + QStringLiteral(" - ") + texto;
        return m.resposta;
      }
    }
    if (!fechando && aoFalhar) aoFalhar(titulo + QStringLiteral(": ") + texto);
    return 2;
  }
  int MensagemBotoes(const QString& titulo, const QString& texto, int figura, const QList<int>&,
                     const QStringList&, int, int) override {
    Mensagem(titulo, texto, figura, 1);
    return 2;
  }
  void FecharMensagem() override {}
  int PerguntarValor(const QString& titulo, const QString& mensagem, const QString&, int, QString& resposta) override {
    resposta.clear();
    if (aoFalhar) aoFalhar(QStringLiteral("valor pedido: ") + titulo + QStringLiteral(" - ") + mensagem);
    return 2;
  }
  QStringList EscolherArquivo(const PedidoArquivo& p) override {
    if (aoFalhar) aoFalhar(QStringLiteral("arquivo pedido: ") + p.titulo);
    return {};
  }
  int ExecutarModal(QWidget& w) override {
    if (auto* l = qobject_cast<TfGetSen*>(&w)) return login && login(*l) ? int(mrOk) : int(mrCancel);
    if (aoAbrirModal) aoAbrirModal(w);
    for (const DialogoAbertura& d : kDialogosAbertura)
      if (SemMnemonico(d.caminho) == janela && w.objectName() == QLatin1String(d.nome)) {
        respondidas << janela + QStringLiteral(": ") + w.windowTitle();
        return d.resposta;
      }
    return mrCancel;
  }
};

class JanelasDoMenu : public BancoTeste {
protected:
  void SetUp() override {
    ASSERT_TRUE(kTela);
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GravarConfigBancoTeste(pasta.Arquivo("ini/config.ini"), nomeBanco));
    anteriores_ = InstalarDialogos(&dialogos);
    doTeste_ = Conexao;
  }
  void TearDown() override {
    EncerrarProgramaTeste(janela, doTeste_);
    InstalarDialogos(anteriores_);
    BancoTeste::TearDown();
  }

  // The user types his login; he was registered by the supervisor.
  bool Entrar(TfGetSen& f) {
    if (Contar("select count(*) from usuario where log = 'conf'") == 0) {
      Conexao->ExecSQL("insert into usuario (usu, log) values ('Conferente', 'conf')");
      DefinirSenhaUsuario(Texto("select cod from usuario where log = 'conf'"), QStringLiteral("c0nf"));
    }
    f.EditLogin->setText(QStringLiteral("conf"));
    f.Editsenha->setText(QStringLiteral("c0nf"));
    return f.BitBtn2Click();
  }

  // Every right of the catalogue granted, as the user register writes it.
  void ConcederTudo() {
    const int usuario = Pg.gCodUsuario.toInt();
    for (const DireitoCatalogo& d : LerCatalogo()) GravarConcessao(usuario, d.cod, true, true, QString());
    ReabrirAcessos();
  }

  PastaTeste pasta;
  DialogosConferencia dialogos;
  std::unique_ptr<JanelaPrincipal> janela;
  Dialogos* anteriores_ = nullptr;
  TConexao* doTeste_ = nullptr;
};

bool VisivelNoMenu(QAction* acao) {
  if (!acao->isVisible() || !acao->isEnabled()) return false;
  for (QObject* o : acao->associatedObjects())
    if (auto* m = qobject_cast<QMenu*>(o)) return VisivelNoMenu(m->menuAction());
  return true;   // a title of the bar
}

void Processar() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void Imprimir(const std::vector<Falha>& falhas, const char* titulo) {
  std::cout << "\n" << titulo << " (" << falhas.size() << "):\n";
  for (const Falha& f : falhas)
    std::cout << "  " << f.Chave().toStdString() << (f.detalhe.isEmpty() ? "" : "  [" + f.detalhe.toStdString() + "]")
              << "\n";
}

TEST_F(JanelasDoMenu, CadaJanelaDoMenuPrincipal) {
  MontarPrograma();
  janela = std::make_unique<JanelaPrincipal>();
  dialogos.login = [this](TfGetSen& f) { return Entrar(f); };
  std::vector<Falha> falhas;
  dialogos.janela = QStringLiteral("(início)");
  dialogos.aoFalhar = [&](const QString& t) { falhas.push_back({dialogos.janela, QStringLiteral("mensagem"), t, {}}); };
  OpcoesInicio opcoes;
  opcoes.pasta = pasta.Caminho();
  ASSERT_TRUE(ExecutarInicio(*janela, opcoes));
  ASSERT_FALSE(Pg.gCodUsuario.isEmpty());
  ConcederTudo();
  janela->show();   // as main() shows it
  Processar();
  ASSERT_EQ(janela->frameGeometry().size(), kTamanhoTela);
  bool encerrou = false;
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { encerrou = true; });

  const NomesCrus crus;
  ASSERT_GT(crus.Quantos(), 500);  // the shipped dictionary was read
  QMdiArea* area = janela->Area();
  QStringList operacoes, ocultos, abertas;
  for (const ItemMenuPrincipal& item : ItensMenuPrincipal()) {
    if (item.como == Abertura::Submenu || item.como == Abertura::Separador || item.como == Abertura::Nada) continue;
    const QString caminho = SemMnemonico(item.caminho);
    QAction* acao = AcaoDaLinha(*janela, item);
    if (!acao || !VisivelNoMenu(acao)) {
      ocultos << caminho;
      continue;
    }
    if (item.como == Abertura::Comando && !kComandosQueAbremJanela.count(QString::fromUtf8(item.classe))) {
      operacoes << caminho;
      continue;
    }
    dialogos.janela = caminho;
    int vistas = 0;
    auto conferir = [&](QWidget& form, QWidget& moldura, QSize limite) {
      ++vistas;
      Processar();
      InspecaoJanela(caminho, crus, limite, falhas).Conferir(form, moldura);
      ConferirPosicao(caminho, moldura, *janela, kTamanhoTela, falhas);
      QMenuBar* barra = BarraMenuPrincipal(*janela);
      if (!barra || !barra->isVisible()) falhas.push_back({caminho, QStringLiteral("menu principal oculto"), {}, {}});
    };
    dialogos.aoAbrirModal = [&](QWidget& w) { conferir(w, w, kTamanhoTela); };
    const QList<QMdiSubWindow*> antes = area->subWindowList();
    const QWidgetList soltasAntes = QApplication::topLevelWidgets();
    try {
      acao->trigger();
    } catch (const std::exception& e) {
      falhas.push_back({caminho, QStringLiteral("exceção"), QString::fromUtf8(e.what()), {}});
    }
    Processar();
    for (QMdiSubWindow* s : area->subWindowList()) {
      if (antes.contains(s) || !s->widget()) continue;
      conferir(*s->widget(), *s, area->viewport()->size());
      dialogos.fechando = true;
      s->close();
      dialogos.fechando = false;
      Processar();
      if (area->subWindowList().contains(s)) delete s;
    }
    // A window of its own, shown over the others (the calculator, the
    // calendar): checked on the screen, then closed.
    QList<QPointer<TForm>> soltas;   // closing one may free others
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!soltasAntes.contains(w) && w->isVisible())
        if (auto* f = qobject_cast<TForm*>(w)) soltas << f;
    for (const QPointer<TForm>& w : soltas) {
      if (!w || !w->isVisible()) continue;
      conferir(*w, *w, kTamanhoTela);
      dialogos.fechando = true;
      w->close();
      dialogos.fechando = false;
      Processar();
    }
    if (vistas == 0) falhas.push_back({caminho, QStringLiteral("nenhuma janela aberta"), {}, {}});
    abertas << caminho;
    if (encerrou || !janela->isVisible()) {
      falhas.push_back({caminho, QStringLiteral("programa encerrado"), {}, {}});
      break;
    }
  }

  std::cout << "Janelas conferidas (" << abertas.size() << "): " << abertas.join("; ").toStdString() << "\n";
  std::cout << "\nOperações não executadas (" << operacoes.size() << "): " << operacoes.join("; ").toStdString() << "\n";
  std::cout << "\nItens ocultos nesta instalação (" << ocultos.size() << "): " << ocultos.join("; ").toStdString() << "\n";
  std::cout << "\nMensagens de abertura respondidas (" << dialogos.respondidas.size()
            << "): " << dialogos.respondidas.join("; ").toStdString() << "\n";

  std::vector<Falha> dados;
  std::erase_if(falhas, [&dados](const Falha& f) {
    if (f.tipo != QStringLiteral("coluna com nome de campo") && f.tipo != QStringLiteral("rótulo com nome de coluna"))
      return false;
    for (const TextoDado& t : kTextosDados)
      if ((!*t.caminho || SemMnemonico(t.caminho) == f.janela) && f.componente == QString::fromUtf8(t.componente)) {
        dados.push_back(f);
        return true;
      }
    return false;
  });
  Imprimir(dados, "Textos dados pela própria janela");

  std::set<QString> conhecidas;
  for (const char* c : kFalhasConhecidas)
    if (*c) conhecidas.insert(QString::fromUtf8(c));
  std::vector<Falha> novas, todas = falhas;
  std::set<QString> vistasAgora;
  for (const Falha& f : falhas) {
    vistasAgora.insert(f.Chave());
    if (!conhecidas.count(f.Chave())) novas.push_back(f);
  }
  std::vector<Falha> resolvidas;
  for (const QString& c : conhecidas)
    if (!vistasAgora.count(c)) resolvidas.push_back({c, {}, {}, {}});
  Imprimir(todas, "Falhas desta execução");
  if (!novas.empty()) {
    std::cout << "\nFalhas novas (" << novas.size() << "):\n";
    for (const Falha& f : novas) std::cout << "    \"" << f.Chave().toStdString() << "\",\n";
    ADD_FAILURE() << novas.size() << " falha(s) nova(s): veja a tabela acima";
  }
  if (!resolvidas.empty()) {
    std::cout << "\nFalhas conhecidas que não ocorrem mais (tire-as da lista):\n";
    for (const Falha& f : resolvidas) std::cout << "  \"" << f.janela.toStdString() << "\",\n";
    ADD_FAILURE() << resolvidas.size() << " falha(s) conhecida(s) não ocorre(m) mais";
  }
}

// The program as main() starts it, logged in with every right, before any
// window is opened.
class JanelasAbertasPeloMenu : public JanelasDoMenu {
protected:
  void Iniciar() {
    MontarPrograma();
    janela = std::make_unique<JanelaPrincipal>();
    dialogos.login = [this](TfGetSen& f) { return Entrar(f); };
    OpcoesInicio opcoes;
    opcoes.pasta = pasta.Caminho();
    ASSERT_TRUE(ExecutarInicio(*janela, opcoes));
    ConcederTudo();
    janela->show();
    Processar();
  }
  QAction* Item(const QStringList& caminho) {
    QAction* a = AcaoDoMenu(static_cast<const QWidget&>(*janela), caminho);
    EXPECT_NE(a, nullptr) << caminho.join(" > ").toStdString();
    return a;
  }
  QMdiSubWindow* Filha(const char* classe) {
    for (QMdiSubWindow* s : janela->Area()->subWindowList())
      if (s->isVisible() && s->widget() && s->widget()->inherits(classe)) return s;
    return nullptr;
  }
};

TEST_F(JanelasAbertasPeloMenu, JanelaPrincipalOcupaATela) {
  Iniciar();
  EXPECT_TRUE(janela->isMaximized());
  EXPECT_EQ(janela->frameGeometry(), QRect(QPoint(0, 0), kTamanhoTela));
}

// A window of its own opens centred over the main window, below its menu
// bar, inside the screen, at least as large as its parts ask.
TEST_F(JanelasAbertasPeloMenu, JanelaModalCentradaAbaixoDoMenu) {
  Iniciar();
  const int base = BaseDoMenuPrincipal(*janela);
  ASSERT_GT(base, 0);
  for (const QStringList& caminho : {QStringList{"Financeiro", "Receitas (Contas a Receber)"},
                                     QStringList{"Cadastros", "Plano de Contas"}, QStringList{"Cadastros", "Insumos"}}) {
    SCOPED_TRACE(caminho.join(" > ").toStdString());
    QRect vista;
    QSize pede;
    DialogosRoteiro roteiro;
    roteiro.EsperarModal({}, [&](QWidget& w) {
      vista = w.frameGeometry();
      pede = w.sizeHint().boundedTo(QSize(kTamanhoTela.width(), kTamanhoTela.height() - base));
      return int(mrCancel);
    });
    Item(caminho)->trigger();
    Processar();
    EXPECT_GE(vista.top(), base);
    EXPECT_TRUE(QRect(QPoint(0, 0), kTamanhoTela).contains(vista));
    EXPECT_LE(std::abs(vista.center().x() - janela->frameGeometry().center().x()), 1);
    EXPECT_GE(vista.width(), pede.width());
    EXPECT_GE(vista.height(), pede.height());
  }
}

// MDI forms: one larger than the area opens maximised, a small one at its
// own size in the area's corner.
TEST_F(JanelasAbertasPeloMenu, FormulariosMdiCabemNaArea) {
  Iniciar();
  const QSize area = janela->Area()->viewport()->size();
  Item({"Cadastros", "Unidade de Medida"})->trigger();
  Processar();
  QMdiSubWindow* pequeno = Filha("tcadUniMed");
  ASSERT_NE(pequeno, nullptr);
  EXPECT_FALSE(pequeno->isMaximized());
  EXPECT_EQ(pequeno->pos(), QPoint(0, 0));
  EXPECT_GE(pequeno->widget()->width(), pequeno->widget()->sizeHint().width());
  EXPECT_LE(pequeno->width(), area.width());
  EXPECT_LE(pequeno->height(), area.height());

  DialogosRoteiro roteiro;   // the sale form opens without a question
  Item({"Comercial", "Vendas"})->trigger();
  Processar();
  QMdiSubWindow* venda = Filha("tcadPedSai");
  ASSERT_NE(venda, nullptr);
  EXPECT_TRUE(venda->isMaximized());
  EXPECT_EQ(venda->size(), area);
  venda->close();
  pequeno->close();
  Processar();
}

// The invoice form's model dialog closed: told once, and the form closes
// with it; the program goes on.
TEST_F(JanelasAbertasPeloMenu, FecharOModeloDaNotaFechaANota) {
  Iniciar();
  for (const char* item : {"Emitir Nota Fiscal", "Lançar Nota Fiscal Recebida"}) {
    SCOPED_TRACE(item);
    {
      DialogosRoteiro roteiro;
      roteiro.EsperarModal("fModNotFis", [](QWidget& w) {
        w.close();   // the window's close button
        return int(mrCancel);
      });
      roteiro.EsperarMensagem("Você deve escolher um modelo de nota fiscal.", 1);
      Item({"Faturamento", QString::fromUtf8(item)})->trigger();
      Processar();
    }
    EXPECT_EQ(Filha("tCadNotFis"), nullptr);
    EXPECT_TRUE(janela->isVisible());
  }
}
}  // namespace
