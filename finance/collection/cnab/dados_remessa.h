#pragma once
// What a remittance writer reads, gathered before it runs so that the
// writers touch neither the database nor the form: the form's values, the
// chosen wallet, the rates, the module switches and the clock
// (RemessaContexto), and one title per slip (TituloRemessa) with its
// collection data and the texts the preparation read for it.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "foundation/decimal.h"

// The chosen wallet of the account (`CarCobCc`).
struct CarteiraRemessa {
  QString Car, Var, ModSer, Ace, CodEmp, Ced, DigCed, ProNumBol;
  QString Pro, DiaPro, TipDia, DiaBai, EmiBlo;  // as stored; empty = not set
  QString EnvEmaRem;
};

struct RemessaContexto {
  // The form's values ("Configurar").
  QString CodCc, CodBan, Ban, Age, AgeDig, Con, CcDig, CodCed, CodCedDig, Car, Var, ModSer, Ace, CodEmp, ProBol;
  QString PadCNA, PasArqRem, SeqArqRem, Raz, Cgc, Pos, CodCcCor;
  QStringList InsBol;  // the wallet's slip instructions, one line each
  CarteiraRemessa Carteira;
  // The receivables' default rates (percent).
  Decimal PercentualMulta, PercentualJuroMes;
  bool ModuloImobiliario = false;
  bool Imobiliaria = false;
  int DiasCarencia = 0;  // grace days before interest
  QDateTime Agora;
};

// The collection data of an instalment (`DadCobRec`); empty = not set.
struct CobrancaRemessa {
  QString Car, DisBlo, Bai, Pro, DiaPro, DiaBai, TaxMenJur, TaxMul, EmiBlo, CodMovRem;
};

// A financial event of an instalment or of the owner transfer (real estate).
struct EventoRemessa {
  std::int64_t CodEveFin = 0;
  QString Eve;
  Decimal ValEve;
};

// The address of the property of the contract (real estate).
struct EnderecoImovelRemessa {
  QString Rua, Com, Cep, Cid, Uf;
};

// One slip of the list, as the preparation left it.
struct TituloRemessa {
  std::int64_t CodCli = 0;
  std::int64_t CodParRec = 0;
  QString Fan, Raz, Cgc;
  int Pes = 0;  // 1 person, 2 company
  QString Rua, Bai, Cep, Cid, Uf;
  std::int64_t CodCid = 0;
  Decimal VlrPag;
  QDate DatVen, DatEmi;
  QString Doc, NumPar, NumBlo, Car;
  QString DiaBai;
  QString InsDadCon;  // contract text of the instalment (real estate)
  QString DesImo;     // description of the property of the contract
  // Real estate: how many instalments of the receivable are in this one's
  // group (the down payments, numbered "E...", or the others).
  int ParcelasGrupo = 0;
  std::int64_t CodMov = 0;  // the receivable's origin (the contract)
  EnderecoImovelRemessa Imovel;
  std::vector<EventoRemessa> Eventos;   // of the instalment, by event code
  std::vector<EventoRemessa> Repasses;  // owner transfer of the same instalment, by event code
  bool Imp = true;    // left out of the file when false
  CobrancaRemessa Cobranca;
  // Every instalment this slip carries (itself first, then those joined to it).
  std::vector<std::int64_t> Parcelas;
};

// What a writer reports: the instalments written into the file and the
// notices the user should read (the writer goes on after them).
struct ResultadoRemessa {
  std::vector<std::int64_t> Parcelas;
  QStringList Avisos;
};
