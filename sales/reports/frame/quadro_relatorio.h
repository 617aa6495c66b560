#pragma once
// The report forms' frame: the filters become condition lines ("and ...")
// whose values are bound parameters, never SQL text; the lines become the
// where clause of the form's template (in place of every "/*w*/", or at
// its end when it has none) and the order clause goes in place of "/*o*/"
// or, chosen in a combo, after the conditions.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class Consulta;
class QComboBox;
class QLineEdit;
class TDataSet;
class TForm;
class tEditFind;
class tRelSof1;
struct ColunaRelatorio;

class CondicoesRelatorio {
public:
  // A value to bind; answers its parameter's place in the text.
  QString Valor(const QVariant& valor);
  // A typed comma list of codes as one integer array.
  QString Inteiros(const QString& lista);
  // Texts as one text array.
  QString Textos(const QStringList& textos);
  void Condicao(const QString& linha) { linhas_ << linha; }
  // "and <campo> = any(<codes>)" when the search field holds a valid entry
  // (an invalid one shows its message and stops the search).
  void Codigos(tEditFind* campo, const QString& coluna);
  // "and <campo> between <start> and <end>".
  void Periodo(const QString& coluna, const QDate& inicio, const QDate& fim);
  // A typed comma list of texts ("12,15"): "and <campo> in" the texts.
  void ListaDigitada(const QString& coluna, const QString& digitado);
  const QStringList& Linhas() const { return linhas_; }
  QVariantMap Parametros() const;

private:
  QStringList linhas_;
  QList<QVariant> valores_;
};

// The template with the conditions and the order in place.
QString MontarSqlQuadro(const QString& modelo, const CondicoesRelatorio& condicoes, const QString& ordem = {});
// The same, opened into q.
void AbrirConsultaQuadro(Consulta* q, const QString& modelo, const CondicoesRelatorio& condicoes,
                         const QString& ordem = {});

// The order chosen in a combo whose hidden clauses (each beginning with
// "order by") stand at the same index; empty without a choice.
QString OrdemEscolhida(const QComboBox* combo, const QStringList& clausulas);

// The page header: the common lines over the engine's header (title and
// "Data: " at largura - 21, company and branch, caption and "Pág: " at
// largura - 6), a rule of "=", the report's filter lines, the column
// titles on one line and a rule of "-".
void ImprimirCabecalhoQuadro(tRelSof1& r, const QString& titulo, int largura, const QStringList& filtros,
                             const QList<ColunaRelatorio>& colunas);

// A line's columns as one text (each from its column on, a later one over
// what an earlier one left there): the engine draws one text per call, so
// a report of many lines prints each line in one call.
QString LinhaEmColunas(const QList<ColunaRelatorio>& colunas);

// The print run of a form: the engine made over the layout "\ini\" + the
// form's name + ".ini", imprime run once into its preview (and again by
// the engine for copies and from the preview's print button), the preview
// shown and the engine freed.  motor points at the engine while it lasts.
void ExecutarImpressaoQuadro(const TForm& form, tRelSof1*& motor, const std::function<void()>& imprime);
