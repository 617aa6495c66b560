// Listing a product's composition into a string grid.
#include <QSet>
#include <QTableWidget>
#include <optional>

#include "business/grade_celulas.h"
#include "business/producao.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/preencher.h"
#include "foundation/texto/separadores.h"

namespace {
namespace Col = ColunaComposicao;

// What the listing reads of a product row.
struct ProdutoComposicao {
  int cod = 0;
  QString codBar, mer, uni, codPad, codTam;
};

// The colour and size of the product first asked for, and the products
// being listed on the way down (a composition that holds itself stops).
struct ContextoComposicao {
  QTableWidget* grade;
  Tabela& mercadorias;
  bool recursivo;
  bool modoOperacao;
  int nivelInicial;
  QString cor, tamanho;
  QSet<int> caminho;
};

// One composition line, as the three composition tables keep it.
struct LinhaComposicaoLida {
  int cod = 0;
  int codMerSla = 0;
  double qua = 0;
  QString operacao, obs;
};

QString NumeroComposicao(double valor) {
  return QString::asprintf("%11.5f", valor).replace(u'.', SeparadorDecimalAtual());
}

std::optional<ProdutoComposicao> LerProdutoComposicao(Tabela& mercadorias, int cod) {
  if (cod <= 0 || !mercadorias.Locate(QStringLiteral("cod"), cod)) return std::nullopt;
  auto texto = [&](const char* campo) { return mercadorias.FieldByName(QLatin1String(campo))->AsString(); };
  return ProdutoComposicao{cod, texto("CodBar"), texto("Mer"), texto("Uni"), texto("CodPad"), texto("CodTam")};
}

// The variant of the reference whose composition serves every colour and
// size of it; none when the reference keeps no composition.
std::optional<int> MestreComposicao(int codMer) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select distinct commer.codmermas from mercador"
                     " join commer on commer.codmermas = mercador.cod"
                     " where mercador.codbar in (select codbar from mercador where cod = $1)"
                     " order by 1 limit 1"),
      {codMer});
  if (!r.Linhas()) return std::nullopt;
  return InteiroEm(r, 0, 0);
}

std::vector<LinhaComposicaoLida> LinhasComposicao(const ResultadoPg& r) {
  std::vector<LinhaComposicaoLida> linhas;
  for (int i = 0; i < r.Linhas(); ++i)
    linhas.push_back({InteiroEm(r, i, 0), InteiroEm(r, i, 1), DecimalEm(r, i, 2).ParaDouble(),
                      TextoEm(r, i, 3), TextoEm(r, i, 4)});
  return linhas;
}

// The component's variant of the listed colour and size, in this order:
// same colour and size, same colour without size, same size without
// colour; none of them: the component itself.
int VarianteComponente(const ContextoComposicao& ctx, const ProdutoComposicao& componente) {
  if (ctx.cor.isEmpty() && ctx.tamanho.isEmpty()) return componente.cod;
  const QString pares[3][2] = {{ctx.cor, ctx.tamanho}, {ctx.cor, QString()}, {QString(), ctx.tamanho}};
  for (const auto& par : pares) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select cod from mercador where codbar = $1 and coalesce(codpad, '') = $2"
                       " and coalesce(codtam, '') = $3 order by cod limit 1"),
        {componente.codBar, par[0], par[1]});
    if (r.Linhas()) return InteiroEm(r, 0, 0);
  }
  return componente.cod;
}

int NovaLinhaGrade(const ContextoComposicao& ctx, const LinhaComposicaoLida& l, int nivel, double multiplicador) {
  QTableWidget* g = ctx.grade;
  if (g->columnCount() < Col::Total) g->setColumnCount(Col::Total);
  const int linha = g->rowCount();
  g->insertRow(linha);
  DefinirCelula(g, linha, Col::Codigo, CompletarZeros(l.cod, 10));
  DefinirCelula(g, linha, Col::Nivel, CompletarZeros(nivel + 1, 4));
  DefinirCelula(g, linha, Col::Quantidade, NumeroComposicao(l.qua * multiplicador));
  DefinirCelula(g, linha, Col::Multiplicador, NumeroComposicao(multiplicador));
  if (ctx.modoOperacao) DefinirCelula(g, linha, Col::Operacao, l.operacao);
  return linha;
}

void ListarMestre(ContextoComposicao& ctx, int codMer, int nivel, double multiplicador);

void ListarLinhaComposicao(ContextoComposicao& ctx, const LinhaComposicaoLida& l, int nivel, double multiplicador) {
  const int linha = NovaLinhaGrade(ctx, l, nivel, multiplicador);
  if (!ctx.modoOperacao) DefinirCelula(ctx.grade, linha, Col::Operacao, l.obs);
  std::optional<ProdutoComposicao> componente = LerProdutoComposicao(ctx.mercadorias, l.codMerSla);
  int codigo = l.codMerSla;
  if (componente) {
    codigo = VarianteComponente(ctx, *componente);
    if (codigo != componente->cod) {
      if (auto variante = LerProdutoComposicao(ctx.mercadorias, codigo)) componente = variante;
    }
    DefinirCelula(ctx.grade, linha, Col::Referencia, componente->codBar);
    DefinirCelula(ctx.grade, linha, Col::Descricao, componente->mer);
    DefinirCelula(ctx.grade, linha, Col::Unidade, componente->uni);
  }
  if (codigo > 0) DefinirCelula(ctx.grade, linha, Col::Componente, QString::number(codigo));
  if (ctx.recursivo && l.codMerSla > 0) ListarMestre(ctx, l.codMerSla, nivel + 1, multiplicador * l.qua);
}

// The lines of `commertam` or `commerpad` kept for the product's size or
// colour on the variants of its reference: the component as stored.  A
// colour line keeps the key of the product's operation row, not the
// operation's code: the listing gives the code, as for the other lines.
void ListarLinhasVariante(ContextoComposicao& ctx, const QString& tabela, const QString& campo,
                          const QString& valor, const QString& referencia, int nivel, double multiplicador) {
  const bool chaveDaLinhaDeOperacao = tabela == QLatin1String("commerpad");
  const QString operacao = chaveDaLinhaDeOperacao
                               ? QStringLiteral("coalesce((select o.codopepro from opeprome o"
                                                " where o.cod = c.codopepromer), 0)")
                               : QStringLiteral("c.codopepromer");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select c.cod, c.codmersla, c.qua, ") + operacao + QStringLiteral(", c.obs from ") + tabela +
          QStringLiteral(" c join mercador on mercador.cod = c.codmermas where coalesce(mercador.") + campo +
          QStringLiteral(", '') = $1 and mercador.codbar = $2 order by c.cod"),
      {valor, referencia});
  for (const LinhaComposicaoLida& l : LinhasComposicao(r)) {
    const int linha = NovaLinhaGrade(ctx, l, nivel, multiplicador);
    if (l.codMerSla > 0) DefinirCelula(ctx.grade, linha, Col::Componente, QString::number(l.codMerSla));
  }
}

void ListarMestre(ContextoComposicao& ctx, int codMer, int nivel, double multiplicador) {
  const std::optional<int> achado = MestreComposicao(codMer);
  const int mestre = achado.value_or(codMer);
  if (ctx.caminho.contains(codMer) || ctx.caminho.contains(mestre)) return;
  ctx.caminho << codMer << mestre;
  const std::optional<ProdutoComposicao> produto = LerProdutoComposicao(ctx.mercadorias, codMer);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, codmersla, qua, codopepromer, obs from commer where codmermas = $1 order by cod"),
      {mestre});
  for (const LinhaComposicaoLida& l : LinhasComposicao(r)) ListarLinhaComposicao(ctx, l, nivel, multiplicador);
  // The size and colour lines belong to the product asked for, not to its
  // sub-assemblies; they count whether or not the master has general lines.
  if (produto && nivel == ctx.nivelInicial) {
    const tRegCliCad& inst = RegCli.Cadastro[EmpresaAtual];
    if (inst.CadMer_Tamanho)
      ListarLinhasVariante(ctx, QStringLiteral("commertam"), QStringLiteral("codtam"), ctx.tamanho, produto->codBar,
                           nivel, multiplicador);
    if (inst.CadMer_Padrao)
      ListarLinhasVariante(ctx, QStringLiteral("commerpad"), QStringLiteral("codpad"), ctx.cor, produto->codBar,
                           nivel, multiplicador);
  }
  ctx.caminho.remove(codMer);
  ctx.caminho.remove(mestre);
}
}  // namespace

void ListarComposicaoMercadoria(int CodMer, int Nivel, QTableWidget* Grade, bool Recursivo, bool ModoOperacao,
                                Tabela& Mercadorias, double Multiplicador) {
  if (CodMer <= 0 || !Grade) return;
  ContextoComposicao ctx{Grade, Mercadorias, Recursivo, ModoOperacao, Nivel, {}, {}, {}};
  if (auto produto = LerProdutoComposicao(Mercadorias, CodMer)) {
    ctx.cor = produto->codPad;
    ctx.tamanho = produto->codTam;
  }
  ListarMestre(ctx, CodMer, Nivel, Multiplicador);
}
