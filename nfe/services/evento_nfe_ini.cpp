// The batch loaded from the event INI: sections EVENTO001, EVENTO002, ...
// until one without chNFe (or with "FIM"); the EPEC recipient in DEST.
#include "nfe/services/evento_nfe.h"

#include "nfe/model/rotinas_texto.h"
#include "nfe/services/ini_texto.h"

namespace {
// A value that does not read is the zero date.
QDateTime DataHoraIniEvento(const TIniTexto& ini, const QString& secao, const QString& chave) {
  try {
    return TextoParaDataHora(ini.ReadString(secao, chave));
  } catch (const EConvertError&) {
    return {};
  }
}

// Decimal text with "." or ",", 0 when empty or no number; four decimals.
Decimal ValorIniEvento(const TIniTexto& ini, const QString& secao, const QString& chave) {
  return Decimal::DeDouble(TextoParaNumero(ini.ReadString(secao, chave), 0));
}

int InteiroIniEvento(const TIniTexto& ini, const QString& secao, const QString& chave, int padrao) {
  return static_cast<int>(ini.ReadInteger(secao, chave, padrao));
}

void LerEPECIni(const TIniTexto& ini, const QString& secao, TDetEvento& det) {
  bool ok = false;
  det.cOrgaoAutor = InteiroIniEvento(ini, secao, QStringLiteral("cOrgaoAutor"), 0);
  det.tpAutor = StrToTipoAutor(ok, ini.ReadString(secao, QStringLiteral("tpAutor"), QStringLiteral("1")));
  det.verAplic = ini.ReadString(secao, QStringLiteral("verAplic"), QStringLiteral("1.0"));
  det.dhEmi = DataHoraIniEvento(ini, secao, QStringLiteral("dhEmi"));
  det.tpNF = StrToTipoNFe(ok, ini.ReadString(secao, QStringLiteral("tpNF"), QStringLiteral("1")));
  det.IE = ini.ReadString(secao, QStringLiteral("IE"));
  const QString dest = QStringLiteral("DEST");
  det.dest.UF = ini.ReadString(dest, QStringLiteral("DestUF"));
  det.dest.CNPJCPF = ini.ReadString(dest, QStringLiteral("DestCNPJCPF"));
  det.dest.IE = ini.ReadString(dest, QStringLiteral("DestIE"));
  det.vNF = ValorIniEvento(ini, secao, QStringLiteral("vNF"));
  det.vICMS = ValorIniEvento(ini, secao, QStringLiteral("vICMS"));
  det.vST = ValorIniEvento(ini, secao, QStringLiteral("vST"));
}

void LerDetalheIni(const TIniTexto& ini, const QString& secao, TDetEvento& det) {
  det.xCorrecao = ini.ReadString(secao, QStringLiteral("xCorrecao"));
  det.SetxCondUso(ini.ReadString(secao, QStringLiteral("xCondUso")));
  det.nProt = ini.ReadString(secao, QStringLiteral("nProt"));
  det.xJust = ini.ReadString(secao, QStringLiteral("xJust"));
  det.cOrgaoAutor = InteiroIniEvento(ini, secao, QStringLiteral("cOrgaoAutor"), 0);
  det.verAplic = ini.ReadString(secao, QStringLiteral("verAplic"), QStringLiteral("1.0"));
  det.chNFeRef = ini.ReadString(secao, QStringLiteral("chNFeRef"));
}

void LerEventoIni(const TIniTexto& ini, const QString& secao, bool CCe, TInfEvento& ev) {
  ev.SetcOrgao(InteiroIniEvento(ini, secao, QStringLiteral("cOrgao"), 0));
  ev.CNPJ = ini.ReadString(secao, QStringLiteral("CNPJ"));
  ev.chNFe = ini.ReadString(secao, QStringLiteral("chNFe"));
  ev.dhEvento = DataHoraIniEvento(ini, secao, QStringLiteral("dhEvento"));
  bool ok = false;
  ev.tpEvento = CCe ? TnfTpEvento::teCCe : StrToTpEventoNFe(ok, ini.ReadString(secao, QStringLiteral("tpEvento")));
  ev.nSeqEvento = InteiroIniEvento(ini, secao, QStringLiteral("nSeqEvento"), 1);
  ev.versaoEvento = ini.ReadString(secao, QStringLiteral("versaoEvento"), QStringLiteral("1.00"));
  if (ev.tpEvento == TnfTpEvento::teEPECNFe)
    LerEPECIni(ini, secao, ev.detEvento);
  else
    LerDetalheIni(ini, secao, ev.detEvento);
}
}  // namespace

bool TEventoNFe::LerFromIni(const QString& AIniString, bool CCe) {
  Evento.Clear();
  const TIniTexto ini(AIniString);
  idLote = ini.ReadInteger(QStringLiteral("EVENTO"), QStringLiteral("idLote"),
                           ini.ReadInteger(QStringLiteral("CCE"), QStringLiteral("idLote"), 0));
  for (int n = 1;; ++n) {
    const QString secao = QStringLiteral("EVENTO") + InteiroComZeros(n, 3);
    const QString chave = ini.ReadString(secao, QStringLiteral("chNFe"), QStringLiteral("FIM"));
    if (chave.isEmpty() || chave == u"FIM") break;
    LerEventoIni(ini, secao, CCe, Evento.New().InfEvento);
  }
  return true;
}
