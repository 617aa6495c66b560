#pragma once
// The options of \ini\config.ini that the loader creates when missing: key
// (section "geral"), descriptor (section "Descricoes") and default, in the
// order a new file lists them.  Private to the loader's files.
#include <span>

namespace configuracao {

struct Opcao {
  const char* chave;
  const char* descricao;
  const char* padrao;   // nullptr: worked out by the loader
};

// Described only: their values live per form and user.
std::span<const Opcao> OpcoesFormulario();
// The company's address (RegCli.Diverso), default empty.
std::span<const Opcao> OpcoesEmpresa();
// NumMaxItePedSai to CopiasRecibo.
std::span<const Opcao> OpcoesValores();
// CamMerFat to Filial.
std::span<const Opcao> OpcoesFinais();
// The single ones the loader handles step by step.
extern const Opcao OpcaoJuroMesRec, OpcaoCampoRelPagRec, OpcaoDirTmp, OpcaoDirImg, OpcaoEditor;

}  // namespace configuracao
