#include "shell/inicio.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTextStream>

#include "business/configuracao.h"
#include "business/log_programa.h"
#include "business/secoes.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/conexao_inicio.h"
#include "shell/dicionario_inicio.h"
#include "shell/empresa.h"
#include "shell/encerramento.h"
#include "shell/estado_janela.h"
#include "shell/etapas_inicio.h"
#include "shell/impostos_inicio.h"
#include "shell/itens_padrao.h"
#include "shell/menu_modulos.h"
#include "shell/pasta_trabalho.h"
#include "shell/rodape.h"
#include "shell/splash.h"
#include "shell/telas_inicio.h"
#include "foundation/versao.h"

namespace {
const QString DataVersao = QStringLiteral("28/06/2019");

class Inicio {
public:
  Inicio(QMainWindow& janela, const OpcoesInicio& opcoes)
      : janela_(janela), opcoes_(opcoes), etapas_(EtapasInicioAtuais()), estado_(EstadoJanela()) {}

  bool Executar();

private:
  void Status(const QString& t) { splash_->Status(t); }
  void Detalhe(const QString& t) { splash_->Detalhe(t); }
  void Etapa(const EtapasInicio::Etapa& e) { ExecutarEtapa(e, janela_); }

  void Preparar();
  bool CriarPastas();
  bool CriarPasta(const QString& base, const QString& nome);
  void AbrirBanco();
  void ConferirEsquema();
  void LerPastaImpressao();
  void LerModulos();
  void ConferirChavesViolacao();
  void Recuperar();
  void Login();
  void SemearPermissoes();
  void EscolherEmpresa();
  void DefinirLegenda();
  void LerEmitente();

  QMainWindow& janela_;
  const OpcoesInicio& opcoes_;
  EtapasInicio& etapas_;
  EstadoJanelaPrincipal& estado_;
  std::unique_ptr<TfEnt> splash_;
  bool conectou_ = false;
};

void Inicio::Preparar() {
  estado_ = EstadoJanelaPrincipal{};
  Pg.ArqNFe = QStringLiteral("\\NFe\\NFe.ini");
  splash_ = std::make_unique<TfEnt>([] {
    if (QFileInfo::exists(QDir::current().filePath(QStringLiteral("bd.lst")))) {
      if (!TelasInicioAtuais().EscolherBanco()) EstadoJanela().FechouAoEntrar = true;
    }
  });
  splash_->show();
  Status(QStringLiteral("Inicializando o Sistema"));
}

bool Inicio::CriarPasta(const QString& base, const QString& nome) {
  if (QDir(base).mkpath(nome)) return true;
  ExibirMensagem(QStringLiteral("Erro de Inicialização"),
                 QStringLiteral("O sistema tentou criar a pasta ") + nome + QStringLiteral(" dentro de ") + base +
                     QStringLiteral(" e não conseguiu, verificar se essa caminho existe e se o usuário tem permissão "
                                    "para modificá-lo."),
                 1, 1);
  return false;
}

bool Inicio::CriarPastas() {
  Status(QStringLiteral("Verificando Espaço no Disco"));
  Status(QStringLiteral("Verificando Instalação"));
  Status(QStringLiteral("Abrindo Banco de Dados"));
  if (!CriarPasta(PastaSistema, QStringLiteral("Net"))) return false;
  if (!CriarPasta(PastaArquivosTemporarios, QStringLiteral("Priv"))) return false;
  // The session's private folder of the data-access layer.
  Status(QStringLiteral("Abrindo Banco de Dados Padrão.."));
  Status(QStringLiteral("Abrindo Banco de Dados\n  Criando Seção Default 0"));
  QDir(PastaArquivosTemporarios).mkpath(QStringLiteral("Priv/0"));
  return true;
}

void Inicio::AbrirBanco() {
  Status(QStringLiteral("Abrindo Banco de Dados Automatico..."));
  conectou_ = AbrirConexaoInicio();
  if (!conectou_) Status(QStringLiteral("Erro Abrindo Banco de Dados\n  Criando Seção AutoInc"));
  GravarLog(QStringLiteral("Criou DataBase"));
}

void Inicio::ConferirEsquema() {
  IncorporarPartesDicionario([this](const QString& t) { Status(t); }, [this](const QString& t) { Detalhe(t); });
  if (!conectou_) return;
  Status(QStringLiteral("Verificando Banco de Dados"));
  Detalhe(QStringLiteral("Tabelas..."));
  try {
    ConferirTabelas(QString(), false, splash_->Label8(), splash_->Label9(), QString());
  } catch (const std::exception& e) {
    Status(QStringLiteral("Erro nas Tabelas"));
    ExibirMensagem(QStringLiteral("Erro desconhecido"),
                   QStringLiteral("Não foi possível Conferir Tabelas||Mensagem:|") + QString::fromUtf8(e.what()), 1, 1);
  }
}

// A setting of the config table; empty: the print folder under the program
// folder.
void Inicio::LerPastaImpressao() {
  if (!conectou_ || !ExisteTabela(QStringLiteral("config"))) return;
  PastaImpressao = LerTabelaConfig(QStringLiteral("PasImp"), QString());
  if (PastaImpressao.isEmpty()) PastaImpressao = PastaSistema + QStringLiteral("/PastadeImpressao");
}

// The average-cost switch, the real-estate flag and the accounting menu.
void Inicio::LerModulos() {
  const tRegCliCad& m = RegCli.Cadastro[EmpresaAtual];
  if (conectou_ && ExisteTabela(QStringLiteral("config")))
    UsaCusMed = ConverterInteiro(LerTabelaConfig(QStringLiteral("UsaCusMed"), QStringLiteral("0"))) != 0;
  UsaImobiliaria = m.Imobiliario();
  Detalhe(QStringLiteral("Mod. Contabil..."));
  OcultarMenuFiscal(janela_);
  Detalhe(QStringLiteral("Conta Receber..."));
}

void Inicio::ConferirChavesViolacao() {
  const QString arquivo = ResolverCaminho(QStringLiteral("\\KeyViolation.txt"));
  QFile f(arquivo);
  if (!conectou_ || !f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  Detalhe(QStringLiteral("Erro BDE..."));
  const QString tabela = QTextStream(&f).readLine().trimmed();
  f.close();
  if (!tabela.isEmpty()) ConferirAutoIncremento(QString(), tabela, splash_->Label8());
  QFile::remove(arquivo);
}

// The connection failed: a forced check, and the program starts again.
void Inicio::Recuperar() {
  LiberarConsultasPermissao();
  Detalhe(QStringLiteral("Erro Inicializacao."));
  ExibirMensagem(QStringLiteral("Erros de inicialização"), QStringLiteral("O Sistema tentará recuperar-se.||Aguarde."), 1, 1);
  try {
    ConferirTabelas(QString(), true, nullptr, nullptr, QString());
  } catch (const std::exception&) {
    // Without a connection the check fails too; the new run tries again.
  }
  QDir::setCurrent(PastaSistema);
  QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
}

void Inicio::Login() {
  Status(QStringLiteral("Solicitando Senha"));
  Detalhe(QStringLiteral(" "));
  try {
    GravarLog(QStringLiteral("Criou tela de senha"));
    if (!TelasInicioAtuais().Login()) estado_.FechouAoEntrar = true;
    GravarLog(QStringLiteral("Usuário Entrou no Sistema"));
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Mensagem:|") + QString::fromUtf8(e.what()), 1, 1);
    estado_.FechouAoEntrar = true;
  }
}

void Inicio::SemearPermissoes() {
  Detalhe(QStringLiteral("Permissões do Usuário..."));
  // The program keeps users and rights: from the login on, they count.
  ControlarAcesso = true;
  // A refusal names the window whole, as the menu does; the catalogue keeps
  // its caption cut to its column.
  DefinirLegendaCompletaChave(LegendaDaChavePermissao);
  if (!conectou_ || !ExisteTabela(QStringLiteral("cadastro"))) return;
  // Before the company keys are seeded, so that the first user holds the
  // right of the installation's first company from the first start.
  CadastrarEmpresaPadrao();
  SemearCatalogoPermissoes(LinhasPermissao(), [this](const QString& t) { Detalhe(t); });
  GravarLog(QStringLiteral("Verificou opções de Acesso"));
  Detalhe(QStringLiteral("Acessos"));
  Detalhe(QStringLiteral("Permissões"));
  if (ExisteTabela(QStringLiteral("acesso"))) AbrirConsultasPermissao();
  GravarLog(QStringLiteral("Abriu tabelas para verificar acessos"));
}

// The default company -1: the company is chosen at every login, and the
// stock counts of the run keep to it.  No company chosen (the chooser
// cancelled or refused, or none granted): the run ends.
void Inicio::EscolherEmpresa() {
  Etapa(etapas_.OpcoesEstoque);
  EmpresaEscolhidaAoEntrar = conectou_ && EmpresaEscolhidaAoEntrarConfigurada();
  if (!EmpresaEscolhidaAoEntrar) return;
  TelasInicioAtuais().EscolherEmpresa();
  if (CategoriaAtual == -1) estado_.FechouAoEntrar = true;
}

void Inicio::DefinirLegenda() {
  const QString titulo = QApplication::applicationName();
  janela_.setWindowTitle(LegendaJanelaPrincipal(titulo));
  RotuloRodape(janela_, QStringLiteral("lEmp"), QString())->setText(RegCli.Cadastro[EmpresaAtual].Fantasia);
  MostrarEmpresaAtual(janela_);
  if (!NomeFilial.isEmpty()) QApplication::setApplicationName(titulo + u'-' + NomeFilial);
}

void Inicio::LerEmitente() {
  if (!RegCli.Cadastro[EmpresaAtual].NotaFiscal) return;
  const QString secao = QStringLiteral("Emitente");
  Pg.NFeUf = LerValorIni(Pg.ArqNFe, secao, QStringLiteral("Uf"), QString());
  Pg.NFeCnpj = LerValorIni(Pg.ArqNFe, secao, QStringLiteral("Cnpj"), QString());
  Pg.NFeRaz = LerValorIni(Pg.ArqNFe, secao, QStringLiteral("RazaoSocial"), QString());
}

bool Inicio::Executar() {
  Preparar();
  if (!VerificarPastaTrabalho() || estado_.FechouAoEntrar) return false;
  Etapa(etapas_.PaineisInicio);
  GravarLog(QStringLiteral("Iniciou criação da tela principal"));
  Pg.Janelas.clear();
  GravarLog(QStringLiteral("Chamou controle temporizado"));
  Etapa(etapas_.TemporizadorInicial);
  GravarLog(QStringLiteral("Chamou Leitura do config geral"));
  CarregarConfiguracao();
  LerRegistroInstalacao();   // the module switches decide the dictionary parts
  if (!CriarPastas()) return false;
  AbrirBanco();
  ConferirEsquema();
  LerPastaImpressao();
  Etapa(etapas_.FigurasMenu);
  LerModulos();
  ConferirChavesViolacao();
  if (!conectou_) {
    Recuperar();
    return false;
  }
  Login();
  Status(QStringLiteral("Abrindo o sistema"));
  if (!estado_.FechouAoEntrar) Etapa(etapas_.MensagensUsuarios);
  SemearPermissoes();
  Detalhe(QStringLiteral("Etapas"));
  Etapa(etapas_.EtapasImplantacao);
  RotuloRodape(janela_, QStringLiteral("lUsu"), QString())->setText(Pg.gUsuario);
  estado_.TraNumLoc = !Pg.gCodUsuario.isEmpty() && VerificarPermissao(QStringLiteral("TraNumLoc"));
  Detalhe(QStringLiteral("Impostos"));
  CarregarImpostos();
  Detalhe(QStringLiteral("Parametros..."));
  Etapa(etapas_.ParametrosModulos);
  Etapa(etapas_.TerminalCaixa);
  Etapa(etapas_.MenuTabelas);
  GravarLog(QStringLiteral("Iniciou vetorização das seções"));
  if (ExisteTabela(QStringLiteral("secmer"))) CarregarTiposSecao();
  GravarLog(QStringLiteral("Terminou Vetorização das Seções"));
  GravarLog(QStringLiteral("Inicialização completa"));
  EscolherEmpresa();
  Etapa(etapas_.CaixaPadrao);
  if (!estado_.FechouAoEntrar) {
    CategoriasPermitidas = IncluirCategoriaAtual(ListarCategoriasPermitidas(Pg.gCodUsuario), CategoriaAtual);
    Status(QStringLiteral("Rotinas corretivas..."));
    Etapa(etapas_.RotinasCorretivas);
  }
  Status(QStringLiteral("Criando telas"));
  if (RegCli.Cadastro[EmpresaAtual].NotaFiscal) Detalhe(QStringLiteral("Tela NFCe"));
  Detalhe(QStringLiteral("Atalhos da tela inicial"));
  Etapa(etapas_.TelasIniciais);
  if (ExisteTabela(QStringLiteral("config"))) LerTabelaConfig(QStringLiteral("AtiPdfEtiPro"), QStringLiteral("0"));
  Etapa(etapas_.LetrasCodigos);
  Etapa(etapas_.OcultarMenus);
  splash_.reset();
  DefinirLegenda();
  if (RegCli.Cadastro[EmpresaAtual].NotaFiscal && !Pg.gCodUsuario.isEmpty())
    estado_.vUsaNfeLoc = VerificarAcesso(QStringLiteral("CadNotFis.UsaNfeLoc"), false);
  Etapa(etapas_.ValoresNotaFiscal);
  Etapa(etapas_.MonitorRequisicoes);
  Etapa(etapas_.Backups);
  LerEmitente();
  Etapa(etapas_.ManutencaoPeriodica);
  estado_.UsaImpNotFis = ExisteTabela(QStringLiteral("config")) &&
                         LerTabelaConfig(QStringLiteral("UsaImpNotFis"), QStringLiteral("0")) == QStringLiteral("1");
  Etapa(etapas_.ExportacaoCaixa);
  InstalarEncerramento(janela_);
  return !estado_.FechouAoEntrar;
}
}  // namespace

QString LegendaJanelaPrincipal(const QString& tituloAplicacao) {
  return QStringLiteral("Zelkor ") + tituloAplicacao + QStringLiteral(" - Versão ") + VersaoPrograma() + QStringLiteral(" b") +
         QString::number(BuildPrograma) + u' ' + DataVersao;
}

QString IncluirCategoriaAtual(const QString& permitidas, int categoria) {
  if (categoria <= 0 || permitidas.isEmpty()) return permitidas;
  const QString codigo = QString::number(categoria);
  for (const QString& c : permitidas.split(QLatin1Char(',')))
    if (c.trimmed() == codigo) return permitidas;
  return permitidas + QLatin1Char(',') + codigo;
}

OpcoesInicio LerOpcoesInicio(const QStringList& argumentos) {
  OpcoesInicio opcoes;
  const int i = argumentos.indexOf(QStringLiteral("--pasta"));
  const QByteArray ambiente = qgetenv("PASTA_SISTEMA");
  if (i >= 0 && i + 1 < argumentos.size())
    opcoes.pasta = QDir(argumentos[i + 1]).absolutePath();
  else if (!ambiente.isEmpty())
    opcoes.pasta = QDir(QString::fromLocal8Bit(ambiente)).absolutePath();
  else
    opcoes.pasta = QDir::currentPath();
  opcoes.log = argumentos.mid(0, 3).contains(QStringLiteral("/L"), Qt::CaseInsensitive);
  for (int a = 1; a < argumentos.size(); ++a) {
    if (argumentos[a] == QLatin1String("--pasta")) {
      ++a;
      continue;
    }
    if (argumentos[a].compare(QLatin1String("/L"), Qt::CaseInsensitive) == 0) continue;
    opcoes.parametro = argumentos[a].toUpper();
    break;
  }
  return opcoes;
}

bool ExecutarInicio(QMainWindow& janela, const OpcoesInicio& opcoes) {
  // Money and quantities are typed and shown in the workstation's format.
  QLocale::setDefault(opcoes.formato.language() == QLocale::C ? QLocale(QLocale::Portuguese, QLocale::Brazil)
                                                              : opcoes.formato);
  PastaSistema = opcoes.pasta;
  ParametroInicio = opcoes.parametro;
  DefinirLogPrograma(opcoes.log);
  return Inicio(janela, opcoes).Executar();
}
