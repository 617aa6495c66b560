#include "business/configuracao.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <limits>

#include "business/configuracao_arquivo.h"
#include "business/configuracao_opcoes.h"
#include "business/gbd.h"
#include "business/log_programa.h"
#include "foundation/arquivos/pastas.h"
#include "foundation/geral/banco.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"

QString ServidorBanco;
QString NomeBanco;
float PercentualMulta = 0;
float PercentualJuroMes = 0;
std::array<std::uint16_t, 2> DiasCarencia{};
std::uint16_t DiasCarenciaBloqueio = 0;
std::uint16_t DiasCarenciaCorrecao = 0;
std::uint16_t NumCopiasRecibo = 0;
bool UsarRazaoSocial = false;
QString EditorTextos;

using namespace configuracao;

namespace {

QString Texto(const char* utf8) { return QString::fromUtf8(utf8); }

void Aviso(const QString& cabecalho, const QString& texto) { ExibirMensagem(cabecalho, texto, 4, 1); }

QString SemBarraFinal(QString pasta) {
  while (pasta.size() > 1 && (pasta.endsWith(u'\\') || pasta.endsWith(u'/'))) pasta.chop(1);
  return pasta;
}

// DIR replaces the folder given at start only when it names a folder that
// exists here.
void LerPastaSistema(const Arquivo& config) {
  const QString dir = config.Ler(Geral, QStringLiteral("DIR"));
  if (dir == Falta || dir.trimmed().isEmpty()) return;
  const QString pasta = SemBarraFinal(dir);
  if (QFileInfo(pasta).isDir()) PastaSistema = QDir(pasta).absolutePath();
}

// Writes the option's default and descriptor when it is missing; the value
// stored afterwards.
QString Garantir(Arquivo& config, const Opcao& o, const QString& padrao) {
  const QString chave = Texto(o.chave);
  if (config.Faltando(Geral, chave)) config.Criar(chave, padrao, Texto(o.descricao));
  return config.Ler(Geral, chave);
}
QString Garantir(Arquivo& config, const Opcao& o) { return Garantir(config, o, Texto(o.padrao)); }

void DescreverOpcoesFormulario(Arquivo& config) {
  for (const Opcao& o : OpcoesFormulario())
    if (config.Faltando(Descricoes, Texto(o.chave))) config.Gravar(Descricoes, Texto(o.chave), Texto(o.descricao));
}

void LerEmpresa(Arquivo& config) {
  tRegCliDiv& d = RegCli.Diverso;
  QString* campos[] = {&d.fone, &d.Endereco, &d.NumEndereco, &d.complemento, &d.cidade,
                       &d.uf,   &d.cep,      &d.email,       &d.ResRecEst};
  const auto opcoes = OpcoesEmpresa();
  for (std::size_t i = 0; i < std::size(campos) && i < opcoes.size(); ++i) *campos[i] = Garantir(config, opcoes[i]);
}

// The obsolete daily rate moves, value unchanged, to the monthly one.
void MoverJuroDiaRec(Arquivo& config) {
  const QString antigo = QStringLiteral("JuroDiaRec");
  const QString valor = config.Ler(Geral, antigo);
  if (valor == Falta) return;
  Aviso(QStringLiteral("Aviso de correção no sistema"),
        QStringLiteral("No sistema o parametro JURO AO DIA esta errado, o correto é JURO POR MÊS, essa falha foi "
                       "corrigida, entre em CONFIGURACOES>OPCOES e informe o vlr correto de juro ao mes"));
  config.Apagar(Geral, antigo);
  config.Apagar(Descricoes, antigo);
  config.Criar(Texto(OpcaoJuroMesRec.chave), valor, Texto(OpcaoJuroMesRec.descricao));
}

void CriarOpcoesValores(Arquivo& config) {
  for (const Opcao& o : OpcoesValores()) {
    if (qstrcmp(o.chave, OpcaoJuroMesRec.chave) == 0) MoverJuroDiaRec(config);
    Garantir(config, o);
  }
}

void LerCampoRelPagRec(Arquivo& config) {
  const QString padrao = config.Ler(QStringLiteral("cadReceber"), Texto(OpcaoCampoRelPagRec.chave),
                                    QStringLiteral("raz"));
  UsarRazaoSocial = Garantir(config, OpcaoCampoRelPagRec, padrao).toUpper() == QLatin1String("RAZ");
}

// The workstation's number format; the C locale (none chosen) keeps the
// Brazilian one the program was written for.
QLocale FormatoNumerico() {
  const QLocale l;
  return l.language() == QLocale::C ? QLocale(QLocale::Portuguese, QLocale::Brazil) : l;
}

bool ConverterPercentual(const QString& texto, const QLocale& formato, float& valor) {
  double v = 0;
  if (!LerReal(texto.trimmed(), QString(formato.decimalPoint()), v)) return false;
  valor = static_cast<float>(v);
  return true;
}

// A 16-bit count: a text that is not a whole number within 0..65535 fails.
bool ConverterDias(const QString& texto, std::uint16_t& valor) {
  int v = 0;
  if (!LerInteiro(texto.trimmed(), v) || v < 0 || v > std::numeric_limits<std::uint16_t>::max()) return false;
  valor = static_cast<std::uint16_t>(v);
  return true;
}

struct Falha {
  const char* cabecalho;
  const char* texto;
};

void Falhou(const Falha& f) { ExibirMensagem(Texto(f.cabecalho), Texto(f.texto), 1, 1); }

void LerPercentual(const Arquivo& config, const char* chave, const QLocale& formato, float& destino,
                  const Falha& f) {
  if (!ConverterPercentual(config.Ler(Geral, Texto(chave), QStringLiteral("0")), formato, destino)) {
    destino = 0;
    Falhou(f);
  }
}

void LerDias(const Arquivo& config, const char* chave, std::uint16_t& destino, std::uint16_t reserva,
            const Falha* f) {
  if (!ConverterDias(config.Ler(Geral, Texto(chave), QStringLiteral("0")), destino)) {
    destino = reserva;
    if (f) Falhou(*f);
  }
}

void LerValores(const Arquivo& config, const QLocale& formato) {
  LerPercentual(config, "MultaRec", formato, PercentualMulta,
          {"Erro ao carregar Valor da Multa do Receber",
           "O valor da multa agora é zero, favor entrar no config e verificar o valor"});
  LerPercentual(config, "JuroMesRec", formato, PercentualJuroMes,
          {"Erro ao carregar Valor do Juro do Receber",
           "O valor do juro agora é zero, favor entrar no config e verificar o valor"});
  const Falha carencia{"Erro ao carregar Carência do Receber",
                       "O valor da carência agora é zero, favor entrar em Configurações -> Opções e verificar o valor"};
  LerDias(config, "Carencia", DiasCarencia[0], 0, &carencia);
  // An unreadable fine grace counts as 0: the interest grace then serves both.
  LerDias(config, "CarenciaMulta", DiasCarencia[1], 0, nullptr);
  if (DiasCarencia[1] == 0) DiasCarencia[1] = DiasCarencia[0];
  const Falha bloqueio{"Erro ao carregar Carência de Bloqueio de Cliente",
                       "O valor da carência agora é zero, favor entrar no config e verificar o valor"};
  LerDias(config, "CarenciaBloqueio", DiasCarenciaBloqueio, 0, &bloqueio);
  const Falha correcao{"Erro ao carregar Carência de Correção do Receber",
                       "O valor da carência de correção agora é zero, favor entrar no config e verificar o valor"};
  LerDias(config, "CarenciaCorrecao", DiasCarenciaCorrecao, 0, &correcao);
  const Falha copias{"Erro ao carregar Cópias de Recibo do Receber",
                     "O numero de cópias de recibo agora é 1, favor entrar no config e verificar o valor"};
  LerDias(config, "CopiasRecibo", NumCopiasRecibo, 1, &copias);
}

void LerPastaTemporaria(Arquivo& config) {
  PastaArquivosTemporarios = PastaTemporaria();
  if (QFileInfo(PastaArquivosTemporarios).isDir()) return;
  Aviso(QStringLiteral("pasta temporaria do windows não encontrada"),
        PastaArquivosTemporarios + QStringLiteral("|Lendo ao arquivo config.ini"));
  const QString chave = Texto(OpcaoDirTmp.chave);
  const QString atual = config.Ler(Geral, chave);
  if (atual == Falta || atual.compare(PastaSistema, Qt::CaseInsensitive) == 0)
    config.Criar(chave, Texto(OpcaoDirTmp.padrao), Texto(OpcaoDirTmp.descricao));
  PastaArquivosTemporarios = config.Ler(Geral, chave);
}

void LerPastaImagens(Arquivo& config) {
  const QString padrao = PastaSistema + QStringLiteral("/img");
  PastaImagens = Garantir(config, OpcaoDirImg, padrao);
  const QString pasta = ResolverCaminho(PastaImagens);
  if (QFileInfo(pasta).isDir() || QDir().mkdir(pasta)) return;
  PastaImagens = padrao;
  config.Gravar(Geral, Texto(OpcaoDirImg.chave), PastaImagens);
}

void LerSeparadores(const QLocale& formato) {
  SeparadorDecimal = formato.toString(1.01, 'f', 2).at(1);
  // Without grouping the second character is a digit: no thousands separator.
  const QChar milhar = formato.toString(1000.01, 'f', 2).at(1);
  SeparadorMilhar = milhar.isDigit() ? QChar() : milhar;
}

}  // namespace

void CarregarConfiguracao() {
  Arquivo config(ResolverCaminho(QStringLiteral("\\ini\\config.ini")));
  const QLocale formato = FormatoNumerico();

  LerPastaSistema(config);
  ServidorBanco = config.Ler(Geral, QStringLiteral("Server"), QString());
  NomeBanco = config.Ler(Geral, QStringLiteral("Database"), QString());
  ConcluirMudancaInstalacao(config);
  GravarLog(QStringLiteral("==>Variável Diretório   : ") + PastaSistema);
  GravarLog(QStringLiteral("==>Variável Diretório DB: ") + PastaSistema + QStringLiteral("/DB"));
  UsarGBD = QFileInfo::exists(ResolverCaminho(QStringLiteral("\\Db\\UtilizaGBD.txt")));

  DescreverOpcoesFormulario(config);
  LerEmpresa(config);
  CriarOpcoesValores(config);
  LerCampoRelPagRec(config);
  LerValores(config, formato);
  LerPastaTemporaria(config);
  LerPastaImagens(config);
  EditorTextos = Garantir(config, OpcaoEditor);
  for (const Opcao& o : OpcoesFinais()) Garantir(config, o);
  NomeFilial = config.Ler(Geral, QStringLiteral("Filial"), QString());

  LerSeparadores(formato);
  Pg.gNomeComputador = RetornaNomeComputador();
  GravarLog(QStringLiteral("Nome do Computador:") + Pg.gNomeComputador);
  GravarLog(QStringLiteral("Terminal Usando Rede"));
}
