#pragma once
// The figures of a party's open consignment, without widgets: the pending
// movements (`cVenCon`, each ticked or not), the products netted per
// variant and unit value (`cIteCon`), the consignment lines behind them
// (`cDetIteCon`) and the totals with the efficiencies.  The settlement
// screen shows them; the register checks returns and deletes against them;
// reports ask it how many pieces of a product are out.
//
// A listing with vAceCon marks the listed movements in use (`AceCon` 1) at
// once, outside any transaction; Liberar lets them go.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "foundation/decimal.h"

struct MovimentoConsignado {
  bool Sel = true;
  int cod = 0;
  QDate Dat;
  QString EntSai;
  Decimal Val;        // signed: outbound lines add, returns subtract
  int CodVen = 0;
  int CodCat = 0;
};

struct ProdutoConsignado {
  int codmer = 0;
  QString codbar, mer, Uni, codtam, codpad, pad;
  Decimal QuaCon;     // open: outbound minus returned
  Decimal valuni;     // the value of the first line that made the row
  Decimal QuaRet, QuaDev;
  Decimal QuaVen() const { return QuaCon; }
  Decimal ValTot() const { return QuaCon * valuni; }
};

struct DetalheConsignado {
  int CodIteVenCon = 0;
  int CodMer = 0;
  int CodVenCon = 0;
  QString EntSai;
  QDate Dat;
  Decimal Qua;        // a return line: minus its quantity in whole pieces
};

// The totals as numbers and as the screen shows them.
struct TotaisConsignado {
  Decimal R, D, VR, VD, N;
  QString eQuaRet, eQuaDev, eQuaTot, ePorEfi, eValRet, eValDev, eValTot, eValEfi, eTotRet;
  QString lAle;       // empty: the alert is hidden
};

// A comma list of whole numbers ("3", "1,2"); false for anything else.
bool ListaInteirosConsignado(const QString& texto, QList<int>& numeros);

class MotorConsignado {
public:
  bool VenCon = true;        // customer mode; false: supplier
  bool vAceCon = false;      // the listing marks its movements in use
  QString vCodMerCon;        // ",12,14": only these products
  QString eCodCli;           // the party; empty: every party of the mode
  QString eCodCat;           // the company, or several separated by commas
  bool ConsultandoPedidos = false;

  std::vector<MovimentoConsignado> cVenCon;
  std::vector<ProdutoConsignado> cIteCon;
  std::vector<DetalheConsignado> cDetIteCon;
  TotaisConsignado Totais;
  bool Consultado = false;   // the movement list is open

  QString SaidaModo() const { return VenCon ? QStringLiteral("S") : QStringLiteral("E"); }
  QString RetornoModo() const { return VenCon ? QStringLiteral("E") : QStringLiteral("S"); }
  QString MarcaModo() const { return VenCon ? QStringLiteral("C") : QStringLiteral("F"); }
  bool Saida(const QString& entSai) const { return entSai.trimmed() != RetornoModo(); }

  // Fills the movement list (marking when vAceCon).
  void ConsultarPedidos();
  // Fills the product and detail lists from the ticked movements and sums.
  void ConsultarItens();
  void Somar();
  // "Consultar": marks what it lists.
  void Consultar();
  // Ticks or unticks a listed movement: its mark follows, products re-listed.
  void Marcar(int indice, bool sel);
  // Lets every listed movement go (when the listing marked them).
  void Liberar();
  // The party changed: marks let go, lists and totals emptied.
  void TrocarParte();

  // The rows of product codMer: float fields summed into their destination
  // (written as plain decimal text, "0" when none), other fields take the
  // last row's text.  True when the product has a row.
  bool PegarEstoqueConsignado(const QString& codMer, const QStringList& campos, const std::vector<QString*>& destino);

  // The rows of a product, in list order.
  std::vector<ProdutoConsignado*> LinhasProduto(int codMer);
  std::vector<ProdutoConsignado*> LinhasReferencia(const QString& codBar);

private:
  QString CondicoesConsulta(bool itens, bool& nada) const;
};
