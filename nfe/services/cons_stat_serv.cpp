#include "nfe/services/cons_stat_serv.h"

#include "nfe/services/mensagem_nfe.h"

TConsStatServ::TConsStatServ(const QString& AVersao, const QString& ANameSpace, const QString& AtagGrupoMsg,
                             bool AGerarcUF)
    : FVersao(AVersao), FNameSpace(ANameSpace), FtagGrupoMsg(AtagGrupoMsg), FGerarcUF(AGerarcUF) {}

bool TConsStatServ::GerarXML() {
  using Tipo = TnfTipoCampo;
  IniciarGerador(Gerador);
  Gerador.wGrupo(QStringLiteral("consStatServ") + FtagGrupoMsg + u' ' + FNameSpace + QStringLiteral(" versao=\"") +
                 FVersao + u'"');
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("FP03"), QStringLiteral("tpAmb"), 1, 1, 1, TipoAmbienteToStr(tpAmb),
                 QStringLiteral("Identificação do Ambiente"));
  if (FGerarcUF)
    Gerador.wCampo(Tipo::tcInt, QStringLiteral("FP04"), QStringLiteral("cUF"), 2, 2, 1, cUF,
                   QStringLiteral("Código do UF (Unidade da Federação)"));
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("FP05"), QStringLiteral("xServ"), 6, 6, 1, QStringLiteral("STATUS"),
                 QStringLiteral("Descrição do serviço"));
  Gerador.wGrupo(QStringLiteral("/consStatServ") + FtagGrupoMsg);
  return GeradorSemAlertas(Gerador);
}

QString TConsStatServ::ObterNomeArquivo() const { return CarimboNomeArquivo() + QStringLiteral("-ped-sta.xml"); }

TRetConsStatServ::TRetConsStatServ(const QString& AtagGrupoMsg) : FtagGrupoMsg(AtagGrupoMsg) {}

bool TRetConsStatServ::LerXml() {
  return LerSemExcecao([this] { return Ler(); });
}

bool TRetConsStatServ::Ler() {
  TLeitor& l = Leitor;
  if (l.rExtrai(1, QStringLiteral("retConsStatServ") + FtagGrupoMsg).isEmpty()) return false;
  versao = l.rAtributo(QStringLiteral("versao"));
  tpAmb = LerAmbienteCampo(l);
  verAplic = LerTextoCampo(l, QStringLiteral("verAplic"));
  cStat = LerInteiroCampo(l, QStringLiteral("cStat"));
  xMotivo = LerTextoCampo(l, QStringLiteral("xMotivo"));
  cUF = LerInteiroCampo(l, QStringLiteral("cUF"));
  dhRecbto = LerDataHoraCampo(l, QStringLiteral("dhRecbto"));
  tMed = LerInteiroCampo(l, QStringLiteral("tMed"));
  dhRetorno = LerDataHoraCampo(l, QStringLiteral("dhRetorno"));
  xObs = LerTextoCampo(l, QStringLiteral("xObs"));
  return true;
}
