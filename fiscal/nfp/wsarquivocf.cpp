#include "fiscal/nfp/wsarquivocf.h"

#include <QFile>
#include <QStringDecoder>

#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/cp1252.h"
#include "foundation/ini/ini.h"
#include "foundation/internet/transferencias.h"
#include "foundation/mensagem.h"

namespace {
const QString kSecaoNFP = QStringLiteral("NotaFiscalPaulista");
const QString kCrLf = QStringLiteral("\r\n");

QString ConfigNFP(const char* chave) {
  return TIni(QStringLiteral("\\ini\\config.ini")).ReadString(kSecaoNFP, QLatin1String(chave)).trimmed();
}

// Every value is escaped, quotes included: a value never changes the request's shape.
QString EscaparXml(const QString& texto) {
  QString r = texto;
  r.replace(u'&', QStringLiteral("&amp;"));
  r.replace(u'<', QStringLiteral("&lt;"));
  r.replace(u'>', QStringLiteral("&gt;"));
  r.replace(u'"', QStringLiteral("&quot;"));
  r.replace(u'\'', QStringLiteral("&apos;"));
  return r;
}

QString Atributo(const QString& valor) { return u'\'' + EscaparXml(valor.trimmed()) + u'\''; }

QString NomeOperacao(OperacaoNFP op) {
  switch (op) {
    case OperacaoNFP::Enviar: return QStringLiteral("Enviar");
    case OperacaoNFP::Retificar: return QStringLiteral("Retificar");
    case OperacaoNFP::Consultar: break;
  }
  return QStringLiteral("Consultar");
}

// The text between the first <tag> and the next </tag>; empty without the closing tag.
QString Entre(const QString& texto, const QString& abre, const QString& fecha) {
  const qsizetype i = texto.indexOf(abre);
  if (i < 0) return {};
  const qsizetype inicio = i + abre.size();
  const qsizetype fim = texto.indexOf(fecha, inicio);
  return fim < 0 ? QString() : texto.mid(inicio, fim - inicio);
}

QString Resultado(OperacaoNFP op, const QString& resposta) {
  auto elemento = [&](const char* nome) {
    const QString n = QLatin1String(nome);
    return Entre(resposta, u'<' + n + u'>', QStringLiteral("</") + n + u'>');
  };
  QString r;
  if (op == OperacaoNFP::Consultar) {
    r = elemento("ConsultarResult");
  } else {
    r = elemento("EnviarResult");
    if (op == OperacaoNFP::Retificar && r.isEmpty()) r = elemento("RetificarResult");
  }
  return r.replace(QStringLiteral("---&gt;"), QStringLiteral(" "));
}

QStringList Alertas(const QString& resposta) {
  const qsizetype quebra = resposta.indexOf(u'\n');
  const qsizetype fim = resposta.indexOf(QStringLiteral("</ConsultarResult>"));
  if (quebra < 0 || fim < 0 || fim <= quebra) return {};
  return resposta.mid(quebra + 1, fim - quebra - 1).split(u'\n');
}

void RemoverBrancos(QString& destino, const QString& valor) { destino = valor.trimmed(); }
}  // namespace

RetornoNFP LerRespostaNFP(OperacaoNFP operacao, const QString& resposta, const QString& erroEnvio) {
  RetornoNFP r;
  if (!erroEnvio.isEmpty() || resposta.contains(QStringLiteral("<soap:Fault>"))) {
    const QString falha = Entre(resposta, QStringLiteral("<soap:Text xml:lang=\"en\">"), QStringLiteral("</soap:Text>"));
    if (!erroEnvio.isEmpty()) r.caixas << QStringLiteral("Erro.: ") + erroEnvio;
    if (resposta.contains(QStringLiteral("<soap:Fault>"))) r.caixas << QStringLiteral("Erro soap:Fault.: ") + falha;
    r.erro = true;
    r.envioRetorno = QStringLiteral("Erro soap:Fault.: ") + falha;
    return r;
  }
  const QString resultado = Resultado(operacao, resposta);
  if (operacao == OperacaoNFP::Consultar) r.alertasErros = Alertas(resposta);
  const QStringList campos = resultado.split(u'|');
  if (resultado.indexOf(u'|') >= 4) {
    r.envioRetorno = resultado;
    r.lstRetorno = campos;
  } else {
    r.erro = true;
    r.envioRetorno = QString(resultado).replace(u'|', QStringLiteral(" - "));
  }
  for (const QString& c : campos) r.textoRetorno += c + kCrLf;
  return r;
}

TAcessoNFP::TAcessoNFP() = default;

void TAcessoNFP::SetUsuario(const QString& v) { RemoverBrancos(usuario_, v); }
void TAcessoNFP::SetSenha(const QString& v) { RemoverBrancos(senha_, v); }
void TAcessoNFP::SetCatUsuario(const QString& v) { RemoverBrancos(catUsuario_, v); }

QString TAcessoNFP::ConteudoArquivo() const {
  const QString caminho = ResolverCaminho(Caminho + NomArq);
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly))
    throw EArquivo(QStringLiteral("Não foi possível ler o arquivo ") + caminho, caminho);
  const QByteArray bytes = f.readAll();
  QString texto;
  if (bytes.startsWith("\xEF\xBB\xBF"))
    texto = QString::fromUtf8(bytes.mid(3));
  else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
    texto = QStringDecoder(QStringDecoder::Utf16)(bytes);
  else
    texto = Cp1252::Decodificar(bytes);
  QStringList linhas = texto.split(u'\n');
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  QString r;
  for (QString l : linhas) {
    if (l.endsWith(u'\r')) l.chop(1);
    r += l + kCrLf;
  }
  r.replace(u'&', QStringLiteral("&amp;"));
  r.replace(u'<', QStringLiteral("&lt;"));
  r.replace(u'>', QStringLiteral("&gt;"));
  r.replace(u'"', QStringLiteral("&quot;"));
  r.replace(QStringLiteral("ZPM/1FIT"), QStringLiteral("ZPM/1EF "));
  r.replace(QStringLiteral("ZPM/EEFC"), QStringLiteral("ZPM/2EFC"));
  r.replace(QStringLiteral("ZMP/2EFC"), QStringLiteral("ZPM/2EFC"));
  return r;
}

QString TAcessoNFP::Envelope(OperacaoNFP operacao) const {
  const QString ns = EscaparXml(ConfigNFP("Namespace"));
  const QString nome = NomeOperacao(operacao);
  QStringList l;
  l << QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>")
    << QStringLiteral("<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                      "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">")
    << QStringLiteral("  <soap12:Header>")
    << QStringLiteral("    <Autenticacao Usuario=") + Atributo(usuario_) + u' '
    << QStringLiteral("       Senha=") + Atributo(senha_) + u' '
    << QStringLiteral("       CNPJ=") + Atributo(CNPJ) + u' '
    << QStringLiteral("       CategoriaUsuario=") + Atributo(catUsuario_) + u' '
    << QStringLiteral("       xmlns=\"") + ns + QStringLiteral("\" />")
    << QStringLiteral("  </soap12:Header>")
    << QStringLiteral("  <soap12:Body>")
    << QStringLiteral("    <") + nome + QStringLiteral(" xmlns=\"") + ns + QStringLiteral("\">");
  if (operacao == OperacaoNFP::Consultar) {
    l << QStringLiteral("      <Protocolo>") + EscaparXml(Protocolo.trimmed()) + QStringLiteral("</Protocolo>");
  } else {
    l << QStringLiteral("      <NomeArquivo>") + EscaparXml(NomArq) + QStringLiteral("</NomeArquivo>")
      << QStringLiteral("      <ConteudoArquivo>") + ConteudoArquivo() + QStringLiteral("</ConteudoArquivo>")
      << (Envio ? QStringLiteral("    <EnvioNormal>true</EnvioNormal>")
                : QStringLiteral("    <EnvioNormal>false</EnvioNormal>"))
      << QStringLiteral("      <Observacoes>") + EscaparXml(Obs) + QStringLiteral("</Observacoes>");
  }
  l << QStringLiteral("    </") + nome + u'>' << QStringLiteral("  </soap12:Body>") << QStringLiteral("</soap12:Envelope>");
  return l.join(kCrLf);
}

// The answer's body in resposta; the posting step's error text, or empty.
QString TAcessoNFP::Postar(const QString& envelope, QString& resposta) const {
  const QString endereco = ConfigNFP("Endereco");
  if (endereco.isEmpty()) return QStringLiteral("Parametro V_UrlAddress não pode ser null!");
  if (envelope.isEmpty()) return QStringLiteral("Parametro V_Request não pode ser null!");
  PedidoHttp pedido;
  pedido.url = endereco;
  pedido.corpo = envelope.toUtf8();
  pedido.tipoConteudo = QStringLiteral("text/xml; charset=utf-8");
  pedido.cabecalhos << QStringLiteral("SOAPAction: \"") + Acao + u'"';
  try {
    const RespostaHttp r = TransferenciasAtuais().Http(pedido, {});
    resposta = QString::fromUtf8(r.corpo);
    // A fault comes with a server-error status and is read as an answer.
    if (r.ok || (r.status >= 400 && !r.corpo.isEmpty())) return {};
    return QStringLiteral("Erro na requisição.: ") + (r.erro.isEmpty() ? QString::number(r.status) : r.erro);
  } catch (const EInternet& e) {
    return QStringLiteral("Erro na requisição.: ") + e.Mensagem();
  }
}

void TAcessoNFP::Executar(OperacaoNFP operacao) {
  EnvioRetorno.clear();
  EnvioLstRetorno.clear();
  TextoRetorno.clear();
  EnvioErro = false;
  if (operacao == OperacaoNFP::Consultar) AlertasErros.clear();
  const QString envelope = Envelope(operacao);
  QString resposta;
  const QString erro = Postar(envelope, resposta);
  const RetornoNFP r = LerRespostaNFP(operacao, resposta, erro);
  for (const QString& caixa : r.caixas) ExibirMensagem(QStringLiteral("Erro"), caixa, 1, 1);
  EnvioErro = r.erro;
  EnvioRetorno = r.envioRetorno;
  EnvioLstRetorno = r.lstRetorno;
  if (operacao == OperacaoNFP::Consultar) AlertasErros = r.alertasErros;
  TextoRetorno = r.textoRetorno;
}

void TAcessoNFP::ExecEnviar() { Executar(OperacaoNFP::Enviar); }
void TAcessoNFP::ExecRetificar() { Executar(OperacaoNFP::Retificar); }
void TAcessoNFP::ExecConsultar() { Executar(OperacaoNFP::Consultar); }
