#pragma once
// One invoice as the NF-e mapping reads it: the header, its items with their
// products and tax rows, the tax summary, instalments, volumes, referenced
// documents, the rural producer's note and the CFOP messages.  Plain values
// read once from the database (leitura_nota_nfe.h), so the mapping itself
// is pure and testable without a server.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "foundation/decimal.h"

struct ProdutoNotaNFe {        // the item's `mercador` row
  int cod = 0;
  QString codBar, mer, codEan;
  int codOriMer = 0;
  Decimal valBasCalStRet, valIcmStRet;
};

struct AliquotaNcmNFe {        // the `NcmNbs` row of the item's NCM (Tab 0)
  Decimal aliNac, aliImp;
};

struct AdicaoNotaNFe {         // `DecImpAdi`
  int num = 0;
  QString codFab;
  Decimal des;
};

struct DeclaracaoNotaNFe {     // `DecImp`
  QString num, codExp, ufDes, locDes;
  QDate dat, datDes;
  Decimal valBasCal, valDesAdu, valIof, valImp;
  std::optional<AdicaoNotaNFe> adicao;
};

struct ImpostoItemNFe {        // one `ImpNF` row of the item
  QString imp;                 // the tax's name ("ICMS", "ICMSSUB", "IPI", "PIS", "COFINS", ...)
  QString codSitTri;           // empty when the row has none
  Decimal ali, basCal, porBasCal = Decimal(100), porDif, valImp;
};

struct ItemNotaNFe {           // one `IteNotFi` row
  int cod = 0;
  QString cfo, codBar, mer, uni, ncm, cest, numPedCom, numItePedCom;
  QString obs;                 // the item's observation, where the dictionary declares one
  Decimal qua, valVen;
  int codAnp = 0;
  QString descAnp;             // `AgeNacPet.des` of codAnp
  int codMer = 0;
  int codTriIcm = 0;
  int codOriMer = 0;
  std::optional<ProdutoNotaNFe> produto;
  std::optional<AliquotaNcmNFe> aliquotaNcm;
  std::optional<DeclaracaoNotaNFe> declaracao;
  std::vector<ImpostoItemNFe> impostos;
};

struct ResumoImpostoNFe {      // one row of the tax summary `qImp`
  QString imp;
  QString codSitTri;
  Decimal basCal, valImp;
};

struct ParcelaNotaNFe {        // `ParNotFi`
  QString num;
  QDate dat;
  Decimal val;
};

struct VolumeNotaNFe {         // `VolNotFi`
  int qua = 0;
  QString esp, mar, num;
  Decimal pesBru, pesLiq;
};

struct ReferenciaNotaNFe {     // `NotFisRef`
  QString chaAce, codUF, cgc, mod, ser;
  QDate datEmi;
  int codNotFis = 0;
};

struct ProdutorNotaNFe {       // `DadProRur`
  QString uf, cgc, insEst, mod, ser;
  QDate datEmi;
  int numNot = 0;
};

struct NotaEntradaNFe {
  // `NotFis`
  int c = 0;
  int cod = 0;
  QString natOpe, codNumChaAce, ser, horSai, fin, cfop, cliFor, razSoc, cgc, insEst, rua, bai, cep, cid, uf, fon;
  QDate datEmi, datSai;
  int ent = 0;
  int sitNfe = 0;
  int codCli = 0;
  QString codPai, pai;
  Decimal valBru, valLiq, valDes, valFre, valSeg, valOut;
  QString sitFre, tra, cgcTra, insEstTra, endTra, cidTra, ufTra, pla, ufPla, ufEmb, locEmb, obs;
  // Looked up for the mapping.
  int codigoCidadeIbge = 0;    // the recipient's city (cidade_ibge.h)
  bool produtorRural = false;  // the party is registered with `InsProRur`
  int finNotFisCfop = 0;       // `Cfo.FinNotFis` of the header CFOP
  std::vector<ItemNotaNFe> itens;
  std::vector<ResumoImpostoNFe> resumoImpostos;
  std::vector<ParcelaNotaNFe> parcelas;
  std::vector<VolumeNotaNFe> volumes;
  std::vector<ReferenciaNotaNFe> referencias;
  std::optional<ProdutorNotaNFe> produtor;
  QStringList mensagensCfop;   // distinct `Cfo.Men` of the items' CFOPs
};
