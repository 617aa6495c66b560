#include "business/grade_tamanhos.h"

#include <QHash>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "business/grade_celulas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/separadores.h"

namespace {

// The description column: an item whose description has a second line is
// never merged with another.
constexpr int ColDescricao = 4;

struct Colunas {
  int referencia, cor, fixas, tamanho, quantidade, valor, valor2, total, total2;
  bool temValor, temValor2, temTotal2;
};

bool DuasLinhas(const QString& descricao) {
  const qsizetype quebra = descricao.indexOf(u'\n');
  return quebra >= 0 && !descricao.mid(quebra + 1).trimmed().isEmpty();
}

// The values as a key compares them (two decimals), each text read once
// per run: a long listing repeats few values.
struct ValoresDaChave {
  QHash<QString, QString> lidos;
  QString operator()(const QString& texto) {
    const auto achado = lidos.constFind(texto);
    if (achado != lidos.cend()) return *achado;
    return *lidos.insert(texto, FormatarNumeroN(ConverterReal(texto)));
  }
};

// Reference|colour[|value][|second value]: lines with equal keys add up.
template <typename Ler>
QString Chave(const Colunas& c, Ler celula, ValoresDaChave& valores) {
  QString chave = celula(c.referencia) + u'|' + celula(c.cor);
  if (c.temValor) chave += u'|' + valores(celula(c.valor));
  if (c.temValor2) chave += u'|' + valores(celula(c.valor2));
  return chave;
}

// Texts read as numbers once per run: the items repeat few quantities and
// prices, and the size and quantity cells few sums.  Running money totals,
// which seldom repeat, are read afresh.
struct LeiturasReais {
  QHash<QString, double> lidos;
  double operator()(const QString& texto) {
    const auto achado = lidos.constFind(texto);
    if (achado != lidos.cend()) return *achado;
    return *lidos.insert(texto, ConverterReal(texto));
  }
};

// The size columns of a plain table: one per registered size, then sizes
// the table lacks as they come; found by title without scanning.
struct ColunasTamanho {
  CopiaGrade& destino;
  int fixas;
  QHash<QString, int> porTitulo;
  int Coluna(const QString& titulo) {
    const auto achada = porTitulo.constFind(titulo);
    if (achada != porTitulo.cend()) return *achada;
    const int nova = int(destino.titulos.size());
    destino.titulos << titulo;
    for (QStringList& linha : destino.linhas) linha << QString();
    porTitulo.insert(titulo, nova);
    return nova;
  }
};

void Preparar(CopiaGrade& destino, ColunasTamanho& tamanhos) {
  destino.titulos = QStringList(tamanhos.fixas);
  destino.linhas.clear();
  for (const QString& tam : TamanhosCadastrados()) tamanhos.Coluna(tam);
}

// The rows of each merge key, in order, so that the search from a row on
// needs no scan.
using LinhasPorChave = QHash<QString, std::vector<int>>;

// The Destino row where the search starts.
int Inicio(const CopiaGrade& destino, const Colunas& c, int ultima, const QString& referencia, bool continuar) {
  if (ultima >= 0 && !referencia.isEmpty() && destino.linhas[ultima].value(c.referencia) == referencia) {
    int inicio = ultima;
    while (inicio > 0 && destino.linhas[inicio - 1].value(c.referencia) == referencia) --inicio;
    return inicio;
  }
  return continuar && ultima >= 0 ? ultima + 1 : 0;
}

// The first row from inicio on with the key, or -1.
int LinhaDaChave(const LinhasPorChave& porChave, const QString& chave, int inicio) {
  const auto achadas = porChave.constFind(chave);
  if (achadas == porChave.cend()) return -1;
  const auto l = std::lower_bound(achadas->begin(), achadas->end(), inicio);
  return l == achadas->end() ? -1 : *l;
}

void IniciarLinha(QStringList& linha, const Colunas& c, const QStringList& item) {
  for (int col = 0; col < c.fixas && col < item.size(); ++col) linha[col] = item[col];
  if (c.temValor) linha[c.valor] = item.value(c.valor);
  if (c.temValor2) linha[c.valor2] = item.value(c.valor2);
  linha[c.quantidade].clear();
  linha[c.total].clear();
  if (c.temTotal2) linha[c.total2].clear();
}

QString TresDecimais(double v) {
  return QString::asprintf("%.3f", v).replace(u'.', SeparadorDecimalAtual());
}

QString CincoInteiros(double v) { return QString::asprintf("%5.0f", v); }

// Every sum of a line is rounded as its text shows it: the next item adds
// to the figure the text reads back as.  A whole figure below 10^11 reads
// back as itself (checked once per run against the session's separators),
// so its text is written when the run ends; any other figure goes through
// its text at once, as the printout has always done.
constexpr double LimiteInteiroExato = 1e11;

bool InteiroExato(double x) { return x != 0 && std::fabs(x) < LimiteInteiroExato && x == std::trunc(x); }

bool CentavosExatos(const Decimal& x) {
  return x != Decimal() && x.ParaDouble() < LimiteInteiroExato && x.ParaDouble() > -LimiteInteiroExato;
}

// Whether the session's separators read the texts of the sums back exactly.
bool LeiturasExatas() {
  for (double x : {1.0, -7.0, 1234567.0, -98765432109.0}) {
    if (ConverterReal(CincoInteiros(x)) != x || ConverterReal(TresDecimais(x)) != x ||
        ConverterReal(FormatarNumeroN(x)) != x)
      return false;
  }
  for (const char* t : {"0.01", "-1234567.89", "98765432109.99"}) {
    const Decimal x = *Decimal::LerSimples(QString::fromLatin1(t));
    if (ConverterMoeda(FormatarNumeroN(x.ParaDouble())) != x) return false;
  }
  return true;
}

struct SomaReal {
  double valor = 0;  // the figure the text reads back as (an empty text reads 0)
  QString texto;
  bool pendente = false, usada = false;
  void Somar(double parcela, QString (*formatar)(double), bool exatas) {
    const double x = valor + parcela;
    usada = true;
    if (exatas && InteiroExato(x)) {
      valor = x, pendente = true;
      return;
    }
    texto = formatar(x), valor = ConverterReal(texto), pendente = false;
  }
  QString Texto(QString (*formatar)(double)) const { return pendente ? formatar(valor) : texto; }
};

struct SomaMoeda {
  Decimal valor;
  QString texto;
  bool pendente = false, usada = false;
  void Somar(const Decimal& parcela, bool exatas) {
    const Decimal x = ArredondarValor(valor + parcela);
    usada = true;
    if (exatas && CentavosExatos(x)) {
      valor = x, pendente = true;
      return;
    }
    texto = FormatarNumeroN(x.ParaDouble()), valor = ConverterMoeda(texto), pendente = false;
  }
  QString Texto() const { return pendente ? FormatarNumeroN(valor.ParaDouble()) : texto; }
};

// The sums of one Destino line, kept as figures until the run ends.
struct SomasLinha {
  std::vector<SomaReal> tamanhos;  // by column, from the first size column on
  SomaReal quantidade, total2;
  SomaMoeda total;
};

void Somar(SomasLinha& somas, const Colunas& c, int colTamanho, const QStringList& item, LeiturasReais& real,
           bool exatas) {
  const double quantidade = real(item.value(c.quantidade));
  // An absent value adds nothing to the totals.
  const double valor = c.temValor ? real(item.value(c.valor)) : 0.0;
  const double valor2 = c.temValor2 ? real(item.value(c.valor2)) : 0.0;
  const std::size_t t = std::size_t(colTamanho - c.fixas);
  if (somas.tamanhos.size() <= t) somas.tamanhos.resize(t + 1);
  somas.tamanhos[t].Somar(quantidade, CincoInteiros, exatas);
  somas.quantidade.Somar(quantidade, TresDecimais, exatas);
  somas.total.Somar(Decimal::DeDouble(quantidade * valor), exatas);
  if (c.temTotal2) somas.total2.Somar(quantidade * valor2, FormatarNumeroN, exatas);
}

void EscreverSomas(QStringList& linha, const Colunas& c, const SomasLinha& somas) {
  for (std::size_t t = 0; t < somas.tamanhos.size(); ++t)
    if (somas.tamanhos[t].usada) linha[c.fixas + int(t)] = somas.tamanhos[t].Texto(CincoInteiros);
  if (somas.quantidade.usada) linha[c.quantidade] = somas.quantidade.Texto(TresDecimais);
  if (somas.total.usada) linha[c.total] = somas.total.Texto();
  if (c.temTotal2 && somas.total2.usada) linha[c.total2] = somas.total2.Texto(FormatarNumeroN);
}

void RemoverColunasVazias(CopiaGrade& destino, int fixas) {
  for (int col = int(destino.titulos.size()) - 1; col >= fixas; --col) {
    bool vazia = true;
    for (std::size_t l = 0; l < destino.linhas.size() && vazia; ++l) vazia = destino.linhas[l][col].isEmpty();
    if (!vazia) continue;
    destino.titulos.removeAt(col);
    for (QStringList& linha : destino.linhas) linha.removeAt(col);
  }
}

// The first column from `fixas` on titled `titulo`, or a new one at the end.
int ColunaTitulada(QTableWidget* destino, int fixas, const QString& titulo) {
  for (int col = fixas; col < destino->columnCount(); ++col)
    if (Titulo(destino, col) == titulo) return col;
  const int nova = destino->columnCount();
  destino->insertColumn(nova);
  DefinirTitulo(destino, nova, titulo);
  return nova;
}

void EscreverGrade(const CopiaGrade& origem, QTableWidget* destino) {
  destino->clear();
  destino->setRowCount(int(origem.linhas.size()));
  destino->setColumnCount(int(origem.titulos.size()));
  for (int c = 0; c < origem.titulos.size(); ++c) DefinirTitulo(destino, c, origem.titulos[c]);
  for (int l = 0; l < int(origem.linhas.size()); ++l)
    for (int c = 0; c < origem.linhas[l].size(); ++c)
      if (!origem.linhas[l][c].isEmpty()) DefinirCelula(destino, l, c, origem.linhas[l][c]);
}

}  // namespace

QStringList TamanhosCadastrados() {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select tam from tamanho order by ord, tam");
  q.Open();
  QStringList tamanhos;
  for (q.First(); !q.Eof(); q.Next()) tamanhos << q.FieldByName(QStringLiteral("tam"))->AsString();
  return tamanhos;
}

void GerarGradeTamanhos(const CopiaGrade& Origem, CopiaGrade& Destino, bool ContinuarBusca, int ColReferencia,
                        int ColCor, int ColunasFixas, int ColTamanho, int ColQuantidade, int ColValor, int ColValor2,
                        int ColTotal, int ColTotal2) {
  const Colunas c{ColReferencia, ColCor,     ColunasFixas, ColTamanho, ColQuantidade,
                  ColValor < 0 ? ColReferencia : ColValor, ColValor2 < 0 ? ColReferencia : ColValor2,
                  ColTotal,      ColTotal2,  ColValor >= 0, ColValor2 >= 0, ColTotal2 != -1};
  const CopiaGrade origem = &Origem == &Destino ? Origem : CopiaGrade();
  const CopiaGrade& fonte = &Origem == &Destino ? origem : Origem;
  ColunasTamanho tamanhos{Destino, ColunasFixas, {}};
  Preparar(Destino, tamanhos);
  LinhasPorChave porChave;
  ValoresDaChave valores;
  LeiturasReais real;
  std::vector<SomasLinha> somas;
  const bool exatas = LeiturasExatas();
  int ultima = -1;
  for (std::size_t i = 0; i < fonte.linhas.size(); ++i) {
    const QStringList& item = fonte.linhas[i];
    if (!Destino.titulos.isEmpty()) Destino.titulos[0] = QString::number(i + 1);
    const QString chave = Chave(c, [&](int col) { return item.value(col); }, valores);
    const bool separada = DuasLinhas(item.value(ColDescricao));
    const int inicio = Inicio(Destino, c, ultima, item.value(c.referencia), ContinuarBusca);
    const int colTamanho = tamanhos.Coluna(item.value(ColTamanho));
    int l = separada ? -1 : LinhaDaChave(porChave, chave, inicio);
    if (l < 0) {
      l = int(Destino.linhas.size());
      Destino.linhas.emplace_back(Destino.titulos.size());
      IniciarLinha(Destino.linhas.back(), c, item);
      somas.emplace_back();
      if (!separada) porChave[chave].push_back(l);
    }
    Somar(somas[l], c, colTamanho, item, real, exatas);
    ultima = l;
  }
  for (std::size_t l = 0; l < somas.size(); ++l) EscreverSomas(Destino.linhas[l], c, somas[l]);
  RemoverColunasVazias(Destino, ColunasFixas);
}

void GerarGradeTamanhos(const QTableWidget* Origem, QTableWidget* Destino, bool ContinuarBusca, int ColReferencia,
                        int ColCor, int ColunasFixas, int ColTamanho, int ColQuantidade, int ColValor, int ColValor2,
                        int ColTotal, int ColTotal2) {
  const CopiaGrade origem = CopiarGrade(Origem);
  CopiaGrade destino;
  GerarGradeTamanhos(origem, destino, ContinuarBusca, ColReferencia, ColCor, ColunasFixas, ColTamanho, ColQuantidade,
                     ColValor, ColValor2, ColTotal, ColTotal2);
  EscreverGrade(destino, Destino);
}

namespace {

// The whole values go into a copy of Origem's value column; each whole
// text remembers the text Origem showed for it.
void TrocarPorInteiros(CopiaGrade& copia, int coluna, const std::vector<Decimal>& valores,
                       QHash<QString, QString>& mostrados) {
  if (coluna < 0) return;
  for (std::size_t l = 0; l < copia.linhas.size() && l < valores.size(); ++l) {
    QStringList& linha = copia.linhas[l];
    if (linha.size() <= coluna) continue;
    const QString inteiro = valores[l].Formatar(4, false);
    if (!mostrados.contains(inteiro)) mostrados.insert(inteiro, linha[coluna]);
    linha[coluna] = inteiro;
  }
}

void MostrarComoOrigem(CopiaGrade& destino, int coluna, const QHash<QString, QString>& mostrados) {
  if (coluna < 0) return;
  for (QStringList& linha : destino.linhas) {
    if (linha.size() <= coluna) continue;
    const auto achado = mostrados.constFind(linha[coluna]);
    if (achado != mostrados.cend()) linha[coluna] = *achado;
  }
}

}  // namespace

void GerarGradeTamanhosValoresInteiros(const CopiaGrade& Origem, const std::vector<Decimal>& Valores,
                                       const std::vector<Decimal>& Valores2, CopiaGrade& Destino, bool ContinuarBusca,
                                       int ColReferencia, int ColCor, int ColunasFixas, int ColTamanho,
                                       int ColQuantidade, int ColValor, int ColValor2, int ColTotal, int ColTotal2) {
  CopiaGrade copia = Origem;
  QHash<QString, QString> mostrados, mostrados2;
  TrocarPorInteiros(copia, ColValor, Valores, mostrados);
  TrocarPorInteiros(copia, ColValor2, Valores2, mostrados2);
  GerarGradeTamanhos(copia, Destino, ContinuarBusca, ColReferencia, ColCor, ColunasFixas, ColTamanho, ColQuantidade,
                     ColValor, ColValor2, ColTotal, ColTotal2);
  MostrarComoOrigem(Destino, ColValor, mostrados);
  MostrarComoOrigem(Destino, ColValor2, mostrados2);
}

void GerarGradeTamanhosValoresInteiros(const QTableWidget* Origem, const std::vector<Decimal>& Valores,
                                       const std::vector<Decimal>& Valores2, QTableWidget* Destino,
                                       bool ContinuarBusca, int ColReferencia, int ColCor, int ColunasFixas,
                                       int ColTamanho, int ColQuantidade, int ColValor, int ColValor2, int ColTotal,
                                       int ColTotal2) {
  const CopiaGrade origem = CopiarGrade(Origem);
  CopiaGrade destino;
  GerarGradeTamanhosValoresInteiros(origem, Valores, Valores2, destino, ContinuarBusca, ColReferencia, ColCor,
                                    ColunasFixas, ColTamanho, ColQuantidade, ColValor, ColValor2, ColTotal, ColTotal2);
  EscreverGrade(destino, Destino);
}

void GerarGradeCruzada(const QTableWidget* Origem, QTableWidget* Destino) {
  const CopiaGrade origem = CopiarGrade(Origem);
  const int chaves = static_cast<int>(origem.titulos.size()) - 2;   // the row-key columns
  Destino->clear();
  Destino->setRowCount(0);
  Destino->setColumnCount(qMax(chaves, 0));
  if (chaves < 0) return;

  auto chaveLinha = [&](auto celula) {
    QString chave;
    for (int col = 0; col < chaves; ++col) chave += u'-' + celula(col);
    return chave;
  };
  for (const QStringList& item : origem.linhas) {
    const QString chave = chaveLinha([&](int col) { return item.value(col); });
    int l = 0;
    while (l < Destino->rowCount() && chaveLinha([&](int col) { return Celula(Destino, l, col); }) != chave) ++l;
    if (l == Destino->rowCount()) Destino->insertRow(l);
    const int coluna = ColunaTitulada(Destino, chaves, item.value(chaves));
    for (int col = 0; col < chaves; ++col) DefinirCelula(Destino, l, col, item.value(col));
    DefinirCelula(Destino, l, coluna, item.value(chaves + 1));
  }
}
