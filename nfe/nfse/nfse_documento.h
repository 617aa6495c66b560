#pragma once
// The service-note document: the RPS (provisional service receipt) a
// company fills, and what the city answers once it has turned it into an
// NFS-e (number, verification code, moment).
#include <QDateTime>
#include <QList>
#include <QString>

#include "foundation/decimal.h"

enum class TnfseTipoRPS { trRPS, trNFConjugada, trCupom };
enum class TnfseNaturezaOperacao { no1, no2, no3, no4, no5, no6 };
enum class TnfseRegimeEspecialTributacao {
  retNenhum,
  retMicroempresaMunicipal,
  retEstimativa,
  retSociedadeProfissionais,
  retCooperativa,
  retMicroempresarioIndividual,
  retMicroempresarioEmpresaPP
};
enum class TnfseSimNao { snSim, snNao };
enum class TnfseStatusRPS { srNormal, srCancelado };
enum class TnfseSituacaoTributaria { stRetencao, stNormal, stSubstituicao };
enum class TnfseExigibilidadeISS {
  exiExigivel,
  exiNaoIncidencia,
  exiIsencao,
  exiExportacao,
  exiImunidade,
  exiSuspensaDecisaoJudicial,
  exiSuspensaProcessoAdministrativo
};

struct TIdentificacaoRps {
  QString Numero;
  QString Serie;
  TnfseTipoRPS Tipo = TnfseTipoRPS::trRPS;
};

struct TPrestadorNFSe {
  QString Cnpj;
  QString InscricaoMunicipal;
  QString Senha;
  QString FraseSecreta;
  int cUF = 0;
};

struct TEnderecoNFSe {
  QString Endereco;
  QString Numero;
  QString Complemento;
  QString Bairro;
  QString CodigoMunicipio;
  QString UF;
  QString CEP;
  int CodigoPais = 0;
  QString xPais;
};

struct TIdentificacaoTomador {
  QString CpfCnpj;
  QString InscricaoMunicipal;
  QString InscricaoEstadual;
};

struct TContatoNFSe {
  QString Telefone;
  QString Email;
};

struct TTomadorNFSe {
  TIdentificacaoTomador IdentificacaoTomador;
  QString RazaoSocial;
  TEnderecoNFSe Endereco;
  TContatoNFSe Contato;
};

// Money as Decimal; Aliquota is a percentage (2 means 2 %).
struct TValoresNFSe {
  Decimal ValorServicos, ValorDeducoes, ValorPis, ValorCofins, ValorInss, ValorIr, ValorCsll, ValorIss,
      ValorIssRetido, OutrasRetencoes, DescontoCondicionado, DescontoIncondicionado, BaseCalculo, Aliquota,
      AliquotaPis, AliquotaCofins, ValorLiquidoNfse;
  TnfseSituacaoTributaria IssRetido = TnfseSituacaoTributaria::stNormal;
};

struct TItemServico {
  QString Descricao;
  Decimal Quantidade;
  Decimal ValorUnitario;
};

struct TServicoNFSe {
  TValoresNFSe Valores;
  QString ItemListaServico;
  QString CodigoCnae;
  QString CodigoTributacaoMunicipio;
  QString Discriminacao;
  QString CodigoMunicipio;
  int CodigoPais = 0;
  TnfseExigibilidadeISS ExigibilidadeISS = TnfseExigibilidadeISS::exiExigivel;
  QString MunicipioIncidencia;
  QList<TItemServico> ItemServico;
};

struct TNFSe {
  TIdentificacaoRps IdentificacaoRps;
  QDateTime DataEmissao;
  TnfseNaturezaOperacao NaturezaOperacao = TnfseNaturezaOperacao::no1;
  TnfseRegimeEspecialTributacao RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retNenhum;
  TnfseSimNao OptanteSimplesNacional = TnfseSimNao::snNao;
  TnfseSimNao IncentivadorCultural = TnfseSimNao::snNao;
  TnfseSimNao Producao = TnfseSimNao::snNao;
  TnfseStatusRPS Status = TnfseStatusRPS::srNormal;
  TPrestadorNFSe Prestador;
  TTomadorNFSe Tomador;
  TServicoNFSe Servico;

  // What the city answered.
  QString Numero;             // the NFS-e number
  QString CodigoVerificacao;
  QDateTime DataEmissaoNfse;
  QString Protocolo;
  bool Confirmada = false;
  // The document's XML: the signed RPS before the answer, the city's
  // CompNfse after it (or as loaded from a file).
  QString XML;
  // The base of the file names of the document (the NFS-e number once the
  // city gave one).
  QString NomeArq;
};
