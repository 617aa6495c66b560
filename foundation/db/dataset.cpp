// Opening and closing a data set, refreshing it, its fields and signals.
#include "foundation/db/dataset.h"

#include <algorithm>

#include "foundation/db/campo_tipo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset_impl.h"
#include "foundation/erros.h"

using S = TDataSetState;

TDataSet::TDataSet(QObject* owner) : QObject(owner), d_(std::make_unique<Impl>(*this)) {}

TDataSet::~TDataSet() {
  try {
    d_->LiberarBloqueio();
  } catch (const std::exception&) {
    // The session ends the lock anyway.
  }
  if (conexao_) conexao_->RemoverDataSet(this);
}

void TDataSet::SetConnection(TConexao* c) {
  if (c == conexao_) return;
  Close();
  if (conexao_) conexao_->RemoverDataSet(this);
  conexao_ = c;
  if (conexao_) conexao_->RegistrarDataSet(this);
}

void TDataSet::Open() {
  if (Active()) return;
  if (!conexao_) SetConnection(::Conexao);
  if (!conexao_) ErroEstado(QStringLiteral("Conjunto de dados sem conexão com o banco de dados"));
  d_->Chamar(BeforeOpen);
  d_->TrocarFonte(CriarFonte());
  state_ = S::dsBrowse;
  d_->atual = d_->fonte->Em(0) ? 0 : -1;
  d_->bof = true;
  d_->eof = d_->atual < 0;
  d_->Carregar();
  d_->Chamar(AfterOpen);
  d_->Avisar(&TDataSet::estadoMudou);
  d_->Avisar(&TDataSet::dadosMudaram);
  d_->Avisar(&TDataSet::registroMudou);
  if (!IsEmpty()) d_->Chamar(AfterScroll);
}

void TDataSet::Close() {
  if (!Active()) return;
  d_->Chamar(BeforeClose);
  state_ = S::dsInactive;
  try {
    d_->LiberarBloqueio();
  } catch (const std::exception&) {
    // Closing goes on; the session ends the lock anyway.
  }
  d_->TrocarFonte(nullptr);
  d_->atual = -1;
  d_->eof = d_->bof = true;
  d_->buffer.assign(fields_.size(), std::nullopt);
  d_->Chamar(AfterClose);
  d_->Avisar(&TDataSet::estadoMudou);
  d_->Avisar(&TDataSet::dadosMudaram);
  d_->Avisar(&TDataSet::registroMudou);
}

void TDataSet::Refresh() {
  if (!Active()) ErroEstado(QStringLiteral("O conjunto de dados está fechado"));
  CheckBrowseMode();
  Reaplicar();
}

// Rebuilds the row source and finds the current row again by its key.
void TDataSet::Reaplicar() {
  if (!Active()) return;
  std::optional<Linha> anterior;
  if (d_->atual >= 0 && d_->fonte) anterior = Linha(d_->buffer.begin(), d_->buffer.begin() + d_->nDados);
  int posAnterior = d_->atual;
  d_->TrocarFonte(CriarFonte());
  d_->atual = d_->fonte->Em(0) ? 0 : -1;
  if (anterior && d_->destino.Valido() && !d_->destino.chave.empty()) {
    std::vector<CriterioBusca> crit;
    for (int f : d_->destino.chave) crit.push_back({f, (*anterior)[f], false, false});
    if (auto p = d_->fonte->Procurar(crit)) d_->atual = *p;
  } else if (posAnterior >= 0 && d_->atual >= 0) {
    d_->atual = posAnterior;   // Carregar takes the last row when it is past the end
  }
  d_->bof = d_->atual <= 0;
  d_->eof = d_->atual < 0;
  d_->Carregar();
  d_->Avisar(&TDataSet::dadosMudaram);
  d_->Avisar(&TDataSet::registroMudou);
}

TField* TDataSet::Impl::AcrescentarCampo(const QString& nome, TFieldType tipo, int size) {
  if (ds.FindField(nome)) ErroEstado(QStringLiteral("O campo %1 já existe").arg(nome));
  auto f = std::make_unique<TField>(&ds, nome, tipo, size);
  f->indice_ = static_cast<int>(ds.fields_.size());
  ds.fields_.push_back(std::move(f));
  buffer.resize(ds.fields_.size());
  return ds.fields_.back().get();
}

TField* TDataSet::AdicionarCampoCalculado(const QString& nome, TFieldType tipo, int size) {
  d_->AcrescentarCampo(nome, tipo, size)->calculado_ = true;
  if (!d_->alterados.empty()) d_->alterados.resize(fields_.size(), false);
  d_->calculadas.clear();
  if (Active()) d_->Calcular(d_->buffer);
  return fields_.back().get();
}

TField* TDataSet::AdicionarCampo(const QString& nome, TFieldType tipo, int size) {
  if (Active()) ErroEstado(QStringLiteral("O campo %1 só pode ser declarado com o conjunto de dados fechado").arg(nome));
  TField* f = d_->AcrescentarCampo(nome, tipo, size);
  f->declarado_ = true;
  return f;
}

void TDataSet::RemoverCampos() {
  if (Active()) ErroEstado(QStringLiteral("Os campos só podem ser removidos com o conjunto de dados fechado"));
  fields_.clear();
  d_->buffer.clear();
  d_->alterados.clear();
  d_->calculadas.clear();
  d_->nDados = 0;
}

namespace {
// The stored value of a field in another row, calculating it when needed.
Valor ValorEmLinha(const TDataSet& ds, TDataSet::Impl& d, int recNo, const TField* campo) {
  if (!ds.Active() || !campo || campo->DataSet() != &ds) return std::nullopt;
  // The current record, as edited; while inserting, recNo counts stored rows.
  if (recNo == ds.RecNoNaGrade() && ds.State() != TDataSetState::dsInsert) return d.Bruto(campo->Index());
  const Linha* l = d.fonte ? d.fonte->Em(recNo - 1) : nullptr;
  if (!l) return std::nullopt;
  if (campo->Index() < d.nDados) return (*l)[campo->Index()];
  auto it = d.calculadas.find(recNo);
  if (it == d.calculadas.end()) {
    Linha completa(ds.Fields().size());
    std::copy(l->begin(), l->end(), completa.begin());
    d.Calcular(completa);
    it = d.calculadas.emplace(recNo, std::move(completa)).first;
  }
  return it->second[campo->Index()];
}
}  // namespace

QVariant TDataSet::ValorNaLinha(int recNo, const TField* campo) const {
  d_->PosicoesExatas();
  return ValorNaLinhaDaGrade(recNo, campo);
}

QString TDataSet::TextoNaLinha(int recNo, const TField* campo) const {
  d_->PosicoesExatas();
  return TextoNaLinhaDaGrade(recNo, campo);
}

QVariant TDataSet::ValorNaLinhaDaGrade(int recNo, const TField* campo) const {
  Valor v = ValorEmLinha(*this, *d_, recNo, campo);
  return v ? VariantDoValor(campo->DataType(), *v) : QVariant();
}

QString TDataSet::TextoNaLinhaDaGrade(int recNo, const TField* campo) const {
  return campo ? TextoExibido(*campo, ValorEmLinha(*this, *d_, recNo, campo)) : QString();
}

long long TDataSet::LinhasBuscadas() const { return d_->buscadasAntes + (d_->fonte ? d_->fonte->buscadas : 0); }

TField* TDataSet::FindField(const QString& nome) const {
  for (const auto& f : fields_)
    if (f->FieldName().compare(nome, Qt::CaseInsensitive) == 0) return f.get();
  return nullptr;
}

TField* TDataSet::FieldByName(const QString& nome) const {
  if (TField* f = FindField(nome)) return f;
  throw EDatabaseError(EDatabaseError::Tipo::CampoNaoEncontrado,
                       QStringLiteral("Campo '%1' não encontrado").arg(nome), QString(), nome);
}

void TDataSet::DisableControls() { ++controlsDisabled_; }

void TDataSet::EnableControls() {
  if (controlsDisabled_ == 0 || --controlsDisabled_ > 0) return;
  emit dadosMudaram();
  emit estadoMudou();
  emit registroMudou();
}
