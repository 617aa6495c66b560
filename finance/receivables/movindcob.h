#pragma once
// "Indicar Cobrador": open instalments gathered into a list with today's
// late interest (and, when the installation charges it, the collector's
// fee), given to a collector (ParRec.CodCob, a supplier) or taken from one,
// the collector's current instalments consulted, and the list printed for
// the collector.  The main menu opens it empty; the real-estate customer
// form opens it on instalments of one receivable (vCodCon, vNumPar).
#include <QString>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class ResultadoPg;
class tRelSof1;

class TmovIndCob : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString vCodCon MEMBER vCodCon)
  Q_PROPERTY(QString vNumPar MEMBER vNumPar)
public:
  explicit TmovIndCob(QWidget* dono = nullptr);

  QString vCodCon;   // a receivable code
  QString vNumPar;   // instalment numbers, each followed by "|"

  QLineEdit *eCodRec, *eNumPar, *eCodFor, *eFor, *eTotGer, *eQua, *eTaxCob;
  QTableWidget* sg;
  QPushButton *bExcIte, *bApl, *BitBtn3, *BitBtn1, *bTaxCob, *BitBtn2;
  QWidget* pTaxCob;

  // The grid's columns.
  enum Coluna { cMarca, cCod, cRec, cPar, cCodCli, cCli, cVen, cVal, cJur, cTax, cTot };

  void Adicionar();            // Enter in "Parcela:"
  void ExcluirParcela();       // "Excluir Parcela (-)"
  void Aplicar();              // "Aplicar"
  void ConsultarCobrador();    // "Consultar Cobrador"
  void ExcluirCobrador();      // "Excluir Cobrador"
  void TaxaCobranca();         // "Taxa de Cobrança"
  void Imprimir();             // "Imprimir"

private:
  void Listar(const ResultadoPg& r);
  void PreencherLinha(int linha, const ResultadoPg& r, int i, const Decimal& juro, const Decimal& taxa);
  int LinhaDaParcela(const QString& cod) const;
  bool TemParcela() const;
  int LinhaAtual() const;
  Decimal TotalGeral() const;
  void MostrarTotalGeral(const Decimal& v);
  void EsvaziarLista();
  bool TratarTecla(int tecla);
  QString ConsultaParcelas(const QString& condicao) const;
  void ImprimeSof();
  void CabecalhoSof(tRelSof1& r);
  tRelSof1* RelSof1 = nullptr;
};
