#pragma once
// The taxpayer registry query (ConsCad) by state registration, CNPJ or CPF,
// and its answer (retConsCad) with one item per registered establishment.
#include <QDateTime>
#include <QString>

#include "nfe/model/colecao_nfe.h"
#include "nfe/model/gerador.h"
#include "nfe/model/leitor.h"

class TConsCad {
public:
  TGerador Gerador;
  QString UF;
  QString IE;
  QString CNPJ;
  QString CPF;
  QString Versao;

  // One identification only: IE, else CNPJ (a CPF element when it has 11
  // digits), else CPF.
  bool GerarXML();
};

struct TInfCadCollectionItem {
  QString IE;
  QString CNPJ;  // zero-filled to 14 when shorter and not empty
  QString CPF;   // zero-filled to 11 when shorter and not empty
  QString UF;
  int cSit = 0;
  int indCredNFe = 0;
  int indCredCTe = 0;
  QString xNome;
  QString xFant;
  QString xRegApur;
  int CNAE = 0;
  QDateTime dIniAtiv;
  QDateTime dUltSit;
  QDateTime dBaixa;
  QString IEUnica;
  QString IEAtual;
  QString xLgr, nro, xCpl, xBairro;
  int cMun = 0;
  QString xMun;
  int CEP = 0;
};
using TInfCadCollection = TColecao<TInfCadCollectionItem>;

class TRetConsCad {
public:
  TLeitor Leitor;
  QString versao;
  QString verAplic;
  int cStat = 0;
  QString xMotivo;
  QString UF;
  QString IE;
  QString CNPJ;  // of the query (infCons), not of an establishment
  QString CPF;
  QDateTime dhCons;
  int cUF = 0;
  TInfCadCollection InfCad;  // one empty item when the answer lists none

  bool LerXML();

private:
  bool Ler();
  void LerEstabelecimento(TInfCadCollectionItem& item);
};
