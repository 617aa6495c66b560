// The last groups of infNFe: additional information, export, purchase,
// sugar cane and the technical responsible.
#include "nfe/model/estados.h"
#include "nfe/model/modelo_assinatura.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/nfe_escritor.h"
#include "nfe/model/nfe_escritor_campos.h"

using namespace nfe_escritor;

namespace {
using TcFech = TnfTipoCampo;

// The value of an attribute written inside a group tag: the element writer
// writes tag texts as given, so a typed "&", "<" or quote is escaped here.
QString AtributoFech(const QString& valor) {
  QString r = valor;
  return r.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'"', QStringLiteral("&quot;"));
}

// obsCont and obsFisco differ in their codes and in obsFisco's trimmed field
// name.
struct ObservacaoFech {
  const char16_t* tag;
  const char16_t* id;
  const char16_t* idAlerta;
  const char16_t* idTexto;
  const char16_t* descricao;
};
const ObservacaoFech kObsContFech{u"obsCont", u"Z04", u"ZO5", u"Z06", u"Observações de interesse do contribuite"};
const ObservacaoFech kObsFiscoFech{u"obsFisco", u"Z07", u"ZO8", u"Z09", u"Observações de interesse do fisco"};

template <class Lista>
void EscreverObservacoesFech(TGerador& g, const ObservacaoFech& o, const Lista& lista, bool aparar) {
  const QString tag = Texto(o.tag);
  LimiteOcorrencias(g, lista.Count(), 10, o.id, o.tag, o.descricao);
  for (const auto& item : lista) {
    const QString campo = aparar ? item.xCampo.trimmed() : item.xCampo;
    g.wGrupo(tag + QStringLiteral(" xCampo=\"") + AtributoFech(campo) + u'"', Texto(o.id));
    if (item.xCampo.trimmed().size() > 20)
      Alerta(g, o.idAlerta, u"xCampo", u"Identificação do Campo", QStringLiteral("Tamanho maior que o máximo permitido"));
    if (Branco(item.xCampo))
      Alerta(g, o.idAlerta, u"xCampo", u"Identificação do Campo", QStringLiteral("Nenhum valor informado"));
    Campo(g, TcFech::tcStr, o.idTexto, u"xTexto", 1, 60, 1, item.xTexto, u"Conteúdo do Campo");
    g.wGrupo(u'/' + tag);
  }
}

const char16_t* const kDescricaoEmbarqueFech = u"Sigla da UF onde ocorrerá o embarque dos produtos";
const char16_t* const kDescricaoLocalFech = u"Local onde ocorrerá o embarque dos produtos";
}  // namespace

void TNFeW::GerarGrupoInfAdic() {
  const TInfAdic& i = NFe.InfAdic;
  if (Branco(i.infAdFisco) && Branco(i.infCpl) && i.obsCont.Count() == 0 && i.obsFisco.Count() == 0 &&
      i.procRef.Count() == 0)
    return;
  Grupo(Gerador, u"infAdic", u"Z01");
  Campo(Gerador, TcFech::tcStr, u"Z02", u"infAdFisco", 1, 2000, 0, i.infAdFisco,
        u"Informações adicionais de interesse do Fisco");
  Campo(Gerador, TcFech::tcStr, u"Z03", u"infCpl", 1, 5000, 0, i.infCpl,
        u"Informações complementares de interesse do contribuinte");
  GerarGrupoObsCont();
  GerarGrupoObsFisco();
  GerarGrupoProcRef();
  Grupo(Gerador, u"/infAdic");
}

void TNFeW::GerarGrupoObsCont() { EscreverObservacoesFech(Gerador, kObsContFech, NFe.InfAdic.obsCont, false); }

void TNFeW::GerarGrupoObsFisco() { EscreverObservacoesFech(Gerador, kObsFiscoFech, NFe.InfAdic.obsFisco, true); }

void TNFeW::GerarGrupoProcRef() {
  for (const TprocRefCollectionItem& p : NFe.InfAdic.procRef) {
    Grupo(Gerador, u"procRef", u"Z10");
    Campo(Gerador, TcFech::tcStr, u"Z11", u"nProc", 1, 60, 1, p.nProc, u"Identificador do processo ou ato concessório");
    Campo(Gerador, TcFech::tcStr, u"Z12", u"indProc", 1, 1, 1, IndicadorProcessoToStr(p.indProc),
          u"Indicador da origem do processo");
    Grupo(Gerador, u"/procRef");
  }
}

void TNFeW::GerarGrupoExporta() {
  const TExporta& e = NFe.exporta;
  const bool atual = NFe.infNFe.Versao() >= 3.10;
  const QString& uf = atual ? e.UFSaidaPais : e.UFembarq;
  const QString& local = atual ? e.xLocExporta : e.xLocEmbarq;
  if (Branco(uf) && Branco(local)) return;
  const char16_t* tagUF = atual ? u"UFSaidaPais" : u"UFEmbarq";
  Grupo(Gerador, u"exporta", ChaveTxt(NFe.infNFe.Versao(), u"ZA", u"ZA01"));
  Campo(Gerador, TcFech::tcStr, u"ZA02", tagUF, 2, 2, 1, uf, kDescricaoEmbarqueFech);
  if (!VerificarUF(uf)) Alerta(Gerador, u"ZA02", tagUF, kDescricaoEmbarqueFech, ConteudoInvalido());
  Campo(Gerador, TcFech::tcStr, u"ZA03", atual ? u"xLocExporta" : u"xLocEmbarq", 1, 60, 1, local,
        kDescricaoLocalFech);
  if (atual) Campo(Gerador, TcFech::tcStr, u"ZA04", u"xLocDespacho", 1, 60, 0, e.xLocDespacho, u"Local de Despacho");
  Grupo(Gerador, u"/exporta");
}

void TNFeW::GerarGrupoCompra() {
  const TCompra& c = NFe.compra;
  if (Branco(c.xNEmp) && Branco(c.xPed) && Branco(c.xCont)) return;
  Grupo(Gerador, u"compra", ChaveTxt(NFe.infNFe.Versao(), u"ZB", u"ZB01"));
  Campo(Gerador, TcFech::tcStr, u"ZB02", u"xNEmp", 1, 22, 0, c.xNEmp, u"Nota de Empenho");
  Campo(Gerador, TcFech::tcStr, u"ZB03", u"xPed", 1, 60, 0, c.xPed, u"Pedido");
  Campo(Gerador, TcFech::tcStr, u"ZB04", u"xCont", 1, 60, 0, c.xCont, u"Contrato");
  Grupo(Gerador, u"/compra");
}

void TNFeW::GerarGrupoCana() {
  const TCana& c = NFe.cana;
  if (Branco(c.safra) && Branco(c.ref) && c.fordia.Count() == 0 && c.deduc.Count() == 0) return;
  Grupo(Gerador, u"cana", ChaveTxt(NFe.infNFe.Versao(), u"ZC", u"ZC01"));
  Campo(Gerador, TcFech::tcStr, u"ZC02", u"safra", 4, 9, 0, c.safra, u"Identificação da safra");
  Campo(Gerador, TcFech::tcStr, u"ZC03", u"ref", 4, 9, 0, c.ref, u"Mês e ano de referência");
  GerarGrupoForDia();
  Campo(Gerador, TcFech::tcDe10, u"ZC07", u"qTotMes", 1, 21, 1, c.qTotMes, u"Quantidade Total do Mês");
  Campo(Gerador, TcFech::tcDe10, u"ZC08", u"qTotAnt", 1, 21, 1, c.qTotAnt, u"Quantidade Total Anterior");
  Campo(Gerador, TcFech::tcDe10, u"ZC09", u"qTotGer", 1, 21, 1, c.qTotGer, u"Quantidade Total Geral");
  GerarGrupoDeduc();
  Campo(Gerador, TcFech::tcDe2, u"ZC13", u"vFor", 1, 15, 1, c.vFor, u"Valor dos Fornecimentos");
  Campo(Gerador, TcFech::tcDe2, u"ZC14", u"vTotDed", 1, 15, 1, c.vTotDed, u"Valor Total da Dedução");
  Campo(Gerador, TcFech::tcDe2, u"ZC15", u"vLiqFor", 1, 15, 1, c.vLiqFor, u"Valor Líquido dos Fornecimentos");
  Grupo(Gerador, u"/cana");
}

void TNFeW::GerarGrupoForDia() {
  const TForDiaCollection& dias = NFe.cana.fordia;
  LimiteOcorrencias(Gerador, dias.Count(), 31, u"ZC04", u"forDia", u"Grupo de Fornecimento diário de cana");
  for (const TForDiaCollectionItem& d : dias) {
    Gerador.wGrupo(QStringLiteral("forDia dia=\"%1\"").arg(d.dia), QStringLiteral("ZC04"));
    Campo(Gerador, TcFech::tcDe10, u"ZC06", u"qtde", 11, 21, 1, d.qtde, u"Quantidade");
    Grupo(Gerador, u"/forDia");
  }
}

void TNFeW::GerarGrupoDeduc() {
  const TDeducCollection& deducoes = NFe.cana.deduc;
  LimiteOcorrencias(Gerador, deducoes.Count(), 10, u"ZC10", u"deduc", u"Grupo de Deduções – Taxas e Contribuições");
  for (const TDeducCollectionItem& d : deducoes) {
    Grupo(Gerador, u"deduc", u"ZC10");
    Campo(Gerador, TcFech::tcStr, u"ZC11", u"xDed", 1, 60, 1, d.xDed, u"Descrição da Dedução");
    Campo(Gerador, TcFech::tcDe2, u"ZC12", u"vDed", 1, 15, 1, d.vDed, u"Valor da Dedução");
    Grupo(Gerador, u"/deduc");
  }
}

void TNFeW::GerarGrupoInfRespTec() {
  const TinfRespTec& r = NFe.infRespTec;
  if (r.CNPJ.isEmpty()) return;
  Grupo(Gerador, u"infRespTec", u"ZD01");
  Gerador.wCampoCNPJ(QStringLiteral("#82"), r.CNPJ, 1058, true);
  Campo(Gerador, TcFech::tcStr, u"#083", u"xContato", 2, 60, 1, r.xContato, u"Nome do Contato");
  Campo(Gerador, TcFech::tcStr, u"#084", u"email", 6, 60, 1, r.email, u"Endereço de Email");
  Campo(Gerador, TcFech::tcStr, u"#085", u"fone", 7, 12, 1, r.fone, u"Telefone");
  if (IdCSRT != 0 && !CSRT.isEmpty()) {
    Gerador.gtNivel(QStringLiteral("ZD07"));  // the CSRT has a TXT record of its own
    Campo(Gerador, TcFech::tcInt, u"#086", u"idCSRT", 2, 2, 1, qint64(IdCSRT),
          u"Identificador CSRT - Código de Segurança do Responsável Técnico");
    Campo(Gerador, TcFech::tcStr, u"#087", u"hashCSRT", 28, 28, 1, CalcularHashCSRT(CSRT, FChaveNFe),
          u"Hash do CSRT - Código de Segurança do Responsável Técnico");
  }
  Grupo(Gerador, u"/infRespTec");
}
