#pragma once
// The branches of \ini\ip.ini and what the branch stock query reads of them:
// the stock of one reference per colour and size at each branch, the
// quantities each company sold in a period and the quantity still in
// production per size.  No widgets; every value is bound, and a stock
// table named by the file is used only when its name is one of ours.
#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "foundation/decimal.h"

// Where a line of the branch file says its stock is.
enum class FonteFilial {
  TabelaEstoque,    // a branch stock table of this database ("Estoque...")
  LocalAtual,       // this database at the current location ("Mercador...")
  SegundoBanco,     // the branch's own database (a path with a backslash)
  Rede,             // a network address (a point): no working path, no stock
  Local,            // a stock location of this database (a number)
  Nenhuma,
};

FonteFilial TipoFonteFilial(const QString& fonte);

struct LinhaFilial {
  QString nome, fonte;
};

// The lines "name=source" of the file's text, in order; a name met again
// takes the source of its first line.  Lines without "=" are skipped.
std::vector<LinhaFilial> LinhasFiliais(const QString& texto);

// The branch file's text: UTF-8 with a byte-order mark, else the
// workstations' code page; empty when it does not exist.
QString LerArquivoFiliais();
// Writes the text whole (temporary name, then rename); raises EArquivo on
// failure.
void GravarArquivoFiliais(const QString& texto);

// The name of a branch stock table, lower-cased, when the source is one:
// "estoque" followed by letters, digits or "_", and the table exists.
// Empty otherwise.
QString TabelaEstoqueDaFonte(const QString& fonte);

struct EstoqueFilial {
  QString filial, cor, tam;   // cor "SEM COR" for a product without colour
  Decimal est;
};

// The stock rows of a branch for the reference.  codigos are the product
// codes asked of a branch database (one row each).
std::vector<EstoqueFilial> LerEstoqueFilial(const LinhaFilial& linha, const QString& referencia,
                                            const QList<int>& codigos);

struct VendaFilial {
  QString empresa, cor, tam;
  Decimal qua;
};

// The reference's quantities sold from inicial to final, per company name,
// colour name and size.
std::vector<VendaFilial> LerVendasFiliais(const QString& referencia, const QDate& inicial, const QDate& final);

// One row of the production transfers of a variant: its size, the
// production order, the transfer's situation (0 started, 2 finished) and
// the quantity.
struct MovimentoProducao {
  QString tam;
  int pedido = 0, situacao = 0;
  Decimal qua;
};

// The quantity in production of one size: over the rows of that size, in
// their order, per run of one production order, started minus finished
// when not negative.
Decimal QuantidadeEmProducao(const std::vector<MovimentoProducao>& linhas, const QString& tam);
// The production transfers of the reference's variants, ordered by
// product, order and situation; none without the production module.
std::vector<MovimentoProducao> LerMovimentosProducao(const QString& referencia);
