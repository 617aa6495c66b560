#pragma once
// TRelCliCon ("Relatório de Cliente Consignado" or "... de Consignado de
// Fornecedor"): for every customer (or supplier) with pending consignment
// movements, the pieces still out and what they are worth, with totals by
// category.  Parties whose balance came to nothing get their pending
// movements closed, as do pending movements left without items.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class Consulta;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class tEditFind;
class tRelSof1;

// One party's line of the summary.
struct LinhaCliCon {
  int CodCli = 0;
  QString Fan, fon, Cid, Gui;
  Decimal Qua, Val;
  QDate Dat;
  int CodVen = 0;
  int CodCat = 0;
};

// One movement of the detailed listing.
struct MovimentoCliCon {
  int CodCli = 0, CodVenCon = 0, CodCat = 0;
  QString Fan, fon, Cid, Gui, EntSai, Sit;
  QDate Dat;
};

// One item of a listed movement with its product, when found.
struct ItemCliCon {
  Decimal Qua, Val;
  bool achado = false;
  QString CodBar, Mer, CodTam;
};

// A category's totals while printing, in the order the codes are met.
struct TotCatCliCon {
  QString codigo;
  Decimal QuaCat, ValVenCat;
};

// Adds a line's pieces and value to its category's totals.
void SomarCategoriaCliCon(std::vector<TotCatCliCon>& categorias, int codCat, const Decimal& qua, const Decimal& val);
// The detailed listing's query template.
QString SqlVenConDetalhado();

class TRelCliCon : public TForm {
  Q_OBJECT
  Q_PROPERTY(bool VenCon READ ModoCliente WRITE CriarObjetoCodCliFor)
public:
  explicit TRelCliCon(QWidget* dono = nullptr);

  QTabWidget* pcRel;
  QComboBox* eOrd;
  tEditFind *eCodMer, *eCodCat_Res, *eCodVen_Res;
  QPushButton* bPes;
  tEditFind *eDat, *eCodCat_Det, *eCodVen_Det;
  tEditFind* eCodCliFor = nullptr;   // "Cliente:" or "Fornecedor:", made with the side
  QCheckBox *cbSitPen, *cbSitCon, *cbExiPro;
  QPushButton* BitBtn2;

  bool VenCon = true;     // customers; false: suppliers
  QString TipCliFor, TabCliFor, NomComCodCliFor;

  bool ModoCliente() const { return VenCon; }
  // The side: captions and the party words follow it.
  void CriarObjetoCodCliFor(bool venCon);
  // "Consultar" of "Resumido".
  void bPesClick();
  // "Consultar" of "Detalhado": the movements listed, nothing written.
  void BitBtn2Click();

private:
  void CaminharPartes(std::vector<int>& zerados);
  void FecharMovimentos(const std::vector<int>& zerados);
  void Cabecalho();
  void ImprimeSof();
  QStringList FiltrosResumo() const;
  void CabecalhoDetalhado();
  void ImprimeDetalhado();
  void ImprimirTotaisCategoria(const std::vector<TotCatCliCon>& categorias, int colQua, int colVal);
  QStringList FiltrosDetalhado() const;
  void CarregarItensDetalhado();
  void CriarCampoParte();

  Consulta* q;
  QString sql;
  QString CampoOrdem;
  bool visGui_ = false;
  bool cancelar_ = false;
  QStringList filtros_;
  std::vector<LinhaCliCon> linhas_;
  QString sqlVenCon;
  Consulta* qVenCon;
  std::vector<MovimentoCliCon> tDet;
  QHash<int, QList<ItemCliCon>> itens_;
  tRelSof1* relatorio_ = nullptr;
};
