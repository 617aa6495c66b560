#include "nfe/model/nfe_escritor.h"

#include <QRegularExpression>

#include "nfe/model/chave_acesso.h"
#include "nfe/model/datas_xml.h"
#include "nfe/model/estados.h"
#include "nfe/model/fuso_horario.h"
#include "nfe/model/geracao_chave.h"
#include "nfe/model/layout_txt.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/rotinas_texto.h"

namespace {
// Kept out of the tag path of alerts: the declaration, the document element,
// infNFe and the observation groups.
const QString kIgnorarTagNivelNFe = QStringLiteral("|?xml version|NFe xmlns|infNFe versao|obsCont|obsFisco|");
const QString kNamespaceNFeEscritor = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");

QString ElementoProtocoloEscritor(const QString& tag, const QString& texto) {
  return u'<' + tag + u'>' + texto.toHtmlEscaped() + QStringLiteral("</") + tag + u'>';
}

bool AssinaturaPreenchidaEscritor(const TSignature& s) {
  return !s.DigestValue.isEmpty() && !s.SignatureValue.isEmpty() && !s.X509Certificate.isEmpty();
}

bool AssinaturaVaziaEscritor(const TSignature& s) {
  return s.DigestValue.isEmpty() && s.SignatureValue.isEmpty() && s.X509Certificate.isEmpty();
}

bool DeveGerarAssinaturaEscritor(TnfTagAssinatura opcao, const TSignature& s) {
  switch (opcao) {
    case TnfTagAssinatura::taSempre: return true;
    case TnfTagAssinatura::taNunca: return false;
    case TnfTagAssinatura::taSomenteSeAssinada: return AssinaturaPreenchidaEscritor(s);
    case TnfTagAssinatura::taSomenteParaNaoAssinada: return AssinaturaVaziaEscritor(s);
  }
  return false;
}
}  // namespace

TNFeW::TNFeW(TNFe& AOwner, TGeradorOpcoes opcoes) : NFe(AOwner), Opcoes(opcoes) {
  Gerador.FIgnorarTagNivel = kIgnorarTagNivelNFe;
}

bool TNFeW::GerarXml() {
  Gerador.ListaDeAlertas.clear();
  const double versao = NFe.infNFe.Versao();
  FUsar_tcDe4 = versao >= 3.10;
  FVersao = NFe.infNFe.VersaoStr().mid(8, 4);

  // A blank CNPJ of the issuing office is no office: the key would carry
  // fourteen zeros.
  const QString documento = NFe.Avulsa.CNPJ.trimmed().isEmpty() ? NFe.Emit.CNPJCPF : NFe.Avulsa.CNPJ;
  FChaveNFe = GerarChaveAcesso(NFe.Ide.cUF, documento, NFe.Ide.serie, NFe.Ide.dEmi, NFe.Ide.nNF,
                               TipoEmissaoToStr(NFe.Ide.tpEmis).toInt(), NFe.Ide.cNF, NFe.Ide.modelo);
  NFe.infNFe.ID = QStringLiteral("NFe") + FChaveNFe;
  NFe.Ide.cDV = PegarDigitoChave(FChaveNFe);
  NFe.Ide.cNF = PegarCodigoNumericoChave(FChaveNFe);

  Gerador.LayoutArquivoTXT.clear();
  if (Opcoes.GerarTXTSimultaneamente)
    Gerador.LayoutArquivoTXT =
        ObterLayoutTXT(FVersao).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts);
  Gerador.ArquivoFormatoXML.clear();
  Gerador.ArquivoFormatoTXT.clear();

  const bool comProtocolo = !NFe.procNFe.nProt.isEmpty();
  if (comProtocolo)
    Gerador.wGrupo(QStringLiteral("nfeProc ") + NFe.infNFe.VersaoStr() + u' ' + kNamespaceNFeEscritor);
  Gerador.wGrupo(QStringLiteral("NFe ") + kNamespaceNFeEscritor);
  Gerador.wGrupo(QStringLiteral("infNFe ") + NFe.infNFe.VersaoStr() + QStringLiteral(" Id=\"") + NFe.infNFe.ID +
                 u'"');
  GerarGrupoInfNFe();
  Gerador.wGrupo(QStringLiteral("/infNFe"));
  if (!NFe.infNFeSupl.qrCode.isEmpty()) GerarGrupoInfNFeSupl();
  if (DeveGerarAssinaturaEscritor(Opcoes.GerarTagAssinatura(), NFe.signature)) GerarGrupoAssinatura();
  Gerador.wGrupo(QStringLiteral("/NFe"));
  if (comProtocolo) {
    Gerador.wTexto(TextoProtocolo());
    Gerador.wGrupo(QStringLiteral("/nfeProc"));
  }
  Gerador.gtAjustarRegistros(NFe.infNFe.ID);
  return Gerador.ListaDeAlertas.isEmpty();
}

void TNFeW::GerarGrupoInfNFeSupl() {
  // The QR code and its address go in as built: the CDATA wrapper keeps the
  // address's "&" legal, and the sizes count the wrapper.
  Gerador.wGrupo(QStringLiteral("infNFeSupl"));
  Gerador.wCampo(TnfTipoCampo::tcStr, QStringLiteral("ZX02"), QStringLiteral("qrCode"), 100, 600, 1,
                 QStringLiteral("<![CDATA[") + NFe.infNFeSupl.qrCode + QStringLiteral("]]>"),
                 QStringLiteral("Texto com o QR-Code impresso no DANFE NFC-e."), false);
  if (NFe.infNFe.Versao() >= 4)
    Gerador.wCampo(TnfTipoCampo::tcStr, QStringLiteral("ZX03"), QStringLiteral("urlChave"), 21, 85, 1,
                   NFe.infNFeSupl.urlChave,
                   QStringLiteral("URL de consulta por chave de acesso a ser impressa no DANFE NFC-e"), false);
  Gerador.wGrupo(QStringLiteral("/infNFeSupl"));
}

void TNFeW::GerarGrupoAssinatura() {
  NFe.signature.URI = QStringLiteral("#NFe") + ExtrairDigitos(NFe.infNFe.ID);
  NFe.signature.Gerador.Opcoes.IdentarXML = Gerador.Opcoes.IdentarXML;
  NFe.signature.GerarXML();
  Gerador.wTexto(NFe.signature.Gerador.ArquivoFormatoXML);
}

// The authority's texts are escaped: an "&" or "<" in a message must not
// break the authorised document.
QString TNFeW::TextoProtocolo() const {
  const TProcNFe& proc = NFe.procNFe;
  QString recebimento = FormatarDataHoraXml(proc.dhRecbto);
  if (NFe.infNFe.Versao() >= 3.10) recebimento += RetornaFusoHorarioUF(CodigoIBGEParaUF(NFe.Ide.cUF), proc.dhRecbto);
  QString texto = QStringLiteral("<protNFe ") + NFe.infNFe.VersaoStr() + QStringLiteral("><infProt>") +
                  ElementoProtocoloEscritor(QStringLiteral("tpAmb"), TipoAmbienteToStr(proc.tpAmb)) +
                  ElementoProtocoloEscritor(QStringLiteral("verAplic"), proc.verAplic) +
                  ElementoProtocoloEscritor(QStringLiteral("chNFe"), proc.chNFe) +
                  ElementoProtocoloEscritor(QStringLiteral("dhRecbto"), recebimento) +
                  ElementoProtocoloEscritor(QStringLiteral("nProt"), proc.nProt) +
                  ElementoProtocoloEscritor(QStringLiteral("digVal"), proc.digVal) +
                  ElementoProtocoloEscritor(QStringLiteral("cStat"), QString::number(proc.cStat)) +
                  ElementoProtocoloEscritor(QStringLiteral("xMotivo"), proc.xMotivo);
  if (proc.cMsg > 0 || !proc.xMsg.isEmpty())
    texto += ElementoProtocoloEscritor(QStringLiteral("cMsg"), QString::number(proc.cMsg)) +
             ElementoProtocoloEscritor(QStringLiteral("xMsg"), proc.xMsg);
  return texto + QStringLiteral("</infProt></protNFe>");
}

QString TNFeW::ObterNomeArquivo() const { return ExtrairDigitos(NFe.infNFe.ID) + QStringLiteral("-nfe.xml"); }

void TNFeW::GerarGrupoInfNFe() {
  const double versao = NFe.infNFe.Versao();
  const int modelo = NFe.Ide.modelo;
  GerarGrupoIde();
  GerarGrupoEmit();
  if (!NFe.Avulsa.CNPJ.trimmed().isEmpty()) GerarGrupoAvulsa();
  if (!NFe.Dest.CNPJCPF.isEmpty() || !NFe.Dest.idEstrangeiro.isEmpty() || NFe.Dest.EnderDest.UF == u"EX" ||
      modelo != 65)
    GerarGrupoDest();
  if (!NFe.Retirada.xLgr.trimmed().isEmpty()) GerarGrupoRetirada();
  if (!NFe.Entrega.xLgr.trimmed().isEmpty()) GerarGrupoEntrega();
  GerarGrupoAutXML();
  GerarGrupoDet();
  GerarGrupoTotal();
  GerarGrupoTransp();
  GerarGrupoCobr();
  if (versao >= 4 || (versao >= 3 && modelo != 55)) GerarGrupoPag();
  GerarGrupoInfAdic();
  GerarGrupoExporta();
  GerarGrupoCompra();
  GerarGrupoCana();
  if (versao >= 4) GerarGrupoInfRespTec();
}
