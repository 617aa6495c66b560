#pragma once
// The register of fixed assets tCadPat ("Patrimônio") on `Pat`.  An asset's
// product (`codmer`) belongs to a product section, and the section defines
// properties (`prosecmer`); the grid sgProPat shows one row per property
// with the asset's value (`ProPat.pro`), editable while the asset is, and
// stored in the same transaction as the asset's post.
#include <QList>
#include <QPair>
#include <memory>

#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"

class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTableWidget;
class Tabela;
class TDataSet;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TDBMemo;
class tNavigatorNew;

class tCadPat : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tCadPat(QWidget* dono = nullptr);
  ~tCadPat() override;

  int vCodAtu = -1;   // the asset whose properties the grid shows

  Tabela* p;
  TDataSource* dsp;
  TDBEdit* eCod;
  TDBEdit* ePat;
  TDBMemo* eObs;
  TDBEdit* eCodMer;
  QLineEdit* eMer;
  TDBGrid* DBGrid1;
  QTableWidget* sgProPat;

  // Fills the property grid when the asset is another one (or forcar).
  void PreencherPropriedades(bool forcar = false);

private:
  void MostrarProduto();
  void DepoisDeGravar();
  void GravarPropriedades();
  int SecaoDoProduto() const;

  QList<QPair<int, QString>> propriedades_;   // the section's (cod, name)
};
