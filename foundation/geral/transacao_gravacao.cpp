#include "foundation/geral/transacao_gravacao.h"

#include <QTimer>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"

void RecusaNaTransacao::Mostrar() const { ExibirMensagem(cabecalho_, texto_, imagem_, 1); }

bool MostrarSeRecusa(const std::exception& e) {
  const auto* recusa = dynamic_cast<const RecusaNaTransacao*>(&e);
  if (recusa) recusa->Mostrar();
  return recusa != nullptr;
}

namespace {
// What one post holds from its questions to its commit.
struct GravacaoAberta {
  std::unique_ptr<MotivoLogAntecipado> motivo;
  std::unique_ptr<TransacaoGuarda> transacao;
  void Encerrar() {
    transacao.reset();
    motivo.reset();
  }
};

// The post refuses an empty required field after the handlers, and the
// refusal asks the user what to do: asked here, before the transaction.
void ConferirObrigatoriosAntes(const TDataSet& ds) {
  for (const auto& campo : ds.Fields()) {
    const TField& f = *campo;
    if (f.Calculated() || !f.Required || !f.IsNull()) continue;
    const QString nome = f.DisplayLabel.isEmpty() ? f.FieldName() : f.DisplayLabel;
    throw EDatabaseError(EDatabaseError::Tipo::CampoObrigatorio,
                         QStringLiteral("O campo '%1' deve ser preenchido").arg(nome), QString(), f.FieldName());
  }
}

// Runs a step of the post; on any failure the transaction (when open) is
// rolled back first, and a refusal is shown only then.
template <typename Passo>
void PassoNaTransacao(GravacaoAberta& g, Passo&& passo) {
  try {
    passo();
  } catch (const RecusaNaTransacao& recusa) {
    g.Encerrar();
    recusa.Mostrar();
    throw tMeuErro(QStringLiteral("SemMensagem"));
  } catch (...) {
    g.Encerrar();
    throw;
  }
}
}  // namespace

void GravarEmTransacao(TDataSet& ds, EscritaEmTransacao escrita) {
  auto g = std::make_shared<GravacaoAberta>();
  auto antes = ds.BeforePost;
  ds.BeforePost = [antes, escrita, g, &ds](TDataSet& d) {
    g->Encerrar();
    PassoNaTransacao(*g, [&] {
      if (antes) antes(d);
    });
    ConferirObrigatoriosAntes(d);
    if (escrita.motivoLog)
      if (const auto par = escrita.motivoLog(d)) g->motivo = std::make_unique<MotivoLogAntecipado>(par->first, par->second);
    g->transacao = std::make_unique<TransacaoGuarda>();
    // A failure that no event hears still ends the transaction once control
    // is back in the event loop.
    QTimer::singleShot(0, &ds, [g] { g->Encerrar(); });
    if (escrita.escrever) PassoNaTransacao(*g, [&] { escrita.escrever(d); });
  };
  // The record's own write failed (a duplicate key, a row held elsewhere):
  // rolled back before its error is shown.
  auto falha = ds.OnPostError;
  ds.OnPostError = [falha, g](TDataSet& d) {
    g->Encerrar();
    if (falha) falha(d);
  };
  auto depois = ds.AfterPost;
  ds.AfterPost = [depois, g](TDataSet& d) {
    PassoNaTransacao(*g, [&] {
      if (depois) depois(d);
      if (g->transacao) g->transacao->Confirmar();
    });
    g->Encerrar();
  };
}
