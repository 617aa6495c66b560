#pragma once
// "Últimas Compras": the window beside the item entry that lists the last
// purchases of the product being typed (qUltCom, the default) or its last
// sales to the document's customer (qUltVen, with the days since and
// whether the customer exchanged it).  It writes nothing; the caller that
// keeps it beside the item entry is AcompanhamentoItem
// (acompanhamento_item.h).
#include <QString>
#include <memory>

#include "foundation/ui/form.h"

class QLabel;
class Consulta;
class Tabela;
class TDataSource;
class TDBGrid;

// A display format read from an option "w.d": the column's width w + d and
// "#,##0." followed by d zeros.
struct FormatoColuna {
  int largura = 8;
  QString formato = QStringLiteral("#,##0.00");
};
// valido is false when the part before the point is not a whole number; a
// part after it that is not a number counts as no decimals.
FormatoColuna LerFormatoColuna(const QString& valor, bool* valido = nullptr);

class TmovVisUltCom : public TForm {
  Q_OBJECT
public:
  explicit TmovVisUltCom(QWidget* dono = nullptr);
  ~TmovVisUltCom() override;

  QString vSqlUltCom;       // the purchases query as designed, with its marker
  Tabela* vtMer = nullptr;  // the products by CodBar, to list a reference's codes

  QLabel* lPro;
  TDBGrid* gUltCom;
  TDataSource* dsUltCom;
  Consulta* qUltCom;
  Consulta* qUltVen;

  // The purchases of the product codes given (the marker replaced by them).
  void MostrarCompras(const QList<int>& codigos);
  // The sales of the reference to the customer.
  void MostrarVendas(const QString& referencia, int codCli);
  // The codes of every product of the reference, read from vtMer.
  QList<int> CodigosDaReferencia(const QString& referencia) const;

private:
  void CalcularVenda();
  void FormatarCompras();

  std::unique_ptr<Tabela> mercadorias_;
  FormatoColuna quantidade_, valor_;
};
