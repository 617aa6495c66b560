#pragma once
// tRelVenCon ("Relatório de Vendas por Convênio"): the sales of a period
// with their agreement, each optionally marked cash or credit, the totals
// per agreement name (the sales without agreement in the first row), the
// list and the totals printed as plain text, and the selected sale's items
// as an order sheet or sent to the factory.
#include <QList>
#include <QString>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"

class Consulta;
class ItensVendaRelatorio;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TDataSet;
class TextoQuadro;
class TRadioGroup;

class tRelVenCon : public TForm {
  Q_OBJECT
public:
  explicit tRelVenCon(QWidget* dono = nullptr);

  Consulta* q;
  QLineEdit *eDatIni, *eDatFin, *eCodCat, *eDesCat, *eCodVen, *eDesVen, *eCodCon, *eDesCon;
  TRadioGroup* rgOrd;
  QCheckBox* cbTip;
  QPushButton *Button1, *Button2, *Button3, *bImp, *BitBtn1, *BitBtn3;
  QTableWidget *sg, *sgSom;
  QLabel *lRod, *lDat, *lHor;
  ItensVendaRelatorio* itens = nullptr;

  // "Consultar": the list, the agreement totals and their sum.
  void Button1Click();
  // "&Imp Tudo": list and totals; "&Imp Resumo": the totals only.
  void bImpClick();
  void BitBtn1Click();

private:
  // One row of the totals by agreement name.
  struct SomaConvenio {
    QString cod, nome;
    Decimal total, vista, prazo;
    int vendas = 0, nVista = 0, nPrazo = 0;
  };
  enum class Cabecalho { Lista, Resumo, Totalizacao };

  void PrepararGrades();
  void Pesquisar();
  void AcrescentarVenda(TDataSet& d, bool prazo);
  void Somar(const QString& cod, const QString& nome, const Decimal& valor, bool prazo);
  void PreencherSomas();
  void DescreverCodigo(QLineEdit* codigo, QLineEdit* descricao, const QString& tabela, const QString& campo);
  // The printouts (relvencon_impressao.cpp).
  void EscreverCabecalho(TextoQuadro& t, Cabecalho tipo) const;
  void EscreverTitulosSomas(TextoQuadro& t, int linha) const;
  void EscreverLista(TextoQuadro& t) const;
  void EscreverSubtotal(TextoQuadro& t, const QString& codigo) const;
  void EscreverSomas(TextoQuadro& t) const;
  void Imprimir(bool lista);

  QString sql;
  QList<SomaConvenio> somas_;
};
