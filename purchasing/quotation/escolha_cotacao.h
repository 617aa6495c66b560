#pragma once
// The quotation's choice panel: a list of codes and descriptions with
// marks ("Selecionar Centro de Custo", "Selecionar Seção dos itens"),
// confirmed or cancelled.
#include "foundation/ui/form.h"

class QBoxLayout;
class QPushButton;
class TabelaMemoria;
class TDataSource;
class TDBGrid;

class TMovCotEscolha : public TForm {
  Q_OBJECT
public:
  TMovCotEscolha(TabelaMemoria& cdsAux, const QString& titulo, QWidget* dono = nullptr);

  TDataSource* dsAux;
  TDBGrid* gAux;
  QPushButton *bConfirmar, *bCancelar;
};

// The "Confirmar" / "Cancelar" row at the foot of the quotation's small
// panels, closing the panel with mrOk or mrCancel; added to disposicao.
void BotoesPainelCotacao(TForm& painel, QBoxLayout& disposicao, QPushButton*& confirmar, QPushButton*& cancelar);

// The mark of the current row of a list with a `Sel` column switched by
// the space bar or by a click in that column, every row's mark drawn as a
// check box; the current row painted in the quotation's colour.
void PrepararMarcasCotacao(TDBGrid& grade, bool destacarLinha = true);
// Sets (1), clears (0) or inverts (2) `Sel` of every row.
void MarcarLinhasCotacao(TabelaMemoria& t, int op);
