// The merge of the slips of one payer and due date into one slip.
#include "finance/collection/geracao_boletos.h"

#include "foundation/mensagem.h"

namespace {

constexpr int kTamanhoParcelaBoleto = 254;
// Up to this many titles the merged codes fit the title's own list; from
// it on they are kept apart (a contract paid off in one slip).
constexpr int kLimiteAgrupamentoBoleto = 40;
const QString kAgrupada = QStringLiteral("AGRUPADA");

void AvisarNumeroJaDado(const TituloBoleto& t) {
  ExibirMensagem(QStringLiteral("Não foi possível agrupar boleto"),
                 QStringLiteral("A parcela do cliente ") + t.NomeSacado + QStringLiteral(" com vencimento em ") +
                     t.DataVencimento.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" no valor de ") +
                     t.ValorDocumento.Formatar(2) +
                     QStringLiteral(" já tem boleto impresso se desejar agrupá-la volte ao cadastro da parcela e "
                                    "exclua o boleto."),
                 4, 1);
}

// The second title's instalments into the first; false on the overflow
// of the first's list.
bool JuntarParcelasBoleto(TituloBoleto& a, const TituloBoleto& b, bool poucos) {
  if (!poucos) {
    a.Agrupadas << b.Parcela.split(QLatin1Char(','), Qt::SkipEmptyParts) << b.Agrupadas;
    return true;
  }
  const QString parcelas = a.Parcela + QLatin1Char(',') + b.Parcela;
  if (parcelas.size() > kTamanhoParcelaBoleto) {
    ExibirMensagem(QStringLiteral("Não foi possível gerar boleto"),
                   QStringLiteral("O número máximo de parcelas agrupadas supera o limite do arquivo de remessa,favor "
                                  "selecionar menos parcelas, antes de imprimir o boleto altere o vlr manualmente e "
                                  "nas parcelas não selecionadas altere o numero do boleto manualmente"),
                   1, 1);
    return false;
  }
  a.Parcela = parcelas;
  if (a.SeuNumero != kAgrupada) a.Observacoes += QStringLiteral("\n\rAgrupou as contas  ") + a.SeuNumero;
  a.Observacoes += QStringLiteral("   ") + b.SeuNumero;
  return true;
}

// One slip paying a whole contract: the notes keep what precedes the
// postponement line and the property's description up to its instalment.
void QuitacaoContratoBoleto(TituloBoleto& t) {
  const QString& obs = t.Observacoes;
  const int prorrogado = obs.indexOf(QLatin1String("Boleto Prorrogado"));
  const int imovel = obs.indexOf(QLatin1String("Imóvel"));
  QString texto = (prorrogado >= 0 ? obs.left(prorrogado) : QString()) +
                  (imovel >= 0 ? obs.mid(imovel, 2000) : obs);
  const int par = texto.indexOf(QLatin1String("PAR"));
  t.Observacoes = (par >= 0 ? texto.left(par) : QString()) + QStringLiteral(" Quitação de Contrato ");
  t.Agrupadas << t.Parcela.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

}  // namespace

bool AgruparTitulosBoleto(std::vector<TituloBoleto>& titulos) {
  const bool poucos = int(titulos.size()) < kLimiteAgrupamentoBoleto;
  size_t i = 0;
  while (i + 1 < titulos.size()) {
    TituloBoleto& a = titulos[i];
    const TituloBoleto& b = titulos[i + 1];
    if (a.NomeSacado != b.NomeSacado || a.DataVencimento != b.DataVencimento) {
      ++i;
      continue;
    }
    if (a.NossoNumero != b.NossoNumero) {
      const bool segundoNumerado = !b.NossoNumero.isEmpty();
      AvisarNumeroJaDado(segundoNumerado ? b : a);
      i += segundoNumerado ? 1 : 2;
      continue;
    }
    a.ValorDocumento += b.ValorDocumento;
    if (!JuntarParcelasBoleto(a, b, poucos)) return false;
    a.SeuNumero = kAgrupada;
    titulos.erase(titulos.begin() + long(i) + 1);
  }
  // Every title keeps its merged codes, so each of its instalments is
  // numbered; one title left from many is a contract's payoff.
  if (titulos.size() == 1 && !titulos[0].Agrupadas.isEmpty()) QuitacaoContratoBoleto(titulos[0]);
  return true;
}
