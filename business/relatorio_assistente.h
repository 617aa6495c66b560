#pragma once
// Text reports of the shared procedures: the rows of a string grid or of a
// data set printed by the block description of a report INI file (a page
// header, a detail block and up to five levels of groups with their
// footers), and the payment booklet of receivables through the report
// engine.
#include <QString>

class QTableWidget;
class TDataSet;

// With a data set the rows are its records; otherwise the grid's rows,
// whose column titles are "caption|field|type".  arquivoIni names the file
// under \ini\ that holds the block description and the output settings of
// the report nome.
void ImprimirRelatorioAssistente(QTableWidget* grade, TDataSet* dados, const QString& arquivoIni,
                                 const QString& nome);

// The booklet of the receivables (one code, or several each followed by
// "|") with the layout arquivo, shown in the preview.
void ImprimirCarne(const QString& codigos, const QString& arquivo);
// The booklet's print procedure, re-run by the engine for copies and
// printing from the preview.
void ImprimirCarneParcelas(const QString& codigos);
