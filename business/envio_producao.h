#pragma once
// Sending the items of a customer order ("Ped") or a sale ("PedSai") to
// production.  Each product reference gets a new production order number
// and, for each operation of its technical sheet that opens production
// (every operation in planning mode), one stage transfer (`transfer`)
// directed to the operation's cost centre, listing the reference's items
// (`IteTra`).  In plain mode the person confirms each transfer in the
// dialog "Gerando Ordem de Produção"; in planning mode the transfers are
// written without it, dated from the stage schedule or from the first free
// day of the planning chart.
//
// A reference already sent from this order is asked about ("Re-Enviar"
// needs the right CadPed.GerVarPro).  Each reference's transfers and items
// are one transaction; its number is confirmed under a lock when they are
// written, so two workstations never share one.
#include <QDate>
#include <QString>
#include <vector>


class QWidget;

// The stage schedule of planning mode: the date of each stage, and the
// row that counts for a stage the schedule lacks.
struct EtapaAgendaProducao {
  int CodEta = 0;
  QDate dat;
};
struct AgendaProducao {
  std::vector<EtapaAgendaProducao> linhas;
  int atual = 0;
};

// Returns false when the run ended as a failure ("Acesso Negado", no day
// for the planning, a database error): the references sent before stay,
// and the customer order's `Pro` is left as it was.  Otherwise (a
// "Cancelar" and a technical sheet without a start operation included) a
// customer order gets `Pro` = 1.  Numeros receives the numbers written,
// comma-separated.  Agenda (may be null), Referencia (empty: every one) and
// Grafico serve planning mode.
bool GerarProducaoPedido(int CodPed, const QString& Tipo, bool Planejamento, QString& Numeros,
                         const QString& NumPedCli = QString(), const AgendaProducao* Agenda = nullptr,
                         const QString& Referencia = QString(), QWidget* Grafico = nullptr);

// The product that carries the reference's production data: the variant
// holding the composition, else one holding operations, else the first
// product of the reference; 0 when the reference has none.
int RetornaMercadoriaFichaTecnica(const QString& Referencia);

// One more than the highest production order number of the transfers.
int ProximoNumeroProducao();

// Inside the caller's transaction, under the lock of the numbering: the
// proposed number while no transfer has it, else the next free one.
int ConfirmarNumeroProducao(int proposto);
