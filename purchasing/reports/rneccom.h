#pragma once
// TRelNecCom ("Relatório de Necessidade de Compras"): per active variant
// with a stock row at location 1, its stock, what open purchase orders will
// still bring and what reservations still take, listed by the balance the
// person chose; optionally each variant's open orders, reservations, last
// purchases and photo, and sub-section and collection breaks by the order
// list, as a text report on \ini\RelNecCom.ini.
#include <QString>
#include <vector>

#include "foundation/ui/form.h"
#include "purchasing/reports/necessidade_compras.h"

class Consulta;
class QCheckBox;
class QImage;
class QPushButton;
class TRadioGroup;
class tEditFind;
class tOrder;
class tRelSof1;

class TRelNecCom : public TForm {
  Q_OBJECT
public:
  explicit TRelNecCom(QWidget* dono = nullptr);

  Consulta *q, *qOrdCom, *qResMer, *qOrdComDet, *qResMerDet, *qPedEntDet;
  tEditFind *eCodSecMer, *eCodColMer, *eCodMer;
  TRadioGroup *rgEst, *rgTip;
  QCheckBox *cbExiFot, *cbExiCom;
  tOrder* lbOrd;
  QPushButton* bImp;

  // "Consultar": the report, even when no variant matches (it says so).
  void bImpClick();
  EstoqueNecessidade Estoque() const;
  bool Detalhado() const;

private:
  struct Linha;
  struct Totais {
    Decimal estoque, ordem, reserva, saldo;
    void Somar(const SaldoNecessidade& s);
  };
  // The columns of the four quantities in the variant line and the totals.
  static constexpr int kColEstNecCom = 80, kColOrdNecCom = 93, kColResNecCom = 106, kColSalNecCom = 119;

  void LerAbertos();
  void Cabecalho();
  void ImprimeSof();
  std::vector<Linha> LerLinhas();
  void Branco();
  void Titulo(int coluna, const QString& texto, QChar traco);
  void ImprimirVariante(const Linha& l);
  void DesenharFoto(const QImage& imagem, double topo);
  void ImprimirDetalhesLista(const QString& titulo, const QList<DetalheNecessidade>& lista, bool reserva);
  int LinhaSeguinteDetalhe(bool branco);
  void ImprimirCompras(int codmer);
  void ImprimirTotais(int linha, const QString& titulo, const Totais& t);
  // Ejects the page and prints the header when fewer than linhas fit.
  void QuebrarSeNaoCabe(int linhas);

  QString sql;
  bool colecao_ = false;   // the dictionary declares mercador.CodColMer
  QHash<int, Decimal> ordens_, reservas_;
  DetalhesNecessidade ordensDet_, reservasDet_;
  tRelSof1* relatorio_ = nullptr;
  double escalaFotoX_ = 1, escalaFotoY_ = 1;
  int recuo_ = 0;   // the details' indent: 20 columns beside the photos
};
