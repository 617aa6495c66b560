#pragma once
#include <QString>
#include <QStringList>

// The blocks of the ICMS/IPI bookkeeping file, called by the generator in
// the file's order; each writes its lines into the run's state.
struct EstadoEfdIcmIpi;
struct ParametrosEfdIcmIpi;
class SelecaoEfdIcmIpi;

// |0000|: the opening register with the company's declared data.
void Registro0000IcmIpi(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p);
// Block 0: 0001, 0005, 0100, the participants, units, products, natures, 0990.
// False, writing nothing, when faltas came in with lines or a unit or CFOP
// the block lists has no description: each then adds its line to faltas.
bool Bloco0IcmIpi(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p, SelecaoEfdIcmIpi& selecao, QStringList& faltas);
// Why a block stopped the run: the message the user is shown.
struct ParadaEfdIcmIpi {
  QString titulo, texto;
};
// Block C: the NF-e documents.  False, with parada, when a document lacks
// what its registers need; nothing of the run is then saved.
bool BlocoCIcmIpi(EstadoEfdIcmIpi& e, SelecaoEfdIcmIpi& selecao, ParadaEfdIcmIpi& parada);
// Block D: the CT-e documents, one D100 each and one D190 per CST, CFOP
// and rate of its items.
void BlocoDIcmIpi(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p, SelecaoEfdIcmIpi& selecao);
// Block E: the ICMS settlement and, for an industrial company, the IPI's.
// It reads the credit totals block C added up, so it runs after it.
void BlocoE(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p);
struct SomasBlocoE;
// Block E from sums already read.
void EscreverBlocoE(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p, const SomasBlocoE& s);
// Block K: the stock at the period's end of the products bought from third
// parties and the quantities of their production transfers.
void BlocoKIcmIpi(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p, SelecaoEfdIcmIpi& selecao);
// The blocks without data: G, H and 1.
void BlocoG(EstadoEfdIcmIpi& e);
void BlocoH(EstadoEfdIcmIpi& e);
void Bloco1IcmIpi(EstadoEfdIcmIpi& e);
// Block 9 and |9999|, from the lines written so far.
void Bloco9IcmIpi(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p);
