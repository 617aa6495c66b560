#pragma once
// The tracking form's text printouts: the page header they share (title,
// date, company, caption and page, the filter lines, the column headings)
// and the situation printout of a run: every order stage by stage with its
// products, days, sale and customer, then the totals per cost centre, per
// operation and of the pieces in production.
#include <QDate>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

struct DadosSituacao;
class tRelSof1;

// Which of the tracking form's printouts a header is for.
enum class ImpressaoAcompanhamento { Situacao, Movimentacao, Atraso, Posicao, Planejamento, Programacao };

struct ModeloCabecalho {
  int linhaTitulo = 1;     // the line of the application's title
  int colunaData = 59;
  int colunaPagina = 74;
  int largura = 80;
  QString titulo;
  char conjuntoFiltro = 'A';   // 'A', 'B' or 0 (the printout's own lines)
};
// legenda is the form's caption.
ModeloCabecalho ModeloDoCabecalho(ImpressaoAcompanhamento qual, const QString& legenda);

// The filters as the form shows them: each code with the description beside it.
struct FiltrosImpressos {
  QString ordemInicial, ordemFinal, referencia, produto, secao, descSecao, subSecao, descSubSecao, marca,
      descMarca, colecao, descColecao, pedido, status, entregue, cliente, descCliente;
  bool colecaoComCodigo = false;   // the position report prints the collection's code too
};
QStringList LinhasDoFiltro(const FiltrosImpressos& f, char conjunto);

using TitulosColunas = std::vector<std::pair<int, QString>>;
// The header from the engine's current line; returns the line of its last rule.
int ImprimirCabecalhoAcompanhamento(tRelSof1& r, const ModeloCabecalho& m, const QStringList& filtros,
                                    const TitulosColunas& titulos);

struct OpcoesSituacao {
  QString legenda;            // the form's caption
  QStringList filtros;        // the lines of filter set A
  bool agruparPorOperacao = false;
  bool razaoSocial = false;   // the customer's legal name, else the trade name
  QDate hoje;
};

// The whole printout from the run's stages (the engine's print method).
void ImprimirSituacao(tRelSof1& r, const DadosSituacao& dados, const OpcoesSituacao& opcoes);
