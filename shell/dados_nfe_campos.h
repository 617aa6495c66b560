#pragma once
// The keys of the fiscal-document settings file, each with the control of
// the panel that shows it.
#include <span>

enum class TipoCampoNFe {
  Texto,     // line edit
  Senha,     // line edit showing no characters
  Caixa,     // check box, "1"/"0"
  Opcoes,    // radio group, the item index
  Lista,     // drop-down list, the item index
  UF,        // drop-down list of the states, the code
  Memo,      // plain text
  Mensagem,  // plain text kept as the Windows-1252 bytes in hexadecimal
};

enum MarcaCampoNFe : unsigned {
  CampoOculto = 1,   // the control is hidden
  SoGravado = 2,     // written, never read back (the control starts empty)
  PadraoSeVazio = 4, // an empty control writes the default
  GravacaoPropria = 8,  // written by a rule of its own, not from its control
};

struct CampoNFe {
  const char* pagina;   // page caption, "|" + the group's title inside it
  const char* secao;
  const char* chave;
  const char* nome;     // the control's component name
  TipoCampoNFe tipo;
  const char* legenda;
  const char* padrao;   // read default
  const char* itens;    // items of radio groups and lists, "|" between them
  unsigned marcas = 0;
};

std::span<const CampoNFe> CamposNFe();
