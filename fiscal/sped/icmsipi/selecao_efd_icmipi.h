#pragma once
// The document selection that the blocks walk: one row per item with an
// ICMS row of every document issued in the period (every model, entries and
// exits), with a tail slot for each block's model filter and ordering.
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class Consulta;

// The documents the file books (a condition on notfis, closed by a space):
// not voided (4) nor cancelled (5), and no NF-e or NFC-e of the company's
// own that was never authorised (being typed, waiting to be sent again or
// refused by the validation): such a note is no fiscal document yet.
extern const char kDocumentoEscrituradoEfd[];

class SelecaoEfdIcmIpi {
public:
  SelecaoEfdIcmIpi(const QDate& inicio, const QDate& fim);
  ~SelecaoEfdIcmIpi();
  // Reopens the selection with cauda after the where clause.
  Consulta& Abrir(const QString& cauda);
  void Fechar();
  const QDate& Inicio() const { return inicio_; }
  const QDate& Fim() const { return fim_; }
  // The products of the selection's entries from third parties (every
  // model), in code order, each once: one statement over the selection.
  std::vector<int> ProdutosDeEntradasDeTerceiros();
  // The documents of the period of the models the blocks write that the
  // selection would leave out, wholly or in part, because items of theirs
  // have no ICMS row: one line each naming
  // the note (number, series, date, party) and how many items lack it.
  QStringList DocumentosSemIcms();

private:
  QDate inicio_, fim_;
  std::unique_ptr<Consulta> q_;
};
