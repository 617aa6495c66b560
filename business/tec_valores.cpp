#include "business/tec_valores.h"

#include "foundation/texto/filtros.h"
#include "foundation/texto/preencher.h"

namespace {
constexpr int kLarguraValorTec = 11;
constexpr int kBancoSemCheque = 999;
constexpr int kPrimeiroBancoEspecial = 990;
}  // namespace

QString ValorTEC(const Decimal& valor) {
  return SomenteLetrasNumeros(valor.Arredondar(2).Formatar(2, false)).rightJustified(kLarguraValorTec, u'0');
}

QString DataTEC(const QDate& data) {
  return data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : QString();
}

QDate DataDeTEC(const QString& texto) {
  if (texto.size() != 8) return {};
  return QDate(texto.mid(4, 4).toInt(), texto.mid(2, 2).toInt(), texto.left(2).toInt());
}

QString ContagemTEC(int n) { return CompletarZeros(n, 2); }

QString LinhaChequeTEC(int codBan, const QString& che, const QDate& vencimento, const Decimal& valor) {
  QString banco, cheque;
  if (codBan == kBancoSemCheque) {
    banco = QStringLiteral("000");
    cheque = QStringLiteral("000000");
  } else if (codBan < kPrimeiroBancoEspecial) {
    banco = CompletarZeros(codBan, 3);
    cheque = che.trimmed().rightJustified(6, u'0');
  } else {
    banco = QStringLiteral("999");
    cheque = QStringLiteral("999999");
  }
  return banco + u';' + cheque + u';' + DataTEC(vencimento) + u';' + ValorTEC(valor);
}

QString CgcDeTEC(const QString& t) {
  if (t.size() == 11) return t.left(3) + u'.' + t.mid(3, 3) + u'.' + t.mid(6, 3) + u'-' + t.mid(9, 2);
  if (t.size() == 14)
    return t.left(2) + u'.' + t.mid(2, 3) + u'.' + t.mid(5, 3) + u'/' + t.mid(8, 4) + u'-' + t.mid(12, 2);
  return {};
}
