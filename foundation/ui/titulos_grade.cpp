#include "foundation/ui/titulos_grade.h"

#include <QFontMetrics>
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
  const QFontMetrics medida(FonteDoTitulo(cabecalho));
  int maior = 0;
  for (const QString& linha : titulo.split(u'\n')) maior = std::max(maior, medida.horizontalAdvance(linha));
  return maior + 2 * cabecalho.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &cabecalho);
}
}  // namespace

void AlargarColunasAosTitulos(QTableView& grade) {
  QHeaderView* cabecalho = grade.horizontalHeader();
  const QAbstractItemModel* modelo = grade.model();
  if (!cabecalho || !modelo) return;
  cabecalho->ensurePolished();
  for (int c = 0; c < modelo->columnCount(); ++c) {
    if (cabecalho->isSectionHidden(c) || LarguraSalva(grade, c)) continue;
    const int precisa = LarguraTitulo(*cabecalho, modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    if (cabecalho->sectionResizeMode(c) == QHeaderView::Stretch) {
      // A column that takes the room left is never squeezed below its title:
      // the grid scrolls instead.
      if (cabecalho->minimumSectionSize() < precisa) cabecalho->setMinimumSectionSize(precisa);
      continue;
    }
    if (cabecalho->sectionResizeMode(c) != QHeaderView::Interactive) continue;
    if (cabecalho->sectionSize(c) > 0 && cabecalho->sectionSize(c) < precisa) cabecalho->resizeSection(c, precisa);
  }
}

QFont FonteDoTitulo(const QHeaderView& cabecalho) {
  QFont fonte = cabecalho.font();
  if (cabecalho.highlightSections()) fonte.setBold(true);
  return fonte;
}

void MarcarLarguraSalva(QTableView& grade, int coluna) {
  QVariantList salvas = grade.property(kLargurasSalvas).toList();
  if (!salvas.contains(coluna)) salvas << coluna;
  grade.setProperty(kLargurasSalvas, salvas);
}
