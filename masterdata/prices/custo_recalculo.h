#pragma once
// The recompute of manufactured products' costs from their compositions
// (`ComMer`, with the size and colour parts in `ComMerTam` and `ComMerPad`)
// and operations (`OpeProMe` with the cost centre's hourly value and
// efficiency).  It works on the connection it is given, so the background
// worker runs it on a connection of its own.
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

#include "foundation/decimal.h"

class TConexao;

class RecalculoCusto {
public:
  // variantes: the company keeps colour or size variants (each variant of
  // a reference gets the reference's total plus its own parts).
  RecalculoCusto(TConexao& conexao, bool variantes);

  // The changed product, then every product that has it as a component,
  // in the order of their composition lines.
  void Processar(int codMer);

  // Products whose stored cost changed and whose users must follow.
  const std::vector<int>& Enfileirados() const { return enfileirados_; }
  // Compositions that contain themselves, one text per cycle found
  // ("12 > 15 > 12").
  const QStringList& Ciclos() const { return ciclos_; }

private:
  // Returns false when the product's tree holds a cycle (its write is then
  // not queued, so a cycle cannot feed the queue for ever).
  bool Recalcular(int codMer, std::vector<int>& caminho);
  Decimal Material(int codMer, int& linhas);
  Decimal Operacoes(int codMer, int& linhas);
  Decimal ParteVariante(const QString& tabela, const QString& campo, const QString& valor, const QString& referencia);
  bool GravarProduto(int codMer, const Decimal& total, bool composto);
  void GravarVariantes(const QString& referencia, const Decimal& total, bool composto);

  TConexao& c_;
  bool variantes_;
  std::vector<int> enfileirados_;
  QStringList ciclos_;
};
