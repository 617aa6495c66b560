// The product's special groups: NVE codes, import declarations with their
// additions, export details, batches, vehicle, medicines, weapons and fuel.
#include "nfe/model/chave_acesso.h"
#include "nfe/model/estados.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/nfe_escritor.h"
#include "nfe/model/nfe_escritor_campos.h"
#include "nfe/model/nfe_escritor_grupos.h"
#include "nfe/model/numeros_comercio_exterior.h"
#include "nfe/model/rotinas_texto.h"

namespace {
using TC = TnfTipoCampo;

constexpr int kMaximoNVEProduto = 8;
constexpr int kMaximoDIProduto = 100;
constexpr int kMaximoGruposProduto = 500;
constexpr int kProdutoANPGLP = 210203001;

const QString& ConteudoInvalidoProduto() {
  static const QString texto = QStringLiteral("Conteúdo inválido");
  return texto;
}

// nDraw of an addition or of an export detail, checked when filled.
void EscreverDrawbackProduto(TGerador& g, const QString& ID, const QString& nDraw) {
  const QString descricao = QStringLiteral("Número do Drawback");
  g.wCampo(TC::tcStr, ID, QStringLiteral("nDraw"), 9, 11, 0, nDraw, descricao);
  if (!nDraw.trimmed().isEmpty() && !ValidarDrawback(nDraw.trimmed()))
    g.wAlerta(ID, QStringLiteral("nDraw"), descricao, ConteudoInvalidoProduto());
}

// A state abbreviation field with its check.
void ConferirUFProduto(TGerador& g, const QString& ID, const QString& TAG, const QString& descricao,
                       const QString& uf) {
  if (!VerificarUF(uf)) g.wAlerta(ID, TAG, descricao, ConteudoInvalidoProduto());
}

// The LPG percentages: exactly 100 goes as an optional two-decimal value,
// anything else as a required four-decimal one.
void EscreverPercentualGLP(TGerador& g, const QString& ID, const QString& TAG, Decimal valor,
                           const QString& descricao) {
  if (valor == Decimal(100))
    g.wCampo(TC::tcDe2, ID, TAG, 1, 7, 0, valor, descricao);
  else
    g.wCampo(TC::tcDe4, ID, TAG, 1, 7, 1, valor, descricao);
}

void EscreverCIDEComb(TGerador& g, const TCIDE& cide, double versao) {
  if (cide.qBCProd <= Decimal() && cide.vAliqProd <= Decimal() && cide.vCIDE <= Decimal()) return;
  g.wGrupo(QStringLiteral("CIDE"), nfe_escritor::Texto(nfe_escritor::ChaveTxt(versao, u"LA07", u"L105")));
  g.wCampo(TC::tcDe4, QStringLiteral("L106"), QStringLiteral("qBCProd"), 1, 16, 1, cide.qBCProd,
           QStringLiteral("BC da CIDE"));
  g.wCampo(TC::tcDe4, QStringLiteral("L107"), QStringLiteral("vAliqProd"), 1, 15, 1, cide.vAliqProd,
           QStringLiteral("Valor da alíquota (em reais)"));
  g.wCampo(TC::tcDe2, QStringLiteral("L108"), QStringLiteral("vCIDE"), 1, 15, 1, cide.vCIDE,
           QStringLiteral("Valor da CIDE"));
  g.wGrupo(QStringLiteral("/CIDE"));
}

void EscreverEncerranteComb(TGerador& g, const Tencerrante& e) {
  g.wGrupo(QStringLiteral("encerrante"), QStringLiteral("LA11"));
  g.wCampo(TC::tcInt, QStringLiteral("LA12"), QStringLiteral("nBico"), 1, 3, 1, qint64(e.nBico),
           QStringLiteral("Número de identificação do bico"));
  g.wCampo(TC::tcInt, QStringLiteral("LA13"), QStringLiteral("nBomba"), 1, 3, 0, qint64(e.nBomba),
           QStringLiteral("Número de identificação da bomba"));
  g.wCampo(TC::tcInt, QStringLiteral("LA14"), QStringLiteral("nTanque"), 1, 3, 1, qint64(e.nTanque),
           QStringLiteral("Número de identificação do tanque"));
  g.wCampo(TC::tcDe3, QStringLiteral("LA15"), QStringLiteral("vEncIni"), 1, 15, 1, e.vEncIni,
           QStringLiteral("Valor do Encerrante no início do abastecimento"));
  g.wCampo(TC::tcDe3, QStringLiteral("LA16"), QStringLiteral("vEncFin"), 1, 15, 1, e.vEncFin,
           QStringLiteral("Valor do Encerrante no final do abastecimento"));
  g.wGrupo(QStringLiteral("/encerrante"));
}

// The ICMS sub-groups of fuel, written only below layout 2.00.
void EscreverICMSCombAntigo(TGerador& g, const TComb& c) {
  g.wGrupo(QStringLiteral("ICMSComb"), QStringLiteral("L109"));
  g.wCampo(TC::tcDe2, QStringLiteral("L110"), QStringLiteral("vBCICMS"), 1, 15, 1, c.ICMS.vBCICMS,
           QStringLiteral("BC do ICMS"));
  g.wCampo(TC::tcDe2, QStringLiteral("L111"), QStringLiteral("vICMS"), 1, 15, 1, c.ICMS.vICMS,
           QStringLiteral("Valor do ICMS"));
  g.wCampo(TC::tcDe2, QStringLiteral("L112"), QStringLiteral("vBCICMSST"), 1, 15, 1, c.ICMS.vBCICMSST,
           QStringLiteral("BC do ICMS ST retido"));
  g.wCampo(TC::tcDe2, QStringLiteral("L113"), QStringLiteral("vICMSST"), 1, 15, 1, c.ICMS.vICMSST,
           QStringLiteral("Valor do ICMS Substituição Tributaria"));
  g.wGrupo(QStringLiteral("/ICMSComb"));
  g.wGrupo(QStringLiteral("ICMSInter"), QStringLiteral("L114"));
  g.wCampo(TC::tcDe2, QStringLiteral("L115"), QStringLiteral("vBCICMSSTDest"), 1, 15, 1, c.ICMSInter.vBCICMSSTDest,
           QStringLiteral("BC do ICMS ST da UF de destino"));
  g.wCampo(TC::tcDe2, QStringLiteral("L116"), QStringLiteral("vICMSSTDest"), 1, 15, 1, c.ICMSInter.vICMSSTDest,
           QStringLiteral("Valor do ICMS Substituição Tributaria da UF de Destino"));
  g.wGrupo(QStringLiteral("/ICMSInter"));
  g.wGrupo(QStringLiteral("ICMSCons"), QStringLiteral("L117"));
  g.wCampo(TC::tcDe2, QStringLiteral("L118"), QStringLiteral("vBCICMSSTCons"), 1, 15, 1, c.ICMSCons.vBCICMSSTCons,
           QStringLiteral("Valor do ICMS ST da UF de consumo"));
  g.wCampo(TC::tcDe2, QStringLiteral("L119"), QStringLiteral("vICMSSTCons"), 1, 15, 1, c.ICMSCons.vICMSSTCons,
           QStringLiteral("Valor do ICMS Substituição Tributaria da UF de Consumo"));
  const QString descricaoUF = QStringLiteral("Sigla da UF de consumo");
  g.wCampo(TC::tcStr, QStringLiteral("L120"), QStringLiteral("UFcons"), 2, 2, 1, c.ICMSCons.UFcons, descricaoUF);
  ConferirUFProduto(g, QStringLiteral("L120"), QStringLiteral("UFcons"), descricaoUF, c.ICMSCons.UFcons);
  g.wGrupo(QStringLiteral("/ICMSCons"));
}

bool CombTemValorICMS(const TComb& c) {
  const Decimal valores[] = {c.ICMS.vBCICMS,           c.ICMS.vICMS,           c.ICMS.vBCICMSST,
                             c.ICMS.vICMSST,           c.ICMSInter.vBCICMSSTDest, c.ICMSInter.vICMSSTDest,
                             c.ICMSCons.vBCICMSSTCons, c.ICMSCons.vICMSSTCons};
  for (const Decimal& v : valores)
    if (v > Decimal()) return true;
  return false;
}
}  // namespace

void TNFeW::GerarGrupoNVE(int i) {
  const TNVECollection& nves = NFe.Det.Items(i).Prod.NVE;
  const QString descricao = QStringLiteral("Nomenclatura de Valor Aduaneiro e Estatística");
  for (int j = 0; j < nves.Count(); ++j) {
    const QString& nve = nves.Items(j).NVE;
    Gerador.wCampo(TC::tcStr, QStringLiteral("I05a"), QStringLiteral("NVE"), 6, 6, 0, nve, descricao);
    if (!ValidarNVE(nve)) Gerador.wAlerta(QStringLiteral("I05a"), QStringLiteral("NVE"), descricao, ConteudoInvalidoProduto());
  }
  if (nves.Count() > kMaximoNVEProduto)
    AlertarMaximoOcorrenciasItem(Gerador, QStringLiteral("I05a"), QStringLiteral("NVE"), kMaximoNVEProduto);
}

void TNFeW::GerarGrupoDI(int i) {
  const TDICollection& dis = NFe.Det.Items(i).Prod.DI;
  const double versao = NFe.infNFe.Versao();
  for (int j = 0; j < dis.Count(); ++j) {
    const TDICollectionItem& di = dis.Items(j);
    Gerador.wGrupo(QStringLiteral("DI"), QStringLiteral("I18"));
    const QString descricaoDI = QStringLiteral("Numero do Documento de Importação DI/DSI/DA");
    Gerador.wCampo(TC::tcStr, QStringLiteral("I19"), QStringLiteral("nDI"), 1, 12, 1, di.nDi, descricaoDI);
    if (!ValidarDI(di.nDi) && !ValidarDIComDigito(di.nDi))
      Gerador.wAlerta(QStringLiteral("I19"), QStringLiteral("nDI"), descricaoDI, ConteudoInvalidoProduto());
    Gerador.wCampo(TC::tcDat, QStringLiteral("I20"), QStringLiteral("dDI"), 10, 10, 1, di.dDi,
                   QStringLiteral("Data de registro da DI/DSI/DA"));
    Gerador.wCampo(TC::tcStr, QStringLiteral("I21"), QStringLiteral("xLocDesemb"), 1, 60, 1, di.xLocDesemb,
                   QStringLiteral("Local de Desembaraço"));
    const QString descricaoUF = QStringLiteral("Sigla da UF onde ocorreu o Desembaraço Aduaneiro");
    Gerador.wCampo(TC::tcStr, QStringLiteral("I22"), QStringLiteral("UFDesemb"), 2, 2, 1, di.UFDesemb, descricaoUF);
    ConferirUFProduto(Gerador, QStringLiteral("I22"), QStringLiteral("UFDesemb"), descricaoUF, di.UFDesemb);
    Gerador.wCampo(TC::tcDat, QStringLiteral("I23"), QStringLiteral("dDesemb"), 10, 10, 1, di.dDesemb,
                   QStringLiteral("Data do Desembaraço Aduaneiro"));
    if (versao >= 3) {
      Gerador.wCampo(TC::tcStr, QStringLiteral("I23a"), QStringLiteral("tpViaTransp"), 2, 2, 1,
                     TipoViaTranspToStr(di.tpViaTransp), QStringLiteral("Via de Transporte Internacional"));
      Gerador.wCampo(TC::tcDe2, QStringLiteral("I23b"), QStringLiteral("vAFRMM"), 0, 15,
                     di.tpViaTransp == TnfTipoViaTransp::tvMaritima ? 1 : 0, di.vAFRMM,
                     QStringLiteral("Valor da AFRMM"));
      Gerador.wCampo(TC::tcStr, QStringLiteral("I23c"), QStringLiteral("tpIntermedio"), 1, 1, 1,
                     TipoIntermedioToStr(di.tpIntermedio), QStringLiteral("Forma de Importação"));
      Gerador.wCampo(TC::tcStr, QStringLiteral("I23d"), QStringLiteral("CNPJ"), 14, 14, 0, di.CNPJ,
                     QStringLiteral("CNPJ(MF)"));
      const QString descricaoTerceiro = QStringLiteral("Sigla da UF");
      Gerador.wCampo(TC::tcStr, QStringLiteral("I23e"), QStringLiteral("UFTerceiro"), 2, 2, 0, di.UFTerceiro,
                     descricaoTerceiro);
      if (!di.UFTerceiro.trimmed().isEmpty())
        ConferirUFProduto(Gerador, QStringLiteral("I23e"), QStringLiteral("UFTerceiro"), descricaoTerceiro,
                          di.UFTerceiro);
    }
    Gerador.wCampo(TC::tcStr, QStringLiteral("I24"), QStringLiteral("cExportador"), 1, 60, 1, di.cExportador,
                   QStringLiteral("Código do exportador"));
    GerarGrupoAdi(i, j);
    Gerador.wGrupo(QStringLiteral("/DI"));
  }
  if (dis.Count() > kMaximoDIProduto)
    AlertarMaximoOcorrenciasItem(Gerador, QStringLiteral("I18"), QStringLiteral("DI"), kMaximoDIProduto);
}

void TNFeW::GerarGrupoAdi(int i, int iDI) {
  const TAdiCollection& adis = NFe.Det.Items(i).Prod.DI.Items(iDI).adi;
  for (int j = 0; j < adis.Count(); ++j) {
    const TAdiCollectionItem& adi = adis.Items(j);
    Gerador.wGrupo(QStringLiteral("adi"), QStringLiteral("I25"));
    Gerador.wCampo(TC::tcInt, QStringLiteral("I26"), QStringLiteral("nAdicao"), 1, 3, 1, qint64(adi.nAdicao),
                   QStringLiteral("Numero da Adição"));
    Gerador.wCampo(TC::tcInt, QStringLiteral("I27"), QStringLiteral("nSeqAdic"), 1, 3, 1, qint64(adi.nSeqAdi),
                   QStringLiteral("Numero seqüencial do item dentro da adição"));
    Gerador.wCampo(TC::tcStr, QStringLiteral("I28"), QStringLiteral("cFabricante"), 1, 60, 1, adi.cFabricante,
                   QStringLiteral("Fabricante"));
    Gerador.wCampo(TC::tcDe2, QStringLiteral("I29"), QStringLiteral("vDescDI"), 0, 15, 0, adi.vDescDI,
                   QStringLiteral("Valor do desconto do item da DI – adição"));
    EscreverDrawbackProduto(Gerador, QStringLiteral("I29a"), adi.nDraw);
    Gerador.wGrupo(QStringLiteral("/adi"));
  }
  if (adis.Count() > kMaximoDIProduto)
    AlertarMaximoOcorrenciasItem(Gerador, QStringLiteral("I25"), QStringLiteral("adi"), kMaximoDIProduto);
}

void TNFeW::GerarGrupoDetExport(int i) {
  const TdetExportCollection& lista = NFe.Det.Items(i).Prod.detExport;
  for (int j = 0; j < lista.Count(); ++j) {
    const TdetExportCollectionItem& e = lista.Items(j);
    Gerador.wGrupo(QStringLiteral("detExport"), QStringLiteral("I50"));
    EscreverDrawbackProduto(Gerador, QStringLiteral("I51"), e.nDraw);
    if (!e.nRE.trimmed().isEmpty() || !e.chNFe.trimmed().isEmpty()) {
      Gerador.wGrupo(QStringLiteral("exportInd"), QStringLiteral("I52"));
      const QString descricaoRE = QStringLiteral("Número do Registro de Exportação");
      Gerador.wCampo(TC::tcStr, QStringLiteral("I53"), QStringLiteral("nRE"), 12, 12, 1, e.nRE, descricaoRE);
      if (!ValidarRegistroExportacao(e.nRE))
        Gerador.wAlerta(QStringLiteral("I53"), QStringLiteral("nRE"), descricaoRE, ConteudoInvalidoProduto());
      const QString descricaoChave = QStringLiteral("Chave de acesso das NF-e referenciadas");
      Gerador.wCampo(TC::tcEsp, QStringLiteral("I54"), QStringLiteral("chNFe"), 44, 44, 1, ExtrairDigitos(e.chNFe),
                     descricaoChave);
      if (!VerificarChaveAcesso(e.chNFe))
        Gerador.wAlerta(QStringLiteral("I54"), QStringLiteral("chNFe"), descricaoChave, ConteudoInvalidoProduto());
      Gerador.wCampo(TC::tcDe4, QStringLiteral("I55"), QStringLiteral("qExport"), 0, 15, 1, e.qExport,
                     QStringLiteral("Qtde Exportada"));
      Gerador.wGrupo(QStringLiteral("/exportInd"));
    }
    Gerador.wGrupo(QStringLiteral("/detExport"));
  }
  if (lista.Count() > kMaximoGruposProduto)
    AlertarMaximoOcorrenciasItem(Gerador, QStringLiteral("I50"), QStringLiteral("detExport"), kMaximoGruposProduto);
}

void TNFeW::GerarGrupoRastro(int i) {
  if (NFe.infNFe.Versao() < 4) return;  // batches came with layout 4.00
  const TRastroCollection& lista = NFe.Det.Items(i).Prod.rastro;
  for (int j = 0; j < lista.Count(); ++j) {
    const TRastroCollectionItem& r = lista.Items(j);
    Gerador.wGrupo(QStringLiteral("rastro"), QStringLiteral("I80"));
    Gerador.wCampo(TC::tcStr, QStringLiteral("I81"), QStringLiteral("nLote"), 1, 20, 1, r.nLote,
                   QStringLiteral("Número do Lote do medicamento"));
    Gerador.wCampo(TC::tcDe3, QStringLiteral("I82"), QStringLiteral("qLote"), 0, 11, 1, r.qLote,
                   QStringLiteral("Quantidade de produto no Lote do medicamento"));
    Gerador.wCampo(TC::tcDat, QStringLiteral("I83"), QStringLiteral("dFab"), 10, 10, 1, r.dFab,
                   QStringLiteral("Data de fabricação"));
    Gerador.wCampo(TC::tcDat, QStringLiteral("I84"), QStringLiteral("dVal"), 10, 10, 1, r.dVal,
                   QStringLiteral("Data de validade"));
    Gerador.wCampo(TC::tcStr, QStringLiteral("I85"), QStringLiteral("cAgreg"), 1, 20, 0, r.cAgreg,
                   QStringLiteral("Código de Agregação"));
    Gerador.wGrupo(QStringLiteral("/rastro"));
  }
  if (lista.Count() > kMaximoGruposProduto)
    AlertarMaximoOcorrenciasItem(Gerador, QStringLiteral("I80"), QStringLiteral("rastro"), kMaximoGruposProduto);
}

void TNFeW::GerarGrupoVeicProd(int i) {
  const TveicProd& v = NFe.Det.Items(i).Prod.veicProd;
  if (v.chassi.trimmed().isEmpty()) return;
  const bool versao2 = NFe.infNFe.Versao() >= 2;
  // The layouts before 2.00 named the displacement and the traction capacity
  // after their units.
  const QString tagCilindradas = versao2 ? QStringLiteral("cilin") : QStringLiteral("CM3");
  const QString tagTracao = versao2 ? QStringLiteral("CMT") : QStringLiteral("CMKG");
  auto texto = [this](const char* id, const QString& tag, int min, int max, const QString& valor, const char* desc) {
    Gerador.wCampo(TC::tcStr, QString::fromLatin1(id), tag, min, max, 1, valor, QString::fromUtf8(desc));
  };
  auto inteiro = [this](const char* id, const char* tag, int min, int max, int valor, const char* desc) {
    Gerador.wCampo(TC::tcInt, QString::fromLatin1(id), QString::fromLatin1(tag), min, max, 1, qint64(valor),
                   QString::fromUtf8(desc));
  };
  Gerador.wGrupo(QStringLiteral("veicProd"), QStringLiteral("J01"));
  texto("J02", QStringLiteral("tpOp"), 1, 1, TipoOperacaoToStr(v.tpOP), "Tipo da operação");
  texto("J03", QStringLiteral("chassi"), 17, 17, v.chassi, "Número do chassi");
  texto("J04", QStringLiteral("cCor"), 4, 4, v.cCor, "Cor do Veículo");
  texto("J05", QStringLiteral("xCor"), 1, 40, v.xCor, "Descrição da Cor");
  texto("J06", QStringLiteral("pot"), 1, 4, v.pot, "Potência Motor");
  texto("J07", tagCilindradas, 4, 4, v.Cilin, "Cilindradas");
  texto("J08", QStringLiteral("pesoL"), 0, 9, v.pesoL, "Peso Líquido (em kg)");
  texto("J09", QStringLiteral("pesoB"), 0, 9, v.pesoB, "Peso Bruto (em kg)");
  texto("J10", QStringLiteral("nSerie"), 0, 9, v.nSerie, "Número de série");
  texto("J11", QStringLiteral("tpComb"), 2, 2, v.tpComb, "Tipo de combustível");
  texto("J12", QStringLiteral("nMotor"), 0, 21, v.nMotor, "Número de Motor");
  texto("J13", tagTracao, 9, 9, v.CMT, "Capacidade Máxima de Tração");
  texto("J14", QStringLiteral("dist"), 0, 4, v.dist, "Distância entre os eixos");
  inteiro("J16", "anoMod", 0, 4, v.anoMod, "Ano do Modelo de Fabricação");
  inteiro("J17", "anoFab", 0, 4, v.anoFab, "Ano de Fabricação");
  texto("J18", QStringLiteral("tpPint"), 0, 1, v.tpPint, "Tipo de Pintura");
  inteiro("J19", "tpVeic", 0, 2, v.tpVeic, "Tipo de Veículo");
  inteiro("J20", "espVeic", 0, 1, v.espVeic, "Espécie de veículo");
  texto("J21", QStringLiteral("VIN"), 0, 1, v.VIN, "Condição do VIN");
  texto("J22", QStringLiteral("condVeic"), 0, 1, CondicaoVeiculoToStr(v.condVeic), "Condições do Veículo");
  texto("J23", QStringLiteral("cMod"), 0, 6, v.cMod, "Modelo do Veículo");
  if (versao2) {
    texto("J24", QStringLiteral("cCorDENATRAN"), 0, 2, v.cCorDENATRAN, "Código da Cor DENATRAN");
    inteiro("J25", "lota", 1, 3, v.lota, "Indicador de lotação");
    inteiro("J26", "tpRest", 1, 1, v.tpRest, "Restrição");
  }
  Gerador.wGrupo(QStringLiteral("/veicProd"));
}

void TNFeW::GerarGrupoMed(int i) {
  const TmedCollection& lista = NFe.Det.Items(i).Prod.med;
  const bool versao4 = NFe.infNFe.Versao() >= 4;
  for (int j = 0; j < lista.Count(); ++j) {
    const TmedCollectionItem& m = lista.Items(j);
    Gerador.wGrupo(QStringLiteral("med"), QStringLiteral("K01"));
    if (versao4) {
      const QString descricaoANVISA = QStringLiteral("Código de Produto da ANVISA");
      Gerador.wCampo(TC::tcStr, QStringLiteral("K01a"), QStringLiteral("cProdANVISA"), 6, 13, 1, m.cProdANVISA,
                     descricaoANVISA);
      if (m.cProdANVISA.size() == 6 && m.cProdANVISA != u"ISENTO")
        Gerador.wAlerta(QStringLiteral("K01a"), QStringLiteral("cProdANVISA"), descricaoANVISA,
                        QStringLiteral("Valor inválido."));
      Gerador.wCampo(TC::tcStr, QStringLiteral("K01b"), QStringLiteral("xMotivoIsencao"), 1, 255, 0,
                     m.xMotivoIsencao, QStringLiteral("Motivo da isenção da ANVISA"));
    } else {
      Gerador.wCampo(TC::tcStr, QStringLiteral("K02"), QStringLiteral("nLote"), 1, 20, 1, m.nLote,
                     QStringLiteral("Número do Lote do medicamento"));
      Gerador.wCampo(TC::tcDe3, QStringLiteral("K03"), QStringLiteral("qLote"), 0, 11, 1, m.qLote,
                     QStringLiteral("Quantidade de produto no Lote do medicamento"));
      Gerador.wCampo(TC::tcDat, QStringLiteral("K04"), QStringLiteral("dFab"), 10, 10, 1, m.dFab,
                     QStringLiteral("Data de fabricação"));
      Gerador.wCampo(TC::tcDat, QStringLiteral("K05"), QStringLiteral("dVal"), 10, 10, 1, m.dVal,
                     QStringLiteral("Data de validade"));
    }
    Gerador.wCampo(TC::tcDe2, QStringLiteral("K06"), QStringLiteral("vPMC"), 0, 15, 1, m.vPMC,
                   QStringLiteral("Preço Máximo ao Consumidor"));
    Gerador.wGrupo(QStringLiteral("/med"));
  }
  const int limite = versao4 ? 1 : kMaximoGruposProduto;
  if (lista.Count() > limite) AlertarMaximoOcorrenciasItem(Gerador, QStringLiteral("K01"), QStringLiteral("med"), limite);
}

void TNFeW::GerarGrupoArma(int i) {
  const TarmaCollection& lista = NFe.Det.Items(i).Prod.arma;
  for (int j = 0; j < lista.Count(); ++j) {
    const TarmaCollectionItem& a = lista.Items(j);
    Gerador.wGrupo(QStringLiteral("arma"), QStringLiteral("L01"));
    Gerador.wCampo(TC::tcStr, QStringLiteral("L02"), QStringLiteral("tpArma"), 1, 1, 1, TipoArmaToStr(a.tpArma),
                   QStringLiteral("Indicador do tipo de arma de fogo"));
    Gerador.wCampo(TC::tcStr, QStringLiteral("L03"), QStringLiteral("nSerie"), 1, 15, 1, a.nSerie,
                   QStringLiteral("Número de série"));
    Gerador.wCampo(TC::tcStr, QStringLiteral("L04"), QStringLiteral("nCano"), 1, 15, 1, a.nCano,
                   QStringLiteral("Numero de série do cano"));
    Gerador.wCampo(TC::tcStr, QStringLiteral("L05"), QStringLiteral("descr"), 1, 256, 1, a.descr,
                   QStringLiteral("Descrição completa"));
    Gerador.wGrupo(QStringLiteral("/arma"));
  }
  if (lista.Count() > kMaximoGruposProduto)
    AlertarMaximoOcorrenciasItem(Gerador, QStringLiteral("L01"), QStringLiteral("arma"), kMaximoGruposProduto);
}

void TNFeW::GerarGrupoComb(int i) {
  const TComb& c = NFe.Det.Items(i).Prod.comb;
  if (c.cProdANP <= 0) return;
  const double versao = NFe.infNFe.Versao();
  Gerador.wGrupo(QStringLiteral("comb"), nfe_escritor::Texto(nfe_escritor::ChaveTxt(versao, u"LA", u"L01")));
  Gerador.wCampo(TC::tcInt, QStringLiteral("L102"), QStringLiteral("cProdANP"), 9, 9, 1, qint64(c.cProdANP),
                 QStringLiteral("Código do produto ANP"));
  if (versao >= 4) {
    Gerador.wCampo(TC::tcStr, QStringLiteral("LA03"), QStringLiteral("descANP"), 2, 95, 1, c.descANP,
                   QStringLiteral("Descrição do produto conforme ANP"));
    if (c.cProdANP == kProdutoANPGLP) {
      EscreverPercentualGLP(Gerador, QStringLiteral("LA03a"), QStringLiteral("pGLP"), c.pGLP,
                            QStringLiteral("Percentual do GLP derivado do petróleo no produto GLP"));
      EscreverPercentualGLP(Gerador, QStringLiteral("LA03b"), QStringLiteral("pGNn"), c.pGNn,
                            QStringLiteral("Percentual de Gás Natural Nacional – GLGNn para o produto GLP"));
      EscreverPercentualGLP(Gerador, QStringLiteral("LA03c"), QStringLiteral("pGNi"), c.pGNi,
                            QStringLiteral("Percentual de Gás Natural Importado – GLGNi para o produto GLP"));
    }
    Gerador.wCampo(TC::tcDe2, QStringLiteral("LA03d"), QStringLiteral("vPart"), 1, 15, 0, c.vPart,
                   QStringLiteral("Valor de partida"));
  } else {
    Gerador.wCampo(TC::tcDe4, QStringLiteral("L102a"), QStringLiteral("pMixGN"), 0, 6, 0, c.pMixGN,
                   QStringLiteral("Percentual de Gás Natural"));
  }
  if (!c.CODIF.trimmed().isEmpty())
    Gerador.wCampo(TC::tcEsp, QStringLiteral("L103"), QStringLiteral("CODIF"), 0, 21, 1, c.CODIF,
                   QStringLiteral("Código de autorização / registro do CODIF"));
  if (c.qTemp != Decimal())
    Gerador.wCampo(TC::tcDe4, QStringLiteral("L104"), QStringLiteral("qTemp"), 1, 16, 1, c.qTemp,
                   QStringLiteral("Quantidade de combustível faturada à temperatura ambiente."));
  if (versao >= 2 || !CombTemValorICMS(c)) {
    const QString descricaoUF = QStringLiteral("Sigla da UF de consumo");
    Gerador.wCampo(TC::tcStr, QStringLiteral("L120"), QStringLiteral("UFCons"), 2, 2, 1, c.UFcons, descricaoUF);
    ConferirUFProduto(Gerador, QStringLiteral("L120"), QStringLiteral("UFcons"), descricaoUF, c.UFcons);
    EscreverCIDEComb(Gerador, c.CIDE, versao);
    if (c.encerrante.nBico > 0) EscreverEncerranteComb(Gerador, c.encerrante);
  } else {
    EscreverCIDEComb(Gerador, c.CIDE, versao);
    EscreverICMSCombAntigo(Gerador, c);
  }
  Gerador.wGrupo(QStringLiteral("/comb"));
}
