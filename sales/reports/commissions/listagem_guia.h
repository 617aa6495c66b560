#pragma once
// The 135-column listing of the guides' commissions on a text output: the
// ticked entries, then the totals per guide.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "sales/reports/commissions/comissao_guia.h"

class QIODevice;

struct OpcoesListagemGuia {
  QString titulo;                 // the form's caption
  int linhasPagina = 66;          // the output's page length
  // The pending list's pre-date range, printed under the header.
  std::optional<std::pair<QString, QString>> preDatado;
};

void ImprimirComissaoGuia(QIODevice& F, const QList<EntradaGuia>& lista, const OpcoesListagemGuia& o);
