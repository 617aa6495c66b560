#pragma once
// The fixed lists of the PIS/COFINS generator form and the ones that follow
// the company's regime and activity.
#include <QString>
#include <QStringList>

struct ListasRegimePisCof {
  QStringList conSocApu;      // two-digit codes
  QStringList indIncTri;
  int indIncTriEscolhido;     // -1: no choice
  bool lucPreHabilitado;
};

// The lists for a regime (0 real profit, 1 presumed profit) and activity.
ListasRegimePisCof ListasPorRegimePisCof(int regime, int atividade);
// The description of a contribution code ("01" ...); empty when unknown.
QString DescricaoConSocApu(const QString& codigo);
// The revenue code lists, with their blank first and last items.
QStringList CodigosReceitaPis();
QStringList CodigosReceitaCofins();
