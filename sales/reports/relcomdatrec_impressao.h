#pragma once
// The printed commissions by receipt: per seller a heading, his instalment
// lines (with the day's payments to him interleaved when they are shown)
// and his totals, 132 columns.
#include <QDate>
#include <QString>
#include <QVariant>

#include "foundation/decimal.h"

class TDataSet;
class tRelSof1;

class ImpressaoComissaoRecebimento {
public:
  // recebimentos: ordered by seller, then the chosen key; pagamentos (or
  // nullptr when they are not shown): ordered by date.
  ImpressaoComissaoRecebimento(tRelSof1& r, TDataSet& recebimentos, TDataSet* pagamentos)
      : r_(r), rec_(recebimentos), pag_(pagamentos) {}

  QString titulo, periodo;
  QDate inicioRecebimento;   // with the payments: earlier lines only make the previous balance
  Decimal saldoInicial;

  void Imprimir();

private:
  int Proxima() const;
  void CabecalhoPagina();
  void CabecalhoVendedor();
  void ImprimirPagamentosAte(const QDate& dia);
  void ImprimirRecebimentosAte(const QDate& dia);
  void ImprimirRecebimento();
  void AntesDaPrimeiraLinha();
  void Totais();
  QDate DiaSeguinte(const QDate& dia) const;
  bool PagamentosRestam() const;
  bool MudouVendedor() const;
  QVariant VendedorDaLinha() const;

  tRelSof1& r_;
  TDataSet& rec_;
  TDataSet* pag_;
  QVariant vendedor_;
  QString nomeVendedor_;
  Decimal recebido_, comissao_, adiantamentos_, saldoAnterior_;
  bool saldoAnteriorImpresso_ = false;
};
