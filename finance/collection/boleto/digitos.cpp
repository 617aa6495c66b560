// Check digits of slips and remittances.
#include "finance/collection/boleto/digitos.h"

#include <algorithm>

#include "foundation/erros.h"
#include "foundation/mensagem.h"
#include "foundation/texto/aparar.h"

namespace {

int ValorDigitoBoleto(QChar c) {
  if (c < QLatin1Char('0') || c > QLatin1Char('9'))
    throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(c), QString(c),
                        ValorEsperado::Inteiro);
  return c.unicode() - '0';
}

// The signs kept as they are besides blanks, digits and ASCII letters.
const QString& SinaisAceitosTamanhoFixo() {
  static const QString sinais = QStringLiteral("`~'\"!#$%^&*()_-+=|/\\{}[]:;,.<>@");
  return sinais;
}

bool LetraOuDigitoAscii(QChar c) {
  const char16_t u = c.unicode();
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

QChar TrocarCaractereTamanhoFixo(QChar c) {
  if (c == QLatin1Char(' ') || LetraOuDigitoAscii(c) || SinaisAceitosTamanhoFixo().contains(c)) return c;
  static const struct {
    const char16_t* de;
    char para;
  } trocas[] = {{u"ÀÁÂÄàáâä", 'A'}, {u"Çç", 'C'},     {u"ÈÉÊËèéêë", 'E'}, {u"ÌÍÎÏìíîï", 'I'},
                {u"Ññ", 'N'},       {u"ÒÓÔÖòóôö", 'O'}, {u"ÙÚÛÜùúûü", 'U'}};
  for (const auto& t : trocas)
    if (QStringView(t.de).contains(c)) return QLatin1Char(t.para);
  return QLatin1Char(' ');
}

int ResultadoModulo11(int soma, bool Resto, bool decrescentes, const QString& Substituto, QString& saida) {
  const int resto = soma % 11;
  if (decrescentes) {
    saida = (!Resto && resto == 10) ? Substituto : QString::number(resto);
    return resto;
  }
  if (Resto) {
    saida = QString::number(resto);
  } else {
    const int digito = 11 - resto;
    saida = digito > 9 ? Substituto : QString::number(digito);
  }
  return resto;
}

// The digit of bank 756: weights 3, 1, 9, 7 from the first digit.
QString DigitoNossoNumeroSicoob(const QString& texto) {
  static const int pesos[] = {3, 1, 9, 7};
  int soma = 0;
  for (int i = 0; i < texto.size(); ++i) soma += ValorDigitoBoleto(texto.at(i)) * pesos[i % 4];
  const int r = soma % 11;
  return QString::number(r <= 1 ? 0 : 11 - r);
}

QString DigitoNossoNumeroBradesco(const QString& carteira, const QString& nosso, bool decrescentes) {
  const QString r = Modulo11(ZerosEsquerda(carteira, 2) + ZerosEsquerda(nosso, 11), 7, true, QStringLiteral("0"),
                             decrescentes);
  if (r == QLatin1String("1")) return QStringLiteral("P");
  if (r == QLatin1String("0")) return r;
  return QString::number(11 - r.toInt());
}

QString DigitoNossoNumeroItau(const QString& agencia, const QString& conta, const QString& carteira,
                              const QString& nosso) {
  const QString k = ZerosEsquerda(carteira, 3), n = ZerosEsquerda(nosso, 8);
  static const QStringList especiais = {QStringLiteral("126"), QStringLiteral("131"), QStringLiteral("146"),
                                        QStringLiteral("150"), QStringLiteral("168")};
  if (especiais.contains(carteira)) return Modulo10(k + n);
  const QString c = ZerosEsquerda(conta, carteira == QLatin1String("112") ? 6 : 5);
  return Modulo10(ZerosEsquerda(agencia, 4) + c + k + n);
}

QString DigitoNossoNumeroBrasil(const QString& cedente, const QString& nosso, bool decrescentes) {
  if (nosso.size() != 11 && nosso.size() != 17)
    ExibirMensagem(QStringLiteral("Erro ao gerar boleto"),
                   QStringLiteral("Nosso Número do Banco do Brasil tem que ter 11 ou 17 posicoes, sem o dígito "
                                  "verificador"),
                   1, 1);
  const bool xis = (nosso.size() != 11 && cedente.size() != 6) || decrescentes;
  return Modulo11(nosso, 9, false, xis ? QStringLiteral("X") : QStringLiteral("0"), decrescentes);
}

}  // namespace

QString ZerosEsquerda(const QString& texto, int n) { return FormatarTamanhoFixo(texto, n, false, QLatin1Char('0')); }

QString Modulo10(const QString& Texto) {
  QString produtos;
  int peso = 2;
  for (int i = Texto.size() - 1; i >= 0; --i) {
    produtos += QString::number(ValorDigitoBoleto(Texto.at(i)) * peso);
    peso = peso == 2 ? 1 : 2;
  }
  int soma = 0;
  for (QChar c : produtos) soma += c.unicode() - '0';
  const int digito = 10 - soma % 10;
  return QString::number(digito == 10 ? 0 : digito);
}

QString Modulo11(const QString& Texto, int Base, bool Resto, const QString& Substituto, bool PesosDecrescentes) {
  int soma = 0;
  int peso = PesosDecrescentes ? 9 : 2;
  for (int i = Texto.size() - 1; i >= 0; --i) {
    soma += ValorDigitoBoleto(Texto.at(i)) * peso;
    if (PesosDecrescentes) peso = peso == 2 ? 9 : peso - 1;
    else peso = peso >= Base ? 2 : peso + 1;
  }
  QString saida;
  ResultadoModulo11(soma, Resto, PesosDecrescentes, Substituto, saida);
  return saida;
}

namespace {

// Only digits and capital letters: nothing to remove, replace or upper-case.
bool DigitosMaiusculasTamanhoFixo(const QString& texto) {
  for (QChar c : texto) {
    const char16_t u = c.unicode();
    if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z'))) return false;
  }
  return true;
}

}  // namespace

QString FormatarTamanhoFixo(const QString& Texto, int TamanhoCampo, bool Esquerda, QChar Preenchimento) {
  const QChar enchimento = LetraOuDigitoAscii(Preenchimento) ? Preenchimento : QLatin1Char(' ');
  // The common case (numbers of slips and remittances) spared the general
  // rule's copies: thousands of titles pass through here.
  if (DigitosMaiusculasTamanhoFixo(Texto)) {
    const int tamanho = std::max(TamanhoCampo, 0);
    if (Texto.size() >= tamanho) return Esquerda ? Texto.left(tamanho) : Texto.right(tamanho);
    QString r(tamanho, enchimento.toUpper());
    std::copy(Texto.cbegin(), Texto.cend(), r.begin() + (Esquerda ? 0 : tamanho - Texto.size()));
    return r;
  }
  QString t = RemoverEspacos(Texto);
  for (QChar& c : t) c = TrocarCaractereTamanhoFixo(c);
  const int tamanho = std::max(TamanhoCampo, 0);
  const QString falta(std::max<qsizetype>(tamanho - t.size(), 0), enchimento);
  const QString r = Esquerda ? t.left(tamanho) + falta : falta + t.right(tamanho);
  return r.toUpper();
}

int CalcularPrimeiroDigito(const QString& Texto) {
  int soma = 0, peso = 2;
  for (int i = Texto.size() - 1; i >= 0; --i) {
    int p = ValorDigitoBoleto(Texto.at(i)) * peso;
    if (p > 9) p -= 9;
    soma += p;
    peso = peso == 2 ? 1 : 2;
  }
  return soma % 10 == 0 ? 0 : 10 - soma % 10;
}

int CalcularSegundoDigito(const QString& Texto, int& Primeiro, bool PesosDecrescentes) {
  for (;;) {
    const int r = Modulo11(Texto + QString::number(Primeiro), 7, true, QStringLiteral("0"), PesosDecrescentes).toInt();
    if (r == 0) return 0;
    if (r > 1) return 11 - r;
    Primeiro = (Primeiro + 1) % 10;
  }
}

QString CalcularDigitoDuplo(const QString& Texto, bool PesosDecrescentes) {
  int primeiro = CalcularPrimeiroDigito(Texto);
  const int segundo = CalcularSegundoDigito(Texto, primeiro, PesosDecrescentes);
  return QString::number(primeiro) + QString::number(segundo);
}

QString CalcularDigitoNossoNumero(const QString& Banco, const QString& CodigoCedente,
                                  const QString& DigitoCodigoCedente, const QString& CodigoAgencia,
                                  const QString& CodigoPosto, const QString& NumeroConta, const QString& Carteira,
                                  const QString& NossoNumero, bool PesosDecrescentes) {
  const QString banco = ZerosEsquerda(Banco, 3);
  const QString zero = QStringLiteral("0");
  auto m11 = [&](const QString& t) { return Modulo11(t, 9, false, zero, PesosDecrescentes); };
  bool numerico = false;
  const int b = banco.toInt(&numerico);
  switch (numerico ? b : -1) {
    case 0: return zero;
    case 1: return DigitoNossoNumeroBrasil(CodigoCedente, NossoNumero, PesosDecrescentes);
    case 21: {
      const QString n = ZerosEsquerda(NossoNumero, 8);
      return Modulo11(n + m11(n), 10, false, zero, PesosDecrescentes);
    }
    case 33: return m11(ZerosEsquerda(NossoNumero, 12));
    case 38: return m11(ZerosEsquerda(NossoNumero, 11));
    case 104:
    case 399: return m11(NossoNumero);
    case 237: return DigitoNossoNumeroBradesco(Carteira, NossoNumero, PesosDecrescentes);
    case 275:
      return Modulo10(ZerosEsquerda(NossoNumero, 7) + ZerosEsquerda(CodigoAgencia, 4) + ZerosEsquerda(NumeroConta, 7));
    case 291:
    case 353: return m11(ZerosEsquerda(NossoNumero, 7));
    case 341: return DigitoNossoNumeroItau(CodigoAgencia, NumeroConta, Carteira, NossoNumero);
    case 389: return m11(ZerosEsquerda(CodigoAgencia, 4) + ZerosEsquerda(NossoNumero, 10));
    case 409: return m11(ZerosEsquerda(NossoNumero, 14));
    case 422:
    case 479: return m11(ZerosEsquerda(NossoNumero, 8));
    case 748: return m11(CodigoAgencia + CodigoPosto + CodigoCedente + NossoNumero);
    case 756:
      if (NossoNumero.size() != 7) return QString();
      return DigitoNossoNumeroSicoob(ZerosEsquerda(CodigoAgencia, 4) + ZerosEsquerda(CodigoCedente, 9) +
                                     DigitoCodigoCedente + NossoNumero);
    default: break;
  }
  throw tMeuErro(QStringLiteral("Cálculo do dígito do Nosso Número não disponível para o banco ") + banco);
}
