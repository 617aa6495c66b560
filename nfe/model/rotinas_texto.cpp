#include "nfe/model/rotinas_texto.h"

#include <algorithm>
#include <cmath>

#include "foundation/texto/filtros.h"

namespace {
struct MascaraNumero {
  int minimas = 0;  // decimal places always written
  int maximas = 0;  // required and optional places together
};

MascaraNumero LerMascaraNumero(const QString& mascara) {
  MascaraNumero m;
  const qsizetype ponto = mascara.indexOf(u'.');
  if (ponto < 0) return m;
  for (QChar c : mascara.mid(ponto + 1)) {
    if (c == u'0') ++m.minimas;
    if (c == u'0' || c == u'#') ++m.maximas;
  }
  return m;
}

// The written decimals beyond the required ones lose their trailing zeros.
QString AjustarCasasOpcionais(QString texto, const MascaraNumero& m, QChar separador) {
  if (m.maximas == 0) return texto;
  const qsizetype ponto = texto.indexOf(u'.');
  while (texto.size() - ponto - 1 > m.minimas && texto.endsWith(u'0')) texto.chop(1);
  if (texto.endsWith(u'.')) texto.chop(1);
  return texto.replace(u'.', separador);
}
}  // namespace

QString PreencherEsquerda(const QString& texto, int largura, QChar caractere) {
  if (largura <= 0) return {};
  return texto.size() >= largura ? texto.left(largura) : QString(largura - texto.size(), caractere) + texto;
}

QString InteiroComZeros(int valor, int largura) { return PreencherEsquerda(QString::number(valor), largura, u'0'); }

double TextoParaNumero(const QString& texto, double padrao) {
  QString t = texto.trimmed();
  t.replace(u',', u'.');
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok ? v : padrao;
}

QString NumeroParaTexto(Decimal valor, const QString& mascara, QChar separador) {
  const MascaraNumero m = LerMascaraNumero(mascara);
  const int casas = std::min(m.maximas, 4);
  QString texto = valor.Formatar(casas, false).replace(u',', u'.');
  return AjustarCasasOpcionais(texto, m, separador);
}

QString NumeroParaTexto(double valor, const QString& mascara, QChar separador) {
  const MascaraNumero m = LerMascaraNumero(mascara);
  // Halves away from zero, as the Decimal path does, on the value as written.
  const double fator = std::pow(10.0, m.maximas);
  const double arredondado = std::round(valor * fator) / fator;
  QString texto = QString::number(arredondado, 'f', m.maximas);
  if (texto.startsWith(u'-') && arredondado == 0) texto.remove(0, 1);
  return AjustarCasasOpcionais(texto, m, separador);
}

QString TrocarQuebraLinha(const QString& texto, const QString& quebra) {
  QString r = texto;
  r.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  return quebra == u"\n" ? r : r.replace(u'\n', quebra);
}

int CalcularDigitoModulo11(const QString& digitos, int pesoInicial, int pesoFinal) {
  int soma = 0;
  int peso = pesoInicial;
  for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
    soma += (digitos[i].unicode() - u'0') * peso;
    peso = peso >= pesoFinal ? pesoInicial : peso + 1;
  }
  const int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}
