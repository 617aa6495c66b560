#pragma once
// What the sale contract form reads while a contract is typed: the
// property with its development, the property's canvassers, a broker, the
// development's price table and the highest contract number of a
// development's range (the development code followed by 000001 to 009999).
#include <QList>
#include <QString>
#include <QVector>
#include <optional>

#include "foundation/decimal.h"

struct ImovelContratoVenda {
  int cod = 0;
  QString desImo, dat, qua;
  int codLot = 0;          // 0: no development
  Decimal porCom, valImo;
  bool usaBal = false;     // the development plans balloons
};
std::optional<ImovelContratoVenda> LerImovelContratoVenda(int cod);

QList<int> AngariadoresImovel(int codImo);

struct CorretorContrato {
  QString nome, porcentagem;
};
std::optional<CorretorContrato> LerCorretorContrato(const QString& codigo);

struct LinhaTabelaPreco {
  Decimal porEnt, porPar, porBal, jurMes;
  int numPar = 0, numBal = 0;
};
QVector<LinhaTabelaPreco> TabelaPrecoLoteamento(int codLot);

// The first and last numbers of the development's range.
qint64 PrimeiroContratoLoteamento(const QString& codLot);
qint64 UltimoContratoLoteamento(const QString& codLot);
// The highest contract in the range (only sales when somenteVenda), or 0.
qint64 MaiorContratoLoteamento(const QString& codLot, bool somenteVenda);
bool ContratoExiste(qint64 cod);
