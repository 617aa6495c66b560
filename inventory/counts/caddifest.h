#pragma once
// "Diferenças de Estoque": stock moved outside the commercial documents, a
// member of the document form template.  A new document asks its
// direction and is written at once; every item written moves both stocks
// by that direction and every item removed moves them back.  Documents a
// count conclusion wrote (OriBal 1) can be opened and printed, never
// changed.
#include <QString>

#include "sales/documents/caddocumento.h"

class QLabel;
class QLineEdit;

// The description of the difference document for the template.
const MembroDocumento& MembroDiferencaEstoque();

class tcadDifEst : public TcadDocumento {
  Q_OBJECT
public:
  explicit tcadDifEst(QWidget* dono = nullptr);

  QLineEdit* eEntSai = nullptr;   // "ENTRADA" / "SAIDA"
  QLabel* lBal = nullptr;         // the count documents' mark

  void BitBtn1Click() override;
  void SpeedButton1Click() override;
  void MostrarNomesCabecalho() override;
  // Prints on \ini\ImpDifEst.ini (tag 1: the preview first).
  void OrcSofClick(QObject* sender) override;

protected:
  void pBeforeInsert() override;
  void pBeforeEdit() override;
  void pBeforeDelete() override;
  bool PodeMudarItens() override;
  void CompletarLinhaGrade(int linha) override;

private:
  // The count documents refuse the change (heading titulo); true when refused.
  bool RecusarDoBalanco(const QString& titulo);
  bool PedirTabela();
  void InserirPassos();
  void Recarregar(int codItem);
};
