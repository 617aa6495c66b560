#include "business/filtro_faixa.h"

#include <exception>

#include "foundation/db/conexao.h"

namespace {
QString Literal(const QString& valor) { return Conexao->EscaparLiteral(valor); }

struct Peca {
  QString texto;
  bool ultima;
};

// The next piece up to a comma; false when only blanks remain.
bool ProximaPeca(QString& resto, Peca& peca) {
  if (resto.trimmed().isEmpty()) return false;
  const qsizetype virgula = resto.indexOf(u',');
  peca.ultima = virgula < 0;
  peca.texto = (peca.ultima ? resto : resto.left(virgula)).trimmed();
  resto = peca.ultima ? QString() : resto.mid(virgula + 1);
  return true;
}

// Adds the piece's comparison; false when the whole filter must be empty.
bool Acrescentar(const QString& coluna, const Peca& peca, QString& condicao, bool& parar) {
  const QString juncao = condicao.isEmpty() ? QString() : QStringLiteral(" Or ");
  const qsizetype ate = peca.texto.indexOf(QLatin1String("ATE"));
  if (ate < 0) {
    condicao += juncao + coluna + QStringLiteral(" = ") + Literal(peca.texto);
    return true;
  }
  const QString de = peca.texto.left(ate).trimmed();
  const QString a = peca.texto.mid(ate + 3).trimmed();
  if (peca.ultima && (de.isEmpty() || a.isEmpty())) {
    parar = true;   // a range still being typed: what came before stands
    return true;
  }
  if (QString::compare(de, a, Qt::CaseSensitive) > 0) return false;
  condicao += juncao + coluna + QStringLiteral(" between ") + Literal(de) + QStringLiteral(" And ") + Literal(a);
  return true;
}
}  // namespace

QString MontarFiltroFaixa(const QString& Coluna, const QString& Texto) {
  try {
    QString resto = Texto, condicao;
    Peca peca;
    bool parar = false;
    while (!parar && ProximaPeca(resto, peca))
      if (!Acrescentar(Coluna, peca, condicao, parar)) return {};
    return condicao.isEmpty() ? QString() : u'(' + condicao + u')';
  } catch (const std::exception&) {
    return {};
  }
}

QString DicaFiltroFaixa() {
  return QStringLiteral("Utilize \",\" para separar os códigos e \" ate \" para definir grupos. "
                        "Ex.: 100 ate 200 , 203 , 204 , 205 , 300 ate 400");
}
