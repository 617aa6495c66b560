#pragma once
// tcadAceMer ("Cadastro de Acessórios de Mercadorias"): an accessory with
// its possible goods, chosen through the item entry dialog, and for each
// possible good the goods that go together with it ("Acessórios
// conjugados").
#include <memory>

#include "foundation/ui/form.h"

class Consulta;
class DocumentoAcessorio;
class QAction;
class QPushButton;
class QTableWidget;
class Tabela;
class TDataSource;
class TDBCheckBox;
class TDBGrid;
class TmovInsPro;
class tNavigatorNew;

class tcadAceMer : public TForm {
  Q_OBJECT
public:
  explicit tcadAceMer(QWidget* dono = nullptr);
  ~tcadAceMer() override;

  Tabela* p;
  TDataSource* dsp;
  tNavigatorNew* nav;
  QTableWidget *sgIte, *sgTot;
  QPushButton *bIns, *bExc, *bAlt;
  DocumentoAcessorio* documento;

  TDBCheckBox* cbMosDes;
  TDBGrid* DBGridCon;
  Consulta* tAceCon;   // the conjugated goods of the selected possible good
  TDataSource* dsCon;
  QPushButton *bInsCon, *bExcCon;
  QAction* DefinirAcessorioPadrao1;

  // The list follows the possible good selected in the grid.
  void MostrarConjugados();
  void InserirConjugadoClick();
  void ExcluirConjugadoClick();

  void InserirItens();

private:
  void PreencherColunas(int linha);
  std::unique_ptr<TmovInsPro> DialogoItens(const QString& area);
  int ProdutoSelecionado() const;
};
