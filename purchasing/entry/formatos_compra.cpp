#include "purchasing/entry/formatos_compra.h"

#include <QLocale>
#include <QRegularExpression>

#include "business/sql_meu.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"

namespace {
QRegularExpressionMatch PartesFormatoCompra(const QString& formato) {
  static const QRegularExpression padrao(QStringLiteral("^%(\\d*)(?:\\.(\\d+))?n$"));
  return padrao.match(formato.trimmed());
}
}  // namespace

QString FormatoCompra(const QString& opcao) { return QStringLiteral("%") + opcao.trimmed() + QStringLiteral("n"); }

int CasasFormatoCompra(const QString& formato) {
  const QRegularExpressionMatch m = PartesFormatoCompra(formato);
  return m.hasMatch() && !m.captured(2).isEmpty() ? m.captured(2).toInt() : 2;
}

int LarguraFormatoCompra(const QString& formato) {
  const QRegularExpressionMatch m = PartesFormatoCompra(formato);
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString FormatoExibicaoCompra(const QString& formato) {
  const int casas = CasasFormatoCompra(formato);
  return casas > 0 ? QStringLiteral("#,##0.") + QString(casas, u'0') : QStringLiteral("#,##0");
}

QString FormatarNumeroCompra(const QString& formato, const Decimal& valor) {
  const QString texto = valor.Formatar(std::min(CasasFormatoCompra(formato), 4), true);
  return texto.rightJustified(LarguraFormatoCompra(formato), u' ');
}

int PosicaoDialogoCompra(const QString& valor) {
  const int v = valor.trimmed().toInt();
  return v < 0 || v > 500 ? 0 : v;
}

Decimal ValorLiquidoCompra(const Decimal& bru, const Decimal& imp, const Decimal& fre, const Decimal& des,
                           const Decimal& desAdi) {
  return bru + imp + fre - des + desAdi;
}

void CalcularConversaoCompra(ConversaoItemCompra& c) {
  c.ValTot = (c.Qua * c.Val).Arredondar(2);
  c.ValUniCom = c.FatConUniRea = c.PerVarFatCon = c.QuaCom = std::nullopt;
  if (c.FatConUni <= Decimal()) {
    c.ValUniCom = c.Val;
    return;
  }
  Decimal real = c.FatConUni;
  if (!c.QuaComGravada) {
    c.QuaCom = c.Qua / c.FatConUni;
  } else if (*c.QuaComGravada > Decimal()) {
    real = c.Qua / *c.QuaComGravada;
    c.QuaCom = c.Qua / real;
  }
  c.FatConUniRea = real;
  c.ValUniCom = c.Val * real;
  if (c.FatConUni != real) c.PerVarFatCon = real * Decimal(100) / c.FatConUni - Decimal(100);
}

bool CabecalhoCompraEditavel(const CompraGuardada& c, bool vEstFin) {
  if (c.Dat.isValid() && c.Dat < Relogio::Agora().date() &&
      !VerificarPermissao(QStringLiteral("AltComDatAnt"), QStringLiteral("CadPedEnt"),
                          QStringLiteral("Data do pedido é menor que a data atual.")))
    return false;
  if (c.Exportou == 1) {
    ExibirMensagem(QStringLiteral("Não pode Alterar"), QStringLiteral("Pedido já exportado"), 1, 1);
    return false;
  }
  if (c.Bai == 1 && !vEstFin) {
    ExibirMensagem(QStringLiteral("Não pode Alterar"), QStringLiteral("Pedido já baixado"), 1, 1);
    return false;
  }
  return true;
}

bool NotaCompraJaLancada(int codFor, const QString& numNot, int codPed) {
  return ExecutarMeu(QStringLiteral("select 1 from pedent where codfor = $1 and trim(numnot) = $2 and cod <> $3 limit 1"),
                     {codFor, numNot.trimmed(), codPed})
             .Linhas() > 0;
}
