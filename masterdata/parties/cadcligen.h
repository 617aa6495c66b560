#pragma once
// The customer register tcadCliGen ("Cadastro de Clientes") on `cliente`.
// Before a post: the document formatted, the trade name, the city, the
// state registration of a firm, the street and its number, a repeated name
// without document, the phone; when the document is typed: its check
// digits and the customers holding it already (a deleted one may be
// recovered).  After a post: the changes in the operation log, the
// exchange file for the customer-data program, the real-estate person type.
#include <QHash>
#include <QString>

#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"
#include "masterdata/parties/pastas_parceiros.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QMenu;
class Tabela;
class TDataSet;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TDBRadioGroup;
class TField;

class tcadCliGen : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tcadCliGen(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  TDBEdit *eCod, *eRaz, *eFan, *eCgc, *eIns, *eLog, *eNum, *eComLog, *eBai, *eCodCid, *eCep, *eFon, *eFax,
      *eDatCad, *eCodGui, *eNumFicGui;
  QLineEdit *eCid, *eUf, *eGui;
  TDBRadioGroup* rgPes;
  TDBGrid* DBGrid1;
  QMenu* Filtrar1;
  QAction *CreditodeCliente1, *Ficha1, *ImprimirFicha1, *ConfigurarFicha1;
  QAction *Foto1, *ConsultaCredito1, *AtualizarrelacaoCadastroxFoto1;
  QFrame* pFot;
  QLabel* iFot;
  QPushButton *bInserirFoto, *bExcluirFoto, *bCameraFoto;
  QAction *TirarFiltros1, *miFilCodCon, *miFilCodReg, *Recados1, *Emaildeclientes1, *Fechar1;
  // The active menu filter: field name and value.
  QLineEdit *eCamFil, *eValFil;

  // The row as it was when its edit or insert began (field name: text).
  QHash<QString, QString> cdsp;
  bool ConferirCidadeLigada = true;   // off while the postal-code look-up fills the address
  bool MoveuColuna = false;           // a list column was moved: its layout is saved on close
  // The installation's tab sheets around the designed panel.
  PastasParceiro Pastas;

  // The commands of the menu.
  void FiltrarClick(QAction* item);
  void TirarFiltrosClick();
  void EmailClientesClick();
  void RecadosClick();
  // The photo panel and the marks of every customer's photo.
  void Foto1Click();
  void MostrarFoto();
  void bInserirFotoClick();
  void bExcluirFotoClick();
  void bCameraFotoClick();
  void AtualizarRelacaoFotoClick();
  // The outside credit-bureau query, given the customer's data.
  void ConsultaCreditoClick();
  // The customer-credit report, while the company uses customer credit.
  void CreditodeCliente1Click();
  // The text sheet on the workstation's text output, and its settings.
  void ImprimirFicha1Click();
  void ConfigurarFicha1Click();

private:
  void PrepararDados();
  void MontarTela();
  void MostrarGuia();
  void FecharCadastro(TCloseAction& acao);
  void LigarColunasLista();
  void RestaurarColunas();
  void GuardarColunasMovidas();
  void LigarCampos();
  void FiltrarPorVendedor();
  void GuardarValores();
  void AposInserir();
  void ImportarDadosCliente();
  void AntesDeGravar(TDataSet& ds);
  void ConferirDocumento(TField& campo);
  void OferecerCadastroExistente(int cod, const QString& raz, const QString& fan, bool excluido);
  void ConferirCidade(TField& campo);
  void AoSairDoCep();
  void AoSairDoNome();
  void AposGravar();
  void RegistrarAlteracoes();
  QString NotaAlteracoes() const;   // "field:  before > after" per changed field
  void EnviarAoProgramaDeDados();
  void MarcarTipoPessoa();
  void MostrarDescricoes();
  void AplicarFiltros();
  void Focar(QWidget* w);
  QString Texto(const QString& campo) const;

  bool inserindo_ = false;
  bool lendoColunas_ = false;
  QString filtroBase_;
};
