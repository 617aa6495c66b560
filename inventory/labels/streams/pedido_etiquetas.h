#pragma once
// What the label form hands to a thermal-printer stream: the item lines of
// one list with their ticks, and the settings the form holds for the chosen
// layout.  The streams read the rest of the layout (positions, pitches,
// margins) from the kind's layout file themselves.
//
// The label form fills a PedidoEtiquetas from its controls, calls
// ImprimirEtiquetas (corrida_etiquetas.h) with the list's lines and copies
// the ticks (and, for PPLA, the emptied list and header) back.
#include <QString>
#include <functional>
#include <vector>

enum class SaidaEtiqueta { PPLA, PPLANovo, PPLB, EPL2 };

// The layout's "Barras:" choice, by item position.
enum class SimbologiaEtiqueta { Intercalado2de5 = 0, Ean13 = 1, Code128C = 2 };

// One line of a check list: its fields each followed by a TAB.
struct LinhaEtiqueta {
  QString texto;
  bool marcada = false;
};

// The values of a product that are not in its line, looked up by its code
// (field 0): the prices of tables 1 and 2 and the promotional price of table
// 1 ("%.2f", empty when the product is not in the table), and the product's
// section code as stored (empty when there is no such product).
struct ConsultaProdutoEtiqueta {
  QString Tab1, Tab2, ValPro1, CodSecMer;
};

struct PedidoEtiquetas {
  SaidaEtiqueta saida = SaidaEtiqueta::PPLA;
  int tipo = 0;                    // vTipEti: 0 products, 1 production stages, other employees
  QString layout;                  // cbTipEti's text: the layout's section
  int posicaoLayout = 0;           // cbTipEti's item index: part of the remembered printer's key
  QString arquivoImpressao;        // eArqImp: file, printer queue, port; empty: choose a printer
  SimbologiaEtiqueta simbologia = SimbologiaEtiqueta::Intercalado2de5;  // cbEan13
  bool visualizarNumero = false;   // cbVisNum
  QString campoCodigoBarra;        // fCodigoBarra: "cod", "codean" or "codbar"
  bool desabilitarSensor = false;  // cbDesSen
  QString larguraBarras;           // gLarBar's text ("99": the wide ratio)
  QString avanco;                  // gFinPag's text (EPL2: not empty sends "JF")
  QString intervalo;               // eIntEntEti: seconds of EPL2's pause between sheets
  QString cabecalho;               // Cab: the header label of a PPLA run; emptied by it
  QString totalEtiquetas;          // eTotEti's text, printed in the header label
  // The product's looked-up values; none given: all empty.
  std::function<ConsultaProdutoEtiqueta(const QString& codigo)> consultar;
};
