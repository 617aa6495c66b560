#pragma once
// The production request's work, without windows: the line tree of a
// request, its situations, the consumption of inputs and its reversal, the
// production entry, and the deletions.  Each change is one transaction that
// locks the request (and re-reads what its decision rests on); every message
// is shown after that transaction closed.
//
// The lines of all requests share `ComMerPr.CodMerMas`: a product line holds
// the request number there (`Niv` -1), a composition line its parent line's
// code (`Niv` other than -1).  Every read below carries that level test, so a
// request never sees the lines under a line whose code equals its number.
//
// Stock moves on the current location's `IteEst` row of the product, both
// stocks together, inside the operation's transaction.
#include <QString>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

namespace SituacaoPedido {
constexpr int AIniciar = 0, Iniciado = 1, Concluido = 2;
}
// "a iniciar", "iniciado", "concluído"; empty for anything else.
QString TextoSituacaoPedido(int sit);

// Section kinds made from a composition (final, intermediate, assembled).
bool TipoProduzido(int tipSecao);

// One line of a request as the request grid shows it.
struct LinhaPedido {
  int cod = 0;
  int codMerSla = 0;
  int niv = -1;            // as stored: -1 for a product line
  int profundidade = 0;    // the grid's level: 0 for a product line
  int tipSecao = -1;       // -1 when the product's section is missing
  QString codBar, mer, uni, etapa;
  std::optional<Decimal> quaPre, quaRea, quaPrePro, quaReaPro;
  Decimal valCusCal;
  // The planned production that applies to the line: the product line's
  // QuaPrePro times the QuaPre of every composition line above this one.
  Decimal producaoAplicada;
  bool Produto() const { return niv == -1; }
};

// The request's product lines, each followed depth-first by the lines under
// it (ordered by code).
std::vector<LinhaPedido> ArvorePedido(int codPedPro);

// The lines under the line cod of the request tree (depth-first), taken from
// a tree ArvorePedido read.
std::vector<LinhaPedido> SubarvoreDe(const std::vector<LinhaPedido>& arvore, int cod);

// The request's situation, -1 when it is gone.
int SituacaoDoPedido(int codPedPro);

// Refuses (with its message) a change to a concluded request.
bool PedidoEditavel(int codPedPro);

// "Iniciar Produção": situation 1 unless concluded.
bool IniciarProducao(int codPedPro);
// "Concluir Produção": asks, then situation 2; refused unless started and
// every product line has its real production.
bool ConcluirProducao(int codPedPro);
// "Estornar Concluir Produção": asks, then back to situation 1.
bool EstornarConclusaoProducao(int codPedPro);

// The product lines of one confirmation of the item dialog: each variant
// with a quantity above zero gets its line and its copied composition.  The
// texts of the insertions that failed, joined by a line break.
struct VariantePedido {
  int codMer = 0;
  Decimal quantidade;
};
QString InserirMercadoriasPedido(int codPedPro, const std::vector<VariantePedido>& variantes, const Decimal& custo);

// "&Inserir Comp.": an input under the produced line codPai (refused under
// an input line or in a concluded request).
bool InserirComposicaoPedido(int codPedPro, int codPai, int codMer, const Decimal& quantidade,
                             std::optional<int> codEtapa);

// "E&xcluir": asks, then deletes the line and everything under it in one
// transaction; refused when any of them was consumed.
bool ExcluirLinhaPedido(int codPedPro, int codLinha);

// The consumption of the line codLinha of product codMer (the product found
// by the reference typed) by the quantity typed.
enum class ResultadoBaixa { Feita, ValorIncorreto, Recusada };
ResultadoBaixa BaixarInsumo(int codPedPro, int codLinha, int codMer, const QString& quantidade);

// "Estornar Baixa do Insumo": asks, then the stock back and QuaRea emptied.
bool EstornarBaixaInsumo(int codPedPro, int codLinha);

// The production entry's preconditions (line found, not consumed, its inputs
// all consumed), each refusal with its message.
bool PodeInformarProducao(int codLinha);
// The planned and real production typed (an empty text stores nothing); the
// real production's difference goes to the product's stock.
bool InformarProducao(int codLinha, const QString& prevista, const QString& real);

// A quantity as typed: the workstation's notation; nothing for a text that
// is not a number.
std::optional<Decimal> LerQuantidadeDigitada(const QString& texto);
