#include "nfe/model/leitor.h"

#include <QFile>
#include <QIODevice>

#include "foundation/erros.h"
#include "nfe/model/texto_xml.h"

namespace {
// Position of the end tag "</E>", else of "</E:", with its searched length.
struct PosicaoTag {
  qsizetype pos = -1;
  qsizetype tamanho = 0;
};

PosicaoTag AcharFimTag(QStringView texto, const QString& fim) {
  for (const QString& forma : {QStringLiteral("</") + fim + u'>', QStringLiteral("</") + fim + u':'}) {
    const qsizetype p = texto.indexOf(forma);
    if (p >= 0) return {p, forma.size()};
  }
  return {};
}

qsizetype AcharInicioTag(QStringView texto, const QString& inicio) {
  for (QChar depois : {QChar(u'>'), QChar(u' '), QChar(u':')}) {
    const qsizetype p = texto.indexOf(u'<' + inicio + depois);
    if (p >= 0) return p;
  }
  return -1;
}

// The first element inicio..fim of the remainder w of a level's text: the
// first end tag bounds the search for its start.  Empty when absent.
QString CortarElementoLeitor(QStringView w, const QString& inicio, const QString& fim) {
  const PosicaoTag primeiroFim = AcharFimTag(w, fim);
  if (primeiroFim.pos < 0) return {};
  w = w.left(primeiroFim.pos + primeiroFim.tamanho + 1);
  const qsizetype comeco = AcharInicioTag(w, inicio);
  if (comeco < 0) return {};
  w = w.mid(comeco);
  const PosicaoTag final = AcharFimTag(w, fim);
  if (final.pos < 0) return {};
  QString resultado = w.left(final.pos + final.tamanho).toString();
  while (!resultado.isEmpty() && resultado.back().isSpace()) resultado.chop(1);
  return resultado;
}

QString TextoDoArquivoLeitor(const QByteArray& dados) {
  QByteArray d = dados;
  if (d.startsWith("\xEF\xBB\xBF")) d.remove(0, 3);
  return QString::fromUtf8(d);
}

[[noreturn]] void ErroConversaoLeitor(const QString& valor) {
  throw EConvertError(QStringLiteral("'%1' não é uma data e hora válida").arg(valor), valor, ValorEsperado::Data);
}

// The number at positions de..de+n-1 (1-based) of texto, digits only.
int ParteDataLeitor(const QString& texto, int de, int n) {
  if (texto.size() < de - 1 + n) ErroConversaoLeitor(texto);
  int r = 0;
  for (int i = de - 1; i < de - 1 + n; ++i) {
    if (texto[i] < u'0' || texto[i] > u'9') ErroConversaoLeitor(texto);
    r = r * 10 + (texto[i].unicode() - u'0');
  }
  return r;
}

// Positions of year, month, day, hour, minute, second (0 when absent).
struct LayoutDataLeitor {
  int ano, mes, dia, hora, minuto, segundo;
};

QDateTime LerDataLeitor(const QString& texto, const LayoutDataLeitor& l) {
  const auto parte = [&](int de, int n) { return de > 0 ? ParteDataLeitor(texto, de, n) : 0; };
  QDate data(1899, 12, 30);
  if (l.ano > 0) {
    data = QDate(parte(l.ano, 4), parte(l.mes, 2), parte(l.dia, 2));
    if (!data.isValid()) ErroConversaoLeitor(texto);
  }
  const QTime hora(parte(l.hora, 2), parte(l.minuto, 2), parte(l.segundo, 2));
  if (!hora.isValid()) ErroConversaoLeitor(texto);
  return QDateTime(data, hora);
}

double LerDecimalLeitor(const QString& texto) {
  if (texto.contains(u'.') && texto.contains(u',')) return 0;
  QString t = texto;
  t.replace(u',', u'.');
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok ? v : 0;
}

qint64 LerInteiroLeitor(const QString& texto) {
  QString digitos;
  for (QChar c : texto)
    if (c >= u'0' && c <= u'9') digitos += c;
  return digitos.isEmpty() ? 0 : TextoParaInteiroEstrito(digitos);
}

TValorCampo ConverterCampoLeitor(TnfTipoCampo tipo, const QString& tag, const QString& bruto) {
  using T = TnfTipoCampo;
  if (tipo == T::tcStr) return bruto.isEmpty() ? QString() : DecodificarTextoXml(bruto);
  if (tipo == T::tcEsp) return bruto;
  if (tipo == T::tcDe2 || tipo == T::tcDe3 || tipo == T::tcDe4 || tipo == T::tcDe6 || tipo == T::tcDe10)
    return LerDecimalLeitor(bruto);
  if (tipo == T::tcInt || tipo == T::tcBoolStr || tipo == T::tcStrOrig || tipo == T::tcNumStr) {
    if (tipo != T::tcInt && !bruto.isEmpty())
      throw tMeuErro(QStringLiteral("Tag <") + tag + QStringLiteral("> com conteúdo inválido. ") + bruto);
    return LerInteiroLeitor(bruto);
  }
  if (bruto.isEmpty()) return QDateTime();
  switch (tipo) {
    case T::tcDat: return LerDataLeitor(bruto, {1, 6, 9, 0, 0, 0});
    case T::tcDatHor: return LerDataLeitor(bruto, {1, 6, 9, 12, 15, 18});
    case T::tcHor: return LerDataLeitor(bruto, {0, 0, 0, 1, 4, 7});
    case T::tcDatCFe: return LerDataLeitor(bruto, {1, 5, 7, 0, 0, 0});
    case T::tcHorCFe: return LerDataLeitor(bruto, {0, 0, 0, 1, 3, 5});
    case T::tcDatVcto: return LerDataLeitor(bruto, {7, 4, 1, 0, 0, 0});
    default: return LerDataLeitor(bruto, {1, 5, 7, 9, 11, 13});  // tcDatHorCFe
  }
}
}  // namespace

bool TLeitor::CarregarArquivo(const QString& CaminhoArquivo) {
  QFile arquivo(CaminhoArquivo);
  if (!arquivo.open(QIODevice::ReadOnly))
    throw EArquivo(QStringLiteral("Não foi possível abrir o arquivo %1").arg(CaminhoArquivo), CaminhoArquivo);
  QString texto = TextoDoArquivoLeitor(arquivo.readAll());
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  if (texto.endsWith(u'\n')) texto.chop(1);
  Arquivo = texto.replace(u'\n', QStringLiteral("\r\n"));
  return true;
}

bool TLeitor::CarregarArquivo(QIODevice& Stream) {
  Arquivo = TextoDoArquivoLeitor(Stream.readAll());
  return true;
}

QString TLeitor::rExtrai(int nivel, const QString& TagInicio, const QString& TagFim, int item) {
  FNivel[0] = Arquivo;
  Grupo.clear();
  if (nivel < 1 || nivel >= QuantidadeNiveis) return {};
  const QString inicio = TagInicio.trimmed();
  const QString fim = TagFim.trimmed().isEmpty() ? inicio : TagFim.trimmed();
  if (inicio.isEmpty()) return {};
  const QString& texto = FNivel[nivel - 1];
  const QString fimSimples = QStringLiteral("</") + fim + u'>';
  qsizetype de = 0;
  for (int i = 1; i < item && de >= 0; ++i) {
    const qsizetype p = texto.indexOf(fimSimples, de);
    de = p < 0 ? -1 : p + fimSimples.size();
  }
  if (de < 0) return {};
  QString resultado = CortarElementoLeitor(QStringView(texto).mid(de), inicio, fim);
  if (resultado.isEmpty()) return {};
  FNivel[nivel] = resultado;
  Grupo = resultado;
  return resultado;
}

QString TLeitor::rExtraiSeguinte(int nivel, const QString& TagInicio, qsizetype& Posicao) {
  FNivel[0] = Arquivo;
  Grupo.clear();
  const QString tag = TagInicio.trimmed();
  if (nivel < 1 || nivel >= QuantidadeNiveis || tag.isEmpty() || Posicao < 0) return {};
  const QString& texto = FNivel[nivel - 1];
  if (Posicao > texto.size()) return {};
  QString resultado = CortarElementoLeitor(QStringView(texto).mid(Posicao), tag, tag);
  const QString fimSimples = QStringLiteral("</") + tag + u'>';
  const qsizetype p = texto.indexOf(fimSimples, Posicao);
  Posicao = p < 0 ? -1 : p + fimSimples.size();
  if (resultado.isEmpty()) return {};
  FNivel[nivel] = resultado;
  Grupo = resultado;
  return resultado;
}

TValorCampo TLeitor::rCampo(TnfTipoCampo Tipo, const QString& TAG, const QString& TAGparada) {
  const QString tag = TAG.trimmed().toUpper();
  const QString abre = u'<' + tag + u'>';
  const qsizetype b = Grupo.indexOf(abre, 0, Qt::CaseInsensitive);
  qsizetype c = b;
  if (!TAGparada.trimmed().isEmpty()) {
    const qsizetype p = Grupo.indexOf(u'<' + TAGparada.trimmed() + u'>', 0, Qt::CaseInsensitive);
    if (p >= 0) c = p;
  }
  QString bruto;
  if (b >= 0 && c >= b) {
    const qsizetype de = b + abre.size();
    const qsizetype ate = Grupo.indexOf(QStringLiteral("</") + tag + u'>', de, Qt::CaseInsensitive);
    if (ate >= 0) bruto = Grupo.mid(de, ate - de).trimmed();
  }
  return ConverterCampoLeitor(Tipo, tag, bruto);
}

QString TLeitor::rCampoCNPJCPF(const QString& TAGparada) {
  const QString cnpj = ValorCampoParaTexto(rCampo(TnfTipoCampo::tcStr, QStringLiteral("CNPJ"), TAGparada));
  if (!cnpj.trimmed().isEmpty()) return cnpj;
  return ValorCampoParaTexto(rCampo(TnfTipoCampo::tcStr, QStringLiteral("CPF"), TAGparada));
}

QString TLeitor::rAtributo(const QString& Atributo, const QString& Tag) {
  const QString nome = Atributo.trimmed();
  if (nome.isEmpty()) return {};
  const QString tag = Tag.trimmed();
  QString chave = nome.endsWith(u'=') ? nome : nome + u'=';
  qsizetype p = Grupo.indexOf(chave);
  if (p < 0 && !nome.endsWith(u'=')) {
    chave = nome + u' ';
    p = Grupo.indexOf(chave);
  }
  if (p < 0) return {};
  const qsizetype t = tag.isEmpty() ? -1 : Grupo.indexOf(tag);
  if (t >= 0 && p < t) p = Grupo.indexOf(chave, t);
  if (p < 0) return {};
  const QString resto = Grupo.mid(p + chave.size()).trimmed();
  const qsizetype aspas = resto.indexOf(u'"');
  const qsizetype apostrofo = resto.indexOf(u'\'');
  if (aspas < 0 && apostrofo < 0) return {};
  const qsizetype abre = aspas < 0 ? apostrofo : (apostrofo < 0 ? aspas : std::min(aspas, apostrofo));
  const qsizetype fecha = resto.indexOf(resto[abre], abre + 1);
  if (fecha < 0) return {};
  const QString valor = resto.mid(abre + 1, fecha - abre - 1).trimmed();
  return valor.isEmpty() ? QString() : DecodificarTextoXml(valor);
}

int TLeitor::PosLast(const QString& SubStr, const QString& S) {
  if (SubStr.isEmpty()) return 0;
  return static_cast<int>(S.lastIndexOf(SubStr) + 1);
}
