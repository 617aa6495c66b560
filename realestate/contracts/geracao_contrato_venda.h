#pragma once
// Writing a sale contract: the contract row, its payment plan, brokers and
// buyers, the receivable with one instalment per entry, plan instalment and
// balloon, and the chart-of-accounts row; for a property the firm owns only
// in part, the single instalment of the firm's share with its financial
// event.  Everything runs in one transaction: a failure keeps nothing.
#include <QDate>
#include <QString>
#include <QVector>
#include <stdexcept>

#include "foundation/decimal.h"

struct EntradaContratoVenda {     // one entry row: quantidade monthly entries
  int quantidade = 0;
  Decimal valor;
  QDate data;
  QString obs;
};

struct GrupoParcelasContrato {    // one instalment group
  int quantidade = 0;
  Decimal valor;
  QDate data;                     // first due date
  int frequencia = 1;             // months between due dates
};

struct BalaoContrato {            // a row without value keeps its position
  Decimal valor;
  QDate data;
  QString obs;
};

struct ParticipanteContrato {     // a buyer (customer) or a broker (supplier)
  int cod = 0;
  Decimal porcentagem;
};

struct DadosContratoVenda {
  int codImo = 0;
  int numero = 0;                 // typed contract number; 0: the generated key
  QDate datInc;
  bool temValVis = false;         // the cash value was typed
  Decimal valVis;
  Decimal valImo;                 // the property value field
  Decimal porImo;                 // "% Imóvel"
  Decimal valPorImo;              // the firm's share value
  Decimal totFinanciando;         // entries plus instalments
  Decimal taxJur, valCau;
  int mesBas = 0;
  bool reaMen = false;
  int codCat = 0, codCenCus = 0;
  int chavePlaCon = 0;            // account key; 0: no chart-of-accounts row
  QVector<ParticipanteContrato> compradores;  // row 1 is the form's customer
  QVector<EntradaContratoVenda> entradas;
  QVector<GrupoParcelasContrato> grupos;
  QVector<BalaoContrato> baloes;
  QVector<ParticipanteContrato> corretores;
};

struct ContratoVendaGerado {
  int cod = 0;                    // the contract (and its number)
  long long codRec = 0;           // the receivable
  int codCliProprietario = 0;     // part-owned property: the owner charged
};

// "E01", "B03", "07", "100": the prefix and at least two digits.
QString NumeroParcelaContrato(const QString& prefixo, int numero);

// Instalment j (from 1) of a group: the first date moved frequencia x (j-1)
// months, a day the month lacks becoming its last day.
QDate VencimentoParcelaGrupo(const QDate& primeira, int frequencia, int j);

// A part-owned property with neither owner nor development customer: there
// is nobody to charge, so the contract is refused ("Imóvel sem proprietário").
class ESemProprietarioContrato : public std::runtime_error {
public:
  ESemProprietarioContrato() : std::runtime_error("Imóvel sem proprietário") {}
};

// The property took another contract (or a block, a proposal) after the
// form offered it: nothing is written; the text says what holds it.
class EImovelIndisponivelContrato : public std::runtime_error {
public:
  explicit EImovelIndisponivelContrato(const QString& situacao)
      : std::runtime_error(situacao.toStdString()), situacao_(situacao) {}
  const QString& Situacao() const { return situacao_; }

private:
  QString situacao_;
};

// Writes the contract in one transaction and commits it.  Raises (nothing
// kept) on any database error, with EImovelIndisponivelContrato, with
// ESemProprietarioContrato, or with RecusaSobBloqueio when the form's
// customer (the first buyer) was blocked for new contracts meanwhile.
ContratoVendaGerado GerarContratoVenda(const DadosContratoVenda& d);
