#include "purchasing/representative/layout_grade_arquivo.h"

#include <QHeaderView>
#include <QSet>
#include <QStringList>

#include "foundation/ini/ini.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"

namespace {
const QString kSecaoLayoutGradeArquivo = QStringLiteral("Colunas");
}  // namespace

bool CarregarLayoutGradeArquivo(TDBGrid& grade, const QString& arquivo) {
  const TIni ini(arquivo);
  const QStringList campos = ini.ReadSection(kSecaoLayoutGradeArquivo);
  const int colunas = grade.Modelo()->columnCount();
  if (campos.isEmpty() || campos.size() != colunas) return false;
  for (const QString& campo : campos)
    if (grade.ColunaDoCampo(campo) < 0) return false;
  grade.OrdenarColunas(campos);
  for (const QString& campo : campos) {
    const int largura = ini.ReadString(kSecaoLayoutGradeArquivo, campo).trimmed().toInt();
    if (largura > 0) grade.setColumnWidth(grade.ColunaDoCampo(campo), largura);
  }
  return true;
}

void SalvarLayoutGradeArquivo(const TDBGrid& grade, const QString& arquivo) {
  const int colunas = grade.Modelo()->columnCount();
  if (colunas == 0) return;
  TIni ini(arquivo);
  ini.EraseSection(kSecaoLayoutGradeArquivo);
  const QHeaderView* cabecalho = grade.horizontalHeader();
  for (int visual = 0; visual < colunas; ++visual) {
    const int coluna = cabecalho->logicalIndex(visual);
    ini.WriteInteger(kSecaoLayoutGradeArquivo, grade.Modelo()->NomeColuna(coluna), grade.columnWidth(coluna));
  }
  ini.Gravar();
}
