#include <QFile>
#include <QFileInfo>

#include "business/reserva_remessa.h"
#include "business/sql_meu.h"
#include "foundation/dialogos.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/cp1252.h"
#include "foundation/mensagem.h"
#include "shell/intercambio.h"

namespace {
// The reservation of (number, operation), inserted when missing; novo says which.
QString ReservaDaRemessa(const RemessaReserva& r, int operacao, bool& novo) {
  const ResultadoPg achada = ExecutarMeu(
      QStringLiteral("select cod from resmer where codpedpro = $1::integer and codopepro = $2::integer order by cod limit 1"),
      {r.numero, operacao});
  novo = achada.Linhas() == 0;
  if (!novo) return TextoEm(achada, 0, 0);
  return TextoEm(ExecutarMeu(QStringLiteral("insert into resmer (codpedpro, codopepro, dat) values "
                                            "($1::integer, $2::integer, $3::date) returning cod"),
                             {r.numero, operacao, r.data.isValid() ? QVariant(r.data) : QVariant()}),
                 0, 0);
}

void GravarItemReserva(const QString& reserva, bool novo, const ItemRemessaReserva& item, QStringList& faltando) {
  const ResultadoPg produto = ExecutarMeu(
      QStringLiteral("select cod from mercador where trim(codext::text) = $1 order by cod limit 1"), {item.codigoExterno});
  if (produto.Linhas() == 0) {
    bool inteiro = false;
    item.codigoExterno.toLongLong(&inteiro);
    if (inteiro) faltando << item.codigoExterno;
    return;
  }
  const QString codmer = TextoEm(produto, 0, 0);
  if (!novo && ExecutarMeu(QStringLiteral("select 1 from iteresmer where codresmer = $1::integer and codmer = $2::integer"),
                           {reserva, codmer})
                       .Linhas() > 0)
    return;
  ExecutarMeu(QStringLiteral("insert into iteresmer (codresmer, codmer, quaped, quaent) values "
                             "($1::integer, $2::integer, $3::numeric, $4::numeric)"),
              {reserva, codmer, QString::number(item.quantidadePedida, 'f', 4),
               QString::number(item.quantidadeEntregue, 'f', 4)});
}
}  // namespace

void ImportarReserva1Click() {
  PedidoArquivo pedido;
  pedido.titulo = QStringLiteral("Importar Reserva");
  const QStringList escolhidos = DialogosAtuais().EscolherArquivo(pedido);
  if (escolhidos.isEmpty()) return;
  QFile f(escolhidos.front());
  if (!f.open(QIODevice::ReadOnly)) return;
  QString texto = Cp1252::Decodificar(f.readAll());
  texto.remove(u'\r');
  const int operacao = OperacaoRemessaReserva(QFileInfo(escolhidos.front()).fileName());
  QStringList faltando;
  {
    TransacaoGuarda transacao;
    for (const RemessaReserva& r : LerRemessaReserva(texto.split(u'\n'))) {
      bool novo = false;
      const QString reserva = ReservaDaRemessa(r, operacao, novo);
      for (const ItemRemessaReserva& item : r.itens) GravarItemReserva(reserva, novo, item, faltando);
    }
    transacao.Confirmar();
  }
  for (const QString& codigo : faltando) ExibirMensagem(QStringLiteral("Produto Não encontrado"), codigo, 3, 1);
  ExibirMensagem(QStringLiteral("Concluído"), QStringLiteral("A importação da reserva foi concluída."), 4, 1);
}
