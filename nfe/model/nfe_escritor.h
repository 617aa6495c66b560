#pragma once
// TNFeW: writes one document of the model as the layout XML of an NF-e or
// NFC-e (and, on request, its TXT rendering).  Data problems never stop the
// writing: each becomes an alert of the element writer and GerarXml answers
// false.  The group writers are public so that a group can be written and
// checked on its own.
#include <QString>

#include "nfe/model/enumerados.h"
#include "nfe/model/gerador.h"

class TNFe;

class TNFeW {
public:
  // The writer's own options; a few are fixed by the constructor and only
  // read afterwards (tests construct writers with the other values).
  class TGeradorOpcoes {
  public:
    explicit TGeradorOpcoes(bool gerarTagIPIparaNaoTributado = true, bool validarListaServicos = false,
                            bool ajustarTagNro = true, bool validarInscricoes = false,
                            TnfTagAssinatura gerarTagAssinatura = TnfTagAssinatura::taSomenteSeAssinada)
        : FAjustarTagNro(ajustarTagNro), FGerarTagIPIparaNaoTributado(gerarTagIPIparaNaoTributado),
          FValidarInscricoes(validarInscricoes), FValidarListaServicos(validarListaServicos),
          FGerarTagAssinatura(gerarTagAssinatura) {}

    bool AjustarTagNro() const { return FAjustarTagNro; }
    bool GerarTagIPIparaNaoTributado() const { return FGerarTagIPIparaNaoTributado; }
    bool ValidarInscricoes() const { return FValidarInscricoes; }
    bool ValidarListaServicos() const { return FValidarListaServicos; }
    TnfTagAssinatura GerarTagAssinatura() const { return FGerarTagAssinatura; }

    bool GerarTXTSimultaneamente = false;
    bool NormatizarMunicipios = false;
    QString PathArquivoMunicipios;
    bool CamposFatObrigatorios = true;
    TForcarGeracaoTag ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;

  private:
    bool FAjustarTagNro;
    bool FGerarTagIPIparaNaoTributado;
    bool FValidarInscricoes;
    bool FValidarListaServicos;
    TnfTagAssinatura FGerarTagAssinatura;
  };

  explicit TNFeW(TNFe& AOwner, TGeradorOpcoes opcoes = TGeradorOpcoes());

  TGerador Gerador;
  TNFe& NFe;
  TGeradorOpcoes Opcoes;
  int IdCSRT = 0;
  QString CSRT;
  bool FUsar_tcDe4 = false;
  QString FVersao;
  QString FChaveNFe;

  // ---- frame, header groups, totals and closing groups ----
  bool GerarXml();
  QString ObterNomeArquivo() const;
  void GerarGrupoInfNFe();

  // ---- item groups: det, prod and the item's tax groups ----
  // One det group per item of NFe.Det, in list order.
  void GerarGrupoDet();
  // The groups of the item at position i (0-based) of NFe.Det.
  void GerarGrupoProd(int i);
  void GerarGrupoNVE(int i);
  void GerarGrupoDI(int i);
  void GerarGrupoAdi(int i, int iDI);
  void GerarGrupoDetExport(int i);
  void GerarGrupoRastro(int i);
  void GerarGrupoVeicProd(int i);
  void GerarGrupoMed(int i);
  void GerarGrupoArma(int i);
  void GerarGrupoComb(int i);
  void GerarGrupoImposto(int i);
  // The ICMS group, by the issuer's regime and the item's CST or CSOSN.
  void GerarGrupoICMS(int i);
  void GerarGrupoIPI(int i);
  void GerarGrupoII(int i);
  void GerarGrupoPIS(int i);
  void GerarGrupoPISST(int i);
  void GerarGrupoCOFINS(int i);
  void GerarGrupoCOFINSST(int i);
  void GerarGrupoISSQN(int i);
  void GerarGrupoICMSUFDest(int i);
  void GerarGrupoImpostoDevol(int i);
  // A rate: four decimals from layout 3.10 (FUsar_tcDe4), else two.
  void wCampoPercentual(const QString& ID, const QString& TAG, const TValorCampo& valor, int ocorrencias,
                        const QString& Descricao);
};
