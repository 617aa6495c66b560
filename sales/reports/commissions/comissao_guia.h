#pragma once
// The guides' commissions: the options of \ini\ComGui.cfg, the payments of
// the sales a guide brought (by filter, by ticket, pending), the entry each
// payment makes in the list, the totals per guide and the settlement.
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

#include "foundation/decimal.h"

struct OpcoesComissaoGuia {
  Decimal PorCom, PorComChe, PorComDin;
};

QString ArquivoOpcoesComissaoGuia();   // the full path of \ini\ComGui.cfg
bool OpcoesComissaoGuiaExistem();
// Thousands separators allowed; an empty or invalid value gives 0.
OpcoesComissaoGuia LerOpcoesComissaoGuiaTolerante();
// Strict decimal numbers: an empty or invalid value raises EConvertError.
OpcoesComissaoGuia LerOpcoesComissaoGuiaEstrita();
// Writes the missing keys empty and their descriptors ("PorCom"'s always).
void CompletarOpcoesComissaoGuia();

// One payment row of a sale (a sale without payments gives one row).
struct PagamentoGuia {
  int CodGui = 0;
  QString NumGui, Gui;
  int CodPedSai = 0;
  QString NumFicGui, Raz;
  QDate Dat;
  std::optional<Decimal> PorComGui;
  int ComGuiPag = 0;
  Decimal ValChe, ValPag;
  int CodForPag = 0;
  QString Ch;
  QDate DatPre;
};

// One line of the check list.  `parcial`: a cheque already listed, only the
// identifying fields.
struct EntradaGuia {
  int CodGui = 0;
  QString NumGui, Gui;
  int CodPedSai = 0;
  QString NumFicGui, Raz;
  bool parcial = false;
  Decimal Valor, Percentual, Comissao;
  QDate Dat;
  QString Cheque;   // the cheque number, "DinCai" for cash, empty otherwise
  QDate DatPre;
  bool marcada = true;
  int ComGuiPag = 0;   // the sale's commission state as read
};

enum class SituacaoGuia { Paga, APagar, Ambas };

struct FiltroGuia {
  QDate inicio, fim;             // sale dates (both or none)
  QDate pagIni, pagFim;          // commission payment dates (both or none)
  SituacaoGuia situacao = SituacaoGuia::APagar;
  int guia = 0, categoria = 0, central = 0;
  QString ficha;
};

enum class OrigemEntradaGuia { Filtro, Ficha };

// The sales the filter selects, in their order.
QList<int> VendasGuia(const FiltroGuia& f);
QList<PagamentoGuia> PagamentosDaVenda(int venda);
QList<PagamentoGuia> PagamentosDaFicha(const QString& ficha);
// Tickets still pending whose cheques are pre-dated in [ini, fim].
QStringList FichasPendentesGuia(const QDate& ini, const QDate& fim, int categoria);

// Adds the entry of one payment row unless it repeats one already listed.
void AdicionarEntradaGuia(QList<EntradaGuia>& lista, const PagamentoGuia& p, const OpcoesComissaoGuia& o,
                          OrigemEntradaGuia origem);
// The pending listing's entry: on the cheque value, whatever the kind.
void AdicionarPendenteGuia(QList<EntradaGuia>& lista, const PagamentoGuia& p, const OpcoesComissaoGuia& o);

struct TotalGuia {
  QString NumGui, Gui;
  Decimal Valor, Comissao;
};
QList<TotalGuia> TotaisGuia(const QList<EntradaGuia>& lista);   // ticked entries, per guide number

// Marks the sales (1 paid, 2 settled without paying) in one transaction,
// each only while its state is still the one read (the pair's second):
// a sale gone, or settled at another workstation since, rolls back
// everything and returns its code in `faltando`.  The sale's own
// percentage stays; the general one fills it only when empty.
enum class ResultadoBaixaGuia { Concluida, VendaFaltando, VendaAlterada };
ResultadoBaixaGuia BaixarComissaoGuia(const QList<QPair<int, int>>& vendas, int situacao, const QDate& data,
                                      const Decimal& porCom, int& faltando);
