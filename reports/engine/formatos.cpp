#include "reports/engine/formatos.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/datas/calendario.h"
#include "foundation/datas/datas.h"
#include "foundation/decimal.h"
#include "foundation/extenso/extenso.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/preencher.h"
#include "foundation/texto/quebrar.h"
#include "foundation/texto/separadores.h"

namespace {

// ------------------------------------------------------------------ numbers

// The decimal digits of |v| rounded half up at `casas` decimals, from its
// 15 significant digits (the precision a double carries), so that a value
// read from "1,005" rounds to "1,01" as the user wrote it.
void DigitosArredondados(double v, int casas, std::string& inteiro, std::string& fracao) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
  std::string s(buf);
  const auto e = s.find('e');
  const int expoente = std::atoi(s.c_str() + e + 1);
  const std::string dig = s.substr(0, 1) + s.substr(2, e - 2);
  const int antes = expoente + 1;   // digits before the decimal point
  if (antes <= 0) {
    inteiro = "0";
    fracao = std::string(static_cast<size_t>(-antes), '0') + dig;
  } else if (antes >= static_cast<int>(dig.size())) {
    inteiro = dig + std::string(static_cast<size_t>(antes) - dig.size(), '0');
    fracao.clear();
  } else {
    inteiro = dig.substr(0, static_cast<size_t>(antes));
    fracao = dig.substr(static_cast<size_t>(antes));
  }
  if (fracao.size() < static_cast<size_t>(casas) + 1) fracao.resize(static_cast<size_t>(casas) + 1, '0');
  const bool sobe = fracao[static_cast<size_t>(casas)] >= '5';
  std::string todos = inteiro + fracao.substr(0, static_cast<size_t>(casas));
  if (sobe) {
    int i = static_cast<int>(todos.size()) - 1;
    while (i >= 0 && todos[static_cast<size_t>(i)] == '9') todos[static_cast<size_t>(i--)] = '0';
    if (i < 0) todos.insert(todos.begin(), '1');
    else ++todos[static_cast<size_t>(i)];
  }
  inteiro = todos.substr(0, todos.size() - static_cast<size_t>(casas));
  fracao = todos.substr(todos.size() - static_cast<size_t>(casas));
  const auto nz = inteiro.find_first_not_of('0');
  inteiro = nz == std::string::npos ? "0" : inteiro.substr(nz);
}

QString Agrupar(const QString& inteiro) {
  const QString sep = SeparadorMilharAtual();
  if (sep.isEmpty()) return inteiro;
  QString r;
  for (qsizetype i = 0; i < inteiro.size(); ++i) {
    if (i > 0 && (inteiro.size() - i) % 3 == 0) r += sep;
    r += inteiro[i];
  }
  return r;
}

bool Zero(const std::string& inteiro, const std::string& fracao) {
  return inteiro.find_first_not_of('0') == std::string::npos && fracao.find_first_not_of('0') == std::string::npos;
}

QString Fixo(double v, int casas, bool milhar) {
  std::string inteiro, fracao;
  DigitosArredondados(v, casas, inteiro, fracao);
  QString r = QString::fromStdString(inteiro);
  if (milhar) r = Agrupar(r);
  if (casas > 0) r += SeparadorDecimalAtual() + QString::fromStdString(fracao);
  if (v < 0 && !Zero(inteiro, fracao)) r.prepend(u'-');
  return r;
}

QString Cientifico(double v, int digitos) {
  if (digitos < 1) digitos = 1;
  if (digitos > 18) digitos = 18;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*E", digitos - 1, v);
  QString s = QString::fromLatin1(buf);
  const qsizetype e = s.indexOf(u'E');
  QString mantissa = s.left(e).replace(u'.', SeparadorDecimalAtual());
  const int expoente = s.mid(e + 1).toInt();
  return mantissa + QStringLiteral("E") + (expoente < 0 ? u'-' : u'+') +
         QStringLiteral("%1").arg(std::abs(expoente), 3, 10, QLatin1Char('0'));
}

QString Geral(double v, int digitos) {
  if (v == 0) return QStringLiteral("0");
  if (digitos < 1 || digitos > 18) digitos = 15;
  const double a = std::fabs(v);
  const int expoente = static_cast<int>(std::floor(std::log10(a)));
  char buf[64];
  if (expoente >= digitos || a < 1e-5) {
    std::snprintf(buf, sizeof buf, "%.*E", digitos - 1, v);
    QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf(u'E');
    QString mantissa = s.left(e);
    if (mantissa.contains(u'.')) {
      while (mantissa.endsWith(u'0')) mantissa.chop(1);
      if (mantissa.endsWith(u'.')) mantissa.chop(1);
    }
    return mantissa.replace(u'.', SeparadorDecimalAtual()) + QStringLiteral("E") +
           QString::number(s.mid(e + 1).toInt());
  }
  std::snprintf(buf, sizeof buf, "%.*f", std::max(0, digitos - 1 - expoente), v);
  QString s = QString::fromLatin1(buf);
  if (s.contains(u'.')) {
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
  }
  if (s == QLatin1String("-0")) s = QStringLiteral("0");
  return s.replace(u'.', SeparadorDecimalAtual());
}

QString Moeda(double v, int casas) {
  const QString corpo = Fixo(std::fabs(v), casas, true);
  std::string i, f;
  DigitosArredondados(v, casas, i, f);
  return (v < 0 && !Zero(i, f) ? QStringLiteral("-R$ ") : QStringLiteral("R$ ")) + corpo;
}

// One specifier of a number format.
struct Especificador {
  qsizetype inicio = -1, fim = -1;   // the specifier's place in the format
  bool esquerda = false;
  int largura = -1;
  int precisao = -1;
  QChar tipo;
};

// The first specifier (ignoring "%%"); inicio < 0 when there is none.
Especificador AcharEspecificador(const QString& f) {
  Especificador e;
  for (qsizetype i = 0; i < f.size(); ++i) {
    if (f[i] != u'%') continue;
    if (i + 1 < f.size() && f[i + 1] == u'%') {
      ++i;
      continue;
    }
    qsizetype j = i + 1;
    auto numero = [&]() {
      int n = -1;
      while (j < f.size() && f[j].isDigit()) n = (n < 0 ? 0 : n * 10) + f[j++].digitValue();
      return n;
    };
    int n = numero();
    if (j < f.size() && f[j] == u':') {   // an argument index: there is only one
      ++j;
      n = -1;
    }
    if (n < 0 && j < f.size() && f[j] == u'-') {
      e.esquerda = true;
      ++j;
    }
    if (n < 0) n = numero();
    e.largura = n;
    if (j < f.size() && f[j] == u'.') {
      ++j;
      e.precisao = std::max(0, numero());
    }
    if (j >= f.size()) return {};
    e.tipo = f[j].toLower();
    e.inicio = i;
    e.fim = j + 1;
    return e;
  }
  return {};
}

QString Literal(const QString& parte) { return QString(parte).replace(QStringLiteral("%%"), QStringLiteral("%")); }

QString Extenso(const QString& valor, int largura, int linha) {
  if (largura <= 0 || linha <= 0) return {};
  const auto d = Decimal::Ler(valor);
  const QString texto = ValorPorExtenso(d ? *d : Decimal::DeDouble(ConverterReal(valor)));
  std::vector<QString> linhas(static_cast<size_t>(linha));
  std::vector<QString*> ptrs;
  std::vector<int> larguras(static_cast<size_t>(linha), largura);
  for (auto& l : linhas) ptrs.push_back(&l);
  QuebrarTexto(texto, ptrs.data(), linha, QStringLiteral("*"), larguras.data());
  return linhas.back();
}

// "w,i" after a prefix such as "EXTENSO,".
bool DoisNumeros(const QString& resto, int& a, int& b) {
  const QStringList p = resto.split(u',');
  if (p.size() < 2) return false;
  bool ok1 = false, ok2 = false;
  a = p[0].trimmed().toInt(&ok1);
  b = p[1].trimmed().toInt(&ok2);
  return ok1 && ok2;
}

bool Prefixo(const QString& f, const char* p) { return f.startsWith(QLatin1String(p), Qt::CaseInsensitive); }

QString DataHoraDoValor(const QString& formato, const QString& valor) {
  QDate d;
  if (ValidarData(valor) && LerData(valor, d)) return FormatarDataHora(formato, QDateTime(d, QTime(0, 0)));
  QDateTime dh;
  if (LerDataHora(valor, dh)) return FormatarDataHora(formato, dh);
  QTime h;
  if (LerHora(valor, h)) return FormatarDataHora(formato, QDateTime(QDate(1899, 12, 30), h));
  return valor;   // neither a date nor a time: printed as it came
}

}  // namespace

QString FormatarNumeroFormato(const QString& formato, double valor, bool& ok) {
  const Especificador e = AcharEspecificador(formato);
  ok = false;
  if (e.inicio < 0) return {};
  QString corpo;
  if (e.tipo == u'f') corpo = Fixo(valor, e.precisao < 0 ? 2 : e.precisao, false);
  else if (e.tipo == u'n') corpo = Fixo(valor, e.precisao < 0 ? 2 : e.precisao, true);
  else if (e.tipo == u'm') corpo = Moeda(valor, e.precisao < 0 ? 2 : e.precisao);
  else if (e.tipo == u'e') corpo = Cientifico(valor, e.precisao < 0 ? 15 : e.precisao);
  else if (e.tipo == u'g') corpo = Geral(valor, e.precisao < 0 ? 15 : e.precisao);
  else return {};
  if (e.largura > corpo.size())
    corpo = e.esquerda ? corpo.leftJustified(e.largura) : corpo.rightJustified(e.largura);
  ok = true;
  return Literal(formato.left(e.inicio)) + corpo + Literal(formato.mid(e.fim));
}

QString FormatarGeral(double valor) { return Geral(valor, 15); }

QString FormatarMascaraTexto(const QString& mascara, const QString& valor) {
  // "mask;save;blank": the first field is the mask (a "\;" stays in it).
  QString m;
  qsizetype i = 0;
  for (; i < mascara.size(); ++i) {
    if (mascara[i] == u'\\' && i + 1 < mascara.size()) {
      m += mascara[i];
      m += mascara[++i];
      continue;
    }
    if (mascara[i] == u';') break;
    m += mascara[i];
  }
  const QString salva = i < mascara.size() ? mascara.mid(i + 1).section(u';', 0, 0) : QString();
  const bool comLiterais = salva.trimmed() != QLatin1String("0");
  const QString entradas = QStringLiteral("09#LlAaCc");
  enum { Nada, Maiusc, Minusc } caixa = Nada;
  QString r;
  qsizetype j = 0;
  for (qsizetype k = 0; k < m.size(); ++k) {
    const QChar c = m[k];
    if (c == u'!') continue;
    if (c == u'<' && k + 1 < m.size() && m[k + 1] == u'>') {
      caixa = Nada;
      ++k;
      continue;
    }
    if (c == u'>') { caixa = Maiusc; continue; }
    if (c == u'<') { caixa = Minusc; continue; }
    if (entradas.contains(c)) {
      QChar v = j < valor.size() ? valor[j++] : QChar(u' ');
      if (caixa == Maiusc) v = v.toUpper();
      if (caixa == Minusc) v = v.toLower();
      r += v;
      continue;
    }
    const QChar literal = c == u'\\' && k + 1 < m.size() ? m[++k] : c;
    r += literal;
    if (comLiterais && j < valor.size() && valor[j] == literal) ++j;
  }
  return r;
}

QString LinhaSilaba(const QString& texto, int largura, int linha) {
  if (largura <= 0 || linha <= 0) return {};
  QStringList linhas;
  const QStringList paragrafos = QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
  for (const QString& p : paragrafos) {
    QString atual;
    for (QString palavra : p.split(u' ', Qt::SkipEmptyParts)) {
      if (!atual.isEmpty() && atual.size() + 1 + palavra.size() <= largura) {
        atual += u' ' + palavra;
        continue;
      }
      if (!atual.isEmpty()) linhas << atual;
      while (palavra.size() > largura) {   // a word wider than the box is cut
        linhas << palavra.left(largura);
        palavra = palavra.mid(largura);
      }
      atual = palavra;
    }
    linhas << atual;
  }
  return linha <= linhas.size() ? linhas[linha - 1] : QString();
}

int LarguraDoFormato(const QString& formato) {
  if (formato.startsWith(u'%')) {
    qsizetype j = 1;
    while (j < formato.size() && formato[j].isDigit()) ++j;
    if (j > 1 && j < formato.size() && (formato[j] == u'.' || formato[j].toLower() == u'n'))
      return formato.mid(1, j - 1).toInt();
    return 0;
  }
  if (Prefixo(formato, "SILABA,")) return formato.mid(7).section(u',', 0, 0).trimmed().toInt();
  return 0;
}

QString AplicarFormatoCampo(const QString& formato, const QString& valor, TipoValor tipo) {
  if (formato.isEmpty() || valor.isEmpty()) return valor;
  if (formato.startsWith(u'%')) {
    bool ok = false;
    const QString r = FormatarNumeroFormato(formato, ConverterReal(valor), ok);
    return ok ? r : valor;
  }
  if (tipo == TipoValor::DataHora) return DataHoraDoValor(formato, valor);
  QDate d;
  if (ValidarData(valor) && LerData(valor, d)) return FormatarDataHora(formato, QDateTime(d, QTime(0, 0)));
  int a = 0, b = 0;
  if (Prefixo(formato, "EXTENSO")) return DoisNumeros(formato.mid(8), a, b) ? Extenso(valor, a, b) : QString();
  if (Prefixo(formato, "SILABA")) return DoisNumeros(formato.mid(7), a, b) ? LinhaSilaba(valor, a, b) : QString();
  if (Prefixo(formato, "COPY")) return DoisNumeros(formato.mid(5), a, b) ? valor.mid(std::max(a, 1) - 1, std::max(b, 0)) : QString();
  if (tipo == TipoValor::Inteiro || tipo == TipoValor::AutoInc) return CompletarEsquerda(ConverterInteiro(valor), formato);
  if (tipo == TipoValor::Texto) return FormatarMascaraTexto(formato, valor);
  return valor;
}
