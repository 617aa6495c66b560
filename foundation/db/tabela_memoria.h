#pragma once
// TabelaMemoria: a data set whose rows live in memory only, such as a form's
// working grid rebuilt from the database.  Its fields are declared with
// AdicionarCampo before it opens; Append, Edit, Post, Delete, filters,
// ranges, IndexFieldNames and Locate work as on any data set, and nothing
// is ever written to the database (opening binds it to the connection as
// any data set, and sends nothing).  The rows outlive a change of filter or
// order and a Close/Open; Esvaziar drops them.
#include <QMap>
#include <QString>
#include <memory>

#include "foundation/db/dataset.h"

struct LinhasMemoria;

class TabelaMemoria : public TDataSet {
  Q_OBJECT
public:
  explicit TabelaMemoria(QObject* owner = nullptr);
  ~TabelaMemoria() override;
  Tipo TipoDataSet() const override { return Tipo::Consulta; }

  // Drops every row; an open data set stays open, empty.
  void Esvaziar();
  // Adds every row of origem (an open data set), first to last in its
  // current order and filter, without moving origem or running any event:
  // each field takes the stored value of origem's field of the same name,
  // or of the field that `de` names for it (nome aqui -> nome lá); a field
  // origem lacks stays empty.  Values go as the program reads them
  // (ValorNaLinha), so the two fields should be of one kind.  Returns the
  // rows added.
  int CopiarRegistros(const TDataSet& origem, const QMap<QString, QString>& de = {});

  // The rows as they are now, and the way back to them: a form that changes
  // its grid while database work that may still roll back is running puts
  // the grid back when it does.  Restaurar cancels a pending edit and
  // leaves the data set on its first row.
  using Retrato = std::shared_ptr<const LinhasMemoria>;
  Retrato Fotografar() const;
  void Restaurar(const Retrato& retrato);

protected:
  std::unique_ptr<FonteLinhas> CriarFonte() override;

private:
  void TrocarLinhas(std::shared_ptr<LinhasMemoria> linhas);

  std::shared_ptr<LinhasMemoria> linhas_;
};
