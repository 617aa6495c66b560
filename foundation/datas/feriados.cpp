#include "foundation/datas/feriados.h"

#include <QStringList>

#include "foundation/ini/perfil.h"
#include "foundation/texto/numeros.h"

namespace {
// The keys of a section with their values, blanks around both dropped; the
// first of a repeated key answers.
QHash<QString, QString> LerSecao(const TPerfil& ini, const QString& secao) {
  QHash<QString, QString> r;
  for (const QString& linha : ini.ReadSectionValues(secao)) {
    const qsizetype igual = linha.indexOf(u'=');
    if (igual < 0) continue;
    const QString chave = linha.left(igual).trimmed();
    if (!r.contains(chave)) r.insert(chave, linha.mid(igual + 1).trimmed());
  }
  return r;
}

QString ChaveFixa(const QDate& d) { return d.toString(QStringLiteral("dd/MM")); }
QString ChaveVariavel(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
}  // namespace

Feriados Feriados::Carregar() {
  const TPerfil ini(QStringLiteral("\\ini\\Feriados.ini"));
  Feriados f;
  f.fixos_ = LerSecao(ini, QStringLiteral("DiasFixos"));
  f.variaveis_ = LerSecao(ini, QStringLiteral("DiasVariaveis"));
  return f;
}

QString Feriados::Descricao(const QDate& dia) const {
  const QString fixo = fixos_.value(ChaveFixa(dia));
  return fixo.isEmpty() ? variaveis_.value(ChaveVariavel(dia)) : fixo;
}

bool Feriados::MarcadoComUm(const QDate& dia) const {
  return ConverterInteiro(fixos_.value(ChaveFixa(dia))) == 1 ||
         ConverterInteiro(variaveis_.value(ChaveVariavel(dia))) == 1;
}
