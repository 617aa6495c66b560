#pragma once
// The steps of a supplier NF-e XML import that write no document of their
// own, shared by the entry note (importar_nota_xml.h) and the purchase
// (purchasing/entry/xml_compra.h): the company's settings, the supplier
// brought up to date, the product read and its NCM completed, the unit
// rule, and the values and messages of the tax rows.  Each caller decides
// what a refusal costs it (the note fails the file, the purchase skips the
// item) and writes the rows to its own tables.
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

#include "foundation/decimal.h"
#include "invoicing/imports/vinculo_produto_xml.h"

class TNFe;
struct TDetCollectionItem;
class TProd;

// The columns of our product that an imported item reads.
struct ProdutoXml {
  int cod = 0;
  QString codBar, mer, uni, uniCom, ncm, codOriMer, codClaFis;
  Decimal fatConUni;
};

// A message the caller shows (at once, or once its transaction closed).
struct AvisoXml {
  QString titulo, texto;
  int figura = 4;
};

// The supplier as the file leaves it.
struct FornecedorXml {
  int cod = 0, codCid = 0;
  QString cgc, raz, ins, rua, bai, cep, fon;
};

// Inside a catch: the text of the error being handled.
QString TextoDoErroXml();

// A key of the section "Emitente" of the company's NF-e settings file,
// trimmed.
QString EmitenteNFeXml(const char* chave, const char* padrao);
// The company's CNPJ as digits, from that file.
QString CnpjEmitenteNFeXml();

// The document's 44-digit access key: its infNFe Id without "NFe", else the
// key of its protocol; empty when neither has 44 digits.
QString ChaveAcessoXml(const TNFe& nfe);

// The supplier of the file as registered (by its formatted CNPJ); 0 when new.
int FornecedorRegistradoXml(const TNFe& nfe);
// Located by the formatted CNPJ; found, its code stays and the rest is
// overwritten from the issuer group, else it is inserted; the city only when
// its IBGE code is registered.  In the caller's transaction.
FornecedorXml GravarFornecedorXml(const TNFe& nfe);

// False when the product is not in the register.
bool LerProdutoXml(int cod, ProdutoXml& produto);
// A product without NCM takes the document's, written with its points.
void CompletarNcmXml(const TProd& prod, ProdutoXml& produto);
// The NCM's eight digits as 9999.99.99.
QString NcmComPontosXml(const QString& ncm);

// The unit rule: the supplier's unit equal to our conversion unit
// (ignoring case) multiplies the quantity by its factor (and divides the
// price); equal to our stock unit it is kept (factor 1); neither, or a
// conversion unit without factor, is refused with its message.
struct UnidadeXml {
  bool ok = false;
  Decimal qua, fator{1};
  AvisoXml recusa;
};
UnidadeXml ConverterUnidadeXml(const QString& uCom, const Decimal& qCom, const ProdutoXml& produto);

// "Atenção!": the supplier's product has no tax situation codes linked.
AvisoXml AvisoSemCstXml(const QString& xProd, bool abrirVinculo);

// One tax row of an item as the document gives it, with the message shown
// when the tax is not registered.
struct LinhaImpostoXml {
  const char* nome;
  QVariant codSitTri;
  Decimal basCal, valImp, porBasCal, ali;
  AvisoXml falta;
};
// ICMS (only when icms, the normal regime), ICMS-ST, IPI, PIS and COFINS, in
// that order; totalItem is the item's value, the base of a reduced ICMS.
// textoLongo: the IPI, PIS and COFINS messages add that the tax was not
// imported.
QList<LinhaImpostoXml> LinhasImpostoXml(const TDetCollectionItem& det, const VinculoProdutoXml& vinculo, bool icms,
                                        const Decimal& totalItem, bool textoLongo);

// The tax of that name in the register: its code and its mark Ope.
struct ImpostoXml {
  int cod = 0;
  QString ope;
};
std::optional<ImpostoXml> ImpostoRegistradoXml(const char* nome);
