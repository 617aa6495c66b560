#pragma once
// tCadImo ("Cadastro de Imóveis"): the register of properties, its fields
// built from the dictionary as the generic register builds them, with the
// current property's owners (suppliers and customers) and canvassers under
// it, the forms that add them, and the property's reports: the inspection
// sheet, the development's price table and the financing simulation.
#include "foundation/geral/cadgen.h"

class Consulta;
class QAction;
class QPushButton;
class QTabWidget;
class TDBGrid;
class TDataSource;

class tCadImo : public tcadGen {
  Q_OBJECT
public:
  explicit tCadImo(QWidget* dono = nullptr);

  int vTipAdm = 0;   // the current property's administration type
  // The current property's lists: supplier owners, customer owners, canvassers.
  Consulta *tForImo, *tCliForImo, *tAngImo;
  TDBGrid *gForImo, *gCliForImo, *gAngImo;
  QPushButton *bInsPro, *bInsAng;
  QTabWidget* pcListas;
  QAction *Vistoria1, *TabeladePreos1, *SimulaodeFinanciamento1;

  // "&Inserir" of the owners: the customer-owner form for a property
  // administered as a sale (types 1 and 3), else the supplier-owner form
  // while the shares are below 100 %.
  void InserirProprietarioClick();
  // "&Inserir" of the canvassers.
  void InserirAngariadorClick();
  void VistoriaClick();
  void TabelaPrecosClick();
  void SimulacaoFinanciamentoClick();
  // The lists read again for the current property.
  void AtualizarListas();

private:
  void CriarListas();
  // Before a property is written: "% Primeiro Aluguel" from 0 to 100, or
  // refused with a message (nothing written, the record kept in edit).
  void ConferirPrimeiroAluguel();
  bool vCamposDispostos = false;   // the fields were spread over the window
  bool GravarImovelInserido();
  int CodigoAtual() const;
};
