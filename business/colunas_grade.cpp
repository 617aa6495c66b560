#include "business/colunas_grade.h"

#include <QHeaderView>
#include <QWidget>

#include "foundation/db/dataset.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"

namespace {
const QString ArquivoTelas = QStringLiteral("\\ini\\telas.ini");

QString Secao(const QWidget* formulario) {
  return formulario->objectName() + QStringLiteral(".Lista.PosicaoLargura.") + Pg.gCodUsuario;
}

// The field name of the column shown at a display position (known also
// when the grid has just let its data set go).
QString CampoNaPosicao(const TDBGrid* grade, int posicao) {
  const int coluna = grade->horizontalHeader()->logicalIndex(posicao);
  return grade->Modelo()->ColunaLivre(coluna) ? QString() : grade->Modelo()->NomeColuna(coluna);
}
}  // namespace

void GravarColunasGrade(const QWidget* Formulario, const TDBGrid* Grade, int Limite) {
  TIni telas(ArquivoTelas);
  const QString secao = Secao(Formulario);
  telas.EraseSection(secao);
  const int colunas = Grade->Modelo()->columnCount();
  if (colunas <= 1) return;
  const int ate = Limite == -1 ? colunas : qMin(Limite, colunas);
  for (int p = 0; p < ate; ++p)
    telas.WriteInteger(secao, CampoNaPosicao(Grade, p),
                       Grade->columnWidth(Grade->horizontalHeader()->logicalIndex(p)));
}

void LerColunasGrade(const QWidget* Formulario, TDBGrid* Grade) {
  const TIni telas(ArquivoTelas);
  const QString secao = Secao(Formulario);
  const QStringList chaves = telas.ReadSection(secao);
  QHeaderView* cabecalho = Grade->horizontalHeader();
  const int colunas = Grade->Modelo()->columnCount();
  for (int n = 0; n < chaves.size() && n < colunas; ++n) {
    for (int logica = 0; logica < colunas; ++logica) {
      const TField* campo = Grade->Modelo()->Campo(logica);
      if (!campo || campo->FieldName() != chaves[n]) continue;
      int largura = 0;
      if (LerInteiro(telas.ReadString(secao, chaves[n]), largura)) Grade->setColumnWidth(logica, largura);
      cabecalho->moveSection(cabecalho->visualIndex(logica), n);
      break;
    }
  }
}
