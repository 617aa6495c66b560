#include "business/grade_tamanhos.h"

#include <QTableWidget>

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

// Reference|colour[|value][|second value]: lines with equal keys add up.
template <typename Ler>
QString Chave(const Colunas& c, Ler celula) {
  QString chave = celula(c.referencia) + u'|' + celula(c.cor);
  if (c.temValor) chave += u'|' + FormatarNumeroN(ConverterReal(celula(c.valor)));
  if (c.temValor2) chave += u'|' + FormatarNumeroN(ConverterReal(celula(c.valor2)));
  return chave;
}

QStringList TamanhosCadastrados() {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select tam from tamanho order by ord, tam");
  q.Open();
  QStringList tamanhos;
  for (q.First(); !q.Eof(); q.Next()) tamanhos << q.FieldByName(QStringLiteral("tam"))->AsString();
  return tamanhos;
}

void Preparar(QTableWidget* destino, int fixas, int linhas) {
  const QStringList tamanhos = TamanhosCadastrados();
  destino->clear();
  destino->setRowCount(linhas);
  destino->setColumnCount(fixas + static_cast<int>(tamanhos.size()));
  for (int c = 0; c < fixas; ++c) DefinirTitulo(destino, c, QString());
  for (int i = 0; i < tamanhos.size(); ++i) DefinirTitulo(destino, fixas + i, tamanhos[i]);
}

// The Destino row where the search starts.
int Inicio(const QTableWidget* destino, const Colunas& c, int ultima, const QString& referencia, bool continuar) {
  if (ultima >= 0 && !referencia.isEmpty() && Celula(destino, ultima, c.referencia) == referencia) {
    int inicio = ultima;
    while (inicio > 0 && Celula(destino, inicio - 1, c.referencia) == referencia) --inicio;
    return inicio;
  }
  return continuar && ultima >= 0 ? ultima + 1 : 0;
}

int LinhaDestino(QTableWidget* destino, const Colunas& c, int inicio, const QString& chave, bool separada) {
  int l = inicio;
  for (; l < destino->rowCount(); ++l) {
    if (Celula(destino, l, c.referencia).isEmpty()) return l;
    if (separada || DuasLinhas(Celula(destino, l, ColDescricao))) continue;
    if (Chave(c, [&](int col) { return Celula(destino, l, col); }) == chave) return l;
  }
  destino->insertRow(l);
  return l;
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

void IniciarLinha(QTableWidget* destino, const Colunas& c, int l, const QStringList& item) {
  for (int col = 0; col < c.fixas && col < item.size(); ++col) DefinirCelula(destino, l, col, item[col]);
  if (c.temValor) DefinirCelula(destino, l, c.valor, item.value(c.valor));
  if (c.temValor2) DefinirCelula(destino, l, c.valor2, item.value(c.valor2));
  DefinirCelula(destino, l, c.quantidade, QString());
  DefinirCelula(destino, l, c.total, QString());
  if (c.temTotal2) DefinirCelula(destino, l, c.total2, QString());
}

QString TresDecimais(double v) {
  return QString::asprintf("%.3f", v).replace(u'.', SeparadorDecimalAtual());
}

void Somar(QTableWidget* destino, const Colunas& c, int l, int colTamanho, const QStringList& item) {
  const double quantidade = ConverterReal(item.value(c.quantidade));
  // An absent value adds nothing to the totals.
  const double valor = c.temValor ? ConverterReal(item.value(c.valor)) : 0.0;
  const double valor2 = c.temValor2 ? ConverterReal(item.value(c.valor2)) : 0.0;
  DefinirCelula(destino, l, colTamanho,
                QString::asprintf("%5.0f", ConverterReal(Celula(destino, l, colTamanho)) + quantidade));
  DefinirCelula(destino, l, c.quantidade, TresDecimais(ConverterReal(Celula(destino, l, c.quantidade)) + quantidade));
  const Decimal total = ArredondarValor(ConverterMoeda(Celula(destino, l, c.total)) + Decimal::DeDouble(quantidade * valor));
  DefinirCelula(destino, l, c.total, FormatarNumeroN(total.ParaDouble()));
  if (c.temTotal2)
    DefinirCelula(destino, l, c.total2,
                  FormatarNumeroN(ConverterReal(Celula(destino, l, c.total2)) + quantidade * valor2));
}

void RemoverSobras(QTableWidget* destino, const Colunas& c) {
  while (destino->rowCount() > 0 && Celula(destino, destino->rowCount() - 1, c.referencia).isEmpty())
    destino->removeRow(destino->rowCount() - 1);
  for (int col = destino->columnCount() - 1; col >= c.fixas; --col) {
    bool vazia = true;
    for (int l = 0; l < destino->rowCount() && vazia; ++l) vazia = Celula(destino, l, col).isEmpty();
    if (vazia) destino->removeColumn(col);
  }
}

}  // namespace

void GerarGradeTamanhos(const QTableWidget* Origem, QTableWidget* Destino, bool ContinuarBusca, int ColReferencia,
                        int ColCor, int ColunasFixas, int ColTamanho, int ColQuantidade, int ColValor, int ColValor2,
                        int ColTotal, int ColTotal2) {
  const Colunas c{ColReferencia, ColCor,     ColunasFixas, ColTamanho, ColQuantidade,
                  ColValor < 0 ? ColReferencia : ColValor, ColValor2 < 0 ? ColReferencia : ColValor2,
                  ColTotal,      ColTotal2,  ColValor >= 0, ColValor2 >= 0, ColTotal2 != -1};
  const CopiaGrade origem = CopiarGrade(Origem);
  Preparar(Destino, ColunasFixas, static_cast<int>(origem.linhas.size()));

  int ultima = -1;
  for (std::size_t i = 0; i < origem.linhas.size(); ++i) {
    const QStringList& item = origem.linhas[i];
    if (Destino->columnCount() > 0) DefinirTitulo(Destino, 0, QString::number(i + 1));
    const QString chave = Chave(c, [&](int col) { return item.value(col); });
    const int inicio = Inicio(Destino, c, ultima, item.value(c.referencia), ContinuarBusca);
    const int l = LinhaDestino(Destino, c, inicio, chave, DuasLinhas(item.value(ColDescricao)));
    const int colTamanho = ColunaTitulada(Destino, ColunasFixas, item.value(ColTamanho));
    if (Celula(Destino, l, c.referencia).isEmpty()) IniciarLinha(Destino, c, l, item);
    Somar(Destino, c, l, colTamanho, item);
    ultima = l;
  }
  RemoverSobras(Destino, c);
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
