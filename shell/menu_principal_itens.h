#pragma once
// The main menu as data: one row per item of the main window's menu bar.
//
// caminho: the captions from the top-level menu down to the item, as
// stored (with "&"), separated by "|"; a row whose path has a parent not
// given by an earlier row creates that parent as a plain submenu.  nome: the
// component name (empty: made from the caption, see NomeDoItem).  Rows come
// in display order.
#include <span>

enum class Abertura {
  Submenu,     // an item with sub-items
  Despachante, // abreForm(classe): key = class without its first letter (after VerificarAcesso(chave) when given)
  Modal,       // CriarFormulario + ShowModal, no check by the menu
  ModalChave,  // as Modal after VerificarAcesso(chave)
  ModalArea,   // as Modal after VerificarPermissao(chave = "area.right", recusa)
  Janela,      // CriarFormulario + Show (MDI child, not awaited), after VerificarAcesso(chave) when given
  Comando,     // runs the command named in classe (see menu_principal.cpp)
  Nada,        // an item that does nothing (kept hidden)
  Separador,   // a separator line (caption "-"), named when other code hides it
};

enum MarcaItem : unsigned {
  Portao = 1,        // asks the cash-export gate first
  Estoque = 2,       // then the stock-count warning
  Oculto = 4,        // hidden in the window's design
  Desabilitado = 8,  // shown greyed
  Cadastro = 16,     // opens a register: its navigator checks the form key's
                     // ".Ins", ".Alt" and ".Exc", seeded from this row
};

struct ItemMenuPrincipal {
  const char* nome;
  const char* caminho;
  const char* atalho;       // QKeySequence text ("Ctrl+C", "F9"); empty: none
  Abertura como;
  const char* classe;       // form class, or the command's name
  const char* chave;        // access key, or "Area.Right" for ModalArea
  const char* recusa;       // refusal text of ModalArea
  unsigned marcas;
  const char* campos;       // fields set before showing: "Campo=valor;..." ("Caption" = window title)
  const char* gemeo;        // config-table key that picks the twin form when "1"
  const char* classeGemea;
  const char* chaveAntes = "";  // ModalArea: access key checked before the area right
  const char* tabelas = "";     // tables ("a,b") the dictionary must declare, else the row hides
};

std::span<const ItemMenuPrincipal> ItensMenuPrincipal();

// Hints shown in the footer, by caption path.
struct DicaMenuPrincipal {
  const char* caminho;
  const char* dica;
};
std::span<const DicaMenuPrincipal> DicasMenuPrincipal();
