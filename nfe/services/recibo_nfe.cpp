#include "nfe/services/recibo_nfe.h"

#include "nfe/services/mensagem_nfe.h"

namespace {
// The receipt fields come from the whole retEnviNFe group: no infRec group
// is cut.
bool LerRetornoEnvio(TretEnvNFe& r) {
  TLeitor& l = r.Leitor;
  if (l.rExtrai(1, QStringLiteral("retEnviNFe")).isEmpty()) return false;
  r.versao = l.rAtributo(QStringLiteral("versao"));
  r.tpAmb = LerAmbienteCampo(l);
  r.verAplic = LerTextoCampo(l, QStringLiteral("verAplic"));
  r.cStat = LerInteiroCampo(l, QStringLiteral("cStat"));
  r.xMotivo = LerTextoCampo(l, QStringLiteral("xMotivo"));
  r.cUF = LerInteiroCampo(l, QStringLiteral("cUF"));
  r.infRec.nRec = LerTextoCampo(l, QStringLiteral("nRec"));
  r.infRec.dhRecbto = LerDataHoraCampo(l, QStringLiteral("dhRecbto"));
  r.infRec.tMed = LerInteiroCampo(l, QStringLiteral("tMed"));
  return true;
}
}  // namespace

bool TretEnvNFe::LerXml() {
  return LerSemExcecao([this] { return LerRetornoEnvio(*this); });
}

TConsReciDFe::TConsReciDFe(const QString& AVersao, const QString& ANameSpace, const QString& AtagGrupoMsg)
    : FVersao(AVersao), FNameSpace(ANameSpace), FtagGrupoMsg(AtagGrupoMsg) {}

bool TConsReciDFe::GerarXML() {
  IniciarGerador(Gerador);
  Gerador.wGrupo(QStringLiteral("consReci") + FtagGrupoMsg + u' ' + FNameSpace + QStringLiteral(" versao=\"") +
                 FVersao + u'"');
  Gerador.wCampo(TnfTipoCampo::tcStr, QStringLiteral("BP03"), QStringLiteral("tpAmb"), 1, 1, 1,
                 TipoAmbienteToStr(tpAmb), QStringLiteral("Identificação do Ambiente"));
  Gerador.wCampo(TnfTipoCampo::tcEsp, QStringLiteral("BP04"), QStringLiteral("nRec"), 15, 15, 1, nRec,
                 QStringLiteral("Numero do recibo"));
  Gerador.wGrupo(QStringLiteral("/consReci") + FtagGrupoMsg);
  return GeradorSemAlertas(Gerador);
}

QString TConsReciDFe::ObterNomeArquivo() const {
  return DigitosNomeArquivo(nRec) + QStringLiteral("-ped-rec.xml");
}

TRetConsReciDFe::TRetConsReciDFe(const QString& AtagGrupoMsg) : FtagGrupoMsg(AtagGrupoMsg) {}

bool TRetConsReciDFe::LerXML() {
  return LerSemExcecao([this] { return Ler(); });
}

bool TRetConsReciDFe::Ler() {
  TLeitor& l = Leitor;
  if (l.rExtrai(1, QStringLiteral("retConsReci") + FtagGrupoMsg).isEmpty()) return false;
  versao = l.rAtributo(QStringLiteral("versao"));
  tpAmb = LerAmbienteCampo(l);
  verAplic = LerTextoCampo(l, QStringLiteral("verAplic"));
  nRec = LerTextoCampo(l, QStringLiteral("nRec"));
  cStat = LerInteiroCampo(l, QStringLiteral("cStat"));
  xMotivo = LerTextoCampo(l, QStringLiteral("xMotivo"));
  cUF = LerInteiroCampo(l, QStringLiteral("cUF"));
  cMsg = LerInteiroCampo(l, QStringLiteral("cMsg"));
  xMsg = LerTextoCampo(l, QStringLiteral("xMsg"));
  ProtDFe.Clear();
  if (cStat == 104) LerProtocolos();
  return true;
}

void TRetConsReciDFe::LerProtocolos() {
  TLeitor& l = Leitor;
  const QString tagProt = QStringLiteral("prot") + FtagGrupoMsg;
  for (int n = 1;; ++n) {
    const QString grupo = l.rExtrai(1, tagProt, {}, n);
    if (grupo.isEmpty()) break;
    TProtDFeCollectionItem& item = ProtDFe.New();
    item.XMLprotDFe = grupo;
    if (l.rExtrai(2, QStringLiteral("infProt")).isEmpty()) continue;
    item.Id = l.rAtributo(QStringLiteral("Id"));
    item.tpAmb = LerAmbienteCampo(l);
    item.verAplic = LerTextoCampo(l, QStringLiteral("verAplic"));
    item.chDFe = LerTextoCampo(l, QStringLiteral("ch") + FtagGrupoMsg);
    item.dhRecbto = LerDataHoraCampo(l, QStringLiteral("dhRecbto"));
    item.nProt = LerTextoCampo(l, QStringLiteral("nProt"));
    item.digVal = LerTextoCampo(l, QStringLiteral("digVal"));
    item.cStat = LerInteiroCampo(l, QStringLiteral("cStat"));
    item.xMotivo = LerTextoCampo(l, QStringLiteral("xMotivo"));
  }
}
