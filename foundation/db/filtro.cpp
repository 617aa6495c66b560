#include "foundation/db/filtro.h"

#include "foundation/db/campo_tipo.h"
#include "foundation/erros.h"

struct Filtro::No {
  enum class Tipo { E, Ou, Nao, Comparacao, Nulo } tipo;
  std::unique_ptr<No> a, b;
  int campo = -1;
  TFieldType tipoCampo = TFieldType::ftUnknown;
  QString op;       // comparison operator
  Valor valor;      // the literal in the field's server form
  bool negado = false;
};

namespace {
using No = Filtro::No;
using PtrNo = std::unique_ptr<No>;

[[noreturn]] void Erro(const QString& texto, const QString& motivo) {
  throw EDatabaseError(EDatabaseError::Tipo::Outro,
                       QStringLiteral("Filtro inválido: %1 (%2)").arg(motivo, texto));
}

struct Token {
  enum class T { Fim, Nome, Numero, Texto, Op, AbreP, FechaP } tipo = T::Fim;
  QString texto;
};

class Leitor {
public:
  Leitor(const QString& texto, const std::function<const TField*(const QString&)>& campo)
      : s_(texto), campo_(campo) { Avancar(); }

  PtrNo Expressao() {
    PtrNo esq = Termo();
    while (Palavra(QStringLiteral("or"))) esq = Juntar(No::Tipo::Ou, std::move(esq), Termo());
    return esq;
  }
  void Fim() {
    if (tok_.tipo != Token::T::Fim) Erro(s_, QStringLiteral("texto inesperado '%1'").arg(tok_.texto));
  }

private:
  PtrNo Juntar(No::Tipo t, PtrNo a, PtrNo b) {
    auto n = std::make_unique<No>();
    n->tipo = t;
    n->a = std::move(a);
    n->b = std::move(b);
    return n;
  }
  PtrNo Termo() {
    PtrNo esq = Fator();
    while (Palavra(QStringLiteral("and"))) esq = Juntar(No::Tipo::E, std::move(esq), Fator());
    return esq;
  }
  PtrNo Fator() {
    if (Palavra(QStringLiteral("not"))) return Juntar(No::Tipo::Nao, Fator(), nullptr);
    if (tok_.tipo == Token::T::AbreP) {
      Avancar();
      PtrNo e = Expressao();
      if (tok_.tipo != Token::T::FechaP) Erro(s_, QStringLiteral("falta fechar parêntese"));
      Avancar();
      return e;
    }
    return Comparacao();
  }
  bool EhLiteral() const {
    return tok_.tipo == Token::T::Numero || tok_.tipo == Token::T::Texto ||
           (tok_.tipo == Token::T::Nome && EhPalavraLiteral(tok_.texto));
  }
  static bool EhPalavraLiteral(const QString& t) {
    return t.compare(QStringLiteral("null"), Qt::CaseInsensitive) == 0 || t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 ||
           t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0;
  }
  PtrNo Comparacao() {
    // field op literal, field IS [NOT] NULL, or literal op field (the
    // operator is then mirrored).
    Token lit;
    QString op;
    const bool literalPrimeiro = EhLiteral();
    if (literalPrimeiro) {
      lit = tok_;
      Avancar();
      if (tok_.tipo != Token::T::Op) Erro(s_, QStringLiteral("esperado um operador após '%1'").arg(lit.texto));
      op = Espelhar(tok_.texto);
      Avancar();
    }
    if (tok_.tipo != Token::T::Nome || EhPalavraLiteral(tok_.texto))
      Erro(s_, QStringLiteral("esperado um nome de campo"));
    const QString nome = tok_.texto;
    const TField* f = campo_(nome);
    if (!f) Erro(s_, QStringLiteral("campo desconhecido '%1'").arg(nome));
    Avancar();
    auto n = std::make_unique<No>();
    n->campo = f->Index();
    n->tipoCampo = f->DataType();
    if (!literalPrimeiro) {
      if (Palavra(QStringLiteral("is"))) {
        n->tipo = No::Tipo::Nulo;
        n->negado = Palavra(QStringLiteral("not"));
        if (!Palavra(QStringLiteral("null"))) Erro(s_, QStringLiteral("esperado NULL após IS"));
        return n;
      }
      if (tok_.tipo != Token::T::Op) Erro(s_, QStringLiteral("esperado um operador após '%1'").arg(nome));
      op = tok_.texto;
      Avancar();
      if (!EhLiteral()) Erro(s_, QStringLiteral("esperado um valor após '%1'").arg(op));
      lit = tok_;
      Avancar();
    }
    n->op = op;
    return Literal(std::move(n), *f, lit);
  }
  static QString Espelhar(const QString& op) {
    if (op == QStringLiteral("<")) return QStringLiteral(">");
    if (op == QStringLiteral(">")) return QStringLiteral("<");
    if (op == QStringLiteral("<=")) return QStringLiteral(">=");
    if (op == QStringLiteral(">=")) return QStringLiteral("<=");
    return op;
  }
  PtrNo Literal(PtrNo n, const TField& f, const Token& lit) {
    if (lit.tipo == Token::T::Nome && lit.texto.compare(QStringLiteral("null"), Qt::CaseInsensitive) == 0) {
      if (n->op != QStringLiteral("=") && n->op != QStringLiteral("<>")) Erro(s_, QStringLiteral("NULL só pode ser comparado com = ou <>"));
      n->tipo = No::Tipo::Nulo;
      n->negado = n->op == QStringLiteral("<>");
      return n;
    }
    n->tipo = No::Tipo::Comparacao;
    QString texto = lit.texto;
    if (lit.tipo == Token::T::Nome) texto = texto.toLower() == QStringLiteral("true") ? QStringLiteral("1") : QStringLiteral("0");
    const TFieldType t = f.DataType();
    if (CampoDeTexto(t)) {
      n->valor = texto;
      return n;
    }
    if (lit.tipo == Token::T::Numero && (t == TFieldType::ftNumeric || t == TFieldType::ftFloat)) {
      // Literals of the filter syntax use the point as decimal separator.
      texto.replace(u',', u'.');
      if (texto.count(u'.') > 1) Erro(s_, QStringLiteral("número inválido '%1'").arg(lit.texto));
      n->valor = texto.startsWith(u'+') ? texto.mid(1) : texto;
      return n;
    }
    try {
      n->valor = ValorParaCampo(f, QVariant(texto));
    } catch (const EDatabaseError& e) {
      Erro(s_, e.Mensagem());
    }
    if (!n->valor) Erro(s_, QStringLiteral("valor vazio para '%1'").arg(f.FieldName()));
    return n;
  }
  bool Palavra(QStringView p) {
    if (tok_.tipo == Token::T::Nome && tok_.texto.compare(p, Qt::CaseInsensitive) == 0) {
      Avancar();
      return true;
    }
    return false;
  }
  void Avancar() {
    while (i_ < s_.size() && s_[i_].isSpace()) ++i_;
    tok_ = Token();
    if (i_ >= s_.size()) return;
    const QChar c = s_[i_];
    if (c == u'(' || c == u')') {
      tok_.tipo = c == u'(' ? Token::T::AbreP : Token::T::FechaP;
      tok_.texto = c;
      ++i_;
    } else if (c == u'\'') {
      LerTexto();
    } else if (c == u'[') {
      qsizetype f = s_.indexOf(u']', i_);
      if (f < 0) Erro(s_, QStringLiteral("falta fechar colchete"));
      tok_ = {Token::T::Nome, s_.mid(i_ + 1, f - i_ - 1)};
      i_ = f + 1;
    } else if (c.isDigit() || ((c == u'-' || c == u'+') && i_ + 1 < s_.size() && s_[i_ + 1].isDigit() &&
                               anterior_ == Token::T::Op)) {
      qsizetype ini = i_++;
      while (i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == u'.' || s_[i_] == u',')) ++i_;
      tok_ = {Token::T::Numero, s_.mid(ini, i_ - ini)};
    } else if (c.isLetter() || c == u'_') {
      qsizetype ini = i_;
      while (i_ < s_.size() && (s_[i_].isLetterOrNumber() || s_[i_] == u'_')) ++i_;
      tok_ = {Token::T::Nome, s_.mid(ini, i_ - ini)};
    } else if (QStringLiteral("=<>!").contains(c)) {
      LerOperador();
    } else {
      Erro(s_, QStringLiteral("caractere inesperado '%1'").arg(c));
    }
    anterior_ = tok_.tipo;
  }
  void LerTexto() {
    QString t;
    for (++i_;; ++i_) {
      if (i_ >= s_.size()) Erro(s_, QStringLiteral("texto sem aspas de fechamento"));
      if (s_[i_] == u'\'') {
        if (i_ + 1 < s_.size() && s_[i_ + 1] == u'\'') { t += u'\''; ++i_; continue; }
        ++i_;
        break;
      }
      t += s_[i_];
    }
    tok_ = {Token::T::Texto, t};
  }
  void LerOperador() {
    static const QStringList ops{"<>", "<=", ">=", "!=", "=", "<", ">"};
    for (const QString& op : ops)
      if (QStringView(s_).mid(i_).startsWith(op)) {
        tok_ = {Token::T::Op, op == QStringLiteral("!=") ? QStringLiteral("<>") : op};
        i_ += op.size();
        return;
      }
    Erro(s_, QStringLiteral("operador inválido"));
  }

  QString s_;
  qsizetype i_ = 0;
  Token tok_;
  Token::T anterior_ = Token::T::Op;
  const std::function<const TField*(const QString&)>& campo_;
};

enum class Logico { Falso, Verdadeiro, Desconhecido };

Logico Avaliar(const No& n, const Linha& l) {
  switch (n.tipo) {
    case No::Tipo::E: {
      Logico a = Avaliar(*n.a, l);
      if (a == Logico::Falso) return a;
      Logico b = Avaliar(*n.b, l);
      if (b == Logico::Falso) return b;
      return a == Logico::Verdadeiro && b == Logico::Verdadeiro ? Logico::Verdadeiro : Logico::Desconhecido;
    }
    case No::Tipo::Ou: {
      Logico a = Avaliar(*n.a, l);
      if (a == Logico::Verdadeiro) return a;
      Logico b = Avaliar(*n.b, l);
      if (b == Logico::Verdadeiro) return b;
      return a == Logico::Falso && b == Logico::Falso ? Logico::Falso : Logico::Desconhecido;
    }
    case No::Tipo::Nao: {
      Logico a = Avaliar(*n.a, l);
      return a == Logico::Desconhecido ? a : (a == Logico::Verdadeiro ? Logico::Falso : Logico::Verdadeiro);
    }
    case No::Tipo::Nulo: {
      bool nulo = n.campo >= static_cast<int>(l.size()) || !l[n.campo];
      return nulo != n.negado ? Logico::Verdadeiro : Logico::Falso;
    }
    case No::Tipo::Comparacao: {
      if (n.campo >= static_cast<int>(l.size()) || !l[n.campo]) return Logico::Desconhecido;
      int c = CompararValores(n.tipoCampo, *l[n.campo], *n.valor);
      bool r = n.op == QStringLiteral("=") ? c == 0 : n.op == QStringLiteral("<>") ? c != 0 : n.op == QStringLiteral("<") ? c < 0
             : n.op == QStringLiteral(">") ? c > 0 : n.op == QStringLiteral("<=") ? c <= 0 : c >= 0;
      return r ? Logico::Verdadeiro : Logico::Falso;
    }
  }
  return Logico::Desconhecido;
}

QString Sql(const No& n, ComandoSql& cmd, const std::function<QString(int)>& coluna) {
  switch (n.tipo) {
    case No::Tipo::E: return u'(' + Sql(*n.a, cmd, coluna) + QStringLiteral(" and ") + Sql(*n.b, cmd, coluna) + u')';
    case No::Tipo::Ou: return u'(' + Sql(*n.a, cmd, coluna) + QStringLiteral(" or ") + Sql(*n.b, cmd, coluna) + u')';
    case No::Tipo::Nao: return QStringLiteral("(not ") + Sql(*n.a, cmd, coluna) + u')';
    case No::Tipo::Nulo: return coluna(n.campo) + (n.negado ? QStringLiteral(" is not null") : QStringLiteral(" is null"));
    case No::Tipo::Comparacao: return coluna(n.campo) + u' ' + n.op + u' ' + cmd.Param(n.valor);
  }
  return {};
}
}  // namespace

Filtro::Filtro() = default;
Filtro::Filtro(Filtro&&) noexcept = default;
Filtro& Filtro::operator=(Filtro&&) noexcept = default;
Filtro::~Filtro() = default;

Filtro Filtro::Compilar(const QString& texto, const std::function<const TField*(const QString&)>& campo) {
  Filtro f;
  if (texto.trimmed().isEmpty()) return f;
  Leitor l(texto, campo);
  f.raiz_ = l.Expressao();
  l.Fim();
  return f;
}

QString Filtro::Sql(ComandoSql& cmd, const std::function<QString(int)>& coluna) const {
  return raiz_ ? ::Sql(*raiz_, cmd, coluna) : QString();
}

bool Filtro::Avaliar(const Linha& linha) const {
  return !raiz_ || ::Avaliar(*raiz_, linha) == Logico::Verdadeiro;
}
