#include "foundation/db/consulta_cursor.h"

#include <libpq-fe.h>

#include <QPointer>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iterator>
#include <map>

#include "foundation/db/campo_tipo.h"
#include "foundation/db/comando_sql.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset_impl.h"
#include "foundation/db/fonte_memoria.h"
#include "foundation/db/gravacao.h"
#include "foundation/db/identificador.h"
#include "foundation/db/parametros_sql.h"
#include "foundation/db/resultado.h"
#include "foundation/erros.h"

namespace {

QString NovoNomeCursor() {
  static std::atomic<int> proximo{0};
  return QStringLiteral("cursor_consulta_%1").arg(++proximo);
}

// The result is written on the server into a temporary table (where the
// select may run with parallel workers, which a cursor's plan never gets;
// the table is written in the result's order and read back in it), and
// read through a cursor WITH HOLD over that table, a page at a time; a few
// pages are kept.  The position of the server's cursor is followed, so
// reading on costs one FETCH and a jump one MOVE more.
class FonteCursor : public FonteLinhas {
public:
  // Writes the result of cmd, declares the cursor over it and fetches the
  // first page; the count comes with the writing.
  FonteCursor(TConexao& c, const ComandoSql& cmd, int pagina) : c_(&c), nome_(NovoNomeCursor()), pagina_(pagina) {
    total_ = static_cast<int>(
        ExecutarPg(c, QStringLiteral("create temporary table ") + nome_ + QStringLiteral(" as ") + cmd.texto, cmd.params)
            .Afetadas());
    criada_ = true;
    try {
      Comando(QStringLiteral("declare ") + nome_ + QStringLiteral(" scroll cursor with hold for select * from ") + nome_);
      declarado_ = true;
      ResultadoPg r = Buscar();
      campos_ = CamposDoResultado(r);
      for (int col = 0; col < r.Colunas(); ++col) aparar_.push_back(ApararDireita(PQftype(r.get(), col)));
      paginas_[0] = LinhasDoResultado(r, aparar_);
    } catch (...) {
      FecharSemFalhar();
      throw;
    }
  }
  ~FonteCursor() override { FecharSemFalhar(); }

  const std::vector<DefinicaoCampo>& Campos() const { return campos_; }
  void DefinirTipos(std::vector<TFieldType> tipos) { tipos_ = std::move(tipos); }

  int Contagem() override { return total_; }

  const Linha* Em(int pos) override {
    if (pos < 0 || pos >= total_) return nullptr;
    const int numero = pos / pagina_;
    auto it = paginas_.find(numero);
    if (it == paginas_.end()) it = CarregarPagina(numero);
    const auto& linhas = it->second;
    const int i = pos - numero * pagina_;
    return i < static_cast<int>(linhas.size()) ? &linhas[i] : nullptr;
  }

  std::optional<int> Procurar(const std::vector<CriterioBusca>& criterios) override {
    for (int pos = 0; pos < total_; ++pos) {
      const Linha* l = Em(pos);
      if (!l) break;
      if (std::all_of(criterios.begin(), criterios.end(),
                      [&](const CriterioBusca& c) { return CriterioCasa(c, tipos_[c.campo], *l); }))
        return pos;
    }
    return std::nullopt;
  }

  // The data set refuses every change (its somenteLeitura), so these are
  // never reached.
  int Inserida(const Linha&, int) override { return -1; }
  int Atualizada(int, const Linha&) override { return -1; }
  void Removida(int) override {}

private:
  ResultadoPg Comando(const QString& sql) { return ExecutarPg(*c_, sql); }

  ResultadoPg Buscar(int paginas = 1) {
    ResultadoPg r = Comando(QStringLiteral("fetch forward %1 from ").arg(pagina_ * paginas) + nome_);
    posicao_ += r.Linhas();
    buscadas += r.Linhas();
    return r;
  }

  // A page that follows the last one read is fetched together with the
  // next ones (twice as many each time, up to 16 pages), so reading
  // through the result costs few round trips; a jump fetches one page.
  std::map<int, std::vector<Linha>>::iterator CarregarPagina(int numero) {
    if (!c_)
      throw EDatabaseError(EDatabaseError::Tipo::ConexaoPerdida, QStringLiteral("Sem conexão com o banco de dados"));
    const int inicio = numero * pagina_;
    if (posicao_ == inicio) {
      seguidas_ = std::min(seguidas_ * 2, 16);
    } else {
      Comando(QStringLiteral("move absolute %1 in ").arg(inicio) + nome_);
      posicao_ = inicio;
      seguidas_ = 1;
    }
    auto linhas = LinhasDoResultado(Buscar(seguidas_), aparar_);
    // The page asked for is kept last, so that making room never drops it.
    const int n = std::max(1, (static_cast<int>(linhas.size()) + pagina_ - 1) / pagina_);
    for (int k = n - 1; k >= 0; --k) {
      const auto de = linhas.begin() + std::min<size_t>(size_t(k) * pagina_, linhas.size());
      const auto ate = linhas.begin() + std::min<size_t>(size_t(k + 1) * pagina_, linhas.size());
      Guardar(numero + k, std::vector<Linha>(std::make_move_iterator(de), std::make_move_iterator(ate)));
    }
    return paginas_.find(numero);
  }

  // At most 32 pages are kept: the ones farthest from the newest go first.
  void Guardar(int numero, std::vector<Linha> linhas) {
    constexpr size_t maximo = 32;
    paginas_.erase(numero);
    while (paginas_.size() >= maximo) {
      auto longe = std::max_element(paginas_.begin(), paginas_.end(), [numero](const auto& a, const auto& b) {
        return std::abs(a.first - numero) < std::abs(b.first - numero);
      });
      paginas_.erase(longe);
    }
    paginas_.emplace(numero, std::move(linhas));
  }

  // A cursor declared inside a transaction that was rolled back no longer
  // exists; closing it then would fail and spoil the caller's next
  // transaction, so inside a transaction it is closed only when it exists.
  void Fechar() {
    if (!c_ || !c_->Connected()) return;
    if (declarado_) {
      declarado_ = false;
      if (!c_->InTransaction() ||
          ExecutarPg(*c_, QStringLiteral("select 1 from pg_cursors where name = $1"), {nome_}).Linhas() > 0)
        Comando(QStringLiteral("close ") + nome_);
    }
    if (criada_) {
      criada_ = false;
      Comando(QStringLiteral("drop table if exists ") + nome_);
    }
  }

  void FecharSemFalhar() noexcept {
    try {
      Fechar();
    } catch (const std::exception&) {
      // The session drops its cursors when it ends.
    }
  }

  QPointer<TConexao> c_;
  QString nome_;
  int pagina_;
  bool criada_ = false;
  bool declarado_ = false;
  int total_ = 0;
  int posicao_ = 0;   // index of the row the next FETCH returns
  int seguidas_ = 1;  // pages fetched together by the last FETCH
  std::vector<DefinicaoCampo> campos_;
  std::vector<bool> aparar_;
  std::vector<TFieldType> tipos_;
  std::map<int, std::vector<Linha>> paginas_;
};

}  // namespace

ConsultaCursor::ConsultaCursor(QObject* owner) : Consulta(owner) {}
ConsultaCursor::~ConsultaCursor() = default;

std::unique_ptr<FonteLinhas> ConsultaCursor::CriarFonte() {
  SqlComParametros t = TraduzirParametros(SQL.join(u'\n'));
  ComandoSql cmd;
  cmd.texto = t.texto;
  for (const QString& nome : t.nomes) cmd.params.push_back(ValorDeVariant(Param(nome)));

  // Filter, range and order go around the SQL; they need the fields first.
  const bool envolver = (filtered_ && !filter_.trimmed().isEmpty()) || d_->comRange || !indexFieldNames_.isEmpty();
  if (envolver) {
    const QString sub = QStringLiteral("select * from (\n") + cmd.texto + QStringLiteral("\n) as consulta");
    d_->DefinirCampos(CamposDoResultado(ExecutarPg(*conexao_, sub + QStringLiteral(" limit 0"), cmd.params)));
    std::vector<QString> colunas;
    for (const auto& f : fields_) colunas.push_back(QStringLiteral("consulta.") + Aspas(f->FieldName()));
    QStringList condicoes;
    Filtro filtro = d_->CompilarFiltro();
    if (!filtro.Vazio()) condicoes << filtro.Sql(cmd, [&](int i) { return colunas[i]; });
    const QString faixa = d_->RangeSql(cmd, colunas);
    if (!faixa.isEmpty()) condicoes << faixa;
    QString texto = sub;
    if (!condicoes.isEmpty()) texto += QStringLiteral(" where (") + condicoes.join(QStringLiteral(") and (")) + u')';
    QStringList ordem;
    for (int i : d_->CamposIndice()) ordem << colunas[i];
    if (!ordem.isEmpty()) texto += QStringLiteral(" order by ") + ordem.join(QStringLiteral(", "));
    cmd.texto = texto;
  }

  auto fonte = std::make_unique<FonteCursor>(*conexao_, cmd, std::max(TamanhoPagina, 2));
  if (fonte->Campos().empty()) ErroEstado(QStringLiteral("A consulta não devolve registros"));
  d_->DefinirCampos(fonte->Campos());
  fonte->DefinirTipos(d_->TiposDados());
  d_->destino = Destino();
  d_->somenteLeitura = QStringLiteral("Os registros desta consulta não podem ser alterados por ela");
  return fonte;
}
