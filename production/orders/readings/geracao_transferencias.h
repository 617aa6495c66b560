#pragma once
// The goods-label station's work without windows: the readings turned into
// stage transfers, and the size-by-size check of the readings against what
// the order's transfers carried out of the origin cell.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

#include "production/orders/readings/etiquetas_producao.h"
#include "production/orders/transfers/transferencias.h"

// The header fields as typed.
struct CabecalhoLeitura {
  QString dat, codEta, codCelOri, codCelDes, lote;
};
// The header read: the transfers' date, stage, cells and the items' batch.
struct DestinoLeitura {
  QDate dat;
  int codEta = 0;
  int codCelOri = 0;
  int codCelDes = 0;
  QString lote;
};
// The header checked before anything is written: a date, an existing
// stage and existing cells; the refusal names the field.
std::variant<DestinoLeitura, RecusaTransferencia> LerCabecalhoLeitura(const CabecalhoLeitura& c);

// One transfer per order, one item per product with the number of its
// labels and the batch, and for a final stage (the operation's type 2)
// both stocks of each product raised by its count: all in one
// transaction.  True when written (an empty list writes nothing); false
// after the message, with nothing kept.
bool GerarTransferenciasLeitura(const std::vector<LeituraMercadoria>& leituras, const DestinoLeitura& destino);

// What the list shows of a product: reference, name and size (empty when
// the product does not exist).
struct ProdutoLido {
  QString ref, mer, tam;
};
ProdutoLido DadosProdutoLido(int codMer);

// The check grid: one row per reference, one column per size; each cell
// "read;transferred" (empty while neither was counted).
struct GradeConferencia {
  QStringList tamanhos;
  struct Linha {
    QString ref;
    QStringList celulas;   // one per size
    bool operator==(const Linha&) const = default;
  };
  std::vector<Linha> linhas;
  bool operator==(const GradeConferencia&) const = default;
};
// One label read of the reference in that size.
void SomarLida(GradeConferencia& g, const QString& ref, const QString& tam);
// A transferred quantity of the reference in that size.
void SomarTransferida(GradeConferencia& g, const QString& ref, const QString& tam, int qua);
// The grid with only the sizes where some reference's counts differ.
GradeConferencia SomenteDiferencas(const GradeConferencia& g);

// The whole check of the list: refused for readings of several orders, an
// empty list, or "O.P." or "Origem:" not whole numbers; otherwise the
// sizes of the last reading's reference, the readings and the order's
// items out of the origin cell, reduced to the sizes that differ (no size
// left: everything matches).
std::variant<GradeConferencia, RecusaTransferencia> ConferirLeituras(const std::vector<LeituraMercadoria>& leituras,
                                                                     const QString& ordem, const QString& origem);
