#pragma once
// The state of the running program: the session record, the installation
// records, the folders, the permission queries and a few switches.  Plain
// program-wide variables, read and written by the main thread only; they
// start empty (texts empty, switches off, numbers zero) and live for the
// whole run.  The connection Conexao is declared in foundation/db/conexao.h.
#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

#include "foundation/decimal.h"

class Consulta;

// The session.  Boolean exchange fields that one part of the program sets
// for another are cleared by the part that consumes them.
struct tPg {
  QString gCodUsuario;       // logged-in user (usuario.Cod); empty: nobody
  QString gCodVendedor;      // seller linked to the user
  QString gUsuario;          // name of the logged-in user (usuario.Usu)
  QString gAbrirQuem;        // register a lookup asks the main window to open
  QString gValorProcurado;   // value travelling between lookup and register
  QString gCampoProcurado;   // field of gValorProcurado on the way out
  QString gCampoUsadoFind;   // copy of gCampoProcurado while the register is open
  QString gNomeComputador;   // the workstation's name
  bool gAbrirInserir = false;    // open the register inserting, for a lookup
  bool gFechouCadastro = false;  // the register opened for a lookup was closed
  bool gAbrirConsultar = false;
  bool gTentouAbrir = false;     // the main window acted on gAbrirQuem
  bool pAbrirInserindo = false;      // options of the record form set up last
  bool pConfirmarAposUltimo = false;
  bool pInserirAposUltimo = false;
  QString pAbrirConsultando;         // "0" none, "1".. the find-menu entry
  QString Janelas;           // "|" + name of each open form, for the error log
  QString NFeUf;             // current NF-e issuer: state, CNPJ, legal name
  QString NFeCnpj;
  QString NFeRaz;
  QString ArqNFe;            // the current company's NF-e settings file
  bool Truncar = false;
};

// Address of the installation.
struct tRegCliDiv {
  QString Endereco, NumEndereco, complemento, bairro, cidade, uf, email, cep, fone, ResRecEst;
};

// One installation record: company names and the module switches.
struct tRegCliCad {
  QString Fantasia;
  QString Razao;
  QString cgc;
  QString ins;
  QString controle;             // the installation's identification code (names the daily backup's copy)
  std::uint16_t NumPriNf = 0;   // number of the installation's first nota fiscal
  bool Financeiro = false, Vendas = false, Producao = false, NotaFiscal = false,
       CadCliGen = false, CadPedSaiGen = false, MovRecCod = false, MovTraBan = false,
       ProDebCc = false, CentroCusto = false, PadraoParcela = false,
       ImprimirRecibo = false, ImprimirReciboPag = false, EtiCar = false,
       MaoObrPedSai = false, TerminalCaixa = false, ImpDup = false,
       InformacaoComercial = false, UtiDesVenIte = false, OrcamentoSofisticado = false,
       RelatorioCobranca = false, Negativacoes = false, Hotel = false,
       EtiquetasMercadoria = false, Academia = false, Mecanica = false,
       IgnoreNomeFantasia = false, ExigeTelefoneCompleto = false, CadMer_Padrao = false, CadMer_Tamanho = false,
       MovInsProDadPro = false, Imobiliaria = false, Loteamento = false,
       Empreendimento = false, AuxRecNovo = false, ModContabil = false, Exporta = false;
  // Any of the real-estate modules is on.
  bool Imobiliario() const { return Imobiliaria || Loteamento || Empreendimento; }
};

struct tRegCli {
  tRegCliDiv Diverso;
  std::array<tRegCliCad, 21> Cadastro;   // the current one is Cadastro[EmpresaAtual]
};

extern tPg Pg;
extern tRegCli RegCli;
extern std::uint16_t EmpresaAtual;       // always a valid index of RegCli.Cadastro

// Folders.  PastaSistema is the program folder: a path written "\ini\x.ini"
// is PastaSistema + "/ini/x.ini" (see foundation/ini/caminho.h).
extern QString PastaSistema;
// The first item of the program's command line that is not an option of
// the start-up ("--pasta DIR", "/L"), upper-cased: the shortcut's word for
// a workstation that runs one task (the deboning station's operation).
extern QString ParametroInicio;
extern QString PastaImpressao;
extern QString PastaImagens;
extern QString PastaArquivosTemporarios;
extern QString NomeFilial;               // printed after the legal name in report headers

// The two permission queries kept open for the whole run.
extern Consulta* qAcesso;                // select * from acesso
extern Consulta* qCadastro;              // select * from cadastro

extern bool ControlarAcesso;             // off: every permission check grants
extern bool EditandoLayout;              // record forms can be rearranged
extern bool LetraAbreBuscaProduto;       // a letter in a product code opens the lookup
extern bool LetraAbreBuscaCor;           // a letter in a colour code opens the lookup
extern std::uint16_t TeclaPendente;      // key code of the letter that opened a lookup

// The current company's stock location (`IteEst.codest`) and the default
// price table (config option "tabelapreco"), set by the company choice.
extern int CodEstoqueAtual;
extern int TabelaPrecoPadrao;
// The current company (Categori.cod; -1: none chosen), its default cash
// account (cc.cod) and whether the company is asked at each login (stock
// counts and reports then keep to CategoriaAtual).
extern int CategoriaAtual;
extern int ContaCaixaPadrao;
extern bool EmpresaEscolhidaAoEntrar;

// Options of the config table loaded once at start-up; the parts of the
// program that read them say what they do.
extern int ConPagArr;                    // "ConPagArr": rounding of the instalments
extern bool ConPagArrIni;                // "ConPagArrIni" = 1: the remainder on the first instalment
extern int ConPagLimDia;                 // "ConPagLimDia"
extern QString ConPagLimMed;             // "ConPagLimMed", as stored ("0;1000000;1000")
extern bool CodCatParPed;                // "CodCatParPed" = 1: instalments carry their own company
extern bool VisFotTelBus;                // "VisFotTelBus" = 1
extern bool UsarDevolucaoAutomatica;     // "UtiDevAut" = 1
extern int LimDiaVenCon;                 // "LimDiaVenCon": days of a pending consignment; 10000 = no limit
extern int LimPorVenCon;                 // "LimPorVenCon": least consignment efficiency, in percent
extern QString TipCobJur;                // "TipCobJur": interest "S" simple, "C" compound
extern int NaoMesCom;                    // "NaoMesCom"
extern bool UsaCusMed;                   // "UsaCusMed": purchase costs applied as average cost
extern int AgrupamentoItensNota;         // "FatAgrNotFis"
// Invoice requests answered with codes instead of whole records (set by
// the invoicing commands of a remote-desktop session; off at start).
extern bool FaturamentoLocal;
extern bool AuxRecNov;                   // "AuxRecNov"
extern bool UsaGra;                      // "UsaGra" = 1: size grids in use
extern QString gModNotFis;               // "ModNotFis": model of the nota fiscal ("55")
extern QString gSerNotFis;               // "SerNotFis": its series ("001")
extern QString gModManDocFis;            // model of the transport manifest, always "58"
extern QString gSerManDocFis;            // "SerManDocFis": its series ("001")

// The tax codes and rates of the run (the `imposto` rows named "ICMS",
// "ICMSSUB", "IPI", "PIS", "COFINS", 0 when missing; config "AliPis" and
// "AliCof"), read at start-up when the invoicing module is on.
// CalcularImpostosItens: the tax rules hold a rule of IPI or ICMS
// substitution with a rate, so document items get their taxes computed.
extern int CodigoImpostoICMS;
extern int CodigoImpostoICMSSUB;
extern int CodigoImpostoIPI;
extern int CodigoImpostoPIS;
extern int CodigoImpostoCOFINS;
extern Decimal AliquotaPIS;
extern Decimal AliquotaCOFINS;
extern bool CalcularImpostosItens;

// What the start-up decides from the installation and the user.
extern bool UsaImobiliaria;              // one of the real-estate modules is on
// The implementation checklist is being created docked in the start panel
// (its form then loads the stages).
extern bool ExibindoEtapas;
extern bool TerminalCaixaAtivo;          // this workstation is a cash terminal the user may work
extern QString PortaImpressoraFiscal;    // its desk's fiscal-printer port (caixa.PorCup); empty: none
extern bool ManterReferencia;            // right CadPedSai.ManRef: a sale keeps the last reference typed
// Customer credit in use (config option "UsaCreCli" = 1), set at every
// start by the corrective routines; the sales and receivables forms read it.
extern bool UsaCreditoCliente;

// Decimal and thousands separators of the workstation.  They come from the
// configuration, never from the process locale.
extern QChar SeparadorDecimal;           // default ','
extern QChar SeparadorMilhar;            // default '.'
