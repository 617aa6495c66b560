// "Nota fiscal complementar > Icms": the complementary note of an
// authorised note of normal purpose, written whole in one transaction and
// then shown for the user to adjust its values.
#include <QLineEdit>

#include "foundation/db/dataset.h"
#include "foundation/geral/transacao.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/complemento_nota.h"
#include "business/quadro.h"

void FormNotaFiscal::Icms1Click() {
  if (p->IsEmpty() || Estado().sitNfe != 3 || !p->FieldByName(QStringLiteral("fin"))->IsNull()) {
    ExibirMensagem(QStringLiteral("Nota não pode ser complementada"),
                   QStringLiteral("Só é possível fazer nota complementar de nota autorizada e com finalidade normal"),
                   4, 1);
    return;
  }
  PedidoComplemento pedido;
  pedido.cNotFis = CodigoNota();
  pedido.chaveAcesso = eChaAceNfe->text().trimmed();
  pedido.hoje = Relogio::Hoje();
  pedido.ultimoConfigurado = LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("NotaFiscal"),
                                         QStringLiteral("UltimoCodigo"), QStringLiteral("0"))
                                 .trimmed()
                                 .toInt();
  int nova = 0;
  try {
    TransacaoGuarda t;
    nova = GravarNotaComplementar(pedido);
    t.Confirmar();
  } catch (const std::exception& e) {
    p->Refresh();
    if (!MostrarSeRecusa(e))
      ExibirMensagem(QStringLiteral("Erro ao lançar nota complementar"), TextoDaFalha(e), 4, 1);
    return;
  }
  p->Refresh();
  p->Locate(QStringLiteral("c"), nova);
}
