#pragma once
// One electronic manifest of fiscal documents (road modal, layout 3.00) as
// plain values, in the order of the layout's groups.  The codes of the
// vehicle and of the units are kept as the layout's texts ("01", "7").
#include <QDateTime>
#include <QString>
#include <vector>

#include "foundation/decimal.h"

struct TMDFeMunCarrega {
  int cMunCarrega = 0;
  QString xMunCarrega;
};

struct TMDFeIde {
  int cUF = 0;
  int tpAmb = 2;       // 1 production, 2 homologation
  int tpEmit = 2;      // carrier of its own cargo
  int serie = 0;
  int nMDF = 0;
  int cMDF = 0;
  int modal = 1;       // road
  QDateTime dhEmi;
  int tpEmis = 1;
  int procEmi = 0;     // the taxpayer's own application
  QString verProc;
  QString UFIni;
  QString UFFim;
  std::vector<TMDFeMunCarrega> infMunCarrega;
  std::vector<QString> infPercurso;  // UFPer, in the route's order
};

struct TMDFeEnderEmit {
  QString xLgr, nro, xCpl, xBairro;
  int cMun = 0;
  QString xMun;
  qint64 CEP = 0;
  QString UF, fone;
};

struct TMDFeEmit {
  QString CNPJ, IE, xNome, xFant;
  TMDFeEnderEmit enderEmit;
};

struct TMDFeCondutor {
  QString xNome, CPF;
};

struct TMDFeDispValePed {
  QString CNPJForn, CNPJPg, nCompra;
  Decimal vValePed;
};

struct TMDFeVeicTracao {
  QString cInt, placa;
  qint64 tara = 0, capKG = 0, capM3 = 0;
  std::vector<TMDFeCondutor> condutor;
  QString tpRod = QStringLiteral("06");  // the layout's "others" until a name gives one
  QString tpCar = QStringLiteral("00");
  QString UF;
};

struct TMDFeRodo {
  QString RNTRC;
  QString CIOT;
  std::vector<TMDFeDispValePed> valePed;
  TMDFeVeicTracao veicTracao;
};

struct TMDFeUnidCarga {
  QString tpUnidCarga = QStringLiteral("4");
  QString idUnidCarga;
  std::vector<QString> lacUnidCarga;
  Decimal qtdRat;
};

struct TMDFeUnidTransp {
  QString tpUnidTransp = QStringLiteral("7");
  QString idUnidTransp;
  std::vector<QString> lacUnidTransp;
  std::vector<TMDFeUnidCarga> infUnidCarga;
};

struct TMDFeInfNFe {
  QString chNFe;
  std::vector<TMDFeUnidTransp> infUnidTransp;
};

struct TMDFeMunDescarga {
  int cMunDescarga = 0;
  QString xMunDescarga;
  std::vector<TMDFeInfNFe> infNFe;
};

struct TMDFeTot {
  int qNFe = 0;
  Decimal vCarga;
  QString cUnid = QStringLiteral("01");  // 01 kg, 02 ton
  Decimal qCarga;
};

struct TMDFe {
  QString Id;  // "MDFe" and the 44 digits of the key
  TMDFeIde ide;
  TMDFeEmit Emit;  // the tag "emit" (a word Qt takes as a macro)
  TMDFeRodo rodo;
  std::vector<TMDFeMunDescarga> infDoc;
  TMDFeTot tot;
  QString infAdFisco, infCpl;
};
