#pragma once
// The data exchange between branches, as commands of the main menu: the
// branch exports its cash (and stock), the head office imports a file or
// the exchange mailbox.  The reading itself is business/intercambio_importa.h.
class QMainWindow;

// "Exportar Caixa".  With menu false (the nightly export) nothing is asked
// and only the failures are said.
void Exportar1Click(bool menu = true);
// "Exportar Estoque": rebuilds Estoque<CategoriaAtual> (right ExpEst).
// False when the right was refused.
bool ExportarEstoque1Click();
// "Importar": a chosen file, then saida(1..10).txt of the export folder.
void Importar1Click();
// "Importar Estoque": the stock travels with the cash file.
void ImportarEstoque1Click();
// "Importar Caixa via Internet": every pending cash of the exchange mailbox.
void ImportarCaixaviaInternet1Click();
// "Reenviar Caixa": archived exports mailed again.
void ReenviarCaixa1Click();
// "Reenviar Venda": one day's sales marked as not exported.
void ReenviarVenda1Click();
// "Configurar para Importar" / "Remover Configuração de Importação".
void IniciarImportao1Click(QMainWindow& janela);
void RemoverConfiguraodeImportao1Click(QMainWindow& janela);
// "Exportar tabela": any query's result to TabelaExportada.txt.
void Exportar3Click();
// "Exportar Cadastros" / "Exportar Movimentação" and their imports.
void Exportar2Click();
void ExportarMovimentao1Click();
void ImportarCadastros1Click();
void ImportarMovimentao1Click();

// "Imprime Venda FTP": /nfe/venda1.txt and /nfe/venda2.txt of the FTP area
// ([ImportaFTP] of \ini\servicos.ini) printed on the raw port LPT1.
// The sales printed; -1 when no FTP server is configured.
int ImprimeVendaFTP1Click();
// The option ImprimeVendaFtp of [Instalacao.<n>] of \ini\config.ini.
bool ImprimeVendaFtpLigado();
// Its timer tMonReqFatFtp111 (30 s) on the main window, when the option is on.
void LigarImprimeVendaFtp(QMainWindow& janela);
// "Importar Reserva": a fixed-width remittance file into ResMer/IteResMer.
void ImportarReserva1Click();

// Installs what the exchange needs from the main window: the silent cash
// export of the nightly timer and the import's progress panel and
// recompute-form hooks.
void InstalarIntercambio();
