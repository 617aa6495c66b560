#include "nfe/services/dist_dfe_int.h"

#include "foundation/erros.h"
#include "nfe/model/chave_acesso.h"
#include "nfe/model/nfe_leitor_campos.h"
#include "nfe/model/rotinas_bytes.h"
#include "nfe/model/rotinas_xml.h"
#include "nfe/services/mensagem_nfe.h"

namespace {
using Tipo = TnfTipoCampo;

// The field has fifteen digits: read as a 64-bit number, so a sequence
// beyond the 32-bit range is not sent as zero (which would restart the
// download from the beginning).  A text that is no number, or does not fit
// the fifteen digits, asks from zero.
QString NSUQuinzeDigitosDist(const QString& texto) {
  bool ok = false;
  const qint64 valor = texto.trimmed().toLongLong(&ok);
  if (!ok || valor < 0 || valor > 999999999999999LL) return QString(15, u'0');
  return QString::number(valor).rightJustified(15, u'0');
}

QString MensagemDaFalhaDist(const std::exception& e) {
  if (const auto* meu = dynamic_cast<const tMeuErro*>(&e)) return meu->Mensagem();
  return QString::fromUtf8(e.what());
}

QString ComDeclaracaoDist(const QString& elemento) {
  if (elemento.startsWith(QStringLiteral("<?xml"))) return elemento;
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + elemento;
}

QString CNPJouCPFDist(TLeitor& l) {
  const QString cnpj = LerTextoCampo(l, QStringLiteral("CNPJ"));
  return cnpj.isEmpty() ? LerTextoCampo(l, QStringLiteral("CPF")) : cnpj;
}

TnfTpEvento TipoEventoDist(TLeitor& l, const QString& tpDFe) {
  bool ok = false;
  return StrToTpEventoDFe(ok, LerTextoCampo(l, QStringLiteral("tpEvento")), tpDFe);
}

// 100 authorised, 101 cancelled, 110 denied, 132 closed; any other status
// leaves the situation as it was.
void SituacaoPeloStatusDist(int cStat, TSituacaoDFe& situacao) {
  switch (cStat) {
    case 100: situacao = TSituacaoDFe::snAutorizado; break;
    case 101: situacao = TSituacaoDFe::snCancelado; break;
    case 110: situacao = TSituacaoDFe::snDenegado; break;
    case 132: situacao = TSituacaoDFe::snEncerrado; break;
    default: break;
  }
}
}  // namespace

TDistDFeInt::TDistDFeInt(const QString& AVersao, const QString& ANameSpace, const QString& AtagGrupoMsg,
                         const QString& AtagconsChDFe, const QString& AtagchDFe, bool AGerarcUFAutor)
    : FVersao(AVersao),
      FNameSpace(ANameSpace),
      FtagGrupoMsg(AtagGrupoMsg),
      FtagconsChDFe(AtagconsChDFe),
      FtagchDFe(AtagchDFe),
      FGerarcUFAutor(AGerarcUFAutor) {}

bool TDistDFeInt::GerarXML() {
  IniciarGerador(Gerador);
  if (!FtagGrupoMsg.isEmpty()) Gerador.wGrupo(FtagGrupoMsg);
  Gerador.wGrupo(QStringLiteral("distDFeInt ") + FNameSpace + QStringLiteral(" versao=\"") + FVersao + u'"');
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("A03"), QStringLiteral("tpAmb"), 1, 1, 1, TipoAmbienteToStr(tpAmb),
                 QStringLiteral("Identificação do Ambiente"));
  if (FGerarcUFAutor)
    Gerador.wCampo(Tipo::tcInt, QStringLiteral("A04"), QStringLiteral("cUFAutor"), 2, 2, 0, cUFAutor,
                   QStringLiteral("Sigla da UF"));
  Gerador.wCampoCNPJCPF(QStringLiteral("A05"), QStringLiteral("A06"), CNPJCPF, true, true);
  if (!NSU.isEmpty()) {
    Gerador.wGrupo(QStringLiteral("consNSU"));
    Gerador.wCampo(Tipo::tcStr, QStringLiteral("A10"), QStringLiteral("NSU"), 1, 15, 1, NSUQuinzeDigitosDist(NSU),
                   QStringLiteral("NSU específico"));
    Gerador.wGrupo(QStringLiteral("/consNSU"));
  } else if (!Chave.isEmpty()) {
    Gerador.wGrupo(FtagconsChDFe);
    Gerador.wCampo(Tipo::tcStr, QStringLiteral("A12"), FtagchDFe, 44, 44, 1, Chave, QStringLiteral("Chave do DFe"));
    if (!VerificarChaveAcesso(Chave))
      Gerador.wAlerta(QStringLiteral("A12"), FtagchDFe, QStringLiteral("Chave do DFe"),
                      QStringLiteral("Chave do DFe inválida"));
    Gerador.wGrupo(u'/' + FtagconsChDFe);
  } else {
    Gerador.wGrupo(QStringLiteral("distNSU"));
    Gerador.wCampo(Tipo::tcStr, QStringLiteral("A08"), QStringLiteral("ultNSU"), 1, 15, 1,
                   NSUQuinzeDigitosDist(ultNSU), QStringLiteral("Último NSU recebido pela Empresa"));
    Gerador.wGrupo(QStringLiteral("/distNSU"));
  }
  Gerador.wGrupo(QStringLiteral("/distDFeInt"));
  if (!FtagGrupoMsg.isEmpty()) Gerador.wGrupo(u'/' + FtagGrupoMsg);
  return GeradorSemAlertas(Gerador);
}

QString TDistDFeInt::ObterNomeArquivo() const { return CarimboNomeArquivo() + QStringLiteral("-con-dist-dfe.xml"); }

TRetDistDFeInt::TRetDistDFeInt(const QString& AtpDFe) : FtpDFe(AtpDFe) {}

bool TRetDistDFeInt::LerXMLFromFile(const QString& CaminhoArquivo) {
  Leitor.CarregarArquivo(CaminhoArquivo);
  return LerXml();
}

bool TRetDistDFeInt::LerXml() {
  try {
    return Ler();
  } catch (const std::exception& e) {
    throw tMeuErro(MensagemDaFalhaDist(e));
  }
}

bool TRetDistDFeInt::Ler() {
  TLeitor& l = Leitor;
  XML = l.Arquivo;
  if (l.rExtrai(1, QStringLiteral("retDistDFeInt")).isEmpty()) return false;
  versao = l.rAtributo(QStringLiteral("versao"));
  tpAmb = LerAmbienteCampo(l);
  verAplic = LerTextoCampo(l, QStringLiteral("verAplic"));
  cStat = LerInteiroCampo(l, QStringLiteral("cStat"));
  xMotivo = LerTextoCampo(l, QStringLiteral("xMotivo"));
  dhResp = LerDataHoraCampo(l, QStringLiteral("dhResp"));
  ultNSU = LerTextoCampo(l, QStringLiteral("ultNSU"));
  maxNSU = LerTextoCampo(l, QStringLiteral("maxNSU"));
  docZip.Clear();
  for (int n = 1; !l.rExtrai(2, QStringLiteral("docZip"), {}, n).isEmpty(); ++n) {
    TdocZipCollectionItem& item = docZip.New();
    item.NSU = l.rAtributo(QStringLiteral("NSU"));
    item.schema = StrToSchemaDFe(l.rAtributo(QStringLiteral("schema")));
    item.InfZip = ConteudoEntreMarcas(l.Grupo, QStringLiteral(">"), QStringLiteral("</docZip"));
    LerDocumento(item);
  }
  return true;
}

// Every block that finds its element takes the item's XML.
void TRetDistDFeInt::LerDocumento(TdocZipCollectionItem& item) {
  TLeitor doc;
  doc.Arquivo = QString::fromUtf8(DescompactarGZip(DecodificarBase64(item.InfZip.trimmed().toLatin1())));
  if (LerResumoDocumento(doc, item)) item.XML = ComDeclaracaoDist(doc.Nivel(1));
  if (LerResumoEvento(doc, item)) item.XML = ComDeclaracaoDist(doc.Nivel(1));
  if (LerDocumentoCompleto(doc, item)) item.XML = ComDeclaracaoDist(doc.Nivel(1));
  if (LerEventoProcessado(doc, item)) item.XML = ComDeclaracaoDist(doc.Nivel(1));
}

bool TRetDistDFeInt::LerResumoDocumento(TLeitor& doc, TdocZipCollectionItem& item) {
  if (doc.rExtrai(1, QStringLiteral("res") + FtpDFe).isEmpty()) return false;
  TresDFe& r = item.resDFe;
  r.chDFe = LerTextoCampo(doc, QStringLiteral("ch") + FtpDFe);
  r.CNPJCPF = CNPJouCPFDist(doc);
  r.xNome = LerTextoCampo(doc, QStringLiteral("xNome"));
  r.IE = LerTextoCampo(doc, QStringLiteral("IE"));
  r.dhEmi = LerDataHoraCampo(doc, QStringLiteral("dhEmi"));
  bool ok = false;
  r.tpNF = StrToTipoNFe(ok, LerTextoCampo(doc, QStringLiteral("tpNF")));
  r.vNF = nfe_leitor::Dec(doc, "vNF");
  r.digVal = LerTextoCampo(doc, QStringLiteral("digVal"));
  r.dhRecbto = LerDataHoraCampo(doc, QStringLiteral("dhRecbto"));
  r.nProt = LerTextoCampo(doc, QStringLiteral("nProt"));
  r.cSitDFe = StrToSituacaoDFe(ok, LerTextoCampo(doc, QStringLiteral("cSitNFe")));
  return true;
}

bool TRetDistDFeInt::LerResumoEvento(TLeitor& doc, TdocZipCollectionItem& item) {
  if (doc.rExtrai(1, QStringLiteral("resEvento")).isEmpty()) return false;
  TresEvento& r = item.resEvento;
  r.cOrgao = LerInteiroCampo(doc, QStringLiteral("cOrgao"));
  r.CNPJCPF = CNPJouCPFDist(doc);
  r.chDFe = LerTextoCampo(doc, QStringLiteral("ch") + FtpDFe);
  r.dhEvento = LerDataHoraCampo(doc, QStringLiteral("dhEvento"));
  r.tpEvento = TipoEventoDist(doc, FtpDFe);
  r.nSeqEvento = LerInteiroCampo(doc, QStringLiteral("nSeqEvento"));
  r.xEvento = LerTextoCampo(doc, QStringLiteral("xEvento"));
  r.dhRecbto = LerDataHoraCampo(doc, QStringLiteral("dhRecbto"));
  r.nProt = LerTextoCampo(doc, QStringLiteral("nProt"));
  return true;
}

// A whole document (or its OS form) described by its own groups: the key
// from the Id of its inf group, the situation from its protocol.
bool TRetDistDFeInt::LerDocumentoCompleto(TLeitor& doc, TdocZipCollectionItem& item) {
  const QString tipo = FtpDFe.toLower();
  if (doc.rExtrai(1, tipo + QStringLiteral("Proc")).isEmpty() &&
      doc.rExtrai(1, tipo + QStringLiteral("OSProc")).isEmpty())
    return false;
  TresDFe& r = item.resDFe;
  const QString inf = FtpDFe == QLatin1String("CTe") ? QStringLiteral("infCte") : QStringLiteral("inf") + FtpDFe;
  if (!doc.rExtrai(2, inf).isEmpty()) {
    const qsizetype id = doc.Grupo.indexOf(QStringLiteral("Id="));
    if (id >= 0) r.chDFe = doc.Grupo.mid(id + 4 + FtpDFe.size(), 44);
  }
  if (!doc.rExtrai(2, QStringLiteral("emit")).isEmpty()) {
    r.CNPJCPF = CNPJouCPFDist(doc);
    r.xNome = LerTextoCampo(doc, QStringLiteral("xNome"));
    r.IE = LerTextoCampo(doc, QStringLiteral("IE"));
  }
  if (!doc.rExtrai(2, QStringLiteral("ide")).isEmpty()) {
    r.dhEmi = LerDataHoraCampo(doc, QStringLiteral("dhEmi"));
    if (r.dhEmi.isNull()) r.dhEmi = LerDataCampo(doc, QStringLiteral("dEmi"));
    bool ok = false;
    r.tpNF = StrToTipoNFe(ok, LerTextoCampo(doc, QStringLiteral("tpNF")));
  }
  if (!doc.rExtrai(2, QStringLiteral("total")).isEmpty()) r.vNF = nfe_leitor::Dec(doc, "vNF");
  if (r.vNF == Decimal() && !doc.rExtrai(2, QStringLiteral("vPrest")).isEmpty())
    r.vNF = nfe_leitor::Dec(doc, "vTPrest");
  if (!doc.rExtrai(2, QStringLiteral("infProt")).isEmpty()) {
    r.digVal = LerTextoCampo(doc, QStringLiteral("digVal"));
    r.dhRecbto = LerDataHoraCampo(doc, QStringLiteral("dhRecbto"));
    r.nProt = LerTextoCampo(doc, QStringLiteral("nProt"));
    SituacaoPeloStatusDist(LerInteiroCampo(doc, QStringLiteral("cStat")), r.cSitDFe);
  }
  return true;
}

bool TRetDistDFeInt::LerEventoProcessado(TLeitor& doc, TdocZipCollectionItem& item) {
  if (doc.rExtrai(1, QStringLiteral("procEvento") + FtpDFe).isEmpty()) return false;
  TprocEvento& p = item.procEvento;
  p.Id = doc.rAtributo(QStringLiteral("Id"));
  p.cOrgao = LerInteiroCampo(doc, QStringLiteral("cOrgao"));
  p.tpAmb = LerAmbienteCampo(doc);
  p.CNPJ = LerTextoCampo(doc, QStringLiteral("CNPJ"));
  p.chDFe = LerTextoCampo(doc, QStringLiteral("ch") + FtpDFe);
  p.dhEvento = LerDataHoraCampo(doc, QStringLiteral("dhEvento"));
  p.tpEvento = TipoEventoDist(doc, FtpDFe);
  p.nSeqEvento = LerInteiroCampo(doc, QStringLiteral("nSeqEvento"));
  p.verEvento = LerTextoCampo(doc, QStringLiteral("verEvento"));
  if (!doc.rExtrai(2, QStringLiteral("detEvento")).isEmpty()) {
    TprocEvento_DetEvento& d = p.detEvento;
    d.versao = doc.rAtributo(QStringLiteral("versao"));
    d.nProt = LerTextoCampo(doc, QStringLiteral("nProt"));
    d.xJust = LerTextoCampo(doc, QStringLiteral("xJust"));
    d.xCorrecao = LerTextoCampo(doc, QStringLiteral("xCorrecao"));
    d.descEvento = LerTextoCampo(doc, QStringLiteral("descEvento"));
    if (!doc.rExtrai(3, QStringLiteral("CTe")).isEmpty()) {
      d.CTe.chCTe = LerTextoCampo(doc, QStringLiteral("chCTe"));
      bool ok = false;
      d.CTe.modal = StrToModal(ok, LerTextoCampo(doc, QStringLiteral("modal")));
      d.CTe.dhEmi = LerDataHoraCampo(doc, QStringLiteral("dhEmi"));
      d.CTe.nProt = LerTextoCampo(doc, QStringLiteral("nProt"));
      d.CTe.dhRecbto = LerDataHoraCampo(doc, QStringLiteral("dhRecbto"));
    }
    if (!doc.rExtrai(3, QStringLiteral("emit")).isEmpty()) {
      d.Emit.CNPJ = LerTextoCampo(doc, QStringLiteral("CNPJ"));
      d.Emit.IE = LerTextoCampo(doc, QStringLiteral("IE"));
      d.Emit.xNome = LerTextoCampo(doc, QStringLiteral("xNome"));
    }
  }
  if (!doc.rExtrai(2, QStringLiteral("retEvento")).isEmpty() ||
      !doc.rExtrai(2, QStringLiteral("retEvento") + FtpDFe).isEmpty()) {
    TprocEvento_RetInfEvento& r = p.RetinfEvento;
    r.Id = doc.rAtributo(QStringLiteral("Id"));
    r.tpAmb = LerAmbienteCampo(doc);
    r.verAplic = LerTextoCampo(doc, QStringLiteral("verAplic"));
    r.cOrgao = LerInteiroCampo(doc, QStringLiteral("cOrgao"));
    r.cStat = LerInteiroCampo(doc, QStringLiteral("cStat"));
    r.xMotivo = LerTextoCampo(doc, QStringLiteral("xMotivo"));
    r.chDFe = LerTextoCampo(doc, QStringLiteral("ch") + FtpDFe);
    r.tpEvento = TipoEventoDist(doc, FtpDFe);
    r.xEvento = LerTextoCampo(doc, QStringLiteral("xEvento"));
    r.nSeqEvento = LerInteiroCampo(doc, QStringLiteral("nSeqEvento"));
    r.CNPJDest = LerTextoCampo(doc, QStringLiteral("CNPJDest"));
    r.dhRegEvento = LerDataHoraCampo(doc, QStringLiteral("dhRegEvento"));
    r.nProt = LerTextoCampo(doc, QStringLiteral("nProt"));
  }
  return true;
}
