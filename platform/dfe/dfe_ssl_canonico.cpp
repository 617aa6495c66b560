#include "platform/dfe/dfe_ssl_canonico.h"

#include <algorithm>
#include <vector>

namespace {

bool InicioNomeCan(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; }
bool LetraNomeCan(char16_t c) { return InicioNomeCan(c) || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-'; }
bool BrancoCan(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }
// A character XML 1.0 allows, outside the surrogates (checked in pairs).
bool CaractereCan(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}
// Namespace names the canonical form writes as they are (a relative one
// is refused by the canonicaliser of the general road).
bool NamespaceAbsolutoCan(const QString& ns) {
  return ns.isEmpty() || ns.startsWith(QLatin1String("http://")) || ns.startsWith(QLatin1String("https://")) ||
         ns.startsWith(QLatin1String("urn:"));
}

struct AtributoCan {
  QStringView nome;
  QString valor;  // references resolved
};

struct AbertoCan {
  QStringView nome;
  QString ns;  // the default namespace in scope
};

class CanonizadorDfe {
public:
  CanonizadorDfe(const QString& xml, const QString& elemento, const QString& atributoId, const QString& id)
      : s_(reinterpret_cast<const char16_t*>(xml.constData())), n_(xml.size()), elemento_(elemento),
        atributoId_(atributoId), id_(id) {
    saida_.reserve(xml.size() + 64);
  }

  std::optional<ElementoCanonicoDfe> Executar() {
    if (!Declaracao()) return std::nullopt;
    bool raizVista = false;
    while (i_ < n_) {
      if (s_[i_] != u'<') {
        if (!Texto()) return std::nullopt;
        continue;
      }
      if (i_ + 1 < n_ && s_[i_ + 1] == u'/') {
        if (!Fechamento()) return std::nullopt;
        continue;
      }
      // A second root, or a comment, instruction, CDATA or document type.
      if (pilha_.empty() && raizVista) return std::nullopt;
      raizVista = true;
      if (!Abertura()) return std::nullopt;
    }
    if (!raizVista || !pilha_.empty() || fimAlvo_ < 0) return std::nullopt;
    Descarregar();
    return ElementoCanonicoDfe{saida_.toUtf8(), fimAlvo_};
  }

private:
  bool DentroDoAlvo() const { return profundidadeAlvo_ >= 0 && fimAlvo_ < 0; }

  bool Declaracao() {
    static const QLatin1String aceitas[] = {QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                                            QLatin1String("<?xml version=\"1.0\" encoding=\"utf-8\"?>"),
                                            QLatin1String("<?xml version=\"1.0\"?>")};
    const QStringView texto(s_, n_);
    for (const QLatin1String& a : aceitas)
      if (texto.startsWith(a)) {
        i_ = a.size();
        return true;
      }
    return !texto.startsWith(u"<?");
  }

  // One character (a surrogate pair whole) or reference of character data
  // or of an attribute value, resolved; false when not well formed.
  bool Caractere(char32_t& c) {
    const char16_t u = s_[i_];
    if (u == u'&') return Referencia(c);
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i_ + 1 >= n_ || s_[i_ + 1] < 0xDC00 || s_[i_ + 1] > 0xDFFF) return false;
      c = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (s_[i_ + 1] - 0xDC00);
      i_ += 2;
      return true;
    }
    // A CR would be folded by the parser's line-end handling.
    if (u == u'\r' || !CaractereCan(u)) return false;
    c = u;
    ++i_;
    return true;
  }

  bool Referencia(char32_t& c) {
    const qsizetype fim = QStringView(s_, n_).indexOf(u';', i_);
    if (fim < 0 || fim - i_ > 12) return false;
    const QStringView nome(s_ + i_ + 1, fim - i_ - 1);
    static const struct {
      const char16_t* nome;
      char32_t c;
    } predefinidas[] = {{u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}};
    bool achou = false;
    for (const auto& p : predefinidas)
      if (nome == QStringView(p.nome)) {
        c = p.c;
        achou = true;
      }
    if (!achou) {
      if (nome.size() < 2 || nome[0] != u'#') return false;
      const bool hexa = nome[1] == u'x';
      const QStringView digitos = nome.mid(hexa ? 2 : 1);
      if (digitos.isEmpty() || digitos.size() > 8) return false;
      for (QChar d : digitos)
        if (!(d.isDigit() || (hexa && QStringLiteral("abcdefABCDEF").contains(d))) || d.unicode() > 127)
          return false;
      bool ok = false;
      c = digitos.toUInt(&ok, hexa ? 16 : 10);
      if (!ok || !CaractereCan(c)) return false;
    }
    i_ = fim + 1;
    return true;
  }

  void Acrescentar(char32_t c) {
    if (c >= 0x10000)
      Saida().append(QChar::fromUcs4(c));
    else
      Saida().append(QChar(static_cast<char16_t>(c)));
  }

  // Characters that stand in character data and in its canonical form as
  // they are.
  static bool SimplesCan(char16_t c) {
    return (c >= 0x20 && c < 0xD800 && c != u'&' && c != u'<' && c != u'>') || c == u'\n' || c == u'\t' ||
           (c >= 0xE000 && c <= 0xFFFD);
  }

  bool Texto() {
    const bool dentro = DentroDoAlvo();
    while (i_ < n_ && s_[i_] != u'<') {
      if (!pilha_.empty()) {
        const qsizetype inicio = i_;
        while (i_ < n_ && SimplesCan(s_[i_])) ++i_;
        if (dentro) Copiar(inicio, i_);
        if (i_ >= n_ || s_[i_] == u'<') break;
      }
      // Outside the root only blanks may stand.
      if (pilha_.empty() && !BrancoCan(s_[i_])) return false;
      if (s_[i_] == u'>' && i_ >= 2 && s_[i_ - 1] == u']' && s_[i_ - 2] == u']') return false;
      char32_t c = 0;
      if (!Caractere(c)) return false;
      if (!dentro) continue;
      switch (c) {
        case u'&': Saida() += QLatin1String("&amp;"); break;
        case u'<': Saida() += QLatin1String("&lt;"); break;
        case u'>': Saida() += QLatin1String("&gt;"); break;
        case u'\r': Saida() += QLatin1String("&#xD;"); break;
        default: Acrescentar(c);
      }
    }
    return true;
  }

  bool Nome(QStringView& nome) {
    const qsizetype inicio = i_;
    if (i_ >= n_ || !InicioNomeCan(s_[i_])) return false;
    while (i_ < n_ && LetraNomeCan(s_[i_])) ++i_;
    nome = QStringView(s_ + inicio, i_ - inicio);
    return true;
  }

  void PularBrancos() {
    while (i_ < n_ && BrancoCan(s_[i_])) ++i_;
  }

  bool ValorAtributo(QString& valor) {
    if (i_ >= n_ || (s_[i_] != u'"' && s_[i_] != u'\'')) return false;
    const char16_t aspa = s_[i_++];
    while (i_ < n_ && s_[i_] != aspa) {
      // The parser turns a tab or line feed written as such into a blank.
      if (s_[i_] == u'<' || s_[i_] == u'\t' || s_[i_] == u'\n') return false;
      char32_t c = 0;
      if (!Caractere(c)) return false;
      if (c >= 0x10000)
        valor.append(QChar::fromUcs4(c));
      else
        valor.append(QChar(static_cast<char16_t>(c)));
    }
    if (i_ >= n_) return false;
    ++i_;
    return true;
  }

  void EscreverAtributo(QStringView nome, const QString& valor) {
    Saida() += u' ';
    saida_ += nome;
    saida_ += QLatin1String("=\"");
    for (QChar c : valor) {
      switch (c.unicode()) {
        case u'&': Saida() += QLatin1String("&amp;"); break;
        case u'<': Saida() += QLatin1String("&lt;"); break;
        case u'"': Saida() += QLatin1String("&quot;"); break;
        case u'\t': Saida() += QLatin1String("&#x9;"); break;
        case u'\n': Saida() += QLatin1String("&#xA;"); break;
        case u'\r': Saida() += QLatin1String("&#xD;"); break;
        default: saida_ += c;
      }
    }
    saida_ += u'"';
  }

  bool Abertura() {
    const qsizetype inicio = i_++;
    QStringView nome;
    if (!Nome(nome)) return false;
    std::vector<AtributoCan> atributos;
    bool temNs = false;
    QString ns;
    for (;;) {
      const qsizetype antes = i_;
      PularBrancos();
      if (i_ >= n_) return false;
      if (s_[i_] == u'>' || s_[i_] == u'/') break;
      if (i_ == antes) return false;  // attributes stand apart
      AtributoCan a;
      if (!Nome(a.nome)) return false;
      PularBrancos();
      if (i_ >= n_ || s_[i_] != u'=') return false;
      ++i_;
      PularBrancos();
      if (!ValorAtributo(a.valor)) return false;
      for (const AtributoCan& b : atributos)
        if (b.nome == a.nome) return false;
      if ((temNs && a.nome == u"xmlns")) return false;
      if (a.nome == u"xmlns") {
        if (!NamespaceAbsolutoCan(a.valor)) return false;
        temNs = true;
        ns = a.valor;
      } else {
        atributos.push_back(std::move(a));
      }
    }
    const bool vazio = s_[i_] == u'/';
    if (vazio && (i_ + 1 >= n_ || s_[i_ + 1] != u'>')) return false;
    i_ += vazio ? 2 : 1;

    const QString nsPai = pilha_.empty() ? QString() : pilha_.back().ns;
    if (!temNs) ns = nsPai;
    bool apice = false;
    if (profundidadeAlvo_ < 0 && nome == elemento_) {
      const auto id = std::find_if(atributos.begin(), atributos.end(),
                                   [&](const AtributoCan& a) { return a.nome == atributoId_; });
      if (!atributoId_.isEmpty() && (id == atributos.end() || id->valor != id_)) return false;
      profundidadeAlvo_ = static_cast<int>(pilha_.size());
      apice = true;
    }
    // A plain start tag below the apex is its own canonical form.
    const bool comoEsta = !apice && !vazio && atributos.empty() && ns == nsPai && i_ - inicio == nome.size() + 2;
    if (DentroDoAlvo() && comoEsta) {
      Copiar(inicio, i_);
    } else if (DentroDoAlvo()) {
      Saida() += u'<';
      saida_ += nome;
      // The apex declares the default namespace it inherits; below it, only
      // a change is written.
      if (apice ? !ns.isEmpty() : ns != nsPai) EscreverAtributo(u"xmlns", ns);
      std::sort(atributos.begin(), atributos.end(),
                [](const AtributoCan& a, const AtributoCan& b) { return a.nome < b.nome; });
      for (const AtributoCan& a : atributos) EscreverAtributo(a.nome, a.valor);
      saida_ += u'>';
      if (vazio) EscreverFechamento(nome);
    }
    if (vazio) {
      if (apice) fimAlvo_ = i_;
      return true;
    }
    pilha_.push_back({nome, ns});
    return true;
  }

  void EscreverFechamento(QStringView nome) {
    Saida() += QLatin1String("</");
    saida_ += nome;
    saida_ += u'>';
  }

  bool Fechamento() {
    const qsizetype inicio = i_;
    i_ += 2;
    QStringView nome;
    if (!Nome(nome)) return false;
    PularBrancos();
    if (i_ >= n_ || s_[i_] != u'>' || pilha_.empty() || pilha_.back().nome != nome) return false;
    ++i_;
    if (DentroDoAlvo() && i_ - inicio == nome.size() + 3)
      Copiar(inicio, i_);
    else if (DentroDoAlvo())
      EscreverFechamento(nome);
    pilha_.pop_back();
    if (profundidadeAlvo_ == static_cast<int>(pilha_.size()) && fimAlvo_ < 0) fimAlvo_ = i_;
    return true;
  }

  // Stretches of the text that stand in the canonical form as they are
  // are taken whole: one run pending, appended when something else is
  // written or at the end.
  void Copiar(qsizetype de, qsizetype ate) {
    if (de != pendenteAte_) {
      Descarregar();
      pendenteDe_ = de;
    }
    pendenteAte_ = ate;
  }

  void Descarregar() {
    if (pendenteAte_ > pendenteDe_) saida_.append(QStringView(s_ + pendenteDe_, pendenteAte_ - pendenteDe_));
    pendenteDe_ = pendenteAte_ = -1;
  }

  QString& Saida() {
    Descarregar();
    return saida_;
  }

  const char16_t* s_;
  qsizetype n_;
  qsizetype i_ = 0;
  const QString& elemento_;
  const QString& atributoId_;
  const QString& id_;
  std::vector<AbertoCan> pilha_;
  int profundidadeAlvo_ = -1;
  qsizetype fimAlvo_ = -1;
  QString saida_;
  qsizetype pendenteDe_ = -1;
  qsizetype pendenteAte_ = -1;
};

}  // namespace

std::optional<ElementoCanonicoDfe> CanonizarElementoDfe(const QString& xml, const QString& elemento,
                                                        const QString& atributoId, const QString& id) {
  return CanonizadorDfe(xml, elemento, atributoId, id).Executar();
}
