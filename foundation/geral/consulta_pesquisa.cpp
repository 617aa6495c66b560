#include "foundation/geral/consulta_pesquisa.h"

#include <QRegularExpression>

#include "foundation/erros.h"
#include "foundation/geral/dicionario_leitura.h"

namespace {
// "table.field" checked: plain names, declared in the dictionary.
QString ColunaVerificada(const QString& item, const CampoDeclarado& declarado) {
  static const QRegularExpression nome(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  const QString tabela = ParteTabela(item), campo = ParteCampo(item);
  if (!nome.match(tabela).hasMatch() || !nome.match(campo).hasMatch() || !declarado(tabela, campo))
    throw tMeuErro(QStringLiteral("Campo de pesquisa inválido: ") + item);
  return (tabela + u'.' + campo).toUpper();
}

// A plain search compares the first character: as an equality (which the
// index of the order serves, see indices_pesquisa.h) unless the character
// is one that LIKE reads as a wildcard or an escape.
bool PrimeiraLetra(const QString& texto, bool parcial) {
  return !parcial && !texto.isEmpty() && !QStringLiteral("%_\\").contains(texto.at(0));
}

QStringList Padroes(const QString& texto, bool parcial) {
  if (PrimeiraLetra(texto, parcial)) return {texto.left(1).toUpper()};
  if (!parcial) return {texto.left(1).toUpper() + u'%'};
  QStringList r;
  for (const QString& palavra : texto.split(u' ', Qt::SkipEmptyParts)) r << u'%' + palavra.toUpper() + u'%';
  return r;
}

// "(term and term ...)" for one column; the patterns are added to c.
QString Condicao(const QString& coluna, const QStringList& padroes, bool primeiraLetra, ConsultaPesquisa& c) {
  const QString texto = QStringLiteral("UPPER(CAST(") + coluna + QStringLiteral(" AS CHAR(100)))");
  QStringList termos;
  for (const QString& p : padroes) {
    c.padroes << p;
    const QString param = QStringLiteral(":pesquisa") + QString::number(c.padroes.size());
    termos << (primeiraLetra ? QStringLiteral(" LEFT(") + texto + QStringLiteral(", 1) = ") + param
                             : u' ' + texto + QStringLiteral(" LIKE ") + param);
  }
  return u'(' + termos.join(QStringLiteral(" and ")) + u')';
}

void SubstituirPrimeiro(QString& texto, const QString& antigo, const QString& novo) {
  const int i = texto.indexOf(antigo);
  if (i >= 0) texto.replace(i, antigo.size(), novo);
}
}  // namespace

ConsultaPesquisa MontarConsultaPesquisa(const PedidoPesquisa& p, const CampoDeclarado& declarado) {
  ConsultaPesquisa c;
  QString sql = p.select.toUpper();
  const QString f1 = p.ordem.value(0);
  const QStringList padroes = Padroes(p.texto, p.parcial);
  const bool primeiraLetra = PrimeiraLetra(p.texto, p.parcial);
  if (p.filtrar && !padroes.isEmpty()) {
    bool colocada = false;
    for (int i = 0; i < 3; ++i) {
      const bool uniao = sql.contains(QLatin1String("UNION"));
      if (!uniao && colocada) break;
      const QString item = p.ordem.value(i).isEmpty() ? f1 : p.ordem.value(i);
      const QString clausula =
          QStringLiteral("where ") + Condicao(ColunaVerificada(item, declarado), padroes, primeiraLetra, c);
      if (uniao) {
        SubstituirPrimeiro(sql, QStringLiteral("UNION"), clausula + QStringLiteral(" /*U*/ "));
      } else if (!colocada) {
        if (sql.contains(QLatin1String("/*W*/")))
          SubstituirPrimeiro(sql, QStringLiteral("/*W*/"), clausula);
        else
          sql += u'\n' + clausula;
        colocada = true;
      }
    }
    sql.replace(QLatin1String("/*U*/"), QLatin1String("UNION"));
  }
  sql += QStringLiteral("\norder by ") + ParteCampo(ColunaVerificada(f1, declarado));
  if (!p.indiceSec.isEmpty()) sql += QStringLiteral(", ") + ParteCampo(ColunaVerificada(p.indiceSec, declarado));
  c.sql = sql;
  return c;
}
