#pragma once
// The NFC-e security code administration (admCscNFCe): list the active
// codes, ask for a new one or revoke one; and its answer (retAdmCscNFCe)
// with the codes.
#include <QString>

#include "nfe/model/colecao_nfe.h"
#include "nfe/model/enumerados.h"
#include "nfe/model/gerador.h"
#include "nfe/model/leitor.h"

class TAdmCSCNFCe {
public:
  TGerador Gerador;
  QString Versao;
  TnfTipoAmbiente tpAmb{};
  TnfIndOperacao indOP{};
  QString raizCNPJ;  // the first eight digits of the issuer's CNPJ
  int idCsc = 0;     // the code to revoke
  QString codigoCsc;

  // The identifier and code only for a revocation.
  bool GerarXML();
  // The clock's date and time "yyyyMMddHHmmss" + "-ped-csc.xml".
  QString ObterNomeArquivo() const;
};

struct TRetdadosCscCollectionItem {
  int idCsc = 0;
  QString codigoCsc;
};
using TRetdadosCscCollection = TColecao<TRetdadosCscCollectionItem>;

class TRetAdmCSCNFCe {
public:
  TLeitor Leitor;
  QString versao;
  TnfTipoAmbiente tpAmb{};
  TnfIndOperacao indOP{};
  int cStat = 0;
  QString xMotivo;
  TRetdadosCscCollection dadosCsc;  // one empty item when the answer has none

  bool LerXml();

private:
  bool Ler();
};
