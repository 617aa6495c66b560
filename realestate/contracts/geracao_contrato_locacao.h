#pragma once
// A rental contract: the rent instalments the tenants owe, the transfer
// instalments of each owner and the financial events that itemise them
// (CalcularContratoLocacao, no database), and the writing of all of it in
// one transaction (GerarContratoLocacao).
#include <QDate>
#include <QString>
#include <QVector>

#include "business/quadro.h"
#include "foundation/decimal.h"

enum class LocalProporcional { Inicio = 0, Fim = 1, Ambos = 2 };  // where a pro rata rent is charged
enum class TipoAluguel { Antecipado = 0, Proximo = 1 };           // rent paid before or after the month

struct EventoPredefinidoLocacao {  // a row of the form's event list
  int codEveFin = 0;
  QString eveFin;
  Decimal valEveCli;               // charged to the tenants
  Decimal valEveFor;               // for the owners
  int quaRep = 0;                  // instalments 1..quaRep carry it
  QString desEve;
};

struct LocatarioContrato {
  int codCli = 0;
  Decimal porDir;                  // share in percent, as typed
};

struct DadosContratoLocacao {
  bool insCon = true;              // false: the contract codCon is edited
  int codCon = 0;
  int codImo = 0;
  QDate datAss, datCon;            // signing and start dates
  QDate datDurAdi, datVenCon;      // adjustment and end dates, as the form computed them
  int diaBas = 0, diaVenPar = 0, diaVenPro = 0;
  int praAdi = 0;                  // the number of rent instalments
  int durCon = 0;
  LocalProporcional calPro = LocalProporcional::Ambos;
  TipoAluguel calTipAlu = TipoAluguel::Antecipado;
  int resIpt = 0;                  // 0 tenant, 1 owner
  bool calBon = false, calJur = false, calMul = false, calIrr = false, calCor = false;
  Decimal valPar;                  // monthly rent R
  Decimal valBon;                  // monthly bonus B
  Decimal porMulCon;
  bool temCaucao = false;          // a deposit was typed
  Decimal valCau;
  int codCor = 0;                  // broker (supplier); 0 none
  QString pen;
  int codCat = 0;
  int chavePlaCon = 0;             // chart-of-accounts key; 0: no allocation row
  QVector<LocatarioContrato> locatarios;  // row 1 is the customer the form was opened for
  QVector<int> fiadores;                  // guarantor customer codes, screen order
  QVector<EventoPredefinidoLocacao> eventos;
};

struct ProprietarioLocacao {
  int codFor = 0;
  Decimal porDir;                  // percent; 0 splits some events equally
};

struct ImovelLocacao {
  Decimal taxAdm;                  // administration rate, percent
  Decimal priAlu;                  // percent of the first rent kept as brokerage
  bool alugadoAntes = false;       // a rental contract of it exists already
  QVector<ProprietarioLocacao> proprietarios;  // in table order
};

struct EventoParcelaLocacao {
  int codEveFin = 0;
  Decimal valor;
  QString motEve;
};

struct ParcelaLocacao {
  int numero = 0;                  // 1..n, written without padding
  QDate vencimento;
  Decimal valor;
  QVector<EventoParcelaLocacao> eventos;
};

struct RepasseProprietario {
  int codFor = 0;
  QVector<ParcelaLocacao> parcelas;
};

struct ContratoLocacaoCalculado {
  int dias = 0;                    // D: days between the start and the base day
  Decimal valPro;                  // VP: the start pro rata
  Decimal totalAlocacao;           // instalments before the predefined events
  QVector<ParcelaLocacao> receber;
  QVector<RepasseProprietario> repasses;  // empty when the property charges no fee
};

// Raises tMeuErroMeu when a date cannot be built.
ContratoLocacaoCalculado CalcularContratoLocacao(const DadosContratoLocacao& d, const ImovelLocacao& imovel);

struct ContratoLocacaoGravado {
  int cod = 0;                     // the contract (and its number)
  long long codRec = 0;
  QVector<long long> codPag;       // one payable per owner, in table order
};

// A restructure that found no active rental contract of the property, or
// no receivable of it: nothing is written.
class ErroAditamentoLocacao : public tMeuErroMeu {
public:
  using tMeuErroMeu::tMeuErroMeu;
};

// Writes the contract in one transaction and commits it; keeps the earliest
// start date in \ini\Bonific.ini.  A restructure (insCon false) edits the
// contract and adds the new period to its receivable and to its owners'
// payables, numbered on from the highest instalment number they hold.
// Raises on any failure with nothing kept.
ContratoLocacaoGravado GerarContratoLocacao(const DadosContratoLocacao& d);
