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
  // Builds the key (written back to infNFe.ID, Ide.cNF and Ide.cDV) and the
  // whole text; true when no alert was raised.  A refused numeric code
  // raises before the texts are emptied, so the previous text stays.
  bool GerarXml();
  // The digits of infNFe.ID followed by "-nfe.xml".
  QString ObterNomeArquivo() const;
  void GerarGrupoInfNFe();
  void GerarGrupoInfNFeSupl();
  // Sets signature.URI and appends the signature block as it comes.
  void GerarGrupoAssinatura();
  // protNFe as a ready text, its element texts escaped.
  QString TextoProtocolo() const;

  // The municipality and state an address is written with.
  struct TMunicipioUF {
    int cMun = 0;
    QString xMun;
    QString UF;
  };
  // Abroad (any country but 1058): 9999999, "EXTERIOR", "EX"; with
  // NormatizarMunicipios a missing code or name is looked up.
  TMunicipioUF AjustarMunicipioUF(int cMun, const QString& xMun, const QString& UF, int cPais) const;
  void GerarGrupoIde();
  void GerarGrupoNFref();
  void GerarGrupoEmit();
  void GerarGrupoEnderEmit();
  void GerarGrupoAvulsa();
  // Below 3.10 it sets Dest.indIEDest to inContribuinte.
  void GerarGrupoDest();
  // Answers the state it wrote.
  QString GerarGrupoEnderDest();
  void GerarGrupoRetirada();
  void GerarGrupoEntrega();
  void GerarGrupoAutXML();

  void GerarGrupoTotal();
  void GerarGrupoICMSTot();
  void GerarGrupoISSQNtot();
  void GerarGrupoRetTrib();
  void GerarGrupoTransp();
  void GerarGrupoTransporta();
  void GerarGrupoRetTransp();
  void GerarGrupoVeicTransp();
  void GerarGrupoReboque();
  void GerarGrupoVol();
  void GerarGrupoLacres(int i);
  void GerarGrupoCobr();
  void GerarGrupoFat();
  void GerarGrupoDup();
  void GerarGrupoPag();

  void GerarGrupoInfAdic();
  void GerarGrupoObsCont();
  void GerarGrupoObsFisco();
  void GerarGrupoProcRef();
  void GerarGrupoExporta();
  void GerarGrupoCompra();
  void GerarGrupoCana();
  void GerarGrupoForDia();
  void GerarGrupoDeduc();
  void GerarGrupoInfRespTec();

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
