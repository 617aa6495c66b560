#include "shell/atualizacao_programa.h"

#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>

#include "foundation/arquivos/copia.h"
#include "foundation/geral/banco.h"
#include "foundation/internet/download.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "shell/atualizar.h"
#include "shell/aviso_comando.h"
#include "shell/descompactador.h"
#include "shell/manutencao_periodica.h"
#include "shell/rodape.h"
#include "foundation/versao.h"

namespace {
const QString PacoteReinicio = QStringLiteral("AtualizaNorvel.zip");
const QString TituloAtualizando = QStringLiteral("Atualizando sistema");

// The box answers 2 for Esc or closing: that must not start a download, so
// "Baixar outro" answers a value of its own.
enum EscolhaPacote { UsarPacote = 1, BaixarOutro = 4, CancelarAtualizacao = 3 };

QString PacoteBaixado() { return PastaArquivosTemporarios + u'/' + PacoteReinicio; }

void LimparSinalizadores() {
  SinalizadoresAtualizacao& s = EstadoAtualizacao();
  s.solicitada = s.pacotePronto = s.reinicioSolicitado = false;
  s.emAndamento = false;
}

// A package downloaded today waits in the temporary folder: use it for the
// restart, download another, or give up.
int PerguntarPacoteDeHoje() {
  const QDateTime gravado = DataHoraArquivo(PacoteBaixado(), true, true);
  if (gravado.isNull() || gravado.date() != Relogio::Hoje()) return BaixarOutro;
  return ExibirMensagemBotoes(QStringLiteral("Arquivo de atualização encontrado"),
                              QStringLiteral("Existe um arquivo de atualização baixado hoje no seu computador às ") +
                                  gravado.toString(QStringLiteral("hh:mm")) +
                                  QStringLiteral(", o que vc deseja fazer:"),
                              2, {UsarPacote, BaixarOutro, CancelarAtualizacao},
                              {QStringLiteral("Usá-lo"), QStringLiteral("Baixar outro"), QStringLiteral("Cancelar")});
}

// The unpacker restarts the program on the waiting package; false when
// there is no unpacker to start.
bool ReiniciarComPacote(QMainWindow& janela) {
  const QString copia = CopiarDescompactador(Descompactador());
  if (copia.isEmpty() ||
      !QProcess::startDetached(copia, ArgumentosDescompactador({PacoteReinicio, PastaArquivosTemporarios, PastaSistema,
                                                                QStringLiteral("atualiza"), ExecutavelPrograma(),
                                                                VersaoPrograma()}))) {
    RotuloRodape(janela, QStringLiteral("lRodape"), {})
        ->setText(QStringLiteral("Descompactador não configurado, pacote salvo em ") + PacoteBaixado());
    return false;
  }
  return true;
}
}  // namespace

void IniciarAtualizacao(QMainWindow& janela, int passo, bool automatico) {
  new tAtualizar(passo, RotuloRodape(janela, QStringLiteral("lRodape"), {}), VersaoPrograma(), automatico,
                 BuildPrograma);
}

void AtualizarVerso1Click(QMainWindow& janela) {
  SinalizadoresAtualizacao& s = EstadoAtualizacao();
  if (s.emAndamento) {
    ExibirMensagem(QStringLiteral("Informar"), QStringLiteral("O sistema já está em processo de atualização, aguarde"),
                   4, 1);
    return;
  }
  if (ExibirMensagem(TituloAtualizando, QStringLiteral("deseja atualizar o sistema"), 2, 2) != 1) return;
  switch (PerguntarPacoteDeHoje()) {
    case UsarPacote:
      s.solicitada = s.reinicioSolicitado = s.pacotePronto = true;
      s.emAndamento = true;
      return;
    case BaixarOutro:
      break;
    default:
      s.emAndamento = false;
      s.reinicioSolicitado = false;
      return;
  }
  GravarTabelaConfig(QStringLiteral("ProCorAut"), Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  s.solicitada = true;
  LimparCacheInternet();
  IniciarAtualizacao(janela, 1, false);
}

void CorreesdeVerso1Click(QMainWindow& janela) {
  GravarTabelaConfig(QStringLiteral("ProCorAut"), Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  LimparCacheInternet();
  IniciarAtualizacao(janela, 0, false);
  // The download reports in the footer only; the user learns where to look.
  AvisarConcluido(QStringLiteral("Baixar Correções da Versão Atual"),
                  QStringLiteral("Procurando as correções da versão atual; o andamento aparece no rodapé."));
}

void mostrarMensagem(QMainWindow& janela, void (*parar)(QWidget*)) {
  SinalizadoresAtualizacao& s = EstadoAtualizacao();
  if (!s.solicitada || !s.reinicioSolicitado) return;
  if (!s.pacotePronto) {
    LimparSinalizadores();
    ExibirMensagem(QStringLiteral("Erro"), QStringLiteral("falha na conexão ou nova versão ainda não disponivel"), 4, 1);
    return;
  }
  s.solicitada = false;
  if (ExibirMensagem(TituloAtualizando, QStringLiteral("O sistema está pronto, será reiniciado, deseja continuar"), 2,
                     2) == 1) {
    if (ReiniciarComPacote(janela)) {
      (parar ? parar : FinalizarOperacoes)(&janela);
      return;
    }
    LimparSinalizadores();
    return;
  }
  ExibirMensagem(QStringLiteral("Informar"), QStringLiteral("Pode tentar atualizar mais tarde"), 4, 1);
  LimparSinalizadores();
}

void InstalarAtualizacaoPrograma() {
  DefinirAtualizacaoPrograma([](QMainWindow& janela) {
    LimparCacheInternet();
    IniciarAtualizacao(janela, 0, true);
  });
}
