#pragma once
// What the payables and receivables registers share on their grids: the
// names shown beside the codes of an allocation row, the calculated columns
// and the Enter key of the instalment grid, and the panel that chooses an
// advance.
class QString;
class QWidget;
class TDataSet;
class TDataSource;
class TDBGrid;

// Adds the calculated `SeqPlaCon`, `NomPlaCon` and `NomCenCus` fields that
// show the account and cost centre of each allocation row (`codplacon`,
// `codcencus`); an unknown code shows empty.
void AdicionarNomesRateio(TDataSet& rateio);

// The instalment grid's calculated columns: `VlrLiq` (`VlrPag` + `VlrDif`)
// and `Situacao`, the state `Pag` as 0 or empty "Não", 1 "Sim", 2 "Adi" (any
// other value empty).  With forma, also `ForPag`: forma's text for `CodForPag`.
void AdicionarCamposParcela(TDataSet& parcelas, QString (*forma)(int codForPag) = nullptr);

// Enter on the instalment grid: on "VlrPag" it posts the row; elsewhere it
// moves to the next column and, on a date column, opens its editor with the
// cursor at the start so the date can be typed over. False when the grid has
// no current cell.
bool AvancarEnterGradeParcelas(TDBGrid& grade, TDataSet& parcelas);

// The hidden panel "Adiantamentos Disponíveis:" (pAdi) over the advances of
// fonte: its read-only grid (gAdi, returned in grade), "&Confirmar" ending
// the dialog that holds it with OK and "Cancelar" with Cancel.
QWidget* CriarPainelAdiantamentos(QWidget* dono, TDataSource* fonte, TDBGrid*& grade);
