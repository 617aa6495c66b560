#include "realestate/contracts/movnovcon_valores.h"

#include <QRegularExpression>

#include "foundation/datas/datas.h"
#include "foundation/erros.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/separadores.h"

QString TextoMoeda(const Decimal& valor) { return valor.Formatar(2, false); }

QDate DataDigitada(const QString& texto) {
  QDate d;
  return LerData(texto.trimmed(), d) ? d : QDate();
}

bool DireitoContrato(const QString& chave) {
  return DireitoDoUsuario(Pg.gCodUsuario, chave) == DireitoUsuario::Concedido;
}

Decimal ValorDigitado(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return Decimal();
  const QString separador = SeparadorDecimalAtual();
  const QRegularExpression forma(QStringLiteral("^-?\\d+(%1\\d+)?$").arg(QRegularExpression::escape(separador)));
  QString simples = t;
  simples.replace(separador, QStringLiteral("."));
  const std::optional<Decimal> v = forma.match(t).hasMatch() ? Decimal::LerSimples(simples) : std::nullopt;
  if (!v) throw EConvertError(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(t), t,
                              ValorEsperado::Real);
  return *v;
}

int InteiroDigitado(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return 0;
  int v = 0;
  if (!LerInteiro(t, v))
    throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(t), t, ValorEsperado::Inteiro);
  return v;
}
