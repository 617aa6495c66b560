#include "foundation/db/tabela_memoria.h"

#include "foundation/db/campo_tipo.h"
#include "foundation/db/dataset_impl.h"
#include "foundation/db/fonte_memoria.h"
#include "foundation/erros.h"

TabelaMemoria::TabelaMemoria(QObject* owner) : TDataSet(owner), linhas_(std::make_shared<LinhasMemoria>()) {}
TabelaMemoria::~TabelaMemoria() = default;

std::unique_ptr<FonteLinhas> TabelaMemoria::CriarFonte() {
  std::vector<DefinicaoCampo> defs;
  for (const auto& f : fields_) {
    if (f->Calculated()) continue;
    DefinicaoCampo def;
    def.nome = f->FieldName();
    def.tipo = f->DataType();
    def.size = f->Size();
    def.obrigatorio = f->Required;
    defs.push_back(def);
  }
  if (defs.empty()) ErroEstado(QStringLiteral("A tabela em memória não tem campos declarados"));
  d_->DefinirCampos(defs);
  auto filtro = std::make_shared<Filtro>(d_->CompilarFiltro());
  return std::make_unique<FonteMemoria>(linhas_, d_->Condicao(filtro), d_->CamposIndice(), d_->TiposDados());
}

void TabelaMemoria::Esvaziar() { TrocarLinhas(std::make_shared<LinhasMemoria>()); }

// A new store: the source still open keeps the old one until replaced.
void TabelaMemoria::TrocarLinhas(std::shared_ptr<LinhasMemoria> linhas) {
  if (Active()) Cancel();
  linhas_ = std::move(linhas);
  if (Active()) {
    Reaplicar();
    First();
  }
}

TabelaMemoria::Retrato TabelaMemoria::Fotografar() const { return std::make_shared<const LinhasMemoria>(*linhas_); }

void TabelaMemoria::Restaurar(const Retrato& retrato) { TrocarLinhas(std::make_shared<LinhasMemoria>(*retrato)); }

int TabelaMemoria::CopiarRegistros(const TDataSet& origem, const QMap<QString, QString>& de) {
  ExigirAtivo(origem);
  if (Active()) CheckBrowseMode();
  std::vector<const TField*> coluna;   // origem's field per data field here; nullptr none
  std::vector<const TField*> destino;
  for (const auto& f : fields_) {
    if (f->Calculated()) continue;
    QString nome = f->FieldName();
    for (auto it = de.begin(); it != de.end(); ++it)
      if (it.key().compare(nome, Qt::CaseInsensitive) == 0) nome = it.value();
    const TField* o = origem.FindField(nome);
    coluna.push_back(o && !o->Calculated() ? o : nullptr);
    destino.push_back(f.get());
  }
  const int n = origem.RecordCount();
  linhas_->linhas.reserve(linhas_->linhas.size() + n);
  for (int r = 1; r <= n; ++r) {
    Linha nova(coluna.size());
    for (size_t i = 0; i < coluna.size(); ++i)
      if (coluna[i]) nova[i] = ValorParaCampo(*destino[i], origem.ValorNaLinha(r, coluna[i]));
    linhas_->linhas.push_back(std::move(nova));
    linhas_->removidas.push_back(false);
  }
  if (Active()) Reaplicar();
  return n;
}
