#pragma once
// A home panel of the main window: a framed box on the start panel with
// its title and, below it, read-only grids over its queries.  The panels
// are placed by the main window (paineis_inicio.h); each lays out its own
// contents.
#include <QFrame>
#include <vector>

#include "foundation/ui/colunas_grade.h"

class Consulta;
class QLabel;
class QVBoxLayout;
class TDBGrid;

class PainelConsulta : public QFrame {
  Q_OBJECT
public:
  // Hidden until the user's right shows it.  The title is also the panel's
  // accessible name.
  PainelConsulta(QWidget* pai, const QString& nome, const QString& titulo, int largura, int altura);

  QLabel* Titulo() const { return titulo_; }
  // A query of the panel, owned by it, named nome ("qCot").
  Consulta* NovaConsulta(const QString& nome);
  // A read-only grid over q, through a data source named "ds" + the query's
  // name without its first letter; the grid is "g" + the same.  It shows
  // only the columns given (titles and formats; ExibirColunas) and is
  // published as nome (its accessible name).
  TDBGrid* AdicionarGrade(Consulta* q, std::vector<ColunaGrade> colunas, const QString& nome);

protected:
  QVBoxLayout* Layout() const { return layout_; }

private:
  QLabel* titulo_;
  QVBoxLayout* layout_;
};

// The base text of a query (its lines joined by line breaks) run with
// condicao at the marker "/*w*/": the query is closed, given the new text
// and opened.
void AbrirComCondicao(Consulta& q, const QString& base, const QString& condicao);
