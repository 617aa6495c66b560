#include "nfe/services/cons_cad.h"

#include "nfe/model/rotinas_texto.h"
#include "nfe/services/mensagem_nfe.h"

namespace {
using Tipo = TnfTipoCampo;

// Trimmed and left-filled with zeros to largura when shorter and not empty.
QString DocumentoCadastro(TLeitor& l, const QString& tag, int largura, const QString& parada = {}) {
  const QString doc = ValorCampoParaTexto(l.rCampo(Tipo::tcStr, tag, parada)).trimmed();
  return doc.isEmpty() || doc.size() >= largura ? doc : PreencherEsquerda(doc, largura, u'0');
}
}  // namespace

bool TConsCad::GerarXML() {
  IniciarGerador(Gerador);
  Gerador.wGrupo(QStringLiteral("ConsCad ") + NameSpaceNFe() + QStringLiteral(" versao=\"") + Versao + u'"');
  Gerador.wGrupo(QStringLiteral("infCons"));
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("GP04"), QStringLiteral("xServ"), 8, 8, 1, QStringLiteral("CONS-CAD"),
                 QStringLiteral("Descrição do serviço"));
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("GP05"), QStringLiteral("UF"), 2, 2, 1, UF, QStringLiteral("Sigla da UF"));
  if (!IE.isEmpty())
    Gerador.wCampo(Tipo::tcStr, QStringLiteral("GP06"), QStringLiteral("IE"), 2, 14, 1, IE,
                   QStringLiteral("Inscrição Estadual"));
  else if (!CNPJ.isEmpty())
    Gerador.wCampoCNPJCPF(QStringLiteral("GP07"), QStringLiteral("CNPJ"), CNPJ, true, true);
  else if (!CPF.isEmpty())
    Gerador.wCampoCNPJCPF(QStringLiteral("GP08"), QStringLiteral("CPF"), CPF, true, true);
  Gerador.wGrupo(QStringLiteral("/infCons"));
  Gerador.wGrupo(QStringLiteral("/ConsCad"));
  return GeradorSemAlertas(Gerador);
}

bool TRetConsCad::LerXML() {
  return LerSemExcecao([this] { return Ler(); });
}

// The query's own fields stop at the first establishment, so an infCons
// without an IE does not take the first establishment's.
bool TRetConsCad::Ler() {
  TLeitor& l = Leitor;
  GrupoTextoInteiro(l);
  versao = l.rAtributo(QStringLiteral("versao"));
  if (l.rExtrai(1, QStringLiteral("infCons")).isEmpty()) return false;
  const QString parada = QStringLiteral("infCad");
  CNPJ = DocumentoCadastro(l, QStringLiteral("CNPJ"), 14, parada);
  CPF = DocumentoCadastro(l, QStringLiteral("CPF"), 11, parada);
  verAplic = LerTextoCampo(l, QStringLiteral("verAplic"));
  cStat = LerInteiroCampo(l, QStringLiteral("cStat"));
  xMotivo = LerTextoCampo(l, QStringLiteral("xMotivo"));
  UF = ValorCampoParaTexto(l.rCampo(Tipo::tcStr, QStringLiteral("UF"), parada));
  IE = ValorCampoParaTexto(l.rCampo(Tipo::tcStr, QStringLiteral("IE"), parada));
  dhCons = LerDataHoraCampo(l, QStringLiteral("dhCons"));
  cUF = LerInteiroCampo(l, QStringLiteral("cUF"));
  InfCad.Clear();
  for (int n = 1;; ++n) {
    if (l.rExtrai(2, QStringLiteral("infCad"), {}, n).isEmpty()) break;
    LerEstabelecimento(InfCad.New());
  }
  if (InfCad.Count() == 0) InfCad.New();
  return true;
}

void TRetConsCad::LerEstabelecimento(TInfCadCollectionItem& item) {
  TLeitor& l = Leitor;
  item.IE = LerTextoCampo(l, QStringLiteral("IE"));
  item.CNPJ = DocumentoCadastro(l, QStringLiteral("CNPJ"), 14);
  item.CPF = DocumentoCadastro(l, QStringLiteral("CPF"), 11);
  item.UF = LerTextoCampo(l, QStringLiteral("UF"));
  item.cSit = LerInteiroCampo(l, QStringLiteral("cSit"));
  item.indCredNFe = LerInteiroCampo(l, QStringLiteral("indCredNFe"));
  item.indCredCTe = LerInteiroCampo(l, QStringLiteral("indCredCTe"));
  item.xNome = LerTextoCampo(l, QStringLiteral("xNome"));
  item.xFant = LerTextoCampo(l, QStringLiteral("xFant"));
  item.xRegApur = LerTextoCampo(l, QStringLiteral("xRegApur"));
  item.CNAE = LerInteiroCampo(l, QStringLiteral("CNAE"));
  item.dIniAtiv = LerDataCampo(l, QStringLiteral("dIniAtiv"));
  item.dUltSit = LerDataCampo(l, QStringLiteral("dUltSit"));
  item.dBaixa = LerDataCampo(l, QStringLiteral("dBaixa"));
  item.IEUnica = LerTextoCampo(l, QStringLiteral("IEUnica"));
  item.IEAtual = LerTextoCampo(l, QStringLiteral("IEAtual"));
  item.xLgr = LerTextoCampo(l, QStringLiteral("xLgr"));
  item.nro = LerTextoCampo(l, QStringLiteral("nro"));
  item.xCpl = LerTextoCampo(l, QStringLiteral("xCpl"));
  item.xBairro = LerTextoCampo(l, QStringLiteral("xBairro"));
  item.cMun = LerInteiroCampo(l, QStringLiteral("cMun"));
  item.xMun = LerTextoCampo(l, QStringLiteral("xMun"));
  item.CEP = LerInteiroCampo(l, QStringLiteral("CEP"));
}
