#pragma once
// What the chart-of-accounts report reads from the database, each source in
// a few statements for the whole run (never one per instalment): the
// accounts and cost centres, the instalments that pass the filters with
// their headers, the headers' totals and allocations, the cheques with the
// instalments they paid, and the material requisitions with their items.
// Every typed value goes in bound.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <vector>

#include "finance/treasury/planocontas/relatorio_plano_contas.h"

struct ContaRelPlaCon {
  int cod = 0, pai = 0;
  QString codSeq, nome;
};

struct CentroRelPlaCon {
  int cod = 0, pai = 0;
  QString nome;
};

class CadastrosRelPlaCon {
public:
  void AdicionarConta(const ContaRelPlaCon& c);
  void AdicionarCentro(const CentroRelPlaCon& c);
  const ContaRelPlaCon* Conta(int cod) const;
  const CentroRelPlaCon* Centro(int cod) const;
  const std::vector<ContaRelPlaCon>& Contas() const { return contas_; }   // by Cod

private:
  std::vector<ContaRelPlaCon> contas_;
  QHash<int, size_t> indiceContas_;
  QHash<int, CentroRelPlaCon> centros_;
};

struct AlocacaoRelPlaCon {
  int codMov = 0, codPlaCon = 0, codCenCus = 0, codPedSai = 0, codEtaPro = 0;
  Decimal val;
};

// An instalment with what its header (payable or receivable) brings.
struct ParcelaRelPlaCon {
  int cod = 0;
  int codConta = 0;   // the header's Cod
  QString numPar;
  QDate datVen, datPag, datEmi;
  Decimal valor;      // VlrPag + VlrDif
  int pag = 0;
  QString doc, obs, fantasia;
  int codCat = 0;
  int contaBancaria = 0;   // the bank account it was paid through; 0: none
};

struct FonteRelPlaCon {
  std::vector<ParcelaRelPlaCon> parcelas;
  QHash<int, Decimal> totais;                    // header -> T
  QHash<int, QList<AlocacaoRelPlaCon>> alocacoes;    // header -> its allocations
};

struct ChequeRelPlaCon {
  QString conta, numero;   // issued: the account's code and the number
  bool compensado = false;
  QDate datCon, datPre;
  Decimal fator;           // q: this cheque's share of what paid its instalment
  std::vector<ParcelaRelPlaCon> parcelas;   // the instalments it paid
  QHash<int, Decimal> totais;
  QHash<int, QList<AlocacaoRelPlaCon>> alocacoes;
};

struct RequisicaoRelPlaCon {
  int cod = 0, codCenCus = 0, codPlaCon = 0;
  bool contaDoItem = false;
  QDate dat;
  QString entSai;
  Decimal valor;   // the items of this row's account
};

struct DatasRelPlaCon {
  QString emiIni, emiFim, pagIni, pagFim, venIni, venFim;
};

CadastrosRelPlaCon LerCadastrosPlano();
bool CentroExistePlano(const QString& texto);
FonteRelPlaCon LerParcelasPlano(const FiltrosPlanoContas& f, const DatasRelPlaCon& datas, bool pagar);
std::vector<ChequeRelPlaCon> LerChequesPlano(const FiltrosPlanoContas& f, const DatasRelPlaCon& datas, bool emitidos);
std::vector<RequisicaoRelPlaCon> LerRequisicoesPlano(const FiltrosPlanoContas& f, const QString& inicio, const QString& fim);
