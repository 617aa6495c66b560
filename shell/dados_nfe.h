#pragma once
// The company's fiscal-document settings ("Dados NF-e/NFS-e/NFC-e"): the
// panel pDadNFe of the main window, its reading from and writing to the
// settings file Pg.ArqNFe, and the menu command.
class QMainWindow;
class QWidget;
class QString;

// The panel with its pages and controls, a hidden child of pai.
QWidget* CriarPainelDadosNFe(QWidget* pai);
// The file into the panel (a missing file reads as the defaults).
void LerConfiguracaoNFe(QWidget& painel);
// The panel into the file.  A change of the emission form is confirmed
// first; false (and the file untouched) when it is not.
bool GravarConfiguracaoNFe(QWidget& painel);
// Read, shown as a dialog over pai on the page named pagina ("tsEmitente",
// "tsCertificado", ...), written on "&Confirmar"; true once written.
bool AbrirDadosNFe(QWidget& pai, const QString& pagina);
// The menu command: the dialog on the page "Emitente".
void DadosNFe1Click(QMainWindow& janela);
