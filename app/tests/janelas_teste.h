#pragma once
// Every window of the main menu as a user sees it.  The program is
// assembled and started as main() does (shipped dictionary, fresh database
// and program folder, the real login), on a 1366x768 screen, by a user who
// holds every right of the catalogue; then each item of the menu table and
// of the dictionary's table menu that opens a window is triggered and the
// window it opens (in the MDI area or modally) is checked: captions, grid
// headers, hints, sizes, menus, title, one command per Alt letter, the main
// menu bar still shown, no message but the ones the window shows on
// opening, no exception, the program still running.  The main window's home panels are checked as the login
// leaves them.  Passes: a fresh installation; the twin forms of "NfeNew";
// the modules on, with the rows hidden in the design.  The rows a pass
// leaves unopened are printed with the reason.  Every fault of a run is
// reported at once, as a table; the faults not yet mended are listed below
// and the list may only shrink.  Every key a menu entry checks is in the
// catalogue a fresh installation seeds.
//
// This header holds the check's fixture; its tests are spread over the
// app/tests/janelas_*_test.cpp files, so that they run side by side.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPointer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include "app/janela_principal.h"
#include "app/montagem.h"
#include "app/tests/programa_encerrado.h"
#include "app/tests/busca_dicionario.h"
#include "app/tests/corte_janela.h"
#include "app/tests/dicas_janela.h"
#include "app/tests/foco_abertura.h"
#include "app/tests/inspecao_janela.h"
#include "app/tests/posicao_janela.h"
#include "app/tests/sobreposicao_janela.h"
#include "foundation/db/conexao.h"
#include "foundation/dialogos.h"
#include "foundation/geral/abrir_tabela_generica.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/menu_tabelas.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/senha.h"
#include "foundation/db/dataset.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/form.h"
#include "production/orders/movgerreqmattra.h"
#include "realestate/registers/cadcli.h"
#include "realestate/registers/cadimo.h"
#include "shell/cadusu_direitos.h"
#include "shell/getsen.h"
#include "shell/inicio.h"
#include "shell/menu_principal.h"
#include "shell/menu_principal_acoes.h"
#include "shell/menu_principal_itens.h"
#include "shell/paineis_inicio.h"
#include "shell/painel_consulta.h"
#include "testsupport/banco_teste.h"
#include "testsupport/config_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/letras_janela.h"
#include "testsupport/menu_teste.h"
#include "testsupport/modulos_teste.h"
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
    "SinteticoPorTipo", "ImpressaoDuplicata", "ImpressaoNotaFiscal",
};

// The messages a window shows as it opens on a fresh installation, as one
// of its pages is chosen, or as it closes, as its own description has it,
// and the answer given: menu path, excerpt of the heading or text, answer.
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
    // The sales by agreement report is on its way out: the user is told first.
    {"Comercial|Relatórios|Vendas por Convênio", "Recurso será desativado", 1},
    // The customers' base month is a field an installation adds: without
    // it the report says so and does not open.
    {"Financeiro|Relatórios|Clientes por Mês Base", "Cadastro Incompleto", 1},
    // The deboning station declares its fields, opens its scale and, in a
    // program not started for it, says so and stops the program.
    {"Utilitários|Outros Utilitários|Rotinas Específicas|Velínto Alimentos|Lançar Cortes", "Instalação completada", 1},
    {"Utilitários|Outros Utilitários|Rotinas Específicas|Velínto Alimentos|Lançar Cortes", "Erro ao abrir porta", 1},
    {"Utilitários|Outros Utilitários|Rotinas Específicas|Velínto Alimentos|Lançar Cortes", "Erro ao abrir programa", 1},
    // The sales reports' page "Total por mês/ano" needs a period, and says
    // so when chosen without one.
    {"Comercial|Relatórios|Vendas", "Intervalo de datas não informado", 1},
    {"Comercial|Relatórios|Resumo Loja de Atacado", "Intervalo de datas não informado", 1},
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
// the calendar's Wednesdays): menu path (empty: any window; a window's path
// also covers the dialogs and panels opened from it) and component.
struct TextoDado {
  const char* caminho;
  const char* componente;
};
const TextoDado kTextosDados[] = {
    // The state revenue file's grid titles its tax columns with the taxes' names.
    {"Faturamento|Sintegra", "grNot.Ipi"},
    {"Fiscal|Sintegra", "grNot.Ipi"},
    {"", "sgIte.Uni"},
    {"", "sgIteTroDev.Uni"},
    {"", "sgIteTra.Uni"},
    // The collection wallets' grid titles its columns with the fields' names.
    {"Cadastros|Conta Corrente", "gCar.DiaProtesto"},
    {"Cadastros|Conta Corrente", "gCar.TipoDia"},
    {"Cadastros|Conta Corrente", "gCar.DiasBaixa"},
    // The payment-form summary's value column reads "Vlr".
    {"Comercial|Relatórios|Vendas", "QTableWidget.Vlr"},
    {"Comercial|Relatórios|Resumo Loja de Atacado", "QTableWidget.Vlr"},
    // The accountant's address reads "Cep:".
    {"Fiscal|Sped Fiscal - ICMS/IPI", "lCepEsc"},
    {"Fiscal|Sped Fiscal - EFD PIS/COFINS", "lCepEsc"},
    {"Comercial|Vendas", "sgIte.Ref"},
    {"Comercial|Acerto de Consignado (Fecha Movimento)", "DBGrid1.Uni"},
    {"Comercial|Acerto de Consignado de Fornecedor (Fecha Movimento)", "DBGrid1.Uni"},
    {"Utilitários|Calendário", "Panel5"},
    {"Comercial|Compra por Representante", "gMer.Uni"},
    {"Comercial|Compras", "lValImpT"},
    // The newer sales form's taxes read "Imp:", as the purchase's do.
    {"Comercial|Vendas", "lValImp"},
    // The receipt's instalment grid heads its situation "Sit", now also the
    // production request's field.
    {"Financeiro|Receber Conta", "sg.Sit"},
    // The receipt and payment wizards head their values grid and their
    // cheques as their own description does ("VlrInicial", "DataNovaPe"...).
    {"", "sgValPag.VlrInicial"},
    {"", "sgValPag.VlrTotal"},
    {"", "sgValPag.VlrPago"},
    {"", "sgValPag.VlrDif"},
    {"", "sgValPag.DataNovaPe"},
    {"", "sgChe.VlrCheque"},
    // The payables list heads its columns as its own description does.
    {"Financeiro|Despesas (Contas a Pagar)", "s.VlrJuro"},
    {"Financeiro|Despesas (Contas a Pagar)", "s.VlrTotal"},
    {"Financeiro|Despesas (Contas a Pagar)", "s.Pag"},
    // The allocation dialog's value column reads "Vlr".
    {"", "gMovPlaCon.Vlr"},
};

// Faults not yet mended: the pass that meets them ("" any), "menu path |
// kind | component" and why.  A new fault fails the check; so does a listed
// one that no longer occurs in a window its pass opened (take it out).
// None is left.
struct FalhaConhecida {
  const char* passada;
  const char* chave;
  const char* motivo;
};
const std::array<FalhaConhecida, 0> kFalhasConhecidas{};

}  // namespace
#include "app/tests/sobreposicoes_conhecidas.h"
namespace {

QString SemMnemonico(const char* caminho) { return QString::fromUtf8(caminho).remove(u'&').replace(u'|', QStringLiteral(" > ")); }

// The window's path, or the path of a dialog or panel opened from it.
bool DaJanela(const QString& caminho, const QString& janela) {
  return caminho == janela || caminho.startsWith(janela + QStringLiteral(" > "));
}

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
  // A test's own answer to a message, checked first (none: the rules below).
  std::function<std::optional<int>(const QString& titulo, const QString& texto)> responder;

  int Mensagem(const QString& titulo, const QString& texto, int, int botoes) override {
    if (botoes == 0) return 0;
    if (responder)
      if (const std::optional<int> r = responder(titulo, texto)) return *r;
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
    // A copy: the check may open a window whose own check replaces it.
    if (const std::function<void(QWidget&)> conferir = aoAbrirModal) conferir(w);
    // What the user does in this dialog once it is checked (a look-up's
    // "Inserir"), once.
    auto passo = noModal.find(w.objectName());
    if (passo == noModal.end()) passo = noModal.find(QStringLiteral("*"));   // whichever opens next
    if (passo != noModal.end()) {
      const std::function<void(QWidget&)> fazer = std::move(passo->second);
      noModal.erase(passo);
      fazer(w);
      // Closed by the user's step ("OK"): its answer.
      if (auto* f = qobject_cast<TForm*>(&w); f && !f->Modal()) return f->ModalResult();
    }
    for (const DialogoAbertura& d : kDialogosAbertura)
      if (SemMnemonico(d.caminho) == janela && w.objectName() == QLatin1String(d.nome)) {
        respondidas << janela + QStringLiteral(": ") + w.windowTitle();
        return d.resposta;
      }
    // Left with Escape, as a user leaves it.
    if (auto* f = qobject_cast<TForm*>(&w); f && f->Modal()) {
      const bool antes = fechando;
      fechando = true;
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(f->focusWidget() ? f->focusWidget() : f, &esc);
      fechando = antes;
      if (f->Modal() && aoNaoFecharComEsc) aoNaoFecharComEsc(*f);
    }
    return mrCancel;
  }
  std::function<void(QWidget&)> aoNaoFecharComEsc;
  // By the dialog's name, what the user does in it after the check.
  std::map<QString, std::function<void(QWidget&)>> noModal;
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

// The switches of the modules whose tables the start-up's schema check
// brings into a fresh database, written where the installation keeps them
// (the hotel's and the school's registers need tables a fresh database
// does not take: their switches stay off).
const char* const kModulosLigados[] = {
    "Producao",       "TerminalCaixa", "CentroCusto",    "PadraoParcela", "MaoObrPedSai",
    "Mecanica",       "Imobiliaria",   "Loteamento",     "Empreendimento", "ModContabil",
    "CadMer_Padrao",  "CadMer_Tamanho", "EtiCar",        "Negativacoes",  "RelatorioCobranca",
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
    // The stop the deboning station asks for would end the check itself.
    encerrarEstacao_ = TmovGerReqMatTra::EncerrarPrograma();
    TmovGerReqMatTra::EncerrarPrograma() = [] {};
  }
  void TearDown() override {
    EncerrarProgramaTeste(janela, doTeste_);
    TmovGerReqMatTra::EncerrarPrograma() = encerrarEstacao_;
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

  // The installation's module switches on, before the program starts.
  void LigarModulos() {
    QFile f(pasta.Arquivo("ini/config.ini"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    QByteArray secao = "[Instalacao.0]\r\n";
    for (const char* m : kModulosLigados) secao += QByteArray(m) + "=1\r\n";
    f.write(secao);
  }

  // The program started as main() does, on the 1366x768 screen, by the user
  // who holds every right; the home panels shown again as after a login.
  void Iniciar() {
    MontarPrograma();
    janela = std::make_unique<JanelaPrincipal>();
    dialogos.login = [this](TfGetSen& f) { return Entrar(f); };
    dialogos.janela = QStringLiteral("(início)");
    dialogos.aoFalhar = [this](const QString& t) { falhas.push_back({dialogos.janela, QStringLiteral("mensagem"), t, {}}); };
    OpcoesInicio opcoes;
    opcoes.pasta = pasta.Caminho();
    ASSERT_TRUE(ExecutarInicio(*janela, opcoes));
    ASSERT_FALSE(Pg.gCodUsuario.isEmpty());
    ConcederTudo();
    CarregarParametrosTelaInicial(*janela);
    janela->show();   // as main() shows it
    Processar();
    ASSERT_EQ(janela->frameGeometry().size(), kTamanhoTela);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [this] { encerrou = true; });
    crus_.emplace();
    dicionario_.emplace();
    ASSERT_GT(crus_->Quantos(), 500);  // the shipped dictionary was read
  }

  // The main window as the user sees it after the login: its visible home
  // panels (titles, grid headers) and their names for assistive software.
  void ConferirJanelaPrincipal() {
    const QString caminho = QStringLiteral("(janela principal)");
    int paineis = 0;
    for (PainelConsulta* p : janela->findChildren<PainelConsulta*>()) {
      if (!p->isVisible()) continue;
      ++paineis;
      InspecaoJanela(caminho, *crus_, kTamanhoTela, falhas).Conferir(*p, *p);
      if (p->accessibleName().isEmpty()) falhas.push_back({caminho, QStringLiteral("sem nome acessível"), p->objectName(), {}});
      for (QWidget* w : p->findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QComboBox*>(w) ||
                               qobject_cast<QLineEdit*>(w)) &&
            !DentroDeVisao(w, *p) && w->accessibleName().isEmpty())
          falhas.push_back({caminho, QStringLiteral("sem nome acessível"), p->objectName() + u'/' + w->objectName(), {}});
    }
    std::cout << "Painéis da janela principal conferidos: " << paineis << "\n";
  }

  static bool DentroDeVisao(const QWidget* w, const QWidget& ate) {
    for (const QWidget* p = w->parentWidget(); p && p != &ate; p = p->parentWidget())
      if (qobject_cast<const QAbstractItemView*>(p)) return true;
    return false;
  }

  // Opens the entry of the menu (a row of the table or an entry of the
  // dictionary's table menu), checks every window it shows and closes them.
  // False when the program ended.
  bool ConferirEntrada(const QString& caminho, QAction* acao) {
    // A hidden entry is disabled too: it runs as it would once shown.
    const bool habilitada = acao->isEnabled();
    acao->setEnabled(true);
    const bool continua = AbrirEConferir(caminho, acao);
    acao->setEnabled(habilitada);
    return continua;
  }

  // mesmaJanela: the window whose command acao is, when the command shows a
  // panel of that window instead of a window of its own: the window is
  // checked again once it shows the panel.
  bool AbrirEConferir(const QString& caminho, QAction* acao, QWidget* mesmaJanela = nullptr) {
    QMdiArea* area = janela->Area();
    // Opened from a window being checked, the answers are that window's again afterwards.
    struct Restaurar {
      DialogosConferencia& d;
      QString janela = d.janela;
      std::function<void(QWidget&)> aoAbrirModal = d.aoAbrirModal, aoNaoFecharComEsc = d.aoNaoFecharComEsc;
      ~Restaurar() {
        d.janela = janela;
        d.aoAbrirModal = aoAbrirModal;
        d.aoNaoFecharComEsc = aoNaoFecharComEsc;
      }
    } restaurar{dialogos};
    dialogos.janela = caminho;
    int vistas = 0;
    auto conferir = [&](QWidget& form, QWidget& moldura, QSize limite, bool abrindo = true) {
      ++vistas;
      Processar();
      ConferirPosicao(caminho, moldura, *janela, kTamanhoTela, falhas);
      ConferirDesenho(caminho, form, moldura, limite, falhas);
      // Of the windows one item opens, the last one shown holds the keys.
      const bool comAsTeclas = abrindo && (moldura.isWindow() || area->activeSubWindow() == &moldura);
      if (comAsTeclas) ConferirFocoAbertura(caminho, form, falhas);
      if (comAsTeclas) ConferirF3(caminho, form);   // it moves the focus: once the focus on opening was read
      QMenuBar* barra = BarraMenuPrincipal(*janela);
      if (!barra || !barra->isVisible()) falhas.push_back({caminho, QStringLiteral("menu principal oculto"), {}, {}});
      ConferirAbas(caminho, form, moldura, limite, comAsTeclas);
    };
    dialogos.aoAbrirModal = [&](QWidget& w) { conferir(w, w, kTamanhoTela); };
    dialogos.aoNaoFecharComEsc = [&](QWidget& w) {
      falhas.push_back({caminho, QStringLiteral("não fecha com Esc"), w.objectName(), {}});
    };
    const QList<QMdiSubWindow*> antes = area->subWindowList();
    const QWidgetList soltasAntes = QApplication::topLevelWidgets();
    const qsizetype respondidasAntes = dialogos.respondidas.size();
    try {
      acao->trigger();
    } catch (const std::exception& e) {
      falhas.push_back({caminho, QStringLiteral("exceção"), QString::fromUtf8(e.what()), {}});
    }
    Processar();
    if (mesmaJanela) {
      auto* sub = qobject_cast<QMdiSubWindow*>(mesmaJanela->parentWidget());
      conferir(*mesmaJanela, sub ? static_cast<QWidget&>(*sub) : *mesmaJanela,
               sub ? area->viewport()->size() : kTamanhoTela, false);
    }
    for (QMdiSubWindow* s : area->subWindowList()) {
      if (antes.contains(s) || !s->widget()) continue;
      conferir(*s->widget(), *s, area->viewport()->size());
      dialogos.fechando = true;
      FecharComEsc(caminho, *s->widget(), *s);
      if (area->subWindowList().contains(s) && s->isVisible()) s->close();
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
      FecharComEsc(caminho, *w, *w);
      if (w && w->isVisible()) w->close();
      dialogos.fechando = false;
      Processar();
    }
    // An item whose window cannot run here says why (an opening message
    // of its own) instead of opening.
    if (vistas == 0 && dialogos.respondidas.size() == respondidasAntes)
      falhas.push_back({caminho, QStringLiteral("nenhuma janela aberta"), {}, {}});
    abertas << caminho;
    if (encerrou || !janela->isVisible()) {
      falhas.push_back({caminho, QStringLiteral("programa encerrado"), {}, {}});
      return false;
    }
    return true;
  }

  // F3 in every box of the window a user types in, pressed where he presses
  // it (the window active, the focus in the box): what opens (a look-up, the
  // calendar, the calculator) is left with Escape.  Where nothing opens, the
  // field helper is called on the same box: what it opens F3 never reached,
  // a fault naming it.  A row the answer began is given up, as the user
  // gives it up.
  void ConferirF3(const QString& caminho, QWidget& form) {
    TForm* dono = FormularioDe(&form);
    if (!dono || qobject_cast<TFinGer*>(dono)) return;
    std::vector<QPointer<QLineEdit>> caixas;
    for (QLineEdit* e : form.findChildren<QLineEdit*>())
      if (e->isVisibleTo(&form) && e->isEnabled() && !e->isReadOnly() && !ParteDeOutroControle(*e) &&
          FormularioDe(e) == dono)
        caixas.emplace_back(e);
    std::vector<std::pair<QPointer<TDataSet>, TDataSetState>> estados;
    for (TDataSet* ds : dono->findChildren<TDataSet*>()) estados.emplace_back(ds, ds->State());
    QString aberta;
    QStringList classes;   // of the windows one F3 opened
    // What opens here is only looked at and left; the steps a test set for
    // the windows it opens wait for them.
    std::map<QString, std::function<void(QWidget&)>> passos;
    passos.swap(dialogos.noModal);
    const auto anterior = dialogos.aoAbrirModal;
    dialogos.aoAbrirModal = [&](QWidget& w) {
      aberta = w.windowTitle();
      classes << QString::fromLatin1(w.metaObject()->className());
    };
    const bool fechandoAntes = dialogos.fechando;
    for (const QPointer<QLineEdit>& e : caixas) {
      if (!e || !e->isVisible() || !e->isEnabled() || e->isReadOnly()) continue;
      ++f3Caixas;
      // What the box left behind says as the focus leaves it (a required
      // code left empty) is the window's own, not F3's.
      dialogos.fechando = true;
      QApplication::setActiveWindow(e->window());
      e->setFocus(Qt::OtherFocusReason);
      dialogos.fechando = fechandoAntes;
      aberta.clear();
      classes.clear();
      QTest::keyClick(e, Qt::Key_F3);
      if (!aberta.isEmpty()) ++f3Abertas;
      // The shared aid and a box's own both answering the one key (a notice
      // the look-up shows is a window of another kind).
      if (classes.removeDuplicates() > 0)
        falhas.push_back({caminho, QStringLiteral("F3 abre a mesma janela duas vezes"), e->objectName(), aberta});
      // F3 was pressed above; the helper is asked directly only as the
      // measure of what the key should have reached.
      if (aberta.isEmpty() && e) {
        AbrirAuxiliarCampo(e);
        if (!aberta.isEmpty())
          falhas.push_back({caminho, QStringLiteral("F3 não abre o auxílio"), e->objectName(), aberta});
      }
      // A row the answer began (an empty register, a box of a data set) is given up.
      dialogos.fechando = true;
      for (auto& [ds, estado] : estados)
        if (ds && estado == TDataSetState::dsBrowse && ds->Editando()) ds->Cancel();
      dialogos.fechando = fechandoAntes;
    }
    dialogos.aoAbrirModal = anterior;
    passos.swap(dialogos.noModal);
  }

  // What a window draws as it shows now: captions, titles, sizes, cuts,
  // overlaps, hints, Alt letters, and the boxes a screen reader cannot name.
  void ConferirDesenho(const QString& caminho, QWidget& form, QWidget& moldura, QSize limite,
                       std::vector<Falha>& saida) {
    InspecaoJanela(caminho, *crus_, limite, saida).Conferir(form, moldura);
    for (const QString& controle : ControlesSemNome(form))
      saida.push_back({caminho, QStringLiteral("sem nome acessível"), controle, {}});
    ConferirCorte(caminho, form, moldura, *janela, limite, kTamanhoTela, saida);
    ConferirDicas(caminho, form, saida);
    // Two commands on one Alt letter leave one of them without its key.
    for (const letras_janela::LetraRepetida& l : letras_janela::Repeticoes(form))
      saida.push_back({caminho, QStringLiteral("letra repetida"), l.Texto(), l.nomes.join(u", ")});
    ConferirSobreposicao(caminho, form, saida);
    ConferirBuscas(caminho, form, saida);
  }

  // Every search field the window shows reads a table, key and name the
  // dictionary this installation assembled defines (a field over a table
  // an installation adds is hidden where the table is absent).
  void ConferirBuscas(const QString& caminho, QWidget& form, std::vector<Falha>& saida) {
    for (tEditFind* e : form.findChildren<tEditFind*>()) {
      if (e->Tabela().isEmpty() || e->window() != form.window() || !e->isVisibleTo(&form)) continue;
      const QString falta = FaltaNoDicionario(*dicionario_, e->Tabela(), QStringList{e->CampoChave()},
                                              QStringList{e->CampoResposta()});
      if (!falta.isEmpty()) saida.push_back({caminho, QStringLiteral("pesquisa fora do dicionário"), e->objectName(), falta});
    }
  }

  // Every page of every tab the window shows, selected as a user clicks its
  // tab, drawn as the window is (a page shown only on a click is drawn over
  // as often as the first); the pages of a tab inside a page as that page
  // shows.  In the window that holds the keys, F3 is pressed in the page's
  // boxes as well.  The window is left on the pages it opened with.  A fault
  // seen before in the window is told once.
  void ConferirAbas(const QString& caminho, QWidget& form, QWidget& moldura, QSize limite, bool teclas) {
    std::set<const QTabWidget*> vistas;
    ConferirAbasMostradas(caminho, form, moldura, limite, teclas, vistas);
  }

  void ConferirAbasMostradas(const QString& caminho, QWidget& form, QWidget& moldura, QSize limite, bool teclas,
                             std::set<const QTabWidget*>& vistas) {
    for (QTabWidget* abas : form.findChildren<QTabWidget*>()) {
      if (!abas->isVisible() || abas->window() != form.window() || !vistas.insert(abas).second) continue;
      QPointer<QTabWidget> vigia(abas);
      const int inicial = abas->currentIndex();
      for (int i = 0; vigia && i < abas->count(); ++i) {
        if (i == inicial || !abas->isTabEnabled(i) || !abas->isTabVisible(i)) continue;
        abas->setCurrentIndex(i);
        Processar();
        if (!vigia || !abas->isVisible()) break;
        std::vector<Falha> pagina;
        ConferirDesenho(caminho, form, moldura, limite, pagina);
        Acrescentar(pagina, QStringLiteral("aba ") + TextoVisivel(abas->tabText(i)));
        if (teclas && vigia && abas->widget(i)) ConferirF3(caminho, *abas->widget(i));
        ConferirAbasMostradas(caminho, form, moldura, limite, teclas, vistas);
      }
      if (vigia && abas->currentIndex() != inicial) {
        abas->setCurrentIndex(inicial);
        Processar();
      }
    }
  }

  // The faults of a page or a dialog not told yet, with where they show.
  void Acrescentar(const std::vector<Falha>& novas, const QString& onde) {
    for (Falha f : novas) {
      const QString chave = f.Chave();
      if (std::any_of(falhas.begin(), falhas.end(), [&](const Falha& g) { return g.Chave() == chave; })) continue;
      f.detalhe = f.detalhe.isEmpty() ? onde : onde + QStringLiteral(": ") + f.detalhe;
      falhas.push_back(f);
    }
  }

  // Escape, as a user presses it where the focus is, closes the window: a
  // fault when it stays on the screen.
  void FecharComEsc(const QString& caminho, QWidget& form, QWidget& moldura) {
    QPointer<QWidget> vigia(&moldura);
    QWidget* foco = form.focusWidget() ? form.focusWidget() : &form;
    QKeyEvent aperta(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(foco, &aperta);
    Processar();
    if (vigia && vigia->isVisible())
      falhas.push_back({caminho, QStringLiteral("não fecha com Esc"), form.objectName(), {}});
  }

  // Whether the row opens a window (commands that run an operation do not).
  static bool AbreJanela(const ItemMenuPrincipal& item) {
    if (item.como == Abertura::Submenu || item.como == Abertura::Separador || item.como == Abertura::Nada) return false;
    return item.como != Abertura::Comando || kComandosQueAbremJanela.count(QString::fromUtf8(item.classe));
  }

  // The row, or a submenu above it, is hidden in the window's design.
  static bool OcultoNoDesenho(const ItemMenuPrincipal& item) {
    const QString caminho = QString::fromUtf8(item.caminho);
    for (const ItemMenuPrincipal& outro : ItensMenuPrincipal())
      if ((outro.marcas & Oculto) &&
          (&outro == &item || caminho.startsWith(QString::fromUtf8(outro.caminho) + u'|')))
        return true;
    return false;
  }

  // Why a row stays unopened in this pass; empty: it is opened.
  QString MotivoNaoAberta(const ItemMenuPrincipal& item, QAction* acao, bool ocultasTambem) {
    if (item.como == Abertura::Comando && !kComandosQueAbremJanela.count(QString::fromUtf8(item.classe)))
      return QStringLiteral("operação, não janela");
    if (!acao) return QStringLiteral("fora da barra");
    if (VisivelNoMenu(acao)) return {};
    if (!ItemDisponivel(item))
      return *item.tabelas ? QStringLiteral("tabelas ausentes do dicionário: ") + QString::fromUtf8(item.tabelas)
                           : QStringLiteral("formulário ou comando não disponível nesta instalação");
    if (item.marcas & Desabilitado) return QStringLiteral("desabilitado no desenho");
    if (!OcultoNoDesenho(item)) return QStringLiteral("oculto pelos módulos desta instalação");
    if (!ocultasTambem) return QStringLiteral("oculto no desenho (conferido com os módulos ligados)");
    return {};
  }

  // Every row of the menu table that opens a window, and every entry of the
  // dictionary's table menu; hidden rows too when ocultasTambem (opened
  // through their action, as the program would once they are shown).  The
  // rows left unopened are listed with their reason.
  void ConferirMenu(bool ocultasTambem, const std::function<bool(const ItemMenuPrincipal&)>& filtro = {}) {
    QStringList naoAbertas;
    for (const ItemMenuPrincipal& item : ItensMenuPrincipal()) {
      if (item.como == Abertura::Submenu || item.como == Abertura::Separador || item.como == Abertura::Nada) continue;
      if (filtro && !filtro(item)) continue;
      const QString caminho = SemMnemonico(item.caminho);
      QAction* acao = AcaoDaLinha(*janela, item);
      const QString motivo = MotivoNaoAberta(item, acao, ocultasTambem);
      if (!motivo.isEmpty()) {
        naoAbertas << caminho + QStringLiteral(" [") + motivo + u']';
        continue;
      }
      if (!ConferirEntrada(caminho, acao)) return;
    }
    if (!filtro) {
      for (QAction* a : EntradasDaTabelaMenu()) {
        const QString caminho = CaminhoDaAcao(a);
        if (!VisivelNoMenu(a)) {
          naoAbertas << caminho + QStringLiteral(" [oculto nesta instalação]");
          continue;
        }
        if (!ConferirEntrada(caminho, a)) return;
      }
    }
    std::cout << "\nItens não abertos nesta passada (" << naoAbertas.size() << "): " << naoAbertas.join("; ").toStdString()
              << "\n";
  }

  // The entries the dictionary's table menu added ("mi" + table).
  std::vector<QAction*> EntradasDaTabelaMenu() const {
    std::vector<QAction*> entradas;
    for (const TabelaDoMenu& t : TabelasDoMenu())
      if (auto* a = BarraMenuPrincipal(*janela)->findChild<QAction*>(QStringLiteral("mi") + t.tabela)) entradas.push_back(a);
    return entradas;
  }

  static QString CaminhoDaAcao(QAction* a) {
    QStringList partes{TextoVisivel(a->text())};
    for (QObject* o = a->parent(); auto* m = qobject_cast<QMenu*>(o); o = m->parent()) partes.prepend(TextoVisivel(m->title()));
    return partes.join(QStringLiteral(" > "));
  }

  // The report of the run: the windows checked, the faults of the run
  // against the known ones (a new fault fails, so does a known one that no
  // longer occurs).
  void Relatar() {
    std::cout << "Janelas conferidas (" << abertas.size() << "): " << abertas.join("; ").toStdString() << "\n";
    std::cout << "\nF3 pressionado em " << f3Caixas << " caixas; abriu uma janela em " << f3Abertas << "\n";
    std::cout << "\nMensagens de abertura respondidas (" << dialogos.respondidas.size()
              << "): " << dialogos.respondidas.join("; ").toStdString() << "\n";
    std::vector<Falha> dados;
    std::erase_if(falhas, [&dados](const Falha& f) {
      if (f.tipo != QStringLiteral("coluna com nome de campo") && f.tipo != QStringLiteral("rótulo com nome de coluna"))
        return false;
      for (const TextoDado& t : kTextosDados)
        if ((!*t.caminho || DaJanela(f.janela, SemMnemonico(t.caminho))) && f.componente == QString::fromUtf8(t.componente)) {
          dados.push_back(f);
          return true;
        }
      return false;
    });
    Imprimir(dados, "Textos dados pela própria janela");

    std::set<QString> conhecidas;
    const auto juntar = [&](const auto& lista) {
      for (const FalhaConhecida& c : lista)
        if (!*c.passada || passada == QString::fromUtf8(c.passada)) conhecidas.insert(QString::fromUtf8(c.chave));
    };
    juntar(kFalhasConhecidas);
    juntar(kSobreposicoesConhecidas);
    std::vector<Falha> novas;
    for (const Falha& f : falhas)
      if (!conhecidas.count(f.Chave())) novas.push_back(f);
    Imprimir(falhas, "Falhas desta execução");
    if (!novas.empty()) {
      std::cout << "\nFalhas novas (" << novas.size() << "):\n";
      for (const Falha& f : novas) std::cout << "    \"" << f.Chave().toStdString() << "\",\n";
      ADD_FAILURE() << novas.size() << " falha(s) nova(s): veja a tabela acima";
    }
    // A known fault of a window this pass opened that no longer occurs.
    std::set<QString> vistas;
    for (const Falha& f : falhas) vistas.insert(f.Chave());
    QStringList resolvidas;
    for (const QString& c : conhecidas)
      if (!vistas.count(c) && abertas.contains(c.section(QStringLiteral(" | "), 0, 0))) resolvidas << c;
    if (!resolvidas.isEmpty()) {
      std::cout << "\nFalhas conhecidas que não ocorrem mais (tire-as da lista):\n";
      for (const QString& c : resolvidas) std::cout << "  \"" << c.toStdString() << "\",\n";
      ADD_FAILURE() << resolvidas.size() << " falha(s) conhecida(s) não ocorre(m) mais";
    }
  }

  PastaTeste pasta;
  ModulosTeste modulos;   // the installation records put back after the test
  DialogosConferencia dialogos;
  std::unique_ptr<JanelaPrincipal> janela;
  Dialogos* anteriores_ = nullptr;
  TConexao* doTeste_ = nullptr;
  std::function<void()> encerrarEstacao_;
  QString passada;                  // the pass, as the known faults name it
  std::optional<NomesCrus> crus_;   // read once the program folder is the test's
  std::optional<LeituraDicionario> dicionario_;   // as the start-up assembled it
  std::vector<Falha> falhas;
  QStringList abertas;
  int f3Caixas = 0, f3Abertas = 0;   // boxes F3 was pressed in; those it opened something in
  bool encerrou = false;
};

// The program as main() starts it (Iniciar), logged in with every right,
// before any window is opened.
class JanelasAbertasPeloMenu : public JanelasDoMenu {
protected:
  QAction* Item(const QStringList& caminho) {
    QAction* a = AcaoDoMenu(static_cast<const QWidget&>(*janela), caminho);
    EXPECT_NE(a, nullptr) << caminho.join(" > ").toStdString();
    return a;
  }
  // Triggers the menu's row and hands each window it shows, modal or in
  // the area, to naJanela while it shows; the windows of the area are
  // closed after it.
  void NasJanelasDoItem(const QStringList& caminho, const std::function<void(QWidget&)>& naJanela) {
    dialogos.aoAbrirModal = naJanela;
    const QList<QMdiSubWindow*> antes = janela->Area()->subWindowList();
    if (QAction* acao = Item(caminho)) acao->trigger();
    Processar();
    NasJanelasNovas(antes, naJanela);
    dialogos.aoAbrirModal = {};
  }
  // Hands each window the area shows beyond antes to naJanela, then closes it.
  void NasJanelasNovas(const QList<QMdiSubWindow*>& antes, const std::function<void(QWidget&)>& naJanela) {
    QMdiArea* area = janela->Area();
    for (QMdiSubWindow* s : area->subWindowList()) {
      if (antes.contains(s) || !s->widget()) continue;
      naJanela(*s->widget());
      dialogos.fechando = true;
      s->close();
      Processar();
      dialogos.fechando = false;
      if (area->subWindowList().contains(s)) delete s;
      Processar();
    }
  }
  QMdiSubWindow* Filha(const char* classe) {
    for (QMdiSubWindow* s : janela->Area()->subWindowList())
      if (s->isVisible() && s->widget() && s->widget()->inherits(classe)) return s;
    return nullptr;
  }
};

}  // namespace
