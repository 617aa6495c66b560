// What the production order form remembers of its layout: the document
// list's height per user in \ini\config.ini, and in \ini\Telas.ini the
// column order of both grids and the width of their name columns.
#include <QFontMetrics>
#include <QHeaderView>
#include <QSplitter>
#include <QTableWidget>

#include "foundation/geral/banco.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "production/orders/demand/grade_produtos.h"
#include "production/orders/demand/movgerpro.h"

namespace {
const QString ConfigDisposicao = QStringLiteral("\\ini\\config.ini");
const QString TelasDisposicao = QStringLiteral("\\ini\\Telas.ini");

QString OrdemColunas(const QTableWidget* grade) {
  QStringList ordem;
  const QHeaderView* h = grade->horizontalHeader();
  for (int v = 0; v < h->count(); ++v) ordem << QString::number(h->logicalIndex(v));
  return ordem.join(u',');
}

// A saved order is applied only when it names every column once.
void AplicarOrdemColunas(QTableWidget* grade, const QString& salvo) {
  const QStringList partes = salvo.split(u',', Qt::SkipEmptyParts);
  QHeaderView* h = grade->horizontalHeader();
  if (partes.size() != h->count()) return;
  QList<int> ordem;
  for (const QString& p : partes) {
    bool ok = false;
    const int c = p.toInt(&ok);
    if (!ok || c < 0 || c >= h->count() || ordem.contains(c)) return;
    ordem << c;
  }
  for (int v = 0; v < ordem.size(); ++v) h->moveSection(h->visualIndex(ordem[v]), v);
}

// The column whose header carries the field name "Mer"; -1 without one.
int ColunaNome(const QTableWidget* grade, int padrao) {
  for (int c = 0; c < grade->columnCount(); ++c)
    if (const QTableWidgetItem* t = grade->horizontalHeaderItem(c); t && t->data(Qt::UserRole).toString() == u"Mer")
      return c;
  return padrao < grade->columnCount() ? padrao : -1;
}

int LetrasNome(const QString& secao) {
  const int padrao = qMax(TamanhoCampoTabela(QStringLiteral("mercador"), QStringLiteral("Mer")), 10);
  return LerValorIni(TelasDisposicao, secao, QStringLiteral("Mer"), QString::number(padrao)).toInt();
}
}  // namespace

void TmovGerPro::RestaurarDisposicao() {
  const QString secao = objectName() + u'.' + Pg.gCodUsuario;
  const int altura = LerValorIni(ConfigDisposicao, secao, QStringLiteral("Splitter1")).toInt();
  if (altura > 0) Splitter1->setSizes({altura, qMax(Splitter1->height() - altura, altura)});
  const QString layout = objectName() + QStringLiteral(".layout");
  AplicarOrdemColunas(tPro, LerValorIni(TelasDisposicao, layout, QStringLiteral("tPro.Colunas")));
  const int letra = QFontMetrics(tPro->font()).averageCharWidth();
  tPro->setColumnWidth(ColunaProduto::Mer, LetrasNome(objectName() + QStringLiteral(".Mer")) * letra);
  ColunasMateriaisRestauradas();
}

// The materials grid gets its columns from its command: its order and name
// width are applied once it has them.
void TmovGerPro::ColunasMateriaisRestauradas() {
  if (materiaisDispostos_ || tIns->columnCount() == 0) return;
  materiaisDispostos_ = true;
  AplicarOrdemColunas(tIns, LerValorIni(TelasDisposicao, objectName() + QStringLiteral(".layout"),
                                        QStringLiteral("tIns.Colunas")));
  if (const int c = ColunaNome(tIns, -1); c >= 0)
    tIns->setColumnWidth(c, LetrasNome(objectName() + QStringLiteral(".Ins")) * QFontMetrics(tIns->font()).averageCharWidth());
}

void TmovGerPro::SalvarDisposicao() {
  const QList<int> alturas = Splitter1->sizes();
  if (!alturas.isEmpty())
    GravarValorIni(ConfigDisposicao, objectName() + u'.' + Pg.gCodUsuario, QStringLiteral("Splitter1"),
                   QString::number(alturas.first()));
  const QString layout = objectName() + QStringLiteral(".layout");
  GravarValorIni(TelasDisposicao, layout, QStringLiteral("tPro.Colunas"), OrdemColunas(tPro));
  const int letra = qMax(QFontMetrics(tPro->font()).averageCharWidth(), 1);
  GravarValorIni(TelasDisposicao, objectName() + QStringLiteral(".Mer"), QStringLiteral("Mer"),
                 QString::number(tPro->columnWidth(ColunaProduto::Mer) / letra));
  if (!materiaisDispostos_) return;
  GravarValorIni(TelasDisposicao, layout, QStringLiteral("tIns.Colunas"), OrdemColunas(tIns));
  if (const int c = ColunaNome(tIns, -1); c >= 0)
    GravarValorIni(TelasDisposicao, objectName() + QStringLiteral(".Ins"), QStringLiteral("Mer"),
                   QString::number(tIns->columnWidth(c) / letra));
}
