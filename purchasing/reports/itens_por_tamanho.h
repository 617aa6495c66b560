#pragma once
// The item reports of purchasing that list goods merged per reference,
// colour and unit value, with their quantity per size: the work grid read
// from the report's query, the size grid made from it and sorted, its page
// header, its body with the reference totals, "Totais:" and the size
// summary, and the status bar these forms keep (time, date, the hint of the
// control under focus).
#include <QString>
#include <QStringList>
#include <functional>

#include "foundation/decimal.h"

class QLabel;
class QTableWidget;
class QWidget;
class TDataSet;
class tRelSof1;

// Where the report keeps each value in both grids; the size columns follow
// `fixas` in the size grid.
struct ColunasItensTamanho {
  int referencia, mercadoria, quantidade, valor, total, tamanho, cor, fixas;
};

// One work row per query row (fields codbar, mer, val, codpad, codtam; the
// quantity as `quantidade` says; the colour's name, or its code when it has
// none), then the size grid sorted by reference or by name, then colour.
void MontarItensPorTamanho(TDataSet& q, QTableWidget& trabalho, QTableWidget& grade, const ColunasItensTamanho& c,
                           const std::function<Decimal(TDataSet&)>& quantidade, bool porReferencia);

// The 132-column page header with the item headings; the size names when
// sizes are in use and the sale values are not shown.
void CabecalhoItensPorTamanho(tRelSof1& r, const QString& titulo, const QStringList& filtros,
                              const QTableWidget& grade, const ColunasItensTamanho& c, bool venda);

// The rows of the size grid.  With valorVenda each reference's sale value
// and its value for the quantity are printed beside it.
void ImprimirItensPorTamanho(tRelSof1& r, const QTableWidget& grade, const ColunasItensTamanho& c,
                             const std::function<void()>& cabecalho,
                             const std::function<Decimal(const QString&)>& valorVenda = {});

// The form maximised and its status bar kept every 300 ms by a timer named
// Timer1; returns it.
class QTimer;
QTimer* IniciarBarraItensPorTamanho(QWidget& form, QLabel* hora, QLabel* data, QLabel* dica);
void AtualizarBarraItensPorTamanho(const QWidget& form, QLabel* hora, QLabel* data, QLabel* dica);
