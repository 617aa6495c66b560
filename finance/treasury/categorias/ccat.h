#pragma once
// tcadCat ("Cadastro de Categoria"): the categories (`Categori`), which are
// the companies or branches of the installation.  A branch names the folder
// of its own installation; a company saved while one is current takes its
// own code as stock location when none was given.
#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"
#include "masterdata/parties/pastas_parceiros.h"

class QPushButton;
class Tabela;
class TDataSource;
class TDBEdit;
class TDBGrid;

class tcadCat : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tcadCat(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  TDBEdit* eDirFil;
  QPushButton* bDirFil;   // "...": the branch folder
  TDBGrid* DBGrid1;
  // The installation's own sheets (telas.ini) around the designed panel.
  PastasParceiro Pastas;

protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
  void EscolherDiretorio();
  // The chooser over the category's name; true and DirFil written when a
  // folder was chosen.
  bool ProcurarDiretorio();
  void AntesDeGravar();
  void DepoisDeGravar();
};
