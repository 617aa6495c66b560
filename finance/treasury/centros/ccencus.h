#pragma once
// tcadCenCus ("Cadastro de Centro de Custo"): the cost centres (`CenCus`),
// their tree, the per-centre right of the permission catalogue and the
// printed listing.  The tree is read in the background (its own
// connection, one read) and applied on the interface thread; one listing
// at a time, a request made while one runs is dropped.
#include <QThreadPool>
#include <atomic>
#include <exception>
#include <vector>

#include "finance/treasury/centros/arvore_centros.h"
#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"

class QAction;
class QLineEdit;
class QTreeWidget;
class Tabela;
class TDataSource;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class tRelSof1;
struct ParametrosConexao;

class tcadCenCus : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tcadCenCus(QWidget* dono = nullptr);
  ~tcadCenCus() override;

  Tabela* p;
  TDataSource* dsp;
  QTreeWidget* tv;
  TDBEdit* eCod;
  QLineEdit* eCenCusMas;    // the parent's name
  TDBCheckBox* cbUsaInt;    // "Interno:", with the production module only
  QAction* ListagemCentros;
  TDBGrid* DBGrid1;

  // Starts one listing unless one is running; false when dropped.
  bool Listar();
  // No listing running.
  bool Liberado() const { return liberado_.load(); }
  // Listings carried out since the form opened.
  int Listagens() const { return listagens_; }
  void ImprimeSof();

private:
  struct LeituraCentros {
    std::vector<LinhaCentroCusto> linhas;
    QStringList nomes;
    std::vector<NoArvore> nos;
    std::exception_ptr erro;   // a failed reading: shown, and the tree kept
  };
  static LeituraCentros LerCentros(const ParametrosConexao& parametros);
  void AplicarArvore(const LeituraCentros& leitura);
  void AntesDeGravar();
  void DepoisDeGravar();
  void MostrarPai();
  void Listagem();
  void CabecalhoListagem();

  std::atomic<bool> liberado_{true};
  int listagens_ = 0;
  QThreadPool leitura_;
  tRelSof1* relatorio_ = nullptr;
};
