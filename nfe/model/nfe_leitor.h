#pragma once
// TNFeR: fills a document model from the XML text of an NF-e or NFC-e (a
// signed, an authorised or an unsigned document of layout 2.00, 3.10 or
// 4.00) by plain text search through the tag reader.  The model is not
// cleared first: repeated groups are emptied before they are read, single
// groups that are absent keep what they held.  Suppliers' files are
// untrusted: a truncated or garbled text reads partly or raises tMeuErro
// (no Id, no version) or EConvertError (dates, numbers), never more.
#include <QChar>
#include <QString>

#include "nfe/model/leitor.h"

class TNFe;
struct TDetCollectionItem;
struct TProd;
struct TImposto;

class TNFeR {
public:
  explicit TNFeR(TNFe& AOwner) : NFe(AOwner) {}

  TLeitor Leitor;  // its Arquivo holds the text to read
  TNFe& NFe;       // not owned

  // Reads Leitor.Arquivo into NFe; true, or raises.
  bool LerXml();

private:
  QChar FAspas = u'"';  // the document's quote style, for the items' nItem

  // frame and header groups
  void LerIdentificacao();
  void LerIde();
  void LerNFref();
  void LerEmit();
  void LerAvulsa();
  void LerDest();
  void LerLocais();
  void LerAutXML();

  // items and their product groups
  void LerItens();
  void LerItem(int posicao, int nItem);
  void LerProd(TProd& p);
  void LerNVE(TProd& p);
  void LerDI(TProd& p);
  void LerDetExport(TProd& p);
  void LerRastro(TProd& p);
  void LerVeicProd(TProd& p);
  void LerMed(TProd& p);
  void LerArma(TProd& p);
  void LerComb(TProd& p);

  // item taxes
  void LerImposto(TDetCollectionItem& det);
  void LerICMS(TImposto& imposto);
  void LerIPI(TImposto& imposto);
  void LerContribuicoes(TImposto& imposto);
  void LerISSQN(TImposto& imposto);
  void LerImpostoDevol(TDetCollectionItem& det);

  // totals, transport, billing and payments
  void LerTotal();
  void LerTransp();
  void LerVolumes();
  void LerCobr();
  void LerPag();

  // closing groups
  void LerInfAdic();
  void LerExporta();
  void LerCompra();
  void LerCana();
  void LerInfRespTec();
  void LerAssinatura();
  void LerInfNFeSupl();
  void LerProtNFe();
};
