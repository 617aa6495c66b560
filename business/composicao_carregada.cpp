#include "business/composicao_carregada.h"

#include <QSet>
#include <algorithm>
#include <optional>

#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/separadores.h"

namespace {

// What the listing reads of a product row.
struct ProdutoCarregado {
  int cod = 0;
  QString codBar, mer, uni, codPad, codTam;
  bool codBarNulo = false;
};

// One composition line, as the three composition tables keep it.
struct LinhaCarregada {
  int cod = 0;
  int codMerSla = 0;
  double qua = 0;
  QString operacao, obs;
};

// A reference's lines are found by the reference's code; a product without
// one (or without a row) keeps its own lines under its code.  The prefixes
// keep the two kinds of key apart whatever a reference holds.
const char* const SqlChaveMestre = "coalesce('R:' || m.codbar, 'C:' || c.codmermas)";

// Every reference (or product without one) reachable from the products
// through the composition lines of any variant of a reference.
QStringList ChavesAlcancadas(const std::vector<int>& produtos) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("with recursive linhas as (select ") + QLatin1String(SqlChaveMestre) +
          QStringLiteral(" chave, c.codmersla from commer c left join mercador m on m.cod = c.codmermas"
                         " where c.codmersla > 0),"
                         " alcance(chave) as ("
                         " select coalesce('R:' || m.codbar, 'C:' || p.cod) from unnest($1::integer[]) p(cod)"
                         " left join mercador m on m.cod = p.cod"
                         " union"
                         " select coalesce('R:' || ms.codbar, 'C:' || l.codmersla) from alcance a"
                         " join linhas l on l.chave = a.chave left join mercador ms on ms.cod = l.codmersla)"
                         " select chave from alcance"),
      {VetorPg(QList<int>(produtos.begin(), produtos.end()))});
  QStringList chaves;
  for (int i = 0; i < r.Linhas(); ++i) chaves << r.Texto(i, 0);
  return chaves;
}

QString ArrayTextos(const QStringList& textos) {
  std::vector<std::optional<QString>> v(textos.begin(), textos.end());
  return VetorTextosPg(v);
}

std::vector<LinhaCarregada> LerLinhas(const ResultadoPg& r, int primeira) {
  std::vector<LinhaCarregada> linhas;
  linhas.reserve(r.Linhas());
  for (int i = 0; i < r.Linhas(); ++i)
    linhas.push_back({InteiroEm(r, i, primeira), InteiroEm(r, i, primeira + 1),
                      DecimalEm(r, i, primeira + 2).ParaDouble(), TextoEm(r, i, primeira + 3),
                      TextoEm(r, i, primeira + 4)});
  return linhas;
}

QString ChaveVariante(const QString& referencia, const QString& valor) { return referencia + QChar(0x1f) + valor; }

}  // namespace

QString NumeroComposicao(double valor) {
  return QString::asprintf("%11.5f", valor).replace(u'.', SeparadorDecimalAtual());
}

struct ComposicaoCarregada::Dados {
  QHash<int, ProdutoCarregado> produtos;
  QHash<QString, std::vector<int>> variantes;               // reference -> its products, by code
  QHash<int, std::vector<LinhaCarregada>> linhas;           // product -> its `commer` lines, by cod
  QHash<QString, std::vector<LinhaCarregada>> linhasTamanho; // reference + size -> `commertam` lines
  QHash<QString, std::vector<LinhaCarregada>> linhasCor;     // reference + colour -> `commerpad` lines

  void LerProdutos(const QStringList& chaves) {
    QStringList referencias;
    QList<int> codigos;
    for (const QString& c : chaves) {
      if (c.startsWith(QLatin1String("R:")))
        referencias << c.mid(2);
      else
        codigos << c.mid(2).toInt();
    }
    // A component without a reference looks for its variants under the
    // empty one, as a typed search for "" would.
    if (!codigos.isEmpty()) referencias << QString();
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select cod, codbar, mer, uni, codpad, codtam, codbar is null from mercador"
                       " where codbar = any($1::text[]) or cod = any($2::integer[]) order by cod"),
        {ArrayTextos(referencias), VetorPg(codigos)});
    for (int i = 0; i < r.Linhas(); ++i) {
      ProdutoCarregado p{InteiroEm(r, i, 0), TextoEm(r, i, 1), TextoEm(r, i, 2), TextoEm(r, i, 3),
                         TextoEm(r, i, 4), TextoEm(r, i, 5), r.Texto(i, 6) == QLatin1String("t")};
      if (!p.codBarNulo) variantes[p.codBar].push_back(p.cod);
      produtos.insert(p.cod, p);
    }
  }

  void LerLinhasGerais(const QStringList& chaves) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select c.codmermas, c.cod, c.codmersla, c.qua, c.codopepromer, c.obs from commer c"
                       " left join mercador m on m.cod = c.codmermas where ") +
            QLatin1String(SqlChaveMestre) + QStringLiteral(" = any($1::text[]) order by c.codmermas, c.cod"),
        {ArrayTextos(chaves)});
    const std::vector<LinhaCarregada> lidas = LerLinhas(r, 1);
    for (int i = 0; i < r.Linhas(); ++i) linhas[InteiroEm(r, i, 0)].push_back(lidas[i]);
  }

  // The size or colour lines kept on the variants of the references of the
  // products asked for.  A colour line keeps the key of the product's
  // operation row, not the operation's code: the listing gives the code.
  void LerLinhasVariante(const QString& tabela, const QString& campo, const QList<int>& pedidos,
                         QHash<QString, std::vector<LinhaCarregada>>& destino) {
    const QString operacao = tabela == QLatin1String("commerpad")
                                 ? QStringLiteral("coalesce((select o.codopepro from opeprome o"
                                                  " where o.cod = c.codopepromer), 0)")
                                 : QStringLiteral("c.codopepromer");
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select m.codbar, coalesce(m.") + campo + QStringLiteral(", ''), c.cod, c.codmersla, c.qua, ") +
            operacao + QStringLiteral(", c.obs from ") + tabela +
            QStringLiteral(" c join mercador m on m.cod = c.codmermas where m.codbar in"
                           " (select coalesce(codbar, '') from mercador where cod = any($1::integer[]))"
                           " order by c.cod"),
        {VetorPg(pedidos)});
    const std::vector<LinhaCarregada> lidas = LerLinhas(r, 2);
    for (int i = 0; i < r.Linhas(); ++i)
      destino[ChaveVariante(TextoEm(r, i, 0), TextoEm(r, i, 1))].push_back(lidas[i]);
  }

  const ProdutoCarregado* Produto(int cod) const {
    const auto it = produtos.constFind(cod);
    return it == produtos.cend() ? nullptr : &*it;
  }

  // The variant of the reference whose composition serves every colour and
  // size of it: the lowest code with lines; none when the reference keeps
  // no composition (or the product has no reference).
  std::optional<int> Mestre(int codMer) const {
    const ProdutoCarregado* p = Produto(codMer);
    if (!p || p->codBarNulo) return std::nullopt;
    for (int cod : variantes.value(p->codBar))
      if (linhas.contains(cod)) return cod;
    return std::nullopt;
  }

  // The lowest code of the reference with this colour and size.
  std::optional<int> Variante(const QString& referencia, const QString& cor, const QString& tamanho) const {
    for (int cod : variantes.value(referencia)) {
      const ProdutoCarregado& v = produtos[cod];
      if (v.codPad == cor && v.codTam == tamanho) return cod;
    }
    return std::nullopt;
  }
};

namespace {

using Dados = ComposicaoCarregada::Dados;

// The colour and size of the product first asked for, and the products
// being listed on the way down (a composition that holds itself stops).
struct ListagemComposicao {
  const Dados& d;
  bool recursivo, modoOperacao;
  int nivelInicial;
  QString cor, tamanho;
  QSet<int> caminho;
  std::vector<LinhaComposicaoListada> saida;

  LinhaComposicaoListada& NovaLinha(const LinhaCarregada& l, int nivel, double multiplicador) {
    LinhaComposicaoListada s;
    s.Codigo = l.cod;
    s.Nivel = nivel + 1;
    s.Quantidade = l.qua * multiplicador;
    s.Multiplicador = multiplicador;
    if (modoOperacao) s.Operacao = l.operacao;
    saida.push_back(s);
    return saida.back();
  }

  // The component's variant of the listed colour and size, in this order:
  // same colour and size, same colour without size, same size without
  // colour; none of them: the component itself.
  int VarianteComponente(const ProdutoCarregado& componente) const {
    if (cor.isEmpty() && tamanho.isEmpty()) return componente.cod;
    const QString pares[3][2] = {{cor, tamanho}, {cor, QString()}, {QString(), tamanho}};
    for (const auto& par : pares)
      if (const std::optional<int> v = d.Variante(componente.codBar, par[0], par[1])) return *v;
    return componente.cod;
  }

  void Linha(const LinhaCarregada& l, int nivel, double multiplicador) {
    const std::size_t indice = saida.size();
    NovaLinha(l, nivel, multiplicador);
    if (!modoOperacao) saida[indice].Operacao = l.obs;
    const ProdutoCarregado* componente = l.codMerSla > 0 ? d.Produto(l.codMerSla) : nullptr;
    int codigo = l.codMerSla;
    if (componente) {
      codigo = VarianteComponente(*componente);
      if (const ProdutoCarregado* variante = d.Produto(codigo)) componente = variante;
      LinhaComposicaoListada& s = saida[indice];
      s.ProdutoAchado = true;
      s.Referencia = componente->codBar;
      s.Descricao = componente->mer;
      s.Unidade = componente->uni;
    }
    if (codigo > 0) saida[indice].Componente = codigo;
    if (recursivo && l.codMerSla > 0) Mestre(l.codMerSla, nivel + 1, multiplicador * l.qua);
  }

  void LinhasVariante(const QHash<QString, std::vector<LinhaCarregada>>& tabela, const QString& valor,
                      const QString& referencia, int nivel, double multiplicador) {
    for (const LinhaCarregada& l : tabela.value(ChaveVariante(referencia, valor))) {
      LinhaComposicaoListada& s = NovaLinha(l, nivel, multiplicador);
      if (l.codMerSla > 0) s.Componente = l.codMerSla;
    }
  }

  void Mestre(int codMer, int nivel, double multiplicador) {
    const int mestre = d.Mestre(codMer).value_or(codMer);
    if (caminho.contains(codMer) || caminho.contains(mestre)) return;
    caminho << codMer << mestre;
    for (const LinhaCarregada& l : d.linhas.value(mestre)) Linha(l, nivel, multiplicador);
    // The size and colour lines belong to the product asked for, not to its
    // sub-assemblies; they count whether or not the master has general lines.
    const ProdutoCarregado* produto = d.Produto(codMer);
    if (produto && nivel == nivelInicial) {
      const tRegCliCad& inst = RegCli.Cadastro[EmpresaAtual];
      if (inst.CadMer_Tamanho) LinhasVariante(d.linhasTamanho, tamanho, produto->codBar, nivel, multiplicador);
      if (inst.CadMer_Padrao) LinhasVariante(d.linhasCor, cor, produto->codBar, nivel, multiplicador);
    }
    caminho.remove(codMer);
    caminho.remove(mestre);
  }
};

}  // namespace

ComposicaoCarregada::ComposicaoCarregada(const std::vector<int>& produtos) : d_(std::make_unique<Dados>()) {
  std::vector<int> validos;
  for (int p : produtos)
    if (p > 0) validos.push_back(p);
  std::sort(validos.begin(), validos.end());
  validos.erase(std::unique(validos.begin(), validos.end()), validos.end());
  if (validos.empty()) return;
  const QStringList chaves = ChavesAlcancadas(validos);
  d_->LerProdutos(chaves);
  d_->LerLinhasGerais(chaves);
  const tRegCliCad& inst = RegCli.Cadastro[EmpresaAtual];
  const QList<int> pedidos(validos.begin(), validos.end());
  if (inst.CadMer_Tamanho) d_->LerLinhasVariante(QStringLiteral("commertam"), QStringLiteral("codtam"), pedidos, d_->linhasTamanho);
  if (inst.CadMer_Padrao) d_->LerLinhasVariante(QStringLiteral("commerpad"), QStringLiteral("codpad"), pedidos, d_->linhasCor);
}

ComposicaoCarregada::~ComposicaoCarregada() = default;

std::vector<LinhaComposicaoListada> ComposicaoCarregada::Listar(int CodMer, int Nivel, bool Recursivo,
                                                                bool ModoOperacao, double Multiplicador) const {
  if (CodMer <= 0) return {};
  ListagemComposicao l{*d_, Recursivo, ModoOperacao, Nivel, {}, {}, {}, {}};
  if (const ProdutoCarregado* produto = d_->Produto(CodMer)) {
    l.cor = produto->codPad;
    l.tamanho = produto->codTam;
  }
  l.Mestre(CodMer, Nivel, Multiplicador);
  return std::move(l.saida);
}
