#include "fiscal/sped/contribuicoes/creditos_anteriores_piscof.h"

void InserirCreditoAnterior(QList<CreditoAnteriorEfd>& lista, const CreditoAnteriorEfd& credito) {
  for (CreditoAnteriorEfd& c : lista)
    if (c.per == credito.per && c.oriCre == credito.oriCre && c.tipCre == credito.tipCre) {
      c.valCreApuPerAnt += credito.valCreApuPerAnt;
      c.valCreUtiMedDesPerAnt += credito.valCreUtiMedDesPerAnt;
      return;
    }
  lista.append(credito);
}
