#pragma once
// The blocks of the PIS/COFINS bookkeeping file, called by the generator in
// the file's order; each writes its lines into the run's state.
#include <QString>

#include "foundation/decimal.h"

struct EstadoEfdPisCof;
struct ParametrosEfdPisCof;
class SelecaoEfdPisCof;

// Why the run stopped before anything was saved: the message, the control
// the user is sent to (by object name) and its page.
struct ParadaEfdPisCof {
  QString texto;
  QString controle;
};

// The declarant of |0000| (category, supplier or SCP supplier, or the NF-e
// settings): false, with parada, for an SCP without its supplier.
bool LerDeclaranteEfdPisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p, ParadaEfdPisCof& parada);
// "003" for a period ending on 01/08/2012 or later, else "002".
QString CodigoVersaoEfdPisCof(const QDate& fim);
// "EFD_PIS_COFINS_<MM>_<YYYY>.txt" of the period's start.
QString NomeArquivoEfdPisCof(const QDate& inicio);
void Registro0000PisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p);
void Bloco0PisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p, SelecaoEfdPisCof& selecao);
void BlocoAPisCof(EstadoEfdPisCof& e);
void BlocoCPisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p, SelecaoEfdPisCof& selecao);
// The NF-e sales and the purchases that give credit, consolidated per
// product; then the credits of the period offered to the user.
void ConsolidarVendasPisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p, SelecaoEfdPisCof& selecao);
void ConsolidarComprasPisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p, SelecaoEfdPisCof& selecao);
void UsarCreditosPisCof(EstadoEfdPisCof& e);
void BlocoDPisCof(EstadoEfdPisCof& e);
// Block F: a real-estate company's unit sales, presumed-profit receipts and
// refunds; every other company's block is empty.
void BlocoFPisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p);
// The receipts and deductions after the unit sales; porDono is the owner's
// share the unit sales left (1 without an owner).
void ReceitasBlocoFPisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p, const Decimal& porDono);
// Block M from the run's totals and credit groups alone.
void BlocoMPisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p);
// Blocks F and M opened and closed without data (the "Sem informações" lines).
void BlocoFVazioPisCof(EstadoEfdPisCof& e);
void BlocoMVazioPisCof(EstadoEfdPisCof& e);
void Bloco1PisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p);
// The fixed lines of a file without data, between block 0 and block 9.
void BlocosSemInformacoesPisCof(EstadoEfdPisCof& e);
void Bloco9PisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p);
