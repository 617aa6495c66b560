#pragma once
// The print settings of a model's DANFE ("\ini\NotFis" + model + ".ini"):
// loaded by the report engine, with the set-up dialog offered to the users
// allowed to change the printing before it starts, and the copies typed in
// them.
#include <QString>
#include <memory>

class tRelSof1;

std::unique_ptr<tRelSof1> ConfiguracaoDanfe(const QString& modelo);
// False when the user with the right ConImpAntImp cancelled the set-up
// dialog; true, with no dialog, for everyone else.
bool ConfirmarConfiguracaoDanfe(tRelSof1& rel);
// The copies of the settings (0 when the text is no number).
int CopiasConfiguracaoDanfe(const tRelSof1& rel);
// The settings' AtivarPDF of [Configuracoes] is "1".
bool PdfAtivadoConfiguracaoDanfe(const tRelSof1& rel);

class TVAZaDFeDANFeReport;
class TNFe;
// The DANFE also written as the PDF of the printing (when the settings
// activate it and a PDF folder is set).
void GerarPdfAtivadoDanfe(const tRelSof1& rel, TVAZaDFeDANFeReport* danfe, const TNFe& nfe);
