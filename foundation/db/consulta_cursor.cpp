#include "foundation/db/consulta_cursor.h"

#include <libpq-fe.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <QElapsedTimer>
#include <QPointer>
#include <limits>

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

// A fetch that takes this long (ms) computed the whole result.
constexpr qint64 BuscaLenta = 100;

// The query's rows, fetched by LIMIT queries over it as they are read and
// kept by page (every row read, as a Consulta keeps its whole result).  A
// page that follows the last one read is fetched together with the next
// ones (twice as many each time, up to 16 pages), so reading through the
// result costs few round trips; when a fetch was slow (the server computes
// the whole result for every page: no index serves the order), the next
// one that follows reads all the rest at once.
class FontePaginas : public FonteLinhas {
public:
  // Fetches the first page; ordem: the result column the SQL orders by
  // (ascending), empty for none.
  FontePaginas(TConexao& c, ComandoSql cmd, int pagina, const QString& ordem)
      : c_(&c), sql_(std::move(cmd)), pagina_(pagina) {
    QElapsedTimer relogio;
    relogio.start();
    ResultadoPg r = Executar(QStringLiteral(" limit %1").arg(pagina_), {});
    lenta_ = relogio.elapsed() >= BuscaLenta;
    campos_ = CamposDoResultado(r);
    for (int col = 0; col < r.Colunas(); ++col) aparar_.push_back(ApararDireita(PQftype(r.get(), col)));
    for (int i = 0; i < static_cast<int>(campos_.size()); ++i)
      if (!ordem.isEmpty() && campos_[i].nome.compare(ordem, Qt::CaseInsensitive) == 0) colunaOrdem_ = i;
    auto linhas = LinhasDoResultado(r, aparar_);
    buscadas += r.Linhas();
    if (static_cast<int>(linhas.size()) < pagina_) total_ = static_cast<int>(linhas.size());
    AcompanharEmpate(linhas);
    paginas_[0] = std::move(linhas);
    proxima_ = 1;
  }

  const std::vector<DefinicaoCampo>& Campos() const { return campos_; }
  void DefinirTipos(std::vector<TFieldType> tipos) { tipos_ = std::move(tipos); }

  int Contagem() override {
    if (!total_) {
      ResultadoPg r = ExecutarPg(*Conexao(), QStringLiteral("select count(*) from (\n") + sql_.texto +
                                                 QStringLiteral("\n) as consulta"),
                                 sql_.params);
      total_ = r.Texto(0, 0).toInt();
    }
    return *total_;
  }
  int Conhecidas() override {
    if (total_) return *total_;
    return paginas_.empty() ? 0 : paginas_.rbegin()->first * pagina_ + static_cast<int>(paginas_.rbegin()->second.size());
  }
  bool ContagemConhecida() const override { return total_.has_value(); }
  void MaisLinhas() override { Em(Conhecidas()); }

  const Linha* Em(int pos) override {
    if (pos < 0 || (total_ && pos >= *total_)) return nullptr;
    const int numero = pos / pagina_;
    auto it = paginas_.find(numero);
    if (it == paginas_.end()) it = CarregarPagina(numero);
    if (it == paginas_.end()) return nullptr;
    const int i = pos - numero * pagina_;
    return i < static_cast<int>(it->second.size()) ? &it->second[i] : nullptr;
  }

  std::optional<int> Procurar(const std::vector<CriterioBusca>& criterios) override {
    for (int pos = 0;; ++pos) {
      const Linha* l = Em(pos);
      if (!l) return std::nullopt;
      if (std::all_of(criterios.begin(), criterios.end(),
                      [&](const CriterioBusca& c) { return CriterioCasa(c, tipos_[c.campo], *l); }))
        return pos;
    }
  }

  // The data set refuses every change (its somenteLeitura), so these are
  // never reached.
  int Inserida(const Linha&, int) override { return -1; }
  int Atualizada(int, const Linha&) override { return -1; }
  void Removida(int) override {}

private:
  TConexao* Conexao() const {
    if (!c_)
      throw EDatabaseError(EDatabaseError::Tipo::ConexaoPerdida, QStringLiteral("Sem conexão com o banco de dados"));
    return c_;
  }

  // The query wrapped, with a condition of its own (bound after the
  // query's values) and a limit.
  ResultadoPg Executar(const QString& resto, const std::vector<Valor>& valores, const QString& condicao = {}) {
    ComandoSql cmd = sql_;
    QString texto = QStringLiteral("select * from (\n") + cmd.texto + QStringLiteral("\n) as consulta");
    QString cond = condicao;
    for (const Valor& v : valores) cond = cond.arg(cmd.Param(v));
    if (!cond.isEmpty()) texto += QStringLiteral(" where ") + cond;
    return ExecutarPg(*Conexao(), texto + resto, cmd.params);
  }

  std::vector<Linha> Buscar(const QString& resto, const std::vector<Valor>& valores = {},
                            const QString& condicao = {}, int* brutas = nullptr) {
    ResultadoPg r = Executar(resto, valores, condicao);
    buscadas += r.Linhas();
    if (brutas) *brutas = r.Linhas();
    return LinhasDoResultado(r, aparar_);
  }

  // numero follows the page read last: a growing batch from its last row;
  // otherwise one page at its offset.
  std::map<int, std::vector<Linha>>::iterator CarregarPagina(int numero) {
    const bool seguida = numero == proxima_ && paginas_.count(numero - 1);
    seguidas_ = seguida ? std::min(seguidas_ * 2, 16) : 1;
    // Slow fetches read the rest at once (a limit far above any result).
    const int quantas = seguida && lenta_ ? std::numeric_limits<int>::max() / 2 : pagina_ * seguidas_;
    QElapsedTimer relogio;
    relogio.start();
    std::vector<Linha> linhas;
    bool fim;
    if (seguida && colunaOrdem_ >= 0 && !empate_.empty()) {
      fim = Continuar(quantas, linhas);
      AcompanharEmpate(linhas);
    } else {
      // Read by offset, the rows of the last value are no longer all known.
      empate_.clear();
      linhas = Buscar(QStringLiteral(" limit %1 offset %2").arg(quantas).arg(numero * pagina_));
      fim = static_cast<int>(linhas.size()) < quantas;
    }
    lenta_ = relogio.elapsed() >= BuscaLenta;
    if (fim) total_ = numero * pagina_ + static_cast<int>(linhas.size());
    // The page asked for is kept last, so that making room never drops it.
    const int n = std::max(1, (static_cast<int>(linhas.size()) + pagina_ - 1) / pagina_);
    for (int k = n - 1; k >= 0; --k) {
      const auto de = linhas.begin() + std::min<size_t>(size_t(k) * pagina_, linhas.size());
      const auto ate = linhas.begin() + std::min<size_t>(size_t(k + 1) * pagina_, linhas.size());
      if (de == ate && k > 0) continue;
      Guardar(numero + k, std::vector<Linha>(std::make_move_iterator(de), std::make_move_iterator(ate)));
    }
    proxima_ = numero + n;
    if (linhas.empty() && numero > 0) {
      paginas_.erase(numero);
      return paginas_.end();
    }
    return paginas_.find(numero);
  }

  // The rows read last that have the value of the last one, whatever
  // pages they are in: the next batch reads that value again and drops them.
  void AcompanharEmpate(const std::vector<Linha>& lidas) {
    if (colunaOrdem_ < 0 || lidas.empty()) return;
    const Valor ultimo = lidas.back()[colunaOrdem_];
    const bool mesmoValor = !empate_.empty() && empate_.front()[colunaOrdem_] == ultimo &&
                            lidas.front()[colunaOrdem_] == ultimo;
    if (!mesmoValor) empate_.clear();
    for (auto it = lidas.rbegin(); it != lidas.rend() && (*it)[colunaOrdem_] == ultimo; ++it) empate_.push_back(*it);
  }

  // The rows after the ones read, by the order column: those equal to the
  // last value not read yet, then the greater ones, then the NULLs (which
  // sort last).  True when the end was reached.
  bool Continuar(int quantas, std::vector<Linha>& linhas) {
    const QString col = QStringLiteral("consulta.") + Aspas(campos_[colunaOrdem_].nome);
    const Valor ultimo = empate_.front()[colunaOrdem_];
    const std::vector<Linha>& iguais = empate_;
    const int pedidas = quantas + static_cast<int>(iguais.size());
    const QString limite = QStringLiteral(" limit %1").arg(pedidas);
    int brutas = 0;
    linhas = ultimo ? Buscar(limite, {ultimo}, col + QStringLiteral(" >= %1"), &brutas)
                    : Buscar(limite, {}, col + QStringLiteral(" is null"), &brutas);
    for (const Linha& lida : iguais) {
      auto achada = std::find(linhas.begin(), linhas.end(), lida);
      if (achada != linhas.end()) linhas.erase(achada);
    }
    if (static_cast<int>(linhas.size()) > quantas) linhas.resize(quantas);
    if (brutas == pedidas) return false;
    if (!ultimo) return true;
    // The rows with a value are read; the NULLs follow.
    const int faltam = quantas - static_cast<int>(linhas.size());
    auto nulas = Buscar(QStringLiteral(" limit %1").arg(faltam), {}, col + QStringLiteral(" is null"));
    const bool fim = static_cast<int>(nulas.size()) < faltam;
    for (auto& l : nulas) linhas.push_back(std::move(l));
    return fim;
  }

  void Guardar(int numero, std::vector<Linha> linhas) { paginas_[numero] = std::move(linhas); }

  QPointer<TConexao> c_;
  ComandoSql sql_;
  int pagina_;
  int colunaOrdem_ = -1;
  std::optional<int> total_;
  int proxima_ = 0;   // the page after the batch read last
  int seguidas_ = 1;  // pages of the batch read last
  bool lenta_ = false;  // the fetch read last took long
  std::vector<Linha> empate_;   // the rows read with the last value read (keyset)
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
  QString ordem = CampoOrdem;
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
    QStringList ordemSql;
    for (int i : d_->CamposIndice()) ordemSql << colunas[i];
    if (!ordemSql.isEmpty()) {
      texto += QStringLiteral(" order by ") + ordemSql.join(QStringLiteral(", "));
      ordem = fields_[d_->CamposIndice().front()]->FieldName();
    }
    cmd.texto = texto;
  }

  auto fonte = std::make_unique<FontePaginas>(*conexao_, cmd, std::max(TamanhoPagina, 2), ordem);
  if (fonte->Campos().empty()) ErroEstado(QStringLiteral("A consulta não devolve registros"));
  d_->DefinirCampos(fonte->Campos());
  fonte->DefinirTipos(d_->TiposDados());
  d_->destino = Destino();
  d_->somenteLeitura = QStringLiteral("Os registros desta consulta não podem ser alterados por ela");
  return fonte;
}
