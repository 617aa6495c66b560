#pragma once
// What the payables and receivables registers share on their grids: the
// names shown beside the codes of an allocation row, the Enter key of the
// instalment grid, and the panel that chooses an advance.
class QWidget;
class TDataSet;
class TDataSource;
class TDBGrid;

// Adds the calculated `SeqPlaCon`, `NomPlaCon` and `NomCenCus` fields that
// show the account and cost centre of each allocation row (`codplacon`,
// `codcencus`); an unknown code shows empty.
void AdicionarNomesRateio(TDataSet& rateio);

// Enter on the instalment grid: on "VlrPag" it posts the row; elsewhere it
// moves to the next column and, on a date column, opens its editor with the
// cursor at the start so the date can be typed over. False when the grid has
// no current cell.
bool AvancarEnterGradeParcelas(TDBGrid& grade, TDataSet& parcelas);

// The hidden panel "Adiantamentos Disponíveis:" (pAdi) over the advances of
// fonte: its read-only grid (gAdi, returned in grade), "&Confirmar" ending
// the dialog that holds it with OK and "Cancelar" with Cancel.
QWidget* CriarPainelAdiantamentos(QWidget* dono, TDataSource* fonte, TDBGrid*& grade);
