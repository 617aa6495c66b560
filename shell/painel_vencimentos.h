#pragma once
// A home panel of instalments due (pConPag for payables, pConRec for
// receivables): open instalments with the other party's display name,
// uncleared cheques, the filter box (eConPag / eConRec) and the total of
// what is listed (eSomConPag / eSomConRec).
//
// The chosen item is remembered per user in \ini\config.ini, section the
// main window's name + "." + user code, key the box's name; the date of
// "Até" under the box's name + "Data".
#include "shell/painel_consulta.h"

#include <QStringList>

class QComboBox;
class QLineEdit;

struct DefinicaoVencimentos {
  QString painel, titulo;          // "pConPag", "Contas a pagar"
  QString filtro, soma;            // "eConPag", "eSomConPag"
  QString parcelas, cheques;       // the queries: "qConPag", "qCheEmi"
  QString sqlParcelas, sqlCheques; // their unfiltered texts, with "/*w*/"
  QStringList tabelas;             // without all of them the panel stays hidden
  std::vector<ColunaGrade> colunasParcelas, colunasCheques;   // what each grid shows
};

class PainelVencimentos : public PainelConsulta {
  Q_OBJECT
public:
  PainelVencimentos(QWidget* pai, const DefinicaoVencimentos& definicao);

  QComboBox* Filtro() const { return filtro_; }
  QLineEdit* Soma() const { return soma_; }
  Consulta* Parcelas() const { return parcelas_; }
  Consulta* Cheques() const { return cheques_; }
  const DefinicaoVencimentos& Definicao() const { return def_; }

  // The box's change handler (eConPagChange): the condition of the chosen
  // item; when the panel is shown, both queries run with it and the total
  // of the instalments' vlrpag and the cheques' vlr is shown ("%10n"); the
  // item is saved.
  void FiltroMudou();
  // The box's click handler (eConPagClick): on "Até" the calendar opens on
  // the saved date and the date picked is saved.
  void FiltroClicado();
  // The item saved for the user (none: -1), then the change handler.
  void RestaurarFiltro();

private:
  QString Secao() const;

  DefinicaoVencimentos def_;
  QComboBox* filtro_;
  QLineEdit* soma_;
  Consulta* parcelas_;
  Consulta* cheques_;
};
