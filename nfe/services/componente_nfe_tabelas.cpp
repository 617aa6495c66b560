// The NF-e component's tables: status-code sets, authorisation layouts,
// schemas, endpoint lookups by layout and the contingency key.
#include "nfe/model/enumerados.h"
#include "nfe/model/eventos.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/model/rotinas_xml.h"
#include "nfe/services/componente_nfe.h"

bool TVAZaNFe::CstatConfirmada(int AValue) {
  switch (AValue) {
    case 100: case 110: case 150: case 301: case 302: case 303: return true;
    default: return false;
  }
}

bool TVAZaNFe::CstatProcessado(int AValue) { return CstatConfirmada(AValue); }

bool TVAZaNFe::CstatCancelada(int AValue) { return AValue == 101 || AValue == 151 || AValue == 155; }

bool TVAZaNFe::EhAutorizacao(TnfVersaoDF AVersao, TnfModeloDF AModelo, int AUFCodigo) {
  switch (AVersao) {
    case TnfVersaoDF::ve310: return !(AModelo == TnfModeloDF::moNFCe && AUFCodigo == 13);
    case TnfVersaoDF::ve400: return true;
    default: return false;
  }
}

TSchemaNFe TVAZaNFe::IdentificaSchema(const QString& AXML) {
  if (AXML.contains(QStringLiteral("<infNFe"))) return TSchemaNFe::schNfe;
  if (AXML.contains(QStringLiteral("<infCanc"))) return TSchemaNFe::schcancNFe;
  if (AXML.contains(QStringLiteral("<infInut"))) return TSchemaNFe::schInutNFe;
  if (!AXML.contains(QStringLiteral("<infEvento"))) return TSchemaNFe::schNfe;
  const QString tipo = ConteudoEntreMarcas(AXML, QStringLiteral("<tpEvento>"), QStringLiteral("</tpEvento>")).trimmed();
  if (tipo == QLatin1String("110111")) return TSchemaNFe::schEnvEventoCancNFe;
  if (tipo == QLatin1String("210200") || tipo == QLatin1String("210210") || tipo == QLatin1String("210220") ||
      tipo == QLatin1String("210240"))
    return TSchemaNFe::schEnvConfRecebto;
  if (tipo == QLatin1String("110140")) return TSchemaNFe::schEnvEPEC;
  return TSchemaNFe::schEnvCCe;
}

QString TVAZaNFe::GerarNomeArqSchema(TLayOut ALayOut, double VersaoServico) {
  double versao = VersaoServico;
  return LocalizarSchema(ObterSchemaDoServico(LayOutParaServico(ALayOut)), versao);
}

QString TVAZaNFe::GerarNomeArqSchemaEvento(TSchemaNFe ASchemaEventoNFe, double VersaoServico) {
  if (VersaoServico == 0) return {};
  QString pasta = Configuracoes().Arquivos().PathSchemas();
  if (!pasta.endsWith(u'/') && !pasta.endsWith(u'\\')) pasta += u'/';
  return pasta + SchemaEventoParaTexto(ASchemaEventoNFe) + QStringLiteral("_v") +
         NumeroParaTexto(VersaoServico, QStringLiteral("0.00")) + QStringLiteral(".xsd");
}

void TVAZaNFe::LerServicoDeParams(TLayOut LayOutServico, double& Versao, QString& URL, QString& Servico,
                                  QString& SoapAction) {
  const TConfiguracoesNFe& c = Configuracoes();
  QString uf;
  switch (c.Geral().FormaEmissao) {
    case TnfTipoEmissao::teSVCAN: uf = QStringLiteral("SVC-AN"); break;
    case TnfTipoEmissao::teSVCRS: uf = QStringLiteral("SVC-RS"); break;
    default: uf = c.WebServices().UF(); break;
  }
  Versao = VersaoDFParaNumero(c.Geral().VersaoDF);
  URL.clear();
  Servico.clear();
  SoapAction.clear();
  TVAZaDFe::LerServicoDeParams(GetNomeModeloDFe(), uf, c.WebServices().Ambiente, LayOutParaServico(LayOutServico),
                               Versao, URL, Servico, SoapAction);
}

QString TVAZaNFe::LerVersaoDeParams(TLayOut LayOutServico) {
  const TConfiguracoesNFe& c = Configuracoes();
  const double versao = TVAZaDFe::LerVersaoDeParams(GetNomeModeloDFe(), c.WebServices().UF(), c.WebServices().Ambiente,
                                                    LayOutParaServico(LayOutServico),
                                                    VersaoDFParaNumero(c.Geral().VersaoDF));
  return NumeroParaTexto(versao, QStringLiteral("0.00"));
}

namespace {
// The two digits of the state in the contingency key.
QString UFChaveContingenciaNFe(const TNFe& n) {
  if (n.Dest.EnderDest.UF == QLatin1String("EX")) return QStringLiteral("99");
  const int cMun = n.Ide.tpNF == TnfTipoNFe::tnSaida ? n.Dest.EnderDest.cMun : n.Emit.EnderEmit.cMun;
  return QString::number(cMun).left(2);
}

QString TipoEmissaoChaveContingenciaNFe(TnfTipoEmissao tpEmis) {
  switch (tpEmis) {
    case TnfTipoEmissao::teContingencia:
    case TnfTipoEmissao::teFSDA:
    case TnfTipoEmissao::teSVCAN:
    case TnfTipoEmissao::teSVCRS: return TipoEmissaoToStr(tpEmis);
    default: return QStringLiteral("0");
  }
}
}  // namespace

QString TVAZaNFe::GerarChaveContingencia(const TNFe& FNFe) {
  const bool exterior = FNFe.Dest.EnderDest.UF == QLatin1String("EX");
  const TICMSTot& t = FNFe.Total.ICMSTot;
  QString chave = UFChaveContingenciaNFe(FNFe);
  chave += TipoEmissaoChaveContingenciaNFe(FNFe.Ide.tpEmis);
  chave += exterior ? QString(14, u'0') : PreencherEsquerda(ExtrairDigitos(FNFe.Dest.CNPJCPF), 14, u'0');
  chave += PreencherEsquerda(QString::number(t.vNF.Arredondar(2).Bruto() / 100), 14, u'0');
  chave += t.vICMS != Decimal() ? u'1' : u'2';
  chave += t.vST != Decimal() ? u'1' : u'2';
  chave += InteiroComZeros(FNFe.Ide.dEmi.date().day(), 2);
  return chave + QString::number(CalcularDigitoModulo11(chave));
}
