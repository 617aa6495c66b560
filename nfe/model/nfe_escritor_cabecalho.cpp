// The head of the document: ide with its references, emit, avulsa, dest,
// the pick-up and delivery places and the parties allowed the XML.
#include "nfe/model/chave_acesso.h"
#include "nfe/model/datas_xml.h"
#include "nfe/model/documentos_nfe.h"
#include "nfe/model/estados.h"
#include "nfe/model/fuso_horario.h"
#include "nfe/model/municipios_ibge.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/nfe_escritor.h"
#include "nfe/model/nfe_escritor_campos.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/model/texto_xml.h"
#include "nfe/model/validacoes_campos.h"

using namespace nfe_escritor;

namespace {
using TcCab = TnfTipoCampo;

const char16_t* const kDescricaoUFCab = u"Código do UF (Unidade da Federação)";
const char16_t* const kDescricaoMunCab = u"Código do Município";
const char16_t* const kDescricaoSiglaCab = u"Sigla da UF";
const char16_t* const kDescricaoIECab = u"Inscrição Estadual";
const QString kHomologacaoCab = QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");

// "ISENTO" goes as typed; any other registration as its digits.
QString InscricaoParaEscritaCab(const QString& ie) { return ie.trimmed() == u"ISENTO" ? ie : ExtrairDigitos(ie); }

// Date-time and the state's offset at that moment, as the layout from 3.00
// writes them.
QString DataHoraComFusoCab(const QDateTime& data, int cUF) {
  return FormatarDataHoraXml(data) + RetornaFusoHorarioUF(CodigoIBGEParaUF(cUF), data);
}

void CodigoUFCab(TGerador& g, const char16_t* id, int cUF) {
  Campo(g, TcCab::tcInt, id, u"cUF", 2, 2, 1, qint64(cUF), kDescricaoUFCab);
  if (!VerificarCodigoUF(cUF)) Alerta(g, id, u"cUF", kDescricaoUFCab, ConteudoInvalido());
}

void AnoMesCab(TGerador& g, const char16_t* id, const QString& aamm) {
  Campo(g, TcCab::tcEsp, id, u"AAMM", 4, 4, 1, aamm, u"Ano e Mês");
  if (!ValidarAnoMes(aamm)) Alerta(g, id, u"AAMM", u"Ano e Mês", QStringLiteral("Periodo inválido"));
}

void ChaveReferenciadaCab(TGerador& g, const char16_t* id, const char16_t* tag, const QString& chave,
                          const char16_t* descricao) {
  Campo(g, TcCab::tcEsp, id, tag, 44, 44, 1, ExtrairDigitos(chave), descricao);
  if (!VerificarChaveAcesso(chave)) Alerta(g, id, tag, descricao, ConteudoInvalido());
}

void MunicipioCab(TGerador& g, const char16_t* id, int cMun) {
  Campo(g, TcCab::tcInt, id, u"cMun", 1, 7, 1, qint64(cMun), kDescricaoMunCab);
  if (!VerificarCodigoMunicipio(cMun)) Alerta(g, id, u"cMun", kDescricaoMunCab, ConteudoInvalido());
}

void SiglaUFCab(TGerador& g, const char16_t* id, const QString& uf) {
  Campo(g, TcCab::tcStr, id, u"UF", 2, 2, 1, uf, kDescricaoSiglaCab);
  if (!VerificarUF(uf)) Alerta(g, id, u"UF", kDescricaoSiglaCab, ConteudoInvalido());
}

void CodigoPaisCab(TGerador& g, const char16_t* id, int min, int cPais, bool conferir) {
  Campo(g, TcCab::tcInt, id, u"cPais", min, 4, 0, qint64(cPais), u"Código do País");
  if (conferir && cPais > 0 && ValidarCodigoPais(cPais) != 1)
    Alerta(g, id, u"cPais", u"Código do País", ConteudoInvalido());
}

// The field codes of an address: the group's letter and the number of the
// field, the same for the issuer (C) and the recipient (E).
struct CodigosEnderecoCab {
  const char16_t *grupo, *xLgr, *nro, *xCpl, *xBairro, *cMun, *xMun, *UF, *CEP, *cPais, *xPais, *fone;
};
const CodigosEnderecoCab kEnderEmitCab{u"C05", u"C06", u"C07", u"C08", u"C09", u"C10", u"C11",
                                       u"C12", u"C13", u"C14", u"C15", u"C16"};
const CodigosEnderecoCab kEnderDestCab{u"E05", u"E06", u"E07", u"E08", u"E09", u"E10", u"E11",
                                       u"E12", u"E13", u"E14", u"E15", u"E16"};

// The pick-up (F) and delivery (G) places share their fields.
struct CodigosLocalCab {
  const char16_t *grupo, *tag, *cnpj, *cpf, *xNome, *xLgr, *nro, *xCpl, *xBairro, *cMun, *xMun, *UF, *CEP, *cPais,
      *xPais, *fone, *email, *IE;
};
const CodigosLocalCab kRetiradaCab{u"retirada", u"F01", u"F02", u"F02a", u"F02b", u"F03", u"F04", u"F05", u"F06",
                                   u"F07", u"F08", u"F09", u"F10", u"F11", u"F12", u"F13", u"F14", u"F15"};
const CodigosLocalCab kEntregaCab{u"entrega", u"G01", u"G02", u"G02a", u"G02b", u"G03", u"G04", u"G05", u"G06",
                                  u"G07", u"G08", u"G09", u"G10", u"G11", u"G12", u"G13", u"G14", u"G15"};

// Fields of an address after its municipality and state were settled.
struct EnderecoCab {
  const TEnderecoNFe& e;
  TNFeW::TMunicipioUF local;
  int cPais;
  bool emitente;
};

void EscreverEnderecoCab(TGerador& g, const CodigosEnderecoCab& c, const EnderecoCab& d, bool ajustarNro) {
  Campo(g, TcCab::tcStr, c.xLgr, u"xLgr", 2, 60, 1, d.e.xLgr, u"Logradouro");
  Campo(g, TcCab::tcStr, c.nro, u"nro", 1, 60, 1, AjustarNumeroEndereco(ajustarNro, d.e.nro), u"Número");
  Campo(g, TcCab::tcStr, c.xCpl, u"xCpl", 1, 60, 0, d.e.xCpl, u"Complemento (Endereço)");
  Campo(g, TcCab::tcStr, c.xBairro, u"xBairro", d.emitente ? 2 : 1, 60, 1, d.e.xBairro, u"Bairro");
  MunicipioCab(g, c.cMun, d.local.cMun);
  Campo(g, TcCab::tcStr, c.xMun, u"xMun", 2, 60, 1, d.local.xMun, u"Nome do Município");
  SiglaUFCab(g, c.UF, d.local.UF);
  Campo(g, TcCab::tcInt, c.CEP, u"CEP", 8, 8, d.emitente ? 1 : 0, qint64(d.e.CEP), u"CEP");
  CodigoPaisCab(g, c.cPais, d.emitente ? 4 : 2, d.cPais, !d.emitente);
  Campo(g, TcCab::tcStr, c.xPais, u"xPais", d.emitente ? 1 : 2, 60, 0, d.e.xPais, u"Nome do País");
  Campo(g, TcCab::tcStr, c.fone, u"fone", 6, 14, 0, ExtrairDigitos(d.e.fone), u"Telefone");
}

void EscreverLocalCab(TGerador& g, const CodigosLocalCab& c, const TLocalNFe& l, const TNFeW::TMunicipioUF& local,
                      bool ajustarNro) {
  g.wGrupo(Texto(c.grupo), Texto(c.tag));
  g.wCampoCNPJCPF(Texto(c.cnpj), Texto(c.cpf), l.CNPJCPF, true, false);
  Campo(g, TcCab::tcStr, c.xNome, u"xNome", 2, 60, 0, l.xNome, u"Razão Social ou Nome");
  Campo(g, TcCab::tcStr, c.xLgr, u"xLgr", 2, 60, 1, l.xLgr, u"Logradouro");
  Campo(g, TcCab::tcStr, c.nro, u"nro", 1, 60, 1, AjustarNumeroEndereco(ajustarNro, l.nro), u"Número");
  Campo(g, TcCab::tcStr, c.xCpl, u"xCpl", 1, 60, 0, l.xCpl, u"Complemento (Endereço)");
  Campo(g, TcCab::tcStr, c.xBairro, u"xBairro", 1, 60, 1, l.xBairro, u"Bairro");
  MunicipioCab(g, c.cMun, local.cMun);
  Campo(g, TcCab::tcStr, c.xMun, u"xMun", 2, 60, 1, local.xMun, u"Nome do Município");
  SiglaUFCab(g, c.UF, local.UF);
  Campo(g, TcCab::tcInt, c.CEP, u"CEP", 8, 8, 0, qint64(l.CEP), u"CEP");
  CodigoPaisCab(g, c.cPais, 2, l.cPais, true);
  Campo(g, TcCab::tcStr, c.xPais, u"xPais", 2, 60, 0, l.xPais, u"Nome do País");
  Campo(g, TcCab::tcStr, c.fone, u"fone", 6, 14, 0, ExtrairDigitos(l.fone), u"Telefone");
  Campo(g, TcCab::tcStr, c.email, u"email", 1, 60, 0, l.Email, u"Endereço de Email");
  if (l.IE.trimmed() == u"ISENTO")
    Campo(g, TcCab::tcStr, c.IE, u"IE", 0, 14, 1, l.IE, kDescricaoIECab);
  else
    Campo(g, TcCab::tcStr, c.IE, u"IE", 2, 14, 0, ExtrairDigitos(l.IE), kDescricaoIECab);
  g.wGrupo(QStringLiteral("/") + Texto(c.grupo));
}
}  // namespace

TNFeW::TMunicipioUF TNFeW::AjustarMunicipioUF(int cMun, const QString& xMun, const QString& UF, int cPais) const {
  TMunicipioUF r{cMun, xMun, UF};
  if (cPais != 1058) r = {9999999, QStringLiteral("EXTERIOR"), QStringLiteral("EX")};
  if (!Opcoes.NormatizarMunicipios) return r;
  if (r.cMun == 0 && r.xMun != u"EXTERIOR")
    r.cMun = ObterCodigoMunicipio(r.xMun, r.UF, Opcoes.PathArquivoMunicipios);
  else if (r.xMun.isEmpty() && r.cMun != 9999999)
    r.xMun = ObterNomeMunicipio(r.UF, r.cMun, Opcoes.PathArquivoMunicipios);
  return r;
}

void TNFeW::GerarGrupoIde() {
  const double versao = NFe.infNFe.Versao();
  const TIde& ide = NFe.Ide;
  Grupo(Gerador, u"ide", u"B01");
  CodigoUFCab(Gerador, u"B02", ide.cUF);
  Campo(Gerador, TcCab::tcStr, u"B03", u"cNF", 8, 8, 1,
        PreencherEsquerda(QString::number(PegarCodigoNumericoChave(NFe.infNFe.ID)), 8, u'0'),
        u"Número da Nota Fiscal Eletrônica");
  Campo(Gerador, TcCab::tcStr, u"B04", u"natOp", 1, 60, 1, ide.natOp, u"Descrição da Natureza da Operação");
  if (versao < 4)
    Campo(Gerador, TcCab::tcStr, u"B05", u"indPag", 1, 1, 1, IndicadorPagamentoToStr(ide.indPag),
          u"Indicador da forma de pagamento");
  Campo(Gerador, TcCab::tcInt, u"B06", u"mod", 2, 2, 1, qint64(ide.modelo), u"Modelo");
  Campo(Gerador, TcCab::tcInt, u"B07", u"serie", 1, 3, 1, qint64(ide.serie), u"Série do Documento Fiscal");
  Campo(Gerador, TcCab::tcInt, u"B08", u"nNF", 1, 9, 1, qint64(ide.nNF), u"Número do Documento Fiscal");
  if (versao >= 3) {
    Campo(Gerador, TcCab::tcStr, u"B09", u"dhEmi", 25, 25, 1, DataHoraComFusoCab(ide.dEmi, ide.cUF),
          u"Data de emissão");
    if (ide.modelo == 55 && DataPreenchida(ide.dSaiEnt))
      Campo(Gerador, TcCab::tcStr, u"B10", u"dhSaiEnt", 25, 25, 0, DataHoraComFusoCab(ide.dSaiEnt, ide.cUF),
            u"Data de saída ou entrada da mercadoria/produto");
  } else {
    Campo(Gerador, TcCab::tcDat, u"B09", u"dEmi", 10, 10, 1, ide.dEmi, u"Data de emissão");
    Campo(Gerador, TcCab::tcDat, u"B10", u"dSaiEnt", 10, 10, 0, ide.dSaiEnt,
          u"Data de saída ou entrada da mercadoria/produto");
    if (DataPreenchida(ide.dSaiEnt))
      Campo(Gerador, TcCab::tcHor, u"B10a", u"hSaiEnt", 8, 8, 0, ide.hSaiEnt,
            u"Hora de saída ou entrada da mercadoria/produto");
  }
  Campo(Gerador, TcCab::tcStr, u"B11", u"tpNF", 1, 1, 1, TipoNFeToStr(ide.tpNF), u"Tipo do Documento Fiscal");
  if (versao >= 3)
    Campo(Gerador, TcCab::tcStr, u"B11a", u"idDest", 1, 1, 1, DestinoOperacaoToStr(ide.idDest),
          u"Destino da Operação");
  Campo(Gerador, TcCab::tcInt, u"B12", u"cMunFG", 7, 7, 1, qint64(ide.cMunFG), u"Código do Município FG");
  if (!VerificarCodigoMunicipio(ide.cMunFG))
    Alerta(Gerador, u"B12", u"cMunFG", u"Código do Município FG", ConteudoInvalido());
  if (versao < 3) GerarGrupoNFref();
  Gerador.IDNivel = QStringLiteral("B01");
  Campo(Gerador, TcCab::tcStr, u"B21", u"tpImp", 1, 1, 1, TipoImpressaoToStr(ide.tpImp),
        u"Formato de Impressão do Documento Auxiliar");
  Campo(Gerador, TcCab::tcStr, u"B22", u"tpEmis", 1, 1, 1, TipoEmissaoToStr(ide.tpEmis), u"Forma de Emissão do DF-e");
  Campo(Gerador, TcCab::tcInt, u"B23", u"cDV", 1, 1, 1, qint64(ide.cDV), u"Digito Verificador");
  Campo(Gerador, TcCab::tcStr, u"B24", u"tpAmb", 1, 1, 1, TipoAmbienteToStr(ide.tpAmb), u"Identificação do Ambiente");
  Campo(Gerador, TcCab::tcStr, u"B25", u"finNFe", 1, 1, 1, FinalidadeNFeToStr(ide.finNFe),
        u"Finalidade de emissão da NFe");
  if (versao >= 3) {
    Campo(Gerador, TcCab::tcStr, u"B25a", u"indFinal", 1, 1, 1, ConsumidorFinalToStr(ide.indFinal),
          u"Indicador de Operação com Consumidor Final");
    Campo(Gerador, TcCab::tcStr, u"B25b", u"indPres", 1, 1, 1, PresencaCompradorToStr(ide.indPres),
          u"Indicador de Presença do Consumidor Final");
  }
  Campo(Gerador, TcCab::tcStr, u"B26", u"procEmi", 1, 1, 1, ProcessoEmissaoToStr(ide.procEmi),
        u"Processo de emissão do DF-e");
  Campo(Gerador, TcCab::tcStr, u"B27", u"verProc", 1, 20, 1, ide.verProc, u"Versão do Processo de emissão do DF-e");
  if (DataPreenchida(ide.dhCont) || !ide.xJust.isEmpty()) {
    const bool comFuso = versao >= 3;
    const QString contingencia = comFuso ? DataHoraComFusoCab(ide.dhCont, ide.cUF) : FormatarDataHoraXml(ide.dhCont);
    const int tamanho = comFuso ? 25 : 19;
    Campo(Gerador, TcCab::tcStr, u"B28", u"dhCont", tamanho, tamanho, 1, contingencia,
          u"Data e Hora de entrada em contingencia");
    Campo(Gerador, TcCab::tcStr, u"B29", u"xJust", 1, 256, 1, ide.xJust, u"Justificativa de entrada em contingencia");
  }
  if (versao >= 3) GerarGrupoNFref();
  Grupo(Gerador, u"/ide");
}

void TNFeW::GerarGrupoNFref() {
  const double versao = NFe.infNFe.Versao();
  for (const TNFrefCollectionItem& r : NFe.Ide.NFref) {
    Grupo(Gerador, u"NFref", u"BA");
    if (!r.refNFe.isEmpty())
      ChaveReferenciadaCab(Gerador, u"B13", u"refNFe", r.refNFe, u"Chave de acesso das NF-e referenciadas");
    if (r.RefNF.nNF > 0) {
      Grupo(Gerador, u"refNF", u"BA03");
      CodigoUFCab(Gerador, u"B15", r.RefNF.cUF);
      AnoMesCab(Gerador, u"B16", r.RefNF.AAMM);
      Gerador.wCampoCNPJCPF(QStringLiteral("B17"), QStringLiteral("B17"), r.RefNF.CNPJ, true, true);
      Campo(Gerador, TcCab::tcInt, u"B18", u"mod", 2, 2, 1, qint64(r.RefNF.modelo), u"Modelo");
      if (!ValidarModeloReferenciado(r.RefNF.modelo, versao))
        Alerta(Gerador, u"B18", u"mod", u"Modelo", QStringLiteral("Modelo de documento inválido"));
      Campo(Gerador, TcCab::tcInt, u"B19", u"serie", 1, 3, 1, qint64(r.RefNF.serie), u"Série do Documento Fiscal");
      Campo(Gerador, TcCab::tcInt, u"B20", u"nNF", 1, 9, 1, qint64(r.RefNF.nNF), u"Número do Documento Fiscal");
      Grupo(Gerador, u"/refNF");
    }
    if (r.RefNFP.nNF > 0) {
      Grupo(Gerador, u"refNFP", u"BA10");
      CodigoUFCab(Gerador, u"B20b", r.RefNFP.cUF);
      AnoMesCab(Gerador, u"B20c", r.RefNFP.AAMM);
      Gerador.wCampoCNPJCPF(QStringLiteral("B20d"), QStringLiteral("B20e"), r.RefNFP.CNPJCPF, true, true);
      Campo(Gerador, TcCab::tcStr, u"B20f", u"IE", 1, 14, 1, r.RefNFP.IE, kDescricaoIECab);
      Campo(Gerador, TcCab::tcInt, u"B20f", u"mod", 2, 2, 1, r.RefNFP.modelo.trimmed().toLongLong(), u"Modelo");
      Campo(Gerador, TcCab::tcInt, u"B20g", u"serie", 1, 3, 1, qint64(r.RefNFP.serie), u"Série do Documento Fiscal");
      Campo(Gerador, TcCab::tcInt, u"B20h", u"nNF", 1, 9, 1, qint64(r.RefNFP.nNF), u"Número do Documento Fiscal");
      Grupo(Gerador, u"/refNFP");
    }
    if (!r.refCTe.isEmpty())
      ChaveReferenciadaCab(Gerador, u"B20i", u"refCTe", r.refCTe, u"Chave de acesso do CT-e referenciado");
    if (!r.RefECF.nCOO.isEmpty()) {
      Grupo(Gerador, u"refECF", u"BA20");
      Campo(Gerador, TcCab::tcStr, u"B20k", u"mod", 2, 2, 1, ECFModRefToStr(r.RefECF.modelo), u"Modelo");
      Campo(Gerador, TcCab::tcInt, u"B20l", u"nECF", 3, 3, 1, r.RefECF.nECF.trimmed().toLongLong(),
            u"Número de ordem seqüencial do ECF");
      Campo(Gerador, TcCab::tcInt, u"B20m", u"nCOO", 6, 6, 1, r.RefECF.nCOO.trimmed().toLongLong(),
            u"Número do Contador de Ordem de Operação - COO");
      Grupo(Gerador, u"/refECF");
    }
    Grupo(Gerador, u"/NFref");
  }
  LimiteOcorrencias(Gerador, NFe.Ide.NFref.Count(), 500, u"B12a", u"NFref", u"Quantidade de Documento Fiscal");
}

void TNFeW::GerarGrupoEmit() {
  const TEmit& emitente = NFe.Emit;
  Grupo(Gerador, u"emit", u"C01");
  Gerador.wCampoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), emitente.CNPJCPF, true, true);
  Campo(Gerador, TcCab::tcStr, u"C03", u"xNome", 2, 60, 1, emitente.xNome, u"Razão Social ou Nome");
  Campo(Gerador, TcCab::tcStr, u"C04", u"xFant", 1, 60, 0, emitente.xFant, u"Nome de Fantasia");
  GerarGrupoEnderEmit();
  Gerador.IDNivel = QStringLiteral("C01");
  Campo(Gerador, TcCab::tcStr, u"C17", u"IE", 0, 14, 1, InscricaoParaEscritaCab(emitente.IE), kDescricaoIECab);
  if (Opcoes.ValidarInscricoes() && NFe.Ide.procEmi != TnfProcessoEmissao::peAvulsaFisco) {
    if (emitente.IE.isEmpty())
      Alerta(Gerador, u"C17", u"IE", kDescricaoIECab, QStringLiteral("Nenhum valor informado"));
    else if (!VerificarIE(emitente.IE, CodigoIBGEParaUF(NFe.Ide.cUF)))
      Alerta(Gerador, u"C17", u"IE", kDescricaoIECab, ConteudoInvalido());
  }
  Campo(Gerador, TcCab::tcStr, u"C18", u"IEST", 2, 14, 0, emitente.IEST, u"Inscrição Estadual do Substituto tributário");
  Campo(Gerador, TcCab::tcStr, u"C19", u"IM", 1, 15, 0, emitente.IM, u"Inscrição Municipal");
  if (!emitente.IM.isEmpty())
    Campo(Gerador, TcCab::tcStr, u"C20", u"CNAE", 7, 7, 0, emitente.CNAE, u"Classificação Nacional de Atividades Econômicas");
  if (NFe.infNFe.Versao() >= 2)
    Campo(Gerador, TcCab::tcStr, u"C21", u"CRT", 1, 1, 1, CRTToStr(emitente.CRT), u"Código de Regime Tributário");
  Grupo(Gerador, u"/emit");
}

void TNFeW::GerarGrupoEnderEmit() {
  const TenderEmit& e = NFe.Emit.EnderEmit;
  Grupo(Gerador, u"enderEmit", u"C05");
  EscreverEnderecoCab(Gerador, kEnderEmitCab, {e, AjustarMunicipioUF(e.cMun, e.xMun, e.UF, 1058), 1058, true},
                      Opcoes.AjustarTagNro());
  Grupo(Gerador, u"/enderEmit");
}

QString TNFeW::GerarGrupoEnderDest() {
  const TenderDest& e = NFe.Dest.EnderDest;
  const TMunicipioUF local = AjustarMunicipioUF(e.cMun, e.xMun, e.UF, e.cPais);
  Grupo(Gerador, u"enderDest", u"E05");
  EscreverEnderecoCab(Gerador, kEnderDestCab, {e, local, e.cPais, false}, Opcoes.AjustarTagNro());
  Grupo(Gerador, u"/enderDest");
  return local.UF;
}

void TNFeW::GerarGrupoAvulsa() {
  const TAvulsa& a = NFe.Avulsa;
  Grupo(Gerador, u"avulsa", u"D01");
  Campo(Gerador, TcCab::tcStr, u"D02", u"CNPJ", 14, 14, 1, a.CNPJ, u"CNPJ(MF)");
  Campo(Gerador, TcCab::tcStr, u"D03", u"xOrgao", 1, 60, 1, a.xOrgao, u"Orgão emitente");
  Campo(Gerador, TcCab::tcStr, u"D04", u"matr", 1, 60, 1, a.matr, u"Matrícula do agente");
  Campo(Gerador, TcCab::tcStr, u"D05", u"xAgente", 1, 60, 1, a.xAgente, u"Nome do agente");
  Campo(Gerador, TcCab::tcStr, u"D06", u"fone", 6, 14, 0, ExtrairDigitos(a.fone), u"Telefone");
  SiglaUFCab(Gerador, u"D07", a.UF);
  Campo(Gerador, TcCab::tcStr, u"D08", u"nDAR", 1, 60, 0, a.nDAR, u"Número do Documento Arrecadação de Receita");
  Campo(Gerador, TcCab::tcDat, u"D09", u"dEmi", 10, 10, 0, a.dEmi, u"Data de emissão");
  Campo(Gerador, TcCab::tcDe2, u"D10", u"vDAR", 1, 15, 0, a.vDAR,
        u"Valor total constante no Documento de arrecadação de Receita");
  Campo(Gerador, TcCab::tcStr, u"D11", u"repEmi", 1, 60, 1, a.repEmi, u"Repartição Fiscal emitente");
  Campo(Gerador, TcCab::tcDat, u"D12", u"dPag", 10, 10, 0, a.dPag, u"Data de pagamento do Documento de Arrecadação");
  Grupo(Gerador, u"/avulsa");
}

void TNFeW::GerarGrupoDest() {
  const double versao = NFe.infNFe.Versao();
  const bool nfe = NFe.Ide.modelo == 55;
  TDest& dest = NFe.Dest;
  Grupo(Gerador, u"dest", u"E01");
  const int cPais = dest.EnderDest.cPais;
  if (versao >= 3 && (!dest.idEstrangeiro.isEmpty() || (cPais != 0 && cPais != 1058)))
    Campo(Gerador, TcCab::tcStr, u"E03a", u"idEstrangeiro", 0, 20, 1, dest.idEstrangeiro,
          u"Documento de Identificação do Estrangeiro");
  else
    Gerador.wCampoCNPJCPF(QStringLiteral("E02"), QStringLiteral("E03"), dest.CNPJCPF, nfe, true);
  const QString nome = NFe.Ide.tpAmb == TnfTipoAmbiente::taProducao ? dest.xNome : kHomologacaoCab;
  Campo(Gerador, TcCab::tcStr, u"E04", u"xNome", 2, 60, nfe ? 1 : 0, nome, u"Razão Social ou Nome");
  QString ufDestino;
  if (nfe || !Branco(dest.EnderDest.xLgr)) {
    ufDestino = GerarGrupoEnderDest();
    Gerador.IDNivel = QStringLiteral("E01");
  }
  if (versao < 3.10)
    dest.indIEDest = TnfindIEDest::inContribuinte;
  else
    Campo(Gerador, TcCab::tcStr, u"E16a", u"indIEDest", 1, 1, 1, IndIEDestToStr(dest.indIEDest),
          u"Indicador da IE do Destinatário");
  const bool ieEmBranco = !dest.IE.isEmpty() && Branco(dest.IE);
  if (dest.indIEDest != TnfindIEDest::inIsento && (!dest.IE.isEmpty() || versao < 3) &&
      !(ieEmBranco && NFe.Ide.modelo == 65)) {
    Campo(Gerador, TcCab::tcStr, u"E17", u"IE", 0, 14, 1, InscricaoParaEscritaCab(dest.IE), kDescricaoIECab);
    if (Opcoes.ValidarInscricoes() && !dest.IE.isEmpty() && dest.IE != u"ISENTO" && !VerificarIE(dest.IE, ufDestino))
      Alerta(Gerador, u"E17", u"IE", kDescricaoIECab, ConteudoInvalido());
  }
  Campo(Gerador, TcCab::tcStr, u"E18", u"ISUF", 8, 9, 0, dest.ISUF, u"Inscrição na SUFRAMA");
  if (Opcoes.ValidarInscricoes() && !dest.ISUF.isEmpty() && !ValidarSUFRAMA(dest.ISUF))
    Alerta(Gerador, u"E18", u"ISUF", u"Inscrição na SUFRAMA", ConteudoInvalido());
  Campo(Gerador, TcCab::tcStr, u"E18a", u"IM", 1, 15, 0, dest.IM, u"Inscrição Municipal");
  Campo(Gerador, TcCab::tcStr, u"E19", u"email", 1, 60, 0, dest.Email, u"Endereço de Email");
  Grupo(Gerador, u"/dest");
}

void TNFeW::GerarGrupoRetirada() {
  const TRetirada& r = NFe.Retirada;
  EscreverLocalCab(Gerador, kRetiradaCab, r, AjustarMunicipioUF(r.cMun, r.xMun, r.UF, NFe.Emit.EnderEmit.cPais),
                   Opcoes.AjustarTagNro());
}

void TNFeW::GerarGrupoEntrega() {
  const TEntrega& e = NFe.Entrega;
  EscreverLocalCab(Gerador, kEntregaCab, e, {e.cMun, e.xMun, e.UF}, Opcoes.AjustarTagNro());
}

void TNFeW::GerarGrupoAutXML() {
  for (const TautXMLCollectionItem& a : NFe.autXML) {
    Grupo(Gerador, u"autXML", u"G50");
    Gerador.wCampoCNPJCPF(QStringLiteral("G51"), QStringLiteral("G52"), a.CNPJCPF, true, true);
    Grupo(Gerador, u"/autXML");
  }
  LimiteOcorrencias(Gerador, NFe.autXML.Count(), 10, u"G50", u"autXML", u"");
}
