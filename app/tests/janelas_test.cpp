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
const std::set<QString> kComandosQueAbremJanela{
    "TrocarSenha",   "Usuarios",    "Opcoes",      "TabelaGenerica",         "Calculadora",
    "Calendario",    "ListaMercadorias", "Backup", "DadosDocumentosFiscais", "AliquotaAproveitamentoIcms",
    "ExecutarSql",   "EnviarRecado", "VendasPorConvenio", "ReceberConta",
};

// The messages a window shows as it opens on a fresh installation, as its
// own description has it, and the answer given: menu path, excerpt of the
// heading or text, answer.
struct MensagemAbertura {
  const char* caminho;
  const char* trecho;
  int resposta;
};
const MensagemAbertura kMensagensAbertura[] = {
    {"", "", 0},
};

// Faults not yet mended: "menu path | kind | component".  A new fault fails
// the check; so does a listed one that no longer occurs (take it out).
const char* const kFalhasConhecidas[] = {
    "Comercial > Vendas | coluna com nome de campo | grdDesAdi.cod",
    "Comercial > Vendas | coluna com nome de campo | grdDesAdi.tipmov",
    "Comercial > Vendas | coluna com nome de campo | grdDesAdi.codmov",
    "Comercial > Vendas | coluna com nome de campo | grdDesAdi.codmer",
    "Comercial > Vendas | coluna com nome de campo | grdDesAdi.val",
    "Cadastros > Outros Cadastros (Tipos) > Acessórios das Mercadorias | coluna com nome de campo | sgIte.Uni",
    "Cadastros > Outros Cadastros (Tipos) > Relacionamento Mercadorias x Acessórios | coluna com nome de campo | sgIte.Uni",
    "Comercial > Acerto de Consignado (Fecha Movimento) | coluna com nome de campo | DBGrid1.Uni",
    "Comercial > Acerto de Consignado (Fecha Movimento) | menor que o necessário | bOk",
    "Comercial > Acerto de Consignado de Fornecedor (Fecha Movimento) | coluna com nome de campo | DBGrid1.Uni",
    "Comercial > Acerto de Consignado de Fornecedor (Fecha Movimento) | menor que o necessário | bOk",
    "Comercial > Alterar Valores Merc./Ins. | menu principal oculto | ",
    "Comercial > Consignação de Fornecedor | coluna com nome de campo | sgIte.Uni",
    "Comercial > Movimento Consignado (Entrada/Saída) | coluna com nome de campo | sgIte.Uni",
    "Comercial > Orçamento | coluna com nome de campo | sgIte.Uni",
    "Comercial > Pedido | coluna com nome de campo | sgIte.Uni",
    "Comercial > Pedido | rótulo com nome de coluna | lCodForPag",
    "Comercial > Relatórios > Agendamentos | menu principal oculto | ",
    "Comercial > Trocas e Devoluções | coluna com nome de campo | sgIte.Uni",
    "Comercial > Vendas | coluna com nome de campo | DBGrid1.cod",
    "Comercial > Vendas | coluna com nome de campo | DBGrid1.codpedsai",
    "Comercial > Vendas | coluna com nome de campo | grdParPed.cod",
    "Comercial > Vendas | coluna com nome de campo | grdParPed.codcat",
    "Comercial > Vendas | coluna com nome de campo | grdParPed.codped",
    "Comercial > Vendas | coluna com nome de campo | grdParPed.dat",
    "Comercial > Vendas | coluna com nome de campo | grdParPed.exportou",
    "Comercial > Vendas | coluna com nome de campo | grdParPed.tip",
    "Comercial > Vendas | coluna com nome de campo | grdParPed.val",
    "Comercial > Vendas | coluna com nome de campo | sgIte.Ref",
    "Comercial > Vendas | coluna com nome de campo | sgIte.Uni",
    "Comercial > Vendas | janela maior que a área | cadPedSai",
    "Comercial > Vendas | menor que o necessário | bExc",
    "Comercial > Vendas | menor que o necessário | bIns",
    "Comercial > Vendas | menu repetido | MainMenu1.Exibir",
    "Comercial > Vendas | rótulo com nome de coluna | lCodCfo",
    "Comercial > Vendas | rótulo com nome de coluna | lMesAbe",
    "Configurações > Usuários | mensagem | Atenção!: Caso tenha alterado alguma permissão, é necessário fechar o sistema para que as alterações tenham efeito.",
    "Faturamento > Configuração > Alíquota de Aproveitamento de ICMS | mensagem | valor pedido: Alterar alíquota - Nova Alíquota",
    "Faturamento > Configuração > Alíquota de Aproveitamento de ICMS | nenhuma janela aberta | ",
    "Faturamento > Emitir Nota Fiscal | mensagem | Não pode acessar a tela de Nota Fiscal: Você deve escolher um modelo de nota fiscal.",
    "Faturamento > Lançar Nota Fiscal Recebida | mensagem | Não pode acessar a tela de Nota Fiscal: Você deve escolher um modelo de nota fiscal.",
    "Financeiro > Receber Boletos | menu principal oculto | ",
    "Financeiro > Receber Mesa | menor que o necessário | bOk",
    "Financeiro > Receber Mesa | menu principal oculto | ",
    "Financeiro > Receitas (Contas a Receber) | coluna com nome de campo | gPlaCon.codcencus",
    "Financeiro > Receitas (Contas a Receber) | coluna com nome de campo | gPlaCon.codmov",
    "Financeiro > Receitas (Contas a Receber) | coluna com nome de campo | gPlaCon.codplacon",
    "Financeiro > Receitas (Contas a Receber) | coluna com nome de campo | gPlaCon.dat",
    "Financeiro > Receitas (Contas a Receber) | coluna com nome de campo | gPlaCon.tipmov",
    "Financeiro > Receitas (Contas a Receber) | coluna com nome de campo | gPlaCon.val",
    "Financeiro > Receitas (Contas a Receber) | menor que o necessário | pPlaCon",
    "Financeiro > Relatórios > Contas a Receber | menu principal oculto | ",
    "Utilitários > Calculadora | nenhuma janela aberta | ",
    "Utilitários > Calendário | nenhuma janela aberta | ",
    "Utilitários > Custo Mercadoria | menu principal oculto | ",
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
  janela->showMaximized();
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
      QMenuBar* barra = BarraMenuPrincipal(*janela);
      if (!barra || !barra->isVisible()) falhas.push_back({caminho, QStringLiteral("menu principal oculto"), {}, {}});
    };
    dialogos.aoAbrirModal = [&](QWidget& w) { conferir(w, w, kTamanhoTela); };
    const QList<QMdiSubWindow*> antes = area->subWindowList();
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
}  // namespace
