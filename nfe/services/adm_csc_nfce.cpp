#include "nfe/services/adm_csc_nfce.h"

#include "nfe/model/datas_xml.h"
#include "nfe/services/mensagem_nfe.h"

bool TAdmCSCNFCe::GerarXML() {
  using Tipo = TnfTipoCampo;
  IniciarGerador(Gerador);
  Gerador.wGrupo(QStringLiteral("admCscNFCe ") + NameSpaceNFe() + QStringLiteral(" versao=\"") + Versao + u'"');
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("AP03"), QStringLiteral("tpAmb"), 1, 1, 1, TipoAmbienteToStr(tpAmb),
                 QStringLiteral("Identificação do Ambiente"));
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("AP04"), QStringLiteral("indOp"), 1, 1, 1, IndOperacaoToStr(indOP),
                 QStringLiteral("Indicador de Operação"));
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("AP05"), QStringLiteral("raizCNPJ"), 8, 8, 1, raizCNPJ,
                 QStringLiteral("Raiz do CNPJ"));
  if (indOP == TnfIndOperacao::ioRevogaCSC) {
    Gerador.wGrupo(QStringLiteral("dadosCsc"));
    Gerador.wCampo(Tipo::tcStr, QStringLiteral("AP07"), QStringLiteral("idCsc"), 6, 6, 1,
                   FormatarInteiroComZeros(idCsc, 6), QStringLiteral("Identificador do CSC"));
    Gerador.wCampo(Tipo::tcStr, QStringLiteral("AP08"), QStringLiteral("codigoCsc"), 16, 16, 1, codigoCsc,
                   QStringLiteral("Código do CSC"));
    Gerador.wGrupo(QStringLiteral("/dadosCsc"));
  }
  Gerador.wGrupo(QStringLiteral("/admCscNFCe"));
  return GeradorSemAlertas(Gerador);
}

QString TAdmCSCNFCe::ObterNomeArquivo() const { return CarimboNomeArquivo() + QStringLiteral("-ped-csc.xml"); }

bool TRetAdmCSCNFCe::LerXml() {
  return LerSemExcecao([this] { return Ler(); });
}

bool TRetAdmCSCNFCe::Ler() {
  TLeitor& l = Leitor;
  GrupoTextoInteiro(l);
  if (l.rExtrai(1, QStringLiteral("retAdmCscNFCe")).isEmpty()) return false;
  versao = l.rAtributo(QStringLiteral("versao"));
  tpAmb = LerAmbienteCampo(l);
  bool ok = false;
  indOP = StrToIndOperacao(ok, LerTextoCampo(l, QStringLiteral("indOp")));
  cStat = LerInteiroCampo(l, QStringLiteral("cStat"));
  xMotivo = LerTextoCampo(l, QStringLiteral("xMotivo"));
  dadosCsc.Clear();
  for (int n = 1; !l.rExtrai(2, QStringLiteral("dadosCsc"), {}, n).isEmpty(); ++n) {
    TRetdadosCscCollectionItem& item = dadosCsc.New();
    item.idCsc = LerInteiroCampo(l, QStringLiteral("idCsc"));
    item.codigoCsc = LerTextoCampo(l, QStringLiteral("codigoCsc"));
  }
  if (dadosCsc.Count() == 0) dadosCsc.New();
  return true;
}
