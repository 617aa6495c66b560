#pragma once
// The transfers of a production request between its stages and cells, their
// items, the request's stage schedule and the progress per stage.  None of
// these moves stock or looks at the request's situation.  Stages and cells
// are the registers `EtaProMe` and `CelPro`; a transfer keeps the type of
// its origin and destination stage as they were when it was inserted.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "foundation/decimal.h"
#include "production/orders/requests/pedido_producao.h"

// Destination situations as the transfers' grid shows them.
QString TextoSituacaoTransferencia(std::optional<int> sit);   // "Início", "Produzindo", "Fim"

struct TransferenciaPedido {
  int cod = 0;
  QDate dat;
  int codEtaDes = 0, codCelDes = 0;
  QString etaDes, celDes;
  std::optional<int> sitDes;
};
std::vector<TransferenciaPedido> TransferenciasDoPedido(int codPedPro);

// A stage's type; nothing when the stage is not found.
std::optional<int> TipoEtapa(int codEtaProMe);

// A new transfer of the request (the destination stage's type copied into
// SitDes, the origin's into SitOri); its code, 0 after the message.
int InserirTransferencia(int codPedPro, const QDate& dat, int codCelDes, int codEtaDes, int codCelOri = 0,
                         int codEtaOri = 0);
bool AlterarTransferencia(int codTra, const QDate& dat, int codCelDes, int codEtaDes);

// The transfer with its items, in one transaction; nothing is deleted when
// any item fails.
bool ExcluirTransferencia(int codTra);

struct ItemTransferencia {
  int cod = 0, codTra = 0, codMer = 0, tipMer = 0;
  QString codBar, mer, uni, codTam, codPad, padMer;
  Decimal qua;
};
std::vector<ItemTransferencia> ItensDaTransferencia(int codTra);

// One confirmation of the item dialog, in one transaction: every variant
// must exist with its section, else nothing of it is written.  The codes
// written (empty after the message).
std::vector<int> InserirItensTransferencia(int codTra, const std::vector<VariantePedido>& variantes);
bool ExcluirItemTransferencia(int codItem);

// The progress of a request: per stage named by its transfers, what was
// sent from it and what it received, against the quantity that entered
// production (the items of the transfers into a start stage).
struct AndamentoEtapa {
  QString etapa;
  int enviado = 0, recebido = 0;
};
struct GraficoProducao {
  int maximo = 0;
  std::vector<AndamentoEtapa> etapas;
};
GraficoProducao GraficoDoPedido(int codPedPro);

// The schedule `EtaPedPr` of a request.
struct EtapaCronograma {
  int cod = 0;
  QString eta;
  QDate datIni;
};
std::vector<EtapaCronograma> CronogramaDoPedido(int codPedPro);
int InserirEtapaCronograma(int codPedPro);
void GravarEtapaCronograma(const EtapaCronograma& etapa);
void ExcluirEtapaCronograma(int cod);
