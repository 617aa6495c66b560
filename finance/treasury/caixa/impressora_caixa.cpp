#include "finance/treasury/caixa/impressora_caixa.h"

#include <QFile>

#include "finance/treasury/caixa/leitura_memoria.h"
#include "foundation/dialogos.h"
#include "foundation/ini/caminho.h"
#include "foundation/geral/avisos_adiados.h"
#include "foundation/mensagem.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/preencher.h"
#include "platform/impressora_fiscal.h"

namespace {
// The digits of a non-negative amount with casas decimals, left-padded with
// zeros to largura (0: no padding).
QString DigitosCaixa(const Decimal& valor, int casas, int largura) {
  std::int64_t escala = 1;
  for (int i = 0; i < casas; ++i) escala *= 10;
  const std::int64_t n = valor.Arredondar(casas).Bruto() / (Decimal::Escala / escala);
  const QString digitos = QString::number(n);
  return largura > 0 ? digitos.rightJustified(largura, u'0') : digitos;
}

const struct {
  int codigo;
  const char* texto;
} TextosRetornoCaixa[] = {
    {0, "Erro de comunicação com a impressora."},
    {-1, "Erro de Execução na Função."},
    {-2, "Parâmetro da impressora Inválido."},
    {-3, "Alíquota não programada na impressora."},
    {-4, "Arquivo de configuração da impressora fiscal não encontrado."},
    {-5, "Erro ao Abrir a Porta de Comunicação com a impressora fiscal."},
    {-6, "Impressora fiscal Desligada ou Desconectada."},
    {-7, "Banco Não Cadastrado no Arquivo de configuração da impressora fiscal."},
    {-8, "Erro ao Criar ou Gravar no Arquivo Retorno.txt ou Status.txt."},
    {-18, "Não foi possível abrir arquivo INTPOS.001."},
    {-19, "Parâmetros da impressora fiscal diferentes."},
    {-20, "Transação cancelada pelo Operador."},
    {-21, "A Transação não foi aprovada."},
    {-22, "Não foi possível terminal a Impressão."},
    {-23, "Não foi possível terminal a Operação."},
    {-24, "Forma de pagamento não programada na impressora fiscal."},
    {-25, "Totalizador não fiscal não programado na impressora fiscal."},
    {-26, "Transação já Efetuada."},
    {-28, "Não há Informações para serem Impressas."},
};

const QString ErroComandoCaixa = QStringLiteral("A impressora não aceitou o comando.||Código de Erro da Impressora: ");
const QString ErroArquivoCaixa = QStringLiteral("Não foi possível abrir o arquivo de retorno da impressora.||IO Error: ");

bool PerguntarCaixa(const QString& titulo, const QString& texto) { return ExibirMensagem(titulo, texto, 2, 3) == 1; }
}  // namespace

QString CentavosComando(const Decimal& valor) { return DigitosCaixa(valor, 2, 0); }
QString QuantidadeComando(const Decimal& quantidade) { return DigitosCaixa(quantidade, 3, 7); }
QString ValorUnitarioComando(const Decimal& valor) { return DigitosCaixa(valor, 2, 8); }
QString DescricaoComando(const QString& descricao) { return descricao.leftJustified(29, u' ', true); }

QString AliquotaComando(const Decimal& aliIcm, const AliquotasCaixa& aliquotas) {
  if (aliIcm == Decimal(-1)) return QStringLiteral("F ");
  if (aliIcm == Decimal(0)) return QStringLiteral("I ");
  const QString rate = FormatoN(static_cast<long double>(aliIcm.ParaDouble()));
  for (int i = 0; i < 16; ++i)
    if (FormatoN(static_cast<long double>(aliquotas[i].ParaDouble())) == rate)
      return QStringLiteral("%1").arg(i + 1, 2, 10, QChar(u'0'));
  return QStringLiteral("17");
}

AliquotasCaixa LerAliquotasCaixa(const QString& linha) {
  AliquotasCaixa a;
  a.fill(Decimal(AliquotaVaziaCaixa));
  const int quantas = linha.left(2).toInt();
  for (int i = 0; i < quantas && i < 16; ++i) {
    const QString grupo = linha.mid(2 + 4 * i, 4);
    if (grupo.size() < 4) break;
    a[i] = Decimal::DeBruto(grupo.toLongLong() * (Decimal::Escala / 100));
  }
  return a;
}

QString TextoRetornoImpressora(int codigo) {
  for (const auto& t : TextosRetornoCaixa)
    if (t.codigo == codigo) return QString::fromUtf8(t.texto);
  return {};
}

ImpressoraCaixa::ImpressoraCaixa(const QString& porta) : porta_(porta), dispositivo_(AbrirImpressoraFiscal(porta)) {}

ImpressoraCaixa::~ImpressoraCaixa() = default;

int ImpressoraCaixa::Comando(const QStringList& campos) { return dispositivo_->EnviarComando(MontarComandoFiscal(campos)); }

QString ImpressoraCaixa::LerRetorno(int& erroIo) {
  QFile f(ResolverCaminho(QString::fromLatin1(ArquivoRetornoTexto)));
  if (!f.open(QIODevice::ReadOnly)) {
    erroIo = f.error() == QFileDevice::OpenError && !f.exists() ? 2 : static_cast<int>(f.error());
    return {};
  }
  erroIo = 0;
  QString linha = QString::fromLatin1(f.readLine());
  while (linha.endsWith(u'\n') || linha.endsWith(u'\r')) linha.chop(1);
  return linha;
}

bool ImpressoraCaixa::LerRetornoPreparacao(const QString& titulo, QString& linha) {
  int erroIo = 0;
  linha = LerRetorno(erroIo);
  if (erroIo == 0) return true;
  AvisarAposTransacao(titulo, ErroArquivoCaixa + QString::number(erroIo), 1);
  ErroNoInicio = true;
  return false;
}

void ImpressoraCaixa::Preparar() {
  if (dispositivo_->AbrirPorta(porta_) == 0) {
    AvisarAposTransacao(QStringLiteral("Erro ao conectar com impressora"),
                        QStringLiteral("Verifique se está ligada e/ou conectada|a porta ") + porta_, 1);
    ErroNoInicio = true;
    return;
  }
  const QString tituloAliquotas = QStringLiteral("Erro ao acessar alíquotas");
  int r = Comando({QStringLiteral("26")});
  if (r != 0) {
    AvisarAposTransacao(tituloAliquotas, ErroComandoCaixa + QString::number(r), 1);
    ErroNoInicio = true;
    return;
  }
  QString linha;
  if (!LerRetornoPreparacao(tituloAliquotas, linha)) return;
  if (!linha.isEmpty())
    aliquotas = LerAliquotasCaixa(linha);
  else
    AvisarAposTransacao(QString(), QStringLiteral("Erro ao acessar aliquotas"), 0);
  const QString tituloSerie = QStringLiteral("Erro ao acessar Número de Série da Impressora");
  r = Comando({QStringLiteral("35"), QStringLiteral("00")});
  if (r != 0) {
    AvisarAposTransacao(tituloSerie, ErroComandoCaixa + QString::number(r), 1);
    ErroNoInicio = true;
    return;
  }
  if (!LerRetornoPreparacao(tituloSerie, linha)) return;
  NumSerImp = linha.left(20);
  if (NumSerImp.isEmpty()) AvisarAposTransacao(tituloSerie, QStringLiteral("O Número de Série retornado está vazio"), 1);
}

void ImpressoraCaixa::HabilitarRetornoEstendido() {
  vRetEst = Conferir(dispositivo_->HabilitarRetornoEstendido(QStringLiteral("1"))) == 1;
}

void ImpressoraCaixa::AnalisarRetorno(int pRet) {
  if (pRet == 1) return;
  const QString texto = TextoRetornoImpressora(pRet);
  if (!texto.isEmpty()) AvisarAposTransacao(QStringLiteral("Atenção!"), texto, 4);
}

void ImpressoraCaixa::VerificarSituacaoDaImpressora(bool) {
  int ack = 0, st1 = 0, st2 = 0, erro = 0;
  if (vRetEst)
    dispositivo_->RetornoImpressoraEstendido(ack, st1, st2, erro);
  else
    dispositivo_->RetornoImpressora(ack, st1, st2);
  if (ack == 21) {
    AvisarAposTransacao(QStringLiteral("Erro"),
                        QStringLiteral("A Impressora retornou NAK (Código 21 - A impressora não conseguiu executar o comando)."), 1);
    return;
  }
  const QString texto = TextoErroEstendido(erro);
  if (!texto.isEmpty()) AvisarAposTransacao(QStringLiteral("Erro"), texto, 1);
}

int ImpressoraCaixa::Conferir(int resultado) {
  AnalisarRetorno(resultado);
  VerificarSituacaoDaImpressora();
  return resultado;
}

bool ImpressoraCaixa::CancelarCupomFiscal(const QString& pMenTit) {
  const int r = Conferir(dispositivo_->CancelarCupom());
  if (r == 1) AvisarAposTransacao(pMenTit, QStringLiteral("O cupom fiscal foi cancelado."), 1);
  return r == 1;
}

int ImpressoraCaixa::EstadoImpressora() {
  int ack = 0, st1 = 0, st2 = 0;
  return Conferir(dispositivo_->VerificarEstadoImpressora(ack, st1, st2));
}

QString ImpressoraCaixa::NumeroSerieCancelamento() {
  QString serie;
  const int r = dispositivo_->NumeroSerie(serie);
  // The same texts as the coupon's own reading of the serial number.
  if (const QString erro = ErroNumeroSerieImpressora(r); !erro.isEmpty()) AvisarAposTransacao(QString(), erro, 0);
  return serie.trimmed();
}

void ImpressoraCaixa::LeituraX(VarianteCaixa variante) {
  if (variante == VarianteCaixa::Caixa) {
    if (PerguntarCaixa(QStringLiteral("Leitura X"), QStringLiteral("Deseja Continuar")) &&
        Comando({QStringLiteral("06")}) != 0)
      AvisarAposTransacao(QString(), QStringLiteral("Erro ao Efetuar Leitura X."), 0);
    return;
  }
  if (PerguntarCaixa(QStringLiteral("Leitura X."), QStringLiteral("Deseja Continuar?"))) Conferir(dispositivo_->LeituraX());
}

void ImpressoraCaixa::ReducaoZ(VarianteCaixa variante) {
  if (variante == VarianteCaixa::Caixa) {
    if (PerguntarCaixa(QStringLiteral("Redução Z"), QStringLiteral("Deseja Continuar")) &&
        Comando({QStringLiteral("05")}) != 0)
      AvisarAposTransacao(QString(), QStringLiteral("Erro ao Efetuar redução Z."), 0);
    return;
  }
  if (PerguntarCaixa(QStringLiteral("Redução Z."), QStringLiteral("Deseja Continuar?")))
    Conferir(dispositivo_->ReducaoZ(QString(), QString()));
}

void ImpressoraCaixa::LeituraMemoria(QWidget* dono) {
  LeituraMemoriaDialogo d(dono);
  const int r = DialogosAtuais().ExecutarModal(d);
  if (r == LeituraMemoriaDialogo::PorReducao)
    Comando({QStringLiteral("08"), CompletarEsquerda(ConverterInteiro(d.ReducaoInicial()), QStringLiteral("0000")),
             CompletarEsquerda(ConverterInteiro(d.ReducaoFinal()), QStringLiteral("0000")), QStringLiteral("I")});
  else if (r == LeituraMemoriaDialogo::PorData)
    Comando({QStringLiteral("08"), d.DataInicial(), d.DataFinal(), QStringLiteral("I")});
}

void ImpressoraCaixa::AbrirGaveta() {
  if (Comando({QStringLiteral("22"), QStringLiteral("@")}) != 0)
    AvisarAposTransacao(QString(), QStringLiteral("Erro ao abrir gaveta."), 0);
}

void ImpressoraCaixa::Autenticar() {
  if (Comando({QStringLiteral("16")}) != 0)
    AvisarAposTransacao(QStringLiteral("Erro ao Autenticar"), QStringLiteral("Impressora Rejeitou comando"), 1);
}

bool ImpressoraCaixa::Comprovante(bool suprimento, const Decimal& valor) {
  if (Comando({QStringLiteral("25"), suprimento ? QStringLiteral("SU") : QStringLiteral("SA"), CentavosComando(valor)}) == 0)
    return true;
  AvisarAposTransacao(QStringLiteral("Erro ao enviar para impressora"), QStringLiteral("Verifique a Impressora"), 1);
  return false;
}

void ImpressoraCaixa::FecharPorta() { dispositivo_->FecharPorta(); }
