#include <QString>

#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "platform/impressora_fiscal.h"
#include "shell/utilitarios_menu.h"

namespace {

// What a failed reading of the printer's serial number means.
void AvisarErroNumeroSerie(int retorno) {
  if (const QString erro = ErroNumeroSerieImpressora(retorno); !erro.isEmpty())
    ExibirMensagem(QStringLiteral("Erro: ") + QString::number(retorno), erro, 1, 1);
}

// The printer is asked (and its warnings told) with no transaction open; the
// coupon is marked in one statement.
void CancelarCupomNaImpressora(ImpressoraFiscal& impressora) {
  QString serie = QString(15, QLatin1Char(' '));
  AvisarErroNumeroSerie(impressora.NumeroSerie(serie));
  if (impressora.CancelarCupom() <= 0) {
    ExibirMensagem(QStringLiteral("Erro ao cancelar"), QStringLiteral("Não foi possível cancelar cupom"), 1, 1);
    return;
  }
  // The printer's last coupon: the highest coupon number of its serial.
  ExecutarMeu(QStringLiteral("update cupom set exc = 1 where cod = (select cod from cupom where $1 <> '' and "
                             "trim(numserimp) = $1 order by codimp desc limit 1)"),
              {serie.trimmed()});
}

}  // namespace

void CancelarUltimoCupomFiscal1Click() {
  try {
    const std::unique_ptr<ImpressoraFiscal> impressora = AbrirImpressoraFiscal(PortaImpressoraFiscal);
    CancelarCupomNaImpressora(*impressora);
  } catch (const std::exception&) {
    ExibirMensagem(QStringLiteral("Erro ao cancelar"), QStringLiteral("Tente novamente"), 1, 1);
  }
}
