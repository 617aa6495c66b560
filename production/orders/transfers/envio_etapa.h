#pragma once
// Moving a production order's goods onward from a stage transfer, without
// windows: "Enviar para Próxima Etapa" (a new transfer of the same order
// from the cell that holds the goods into the next operation) and "Gerar
// Requisição de Saída" (an output requisition of the finished goods, never
// more than this transfer brought in minus what the order already took out).
//
// What the transfer form calls (its dialog panel `pTra`):
//   - the grid `sgQua` is shown only when UsaGradeQuantidades(); it is
//     filled from GradeDeEnvio / GradeDeRequisicao (column 0 "Cor" = codPad,
//     column 1 "Cor" = pad, then one column per size titled by tamanhos),
//     and read back into the same structure after the dialog;
//   - "Enviar para Próxima Etapa" (Ctrl+E): AcaoEnviarProximaEtapa with the
//     panel's show function.  The panel gets PropostaDeEnvio's fields
//     ("Origem:", "Data:", "Operação:", "Destino:", "Valor dos Itens:" when
//     VerificarAcesso("CadTraPro.VisValIte") and the value proposed only
//     when there is one, so the text typed earlier stays otherwise) and
//     answers EnvioEtapa; the form then moves to the returned transfer;
//   - "Gerar Requisição de Saída": AcaoRequisicaoSaida with the panel's
//     show function, which answers the grid and the optional "Destino:".
// The dialogs are answered before any transaction opens; each writing
// transaction re-reads what it decides on under row locks.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

// Quantities of pieces of the order's one reference by colour and size.
struct GradeQuantidades {
  struct Linha {
    QString codPad, pad;
    std::vector<int> qua;   // one per size
    bool operator==(const Linha&) const = default;
  };
  QString referencia;
  QStringList tamanhos;   // table `tamanho` by `ord`
  std::vector<Linha> linhas;   // by colour code
  bool operator==(const GradeQuantidades&) const = default;
};

// The company handles colours or sizes (the grid is shown).
bool UsaGradeQuantidades();

// The next operation after the transfer's CodEtaDes among the operations
// of its items' products (by Ord, "none" last when some product has none):
// the same one again on the last, the second when CodEtaDes is not among
// them.  Nothing means no operation.
std::optional<int> ProximaOperacao(int codTra);

// What the send dialog opens with.
struct PropostaEnvio {
  int codCelOri = 0;
  QString celOri;
  QDate dat;
  std::optional<int> codOpe;
  QString ope;
  std::optional<int> codCelDes;            // with the right CadTraPro.ValSer
  std::optional<Decimal> valUni;           // with that right, when found
};
PropostaEnvio PropostaDeEnvio(int codTra);

// With the right CadTraPro.ValSer, what an operation chosen for the send
// brings: its cell as destination and the technical sheet's unit value of
// the transfer's reference; nothing without the right.
struct ServicoOperacao {
  std::optional<int> codCelDes;
  std::optional<Decimal> valUni;
};
ServicoOperacao ServicoDaOperacao(int codTra, int codOpe);

// The transfer's items as a grid, minus what the order already sent out of
// its destination cell.  Nothing when the company uses no grid.
std::optional<GradeQuantidades> GradeDeEnvio(int codTra);

// The dialog's answer.
struct EnvioEtapa {
  QDate dat;
  std::optional<int> codOpe, codCelDes;
  Decimal val;
  std::optional<GradeQuantidades> grade;   // nothing: every item copied whole
};
// Writes the new transfer, its items and (into an end-of-production
// operation) their stock in one transaction.  The new code; 0 after the
// message, with nothing kept.
int EnviarParaProximaEtapa(int codTra, const EnvioEtapa& envio);

// The dialog "Nova Transferência" shown with the proposal and the grid;
// nothing when cancelled.
using PainelEnvio = std::function<std::optional<EnvioEtapa>(const PropostaEnvio&, std::optional<GradeQuantidades>)>;
// The whole action; the new transfer's code (0 when nothing was written).
int AcaoEnviarProximaEtapa(int codTra, const PainelEnvio& painel);

// The transfer's items as a grid with the colour names, minus what the
// order already requisitioned.  Nothing when the company uses no grid.
std::optional<GradeQuantidades> GradeDeRequisicao(int codTra);

// A typed grid checked against what is available (brought in by the
// transfer minus requisitioned by the order): the text of the first cell
// asking more ("O produto … peças disponíveis"); restam tells whether some
// cell asks less.
struct ConferenciaRequisicao {
  QString recusa;   // empty: accepted
  bool restam = false;
};
ConferenciaRequisicao ConferirRequisicao(int codTra, const GradeQuantidades& digitada);

struct ResultadoRequisicao {
  int codReqMat = 0;   // 0: nothing written (message shown)
  bool restam = false;
};
// Writes the output requisition with its items and their stock in one
// transaction, after checking the quantities again under the order's locks.
ResultadoRequisicao GerarRequisicaoSaida(int codTra, std::optional<int> codCenCus,
                                         const std::optional<GradeQuantidades>& grade);

// The dialog "Nova Requisição": false when cancelled; fills the grid and
// the destination.
using PainelRequisicao = std::function<bool(std::optional<GradeQuantidades>& grade, std::optional<int>& codCenCus)>;
// The whole action: the dialog again after a refusal, the requisition form
// opened on the new requisition, and the question about remaining pieces.
void AcaoRequisicaoSaida(int codTra, const PainelRequisicao& painel);
