#pragma once
// The stage transfers of production orders (`Transfer`, items `IteTra`),
// without windows.  A production order has no header of its own: it is the
// number `CodPedPro` shared by its transfers.  Every form or station that
// writes transfers goes through these functions, so the rules hold for all:
//
//   - a concluded transfer (Sta 3) or a paid one (Pag 1) keeps its items;
//     an item of a final-production transfer (SitDes 2) is never altered,
//     only deleted and inserted again;
//   - items of a SitDes 2 transfer move both stocks (EstAtu, EstEst) of the
//     current location when written or deleted; SitDes 0 and 1 move none;
//   - conclusion and reopening act on every transfer of the order.
//
// Each write is one transaction that re-reads the transfer under its row
// lock; a refusal met there is shown after the rollback.  Nothing here asks
// a question: callers ask first and hand the answer in.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

// Display texts of Sta (0 "Aberta", 1 "Entregue", 2 "Parcial", 3
// "Concluída") and SitDes (0 "Início Prod", 1 "Produzindo", 2 "Final
// Prod"); empty for any other value.
QString TextoStatusTransferencia(std::optional<int> sta);
QString TextoSituacaoDestino(std::optional<int> sitDes);

constexpr int kStaAberta = 0;
constexpr int kStaConcluida = 3;
constexpr int kSitInicio = 0;
constexpr int kSitFinal = 2;

// What a transfer's refusals depend on.
struct EstadoTransferencia {
  int sta = 0;
  bool pago = false;
  int sitDes = 0;
  int codPedPro = 0;
  int codCelDes = 0;
};
// The stored state; nothing when the transfer does not exist.
std::optional<EstadoTransferencia> LerEstadoTransferencia(int codTra);

enum class AcaoTransferencia {
  InserirItem,
  AlterarItem,
  ExcluirItem,
  ExcluirTransferencia,
  EditarCabecalho,
  AlterarValores,
};

// A refusal: the message box's heading and text.
struct RecusaTransferencia {
  QString titulo, texto;
  bool operator==(const RecusaTransferencia&) const = default;
};

// The refusal of an action on a transfer in that state; nothing when the
// action may go on.  (The payment of the order's cells, which also stops
// "AlterarValores", is PagamentoDaCelula's.)
std::optional<RecusaTransferencia> RecusaDaAcao(AcaoTransferencia acao, const EstadoTransferencia& estado);

// The check before a header is posted: a start transfer (SitDes 0) has no
// origin cell yet.
std::optional<RecusaTransferencia> RecusaDaOrigem(std::optional<int> sitDes, bool temOrigem);

// Reads the state and shows the refusal of the action; true when it may go on.
bool PodeExecutar(int codTra, AcaoTransferencia acao);

// The first paid transfer of the order that left the cell (CodCelOri = the
// cell): the unit values of the order's transfers into that cell are then
// fixed.
struct PagamentoCelula {
  QDate datPag;
  int codPag = 0;
  int codCel = 0;
  QString cel;   // the cell's name
};
std::optional<PagamentoCelula> PagamentoDaCelula(int codPedPro, int codCel);
// The texts shown under "Atenção!": on altering an item (the dialog opens
// with its value locked), and on altering the value of all items (stops).
QString TextoPagamentoAlteracaoItem(const PagamentoCelula& p);
QString TextoPagamentoValores(const PagamentoCelula& p);

// The cut: the products of the order's open start transfers (SitDes 0, Sta
// 0).  A transfer that is not a start transfer of a numbered order accepts
// only those; the products of codMers outside the cut are returned (empty
// when the transfer accepts any).
std::vector<int> ForaDoCorte(int codTra, const std::vector<int>& codMers);

// One product and its quantity of an item entry.
struct QuantidadeTransferencia {
  int codMer = 0;
  Decimal qua;
};
// Writes the items through the shared item insertion (stock moved for a
// SitDes 2 transfer), after re-checking Sta and Pag under the transfer's
// lock.  The code of the last item written; 0 after the message.
int InserirItensTransferencia(int codTra, const std::vector<QuantidadeTransferencia>& itens, const Decimal& val,
                              const QString& descricao, const QString& lote);

// Alters an item's quantity, description and, unless the value is locked
// (valor empty, or a payment of the cell found under the lock), its unit
// value; the product stays.  False after the message.
bool AlterarItemTransferencia(int codTra, int codItem, const Decimal& qua, const QString& obs,
                              std::optional<Decimal> valor);

// Deletes one item (its stock taken back for SitDes 2).  False after the message.
bool ExcluirItemTransferencia(int codTra, int codItem);

// Deletes the transfer with its items and their stock, all or nothing; the
// operation log entry ("TraPro", cod, "Exclusão") follows the commit.
bool ExcluirTransferenciaProducao(int codTra);

// The unit value typed for every item: the money reading of the text, or
// nothing when it holds no number.
std::optional<Decimal> LerValorUnitario(const QString& texto);
// Writes val into every item, after re-checking Sta and the cell's payment
// under the lock.  False after the message.
bool AlterarValorTodosItens(int codTra, const Decimal& val);

// Sta 3 (conclusion) or 0 (reopening) on every transfer of the order.
void ConcluirOrdemProducao(int codPedPro);
void EstornarConclusaoOrdem(int codPedPro);

// The number a new transfer proposes: the highest CodPedPro + 1, nothing
// while no transfer holds a number above 0.
std::optional<int> PropostaNumeroOrdem();
// Inside the transaction that posts a new transfer: a number that is still
// the proposal is confirmed under the numbering lock (the next free number
// when another workstation took it meanwhile); a number the user typed is
// kept, since a transfer may join an existing order.
int NumeroOrdemConfirmado(int numero, std::optional<int> proposto);

// The order's details row `DetOrdPro`.
struct DetalhesOrdem {
  QDate datPreTer;
  QString numPecPil, obs;
};
std::optional<DetalhesOrdem> LerDetalhesOrdem(int codPedPro);
void GravarDetalhesOrdem(int codPedPro, const DetalhesOrdem& d);

// The goods-label code of a transfer item: product "000000", order "0000".
QString CodigoEtiquetaProducao(int codMer, int codPedPro);
// The label lines of the transfer's items, one per item, in the label
// form's product line (reference, colour, size order).
QStringList LinhasEtiquetaTransferencia(int codTra);
