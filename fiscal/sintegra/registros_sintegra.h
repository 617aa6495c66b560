#pragma once
// The registers of the state revenue's magnetic file as plain records, each
// made into its line of 126 characters.  The generator reads the database
// into these records; nothing here touches it.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "foundation/decimal.h"

namespace sintegra {

struct Empresa {
  QString cnpj, ie, razao, cidade, uf, fax;
  QString logradouro, numero, complemento, bairro, cep, contato, fone;
};

struct Periodo {
  QDate inicio, fim;
  int finalidade = 0;   // index of "Normal", "Retificação total"...
};

// The tax codes of "ICMS", "IPI" and "ICMSSUB" in this database.
struct CodigosImposto {
  int icms = 0, ipi = 0, icmsSub = 0;
};

struct ImpostoItem {
  int codImp = 0;
  int codSitTri = -1;   // -1: not given
  Decimal ali, basCal, valImp;
};

struct Item {
  int cod = 0, codMer = 0, codTriIcm = 0, codOriMer = 0;
  QString codBar, cfo;
  Decimal qua, valVen, valDes;
  std::vector<ImpostoItem> impostos;
  // ValVen × Qua rounded to two decimals.
  Decimal Valor() const;
};

struct Nota {
  int c = 0, cod = 0, codCli = 0, sitFre = 0;
  QString mod, ser, uf, cgc, insEst, proTer, cliFor, cfop, razSoc;
  QDate datEmi;
  bool cancelada = false;
  Decimal valBru, valLiq, valFre, valSeg, valOut, valCom, valDes;
  std::vector<Item> itens;
  // Models of transport documents go to register 70 only.
  bool Transporte() const;
};

// What a note's passes showed of it, for the grid.
struct TotaisNota {
  Decimal icms, ipi, icmsSub;
};

// One inventory line: product, stock and its value at the year's end.
struct Inventario {
  QString codBar;
  Decimal estoque, valor;
};

struct Produto {
  QString codBar, ncm, mer, uni;
};

// Lines written per register type, in the order of register 90.
inline constexpr std::array<int, 7> kTiposContados{50, 51, 53, 54, 70, 74, 75};

QString Registro10(const Empresa& e, const Periodo& p);
QString Registro11(const Empresa& e);
// Appends the note's lines; returns the totals shown in the grid.
Decimal Registros50(const Nota& n, const CodigosImposto& c, QStringList& linhas);
Decimal Registros51(const Nota& n, const CodigosImposto& c, QStringList& linhas);
// Zero or one line; the retained ICMS-ST of the note.
Decimal Registro53(const Nota& n, const CodigosImposto& c, QStringList& linhas);
// Item lines then expense lines; the products met go to produtos.
void Registros54(const Nota& n, const CodigosImposto& c, QStringList& linhas, QList<int>& produtos);
void Registros70(const Nota& n, const CodigosImposto& c, QStringList& linhas);
QString Registro74(const QDate& data, const Inventario& i, const Empresa& e);
QString Registro75(const Periodo& p, const Produto& m);
// counts: lines of each type of kTiposContados, in its order.
QString Registro90(const Empresa& e, const std::array<int, 7>& contagens);

}  // namespace sintegra
