// Moving through a data set's rows.
#include "foundation/db/dataset.h"

#include <algorithm>

#include "foundation/db/dataset_impl.h"

using S = TDataSetState;

void TDataSet::First() {
  ExigirAtivo(*this);
  CheckBrowseMode();
  d_->Chamar(BeforeScroll);
  d_->PosicoesExatas();
  d_->atual = d_->fonte->Em(0) ? 0 : -1;
  d_->bof = true;
  d_->eof = d_->atual < 0;
  d_->Carregar();
  d_->Chamar(AfterScroll);
  d_->Avisar(&TDataSet::registroMudou);
}

void TDataSet::Next() {
  ExigirAtivo(*this);
  CheckBrowseMode();
  d_->Chamar(BeforeScroll);
  if (d_->eof) return;
  if (d_->fonte->Em(d_->atual + 1)) {
    ++d_->atual;
    d_->bof = false;
    d_->Carregar();
  } else {
    d_->eof = true;
  }
  d_->Chamar(AfterScroll);
  d_->Avisar(&TDataSet::registroMudou);
}

void TDataSet::Prior() {
  ExigirAtivo(*this);
  CheckBrowseMode();
  d_->Chamar(BeforeScroll);
  if (d_->bof) return;
  // The row found by a search is the first one whose place is known.
  if (d_->atual == 0) d_->PosicoesExatas();
  if (d_->atual > 0 && d_->fonte->Em(d_->atual - 1)) {
    --d_->atual;
    d_->eof = false;
    d_->Carregar();
  } else {
    d_->bof = true;
  }
  d_->Chamar(AfterScroll);
  d_->Avisar(&TDataSet::registroMudou);
}

void TDataSet::Last() {
  ExigirAtivo(*this);
  CheckBrowseMode();
  d_->Chamar(BeforeScroll);
  d_->atual = RecordCount() - 1;
  d_->Carregar();   // fetching the last page may correct the count
  d_->eof = true;
  d_->bof = d_->atual < 0;
  d_->Chamar(AfterScroll);
  d_->Avisar(&TDataSet::registroMudou);
}

bool TDataSet::Eof() const { return !Active() || d_->eof; }
bool TDataSet::Bof() const { return !Active() || d_->bof; }

int TDataSet::RecNo() const {
  if (!Active()) return 0;
  d_->PosicoesExatas();
  return RecNoNaGrade();
}

void TDataSet::SetRecNo(int n) {
  ExigirAtivo(*this);
  d_->PosicoesExatas();
  SetRecNoNaGrade(n);
}

int TDataSet::RecordCount() const { return Active() ? d_->Contagem() : 0; }

bool TDataSet::IsEmpty() const { return !Active() || !d_->fonte || !d_->fonte->Em(0); }

bool TDataSet::TemLinha(int recNo) const {
  if (!Active() || !d_->fonte || recNo < 1) return false;
  d_->PosicoesExatas();
  return d_->fonte->Em(recNo - 1) != nullptr;
}

int TDataSet::RecNoNaGrade() const {
  if (!Active()) return 0;
  if (state_ == S::dsInsert) return d_->posInsercao + 1;
  return d_->atual + 1;
}

// A row beyond the rows known is looked for; none there: the last row.
void TDataSet::SetRecNoNaGrade(int n) {
  ExigirAtivo(*this);
  CheckBrowseMode();
  if (n == RecNoNaGrade() || IsEmpty()) return;
  d_->Chamar(BeforeScroll);
  d_->atual = std::max(n, 1) - 1;
  d_->bof = d_->eof = false;
  d_->Carregar();
  d_->Chamar(AfterScroll);
  d_->Avisar(&TDataSet::registroMudou);
}

int TDataSet::LinhasNaGrade() const { return Active() && d_->fonte ? d_->fonte->Conhecidas() : 0; }
bool TDataSet::MaisLinhasNaGrade() const { return Active() && d_->fonte && d_->fonte->PodeHaverMais(); }
void TDataSet::BuscarMaisLinhas() {
  if (MaisLinhasNaGrade()) d_->fonte->MaisLinhas();
}
bool TDataSet::ContagemPendente() const {
  return Active() && d_->fonte && (d_->fonte->Provisoria() || !d_->fonte->ContagemConhecida());
}
bool TDataSet::ContarLogo() const { return Active() && d_->fonte && d_->fonte->ContarLogo(); }

