#pragma once
// tcadPlaCon ("Cadastro de Plano de Contas"): the chart of accounts
// (`PlaCon`) with its tree of dotted codes, the per-user rights of the
// selected account (`UsuPlaCon`) and its printed listing.
#include <QHash>
#include <QString>

#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class Tabela;
class TDataSource;
class TDBComboBox;
class TDBGrid;
class tRelSof1;

class tcadPlaCon : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tcadPlaCon(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  QTreeWidget* tv;
  QListWidget* clUsu;
  QLabel* lCreDeb;
  TDBComboBox* cbCreDeb;
  QLineEdit* eDemResExe;   // the name of the income-statement line
  QAction* ListagemPlanos;
  TDBGrid* DBGrid1;
  int vCodAtu = 0;

  void Listar();
  void ListarPermissao(const QString& CodPlaCon);
  void ImprimeSof();

private:
  void CriarColunasBusca();
  void LerNomesBusca();
  void LigarValidacaoCodigo();
  void ConferirCodigo(const QString& codSeq);
  void AntesDeGravar();
  void DepoisDeGravar();
  void NoSelecionado(QTreeWidgetItem* no);
  void PermissaoMarcada(QListWidgetItem* item);
  void MostrarDre();
  void AlinharArvore();
  void Listagem();
  void CabecalhoListagem();
  tRelSof1* relatorio_ = nullptr;
  bool listando_ = false;
  QHash<int, QString> codigosPlano_;   // cod -> CodSeq, deleted rows included
  QHash<int, QString> linhasDre_;      // DemResExe.Cod -> its name
};
