#pragma once
// The item query of the PIS/COFINS file: one row per invoice item and tax
// row (and import declaration) of every document issued in the period that
// is neither voided nor cancelled, with a tail slot for each pass's order.
#include <QDate>
#include <QList>
#include <QString>
#include <memory>

#include "foundation/decimal.h"

class Consulta;

class SelecaoEfdPisCof {
public:
  SelecaoEfdPisCof(const QDate& inicio, const QDate& fim);
  ~SelecaoEfdPisCof();
  // Reopens the query with "order by " + ordem after its filter.
  Consulta& Abrir(const QString& ordem);
  // The same with a further condition ("and ...") before the order.
  Consulta& Abrir(const QString& condicao, const QString& ordem);
  // The same rows with only the columns given ("expr as name, ..."): a
  // walk over every tax row reads no more than it uses.
  Consulta& AbrirColunas(const QString& colunas, const QString& condicao, const QString& ordem);
  // Only the first row of each value of chave in the order "chave, ordem"
  // (the rows a walk in that order would keep when it skips repeats),
  // with further columns (", expr as name") after the usual ones.
  Consulta& Primeiras(const QString& chave, const QString& ordem, const QString& condicao = QString(),
                      const QString& colunas = QString());
  void Fechar();

private:
  Consulta& Executar(const QString& sql);
  QDate inicio_, fim_;
  std::unique_ptr<Consulta> q_;
};

// The taxed base of an impnf row (bascal x porbascal / 100) as SQL; the
// percentage is stored as text, a comma or an empty text included.
QString BaseTributadaSqlEfd();
// The same percentage read from its text (0 when it is none).
Decimal PorcentagemBaseEfd(const QString& texto);
// A list of whole codes as a PostgreSQL array literal, bound as int[].
QString ArranjoInteirosEfd(const QList<int>& codigos);
