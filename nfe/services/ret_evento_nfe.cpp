#include "nfe/services/ret_evento_nfe.h"

#include "nfe/services/mensagem_nfe.h"

namespace {
Decimal ValorEventoLido(TLeitor& l, const QString& tag) {
  return Decimal::DeDouble(ValorCampoParaDouble(l.rCampo(TnfTipoCampo::tcDe2, tag)));
}
}  // namespace

bool TRetEventoNFe::LerXml() {
  bool resultado = false;
  const bool ok = LerSemExcecao([this, &resultado] {
    resultado = LerPedido();
    if (LerResposta()) resultado = true;
    return true;
  });
  return ok && resultado;
}

bool TRetEventoNFe::LerPedido() {
  TLeitor& l = Leitor;
  if (l.rExtrai(1, QStringLiteral("evento")).isEmpty()) return false;
  if (!l.rExtrai(2, QStringLiteral("infEvento")).isEmpty()) {
    bool ok = false;
    InfEvento.id = l.rAtributo(QStringLiteral("Id"));
    InfEvento.SetcOrgao(LerInteiroCampo(l, QStringLiteral("cOrgao")));
    InfEvento.tpAmb = LerAmbienteCampo(l);
    InfEvento.CNPJ = l.rCampoCNPJCPF();
    InfEvento.chNFe = LerTextoCampo(l, QStringLiteral("chNFe"));
    InfEvento.dhEvento = LerDataHoraCampo(l, QStringLiteral("dhEvento"));
    InfEvento.tpEvento = StrToTpEventoNFe(ok, LerTextoCampo(l, QStringLiteral("tpEvento")));
    InfEvento.nSeqEvento = LerInteiroCampo(l, QStringLiteral("nSeqEvento"));
    InfEvento.versaoEvento = LerTextoCampo(l, QStringLiteral("verEvento"));
    if (!l.rExtrai(3, QStringLiteral("detEvento")).isEmpty()) LerDetalhe();
  }
  LerAssinatura();
  return true;
}

void TRetEventoNFe::LerDetalhe() {
  TLeitor& l = Leitor;
  TDetEvento& det = InfEvento.detEvento;
  bool ok = false;
  det.xCorrecao = LerTextoCampo(l, QStringLiteral("xCorrecao"));
  det.SetxCondUso(LerTextoCampo(l, QStringLiteral("xCondUso")));
  det.nProt = LerTextoCampo(l, QStringLiteral("nProt"));
  det.xJust = LerTextoCampo(l, QStringLiteral("xJust"));
  det.cOrgaoAutor = LerInteiroCampo(l, QStringLiteral("cOrgaoAutor"));
  det.tpAutor = StrToTipoAutor(ok, LerTextoCampo(l, QStringLiteral("tpAutor")));
  det.verAplic = LerTextoCampo(l, QStringLiteral("verAplic"));
  det.dhEmi = LerDataHoraCampo(l, QStringLiteral("dhEmi"));
  det.tpNF = StrToTipoNFe(ok, LerTextoCampo(l, QStringLiteral("tpNF")));
  det.IE = LerTextoCampo(l, QStringLiteral("IE"));
  LerDestinatario();
}

void TRetEventoNFe::LerDestinatario() {
  TLeitor& l = Leitor;
  if (l.rExtrai(4, QStringLiteral("dest")).isEmpty()) return;
  TDetEvento& det = InfEvento.detEvento;
  det.dest.UF = LerTextoCampo(l, QStringLiteral("UF"));
  det.dest.CNPJCPF = l.rCampoCNPJCPF();
  det.dest.idEstrangeiro = LerTextoCampo(l, QStringLiteral("idEstrangeiro"));
  det.dest.IE = LerTextoCampo(l, QStringLiteral("IE"));
  det.vNF = ValorEventoLido(l, QStringLiteral("vNF"));
  det.vICMS = ValorEventoLido(l, QStringLiteral("vICMS"));
  det.vST = ValorEventoLido(l, QStringLiteral("vST"));
}

void TRetEventoNFe::LerAssinatura() {
  TLeitor& l = Leitor;
  if (!l.rExtrai(2, QStringLiteral("Signature")).isEmpty()) LerAssinaturaGrupo(l, signature);
}

bool TRetEventoNFe::LerResposta() {
  TLeitor& l = Leitor;
  QString raiz = QStringLiteral("retEnvEvento");
  if (l.rExtrai(1, raiz).isEmpty()) {
    raiz = QStringLiteral("retEvento");
    if (l.rExtrai(1, raiz).isEmpty()) return false;
  }
  versao = l.rAtributo(QStringLiteral("versao"));
  idLote = LerInteiro64Campo(l, QStringLiteral("idLote"));
  tpAmb = LerAmbienteCampo(l);
  verAplic = LerTextoCampo(l, QStringLiteral("verAplic"));
  cOrgao = LerInteiroCampo(l, QStringLiteral("cOrgao"));
  cStat = LerInteiroCampo(l, QStringLiteral("cStat"));
  xMotivo = LerTextoCampo(l, QStringLiteral("xMotivo"));
  for (int n = 1;; ++n) {
    const QString grupo = l.rExtrai(2, QStringLiteral("infEvento"), {}, n);
    if (grupo.isEmpty()) break;
    TRetInfEvento& item = retEvento.New().RetInfEvento;
    item.XML = grupo;
    LerItemResposta(item);
  }
  return true;
}

void TRetEventoNFe::LerItemResposta(TRetInfEvento& item) {
  TLeitor& l = Leitor;
  bool ok = false;
  item.Id = l.rAtributo(QStringLiteral("Id"));
  item.tpAmb = LerAmbienteCampo(l);
  item.verAplic = LerTextoCampo(l, QStringLiteral("verAplic"));
  item.cOrgao = LerInteiroCampo(l, QStringLiteral("cOrgao"));
  item.cStat = LerInteiroCampo(l, QStringLiteral("cStat"));
  item.xMotivo = LerTextoCampo(l, QStringLiteral("xMotivo"));
  item.chNFe = LerTextoCampo(l, QStringLiteral("chNFe"));
  item.tpEvento = StrToTpEventoNFe(ok, LerTextoCampo(l, QStringLiteral("tpEvento")));
  item.xEvento = LerTextoCampo(l, QStringLiteral("xEvento"));
  item.nSeqEvento = LerInteiroCampo(l, QStringLiteral("nSeqEvento"));
  item.CNPJDest = LerTextoCampo(l, QStringLiteral("CNPJDest"));
  if (item.CNPJDest.isEmpty()) item.CNPJDest = LerTextoCampo(l, QStringLiteral("CPFDest"));
  item.emailDest = LerTextoCampo(l, QStringLiteral("emailDest"));
  item.cOrgaoAutor = LerInteiroCampo(l, QStringLiteral("cOrgaoAutor"));
  item.dhRegEvento = LerDataHoraCampo(l, QStringLiteral("dhRegEvento"));
  item.nProt = LerTextoCampo(l, QStringLiteral("nProt"));
  for (int m = 1;; ++m) {
    const QString pendente = l.rExtrai(3, QStringLiteral("chNFePend"), {}, m);
    if (pendente.isEmpty()) break;
    item.chNFePend.New().ChavePend = LerTextoCampo(l, QStringLiteral("chNFePend"));
  }
}
