#include "business/requisicao_nota.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "business/quadro.h"
#include "business/requisicao_nota_partes.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/cp1252.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {

FormularioPedidoNota& FormularioPedidoNotaAtual() {
  static FormularioPedidoNota f;
  return f;
}

QString ArquivoNota(const QString& pasta, const QString& nome) { return pasta + u'/' + nome; }

QString NomeReivindicado() {
  QString computador = Pg.gNomeComputador;
  computador.replace(u'/', u'_');
  return QStringLiteral("Req.prn.") + (computador.isEmpty() ? QStringLiteral("local") : computador);
}

QString PrimeiraLinhaNota(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly))
    throw EArquivo(QStringLiteral("Não foi possível ler ") + arquivo + QStringLiteral(": ") + f.errorString(), arquivo);
  QString linha = Cp1252::Decodificar(f.readLine());
  while (linha.endsWith(u'\n') || linha.endsWith(u'\r')) linha.chop(1);
  return linha;
}

void GravarRespostaNota(const QString& arquivo, const QStringList& linhas) {
  QFile f(arquivo);
  QByteArray bytes;
  for (const QString& l : linhas) bytes += Cp1252::CodificarSubstituindo(l) + "\r\n";
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
    throw EArquivo(QStringLiteral("Não foi possível gravar ") + arquivo + QStringLiteral(": ") + f.errorString(),
                   arquivo);
  f.close();
}

// An old answer (or a half-written one) goes before the next is written.
bool ApagarAntigaNota(const QString& arquivo) {
  QFile::remove(arquivo);
  if (!QFileInfo::exists(arquivo)) return true;
  AvisarArquivoImportacaoEmUso();
  return false;
}

// The answer under its temporary name, then its final name; the sale's
// invoiced mark is committed only once the answer is in place.
void ResponderNota(const QString& pasta, const QString& reivindicado, bool local) {
  const QString temporario = ArquivoNota(pasta, QStringLiteral("Req.res_"));
  const QString resposta = ArquivoNota(pasta, QStringLiteral("Req.res"));
  bool publicada = false;
  try {
    const RequisicaoNotaLida pedido = LerRequisicaoNota(PrimeiraLinhaNota(reivindicado));
    TransacaoGuarda transacao;
    GravarRespostaNota(temporario, MontarRespostaNota(pedido, local));
    if (!QFile::rename(temporario, resposta))
      throw EArquivo(QStringLiteral("Não foi possível renomear ") + temporario + QStringLiteral(" para ") + resposta,
                     resposta);
    publicada = true;
    transacao.Confirmar();
    QFile::remove(reivindicado);
  } catch (...) {
    if (publicada) QFile::remove(resposta);
    QFile::remove(temporario);
    QFile::remove(reivindicado);
    throw;
  }
}

}  // namespace

QString PastaRequisicaoNota(bool comRemetente, bool pastaLocal) {
  if (!comRemetente || pastaLocal) return PastaImpressao;
  return TPerfil(QStringLiteral("\\ini\\config.ini"))
      .ReadString(QStringLiteral("geral"), QStringLiteral("PastaImpressaoCliente"),
                  PastaSistema + QStringLiteral("/PastaDeImpressaoCliente"));
}

int IndiceNoVetor(std::span<const int> vetor, int ultimo, int valor) {
  for (int i = 0; i <= ultimo && i < static_cast<int>(vetor.size()); ++i)
    if (vetor[i] == valor) return i;
  return -1;
}

void AvisarArquivoImportacaoEmUso() {
  ExibirMensagem(QStringLiteral("Não foi possível importar"),
                 QStringLiteral("O Arquivo que faz a importação|pode estar em uso.|-Feche todo o Sistema;|-Tente novamente."),
                 1, 1);
}

FormularioPedidoNota DefinirFormularioPedidoNota(FormularioPedidoNota formulario) {
  FormularioPedidoNota anterior = std::move(FormularioPedidoNotaAtual());
  FormularioPedidoNotaAtual() = std::move(formulario);
  return anterior;
}

void ProcessarRequisicaoNota(const QObject* remetente, bool pastaLocal) {
  const QString pasta = PastaRequisicaoNota(remetente != nullptr, pastaLocal);
  const QString requisicao = ArquivoNota(pasta, QStringLiteral("Req.prn"));
  if (!QFileInfo::exists(requisicao)) return;
  const FormularioPedidoNota formulario = FormularioPedidoNotaAtual();
  if (formulario.GravarPedidoEmEdicao) formulario.GravarPedidoEmEdicao();
  // Claimed: another server that meets this request finds nothing.
  const QString reivindicado = ArquivoNota(pasta, NomeReivindicado());
  QFile::remove(reivindicado);
  if (!QFile::rename(requisicao, reivindicado)) return;
  if (!ApagarAntigaNota(ArquivoNota(pasta, QStringLiteral("Req.res"))) ||
      !ApagarAntigaNota(ArquivoNota(pasta, QStringLiteral("Req.res_")))) {
    QFile::remove(reivindicado);
    return;
  }
  const bool local = FaturamentoLocal;
  ResponderNota(pasta, reivindicado, local);
  if (!local && formulario.ReabrirPedido) formulario.ReabrirPedido();
}

bool EscreverRequisicaoNota(const QString& pasta, const QString& linha) {
  const QStringList pendentes =
      QDir(pasta).entryList({QStringLiteral("Req.prn"), QStringLiteral("Req.prn.*"), QStringLiteral("Req.res")},
                            QDir::Files | QDir::Hidden);
  if (!pendentes.isEmpty()) {
    ExibirMensagem(QStringLiteral("Requisição de Nota"),
                   QStringLiteral("Já existe uma requisição de nota em andamento nesta pasta.|Aguarde a resposta e "
                                  "tente novamente."),
                   3, 1);
    return false;
  }
  QSaveFile f(ArquivoNota(pasta, QStringLiteral("Req.prn")));
  const QByteArray bytes = Cp1252::CodificarSubstituindo(linha);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
    throw EArquivo(QStringLiteral("Não foi possível gravar a requisição em ") + pasta + QStringLiteral(": ") +
                   f.errorString(),
                   pasta);
  return true;
}

namespace {
std::function<void()>& MonitorRequisicaoNotaAtual() {
  static std::function<void()> passo;
  return passo;
}
}  // namespace

void DefinirMonitorRequisicaoNota(std::function<void()> passo) { MonitorRequisicaoNotaAtual() = std::move(passo); }

void ExecutarMonitorRequisicaoNota() {
  if (MonitorRequisicaoNotaAtual()) MonitorRequisicaoNotaAtual()();
}

bool RetirarRequisicaoNota(const QString& pasta, const QString& linha) {
  const QString arquivo = ArquivoNota(pasta, QStringLiteral("Req.prn"));
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly) || f.readAll() != Cp1252::CodificarSubstituindo(linha)) return false;
  f.close();
  return QFile::remove(arquivo);
}

bool AguardarRespostaNota(const QString& pasta, int segundos) {
  const QString resposta = ArquivoNota(pasta, QStringLiteral("Req.res"));
  for (int i = 0;; ++i) {
    if (QFileInfo::exists(resposta)) return true;
    if (i >= segundos) return false;
    Relogio::Dormir(1000);
  }
}

bool RequisitarRespostaNota(const QString& pasta, const QString& linha, const std::function<void()>& monitor) {
  try {
    if (!EscreverRequisicaoNota(pasta, linha)) return false;
  } catch (const std::exception&) {
    ExibirMensagem(QStringLiteral("Erro ao gerar arquivo req.prn"),
                   QStringLiteral("Não foi possível criar o arquivo na pasta ") + pasta +
                       QStringLiteral(". Verifique se a pasta existe e se existe permissão para escrita"),
                   1, 1);
    return false;
  }
  if (monitor) monitor();
  if (AguardarRespostaNota(pasta, 90)) return true;
  RetirarRequisicaoNota(pasta, linha);
  AvisarMonitorSemResposta(pasta);
  return false;
}

void AvisarMonitorSemResposta(const QString& pasta) {
  ExibirMensagem(QStringLiteral("O servidor não retornou resposta"),
                 QStringLiteral("1: O sistema esá configurado para Monitorar|    (Configuração>Usuario>Geral>Monitorar "
                                "Requição NFe)|2: O seu usuário tem acesso ao recurso local ") +
                     pasta,
                 1, 1);
}
