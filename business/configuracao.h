#pragma once
// The installation's general options: \ini\config.ini, sections "geral" (the
// options) and "Descricoes" (one descriptor per option, "caption|hint|type",
// type a text or b yes/no, which the options dialog shows).
//
// CarregarConfiguracao reads every option into the program-wide values below
// (and PastaSistema, PastaArquivosTemporarios, PastaImagens, NomeFilial,
// RegCli.Diverso, the separators, Pg.gNomeComputador, UsarGBD).  An option
// is read with the default "-1", which means missing; a missing option is
// written with its default and its descriptor, in the fixed order of the
// list, so a second run writes nothing.
//
// On Linux:
// - PastaSistema stays the folder given at start unless DIR names a folder
//   that exists (a missing or foreign DIR never replaces it);
// - the temporary folder is PastaTemporaria (TMPDIR, else /tmp); DirTmp's
//   default is "/tmp" and LocExp's "/media"; Editor's default is "xdg-open";
//   the descriptor texts stay as the options dialog has always shown them;
// - the separators come from the workstation's number format (the C locale,
//   which chooses none, keeps the Brazilian "," and ".");
// - the installation move (DirOri/DirDes, written by the outside mover) is
//   finished once: the handled DirOri is recorded under "DirOriTratado",
//   and DirOri/DirDes themselves are never deleted.
#include <QString>
#include <array>
#include <cstdint>

extern QString ServidorBanco;                      // geral Server: empty means the local cluster
extern QString NomeBanco;                          // geral Database
extern float PercentualMulta;                      // geral MultaRec
extern float PercentualJuroMes;                    // geral JuroMesRec
extern std::array<std::uint16_t, 2> DiasCarencia;  // Carencia (interest), CarenciaMulta (fine)
extern std::uint16_t DiasCarenciaBloqueio;         // geral CarenciaBloqueio
extern std::uint16_t DiasCarenciaCorrecao;         // geral CarenciaCorrecao
extern std::uint16_t NumCopiasRecibo;              // geral CopiasRecibo
extern bool UsarRazaoSocial;                       // geral CampoRelPagRec is "RAZ"
extern QString EditorTextos;                       // geral Editor: the editor's command line

void CarregarConfiguracao();
