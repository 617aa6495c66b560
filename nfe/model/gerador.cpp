#include "nfe/model/gerador.h"

#include <QSaveFile>
#include <algorithm>

#include "nfe/model/documentos_nfe.h"
#include "nfe/model/gerador_formato.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/model/texto_xml.h"

namespace {
const QString CRLFGerador = QStringLiteral("\r\n");
const QString NenhumValorInformado = QStringLiteral("Nenhum valor informado");
const QString ConteudoInvalidoGerador = QStringLiteral("Conteúdo inválido");
const QString PontoEVirgulaGerador = QStringLiteral(";");

// The problem of a field's text, or empty.
QString TestarCampoGerador(const CampoFormatado& campo, int min, int max, int ocorrencias, const TValorCampo& valor) {
  QString msg;
  if (ocorrencias == 1 && campo.vazio && min > 0)
    msg = NenhumValorInformado;
  else if (campo.texto.size() < min && campo.texto.size() > 1)
    msg = QStringLiteral("Tamanho menor que o mínimo permitido");
  if (campo.texto.size() > max) msg = QStringLiteral("Tamanho maior que o máximo permitido");
  if (!msg.isEmpty() && msg != NenhumValorInformado && !campo.vazio)
    msg += QStringLiteral(" [") + ValorCampoParaTexto(valor) + u']';
  return msg;
}

// "/name" is the closing tag of name.
bool TagDeFechamento(const QString& tag) { return tag.startsWith(u'/'); }
}  // namespace

void TGerador::AcrescentarIdentacao() {
  const qsizetype brancos = std::max(0, Opcoes.TamanhoIdentacao * Opcoes.FNivelIdentacao);
  ArquivoFormatoXML.resize(ArquivoFormatoXML.size() + brancos, u' ');
}

void TGerador::wGrupo(const QString& TAG, const QString& ID, bool Identar) {
  gtNivel(ID);
  const qsizetype igual = TAG.indexOf(u'=');
  // An attribute of the group is a field of the TXT rendering only.
  if (!LayoutArquivoTXT.isEmpty() && (TAG.contains(u"=\"") || TAG.contains(u"= \""))) {
    const qsizetype branco = TAG.indexOf(u' ');
    const qsizetype aspas1 = TAG.indexOf(u'"');
    const qsizetype aspas2 = TAG.indexOf(u'"', aspas1 + 1);
    if (branco >= 0 && branco < igual && aspas2 > aspas1)
      gtCampo(TAG.mid(branco + 1, igual - branco - 1), TAG.mid(aspas1 + 1, aspas2 - aspas1 - 1));
  }
  if (!VerificarTagNaLista(TAG, FIgnorarTagNivel)) AtualizarTagNivel(TAG);
  const bool fechamento = TagDeFechamento(TAG);
  if (fechamento && Identar) --Opcoes.FNivelIdentacao;
  if (VerificarTagNaLista(TAG, FIgnorarTagIdentacao)) --Opcoes.FNivelIdentacao;
  if (!Opcoes.SomenteValidar) {
    if (Opcoes.IdentarXML) AcrescentarIdentacao();
    ArquivoFormatoXML.append(u'<').append(TAG).append(u'>');
    if (Opcoes.IdentarXML) ArquivoFormatoXML.append(CRLFGerador);
  }
  if (!fechamento && Identar) ++Opcoes.FNivelIdentacao;
}

void TGerador::AtualizarTagNivel(const QString& TAG) {
  if (!TagDeFechamento(TAG)) {
    // A self-closing group opens nothing: kept, it would stay in the path
    // for good, and so would a group with attributes that its closing tag
    // did not find (the path outlives the text: it grew at every
    // regeneration of a signed document).
    if (!TAG.endsWith(u'/')) FTagNivel.append(u'<').append(TAG).append(u'>');
    return;
  }
  const QStringView nome = QStringView(TAG).mid(1);
  if (nome.startsWith(u"det")) {
    const qsizetype det = FTagNivel.indexOf(u"<det");
    FTagNivel.truncate(det < 0 ? 0 : det);
    return;
  }
  // The group as it was opened: its name alone or followed by attributes.
  for (qsizetype p = FTagNivel.indexOf(u'<'); p >= 0; p = FTagNivel.indexOf(u'<', p + 1)) {
    if (!QStringView(FTagNivel).mid(p + 1).startsWith(nome)) continue;
    const qsizetype depois = p + 1 + nome.size();
    if (depois >= FTagNivel.size()) break;
    const QChar c = FTagNivel.at(depois);
    if (c != u'>' && c != u' ') continue;
    const qsizetype fim = FTagNivel.indexOf(u'>', depois);
    FTagNivel.remove(p, fim - p + 1);
    return;
  }
}

void TGerador::wCampo(TnfTipoCampo Tipo, const QString& ID, const QString& TAG, int min, int max, int ocorrencias,
                      const TValorCampo& valor, const QString& Descricao, bool ParseTextoXML,
                      const QString& Atributo) {
  const QString id = ID.trimmed();
  const QString tag = TAG.trimmed();
  if (TipoCampoDecimal(Tipo) && !Opcoes.SuprimirDecimais) {
    ++min;
    ++max;
  }
  const CampoFormatado campo = FormatarValorCampo(Tipo, valor, min, ocorrencias, Opcoes);
  if (campo.conteudoInvalido) wAlerta(id, tag, Descricao, ConteudoInvalidoGerador);
  const QString problema = TestarCampoGerador(campo, min, max, ocorrencias, valor);
  if (!problema.isEmpty()) wAlerta(id, tag, Descricao, problema);
  if (Opcoes.SomenteValidar) return;
  gtCampo(tag, campo.vazio ? QString() : campo.texto);
  const QString atributo = Atributo.trimmed().isEmpty() ? QString() : u' ' + Atributo.trimmed();
  EscreverCampo(tag, atributo, campo.texto, campo.vazio, ocorrencias == 1, ParseTextoXML);
}

void TGerador::EscreverCampo(const QString& TAG, const QString& atributo, const QString& conteudo, bool vazio,
                             bool obrigatorio, bool ParseTextoXML) {
  if (vazio && !obrigatorio) return;
  // Appended piece by piece to the text: no element is built apart.
  QString& xml = ArquivoFormatoXML;
  if (Opcoes.IdentarXML) AcrescentarIdentacao();
  const bool curto = vazio && Opcoes.TagVaziaNoFormatoResumido;
  // The indented form has never carried the attribute of an empty element.
  xml.append(u'<').append(TAG).append(vazio && Opcoes.IdentarXML ? QString() : atributo);
  if (curto) {
    xml.append(u"/>");
  } else {
    xml.append(u'>');
    if (!vazio)
      xml.append(ParseTextoXML ? PrepararTextoXml(Opcoes.RetirarEspacos, conteudo, Opcoes.RetirarAcentos, true,
                                                  PontoEVirgulaGerador)
                               : conteudo);
    xml.append(u"</").append(TAG).append(u'>');
  }
  if (Opcoes.IdentarXML) xml.append(CRLFGerador);
}

void TGerador::wAlerta(const QString& ID, const QString& TAG, const QString& Descricao, const QString& Alerta) {
  if (Alerta.trimmed().isEmpty()) return;
  QString linha = Opcoes.FormatoAlerta;
  linha.replace(QStringLiteral("%TAGNIVEL%"), FTagNivel)
      .replace(QStringLiteral("%TAG%"), TAG)
      .replace(QStringLiteral("%ID%"), ID)
      .replace(QStringLiteral("%MSG%"), Alerta)
      .replace(QStringLiteral("%DESCRICAO%"), Descricao.trimmed());
  ListaDeAlertas.append(linha);
}

void TGerador::wCampoCNPJCPF(const QString& ID1, const QString& ID2, const QString& CNPJCPF, bool obrigatorio,
                             bool PreencheZeros) {
  QString numero = ExtrairDigitos(CNPJCPF.trimmed());
  qsizetype n = numero.size();
  const int ocorrencia = obrigatorio ? 1 : 0;
  if (n == 0 || n > 11) {
    if (PreencheZeros && n != 14 && (obrigatorio || n > 0)) {
      numero = PreencherEsquerda(numero, 14, u'0');
      n = 14;
    }
    wCampo(TnfTipoCampo::tcStr, ID1, QStringLiteral("CNPJ"), 0, 14, ocorrencia, numero, QStringLiteral("CNPJ"));
    if (n > 0 && !VerificarCNPJ(numero))
      wAlerta(ID1, QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), ConteudoInvalidoGerador);
  } else {
    if (PreencheZeros && n != 11) {
      numero = PreencherEsquerda(numero, 11, u'0');
      n = 11;
    }
    wCampo(TnfTipoCampo::tcStr, ID2, QStringLiteral("CPF"), 0, 11, ocorrencia, numero, QStringLiteral("CPF"));
    if (!VerificarCPF(numero)) wAlerta(ID2, QStringLiteral("CPF"), QStringLiteral("CPF"), ConteudoInvalidoGerador);
  }
  if (n != 0 && n != 11 && n != 14)
    wAlerta(ID1 + u'-' + ID2, QStringLiteral("CNPJ-CPF"), QStringLiteral("CNPJ/CPF"), ConteudoInvalidoGerador);
}

namespace {
struct DocumentoFiscalGerador {
  const char16_t* tag;
  int tamanho;
  const char16_t* descricao;
  bool (*valido)(const QString&);
};

void EscreverDocumentoPais(TGerador& g, const DocumentoFiscalGerador& doc, const QString& ID, const QString& numero,
                           int cPais, bool obrigatorio) {
  const QString tag = QString::fromUtf16(doc.tag);
  const QString descricao = QString::fromUtf16(doc.descricao);
  if (cPais != 1058) {
    g.wCampo(TnfTipoCampo::tcStr, ID, tag, 0, 0, 1, QString(), descricao);
    return;
  }
  const QString digitos = ExtrairDigitos(numero);
  g.wCampo(TnfTipoCampo::tcEsp, ID, tag, doc.tamanho, doc.tamanho, obrigatorio ? 1 : 0, digitos, descricao);
  // An optional number left empty is simply absent.
  if ((obrigatorio || !digitos.isEmpty()) && !doc.valido(digitos))
    g.wAlerta(ID, tag, descricao, QStringLiteral("Conteúdo inválido"));
}
}  // namespace

void TGerador::wCampoCNPJ(const QString& ID, const QString& CNPJ, int cPais, bool obrigatorio) {
  EscreverDocumentoPais(*this, {u"CNPJ", 14, u"CNPJ(MF)", VerificarCNPJ}, ID, CNPJ, cPais, obrigatorio);
}

void TGerador::wCampoCPF(const QString& ID, const QString& CPF, int cPais, bool obrigatorio) {
  EscreverDocumentoPais(*this, {u"CPF", 11, u"CPF", VerificarCPF}, ID, CPF, cPais, obrigatorio);
}

void TGerador::wTexto(const QString& Texto) { ArquivoFormatoXML += Texto; }

void TGerador::wCampoNFSe(TnfTipoCampo Tipo, const QString& ID, const QString& TAG, int min, int max,
                          int ocorrencias, const TValorCampo& valor, const QString& Descricao, bool ParseTextoXML,
                          const QString& Atributo) {
  wCampo(Tipo, ID, Prefixo + TAG.trimmed(), min, max, ocorrencias, valor, Descricao, ParseTextoXML, Atributo);
}

void TGerador::wGrupoNFSe(const QString& TAG, const QString& ID, bool Identar) {
  wGrupo(TagDeFechamento(TAG) ? u'/' + Prefixo + TAG.mid(1) : Prefixo + TAG, ID, Identar);
}

bool TGerador::SalvarArquivo(const QString& CaminhoArquivo, TnfFormatoGravacao FormatoGravacao) {
  const QString& texto = FormatoGravacao == TnfFormatoGravacao::fgTXT ? ArquivoFormatoTXT : ArquivoFormatoXML;
  QSaveFile arquivo(CaminhoArquivo);
  if (!arquivo.open(QIODevice::WriteOnly)) return false;
  arquivo.write((texto + CRLFGerador).toUtf8());
  return arquivo.commit();
}
