#pragma once
// The items of the main menu that the installation's modules hide or show,
// applied once at start-up on the bar "MainMenu1" of the window (nothing
// happens without one; an item the bar lacks is skipped).  Items are found
// by their component names (menu_principal_itens.cpp).  What is hidden here
// stays hidden when its form appears later; what is shown here is still
// hidden while its form does not exist (menu_principal.h, DefinirItemVisivel).
//
// The restaurant option, which shows "Venda Mesa", is an installation
// setting stored with the module switches: key "Restaurante" ("1" on,
// default off) of the section "Instalacao.<EmpresaAtual>" of
// \ini\config.ini (see foundation/sessao/instalacao.h).
class QMainWindow;

// "Fiscal" (MenFis) hidden unless the accounting module is on.
void OcultarMenuFiscal(QMainWindow& janela);

// The table of items by module, then the separator N13 hidden when
// "Orçamento", "Duplicata" and "Nota Fiscal" of the settings menu all are.
void AplicarModulosMenu(QMainWindow& janela);

bool InstalacaoRestaurante();
