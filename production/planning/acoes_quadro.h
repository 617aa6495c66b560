#pragma once
// What the tracking board does over one of its rows, without windows:
// the expected end of an order, sending the pieces that stand in a cell on
// to the next operation of the reference's technical sheet, and undoing an
// order's last movement.  The form asks first; each write here is one
// transaction that re-reads what it decides on under the order's locks.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "foundation/decimal.h"
#include "production/orders/transfers/envio_etapa.h"
#include "production/orders/transfers/transferencias.h"

// The cost centre's name; empty when there is none.
QString NomeCentroCusto(int cod);

// The order's expected end (`DetOrdPro.DatPreTer`), its other details kept.
void GravarPrevisaoTermino(int codPedPro, const QDate& data);

// One variant of what the order's cell received, less what it sent on.
struct PecasCelula {
  int codMer = 0;
  QString codBar, codTam, codPad, padMer;
  int qua = 0;
};
struct SaldoCelula {
  std::vector<PecasCelula> linhas;   // by product code
  int recebido = 0;
  int enviado = 0;                   // the matched groups; a single group counts whole
  int Restante() const { return recebido - enviado; }
};
SaldoCelula LerSaldoCelula(int codPedPro, int codCel);

// The remaining pieces as the colour × size grid: a row per colour by code,
// a column per size the cell holds, by the sizes' order.
GradeQuantidades GradeDoSaldo(const SaldoCelula& saldo);

// The single quantity typed with sizes off, spread over the remaining
// variants in list order; nothing when it asks more than remains.
std::optional<std::vector<QuantidadeTransferencia>> DistribuirQuantidade(const SaldoCelula& saldo, int quantidade);

// The grid's cells above 0 as items of their variants; nothing when a cell
// has no variant (named in falta).
std::optional<std::vector<QuantidadeTransferencia>> ItensDaGrade(const SaldoCelula& saldo,
                                                                 const GradeQuantidades& grade, QString& falta);

// The reference's operations by their order on the sheet.
struct OperacaoReferencia {
  int codOpePro = 0;
  std::optional<int> codCenCus;
  QString tem;   // the sheet's time, as written
  int tip = 0;
};
std::vector<OperacaoReferencia> OperacoesDaReferencia(const QString& codBar);

// Where goods standing in an operation go next.
struct DestinoEnvio {
  enum Caso { Seguinte, Ultima, SemCadastro } caso = SemCadastro;
  OperacaoReferencia seguinte;   // with Seguinte
};
// An operation off the sheet of `Tip` 2 goes on as the sheet's first.
DestinoEnvio ProximaOperacaoQuadro(const std::vector<OperacaoReferencia>& operacoes, int atual, int tipAtual);

// The technical sheet's unit value of the reference in that operation.
std::optional<Decimal> ValorDaOperacao(const QString& codBar, int codOpePro);

// The "Nova Transferência" as answered.
struct EnvioQuadro {
  int codPedPro = 0;
  std::optional<int> codPedSai;
  int codCelOri = 0;
  QDate dat;
  std::optional<int> codEtaDes, codCelDes;
  Decimal val;
  std::vector<QuantidadeTransferencia> itens;
  int saldoOperacao = 0;   // the board's balance of the operation left
};
struct ResultadoEnvioQuadro {
  int codTra = 0;          // 0: nothing written (message shown)
  int sitDes = 0;
  int enviado = 0;
  bool concluida = false;  // an end-of-production send that emptied the operation
};
// Writes the transfer, its items and (into an end-of-production operation)
// their stock in one transaction, after checking the cell's remaining
// pieces again under the order's lock; concludes the order when an
// end-of-production send leaves the operation empty.
ResultadoEnvioQuadro GravarEnvioQuadro(const EnvioQuadro& envio);

// "Update Transfer set sta=3" on every transfer of the order.
void ConcluirOrdemQuadro(int codPedPro);

// The order's last transfer (the highest number).
struct UltimoMovimento {
  int codTra = 0, codPedPro = 0, sitDes = 0;
  QDate dat;
  std::optional<int> codEtaDes, codCelOri, codCelDes;
  QString etapa, origem, destino;
};
std::optional<UltimoMovimento> LerUltimoMovimento(int codPedPro);
// The confirmation text ("|" breaks the line).
QString TextoEstorno(const UltimoMovimento& m);

struct ResultadoEstorno {
  bool ok = false;
  int pecas = 0;
};
// Deletes the transfer with its items (their stock taken back for an
// end-of-production transfer) and reopens such an order, in one
// transaction; refused when another transfer came meanwhile or the
// transfer is paid.  Shows the failure.
ResultadoEstorno EstornarMovimento(const UltimoMovimento& m);

// Deletes every transfer of the order with its items (the stock of
// end-of-production items taken back) in one transaction; refused when a
// transfer of it is paid or concluded.  False after the message.
bool ExcluirOrdemProducaoQuadro(int codPedPro);
