#pragma once
// The commission forms' in-memory list read back as commission lines, in
// the list's order; a column the form's list does not have stays empty in
// the lines.
#include <QList>

#include "sales/reports/commissions/lista_comissao.h"

class TabelaMemoria;

QList<LinhaComissao> LinhasDaTabelaComissao(const TabelaMemoria& t, bool soMarcadas);
