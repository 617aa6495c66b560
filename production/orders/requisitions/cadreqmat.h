#pragma once
// "Requisição de Materiais": material taken out of or put into the stock of
// the current location, a member of the document form template.  A new
// requisition asks its direction and is written at once; every item written,
// altered or deleted moves both stocks of its product (requisicao.h).
//
// Openers that want one requisition shown (the reservation's "Gerar
// Requisição", production transfers) create the form by its registered name
// "tcadReqMat", set the property AbrirNoCodigo to the requisition's code as
// text, and show it: the form moves to that requisition when it shows.
// Deleting a row of its data set `p` (p->Locate("cod", ...); p->Delete())
// runs the whole deletion: stock back, reservations asked, imported outputs
// freed, header gone, in one transaction; the data set itself then reports
// a silent abort.
#include <QString>

#include "sales/documents/caddocumento.h"
#include "sales/documents/painel_faturamento.h"

class QLineEdit;
class tFiltro;

// The description of the requisition for the template.
const MembroDocumento& MembroRequisicao();

class tcadReqMat : public TcadDocumento {
  Q_OBJECT
public:
  explicit tcadReqMat(QWidget* dono = nullptr);

  QLineEdit* eEntSai = nullptr;   // "SAIDA" / "ENTRADA"
  QLineEdit* ePen = nullptr;      // "PENDENTE" / "CONCLUIDO"
  // The names beside the cost centre, chart of accounts, route and
  // sub-contract codes (null where the header table lacks the field).
  QLineEdit *eCenCus = nullptr, *ePlaCon = nullptr, *eTre = nullptr, *eSubEmp = nullptr;
  bool PlaConIte = false;          // the items carry their own chart-of-accounts entry
  QAction* AplicarTabelaPreco1 = nullptr;
  QAction* ImportarSaidas1 = nullptr;
  QAction* Exportar1 = nullptr;
  QAction* ConferirRomaneio1 = nullptr;
  QAction* Etiquetas1 = nullptr;    // only where the label form exists
  QAction* Faturar1 = nullptr;       // these two only where the nota fiscal form exists
  QPushButton* bFaturar = nullptr;
  PainelFaturamento Fat;             // "Faturar Requisição"
  QAction* ImportarTxt1 = nullptr;   // Outras Rotinas > "Importar TXT"
  tFiltro* vFil = nullptr;           // the lookup's filter lines; transport option only

  void BitBtn1Click() override;
  void SpeedButton1Click() override;
  void MostrarNomesCabecalho() override;
  // Prints on \ini\ImpReqMat.ini (made from \ini\ImpVenCon.ini the first
  // time); tag 1 ("Configurar Impressão") shows the report first.
  void OrcSofClick(QObject* sender) override;
  // "&Alterar" of the items.
  void AlterarItem();
  // Movimento > "Aplicar Tabela de Preço".
  void AplicarTabelaPrecoClick();
  // Movimento > "Faturar" (F2): the invoice request "*" + code answered in
  // this process, its answer imported into the nota fiscal form.
  void Faturar1Click();
  // Imprimir > "Etiquetas de Mercadorias": the items handed to the label form.
  void EtiquetasClick();
  // Movimento > "Importar Saídas".
  void ImportarSaidasClick();
  // Movimento > "Conferir com o romaneio de saída" (an input against an output).
  void ConferirRomaneioClick();
  // Movimento > "Exportar": the requisition's lines into the export folder.
  void ExportarClick();
  // Movimento > Outras Rotinas > "Importar TXT".
  void ImportarTxtClick();

protected:
  void pBeforeInsert() override;
  void pBeforeEdit() override;
  void pBeforeDelete() override;
  bool PodeMudarItens() override;
  // The item's chart-of-accounts entry in columns 18 and 19.
  void CompletarLinhaGrade(int linha) override;

private:
  void CriarComandosIntercambio();
  void CriarComandosFaturamento();
  // The installation's transport option: fields shown, the plate filled
  // and looked up (F3), the lookups filtered by the header, the header
  // checked before posting.
  void PrepararTransporte();
  // F3 in the plate: the vehicle lookup, its plate written into the header.
  void PesquisarPlaca();
  // The item and totals grids' titles, widths (in "M" widths of the grid
  // font) and font.
  void PrepararGradeRequisicao();
  void Recarregar(int codItem);
  void IrPara(int cod);
  // The user's answer on returning a line to its reservation, asked only
  // when the line came from one.
  bool VoltarReserva(int codItem);
};
