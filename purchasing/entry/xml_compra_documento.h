#pragma once
// The steps of one supplier XML document becoming a purchase
// (xml_compra.h): the questions first, then the rows in one transaction.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include "foundation/decimal.h"
#include "invoicing/imports/passos_xml.h"
#include "purchasing/entry/xml_compra.h"

struct TDetCollectionItem;

class DocumentoXmlCompra {
public:
  DocumentoXmlCompra(const TNFe& nfe, const ImportacaoXmlCompra& importacao);
  bool Executar();
  int Compra() const { return codPed_; }

private:
  // The questions (xml_compra_perguntas.cpp): false stops the document.
  bool Perguntar();
  bool FornecedorDaOrdem(int fornecedor);
  bool PerguntarItem(int indice, int fornecedor);
  std::optional<VinculoProdutoXml> EscolherVinculo(const TDetCollectionItem& det, const VinculoProdutoXml& atual,
                                                  const QString& descricao);

  // The writing (xml_compra_gravacao.cpp): false stops the document.
  bool Gravar();
  bool Cabecalho();
  void Parcelas();
  // False stops the document (stock).
  bool Item(int indice, int cod);
  int ProdutoDoItem(int indice);
  // Every item's product (0: left out), its warnings kept for the item's
  // turn; the stock rows of those products locked in product order.
  QHash<int, int> ProdutosDosItens();
  int ItemDaOrdem(const ProdutoXml& produto);
  void Impostos(const TDetCollectionItem& det, int item, const Decimal& totalItem, const VinculoProdutoXml& vinculo);
  void Avisar(const AvisoXml& aviso, bool pulou = true);

  const TNFe& nfe_;
  const ImportacaoXmlCompra& importacao_;
  QString crt_;
  bool notaFiscal_ = false, automatico_ = false, duplicadaConfirmada_ = false, pulou_ = false;
  FornecedorXml fornecedor_;
  int codPed_ = 0;
  // What the questions settled, by item: left out (already told), its link
  // chosen in the dialog (written with the document), matched
  // automatically, or the link to delete (its product is gone).
  QSet<int> fora_, automaticos_;
  QHash<QString, VinculoEscolhidoXml> escolhidos_;
  QSet<QString> apagar_;
  QList<AvisoXml> avisos_;
  QHash<int, QList<AvisoXml>> avisosProduto_;
  Decimal valImp_;
};
