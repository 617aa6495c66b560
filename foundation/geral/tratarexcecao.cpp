#include "foundation/geral/tratarexcecao.h"

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/controle_campo_branco.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/janelas_abertas.h"
#include "foundation/geral/log_erros.h"
#include "foundation/geral/traduzir_erro.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/ini/falha_gravacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"

namespace {
const QString semMensagem = QStringLiteral("SemMensagem");

// Cancels the pending edits and inserts of every data set of the connection.
void CancelarEdicoes() {
  if (!Conexao) return;
  const std::vector<TDataSet*> dataSets = Conexao->DataSets();
  for (TDataSet* ds : dataSets)
    if (ds->Editando()) ds->Cancel();
}

// A required field left empty: the user fills it in, the focus on its box,
// or drops the operation.
void PerguntarCampoEmBranco(const QString& cabecalho, const QString& campo, const QPointer<QObject>& recusou) {
  // It opens on "Preencher o Campo"; only "Cancelar Operação" drops the
  // work: Escape, or the box closed, is "Preencher o Campo" as well.
  const int r = ExibirMensagemBotoesFocada(QStringLiteral("Cadastro Incompleto"),
                                           cabecalho + QStringLiteral("|O que você deseja fazer?"), 1, {2, 1},
                                           {QStringLiteral("Preencher o Campo"), QStringLiteral("Cancelar Operação")}, 0);
  if (r == 1)
    CancelarEdicoes();
  else
    FocarControleEmBranco(ControleDoCampoEmBranco(campo, qobject_cast<const TDataSet*>(recusou.data())));
}

// A damaged table or index: the schema is checked again, nothing is shown.
void ConferirTabelasDanificadas(const QString& mensagem) {
  try {
    ForcarConferenciaTabelas();
  } catch (const std::exception& e) {
    RegistrarFalhaGravacao(EmUmaLinha(QString::fromUtf8(e.what())));
  } catch (...) {
    RegistrarFalhaGravacao(QStringLiteral("Falha na conferência das tabelas"));
  }
  RegistrarFalhaGravacao(EmUmaLinha(mensagem));
}

// A refusal carried out of a transaction: every guard on the way has rolled
// it back, so its box is shown as it was worded.
bool MostrarRecusaCarregada(std::exception_ptr erro) {
  try {
    std::rethrow_exception(erro);
  } catch (const RecusaNaTransacao& recusa) {
    recusa.Mostrar();
    return true;
  } catch (...) {
    return false;
  }
}

void Tratar(std::exception_ptr erro) {
  if (MostrarRecusaCarregada(erro)) return;
  Pg.Janelas = NomesJanelasAbertas();
  const TraducaoErro t = TraduzirErro(erro);
  switch (t.acao) {
    case TraducaoErro::Acao::CampoEmBranco: PerguntarCampoEmBranco(t.cabecalho, t.campo, t.dataSet); return;
    case TraducaoErro::Acao::ConferirTabelas: ConferirTabelasDanificadas(t.mensagem); return;
    case TraducaoErro::Acao::SoRegistrar: RegistrarFalhaGravacao(EmUmaLinha(t.mensagem)); return;
    case TraducaoErro::Acao::Mostrar: break;
  }
  const bool reconhecido = t.reconhecido || t.mensagem.startsWith(semMensagem);
  if (reconhecido) {
    if (!t.mensagem.contains(semMensagem)) ExibirMensagem(t.cabecalho, t.mensagem, 1, 1);
    return;
  }
  RegistrarErroNaoReconhecido(t.mensagem);
  ExibirMensagem(t.cabecalho, t.mensagem, 1, 1);
}
}  // namespace

void TratarExcecao(std::exception_ptr erro) {
  if (!erro) return;
  // The handler runs where nothing can catch it: a failure while telling the
  // user goes to the log, never back into the event loop.
  try {
    Tratar(erro);
  } catch (const std::exception& e) {
    RegistrarErroNaoReconhecido(QString::fromUtf8(e.what()));
  } catch (...) {
    RegistrarErroNaoReconhecido(QStringLiteral("Erro desconhecido ao tratar um erro"));
  }
}
