#pragma once
// What the composition editor writes: general, size and colour lines and
// the product's operations, each checked as a person types it and written
// in one short transaction that re-checks what the decision rests on.
// A refusal comes back as the message to show and the field to go back to;
// nothing is shown from here.
#include <QString>
#include <optional>
#include <vector>

#include "foundation/decimal.h"
#include "production/orders/composition/composicao.h"

namespace composicao {

// The field a refusal sends the person back to.
enum class Campo { Nenhum, Operacao, Insumo, Quantidade, Variante, CentroCusto, Acessorio };

struct Recusa {
  QString titulo, texto;  // empty: the field's own check, no message
  int figura = 1;         // as ExibirMensagem
  Campo campo = Campo::Nenhum;
};

// A general line as typed: cod 0 inserts.
struct LinhaGeral {
  int cod = 0;
  int produto = 0;          // the composition master
  Decimal quaRef;           // the product's reference quantity
  QString operacao;         // operation code, may be empty
  QString insumo;           // input reference
  QString quantidade;       // recipe quantity as typed
  QString obs;
};
// An insertion gives the new line's key back in linha.cod.
std::optional<Recusa> GravarLinhaGeral(LinhaGeral& linha);

// The two levels of lines a variant adds.
enum class Nivel { Tamanho, Cor };

// A size or colour line as typed.
struct LinhaVariante {
  Nivel nivel = Nivel::Tamanho;
  bool inserir = true;      // insertion adds to the line's quantity, alteration replaces it
  int produto = 0;          // the composition master (its operations)
  QString referencia;       // the product's reference
  QString valor;            // size or colour code
  QString operacao;
  QString insumo;
  QString quantidade;
};
std::optional<Recusa> GravarLinhaVariante(const LinhaVariante& linha);

// A line of commer, commertam or commerpad by its key.
enum class TabelaLinha { Geral, Tamanho, Cor };
void ExcluirLinha(TabelaLinha tabela, int cod);

// The dimensions of a line, replacing the stored ones.

void GravarDimensoes(int codComMer, const std::vector<Dimensao>& linhas);
std::vector<Dimensao> LerDimensoes(int codComMer);

// A product accessory (`MerAce`) as typed; refused when the accessory is
// not registered.
std::optional<Recusa> GravarAcessorio(int produto, const QString& acessorio, const QString& quantidade);
// The accessory link and, when the accessory has a default item, the
// product's general line of that item.
void ExcluirAcessorio(int produto, int codMerAce);

// An operation of the product as typed: cod 0 inserts.
struct OperacaoDigitada {
  int cod = 0;
  int produto = 0;
  Decimal quaRef;
  QString operacao, centroCusto, tempo, valor, obs;
  bool porLote = false;     // "TL:"
};
std::optional<Recusa> GravarOperacao(const OperacaoDigitada& op);
// The operation row, its elements and their measurements.
void ExcluirOperacao(int cod);

// The input's code for a reference (the first product of it); 0 when none.
int CodigoDaReferencia(const QString& referencia);

}  // namespace composicao
