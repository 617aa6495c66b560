#pragma once
// The cheque reports' shared mechanics (received, returned and issued
// cheques): the statement rebuilt each run from the designed text with the where and
// order clauses in place of "/*w*/" and "/*o*/", and the direct-text run
// with its page header and page ejects.
//
// The statement never carries typed text: the conditions name parameters
// (":p1", ":p2" ...) whose values the run binds, and the order clause holds
// only the fields of the designed items.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "foundation/decimal.h"

class Consulta;
class QListWidget;
class QPushButton;
class TDataSet;
class TForm;
class tRelSof1;

// The conditions of one run, each line beginning with "and", and the values
// the statement binds.
class CondicoesCheques {
public:
  // A value to bind; answers its parameter name.
  QString Valor(const QVariant& valor);
  // A typed comma list of codes as an integer array parameter.
  QString ListaInteiros(const QString& lista);
  void Condicao(const QString& linha) { linhas_ << linha; }
  // "and (", the alternatives with "or" between them, ")"; nothing for none.
  void Grupo(const QStringList& alternativas);
  const QStringList& Linhas() const { return linhas_; }
  const QList<QVariant>& Valores() const { return valores_; }

private:
  QStringList linhas_;
  QList<QVariant> valores_;
};

// A typed comma list holds at least one code.
bool TemCodigosCheques(const QString& lista);

// The designed text with both markers replaced, into q with its values bound.
void MontarConsultaCheques(Consulta& q, const QStringList& desenho, const CondicoesCheques& condicoes,
                           const QListWidget* ordem);

// The page header of the family: the common part (title, date, company,
// caption and page) and a rule of "-"; answers the rule's line.
int CabecalhoCheques(tRelSof1& r, const QString& titulo, int colunaData, int colunaPagina, int largura);

// The report's run: the layout "\ini\" + the form's name + ".ini", the
// engine's preview, and a print procedure (run again for copies and from the
// preview) that prints the page header, calls linha while acabou is false
// (linha prints the current row and moves on; a full page with rows left is
// ejected and gets the header again) and then fim.
struct ImpressaoCheques {
  int tamanhoFonte = 8;
  TDataSet* dados = nullptr;          // the run's data set (may be none)
  std::function<void()> inicio;       // each run's start (totals back to zero)
  std::function<void()> primeiro;     // back to the first row
  std::function<bool()> acabou;
  std::function<void(tRelSof1&)> cabecalho;
  std::function<void(tRelSof1&)> linha;
  std::function<void(tRelSof1&)> fim;
};
void ExecutarRelatorioCheques(TForm& form, const ImpressaoCheques& impressao);
// The same over the rows of a query.
ImpressaoCheques ImpressaoSobreConsulta(Consulta& q);

// Situation words of a received cheque (`con`).
QString SituacaoCheque(int con);

// "%<largura>n" and "%<largura>.2f" of an amount (two decimals, halves away
// from zero; the first groups thousands).
QString ValorNCheques(const Decimal& valor, int largura);
QString ValorFCheques(const Decimal& valor, int largura);
