// The companion's delivery list of sales orders and its consignments.
#include <QVariant>

#include "business/sql_meu.h"
#include "business/tec.h"
#include "business/tec_partes.h"
#include "business/tec_valores.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"

namespace {
CondicoesPagamentoTEC* condicoesAbertasTec = nullptr;
const QString kZerosTec = QStringLiteral("00000000000");

QString NumeradaTec(int grupo, int n) {
  return QStringLiteral("%1-%2").arg(grupo, 2, 10, QLatin1Char('0')).arg(ContagemTEC(n));
}

QStringList CabecalhoTec(const QString& tipo) {
  return {tec::Linha(QStringLiteral("00-00"), tipo), tec::Linha(QStringLiteral("01-00"), QStringLiteral("Default")),
          tec::Linha(QStringLiteral("02-00"), QStringLiteral("Default"))};
}

// The order codes of the dialog as an array literal of whole numbers, bound
// as one value; a code that is not a whole number stops the command.
QString CodigosPedidosTec(const QString& lista) {
  QStringList codigos;
  for (const QString& parte : lista.split(u',', Qt::SkipEmptyParts)) {
    bool ok = false;
    const int codigo = parte.trimmed().toInt(&ok);
    if (!ok) throw tMeuErro(QStringLiteral("Código de pedido inválido: ") + parte.trimmed());
    codigos << QString::number(codigo);
  }
  return VetorPg(codigos);
}

// With more than one order, the person says whose cheque it is; a code that
// matches none leaves the last order's customer.
int EscolherClienteTec(const ResultadoPg& pedidos) {
  const int n = pedidos.Linhas();
  if (n <= 1) return 0;
  QString lista;
  for (int i = 0; i < n; ++i) lista += TextoEm(pedidos, i, 0) + u'-' + TextoEm(pedidos, i, 3).trimmed() + u'|';
  ExibirMensagem(QStringLiteral("Mais de um cliente"), QStringLiteral("Informe qual cliente vai usar cheque|") + lista,
                 4, 1);
  int botao = 0;
  QString resposta;
  PerguntarValor(QStringLiteral("Informe o cliente"), QStringLiteral("Cod"), QString(), 0, botao, resposta);
  for (int i = 0; i < n; ++i)
    if (TextoEm(pedidos, i, 0) == resposta) return i;
  return n - 1;
}

void AcrescentarParcelasTec(QStringList& pedido, const std::vector<ParcelaTEC>& parcelas) {
  pedido << tec::Linha(QStringLiteral("05-00"), ContagemTEC(static_cast<int>(parcelas.size())));
  int n = 0;
  for (const ParcelaTEC& p : parcelas)
    pedido << tec::Linha(NumeradaTec(5, ++n), LinhaChequeTEC(p.CodBan, p.Che, p.DatVen, p.ValPar));
}
}  // namespace

void RegistrarCondicoesPagamentoTEC(CondicoesPagamentoTEC* dialogo) { condicoesAbertasTec = dialogo; }

namespace tec {

bool EmitirRomaneio() {
  if (!condicoesAbertasTec) throw tMeuErro(QStringLiteral("As condições de pagamento não estão abertas"));
  const QString codigos = CodigosPedidosTec(condicoesAbertasTec->vCodPed());
  // Columns: 0 codcli, 1 cod, 2 valliq, 3 fan, then the customer's entries.
  const ResultadoPg pedidos = ExecutarMeu(
      QStringLiteral("select p.codcli, p.cod, p.valliq, cl.fan, %1 from pedsai p "
                     "left join cliente cl on p.codcli = cl.cod left join cidade ci on cl.codcid = ci.cod "
                     "where p.cod = any($1::integer[]) order by array_position($1::integer[], p.cod)")
          .arg(QLatin1String(kColunasCliente)),
      {codigos});
  const ResultadoPg guias = ExecutarMeu(
      "select g.numgui from pedsai p left join guia g on g.cod = p.codgui "
      "where p.cod = any($1::integer[]) order by array_position($1::integer[], p.cod)",
      {codigos});
  QStringList pedido = CabecalhoTec(QStringLiteral("CMD"));
  AcrescentarCliente(pedido, pedidos, EscolherClienteTec(pedidos), 4);
  pedido << Linha(QStringLiteral("04-00"), guias.Linhas() > 0 ? TextoEm(guias, 0, 0).trimmed() : QString());
  AcrescentarParcelasTec(pedido, condicoesAbertasTec->cdsPar());
  pedido << Linha(QStringLiteral("06-00"), ContagemTEC(pedidos.Linhas()));
  for (int i = 0; i < pedidos.Linhas(); ++i) pedido << Linha(NumeradaTec(6, i + 1), ValorTEC(DecimalEm(pedidos, i, 2)));

  RespostaTEC resposta;
  if (!Trocar(pedido, resposta)) return false;
  TransacaoGuarda transacao;
  for (int i = 0; i < pedidos.Linhas(); ++i)
    ExecutarMeu("update pedsai set auttecsof = $1 where cod = $2",
                {resposta.Entrada(NumeradaTec(6, i + 1)), InteiroEm(pedidos, i, 1)});
  transacao.Confirmar();
  return true;
}

bool Consignado(const QString& argumento, bool emissao) {
  const qsizetype tab = argumento.indexOf(u'\t');
  const QString textoCodigo = (tab < 0 ? argumento : argumento.left(tab)).trimmed();
  const Decimal valor = ConverterMoeda(tab < 0 ? QString() : argumento.mid(tab + 1));
  bool ok = false;
  const int codigo = textoCodigo.toInt(&ok);
  if (!ok) throw tMeuErro(QStringLiteral("Código de consignado inválido: ") + textoCodigo);

  // Columns: 0 codcli, 1 entsai, then the customer's entries.
  const ResultadoPg consignado = ExecutarMeu(
      QStringLiteral("select v.codcli, v.entsai, %1 from vencon v left join cliente cl on cl.cod = v.codcli "
                     "left join cidade ci on ci.cod = cl.codcid where v.cod = $1")
          .arg(QLatin1String(kColunasCliente)),
      {codigo});
  const ResultadoPg guia = ExecutarMeu(
      "select g.cod, g.numgui from vencon v left join cliente cl on v.codcli = cl.cod "
      "left join guia g on g.cod = cl.codgui where v.cod = $1",
      {codigo});
  const bool achado = consignado.Linhas() > 0;
  const auto guiaEm = [&guia](int coluna) { return guia.Linhas() > 0 ? TextoEm(guia, 0, coluna).trimmed() : QString(); };

  QStringList pedido = CabecalhoTec(QStringLiteral("CSG"));
  AcrescentarCliente(pedido, consignado, 0, 2);
  pedido << Linha(QStringLiteral("04-00"), guiaEm(1))
         << Linha(QStringLiteral("07-00"), (achado ? TextoEm(consignado, 0, 0) : QString()) + guiaEm(0));
  const bool saida = achado && TextoEm(consignado, 0, 1).trimmed() == QLatin1String("S");
  const QString valorTec = ValorTEC(valor);
  pedido << Linha(QStringLiteral("07-01"), emissao && saida ? valorTec : kZerosTec)
         << Linha(QStringLiteral("07-02"), emissao && !saida ? valorTec : kZerosTec)
         << Linha(QStringLiteral("07-03"), emissao ? kZerosTec : valorTec);

  RespostaTEC resposta;
  if (!Trocar(pedido, resposta)) return false;
  if (emissao)
    ExecutarMeu("update vencon set auttecsof = $1 where cod = $2", {resposta.Entrada(QStringLiteral("07-01")), codigo});
  return true;
}

}  // namespace tec
