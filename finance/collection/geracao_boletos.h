#pragma once
// The slips of receivable instalments, without widgets: the checks of the
// chosen account and wallet, the titles (one per slip) read from the
// instalments, their grouping per payer and due date, the numbering from
// the wallet and the assignor record.  The slip form shows and puts out
// what this builds; the remittance drives it the same way.
//
//   EscolhaBoletos e{conta, carteira, modalidade};
//   QString motivo;
//   if (ConferirEscolhaBoletos(e, motivo) == ConferenciaBoletos::Aceita) {
//     GeracaoBoletos g = GerarTitulos(ListaCodigosBoletos("12|15|"), e);
//   }
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "foundation/decimal.h"

// One slip.  Parcela: the instalment codes it covers, comma-separated
// (`Codigo` is the first); Agrupadas: the codes merged into it when 40 or
// more titles were grouped (they do not fit in Parcela's 254 characters).
struct TituloBoleto {
  QString SeuNumero, Carteira, NossoNumero;
  Decimal ValorDocumento;
  QDate DataVencimento, DataDocumento;
  QString Observacoes, NomeSacado, CPFCGC, Rua, Bairro, CEP, Cidade, Estado, Parcela, EMail;
  long long Codigo = 0;
  long long CodigoCliente = 0;
  QString Avalista, CgcAvalista, fonava, endava, Aceite;
  QString Numero, Complemento, Tipo;
  QStringList Agrupadas;
};

// The assignor ("cedente") of every slip: the account and its wallet.
struct CedenteBoleto {
  QString CedenteNome, Rua, telefone, NumeroCpfCgc, BancoCodigo, CedenteCodigo, CedenteCodigoDigito, Modalidade,
      Variacao, AgenciaCodigo, AgenciaDigito, PostoCodigo, ContaNumero, ContaNumeroDigito, LocalPagamento,
      ContaCorrespondente, TipoInscricao, Numero, Complemento, Bairro, Cidade, Estado, CEP, EMail;
};

// What the user chose on the form.
struct EscolhaBoletos {
  QString conta;        // cc.cod
  QString carteira;     // CarCobCc.Car
  QString modalidade;   // CarCobCc.ModSer (only to find the next number)
  bool agrupar = false;
  bool segundaVia = false;
};

enum class ConferenciaBoletos { Aceita, Recusada, SemPermissao };

// The checks of "Gerar" after the account code was given: every failing
// check replaces the reason of an earlier one; a refused right
// (`ImpBol.Mov-<account>`, told by the permission check) ends them at once.
ConferenciaBoletos ConferirEscolhaBoletos(const EscolhaBoletos& e, QString& motivo);

// The wallet's next our-number for the account, wallet and modality (empty
// modality: any); null when the wallet is not found or has several
// modalities and none was given.
QString ProximoNumeroCarteira(const QString& conta, const QString& carteira, const QString& modalidade,
                              int* modalidades = nullptr);

struct GeracaoBoletos {
  std::vector<TituloBoleto> titulos;
  CedenteBoleto cedente;
  QString vCli;        // customers with titles, "7,12,40"
  bool completa = true;  // false when numbering or grouping stopped it
};

// The instalment codes of a caller's list ("12|15|" or "12,15"), in order;
// anything that is not a whole number is left out.
std::vector<long long> ListaCodigosBoletos(const QString& lista);

// Reads the instalments in batches of at most 500, builds, orders (and
// with e.agrupar merges) the titles, numbers every instalment through
// AtribuirNumeroBoleto and fills the assignor.  A batch holding an
// instalment of another wallet yields no title (one message per batch).
// With a real-estate module on, each receivable's contract is read too
// (its document number, the property's text, its buyers as payer, a
// rental's property address), the run is logged, and with the module
// Imobiliaria the instalment's events and the contract's guarantor go on
// the slip.
GeracaoBoletos GerarTitulos(const std::vector<long long>& codigos, const EscolhaBoletos& e);

// The merge of titles of one payer and due date, on titles already ordered
// by payer, due date and our-number.  False after the overflow message
// ("Não foi possível gerar boleto"): generation stops.
bool AgruparTitulosBoleto(std::vector<TituloBoleto>& titulos);

// The digit of a wallet's assignor code: modulo 11 of a 6-character code,
// otherwise the stored digit.
QString DigitoCedenteCarteira(const QString& codigo, const QString& digito);
