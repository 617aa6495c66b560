#pragma once
// The private parts of a data set, shared by the files that implement
// TDataSet, TField, Tabela and Consulta.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "foundation/db/dataset.h"
#include "foundation/db/filtro.h"
#include "foundation/db/fonte.h"
#include "foundation/db/gravacao.h"

// What a column of the result becomes.
struct DefinicaoCampo {
  QString nome;
  TFieldType tipo = TFieldType::ftString;
  int size = 0, precisao = 0, escala = 0;
  bool obrigatorio = false;
  bool aparar = false;
};

struct TDataSet::Impl {
  explicit Impl(TDataSet& ds) : ds(ds) {}
  TDataSet& ds;

  std::unique_ptr<FonteLinhas> fonte;
  Destino destino;                  // where posts go; invalid: kept in memory only
  QString somenteLeitura;           // why this data set cannot be written, when it cannot
  int nDados = 0;                   // fields read from the server; calculated ones follow

  int atual = -1;                   // position of the current row; -1 none
  bool eof = true, bof = true;
  Linha buffer;                     // the current record, calculated fields included
  Linha original;                   // the row before the edit
  std::vector<bool> alterados;      // fields assigned since Edit/Insert
  bool modificado = false;
  bool alteradoAposInicio = false;  // modificado, less what the start's handlers set
  int posInsercao = 0, posAntesInsercao = -1;
  std::optional<std::int64_t> bloqueio;
  long long buscadasAntes = 0;      // rows fetched by row sources already dropped
  bool calculando = false;
  std::map<int, Linha> calculadas;  // calculated values of rows read without moving

  QVariantList rangeInicio, rangeFim;
  bool comRange = false;

  // Fields and row shape.
  void DefinirCampos(const std::vector<DefinicaoCampo>& defs);
  // A new field at the end (AdicionarCampo, AdicionarCampoCalculado).
  TField* AcrescentarCampo(const QString& nome, TFieldType tipo, int size);
  std::vector<TFieldType> TiposDados() const;
  std::vector<int> CamposIndice() const;          // IndexFieldNames as field indexes
  Filtro CompilarFiltro() const;
  // The range as a test of a row, and as SQL over quoted columns.
  std::function<bool(const Linha&)> TesteRange() const;
  QString RangeSql(ComandoSql& cmd, const std::vector<QString>& colunas) const;
  std::function<bool(const Linha&)> Condicao(std::shared_ptr<Filtro> filtro) const;

  // Positions: exact before any position leaves the data set (a search may
  // have left them provisional); the count when it is asked for.  Both tell
  // the grids (posicoesMudaram) when something they show changed.
  void PosicoesExatas();
  int Contagem();
  void Deslocar(int d);

  // Current record.
  void Carregar();
  void Calcular(Linha& linha);
  Valor Bruto(int campo) const { return campo < static_cast<int>(buffer.size()) ? buffer[campo] : std::nullopt; }
  void LiberarBloqueio();
  // The current row's edit lock taken (when not held yet) and the row read
  // again under it; a row changed since it was fetched replaces the fetched
  // one (told to the controls).  Answers the row's data fields.  Nothing is
  // held when it fails.
  Linha BloquearEReler();
  void ComecarInsercao(bool noFim);
  void TrocarFonte(std::unique_ptr<FonteLinhas> nova);

  // Events and signals.
  void Chamar(const Evento& e) { if (e) e(ds); }
  void Avisar(void (TDataSet::*sinal)()) { if (!ds.ControlsDisabled()) (ds.*sinal)(); }
  void AvisarCampo(TField* f) { if (!ds.ControlsDisabled()) emit ds.campoMudou(f); }
};

// The fields the columns of a query's result become (consulta.cpp).
std::vector<DefinicaoCampo> CamposDoResultado(const class ResultadoPg& r);

// The text a field's value shows (DisplayText).
QString TextoExibido(const TField& f, const Valor& v);
// A value searched for in field f (Locate, ranges): a text as given, any
// other value in the field's server form.
Valor ValorDeBusca(const TField& f, const QVariant& v);
// EDatabaseError EstadoInvalido.
[[noreturn]] void ErroEstado(const QString& mensagem);
void ExigirAtivo(const TDataSet& ds);
