#include "fiscal/email/textos_email_fiscal.h"

#include <QStringList>

#include "foundation/datas/calendario.h"

namespace email_fiscal {
namespace {
enum class Tipo { Manifesto, NFe, NFCe, NFSe };

Tipo TipoDoEnvio(const TipoEnvio& t) {
  if (t.manifesto) return Tipo::Manifesto;
  if (t.modelo == QLatin1String("55")) return Tipo::NFe;
  if (t.modelo == QLatin1String("65")) return Tipo::NFCe;
  return Tipo::NFSe;
}

const char kDataIntervalo[] = "dd/MM/yyyy";
}  // namespace

QString Assunto(const TipoEnvio& t, const QString& numeros, const QString& mes) {
  if (t.pagina == Pagina::Contador) {
    switch (TipoDoEnvio(t)) {
      case Tipo::Manifesto: return QStringLiteral("MDF-e do mês: ") + mes;
      case Tipo::NFe: return QStringLiteral("NF-e do mês: ") + mes;
      case Tipo::NFCe: return QStringLiteral("NFC-e do mês: ") + mes;
      case Tipo::NFSe: return QStringLiteral("NFS-e do mês: ") + mes;
    }
  }
  switch (TipoDoEnvio(t)) {
    case Tipo::Manifesto: return QStringLiteral("MDF-e ") + numeros;
    case Tipo::NFe: return QStringLiteral("NF-e ") + numeros;
    case Tipo::NFCe: return QStringLiteral("NFC-e ") + numeros;
    case Tipo::NFSe: break;
  }
  return QStringLiteral("NFS-e - RPS ") + numeros;
}

QString AberturaCorpo(const TipoEnvio& t) {
  const bool contador = t.pagina == Pagina::Contador;
  switch (TipoDoEnvio(t)) {
    case Tipo::Manifesto:
      return QStringLiteral("Manifesto de Documentos Fiscais Eletrônico enviado pelo sistema Zelkor a pedido do usuario ");
    case Tipo::NFCe:
      return contador ? QStringLiteral("Notas fiscais de Consumidor enviadas pelo sistema Zelkor a pedido do usuario ")
                      : QStringLiteral("Nota Fiscal de Consumidor enviada pelo sistema Zelkor a pedido do usuario ");
    case Tipo::NFe:
    case Tipo::NFSe: break;
  }
  return contador ? QStringLiteral("Notas fiscais enviadas pelo sistema Zelkor a pedido do usuario ")
                  : QStringLiteral("Nota Fiscal enviada pelo sistema Zelkor a pedido do usuario ");
}

QString NomeArquivoCompactado(const TipoEnvio& t) {
  switch (TipoDoEnvio(t)) {
    case Tipo::Manifesto: return QStringLiteral("MDFE");
    case Tipo::NFe: return QStringLiteral("NFE");
    case Tipo::NFCe: return QStringLiteral("NFCE");
    case Tipo::NFSe: break;
  }
  return QStringLiteral("NFSE");
}

QString IntervaloDoMes(const QString& mesAno) {
  const QDate primeiro = QDate::fromString(QStringLiteral("01/") + mesAno.trimmed(), QLatin1String(kDataIntervalo));
  if (!primeiro.isValid()) return {};
  const QString mes = primeiro.toString(QStringLiteral("MM/yyyy"));
  return QStringLiteral("01/") + mes + QStringLiteral(" a ") +
         QStringLiteral("%1").arg(DiasDoMes(0, primeiro), 2, 10, QLatin1Char('0')) + u'/' + mes;
}

bool LerIntervalo(const QString& texto, QDate& inicio, QDate& fim) {
  const QStringList partes = texto.split(QStringLiteral(" a "));
  if (partes.size() != 2) return false;
  inicio = QDate::fromString(partes[0].trimmed(), QLatin1String(kDataIntervalo));
  fim = QDate::fromString(partes[1].trimmed(), QLatin1String(kDataIntervalo));
  return inicio.isValid() && fim.isValid();
}

}  // namespace email_fiscal
