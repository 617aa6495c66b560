#include "foundation/ui/titulos_grade.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <algorithm>

namespace {
const char* const kLargurasSalvas = "LargurasSalvasUsuario";

bool LarguraSalva(const QTableView& grade, int coluna) {
  return grade.property(kLargurasSalvas).toList().contains(coluna);
}

int LarguraTitulo(const QHeaderView& cabecalho, const QString& titulo) {
  int maior = 0;
  for (const QString& linha : titulo.split(u'\n')) maior = std::max(maior, cabecalho.fontMetrics().horizontalAdvance(linha));
  return maior + 2 * cabecalho.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &cabecalho);
}
}  // namespace

void AlargarColunasAosTitulos(QTableView& grade) {
  QHeaderView* cabecalho = grade.horizontalHeader();
  const QAbstractItemModel* modelo = grade.model();
  if (!cabecalho || !modelo) return;
  cabecalho->ensurePolished();
  for (int c = 0; c < modelo->columnCount(); ++c) {
    if (cabecalho->isSectionHidden(c) || cabecalho->sectionResizeMode(c) != QHeaderView::Interactive ||
        LarguraSalva(grade, c))
      continue;
    const int precisa = LarguraTitulo(*cabecalho, modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    if (cabecalho->sectionSize(c) > 0 && cabecalho->sectionSize(c) < precisa) cabecalho->resizeSection(c, precisa);
  }
}

void MarcarLarguraSalva(QTableView& grade, int coluna) {
  QVariantList salvas = grade.property(kLargurasSalvas).toList();
  if (!salvas.contains(coluna)) salvas << coluna;
  grade.setProperty(kLargurasSalvas, salvas);
}
