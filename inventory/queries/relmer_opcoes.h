#pragma once
// The products report's options and the checks a run makes on them before
// reading anything, in their order: some refuse the run, some correct an
// option and say so.  Also the stock multiplier read from the supplier's
// description ("Multiplicar por gramas").  No widgets, no database.
#include <QString>
#include <vector>

#include "foundation/decimal.h"

enum class ConsignadoRelMer { Ignorar, Somar, Apenas };
enum class TipoRelMer { Detalhado, Resumido, TotalGeral };

struct OpcoesRelMer {
  bool periodo = false;                 // a valid "Periodo" date
  ConsignadoRelMer consignado = ConsignadoRelMer::Ignorar;
  TipoRelMer tipo = TipoRelMer::Detalhado;
  bool estCatPorRef = false;            // "Estoque das Categorias por Ref."
  bool producao = false;                // "Mercadorias em Produção"
  bool visEst = true, visVal = false, visLocDep = false;
  bool positivos = false, negativos = false, zerados = false;
};

struct MensagemOpcoesRelMer {
  QString titulo, texto;
  int figura = 0;   // the message box's picture
  // The refusals of the layout ("Não pode consultar") come after the check
  // of the product kind, which needs the database.
  bool aposTipoProduto = false;
};

// The heading of the refusals that end the run without reading anything.
QString NaoPodeConsultarRelMer();

struct ConferenciaOpcoesRelMer {
  std::vector<MensagemOpcoesRelMer> mensagens;   // shown in order, each with OK
  bool recusada = false;                         // the run ends after the last message
};

// Checks and corrects the options in place.
ConferenciaOpcoesRelMer ConferirOpcoesRelMer(OpcoesRelMer& opcoes);

// The multiplier of a product's stock from its supplier description: the
// number before the first "GR" (upper case), then, when there is one, the
// number before the first "FT"; the first "." of the number is its decimal
// separator; 1 without "GR", 0 when the text before it is not a number.
Decimal MultiplicadorGramas(const QString& desFor);
