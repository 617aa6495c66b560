#include "sales/documents/validacao_consignado.h"

#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "sales/documents/motor_consignado.h"

namespace {

const Decimal UmCentavoValidacao = Decimal::DeBruto(100);

bool ProximoValidacao(const Decimal& a, const Decimal& b) {
  const Decimal d = a - b;
  return (d < Decimal(0) ? -d : d) < UmCentavoValidacao;
}

QString LimiteDias(const MotorConsignado& m, const RegraValidacaoConsignado& r) {
  if (!m.VenCon || r.EntSai != QLatin1String("S") || r.LimDia == 10000 || r.SemLim) return {};
  for (const MovimentoConsignado& v : m.cVenCon)
    if (v.EntSai.trimmed() == QLatin1String("S") && v.Dat.isValid() && v.Dat.daysTo(r.Hoje) > r.LimDia)
      return QStringLiteral("Esse cliente possui um consignado do dia ") + v.Dat.toString(QStringLiteral("dd/MM/yyyy")) +
             QStringLiteral(" que supera o limite máximo de dias para fazer o acerto que é de ") +
             QString::number(r.LimDia) +
             QStringLiteral(". Você não poderá liberar mais produtos para esse cliente até fazer acerto.");
  return {};
}

QString EficienciaMinima(const MotorConsignado& m, const RegraValidacaoConsignado& r, const Decimal& quantidade) {
  if (!m.VenCon) return {};
  const Decimal R = m.Totais.R, D = m.Totais.D;
  const Decimal eficiencia = R <= Decimal(0) ? Decimal(0) : (R - (D + quantidade)) / R * Decimal(100);
  if (Decimal(r.LimPor) <= eficiencia || r.SemLim) return {};
  return QStringLiteral("Esse consignado ficará com uma eficiência de ") + FormatoNDecimal(eficiencia) +
         QStringLiteral("% das peças retiradas, que é inferior o limite mínimo de ") + QString::number(r.LimPor) +
         QStringLiteral("%. Você não poderá receber mais produtos desse cliente até fazer acerto.");
}

QString OutrosTamanhos(MotorConsignado& m, const QString& codBar, const QString& codTam) {
  for (const ProdutoConsignado* p : m.LinhasReferencia(codBar))
    if (p->codtam != codTam && p->QuaCon.Arredondar(0) >= Decimal(1))
      return QStringLiteral("|Obs: Existe outras quantidades dessa referência com outros tamanhos");
  return {};
}

}  // namespace

QString ValidarItemAcerto(MotorConsignado& m, const RegraValidacaoConsignado& r, int codMer, const QString& codTam,
                          const Decimal& quantidade, const Decimal& valor, const QString& codBar) {
  if (QString t = LimiteDias(m, r); !t.isEmpty()) return t;
  if (r.EntSai != m.RetornoModo()) return {};
  if (QString t = EficienciaMinima(m, r, quantidade); !t.isEmpty()) return t;
  const std::vector<ProdutoConsignado*> linhas = m.LinhasProduto(codMer);
  if (linhas.empty()) return QStringLiteral("Referência não consta no acerto");
  ProdutoConsignado* linha = nullptr;
  for (ProdutoConsignado* p : linhas)
    if (ProximoValidacao(p->valuni, valor)) {
      linha = p;
      break;
    }
  if (!linha) return QStringLiteral("Referência no acerto com valor diferente");
  if (linha->QuaCon != Decimal(0) && quantidade > linha->QuaCon)
    return QStringLiteral("Quantidade do acerto menor que quantidade devolvida, favor consultar o acerto") +
           (linhas.size() > 1 ? QStringLiteral("|Obs: Existe outras quantidades dessa referência com outros valores")
                              : QString());
  if (linha->QuaCon == Decimal(0))
    return QStringLiteral("Todas as peças dessa referência já foram devolvidas") + OutrosTamanhos(m, codBar, codTam);
  linha->QuaCon -= quantidade;
  linha->QuaDev += quantidade;
  m.Somar();
  return {};
}

QString ValidarExclusaoItemAcerto(MotorConsignado& m, const QString& entSai, int codMer, const Decimal& quantidade,
                                  const Decimal& valor) {
  if (entSai.trimmed() != m.SaidaModo()) return {};
  const std::vector<ProdutoConsignado*> linhas = m.LinhasProduto(codMer);
  if (linhas.empty()) return QStringLiteral("Mercadoria não consta no acerto");
  ProdutoConsignado* linha = nullptr;
  for (ProdutoConsignado* p : linhas)
    if (ProximoValidacao(p->valuni, valor)) {
      linha = p;
      break;
    }
  if (!linha) return QStringLiteral("Mercadoria no acerto com valor diferente");
  const Decimal q = quantidade.Arredondar(0), aberto = linha->QuaCon.Arredondar(0);
  if (q > aberto)
    return QStringLiteral("Quantidade do acerto menor que quantidade excluída") +
           (linhas.size() > 1 ? QStringLiteral("|Obs: Existe outras quantidades dessa mercadoria com outros valores")
                              : QString());
  linha->QuaCon = aberto - q;
  return {};
}

QString ValidarItemDevolucaoTotal(MotorConsignado& m, const RegraValidacaoConsignado& r, int codCli,
                                  const QString& codCat, int codMer, const Decimal& quantidade, const Decimal& valor) {
  if (r.EntSai != m.RetornoModo()) return {};
  m.vAceCon = false;
  m.vCodMerCon.clear();
  m.eCodCli = QString::number(codCli);
  m.eCodCat = codCat;
  m.ConsultarPedidos();
  m.ConsultarItens();
  if (m.VenCon && ConverterReal(m.Totais.ePorEfi.trimmed()) < r.LimPor && !r.SemLim)
    return QStringLiteral("Esse consignado está com uma eficiência de ") + m.Totais.ePorEfi +
           QStringLiteral("% das peças retiradas, que é inferior o limite mínimo de ") + QString::number(r.LimPor) +
           QStringLiteral("%. Você não poderá receber mais produtos desse cliente até fazer acerto.");
  const std::vector<ProdutoConsignado*> linhas = m.LinhasProduto(codMer);
  if (linhas.empty()) return QStringLiteral("Há produtos que não constam no acerto.");
  ProdutoConsignado* linha = nullptr;
  for (ProdutoConsignado* p : linhas)
    if (ProximoValidacao(p->valuni, valor)) {
      linha = p;
      break;
    }
  if (!linha) return QStringLiteral("Há produtos no acerto com valor diferente.");
  if (linha->QuaCon != Decimal(0) && linha->QuaCon < quantidade)
    return QStringLiteral("Quantidade do acerto menor que quantidade devolvida.") +
           (linhas.size() > 1 ? QStringLiteral("|Obs: Existe outras quantidades de referências com outros valores.")
                              : QString());
  if (linha->QuaCon == Decimal(0)) return QStringLiteral("Há produtos que todas as peças já foram devolvidas.");
  linha->QuaCon -= quantidade;
  linha->QuaDev += quantidade;
  m.Somar();
  return {};
}
