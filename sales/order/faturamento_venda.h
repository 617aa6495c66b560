#pragma once
// The invoicing hand-off of sales without the form: the request `Req.prn`
// written into the print folder, the monitor run once, the wait for
// `Req.res`, the nota fiscal form driven through its interface, and the
// sales closed (marked invoiced and, when asked, posted and received).
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class NotaFiscalVenda;

// The typed order list: whole numbers separated by "," (blanks around them
// dropped), as "12,13,14"; nothing for anything else.
std::optional<QString> ListaPedidosFaturamento(const QString& digitada);

// The request line: the codes, after "&" for a service pass.
QString LinhaRequisicaoFaturamento(const QString& lista, bool servico);

struct ModeloSerieNota {
  QString modelo, serie;
};
// NFC-e "65" with [NFC-e] SerNotFisConEle ("002"); a service pass "01" with
// [Geral] SerNotFisSer ("004"); NF-e the chosen model (default "55", config
// SerNotFis, "001"), a "65" chosen as for the NFC-e, another model with an
// empty series.
ModeloSerieNota ModeloSerieFaturamento(bool nfce, bool servico, const QString& modeloEscolhido);

// The CFOP exists in `cfo` or as a `CatCfo` key; false after the message.
bool ConferirCfopFaturamento(const QString& cfop);

// The passes of an NF-e run: products, services or both.
struct ClassesFaturamento {
  bool produtos = false, servicos = false;
};
ClassesFaturamento ClassesItensFaturamento(const QString& lista);

// One run of the hand-off.
struct PedidoFaturamento {
  bool nfce = false;
  QString lista;             // checked order list
  QString cfop, natOpe, datSai, horSai;
  QString cpf;               // NFC-e: the consumer's document
  bool perguntarImpressao = false;   // NFC-e: PerImpNfce
  bool gerarReceber = false;         // NF-e: CadNotFis.GerRec
  bool podeAbrirReceber = false;     // "cadrec"
  // Both kinds in an NF-e run: 1 both, 2 products only, 3 services only.
  std::function<int()> escolherDivisao;
  // The model dialog before a product pass (nothing: not asked).
  std::function<std::optional<QString>()> escolherModelo;
  // The monitor step, run once after each request is written.
  std::function<void()> monitor;
  // The nota fiscal form, made for each pass (null: none registered).
  std::function<NotaFiscalVenda*()> criarNota;
  std::function<void(NotaFiscalVenda*)> liberarNota;
  // Shows the receivables register on a new receivable.
  std::function<void(int)> mostrarReceber;
  // The nota fiscal form that imports every answer of the run and sends an
  // NFC-e, kept by its owner (never freed here); an NF-e is then shown in a
  // form made by criarNota.  Nothing: each pass imports on a form of its own.
  std::function<NotaFiscalVenda*()> notaImportacao;
  // The run sets the values shared with the nota fiscal forms: the model and
  // series of each pass (gModNotFis, gSerNotFis) and FaturamentoLocal, which
  // is cleared again when the run ends, whatever its outcome.
  bool valoresCompartilhados = false;
};

// True when the sales were closed.
bool FaturarVendas(const PedidoFaturamento& pedido);

// Closing: each order marked invoiced; with gerarReceber its stock posted
// in its own transaction, then its receivable (each failure told for that
// order).  The codes of the receivables made.
QStringList FecharVendasFaturadas(const QString& lista, bool gerarReceber);

// "Gerar Novo Documento Fiscal": the note's link and the invoiced mark
// dropped in one transaction; true when committed.
bool LiberarNovoDocumentoFiscal(int codVenda);
// "Doc. Fiscal já Impresso".
void MarcarDocumentoFiscalImpresso(int codVenda);
