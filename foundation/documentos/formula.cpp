#include "foundation/documentos/formula.h"

#include <QRegularExpression>

#include "foundation/erros.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/separadores.h"

namespace {
constexpr QStringView Operadores = u"()+-*/";

[[noreturn]] void Falhar(const QString& mensagem) { throw EConvertError(mensagem); }

// Recursive descent: expressao = termo {(+|-) termo}; termo = fator {(*|/)
// fator}; fator = (-|+) fator | "(" expressao ")" | operando.
class Avaliador {
public:
  Avaliador(const QString& texto, const ResolverOperando& resolver, const QString& decimal)
      : t_(texto), resolver_(resolver), decimal_(decimal) {}

  double Avaliar() {
    const double v = Expressao();
    PularBrancos();
    if (i_ < t_.size()) Falhar(QStringLiteral("Fórmula inválida: '%1'").arg(t_));
    return v;
  }

private:
  void PularBrancos() {
    while (i_ < t_.size() && t_[i_].isSpace()) ++i_;
  }
  bool Aceitar(QChar c) {
    PularBrancos();
    if (i_ < t_.size() && t_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }

  double Expressao() {
    double v = Termo();
    for (;;) {
      if (Aceitar(u'+'))
        v += Termo();
      else if (Aceitar(u'-'))
        v -= Termo();
      else
        return v;
    }
  }

  double Termo() {
    double v = Fator();
    for (;;) {
      if (Aceitar(u'*')) {
        v *= Fator();
      } else if (Aceitar(u'/')) {
        const double divisor = Fator();
        if (divisor == 0) Falhar(QStringLiteral("Divisão por zero na fórmula '%1'").arg(t_));
        v /= divisor;
      } else {
        return v;
      }
    }
  }

  double Fator() {
    if (Aceitar(u'-')) return -Fator();
    if (Aceitar(u'+')) return Fator();
    if (Aceitar(u'(')) {
      const double v = Expressao();
      if (!Aceitar(u')')) Falhar(QStringLiteral("Fórmula inválida: '%1'").arg(t_));
      return v;
    }
    return Operando();
  }

  double Operando() {
    const qsizetype inicio = i_;
    while (i_ < t_.size() && !Operadores.contains(t_[i_])) ++i_;
    const QString texto = t_.mid(inicio, i_ - inicio).trimmed();
    const QString valor = Resolver(texto);
    double v = 0;
    if (!LerReal(valor.trimmed(), decimal_, v)) Falhar(QStringLiteral("'%1' não é um número válido").arg(valor));
    return v;
  }

  QString Resolver(const QString& operando) const {
    const qsizetype ponto = operando.indexOf(u'.');
    if (ponto < 0 || !resolver_) return operando;
    return resolver_(operando.left(ponto), operando.mid(ponto + 1)).value_or(operando);
  }

  const QString& t_;
  const ResolverOperando& resolver_;
  const QString decimal_;
  qsizetype i_ = 0;
};

// General format with up to 15 significant digits: "2,5", "1E20", "1E-5".
QString Escrever(double v, const QString& decimal) {
  if (v == 0) return QStringLiteral("0");
  QString r = QString::number(v, 'g', 15);
  const qsizetype e = r.indexOf(u'e');
  if (e >= 0) {
    const bool negativo = r[e + 1] == u'-';
    QString expoente = r.mid(e + 2);
    while (expoente.size() > 1 && expoente.startsWith(u'0')) expoente.remove(0, 1);
    r = r.left(e) + (negativo ? QStringLiteral("E-") : QStringLiteral("E")) + expoente;
  }
  return r.replace(u'.', decimal);
}
}  // namespace

QString CalcularFormula(const QString& formula, const ResolverOperando& resolver) {
  const QString decimal = SeparadorDecimalAtual();
  QString texto = formula;
  // Formulas are written with "." as the decimal point, as in "1.5*x".
  if (decimal == QLatin1String(","))
    texto.replace(QRegularExpression(QStringLiteral("(?<=[0-9])\\.(?=[0-9])")), QStringLiteral(","));
  return Escrever(Avaliador(texto, resolver, decimal).Avaliar(), decimal);
}
