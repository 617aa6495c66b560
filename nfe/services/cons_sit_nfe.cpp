#include "nfe/services/cons_sit_nfe.h"

#include "nfe/services/mensagem_nfe.h"

namespace {
using Tipo = TnfTipoCampo;

// The statuses whose answer carries the document's protocol.
bool StatusComProtocolo(int cStat) {
  switch (cStat) {
    case 100: case 101: case 104: case 110: case 150: case 151: case 155: case 301: case 302: case 303:
      return true;
    default:
      return false;
  }
}

bool StatusCancelado(int cStat) { return cStat == 101 || cStat == 151 || cStat == 155; }
}  // namespace

bool TConsSitNFe::GerarXML() {
  IniciarGerador(Gerador);
  Gerador.wGrupo(QStringLiteral("consSitNFe ") + NameSpaceNFe() + QStringLiteral(" versao=\"") + Versao + u'"');
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("EP03"), QStringLiteral("tpAmb"), 1, 1, 1, TipoAmbienteToStr(tpAmb),
                 QStringLiteral("Identificação do Ambiente"));
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("EP04"), QStringLiteral("xServ"), 9, 9, 1, QStringLiteral("CONSULTAR"),
                 QStringLiteral("Descrição do serviço"));
  Gerador.wCampo(Tipo::tcEsp, QStringLiteral("EP05"), QStringLiteral("chNFe"), 44, 44, 1, chNFe,
                 QStringLiteral("Chave da NFe"));
  Gerador.wGrupo(QStringLiteral("/consSitNFe"));
  return GeradorSemAlertas(Gerador);
}

QString TConsSitNFe::ObterNomeArquivo() const { return DigitosNomeArquivo(chNFe) + QStringLiteral("-ped-sit.xml"); }

bool TRetConsSitNFe::LerXml() {
  return LerSemExcecao([this] { return Ler(); });
}

bool TRetConsSitNFe::Ler() {
  TLeitor& l = Leitor;
  if (l.rExtrai(1, QStringLiteral("retConsSitNFe")).isEmpty()) return false;
  versao = l.rAtributo(QStringLiteral("versao"));
  tpAmb = LerAmbienteCampo(l);
  verAplic = LerTextoCampo(l, QStringLiteral("verAplic"));
  nRec = LerTextoCampo(l, QStringLiteral("nRec"));
  cStat = LerInteiroCampo(l, QStringLiteral("cStat"));
  xMotivo = LerTextoCampo(l, QStringLiteral("xMotivo"));
  cUF = LerInteiroCampo(l, QStringLiteral("cUF"));
  dhRecbto = LerDataHoraCampo(l, QStringLiteral("dhRecbto"));
  chNfe = LerTextoCampo(l, QStringLiteral("chNFe"));
  if (StatusComProtocolo(cStat)) LerProtocolo();
  retCancNFe.cStat = 0;
  if (StatusCancelado(cStat)) LerCancelamento();
  LerEventos();
  return true;
}

void TRetConsSitNFe::LerProtocolo() {
  TLeitor& l = Leitor;
  const QString grupo = l.rExtrai(1, QStringLiteral("protNFe"));
  if (grupo.isEmpty()) return;
  XMLprotNFe = grupo;
  if (l.rExtrai(2, QStringLiteral("infProt")).isEmpty()) return;
  protNFe.tpAmb = LerAmbienteCampo(l);
  protNFe.verAplic = LerTextoCampo(l, QStringLiteral("verAplic"));
  protNFe.chNFe = LerTextoCampo(l, QStringLiteral("chNFe"));
  protNFe.dhRecbto = LerDataHoraCampo(l, QStringLiteral("dhRecbto"));
  protNFe.nProt = LerTextoCampo(l, QStringLiteral("nProt"));
  protNFe.digVal = LerTextoCampo(l, QStringLiteral("digVal"));
  protNFe.cStat = LerInteiroCampo(l, QStringLiteral("cStat"));
  protNFe.xMotivo = LerTextoCampo(l, QStringLiteral("xMotivo"));
  protNFe.cMsg = LerInteiroCampo(l, QStringLiteral("cMsg"));
  protNFe.xMsg = LerTextoCampo(l, QStringLiteral("xMsg"));
}

void TRetConsSitNFe::LerCancelamento() {
  TLeitor& l = Leitor;
  if (l.rExtrai(1, QStringLiteral("infCanc")).isEmpty()) return;
  retCancNFe.tpAmb = LerAmbienteCampo(l);
  retCancNFe.verAplic = LerTextoCampo(l, QStringLiteral("verAplic"));
  retCancNFe.cStat = LerInteiroCampo(l, QStringLiteral("cStat"));
  retCancNFe.xMotivo = LerTextoCampo(l, QStringLiteral("xMotivo"));
  retCancNFe.cUF = LerInteiroCampo(l, QStringLiteral("cUF"));
  retCancNFe.chNFE = LerTextoCampo(l, QStringLiteral("chNFe"));
  retCancNFe.dhRecbto = LerDataHoraCampo(l, QStringLiteral("dhRecbto"));
  retCancNFe.nProt = LerTextoCampo(l, QStringLiteral("nProt"));
}

void TRetConsSitNFe::LerEventos() {
  procEventoNFe.Clear();
  for (int n = 1;; ++n) {
    const QString grupo = Leitor.rExtrai(1, QStringLiteral("procEventoNFe"), {}, n);
    if (grupo.isEmpty()) break;
    TRetEventoNFe& evento = procEventoNFe.New().RetEventoNFe;
    evento.Leitor.Arquivo = grupo;
    evento.XML = grupo;
    evento.LerXml();
  }
}
