#pragma once
// Voiding a range of document numbers of one series (inutNFe) and the
// answer (retInutNFe); a stored request or processed voiding can be loaded
// back.
#include <QDateTime>
#include <QString>

#include "nfe/model/assinatura_nfe.h"
#include "nfe/model/gerador.h"
#include "nfe/model/leitor.h"

class TRetInutNFe {
public:
  TLeitor Leitor;
  QString versao;
  QString Id;  // the request's, when the text holds one
  TnfTipoAmbiente tpAmb{};
  QString verAplic;
  int cStat = 0;
  QString xMotivo;
  QString xJust;  // the request's
  int cUF = 0;
  int ano = 0;
  QString CNPJ;
  int Modelo = 0;
  int Serie = 0;
  int nNFIni = 0;
  int nNFFin = 0;
  QDateTime dhRecbto;
  QString nProt;

  // Reads retInutNFe, else the infInut of the request.
  bool LerXml();

private:
  bool Ler();
};

class TinutNFe {
public:
  TGerador Gerador;
  TLeitor Leitor;
  TnfTipoAmbiente tpAmb{};
  int cUF = 0;
  int ano = 0;  // two or four digits; GerarXML keeps a year above 2000 as its last two
  QString CNPJ;
  int modelo = 0;
  int serie = 0;
  int nNFIni = 0;
  int nNFFin = 0;
  QString xJust;
  QString ID;  // built by GerarXML
  QString Versao;
  TRetInutNFe RetInutNFe;
  TSignature signature;

  bool GerarXML();
  // The digits of ID + "-ped-inu.xml".
  QString ObterNomeArquivo() const;
  // A missing file raises the loader's exception.
  bool LerXML(const QString& CaminhoArquivo);
  bool LerXMLFromString(const QString& AXML);

private:
  QString MontarID() const;
  void GerarCampos();
  void LerPedido();
  void LerAssinatura();
};
