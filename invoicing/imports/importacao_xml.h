#pragma once
// The steps of one supplier XML import (importar_nota_xml.h), shared by
// the files that hold them: supplier and header, items, tax rows.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <optional>

#include "foundation/decimal.h"
#include "invoicing/imports/importar_nota_xml.h"
#include "invoicing/imports/passos_xml.h"
#include "invoicing/imports/vinculo_produto_xml.h"

struct TDetCollectionItem;

class ImportacaoXml {
public:
  ImportacaoXml(const TNFe& nfe, const ImportacaoXmlNota& importacao);
  bool Executar();

private:
  // The questions, before the transaction (importacao_xml_perguntas.cpp):
  // false when the file is refused (its message already shown).
  bool Perguntar();
  bool PerguntarVinculo(const TDetCollectionItem& det, int fornecedor);
  void Passos();
  // A message of the writing steps, shown once the transaction has closed.
  void Avisar(const QString& titulo, const QString& texto, int figura);
  void MostrarAvisos();

  // Supplier and header (importacao_xml_cabecalho.cpp).
  void Fornecedor();
  bool ConfirmarDuplicada();
  bool NotaJaImportadaXml(int fornecedor) const;
  void GravarVinculosEscolhidos();
  void Cabecalho();
  void Totais();

  // Items (importacao_xml_itens.cpp).
  void Itens();
  void Item(const TDetCollectionItem& det);
  bool ProdutoDoItem(const TDetCollectionItem& det, ProdutoXml& produto);
  void AvisosProduto(const ProdutoXml& produto);
  // totalItem: the item's total at cents, as written.
  int InserirItem(const ProdutoXml& produto, const QVariant& qua, const QVariant& valorDocumento, const QString& fator,
                  Decimal& totalItem);
  bool ConverterUnidade(const TDetCollectionItem& det, const ProdutoXml& produto, Decimal& qua, Decimal& fator);
  void ConferirCst(const TDetCollectionItem& det);

  // Tax rows (importacao_xml_impostos.cpp).
  void Impostos(const TDetCollectionItem& det, int item, const Decimal& totalItem);
  // The Ope of the tax, or null when the tax is missing (its message shown).
  std::optional<QString> GravarImposto(int item, const LinhaImpostoXml& l);

  const TNFe& nfe_;
  const ImportacaoXmlNota& importacao_;
  bool falha_ = false;
  QString crt_, cgcEmi_;
  FornecedorXml fornecedor_;
  int c_ = 0, numero_ = 0;
  VinculoProdutoXml vinculo_;
  // What the questions settled: the duplicate confirmed, the links chosen
  // by the supplier's code (written with the file).
  bool duplicadaConfirmada_ = false;
  QHash<QString, VinculoEscolhidoXml> escolhidos_;
  QSet<QString> recusados_;   // codes whose link dialog was cancelled (already told)
  struct Aviso {
    QString titulo, texto;
    int figura;
  };
  QList<Aviso> avisos_;
  Decimal totalItens_, totalQua_, totalIpi_, valImp_;
};
