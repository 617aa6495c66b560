// The slip title's derived texts.
#include "finance/collection/boleto/titulo.h"

#include "finance/collection/boleto/digitos.h"
#include "foundation/erros.h"

namespace {

QString TracoSeTitulo(const QString& digito) { return digito.isEmpty() ? QString() : QStringLiteral("-") + digito; }

// The account number read as an integer, seven digits, zero-filled.
QString ContaSeteDigitosTitulo(const QString& conta) {
  bool ok = false;
  const qlonglong n = conta.trimmed().toLongLong(&ok);
  if (!ok)
    throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(conta), conta, ValorEsperado::Inteiro);
  return QStringLiteral("%1").arg(n, 7, 10, QLatin1Char('0'));
}

}  // namespace

const QString TgbTitulo::LocalPagamentoPadrao = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");

void TgbBanco::SetCodigo(const QString& valor) {
  const QString codigo = ZerosEsquerda(valor, 3);
  if (codigo == QLatin1String("000")) codigo_.clear();
  else if (codigo != codigo_) codigo_ = codigo;
}

QString TgbBanco::Digito() const {
  if (codigo_.isEmpty()) return QString();
  return Modulo11(codigo_, 9, false, QStringLiteral("0"));
}

QString TgbBanco::Nome() const {
  static const struct {
    const char* codigo;
    const char* nome;
  } nomes[] = {{"001", "Banco do Brasil"},        {"021", "BANESTES"},
               {"033", "SANTANDER"},              {"038", "BANESTADO"},
               {"104", "Caixa Econ. Federal"},    {"237", "BRADESCO"},
               {"275", "Banco Real S.A."},        {"291", "BCN"},
               {"341", "Banco Itaú S.A."},        {"353", "Banco Santander"},
               {"389", "Banco Mercantil Brasil"}, {"399", "HSBC"},
               {"409", "UNIBANCO"},               {"422", "Banco Safra"},
               {"479", "Bank Boston"},            {"748", "Sicredi"},
               {"756", "Bancob"},                 {"356", "Banco Real"}};
  if (codigo_.isEmpty()) return QString();
  for (const auto& n : nomes)
    if (codigo_ == QLatin1String(n.codigo)) return QString::fromUtf8(n.nome);
  throw tMeuErro(QStringLiteral("Rotina não disponível para o banco ") + codigo_);
}

QString TgbCedente::AgenciaCodigoCedente() {
  const TgbContaBancaria& c = ContaBancaria;
  const QString& banco = c.Banco.Codigo();
  if (banco == QLatin1String("001"))
    agenciaCodigoCedente_ = c.CodigoAgencia + "-" + c.DigitoAgencia + " / " + c.NumeroConta + "-" + c.DigitoConta;
  else if (banco == QLatin1String("756"))
    agenciaCodigoCedente_ = c.CodigoAgencia + "/" + "00" + " / " + CodigoCedente;
  else
    agenciaCodigoCedente_ = c.CodigoAgencia + "." + CodigoCedente + "-" + DigitoCodigoCedente;
  return agenciaCodigoCedente_;
}

QString TgbTitulo::DigitoNossoNumero() const {
  const TgbContaBancaria& c = Cedente.ContaBancaria;
  return CalcularDigitoNossoNumero(c.Banco.Codigo(), Cedente.CodigoCedente, Cedente.DigitoCodigoCedente,
                                   c.CodigoAgencia, c.CodigoPosto, c.NumeroConta, Carteira, NossoNumero,
                                   Modulo11PesosDecrescentes);
}

QString TgbTitulo::CedenteImpresso() {
  QString texto = Cedente.AgenciaCodigoCedente();
  TgbContaBancaria& c = Cedente.ContaBancaria;
  const QString& banco = c.Banco.Codigo();
  const QString& a = c.CodigoAgencia;
  const QString& cc = Cedente.CodigoCedente;
  const QString dA = TracoSeTitulo(c.DigitoAgencia), dC = TracoSeTitulo(c.DigitoConta);
  if (banco == QLatin1String("033")) {
    texto = a + dA + "/" + cc;
  } else if (banco == QLatin1String("104")) {
    if (Modalidade == QLatin1String("4"))
      texto = a + "/" + cc + "-" + Modulo11(cc, 9, false, QStringLiteral("0"), Modulo11PesosDecrescentes);
  } else if (banco == QLatin1String("341")) {
    const QString conta = Carteira == QLatin1String("112") ? c.NumeroConta.left(5) : c.NumeroConta;
    texto = a + "/" + conta + "-" + Modulo10(a + conta);
  } else if (banco == QLatin1String("399")) {
    texto = a + "-" + a + c.NumeroConta;
  } else if (banco == QLatin1String("237") || (banco == QLatin1String("748") && c.CodigoPosto.isEmpty())) {
    texto = a + dA + "/" + ContaSeteDigitosTitulo(c.NumeroConta) + dC;
  } else if (banco == QLatin1String("748")) {
    texto = a + "." + c.CodigoPosto + "." + cc;
  } else if (banco == QLatin1String("756")) {
    if (c.CodigoPosto.isEmpty()) c.CodigoPosto = QStringLiteral("00");
    texto = a + "/" + c.CodigoPosto + "/" + cc + Cedente.DigitoCodigoCedente;
  }
  return texto;
}

QString TgbTitulo::NossoNumeroImpresso() const {
  const QString& n = NossoNumero;
  const QString d = DigitoNossoNumero();
  const QString& banco = CodigoBanco();
  if (banco == QLatin1String("001")) return Cedente.CodigoCedente.size() == 6 ? n + "-" + d : n;
  if (banco == QLatin1String("237") || banco == QLatin1String("341")) return Carteira + "/" + n + "-" + d;
  if (banco == QLatin1String("399"))
    return n.mid(0, 2) + "." + n.mid(2, 3) + "." + n.mid(5, 3) + "." + n.mid(8, 3);
  if (banco == QLatin1String("756")) return n.size() == 7 ? n + d : n.left(8);
  if (banco == QLatin1String("748")) return n.mid(0, 2) + "/" + n.mid(2, 6) + "-" + d;
  return n + "-" + d;
}

QString TgbTitulo::CarteiraImpresso() const {
  const QString& banco = CodigoBanco();
  if (banco == QLatin1String("001")) return Variacao.isEmpty() ? Carteira : Carteira + "/" + Variacao;
  if (banco == QLatin1String("033"))
    return Carteira == QLatin1String("102") ? QStringLiteral("102 - COBRANCA SIMPLES CSR")
                                            : QStringLiteral("101 - COBRANCA SIMPLES RCR");
  if (banco == QLatin1String("104")) {
    if (NossoNumero.startsWith(QLatin1String("14"))) return QStringLiteral("RG");
    if (Carteira == QLatin1String("12")) return QStringLiteral("CR");
    if (Carteira == QLatin1String("14")) return QStringLiteral("SR");
    return Carteira;
  }
  if (banco == QLatin1String("399")) return QStringLiteral("CSB");
  return Carteira;
}
