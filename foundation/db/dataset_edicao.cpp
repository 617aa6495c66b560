// Inserting, editing, posting, cancelling and deleting the current record.
#include "foundation/db/dataset.h"

#include <algorithm>

#include "foundation/db/bloqueio.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset_impl.h"
#include "foundation/db/escrita_derivada.h"
#include "foundation/db/gravacao.h"
#include "foundation/erros.h"

using S = TDataSetState;

bool TDataSet::Modified() const { return Editando() && d_->modificado; }
bool TDataSet::AlteradoAposInicio() const { return Editando() && d_->alteradoAposInicio; }

void TDataSet::CheckBrowseMode() {
  if (!Editando()) return;
  d_->Avisar(&TDataSet::atualizarRegistro);
  if (d_->modificado) Post();
  else Cancel();
}

namespace {
void ExigirGravavel(const TDataSet::Impl& d) {
  if (!d.somenteLeitura.isEmpty()) ErroEstado(d.somenteLeitura);
}
}  // namespace

// The new record shows at the end (Append) or before the current one
// (Insert) until it is posted.
void TDataSet::Impl::ComecarInsercao(bool noFim) {
  ExigirAtivo(ds);
  ds.CheckBrowseMode();
  ExigirGravavel(*this);
  Chamar(ds.BeforeInsert);
  Chamar(ds.BeforeScroll);
  PosicoesExatas();
  posAntesInsercao = atual;
  posInsercao = noFim || atual < 0 ? ds.RecordCount() : atual;
  buffer.assign(ds.fields_.size(), std::nullopt);
  original.assign(nDados, std::nullopt);
  alterados.assign(ds.fields_.size(), false);
  ds.state_ = S::dsInsert;
  Avisar(&TDataSet::estadoMudou);
  try {
    Calcular(buffer);
    Chamar(ds.OnNewRecord);
  } catch (...) {
    ds.state_ = S::dsBrowse;
    Carregar();
    Avisar(&TDataSet::estadoMudou);
    throw;
  }
  modificado = false;   // defaults set by OnNewRecord are no change of the user's
  Chamar(ds.AfterInsert);
  Chamar(ds.AfterScroll);
  Avisar(&TDataSet::registroMudou);
  alteradoAposInicio = false;
}

void TDataSet::Append() { d_->ComecarInsercao(true); }
void TDataSet::Insert() { d_->ComecarInsercao(false); }

void TDataSet::Edit() {
  ExigirAtivo(*this);
  if (Editando()) return;
  if (IsEmpty()) {
    Append();
    return;
  }
  ExigirGravavel(*d_);
  // The row is locked and read again before BeforeEdit, so a guard there
  // decides on the row as stored now (another workstation may have changed
  // it since it was fetched) and the user edits that row.  A refusal lets
  // the lock go.
  d_->BloquearEReler();
  try {
    d_->Chamar(BeforeEdit);
  } catch (...) {
    d_->LiberarBloqueio();
    throw;
  }
  // BeforeEdit may have refreshed the data set (the row as read then) or
  // closed and opened it (its lock gone with the close: taken again).
  Linha dados = d_->destino.Valido() && !d_->bloqueio
                    ? d_->BloquearEReler()
                    : Linha(d_->buffer.begin(), d_->buffer.begin() + d_->nDados);
  d_->original = dados;
  std::copy(dados.begin(), dados.end(), d_->buffer.begin());
  d_->Calcular(d_->buffer);
  d_->alterados.assign(fields_.size(), false);
  d_->modificado = false;
  state_ = S::dsEdit;
  d_->Avisar(&TDataSet::estadoMudou);
  d_->Avisar(&TDataSet::registroMudou);
  d_->Chamar(AfterEdit);
  d_->alteradoAposInicio = false;
}

namespace {
// A text of blanks is stored and read back empty: it counts as not filled.
bool EmBranco(const TField& f) {
  if (f.IsNull()) return true;
  const bool texto = f.DataType() == TFieldType::ftString || f.DataType() == TFieldType::ftMemo;
  return texto && f.AsString().trimmed().isEmpty();
}

void VerificarObrigatorios(const TDataSet& ds, int nDados) {
  for (int i = 0; i < nDados; ++i) {
    const TField& f = *ds.Fields()[i];
    if (f.Required && EmBranco(f)) {
      const QString nome = f.DisplayLabel.isEmpty() ? f.FieldName() : f.DisplayLabel;
      throw EDatabaseError(EDatabaseError::Tipo::CampoObrigatorio,
                           QStringLiteral("O campo '%1' deve ser preenchido").arg(nome), QString(), f.FieldName());
    }
  }
}

// The rows that follow the stored one (escrita_derivada.h), given its key.
void EscreverDerivadas(const EscritaDerivada* derivada, const Destino& destino, const Linha& gravada) {
  if (!derivada || destino.chave.empty()) return;
  const std::vector<Valor> chave = destino.ValoresChave(gravada);
  if (!chave.empty() && chave.front()) (*derivada)(destino.nome, *chave.front());
}
}  // namespace

// The record's own INSERT or UPDATE, after the required fields; answers its
// position in the data set.
int TDataSet::GravarRegistro() {
  VerificarObrigatorios(*this, d_->nDados);
  Linha dados(d_->buffer.begin(), d_->buffer.begin() + d_->nDados);
  const bool insercao = state_ == S::dsInsert;
  d_->PosicoesExatas();
  const EscritaDerivada* derivada = d_->destino.Valido() ? EscritaDerivadaDe(d_->destino.nome) : nullptr;
  // The row and the rows that follow it are one transaction: the caller's,
  // or one of their own.
  const bool transacaoPropria = derivada && !conexao_->InTransaction();
  if (transacaoPropria) conexao_->StartTransaction();
  Linha gravada;
  try {
    if (!d_->destino.Valido()) gravada = dados;
    else if (insercao) gravada = InserirLinha(*conexao_, d_->destino, dados, d_->alterados);
    else gravada = AtualizarLinha(*conexao_, d_->destino, d_->original, dados, d_->alterados);
    EscreverDerivadas(derivada, d_->destino, gravada);
    if (transacaoPropria) conexao_->Commit();
  } catch (...) {
    if (transacaoPropria) conexao_->Rollback();
    throw;
  }
  if (insercao) {
    const int pos = d_->fonte->Inserida(gravada, d_->posInsercao);
    return pos < 0 ? d_->posAntesInsercao : pos;
  }
  const int pos = d_->fonte->Atualizada(d_->atual, gravada);
  return pos < 0 ? d_->atual : pos;
}

void TDataSet::Post() {
  ExigirAtivo(*this);
  if (!Editando())
    ErroEstado(QStringLiteral("O conjunto de dados não está em modo de edição ou inserção"));
  d_->Avisar(&TDataSet::atualizarRegistro);
  // What the post's own handlers fill in before a refusal is the program's:
  // the record stays as changed, or as untouched, as the person left it.
  const bool alteradoAntes = d_->alteradoAposInicio;
  int pos;
  try {
    d_->Chamar(BeforePost);
    try {
      pos = GravarRegistro();
    } catch (...) {
      d_->Chamar(OnPostError);
      throw;
    }
  } catch (EDatabaseError& e) {
    // A record posted from inside this one's handlers named itself first.
    if (!e.DataSet) e.DataSet = this;
    d_->alteradoAposInicio = alteradoAntes;
    throw;
  } catch (...) {
    d_->alteradoAposInicio = alteradoAntes;
    throw;
  }
  d_->LiberarBloqueio();
  state_ = S::dsBrowse;
  d_->modificado = false;
  d_->calculadas.clear();
  d_->atual = pos;
  d_->bof = d_->eof = IsEmpty();
  d_->Carregar();
  d_->Chamar(AfterPost);
  d_->Avisar(&TDataSet::estadoMudou);
  d_->Avisar(&TDataSet::dadosMudaram);
  d_->Avisar(&TDataSet::registroMudou);
}

void TDataSet::Cancel() {
  if (!Editando()) return;
  d_->Chamar(BeforeCancel);
  const bool insercao = state_ == S::dsInsert;
  state_ = S::dsBrowse;
  d_->modificado = false;
  try {
    d_->LiberarBloqueio();
  } catch (const std::exception&) {
    // The edit is cancelled anyway; the session ends the lock.
  }
  if (insercao) d_->atual = d_->posAntesInsercao;
  d_->Carregar();
  d_->Chamar(AfterCancel);
  d_->Avisar(&TDataSet::estadoMudou);
  d_->Avisar(&TDataSet::registroMudou);
}

void TDataSet::Delete() {
  ExigirAtivo(*this);
  if (state_ == S::dsInsert) {
    Cancel();
    return;
  }
  if (IsEmpty())
    throw EDatabaseError(EDatabaseError::Tipo::ConjuntoVazio, QStringLiteral("Não é possível excluir: não há registros"));
  ExigirGravavel(*d_);
  d_->PosicoesExatas();
  // As for an edit, BeforeDelete decides on the row as stored now, locked:
  // the row an edit holds, or the current one read again.
  const bool jaBloqueado = d_->bloqueio.has_value();
  Linha alvo = state_ == S::dsEdit ? d_->original : d_->BloquearEReler();
  try {
    d_->Chamar(BeforeDelete);
    d_->Chamar(BeforeScroll);
    if (d_->destino.Valido()) {
      // The handlers may have refreshed the data set, or closed it (the
      // lock gone with it).
      if (state_ != S::dsEdit)
        alvo = d_->bloqueio ? Linha(d_->buffer.begin(), d_->buffer.begin() + d_->nDados) : d_->BloquearEReler();
      ExcluirLinha(*conexao_, d_->destino, alvo);
    }
  } catch (...) {
    if (!jaBloqueado) d_->LiberarBloqueio();
    throw;
  }
  d_->LiberarBloqueio();
  d_->fonte->Removida(d_->atual);
  const bool estavaEditando = state_ == S::dsEdit;
  state_ = S::dsBrowse;
  d_->modificado = false;
  d_->calculadas.clear();
  if (!d_->fonte->Em(d_->atual)) --d_->atual;   // the last row went: the one before it
  d_->eof = d_->bof = IsEmpty();
  d_->Carregar();
  d_->Chamar(AfterDelete);
  d_->Chamar(AfterScroll);
  if (estavaEditando) d_->Avisar(&TDataSet::estadoMudou);
  d_->Avisar(&TDataSet::dadosMudaram);
  d_->Avisar(&TDataSet::registroMudou);
}

