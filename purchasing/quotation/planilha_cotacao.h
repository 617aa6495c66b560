#pragma once
// The quotation spreadsheet a supplier receives and sends back: an OOXML
// workbook written with its title lines and one row per item to quote; the
// answer read back from .xlsx or from the older binary .xls.
#include <QDate>
#include <QHash>
#include <QString>

#include "foundation/decimal.h"

class TabelaMemoria;

// What a sheet holds, by the sheet's own row and column (both from 1); the
// used range ends at the last cell with content.  Numbers come as text in
// the session's notation ("12,5").
struct PlanilhaLida {
  int Linhas = 0, Colunas = 0;
  QHash<quint64, QString> Celulas;

  QString Celula(int linha, int coluna) const { return Celulas.value(Chave(linha, coluna)); }
  void Definir(int linha, int coluna, const QString& texto);
  static quint64 Chave(int linha, int coluna) { return (quint64(quint32(linha)) << 32) | quint32(coluna); }
};

// The first worksheet of arquivo (.xlsx or .xls, told by its content);
// false with the reason when it cannot be read.
bool LerPlanilha(const QString& arquivo, PlanilhaLida& planilha, QString* erro);

// Whether an item with this quantity to quote gets a row: the quantity
// rounded to a whole number, halves to even, above 0.
bool ItemEntraNaPlanilhaCotacao(const Decimal& quaCot);

// "\Fornecedor\Cotacao_" + supplier + "_" + cost centre + ".xlsx", the
// first "-" and the first "/" dropped, accents taken off; the names never
// leave the folder.
QString NomePlanilhaCotacao(const QString& fornecedor, const QString& centroCusto);

// The spreadsheet for one supplier (the grid's items in grid order), written
// whole over any file of the same name; false with the reason.
bool GravarPlanilhaCotacao(const QString& arquivo, const QString& razaoSocial, const QDate& hoje,
                           const QString& fornecedor, TabelaMemoria& tCot, QString* erro);
