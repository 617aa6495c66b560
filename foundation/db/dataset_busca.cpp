// Searching (Locate, FindKey) and choosing the rows: order, filter, range.
#include "foundation/db/dataset.h"

#include <algorithm>

#include "foundation/db/dataset_impl.h"
#include "foundation/erros.h"

bool TDataSet::Locate(const QString& campos, const QVariantList& valores, int opcoes) {
  ExigirAtivo(*this);
  CheckBrowseMode();
  const QStringList nomes = campos.split(u';', Qt::SkipEmptyParts);
  if (nomes.size() != valores.size())
    ErroEstado(QStringLiteral("Locate: %1 campos e %2 valores").arg(nomes.size()).arg(valores.size()));
  std::vector<CriterioBusca> criterios;
  for (int i = 0; i < nomes.size(); ++i) {
    TField* f = FieldByName(nomes[i].trimmed());
    if (f->Calculated()) ErroEstado(QStringLiteral("Locate não procura no campo calculado %1").arg(f->FieldName()));
    CriterioBusca c;
    c.campo = f->Index();
    c.valor = ValorDeBusca(*f, valores[i]);
    c.semCaixa = opcoes & loCaseInsensitive;
    c.parcial = opcoes & loPartialKey;
    criterios.push_back(c);
  }
  auto pos = d_->fonte->Procurar(criterios);
  if (!pos) return false;
  d_->Chamar(BeforeScroll);
  d_->atual = *pos;
  d_->bof = d_->eof = false;
  d_->Carregar();
  d_->Chamar(AfterScroll);
  d_->Avisar(&TDataSet::registroMudou);
  return true;
}

bool TDataSet::FindKey(const QVariantList& valores) {
  ExigirAtivo(*this);
  std::vector<int> campos = d_->CamposIndice();
  if (campos.empty()) campos = d_->destino.chave;
  if (campos.empty() || valores.size() > static_cast<qsizetype>(campos.size()))
    ErroEstado(QStringLiteral("FindKey: não há índice com %1 campos").arg(valores.size()));
  QStringList nomes;
  for (int i = 0; i < valores.size(); ++i) nomes << fields_[campos[i]]->FieldName();
  return Locate(nomes.join(u';'), valores, 0);
}

void TDataSet::SetIndexFieldNames(const QString& campos) {
  if (campos == indexFieldNames_) return;
  CheckBrowseMode();
  const QString antes = indexFieldNames_;
  indexFieldNames_ = campos;
  try {
    Reaplicar();
  } catch (...) {
    indexFieldNames_ = antes;
    throw;
  }
}

namespace {
// Applies a change of filter or range; on failure the old one comes back.
template <typename Mudar, typename Desfazer>
void MudarFiltragem(TDataSet& ds, Mudar mudar, Desfazer desfazer, std::function<void()> reaplicar) {
  ds.CheckBrowseMode();
  mudar();
  try {
    reaplicar();
  } catch (...) {
    desfazer();
    reaplicar();
    throw;
  }
}
}  // namespace

void TDataSet::SetFilter(const QString& f) {
  if (f == filter_) return;
  const QString antes = filter_;
  MudarFiltragem(*this, [&] { filter_ = f; }, [&] { filter_ = antes; }, [this] {
    if (filtered_) { Reaplicar(); if (Active()) First(); }
  });
}

void TDataSet::SetFiltered(bool f) {
  if (f == filtered_) return;
  MudarFiltragem(*this, [&] { filtered_ = f; }, [&] { filtered_ = !f; }, [this] {
    Reaplicar();
    if (Active()) First();
  });
}

void TDataSet::SetRange(const QVariantList& inicio, const QVariantList& fim) {
  auto antes = std::make_tuple(d_->comRange, d_->rangeInicio, d_->rangeFim);
  MudarFiltragem(*this, [&] { d_->comRange = true; d_->rangeInicio = inicio; d_->rangeFim = fim; },
                 [&] { std::tie(d_->comRange, d_->rangeInicio, d_->rangeFim) = antes; },
                 [this] { Reaplicar(); if (Active()) First(); });
}

void TDataSet::CancelRange() {
  if (!d_->comRange) return;
  CheckBrowseMode();
  d_->comRange = false;
  d_->rangeInicio.clear();
  d_->rangeFim.clear();
  Reaplicar();
  if (Active()) First();
}

