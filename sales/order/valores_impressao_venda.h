#pragma once
// The named values of a sale's printout that come from its other tables:
// instalments, closing totals, payment data, transport and the sales paid
// with the same cheque.
#include <QString>
#include <QStringList>
#include <utility>

#include "foundation/decimal.h"
#include "sales/order/impressao_venda.h"

class QTableWidget;
class TFaixa;

// Names and values handed to one band.
struct ValoresBanda {
  QStringList nomes, valores;
  void Adicionar(const QString& nome, const QString& valor) {
    nomes << nome;
    valores << valor;
  }
  void ImprimirEm(tRelSof1& motor, TFaixa* faixa) const;
};

// A plain number: the session's decimal separator, no thousands
// separators, no trailing decimal zeros.
QString TextoSimplesImpressaoVenda(const Decimal& valor);

class ValoresImpressaoVenda {
public:
  ValoresImpressaoVenda(int codVenda, const DadosImpressaoVenda& dados);
  // Ven001.., ValPar001.. (or "Pgto à vista") and DesConPag.
  ValoresBanda Parcelas() const;
  // The closing values of the report's end and the page footer.
  ValoresBanda Fechamento(int linhasImpressas) const;

private:
  void DadosPagamento(ValoresBanda& v) const;
  void DadosTransporte(ValoresBanda& v) const;
  void SituacaoParcelas(ValoresBanda& v) const;
  void TotaisPorUnidade(ValoresBanda& v) const;
  QString CampoVendaMoeda(const char* nome) const;
  int cod_;
  const DadosImpressaoVenda& d_;
};

// The products and the services (section kind 9) of the item grid: the
// sums of their line totals.
std::pair<Decimal, Decimal> ValoresMercadoriasServicosVenda(const QTableWidget* itens);

// With the right CadPedSai.ImpVenAgr: the other sales paid by the cheque
// that paid this one, as lines of band pNiv1.
void ImprimirVendasAgrupadas(tRelSof1& motor, int codVenda);
