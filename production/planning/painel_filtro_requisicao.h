#pragma once
// The filter panel `pDad` of the requisition and requisition item reports:
// section, sub-section, reference, brand, cost centre and category codes
// with their descriptions, the date pair and the "Situação" boxes.  It
// builds the conditions of both reports and prints their filter lines.
#include <QGroupBox>

#include "production/planning/requisicoes_texto.h"

class QCheckBox;
class QLineEdit;

// Fills descricao with the field campo of the row of tabela whose chave is
// the code typed into codigo, whenever that code changes ("não encontrado"
// for a code without a row).
void LigarDescricaoCodigo(QLineEdit* codigo, QLineEdit* descricao, const char* tabela, const char* chave,
                          const char* campo);

class PainelFiltroRequisicao : public QGroupBox {
  Q_OBJECT
public:
  explicit PainelFiltroRequisicao(QWidget* pai = nullptr);

  QLineEdit *eCodSecMer, *eSecMer, *eCodSubSecMer, *eSubSecMer, *eCodMer, *eMer, *eCodMar, *eMar;
  QLineEdit *eCodCenCus, *eCenCus, *eCodCat, *eCat, *eDatIni, *eDatFin;
  QCheckBox *cbEnt, *cbSai;

  // The filters' conditions in their order; a refused date pair has shown
  // its message and adds no date condition.
  CondicoesRequisicao Condicoes();
  // One heading line per filled filter (and, when asked, the situation),
  // each on a new line at column 1.
  void ImprimirFiltros(tRelSof1& r, bool situacao) const;

private:
  bool DataInicialValida() const;
};
