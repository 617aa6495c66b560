#pragma once
// The sales report's summary tabs beside "Vendas" and "Resumo por
// Vendedor": each tab is computed from the listed sales when the user opens
// it; "Imp Totais" takes the open tab's name; the hours tab opens the sales
// of an hour on a double click and the customers' tab draws its pie charts.
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "foundation/decimal.h"
#include "sales/reports/venda_relatorio.h"

class QTableWidget;
class QWidget;
class tRelPedSai;

class AbasRelPedSai : public QObject {
  Q_OBJECT
public:
  explicit AbasRelPedSai(tRelPedSai& form);

  // The captions of the tabs this class adds, in tab order.
  static const QStringList& Legendas();
  // The grid of the tab of that caption (nullptr when there is none).
  QTableWidget* Grade(const QString& legenda) const;
  // After a search: the payment-form summary (zeros when not asked for) and
  // every other tab emptied until it is opened again.
  void Concluir(const std::vector<Decimal>& formasPagamento);
  // The open tab computed (PageControl1Change).
  void AbaAberta(int indice);
  // "Visualizar" > "Graficamente" of "Total por Cliente".
  void Visualizar1Click();
  // A double click on an hour of "Horário das Vendas".
  void dbgFluVenDblClick(int linha);
  // The tab of that caption was computed since the last search.
  bool Calculada(const QString& legenda) const;
  // The payment-form totals of the last search, in the summary's order.
  std::vector<Decimal> formas;

private:
  struct Aba {
    QString legenda;
    QTableWidget* grade = nullptr;
    std::function<void(QTableWidget*)> calcular;
    bool calculada = false;
  };
  void CriarAba(const QString& legenda, const QStringList& titulos, std::function<void(QTableWidget*)> calcular);
  void CalcularMesAno(QTableWidget* grade);

  tRelPedSai& form_;
  std::vector<Aba> abas_;
};

// The field a group tab totals by, with its column title; nullptr for a
// tab that is no group total.
struct GrupoAba {
  QString VendaRelatorio::*campo = nullptr;
  QString titulo;
  QString tituloValor;
};
GrupoAba GrupoDaAba(const QString& legenda);

// Rows of texts into a grid whose header holds the titles.
void PreencherGradeResumo(QTableWidget* grade, const QStringList& titulos, const QList<QStringList>& linhas);
