#pragma once
// The end of a quotation: the purchase order of the chosen supplier with the
// chosen items, the marks of a quotation above the cost centre's ceiling and
// the return of a reviewed quotation to the buyer.  No widget here: the
// quotation form asks its questions first and then calls these writes.
//
// The quotation file itself is written and read by the quotation exchange;
// this side reaches it through the two hooks below, so that the ceiling way
// can save the quotation and the review can open it again.
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

#include "foundation/decimal.h"

class TMovCot;

// Writes the form's quotation (both lists; only the chosen items while the
// form's vExdTet is set) to caminho, whole.  False with the reason.  The
// quotation file (arquivo_cot.h) unless another is set; an empty one puts it
// back.
using GravadorCotacao = std::function<bool(TMovCot&, const QString& caminho, QString* erro)>;
void DefinirGravadorCotacao(GravadorCotacao gravador);
// Reads the quotation file caminho into the form's (emptied) lists.
using LeitorCotacao = std::function<bool(TMovCot&, const QString& caminho, QString* erro)>;
void DefinirLeitorCotacao(LeitorCotacao leitor);
// Through the writer and reader set.
bool GravarArquivoCotacao(TMovCot& f, const QString& caminho, QString* erro);
bool LerArquivoCotacao(TMovCot& f, const QString& caminho, QString* erro);

// A name fit for a file of the quotation: the first "-" and then the first
// "/" removed, accented letters replaced by plain ones.
QString NomeArquivoCotacao(const QString& nome);
// "\Cotacao_<centre>_<date>.txt", the comparison text file: the centre's
// "." and " " replaced by "_", the date as dd/MM/yyyy with "/" made "_".
QString ArquivoTextoCotacao(const QString& centroCusto, const QDate& hoje);
// The name of the cost centre (empty when missing).
QString NomeCentroCotacao(int codCenCus);
// Half to even, the rounding of quantities to whole units.
Decimal ArredondarParCotacao(const Decimal& v);
// The order's gross value: the prices already carry the supplier's
// discount, so the total is grossed up by it; a discount of 100 or more
// leaves the total as it is.
Decimal ValorBrutoCotacao(const Decimal& total, const Decimal& perDes);

// One chosen item of the grid to order: its requisition item (found by
// product and requisition, preferring the item the grid row kept).
struct ItemOrdemCotacao {
  int CodIteCot = 0, CodMer = 0, CodCot = 0;
  Decimal QuaCot, Val;
  QString DesIte;
};

struct OrdemCotacao {
  QDate Dat;
  int CodFor = 0, CodCenCus = 0, CodUsu = 0;
  QString Obs;
  Decimal PerDes;
  QList<ItemOrdemCotacao> Itens;
  // Out: the order made and the grid rows (CodIteCot) it settled.
  int CodOrdCom = 0;
  QList<int> Ordenados;
};

// The order, its items and the settled requisition items (EnvReqCom 1 and
// the log "Gerou Ordem Compra") in one transaction.  A requisition item
// missing, or settled meanwhile by another workstation (read under its row
// lock), is left out and its grid row stays.  False with the error text:
// nothing was written.
bool GravarOrdemCotacao(OrdemCotacao& o, QString& erro);

// The requisition items of a grid row: product and requisition.
struct ItemRequisicaoCotacao {
  int CodIteCot = 0, CodMer = 0, CodCot = 0;
};
// Above the ceiling: ExdTet 1, Obs the reason and the log "Exedeu Teto",
// in one transaction.
bool MarcarAcimaTetoCotacao(const QList<ItemRequisicaoCotacao>& itens, const QString& obs, QString& erro);
// Back to the buyer: the items still above the ceiling get ExdTet 0 and Obs
// the text, in one transaction.
bool RefazerItensCotacao(const QList<ItemRequisicaoCotacao>& itens, const QString& obs, QString& erro);

// The files of the form's file list ("a;b;"), in order.
QStringList ArquivosDaListaCotacao(const QString& lista);
// Each file moved into \eTeto (a copy already there is kept); a file is
// removed from its place only once \eTeto holds it.  The files not moved.
QStringList MoverParaTetoCotacao(const QStringList& arquivos);
