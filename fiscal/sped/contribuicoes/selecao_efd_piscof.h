#pragma once
// The item query of the PIS/COFINS file: one row per invoice item and tax
// row (and import declaration) of every document issued in the period that
// is neither voided nor cancelled, with a tail slot for each pass's order.
#include <QDate>
#include <QString>
#include <memory>

class Consulta;

class SelecaoEfdPisCof {
public:
  SelecaoEfdPisCof(const QDate& inicio, const QDate& fim);
  ~SelecaoEfdPisCof();
  // Reopens the query with "order by " + ordem after its filter.
  Consulta& Abrir(const QString& ordem);
  void Fechar();

private:
  QDate inicio_, fim_;
  std::unique_ptr<Consulta> q_;
};

// The taxed base of an impnf row (bascal x porbascal / 100) as SQL; the
// percentage is stored as text, a comma or an empty text included.
QString BaseTributadaSqlEfd();
