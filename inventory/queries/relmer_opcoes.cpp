#include "inventory/queries/relmer_opcoes.h"

namespace {

// The refusals of the production mode, the first that applies.
QString RecusaProducao(const OpcoesRelMer& o) {
  if (o.visLocDep && o.visVal && o.visEst)
    return QStringLiteral("Visualize Local do depósito ou Valores ou Estoque. Os tres ao mesmo tempo não cabem na folha");
  if (o.visLocDep && o.visEst)
    return QStringLiteral("Visualize Local do depósito ou Estoque. Os dois ao mesmo tempo não cabem na folha");
  if (o.visVal && o.visEst) return QStringLiteral("Visualize Valores ou Estoque. Os dois ao mesmo tempo não cabem na folha");
  if (o.visEst && o.tipo == TipoRelMer::Detalhado)
    return QStringLiteral("Se a opção Visualizar estoque estiver marcada, voce não pode consultar como tipo detalhado.");
  return {};
}

// The number before marca, its first "." made the decimal comma.
Decimal NumeroAntes(const QString& texto, const QString& marca) {
  QString numero = texto.left(texto.indexOf(marca)).trimmed();
  const qsizetype ponto = numero.indexOf(u'.');
  if (ponto >= 0) numero[ponto] = u',';
  return Decimal::Ler(numero).value_or(Decimal());
}

}  // namespace

QString NaoPodeConsultarRelMer() { return QStringLiteral("Não pode consultar"); }

ConferenciaOpcoesRelMer ConferirOpcoesRelMer(OpcoesRelMer& o) {
  ConferenciaOpcoesRelMer c;
  const auto recusar = [&c](const QString& titulo, const QString& texto, int figura) {
    c.mensagens.push_back({titulo, texto, figura, titulo == NaoPodeConsultarRelMer()});
    c.recusada = true;
    return c;
  };
  if (o.periodo && o.consignado != ConsignadoRelMer::Ignorar)
    return recusar(QStringLiteral("Opções conflitantes"),
                   QStringLiteral("Você marcou a opção de consignado e a opção por periodo. Não é possível usar essas "
                                  "duas opções simultaneamente"),
                   1);
  if (o.tipo == TipoRelMer::TotalGeral && o.estCatPorRef) {
    c.mensagens.push_back(
        {QStringLiteral("Atenção!"),
         QStringLiteral("Você marcou a opção Estoque das Categorias por Ref. mas o relatório está configurado para ser "
                        "impresso com o tipo Total Geral. O sistema vai desmarcar a opção Estoque das Categorias por "
                        "Ref., pois ela só funcionará quando o tipo do relatório for Detalhado ou Resumido."),
         1});
    o.estCatPorRef = false;
  }
  if (o.producao) {
    const QString recusa = RecusaProducao(o);
    if (!recusa.isEmpty()) return recusar(NaoPodeConsultarRelMer(), recusa, 4);
  }
  if (o.visLocDep && o.visVal)
    return recusar(NaoPodeConsultarRelMer(),
                   QStringLiteral("Visualize o Local de Estoque ou os Valores, os dois ao mesmo tempo não cabem na folha"),
                   4);
  if (!o.positivos && !o.negativos && !o.zerados) o.positivos = o.negativos = o.zerados = true;
  return c;
}

Decimal MultiplicadorGramas(const QString& desFor) {
  const QString texto = desFor.toUpper();
  if (!texto.contains(QLatin1String("GR"))) return Decimal(1);
  Decimal m = NumeroAntes(texto, QStringLiteral("GR"));
  if (texto.contains(QLatin1String("FT"))) m = NumeroAntes(texto, QStringLiteral("FT"));
  return m;
}
