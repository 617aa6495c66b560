#include "nfe/mdfe/mensagens_mdfe.h"

#include <QRegularExpression>

#include "nfe/model/datas_xml.h"
#include "nfe/model/estados.h"
#include "nfe/model/fuso_horario.h"
#include "nfe/model/leitor.h"
#include "nfe/model/rotinas_xml.h"
#include "nfe/model/texto_xml.h"
#include "nfe/model/valor_campo.h"

namespace {
const QString kVersaoMensagemMdfe = QStringLiteral("3.00");

QString RaizMdfe(const QString& nome) {
  return u'<' + nome + QStringLiteral(" xmlns=\"") + NamespaceMdfe() + QStringLiteral("\" versao=\"") +
         kVersaoMensagemMdfe + QStringLiteral("\">");
}

QString CampoMdfe(const QString& tag, const QString& valor) {
  return u'<' + tag + u'>' + valor + QStringLiteral("</") + tag + u'>';
}

// The whole element nome (start tag with attributes through its end tag).
QString ElementoMdfe(const QString& xml, const QString& nome) {
  const qsizetype inicio = xml.indexOf(QRegularExpression(u'<' + nome + QStringLiteral("[\\s>]")));
  if (inicio < 0) return {};
  const QString fim = QStringLiteral("</") + nome + u'>';
  const qsizetype ate = xml.indexOf(fim, inicio);
  return ate < 0 ? QString() : xml.mid(inicio, ate + fim.size() - inicio);
}

QString TextoMdfe(TLeitor& leitor, const char* tag) {
  return ValorCampoParaTexto(leitor.rCampo(TnfTipoCampo::tcStr, QString::fromLatin1(tag)));
}

int InteiroMdfe(TLeitor& leitor, const char* tag) { return TextoMdfe(leitor, tag).toInt(); }

QString DetalheEventoMdfe(const TEventoMDFe& e) {
  if (e.tpEvento == TEventoMDFe::Encerramento)
    return QStringLiteral("<evEncMDFe>") + CampoMdfe(QStringLiteral("descEvento"), QStringLiteral("Encerramento")) +
           CampoMdfe(QStringLiteral("nProt"), e.nProt) +
           CampoMdfe(QStringLiteral("dtEnc"), e.dtEnc.toString(QStringLiteral("yyyy-MM-dd"))) +
           CampoMdfe(QStringLiteral("cUF"), QString::number(e.cUF)) +
           CampoMdfe(QStringLiteral("cMun"), QString::number(e.cMun)) + QStringLiteral("</evEncMDFe>");
  return QStringLiteral("<evCancMDFe>") + CampoMdfe(QStringLiteral("descEvento"), QStringLiteral("Cancelamento")) +
         CampoMdfe(QStringLiteral("nProt"), e.nProt) +
         CampoMdfe(QStringLiteral("xJust"), PrepararTextoXml(true, e.xJust, true, true, QStringLiteral(" "))) +
         QStringLiteral("</evCancMDFe>");
}
}  // namespace

QString NamespaceMdfe() { return QStringLiteral("http://www.portalfiscal.inf.br/mdfe"); }

QString SemDeclaracaoMdfe(const QString& xml) { return RemoverDeclaracaoXml(xml).trimmed(); }

QString MensagemEnvioMdfe(const QString& idLote, const QString& mdfeAssinado) {
  return RaizMdfe(QStringLiteral("enviMDFe")) + CampoMdfe(QStringLiteral("idLote"), idLote) +
         SemDeclaracaoMdfe(mdfeAssinado) + QStringLiteral("</enviMDFe>");
}

QString MensagemReciboMdfe(int tpAmb, const QString& nRec) {
  return RaizMdfe(QStringLiteral("consReciMDFe")) + CampoMdfe(QStringLiteral("tpAmb"), QString::number(tpAmb)) +
         CampoMdfe(QStringLiteral("nRec"), nRec) + QStringLiteral("</consReciMDFe>");
}

QString MensagemConsultaMdfe(int tpAmb, const QString& chave) {
  return RaizMdfe(QStringLiteral("consSitMDFe")) + CampoMdfe(QStringLiteral("tpAmb"), QString::number(tpAmb)) +
         CampoMdfe(QStringLiteral("xServ"), QStringLiteral("CONSULTAR")) + CampoMdfe(QStringLiteral("chMDFe"), chave) +
         QStringLiteral("</consSitMDFe>");
}

QString TEventoMDFe::Id() const {
  return QStringLiteral("ID") + QString::number(tpEvento) + chMDFe + QString::number(nSeqEvento).rightJustified(2, u'0');
}

QString MensagemEventoMdfe(const TEventoMDFe& e, int tpAmb) {
  const QString dh = FormatarDataHoraXml(e.dhEvento) + RetornaFusoHorarioUF(CodigoIBGEParaUF(e.cOrgao()), e.dhEvento);
  return RaizMdfe(QStringLiteral("eventoMDFe")) + QStringLiteral("<infEvento Id=\"") + e.Id() + QStringLiteral("\">") +
         CampoMdfe(QStringLiteral("cOrgao"), QString::number(e.cOrgao())) +
         CampoMdfe(QStringLiteral("tpAmb"), QString::number(tpAmb)) + CampoMdfe(QStringLiteral("CNPJ"), e.CNPJ) +
         CampoMdfe(QStringLiteral("chMDFe"), e.chMDFe) + CampoMdfe(QStringLiteral("dhEvento"), dh) +
         CampoMdfe(QStringLiteral("tpEvento"), QString::number(e.tpEvento)) +
         CampoMdfe(QStringLiteral("nSeqEvento"), QString::number(e.nSeqEvento)) +
         QStringLiteral("<detEvento versaoEvento=\"") + kVersaoMensagemMdfe + QStringLiteral("\">") +
         DetalheEventoMdfe(e) + QStringLiteral("</detEvento></infEvento></eventoMDFe>");
}

TRetornoMDFe LerRetornoMdfe(const QString& xml) {
  TRetornoMDFe r;
  TLeitor leitor;
  leitor.Arquivo = xml;
  // The batch's own fields stop where the protocol begins.
  const QString protocolo = ElementoMdfe(xml, QStringLiteral("protMDFe"));
  leitor.Grupo = protocolo.isEmpty() ? xml : QString(xml).remove(protocolo);
  r.tpAmb = InteiroMdfe(leitor, "tpAmb");
  r.cUF = InteiroMdfe(leitor, "cUF");
  r.cStat = InteiroMdfe(leitor, "cStat");
  r.xMotivo = TextoMdfe(leitor, "xMotivo");
  r.nRec = TextoMdfe(leitor, "nRec");
  if (protocolo.isEmpty()) return r;
  leitor.Grupo = protocolo;
  r.prot.cStat = InteiroMdfe(leitor, "cStat");
  r.prot.xMotivo = TextoMdfe(leitor, "xMotivo");
  r.prot.nProt = TextoMdfe(leitor, "nProt");
  r.prot.chMDFe = TextoMdfe(leitor, "chMDFe");
  r.prot.xml = protocolo;
  return r;
}

TRetEventoMDFe LerRetornoEventoMdfe(const QString& xml) {
  TRetEventoMDFe r;
  TLeitor leitor;
  r.xml = ElementoMdfe(xml, QStringLiteral("retEventoMDFe"));
  leitor.Grupo = r.xml;
  r.tpAmb = InteiroMdfe(leitor, "tpAmb");
  r.cOrgao = InteiroMdfe(leitor, "cOrgao");
  r.cStat = InteiroMdfe(leitor, "cStat");
  r.xMotivo = TextoMdfe(leitor, "xMotivo");
  r.chMDFe = TextoMdfe(leitor, "chMDFe");
  r.nProt = TextoMdfe(leitor, "nProt");
  return r;
}

QString ProcessoMdfe(const QString& mdfeAssinado, const QString& protocolo) {
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + RaizMdfe(QStringLiteral("mdfeProc")) +
         SemDeclaracaoMdfe(mdfeAssinado) + protocolo + QStringLiteral("</mdfeProc>");
}

QString ProcessoEventoMdfe(const QString& eventoAssinado, const QString& retorno) {
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + RaizMdfe(QStringLiteral("procEventoMDFe")) +
         SemDeclaracaoMdfe(eventoAssinado) + retorno + QStringLiteral("</procEventoMDFe>");
}
