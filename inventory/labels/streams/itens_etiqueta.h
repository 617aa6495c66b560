#pragma once
// The item lines of the label lists, cut into fields, and the fields each
// label prints, in the order the streams write them.
#include <QList>
#include <QString>
#include <QStringList>

#include "inventory/labels/streams/pedido_etiquetas.h"

// A: text, B: the bar code, CP: the production code's bar code.
enum class TipoRegistroEtiqueta { Texto, Barras, Producao };

struct CampoEtiqueta {
  QString nome;     // the layout's field name (its keys are prefix + name)
  QString valor;
  TipoRegistroEtiqueta tipo = TipoRegistroEtiqueta::Texto;
};

// The line without double quotes and apostrophes, cut at TABs into its
// first quantos fields; missing fields are empty.
QStringList SepararLinhaEtiqueta(const QString& linha, int quantos);

// The value that feeds the bar code, by the layout's "Campo": "codean" the
// product's EAN, "codbar" the reference (a stage line's field 5), anything
// else the code (field 0 of products and employees).  tipo 0 products, 1
// stages, 2 employees.
QString OrigemCodigoBarra(const QString& campo, int tipo, const QStringList& f);

// A value that must be a whole number (a bar code's start value, a label
// count); raises EConvertError when it is not one.
int InteiroObrigatorioEtiqueta(const QString& origem);

// A product line's fields (after CodigoBarra): producao adds the
// production-code bar code and the production order number that only the
// PPLA streams print.
QList<CampoEtiqueta> CamposProdutoEtiqueta(const QStringList& f, const QString& codigoBarra,
                                           const ConsultaProdutoEtiqueta& consulta, bool producao);
// A production-stage line's fields; antiga: the 19-field line of the second
// PPLA stream, in its older order.
QList<CampoEtiqueta> CamposEtapaEtiqueta(const QStringList& f, const QString& codigoBarra, bool antiga);
QList<CampoEtiqueta> CamposFuncionarioEtiqueta(const QStringList& f, const QString& codigoBarra);
