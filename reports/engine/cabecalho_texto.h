#pragma once
// The page header of the direct text reports: on the current line the
// program's title at column 1 and "Data: " with today's date and time at
// colunaData; on the next the company's legal name, " - " and the branch;
// on the next the report's title and, at colunaPagina, "Pág: " with the
// page number in two digits.  Returns the line of the report's title.
#include <QString>
#include <functional>

class TDataSet;
class tRelSof1;

// The start of a direct text report's run: the text layout of the font size
// and columns, the header of the run over the data set, line and page 1.
// Without visualizar the run goes straight to the layout's output.
void IniciarRelatorioTexto(tRelSof1& r, int tamanhoFonte, int colunas, TDataSet* dados, bool visualizar = true);

// A form's direct text report from its layout file (arquivo): the engine is
// made, `atual` points at it while the run lasts (the form's printing
// routines write through it), proc fills it, and the result is shown.
void ExecutarRelatorioTexto(tRelSof1*& atual, const QString& arquivo, const std::function<void()>& proc,
                            const QString& titulo = {});

int ImprimirCabecalhoTexto(tRelSof1& r, const QString& titulo, int colunaData, int colunaPagina);
