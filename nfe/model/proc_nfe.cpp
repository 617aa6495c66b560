#include "nfe/model/proc_nfe.h"

#include <QFileInfo>

#include "foundation/erros.h"
#include "nfe/model/datas_xml.h"
#include "nfe/model/estados.h"
#include "nfe/model/fuso_horario.h"
#include "nfe/model/leitor.h"
#include "nfe/model/rotinas_xml.h"

namespace {
const QString kArquivoNaoEncontradoProcNFe = QStringLiteral("Arquivo não encontrado");
const QString kNenhumValorProcNFe = QStringLiteral("Nenhum valor informado");

// The whole text of a file as the tag reader loads it; empty, and existe
// false, when it is missing or cannot be read.
QString TextoArquivoProcNFe(const QString& caminho, bool& existe) {
  existe = !caminho.isEmpty() && QFileInfo(caminho).isFile();
  if (!existe) return {};
  TLeitor leitor;
  try {
    leitor.CarregarArquivo(caminho);
  } catch (const EArquivo&) {
    existe = false;
  }
  return leitor.Arquivo;
}

QString ElementoProcNFe(const QString& tag, const QString& conteudo) {
  return u'<' + tag + u'>' + conteudo + QStringLiteral("</") + tag + u'>';
}

// An element copied from an answer as received (already XML text).
QString ElementoCopiadoProcNFe(const QString& origem, const QString& tag) {
  return ElementoProcNFe(tag, ConteudoEntreMarcas(origem, u'<' + tag + u'>', QStringLiteral("</") + tag + u'>'));
}

QString InicioProtocoloProcNFe(const QString& versao, const QString& id) {
  return QStringLiteral("<protNFe versao=\"") + versao.toHtmlEscaped() + QStringLiteral("\"><infProt Id=\"")
         + id.toHtmlEscaped() + QStringLiteral("\">");
}

const QString kFimProtocoloProcNFe = QStringLiteral("</infProt></protNFe>");
}  // namespace

bool TProcNFe::GerarXML() {
  Gerador.ListaDeAlertas.clear();
  if (XML_NFe.isEmpty() && XML_prot.isEmpty()) LerArquivos();
  if (Gerador.ListaDeAlertas.isEmpty() && !XML_NFe.isEmpty() && !XML_prot.isEmpty()) EscreverNfeProc();
  return Gerador.ListaDeAlertas.isEmpty();
}

void TProcNFe::LerArquivos() {
  bool existe = false;
  const QString documento = TextoArquivoProcNFe(PathNFe, existe);
  if (!existe) {
    Gerador.wAlerta(QStringLiteral("XR04"), QStringLiteral("NFE"), {}, kArquivoNaoEncontradoProcNFe);
  } else {
    chNFe = ConteudoEntreMarcas(documento, QStringLiteral("Id=\"NFe"), QStringLiteral("\""));
    if (chNFe.trimmed().isEmpty())
      Gerador.wAlerta(QStringLiteral("XR01"), QStringLiteral("ID/NFE"), QStringLiteral("Numero da chave da NFe"),
                      kNenhumValorProcNFe);
  }
  const bool temRecibo = !PathRetConsReciNFe.isEmpty();
  const bool temSituacao = !PathRetConsSitNFe.isEmpty();
  QString protocolo;
  if (temRecibo && !temSituacao) {
    protocolo = ProtocoloDoRecibo();
  } else if (temSituacao && !temRecibo) {
    protocolo = ProtocoloDaSituacao();
  } else if (!temRecibo && !temSituacao) {
    if (chNFe.isEmpty() && nProt.isEmpty())
      Gerador.wAlerta(QStringLiteral("XR06"), QStringLiteral("RECIBO/SITUAÇÃO"), {}, kArquivoNaoEncontradoProcNFe);
    else
      protocolo = ProtocoloDasPropriedades();
  }
  XML_NFe = documento;
  XML_prot = protocolo;
}

// The first protNFe group of the receipt answer after which nProt is set
// (by a group of this key, or before the call); each group before it is an
// alert, dropped once the protocol is found.
QString TProcNFe::ProtocoloDoRecibo() {
  bool existe = false;
  TLeitor leitor;
  leitor.Arquivo = TextoArquivoProcNFe(PathRetConsReciNFe, existe);
  if (!existe) {
    Gerador.wAlerta(QStringLiteral("XR06"), QStringLiteral("PROTOCOLO"), {}, kArquivoNaoEncontradoProcNFe);
    return {};
  }
  for (int item = 1;; ++item) {
    const QString grupo = leitor.rExtrai(1, QStringLiteral("protNFe"), {}, item);
    if (grupo.isEmpty()) return {};
    if (ValorCampoParaTexto(leitor.rCampo(TnfTipoCampo::tcStr, QStringLiteral("chNFe"))) == chNFe)
      nProt = ValorCampoParaTexto(leitor.rCampo(TnfTipoCampo::tcStr, QStringLiteral("nProt")));
    if (!nProt.trimmed().isEmpty()) {
      Gerador.ListaDeAlertas.clear();
      return grupo;
    }
    Gerador.wAlerta(QStringLiteral("XR01"), QStringLiteral("PROTOCOLO/NFe"), QStringLiteral("Numero do protocolo"),
                    kNenhumValorProcNFe);
  }
}

// The protocol rebuilt from a protocol-query answer: the cancellation part
// for a cancelled document, else the authorisation part, gives the
// protocol number and the receipt time; the other elements come from the
// whole answer as received.
QString TProcNFe::ProtocoloDaSituacao() {
  bool existe = false;
  const QString resposta = TextoArquivoProcNFe(PathRetConsSitNFe, existe);
  if (!existe) {
    Gerador.wAlerta(QStringLiteral("XR06"), QStringLiteral("SITUAÇÃO"), {}, kArquivoNaoEncontradoProcNFe);
    return {};
  }
  const int situacao = ConteudoEntreMarcas(resposta, QStringLiteral("<cStat>"), QStringLiteral("</cStat>")).toInt();
  const bool cancelada = situacao == 101 || situacao == 151 || situacao == 155;
  const QString parte = cancelada ? ConteudoEntreMarcas(resposta, QStringLiteral("<infCanc"), QStringLiteral("</infCanc>"))
                                  : ConteudoEntreMarcas(resposta, QStringLiteral("<infProt"), QStringLiteral("</infProt>"));
  const QString numero = ConteudoEntreMarcas(parte, QStringLiteral("<nProt>"), QStringLiteral("</nProt>"));
  QString protocolo = InicioProtocoloProcNFe(Versao, QStringLiteral("ID") + numero);
  for (const char* tag : {"tpAmb", "verAplic", "chNFe"}) protocolo += ElementoCopiadoProcNFe(resposta, QString::fromLatin1(tag));
  for (const char* tag : {"dhRecbto", "nProt"}) protocolo += ElementoCopiadoProcNFe(parte, QString::fromLatin1(tag));
  for (const char* tag : {"digVal", "cStat", "xMotivo", "cMsg", "xMsg"})
    protocolo += ElementoCopiadoProcNFe(resposta, QString::fromLatin1(tag));
  return protocolo + kFimProtocoloProcNFe;
}

// Texts of the properties are escaped: an "&" or "<" in a message must not
// break the saved authorised document.
QString TProcNFe::ProtocoloDasPropriedades() const {
  QString uf = verAplic.left(2);
  if (uf == QStringLiteral("SV")) uf = CodigoIBGEParaUF(chNFe.left(2).toInt());
  QString recebimento = FormatarDataHoraXml(dhRecbto);
  if (Versao.compare(QStringLiteral("3.10")) >= 0) recebimento += RetornaFusoHorarioUF(uf, dhRecbto);
  const QString id = nProt.contains(QStringLiteral("ID")) ? nProt : QStringLiteral("ID") + nProt;
  return InicioProtocoloProcNFe(Versao, id) + ElementoProcNFe(QStringLiteral("tpAmb"), TipoAmbienteToStr(tpAmb))
         + ElementoProcNFe(QStringLiteral("verAplic"), verAplic.toHtmlEscaped())
         + ElementoProcNFe(QStringLiteral("chNFe"), chNFe.toHtmlEscaped())
         + ElementoProcNFe(QStringLiteral("dhRecbto"), recebimento)
         + ElementoProcNFe(QStringLiteral("nProt"), nProt.toHtmlEscaped())
         + ElementoProcNFe(QStringLiteral("digVal"), digVal.toHtmlEscaped())
         + ElementoProcNFe(QStringLiteral("cStat"), QString::number(cStat))
         + ElementoProcNFe(QStringLiteral("xMotivo"), xMotivo.toHtmlEscaped())
         + ElementoProcNFe(QStringLiteral("cMsg"), QString::number(cMsg))
         + ElementoProcNFe(QStringLiteral("xMsg"), xMsg.toHtmlEscaped()) + kFimProtocoloProcNFe;
}

void TProcNFe::EscreverNfeProc() {
  Gerador.ArquivoFormatoXML.clear();
  Gerador.wGrupo(QStringLiteral("?xml version=\"1.0\" encoding=\"UTF-8\"?"), {}, false);
  Gerador.wGrupo(QStringLiteral("nfeProc versao=\"") + Versao.toHtmlEscaped()
                 + QStringLiteral("\" xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
  Gerador.wTexto(QStringLiteral("<NFe xmlns")
                 + ConteudoEntreMarcas(XML_NFe, QStringLiteral("<NFe xmlns"), QStringLiteral("</NFe>"))
                 + QStringLiteral("</NFe>"));
  Gerador.wTexto(XML_prot);
  Gerador.wGrupo(QStringLiteral("/nfeProc"));
}
