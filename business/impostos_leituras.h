#pragma once
// What the item-tax computation reads from the database, each thing once
// per posting.  Private to the tax procedures.
#include <QString>
#include <QVariant>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "foundation/decimal.h"

struct ImpostoCadastrado {
  int cod = 0;
  QString imp;   // "ICMS", "ICMSSUB", "IPI", ...
  QString ope;   // "C" adds to the item's total, "D" deducts
};

struct RegraImposto {
  QString cfo, uf;
  int codImp = 0;
  Decimal ali, aliDes, porDif, porVal, porIva;
  QVariant codTriIcm;   // null when empty
};

struct CfopImpostos {
  QVariant codTriIcm;   // null when empty
  bool desIpi = false, desPis = false, desCof = false;
};

class LeiturasImpostos {
public:
  const std::vector<ImpostoCadastrado>& Impostos();
  const CfopImpostos& Cfop(const QString& cfo);
  // The billing type adds the IPI to the ICMS base.
  bool IpiSomaBase(const QString& tipCliFat);
  bool ExistemRegras();
  // The rules of the classification and billing type under the state or "99",
  // in the rules' key order.
  const std::vector<RegraImposto>& Regras(const QString& claFis, const QString& uf, const QString& tipCliFat);
  // The first CFOP of the category with an ICMS or ICMSSUB rule; empty for none.
  QString CfopDaCategoria(const QString& categoria, const QString& uf, const QString& claFis, const QString& tipCliFat);

private:
  std::optional<std::vector<ImpostoCadastrado>> impostos_;
  std::map<QString, CfopImpostos> cfops_;
  std::map<QString, bool> tipos_;
  std::optional<bool> existemRegras_;
  std::map<std::tuple<QString, QString, QString>, std::vector<RegraImposto>> regras_;
  std::map<std::tuple<QString, QString, QString, QString>, QString> categorias_;
};

// The billing type as the rules keep it: an integer code, null when empty.
QVariant TipoCliFatDaRegra(const QString& tipCliFat);
