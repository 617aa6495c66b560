// The private parts of a data set: fields, order, filter and range, and
// the current record.
#include "foundation/db/dataset.h"

#include <algorithm>

#include "foundation/db/bloqueio.h"
#include "foundation/db/campo_tipo.h"
#include "foundation/db/dataset_impl.h"
#include "foundation/db/fonte_memoria.h"
#include "foundation/datas/formato_data.h"
#include "foundation/erros.h"

void ErroEstado(const QString& mensagem) { throw EDatabaseError(EDatabaseError::Tipo::EstadoInvalido, mensagem); }

void ExigirAtivo(const TDataSet& ds) {
  if (!ds.Active()) ErroEstado(QStringLiteral("Operação não permitida: o conjunto de dados está fechado"));
}

void TDataSet::Impl::DefinirCampos(const std::vector<DefinicaoCampo>& defs) {
  std::vector<std::unique_ptr<TField>> novos;
  auto& antigos = ds.fields_;
  // A declared field needs its column before anything is rebuilt.
  for (const auto& f : antigos) {
    if (!f || !f->declarado_) continue;
    const bool temColuna = std::any_of(defs.begin(), defs.end(), [&](const DefinicaoCampo& def) {
      return f->nome_.compare(def.nome, Qt::CaseInsensitive) == 0;
    });
    if (!temColuna)
      throw EDatabaseError(EDatabaseError::Tipo::CampoNaoEncontrado,
                           QStringLiteral("Campo '%1' não encontrado").arg(f->nome_), QString(), f->nome_);
  }
  for (const DefinicaoCampo& def : defs) {
    auto it = std::find_if(antigos.begin(), antigos.end(), [&](const std::unique_ptr<TField>& f) {
      return f && !f->calculado_ && (f->declarado_ || (f->tipo_ == def.tipo && f->size_ == def.size)) &&
             f->nome_.compare(def.nome, Qt::CaseInsensitive) == 0;
    });
    std::unique_ptr<TField> f;
    if (it != antigos.end()) {
      f = std::move(*it);   // kept: the forms' settings on it stay
    } else {
      f = std::make_unique<TField>(&ds, def.nome, def.tipo, def.size);
      f->Required = def.obrigatorio;
    }
    f->precisao_ = def.precisao;
    f->escala_ = def.escala;
    novos.push_back(std::move(f));
  }
  for (auto& f : antigos)
    if (f && f->calculado_) novos.push_back(std::move(f));
  ds.fields_ = std::move(novos);
  for (int i = 0; i < static_cast<int>(ds.fields_.size()); ++i) ds.fields_[i]->indice_ = i;
  nDados = static_cast<int>(defs.size());
}

std::vector<TFieldType> TDataSet::Impl::TiposDados() const {
  std::vector<TFieldType> t;
  for (const auto& f : ds.fields_) t.push_back(f->DataType());
  return t;
}

std::vector<int> TDataSet::Impl::CamposIndice() const {
  std::vector<int> r;
  for (const QString& nome : QString(ds.indexFieldNames_).replace(u',', u';').split(u';', Qt::SkipEmptyParts)) {
    TField* f = ds.FieldByName(nome.trimmed());
    if (f->Calculated())
      ErroEstado(QStringLiteral("O campo calculado %1 não pode ordenar os registros").arg(f->FieldName()));
    r.push_back(f->Index());
  }
  return r;
}

Filtro TDataSet::Impl::CompilarFiltro() const {
  if (!ds.filtered_) return {};
  return Filtro::Compilar(ds.filter_, [this](const QString& nome) -> const TField* {
    TField* f = ds.FindField(nome);
    return f && !f->Calculated() ? f : nullptr;
  });
}

namespace {
// Values of a range bound for the index fields, in their server form.
std::vector<Valor> ValoresRange(const TDataSet& ds, const std::vector<int>& campos, const QVariantList& vals) {
  std::vector<Valor> r;
  for (int i = 0; i < static_cast<int>(vals.size()) && i < static_cast<int>(campos.size()); ++i)
    r.push_back(ValorDeBusca(*ds.Fields()[campos[i]], vals[i]));
  return r;
}

// Orders row l's values against a bound, field by field (NULLs last).
int CompararCom(const TDataSet& ds, const std::vector<int>& campos, const Linha& l, const std::vector<Valor>& limite) {
  for (size_t i = 0; i < limite.size(); ++i) {
    const int f = campos[i];
    if (int c = CompararComNulos(ds.Fields()[f]->DataType(), l[f], limite[i])) return c;
  }
  return 0;
}
}  // namespace

// The range as a test of a row.  Its bounds are converted once, at the first
// row tested, not again for every row.
std::function<bool(const Linha&)> TDataSet::Impl::TesteRange() const {
  struct Limites {
    std::vector<int> campos;
    std::vector<Valor> inicio, fim;
  };
  auto limites = std::make_shared<std::optional<Limites>>();
  return [this, limites](const Linha& l) {
    if (!*limites) {
      auto campos = CamposIndice();
      *limites = Limites{campos, ValoresRange(ds, campos, rangeInicio), ValoresRange(ds, campos, rangeFim)};
    }
    const Limites& r = **limites;
    return CompararCom(ds, r.campos, l, r.inicio) >= 0 && CompararCom(ds, r.campos, l, r.fim) <= 0;
  };
}

QString TDataSet::Impl::RangeSql(ComandoSql& cmd, const std::vector<QString>& colunas) const {
  if (!comRange) return {};
  auto campos = CamposIndice();
  auto limite = [&](const QVariantList& vals, const QString& op) {
    auto v = ValoresRange(ds, campos, vals);
    if (v.empty()) return QString();
    QStringList cols, ps;
    for (size_t i = 0; i < v.size(); ++i) {
      cols << colunas[campos[i]];
      ps << cmd.Param(v[i]);
    }
    return QStringLiteral("(") + cols.join(QStringLiteral(", ")) + QStringLiteral(") ") + op + QStringLiteral(" (") + ps.join(QStringLiteral(", ")) + QStringLiteral(")");
  };
  QStringList partes;
  for (const QString& p : {limite(rangeInicio, QStringLiteral(">=")), limite(rangeFim, QStringLiteral("<="))})
    if (!p.isEmpty()) partes << p;
  return partes.join(QStringLiteral(" and "));
}

std::function<bool(const Linha&)> TDataSet::Impl::Condicao(std::shared_ptr<Filtro> filtro) const {
  if ((!filtro || filtro->Vazio()) && !comRange) return {};
  std::function<bool(const Linha&)> range = comRange ? TesteRange() : nullptr;
  return [filtro, range](const Linha& l) { return (!filtro || filtro->Avaliar(l)) && (!range || range(l)); };
}

void TDataSet::Impl::Calcular(Linha& linha) {
  if (!ds.OnCalcFields || nDados == static_cast<int>(ds.fields_.size())) return;
  std::swap(buffer, linha);
  calculando = true;
  try {
    ds.OnCalcFields(ds);
  } catch (...) {
    calculando = false;
    std::swap(buffer, linha);
    throw;
  }
  calculando = false;
  std::swap(buffer, linha);
}

void TDataSet::Impl::PosicoesExatas() {
  if (!fonte || !fonte->Provisoria()) return;
  const int d = fonte->FixarPosicoes();
  Deslocar(d);
  if (!ds.ControlsDisabled()) emit ds.posicoesMudaram(d);
}

int TDataSet::Impl::Contagem() {
  if (!fonte) return 0;
  PosicoesExatas();
  if (fonte->ContagemConhecida()) return fonte->Contagem();
  const int n = fonte->Contagem();
  if (!ds.ControlsDisabled()) emit ds.posicoesMudaram(0);
  return n;
}

void TDataSet::Impl::Deslocar(int d) {
  if (d == 0) return;
  if (atual >= 0) atual += d;
  posInsercao += d;
  if (posAntesInsercao >= 0) posAntesInsercao += d;
  calculadas.clear();
}

void TDataSet::Impl::Carregar() {
  Linha l(ds.fields_.size());
  const Linha* r = nullptr;
  if (fonte && atual >= 0) {
    r = fonte->Em(atual);
    if (!r) {
      // Past the end (others removed rows, or a position beyond the count):
      // the last row.
      atual = Contagem() - 1;
      r = atual >= 0 ? fonte->Em(atual) : nullptr;
    }
  }
  if (r) std::copy(r->begin(), r->end(), l.begin());
  else atual = -1;
  buffer = std::move(l);
  Calcular(buffer);
}

void TDataSet::Impl::LiberarBloqueio() {
  if (!bloqueio) return;
  std::int64_t chave = *bloqueio;
  bloqueio.reset();
  if (ds.conexao_) Desbloquear(*ds.conexao_, chave);
}

Linha TDataSet::Impl::BloquearEReler() {
  Linha dados(buffer.begin(), buffer.begin() + nDados);
  if (!destino.Valido()) return dados;
  const bool jaBloqueado = bloqueio.has_value();
  if (!jaBloqueado) {
    const std::int64_t chave = ChaveBloqueio(destino.nome, destino.ValoresChave(dados));
    Bloquear(*ds.conexao_, chave, destino.nome);
    bloqueio = chave;
  }
  try {
    Linha agora = RelerLinha(*ds.conexao_, destino, dados);
    if (agora == dados) return dados;
    PosicoesExatas();
    const int pos = fonte->Atualizada(atual, agora);
    if (pos >= 0) atual = pos;
    calculadas.clear();
    std::copy(agora.begin(), agora.end(), buffer.begin());
    Calcular(buffer);
    Avisar(&TDataSet::registroMudou);
    return agora;
  } catch (...) {
    if (!jaBloqueado) LiberarBloqueio();
    throw;
  }
}

void TDataSet::Impl::TrocarFonte(std::unique_ptr<FonteLinhas> nova) {
  if (fonte) buscadasAntes += fonte->buscadas;
  fonte = std::move(nova);
  calculadas.clear();
}

QString TextoExibido(const TField& f, const Valor& v) {
  if (!v) return {};
  const TFieldType t = f.DataType();
  if (CampoNumerico(t) && !f.DisplayFormat.isEmpty()) return FormatarNumero(f.DisplayFormat, t, *v);
  if (!f.DisplayFormat.isEmpty() && (t == TFieldType::ftDate || t == TFieldType::ftDateTime)) {
    const QDateTime momento = DataHoraDoValor(t, *v);
    if (momento.isValid()) return FormatarDataHora(f.DisplayFormat, momento);
  }
  // A yes/no field shown by its two texts, "true;false" ("SIM;NÃO").
  if (t == TFieldType::ftBoolean && f.DisplayFormat.count(u';') == 1) {
    const int parte = BooleanoDoValor(t, *v) ? 0 : 1;
    return f.DisplayFormat.section(u';', parte, parte);
  }
  return TextoDoValor(t, *v);
}

Valor ValorDeBusca(const TField& f, const QVariant& v) {
  return CampoDeTexto(f.DataType()) && v.isValid() && !v.isNull() ? Valor(v.toString()) : ValorParaCampo(f, v);
}

