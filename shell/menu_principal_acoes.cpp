#include "shell/menu_principal_acoes.h"

#include <QAction>
#include <QDate>
#include <QDesktopServices>
#include <QUrl>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopedValueRollback>
#include <QLineEdit>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>

#include "business/cupom_fiscal.h"
#include "foundation/geral/abrir_tabela_generica.h"
#include "foundation/geral/backup_imagens.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/pesquisar_tabela.h"
#include "foundation/geral/registro_geral.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/ui/calc.h"
#include "foundation/ui/calen.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "reports/engine/arel_form.h"
#include "reports/engine/impressao_estacao.h"
#include "shell/academia_menu.h"
#include "shell/atalhos.h"
#include "shell/aviso_comando.h"
#include "shell/backups.h"
#include "shell/atualizacao_programa.h"
#include "shell/cad_senh.h"
#include "shell/dados_nfe.h"
#include "shell/despachante.h"
#include "shell/empresa.h"
#include "shell/encerramento.h"
#include "shell/estado_janela.h"
#include "shell/fechar_terminais.h"
#include "shell/itens_padrao.h"
#include "shell/manutencao_banco.h"
#include "shell/menu_principal_itens.h"
#include "shell/tabelas_menu.h"
#include "shell/movsql.h"
#include "shell/nova_ordem.h"
#include "shell/opcoes.h"
#include "shell/painel_inicial.h"
#include "shell/recados.h"
#include "shell/utilitarios_menu.h"
#include "shell/intercambio.h"
#include "shell/verifica_balanco.h"

namespace {
bool podeMovimentarCaixa = true;

// The product search of the menu: the lookup of find.ini's "eCodMer" on an
// edit of its own.  ChamouLista is set meanwhile, so that F10 inside it does
// not open a second one.
void ListaMercadorias() {
  const QScopedValueRollback<bool> chamou(EstadoJanela().ChamouLista, true);
  QLineEdit eCodMer;
  eCodMer.setObjectName(QStringLiteral("eCodMer"));
  eCodMer.setText(PesquisarTabela(&eCodMer));
}

// Remote support: the program configured for the item (its key in section
// "SuporteRemoto" of \ini\config.ini: a locally installed program, absolute
// or under the program folder), started by itself, not awaited.  Nothing is
// downloaded; an item without a configured program is hidden.
QString ProgramaSuporte(const ItemMenuPrincipal& item) {
  const QString programa = LerValorIni(ResolverCaminho(QStringLiteral("\\ini\\config.ini")),
                                       QStringLiteral("SuporteRemoto"), QString::fromUtf8(item.chave))
                               .trimmed();
  if (programa.isEmpty()) return {};
  const QFileInfo arquivo(QDir(PastaSistema), programa);
  return arquivo.isFile() ? arquivo.absoluteFilePath() : QString();
}

void EmDesenvolvimento() {
  ExibirMensagem(QStringLiteral("Aviso"), QStringLiteral("Rotina em desenvolvimento"), 4, 1);
}

// The bank movements by kind: the user sets up where the report goes, then
// the saved user-built report over the bank entries prints.
void SinteticoPorTipo() {
  const QString arquivo = QStringLiteral("MovBan.Rel");
  {
    std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("TAssRel")));
    auto* assistente = dynamic_cast<TAssRel*>(f.get());
    if (!assistente) return;
    assistente->ConfiguraRelatorio(PastaSistema, arquivo, QStringLiteral("Sintético Por tipos"));
  }
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("TAssRel")));
  if (auto* assistente = dynamic_cast<TAssRel*>(f.get()))
    assistente->Imprimir(PastaSistema, arquivo, 0, QStringLiteral("lancc"), QStringLiteral("sgfsgsfg"));
}

// Weight-indexed prices exist only where the installation sells by weight.
void AlterarValoresPorPeso() {
  if (!OpcaoInstalacaoLigada(QStringLiteral("ValoresPorPeso"))) {
    ExibirMensagem(QStringLiteral("Não pode executar!"), QString(), 1, 1);
    return;
  }
  abreForm(QStringLiteral("TmovAltValVen"));
}

// A report on its way out: the user is told, and it still opens.
void VendasPorConvenio() {
  ExibirMensagem(QStringLiteral("Recurso será desativado"),
                 QStringLiteral("Esse recurso será desativado, se vc utiliza esse recurso favor avisar ao suporte"), 4, 1);
  abreForm(QStringLiteral("tRelVenCon"));
}

// The program folder moved: the configuration loader made the new desktop
// shortcut at this start; the run ends so that the next one starts there,
// and the message says so before it does (nothing closes the program
// unannounced).  Moving the database is a change to the installation: it
// has a key of its own, off by default.
void MoverBancodeDados1Click(QMainWindow& janela) {
  if (!VerificarAcesso(QStringLiteral("MoverBancodeDados"))) return;
  ExibirMensagem(QStringLiteral("Processo Concluído"),
                 QStringLiteral("Um novo atalho foi criado na área de trabalho e o antigo foi apagado."
                                "|O sistema será fechado."),
                 4, 1);
  FinalizarOperacoes(&janela);
}

// The menu's own word on commands that also run unseen (from a timer, inside
// another export), where a message would be out of place.
void AlterarLayout() {
  AlternarEditandoLayout();
  AvisarConcluido(QStringLiteral("Alterar Layout"),
                  EditandoLayout ? QStringLiteral("Alteração do layout dos cadastros ligada.")
                                 : QStringLiteral("Alteração do layout dos cadastros desligada."));
}

void LimparFilas() {
  const QString comando = QStringLiteral("Limpar Fila de Impressão");
  const FilasLimpas filas = LimparFilaImpressao();
  if (filas.instaladas == 0)
    AvisarNaoFeito(comando, QStringLiteral("Nenhuma impressora instalada."));
  else if (!filas.falharam.isEmpty())
    AvisarNaoFeito(comando, QStringLiteral("Não foi possível limpar a fila de: ") + filas.falharam.join(QStringLiteral(", ")) +
                                QLatin1Char('.'));
  else
    AvisarConcluido(comando, QStringLiteral("Fila de impressão limpa."));
}

void ImprimirVendasFtp() {
  const QString comando = QStringLiteral("Imprime Venda FTP");
  const int impressas = ImprimeVendaFTP1Click();
  if (impressas < 0)
    AvisarNaoFeito(comando, QStringLiteral("Servidor FTP não configurado."));
  else if (impressas == 0)
    AvisarConcluido(comando, QStringLiteral("Nenhuma venda para imprimir."));
  else
    AvisarConcluido(comando, QStringLiteral("Vendas impressas: %1.").arg(impressas));
}

struct Comando {
  const char* nome;
  const char* formulario;  // the form the command needs; empty: none
  void (*executar)(const ItemMenuPrincipal& item, QAction& acao, QMainWindow& janela);
  bool (*disponivel)(const ItemMenuPrincipal& item) = nullptr;
};

const Comando Comandos[] = {
    {"TrocarSenha", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { TrocarSenha(); }},
    {"Usuarios", "TcadUsu", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { Usurios1Click(); }},
    // A company the user may not move logs him off.
    {"TrocarEmpresa", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow& j) {
       if (TrocarEmpresa() == ResultadoEmpresa::Recusada) {
         FecharParaDeslogar(j);
         return;
       }
       MostrarEmpresaAtual(j);
     }},
    {"CriarAtalho", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow& j) {
       if (TAtalhos* a = AtalhosDe(j)) a->Inserir1Click();
     }},
    {"ExcluirAtalho", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow& j) {
       if (TAtalhos* a = AtalhosDe(j)) a->ExcluirAtalhos1Click();
     }},
    // Stand-alone, as their global keys open them.
    {"Calculadora", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { AbrirCalculadora(QStringLiteral("@")); }},
    {"Calendario", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { AbrirCalendario(QStringLiteral("@")); }},
    {"AlterarLayout", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { AlterarLayout(); }},
    {"TabelaGenerica", "tcadGen", [](const ItemMenuPrincipal&, QAction& a, QMainWindow&) { AbrirTabelaGenerica(&a); }},
    {"ListaMercadorias", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ListaMercadorias(); }},
    {"Opcoes", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { AbrirOpcoes(); }},
    {"SuporteRemoto", "",
     [](const ItemMenuPrincipal& i, QAction&, QMainWindow&) { QProcess::startDetached(ProgramaSuporte(i), {}); },
     [](const ItemMenuPrincipal& i) { return !ProgramaSuporte(i).isEmpty(); }},
    {"EnviarRecado", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow& j) {
       if (RecadosUsuarios* r = RecadosDe(j)) r->EnviarRecado1Click();
     }},
    {"EmDesenvolvimento", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { EmDesenvolvimento(); }},
    {"AlterarValoresPorPeso", "TmovAltValVen",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { AlterarValoresPorPeso(); }},
    {"SinteticoPorTipo", "TAssRel", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { SinteticoPorTipo(); }},
    // The same settings the receivables register and the invoice form read
    // (and the invoice form's own "Nota Fiscal" item opens).
    {"ImpressaoDuplicata", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ConfigurarImpressaoEstacao(ImpressaoDuplicata); }},
    {"ImpressaoNotaFiscal", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ConfigurarImpressaoEstacao(ImpressaoNotaFiscalSaida); }},
    {"VendasPorConvenio", "tRelVenCon", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { VendasPorConvenio(); }},
    {"ExportarInternet", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow&) {
       ExibirMensagem(QStringLiteral("Erro ao Exportar"), QStringLiteral("Configurações não Encontradas"), 1, 1);
     }},
    {"LimparFilaImpressao", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { LimparFilas(); }},
    {"BaixarCorrecoes", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow& j) { CorreesdeVerso1Click(j); }},
    {"AtualizarVersao", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow& j) { AtualizarVerso1Click(j); }},
    {"VerificarBancoDados", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ReIndexar1Click(); }},
    {"CorrigirArredondamentos", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { CorrigirArredondamentos1Click(); },
     [](const ItemMenuPrincipal&) { return CorrecaoArredondamentosDisponivel(); }},
    {"CorrigirRefRepetidas", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { CorrigirRefRepetidas1Click(); }},
    {"NovaOrdemCadastro", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow& j) { NovaOrdemnoCadastro1Click(j); }},
    {"NovoIncrementador", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { IniciarusodoNovoIncrementador1Click(); }},
    {"MoverBancoDados", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow& j) { MoverBancodeDados1Click(j); }},
    // The workstation's file manager on the program folder, through the
    // desktop's opener.
    {"IniciarExplorer", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow&) {
       QDesktopServices::openUrl(QUrl::fromLocalFile(PastaSistema));
     }},
    {"ExecutarSql", "tMovSql", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ExecutarSQL1Click(); }},
    {"Backup", "TFormBackups", [](const ItemMenuPrincipal&, QAction&, QMainWindow& j) { MostrarBackups(j); }},
    {"BackupImagens", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { BackupImagens(); }},
    {"CadastrarItensPadrao", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { CadastrarItensDefaults1Click(); }},
    {"ReducaoZ", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow&) {
       if (ExibirMensagem(QStringLiteral("Redução Z."), QStringLiteral("Deseja Continuar?"), 2, 2) == 1)
         EmitirReducaoZ(false);
     },
     // Only a workstation whose cash desk has a fiscal printer issues it.
     [](const ItemMenuPrincipal&) { return !PortaImpressoraFiscal.isEmpty(); }},
    {"DadosDocumentosFiscais", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow& j) { DadosNFe1Click(j); }},
    {"AliquotaAproveitamentoIcms", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { AlterarAliquotaAproveitamentoICMS1Click(); }},
    {"CancelarUltimoCupom", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { CancelarUltimoCupomFiscal1Click(); },
     [](const ItemMenuPrincipal&) { return !PortaImpressoraFiscal.isEmpty(); }},
    {"ConfigurarTeclado", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ConfigurarTeclado1Click(); }},
    {"ExportaBalanca", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ExportaBalana1Click(); }},
    {"ExportarCaixa", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { Exportar1Click(); }},
    {"ExportarEstoque", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow&) {
       if (ExportarEstoque1Click()) AvisarConcluido(QStringLiteral("Exportar Estoque"), QStringLiteral("Estoque exportado."));
     }},
    {"Importar", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { Importar1Click(); }},
    {"ImportarEstoque", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ImportarEstoque1Click(); }},
    {"ImportarCaixaInternet", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ImportarCaixaviaInternet1Click(); }},
    {"ReenviarCaixa", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ReenviarCaixa1Click(); }},
    {"ReenviarVenda", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ReenviarVenda1Click(); }},
    {"ConfigurarImportacaoVenda", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow& j) { IniciarImportao1Click(j); }},
    {"RemoverImportacaoVenda", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow& j) { RemoverConfiguraodeImportao1Click(j); }},
    {"ImprimeVendaFtp", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ImprimirVendasFtp(); }},
    {"ImportarReserva", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ImportarReserva1Click(); }},
    {"ExportarTabela", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { Exportar3Click(); }},
    {"ExportarCadastros", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { Exportar2Click(); }},
    {"ExportarMovimentacao", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ExportarMovimentao1Click(); }},
    {"ImportarCadastros", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ImportarCadastros1Click(); }},
    {"ImportarMovimentacao", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ImportarMovimentao1Click(); }},
    {"ImportarPlanoContas", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ImportarPlanodeContas1Click(); }},
    {"ImportarExtratoTxt", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ImportarExtratoTXT1Click(); }},
    {"GerarReceberMesBase", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { GerarContasaReceberpeloMsBase1Click(); }},
    {"ListarRomaneio", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ListarRomaneio1Click(); }},
    {"Acompanhamento", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { Acompanhamento1Click(); }},
    {"GerarMensalidades", "tcadAluMod", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { GerarMensalidades1Click(); }},
    {"VenderProdutoAcademia", "tcadAluMod", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { VenderProduto1Click(); }},
    {"EstornarVendaProduto", "tcadAluMod", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { VendadeProduto1Click(); }},
    {"ReceberConta", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { ReceberConta1Click(); },
     [](const ItemMenuPrincipal&) { return ReceberContaDisponivel(); }},
    {"FecharTerminais", "", [](const ItemMenuPrincipal&, QAction&, QMainWindow&) { FecharTodosTerminais1Click(); }},
    // Leaving takes back this terminal's own close order, so the next start is not refused.
    {"Sair", "",
     [](const ItemMenuPrincipal&, QAction&, QMainWindow& j) {
       RemoverOrdemFechamento();
       j.close();
     }},
};

const Comando* AcharComando(const char* nome) {
  for (const auto& c : Comandos)
    if (QLatin1String(c.nome) == QLatin1String(nome)) return &c;
  return nullptr;
}

// "Campo=valor;...": a property of the form, or of its component for
// "componente.Propriedade"; "Caption" is the window title, a value
// "MesAtual" the current month as "  /mm/yyyy".
void AplicarCampo(TForm& f, const QString& campo, QString valor) {
  if (valor == QLatin1String("MesAtual")) valor = QStringLiteral("  /") + Relogio::Hoje().toString(QStringLiteral("MM/yyyy"));
  if (campo == QLatin1String("Caption")) return f.SetCaption(valor);
  const int ponto = campo.indexOf(QLatin1Char('.'));
  if (ponto < 0) {
    if (auto* edit = f.findChild<QLineEdit*>(campo)) return edit->setText(valor);
    f.setProperty(campo.toUtf8().constData(), valor);
    return;
  }
  if (auto* obj = f.findChild<QObject*>(campo.left(ponto)))
    obj->setProperty(campo.mid(ponto + 1).toUtf8().constData(), valor == QLatin1String("1"));
}

void AplicarCampos(TForm& f, const char* campos) {
  for (const QString& par : QString::fromUtf8(campos).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const int igual = par.indexOf(QLatin1Char('='));
    if (igual > 0) AplicarCampo(f, par.left(igual), par.mid(igual + 1));
  }
}

void AbrirModal(const QString& classe, const char* campos) {
  std::unique_ptr<TForm> f(CriarFormulario(classe));
  if (!f) return;
  AplicarCampos(*f, campos);
  f->ShowModal();
}

void AbrirJanela(const QString& classe, const char* campos) {
  TForm* f = CriarFormulario(classe);
  if (!f) return;
  f->setAttribute(Qt::WA_DeleteOnClose);
  AplicarCampos(*f, campos);
  f->Show();
}

bool PermitidoPorArea(const ItemMenuPrincipal& item) {
  const QString direito = QString::fromUtf8(item.chave);
  const int ponto = direito.indexOf(QLatin1Char('.'));
  return VerificarPermissao(direito.mid(ponto + 1), direito.left(ponto), QString::fromUtf8(item.recusa));
}
}  // namespace

bool MovimentaCaixa() {
  if (!podeMovimentarCaixa)
    ExibirMensagem(QStringLiteral("Não pode abrir!"),
                   QStringLiteral("Caixa anterior não foi exportado. Existem vendas de dias anteriores que não foram "
                                  "exportadas ainda. Faça o fechamento do caixa anterior e faça a exportação em "
                                  "Utilitários -> Exportar Caixa antes de iniciar o caixa de hoje."),
                   1, 1);
  return podeMovimentarCaixa;
}

void DefinirMovimentaCaixa(bool pode) { podeMovimentarCaixa = pode; }

QString ClasseDoItem(const ItemMenuPrincipal& item) {
  // The twin only once it is registered; until then the base form opens.
  if (*item.gemeo && LerTabelaConfig(QString::fromUtf8(item.gemeo), QStringLiteral("0")) == QLatin1String("1") &&
      FormularioRegistrado(QString::fromUtf8(item.classeGemea)))
    return QString::fromUtf8(item.classeGemea);
  return QString::fromUtf8(item.classe);
}

bool ItemDisponivel(const ItemMenuPrincipal& item) {
  if (!TabelasDeclaradas(QString::fromUtf8(item.tabelas))) return false;
  switch (item.como) {
    case Abertura::Submenu:
    case Abertura::Separador:
      return true;
    case Abertura::Nada:
      return false;
    case Abertura::Comando: {
      const Comando* c = AcharComando(item.classe);
      return c && (!*c->formulario || FormularioRegistrado(QString::fromUtf8(c->formulario))) &&
             (!c->disponivel || c->disponivel(item));
    }
    default:
      // Twins register one class under both names: the base name tells.
      return FormularioRegistrado(QString::fromUtf8(item.classe));
  }
}

QString FormularioDoComando(const ItemMenuPrincipal& item) {
  const Comando* c = item.como == Abertura::Comando ? AcharComando(item.classe) : nullptr;
  return c ? QString::fromUtf8(c->formulario) : QString();
}

void ExecutarItemMenu(const ItemMenuPrincipal& item, QAction& acao, QMainWindow& janela) {
  if ((item.marcas & Portao) && !MovimentaCaixa()) return;
  if (item.marcas & Estoque) VerificaBalanco();
  const QString chave = QString::fromUtf8(item.chave);
  switch (item.como) {
    case Abertura::Despachante:
      if (chave.isEmpty() || VerificarAcesso(chave)) abreForm(ClasseDoItem(item));
      break;
    case Abertura::ModalChave:
      if (!VerificarAcesso(chave)) break;
      [[fallthrough]];
    case Abertura::Modal:
      AbrirModal(ClasseDoItem(item), item.campos);
      break;
    case Abertura::ModalArea:
      if (*item.chaveAntes && !VerificarAcesso(QString::fromUtf8(item.chaveAntes))) break;
      if (PermitidoPorArea(item)) AbrirModal(ClasseDoItem(item), item.campos);
      break;
    case Abertura::Janela:
      if (chave.isEmpty() || VerificarAcesso(chave)) AbrirJanela(ClasseDoItem(item), item.campos);
      break;
    case Abertura::Comando:
      if (const Comando* c = AcharComando(item.classe)) c->executar(item, acao, janela);
      break;
    case Abertura::Submenu:
    case Abertura::Nada:
    case Abertura::Separador:
      break;
  }
}
